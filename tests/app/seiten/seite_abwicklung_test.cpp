// Page "Zylinderabwicklung" through the live window: typing and leaving
// fields computes, locks and fills the list; the refusals of the cut angle,
// diameter and circumference; NEW clears and unlocks and keeps the start
// angle; the view buttons act as a radio group; the figures are drawn by the
// handlers, never computed while painting.

#include "app/fenster_umgebung.h"

#include "app/seiten/abwicklung/seite_abwicklung.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

class Abwicklung : public SeitenTest {
protected:
    void Starten(bool gon = false)
    {
        if (gon)
            f->Vollkreis400Click(nullptr);
        f->ToolKnopf(N("ToolButt_Abwicklung"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, 3);
    }

    QStringList Liste() const
    {
        return f->Komp<QPlainTextEdit>(N("Memo_Abwik"))->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // D 100, Alpha 45, 8 divisions from the lowest point.
    void Berechnen()
    {
        Tippen("Num_ChiAbwik", QStringLiteral("0"));
        Tippen("NumEdit_Abwik_Teilung", QStringLiteral("8"));
        Tippen("NumEdit_Abwik_D", QStringLiteral("100"));
        Tippen("NumEdit_Abwik_Alpha", QStringLiteral("45"));
    }
};

TEST_F(Abwicklung, TypingAndLeavingComputesLocksAndFillsTheList)
{
    Starten();
    Tippen("Num_ChiAbwik", QStringLiteral("0"));
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("8"));
    Tippen("NumEdit_Abwik_D", QStringLiteral("100"));
    EXPECT_FALSE(Frei("BitBtnAB_in_pos")) << "no result yet, nothing to carry";
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("45"));

    EXPECT_EQ(Text("NumEdit_Abwik_Hoehe"), "100.000");
    EXPECT_EQ(Text("NumEdit_Abwik_Umfang"), "314.159");
    EXPECT_TRUE(Frei("NumEdit_Abwik_Hoehe"));
    EXPECT_TRUE(Frei("BitBtnAB_in_pos"));
    EXPECT_TRUE(Feld("NumEdit_Abwik_D")->isReadOnly()) << "a result locks the inputs";
    EXPECT_DOUBLE_EQ(G.AbwicklungD, 100.0);
    EXPECT_DOUBLE_EQ(G.AbwicklungAlpha, 45.0);
    EXPECT_EQ(QApplication::focusWidget(), f->Button_Neu_Abwik);

    Klick("Button_Text_Abwik");
    const QStringList l = Liste();
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[0].toStdString(), "Eine Abwicklung mit einer 8 Teilung");
    EXPECT_EQ(l[1].toStdString(), "N1 X0.000 Y0.000");
    EXPECT_EQ(l[2].toStdString(), "N2 X39.270 Y14.645");
    EXPECT_EQ(l[5].toStdString(), "N5 X157.080 Y100.000");
    EXPECT_EQ(l[9].toStdString(), "END X314.159 Y0.000");
}

TEST_F(Abwicklung, FromTheCircumferenceNeedsEightDivisions)
{
    Starten();
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("6"));
    Tippen("NumEdit_Abwik_Umfang", QStringLiteral("314.159"));
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("30"));
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "");
    EXPECT_FALSE(Frei("BitBtnAB_in_pos"));
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("8"));
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "100.000");
    EXPECT_EQ(Text("NumEdit_Abwik_Hoehe"), "57.735");
    EXPECT_TRUE(Frei("BitBtnAB_in_pos"));
}

TEST_F(Abwicklung, ShownListFollowsDivisionsAndNumberingWithoutTakingTheFocus)
{
    Starten();
    Berechnen();
    Klick("Button_Text_Abwik");
    TippenOhneVerlassen("NumEdit_Abwik_Teilung", QStringLiteral("12"));
    EXPECT_EQ(Text("NumEdit_Abwik_Teilung"), "12") << "the focus stays while the count is typed";
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_Teilung"));
    EXPECT_EQ(Liste()[0].toStdString(), "Eine Abwicklung mit einer 12 Teilung");

    f->Komp<TSpinButton>(N("SpinButton_Abwik_Teilung"))->KlickOben();
    Abarbeiten();
    EXPECT_EQ(Liste().size(), 15);

    Klick("RadioButton_Abwik_Aus");
    EXPECT_EQ(Liste()[1].toStdString(), "X0.000 Y0.000");
    EXPECT_TRUE(Liste().last().startsWith(QStringLiteral("END X")));
}

struct AlphaFall {
    const char* name;
    bool gon;
    const char* sprache;
    const char* getippt;
    const char* meldung;  // a line of the box, or "" for none
};

class AbwicklungAlpha : public Abwicklung, public ::testing::WithParamInterface<AlphaFall> {};

TEST_P(AbwicklungAlpha, ExitRefusesAnglesOutsideTheOpenRightAngle)
{
    const AlphaFall& c = GetParam();
    G.Sprache = c.sprache;
    Starten(c.gon);
    FakeMeldungen boxen;
    Tippen("NumEdit_Abwik_Alpha", QString::fromLatin1(c.getippt));
    if (*c.meldung == '\0') {
        EXPECT_TRUE(boxen.boxen.empty());
        EXPECT_FALSE(Feld("NumEdit_Abwik_Alpha")->text().isEmpty());
        return;
    }
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8(c.meldung))) << boxen.boxen[0].text.toStdString();
    EXPECT_EQ(boxen.boxen[0].caption, G.Sprache == "EN" ? "Error message" : "Fehlermeldung");
    EXPECT_EQ(boxen.boxen[0].flags, 16);
    EXPECT_EQ(Text("NumEdit_Abwik_Alpha"), "");
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_Alpha"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AbwicklungAlpha,
    ::testing::Values(AlphaFall{"Null", false, "DE", "0", "Der Wert von Alpha muß größer 0 sein."},
                      AlphaFall{"Negativ_EN", false, "EN", "-5", "The value of alpha must be greater than 0."},
                      AlphaFall{"Grad_90", false, "DE", "90", "Der Wert von Alpha ist zu groß."},
                      AlphaFall{"Grad_89", false, "DE", "89.9", ""},
                      AlphaFall{"Gon_100_EN", true, "EN", "100", "The value of alpha is too large."},
                      AlphaFall{"Gon_99", true, "DE", "99", ""}),
    [](const ::testing::TestParamInfo<AlphaFall>& i) { return std::string(i.param.name); });

TEST_F(Abwicklung, TooSmallDiameterIsRefusedZeroSimplyEmpties)
{
    Starten();
    FakeMeldungen boxen;
    Tippen("NumEdit_Abwik_D", QStringLiteral("0"));
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "");

    // Four decimals, as the rounding menu gives the field.
    Feld("NumEdit_Abwik_D")->SetKommastellen(4);
    Tippen("NumEdit_Abwik_D", QStringLiteral("0.0005"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QStringLiteral("Der Durchmesser ist zu klein.")));
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "");
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_D"));

    Feld("NumEdit_Abwik_Umfang")->SetKommastellen(4);
    Tippen("NumEdit_Abwik_Umfang", QStringLiteral("0.0002"));
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_TRUE(boxen.boxen[1].text.contains(QStringLiteral("Der Umfang  ist zu klein.")));
}

TEST_F(Abwicklung, DivisionsAreHeldOnLeaving)
{
    Starten();
    for (auto [getippt, erwartet] : {std::pair{"5", "6"}, {"401", "400"}, {"0", "6"}, {"123", "123"}}) {
        Tippen("NumEdit_Abwik_Teilung", QString::fromLatin1(getippt));
        EXPECT_EQ(Text("NumEdit_Abwik_Teilung"), erwartet) << getippt;
    }
    auto* spin = f->Komp<TSpinButton>(N("Spin_ChiAbwik"));
    Tippen("Num_ChiAbwik", QStringLiteral("359"));
    spin->KlickOben();
    spin->KlickOben();
    Abarbeiten();
    EXPECT_EQ(Text("Num_ChiAbwik"), "360.000");
}

TEST_F(Abwicklung, NewClearsUnlocksKeepsTheStartAngleAndLeavesNothingForARoundingChange)
{
    Starten();
    Berechnen();
    Tippen("Num_ChiAbwik", QStringLiteral("30"));
    Klick("Button_Neu_Abwik");
    for (const char* n : {"NumEdit_Abwik_D", "NumEdit_Abwik_Alpha", "NumEdit_Abwik_Hoehe", "NumEdit_Abwik_Umfang"})
        EXPECT_EQ(Text(n), "") << n;
    EXPECT_FALSE(Frei("NumEdit_Abwik_Hoehe"));
    EXPECT_FALSE(Frei("BitBtnAB_in_pos"));
    EXPECT_FALSE(Feld("NumEdit_Abwik_D")->isReadOnly());
    EXPECT_EQ(Text("Num_ChiAbwik"), "30.000");
    EXPECT_EQ(G.AbwicklungD, 0.0);
    EXPECT_EQ(G.AbwicklungAlpha, 0.0);
    EXPECT_EQ(G.AbwicklungUmfang, 0.0);
    EXPECT_EQ(G.AbwicklungHoehe, 0.0);
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_D"));

    for (QAction* a : {f->Runden2, f->Runden8, f->Runden3}) {
        a->trigger();
        Abarbeiten();
        for (const char* n : {"NumEdit_Abwik_D", "NumEdit_Abwik_Alpha", "NumEdit_Abwik_Hoehe", "NumEdit_Abwik_Umfang"})
            EXPECT_EQ(Text(n), "") << a->objectName().toStdString() << " " << n;
    }
}

TEST_F(Abwicklung, StartAngleDefaultsToARightAngleInTheUnitAndNewLeavesItAlone)
{
    Starten(true);
    EXPECT_EQ(Text("Num_ChiAbwik"), "100.000");
    for (int i = 0; i < 2; ++i) {
        Klick("Button_Neu_Abwik");
        EXPECT_EQ(Text("Num_ChiAbwik"), "100.000");
    }
    f->ToolKnopf(N("ToolButt_Lochkreis"))->click();
    Abarbeiten();
    f->ToolKnopf(N("ToolButt_Abwicklung"))->click();
    Abarbeiten();
    EXPECT_EQ(Text("Num_ChiAbwik"), "100.000") << "module entry leaves it alone";
}

TEST_F(Abwicklung, ViewButtonsActAsARadioGroup)
{
    Starten();
    FakeMeldungen boxen;
    // The large development needs a cut angle.
    Klick("Button_AbwicklungZeigen");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QStringLiteral("Winkel Alpha")));
    EXPECT_EQ(f->Notebook(N("NotebookAbwicklung"))->ActivePage(), "Eingabe_Abwicklung");

    Berechnen();
    struct Ansicht {
        const char* knopf;
        const char* gross;
        const char* klein;
    };
    const Ansicht ansichten[] = {{"Button_AbwicklungZeigen", "Grafik", nullptr},
                                 {"Button_Text_Abwik", "Eingabe_Abwicklung", "Text"},
                                 {"Button_AbwicklungZeigen", "Grafik", nullptr},
                                 {"Button_Grafik_Abwik", "Eingabe_Abwicklung", "Grafik"},
                                 {"Button_Text_Abwik", "Eingabe_Abwicklung", "Text"}};
    for (const Ansicht& a : ansichten) {
        Klick(a.knopf);
        EXPECT_EQ(f->Notebook(N("NotebookAbwicklung"))->ActivePage().toStdString(), a.gross) << a.knopf;
        if (a.klein) {
            EXPECT_EQ(f->Notebook(N("Notebook_Klein_abwicklung"))->ActivePage().toStdString(), a.klein) << a.knopf;
        }
        for (const char* b : {"Button_AbwicklungZeigen", "Button_Text_Abwik", "Button_Grafik_Abwik"})
            EXPECT_EQ(Frei(b), qstrcmp(b, a.knopf) != 0) << a.knopf << " / " << b;
        EXPECT_EQ(f->Button_Neu_Abwik->isVisible(), qstrcmp(a.gross, "Grafik") != 0) << a.knopf;
    }
}

// ---- Figures ---------------------------------------------------------------------

int RotePixel(const QImage& b, int x0 = 0, int x1 = -1)
{
    if (x1 < 0)
        x1 = b.width();
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = x0; x < x1; ++x)
            n += b.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
}

// The highest red pixel of a column (the smallest y), or -1.
int Oberkante(const QImage& b, int x)
{
    for (int y = 0; y < b.height(); ++y)
        if (b.pixelColor(x, y) == QColor(255, 0, 0))
            return y;
    return -1;
}

TEST_F(Abwicklung, LargeDevelopmentIsDrawnByTheHandlersAndFollowsTheStartAngle)
{
    Starten();
    Berechnen();
    Klick("Button_AbwicklungZeigen");
    auto* box = f->Komp<TPaintBox>(N("PaintBoxZeichneAbwicklung"));
    const QImage mitChi0 = box->Bild().copy();
    ASSERT_GT(RotePixel(mitChi0), 200);
    // From the lowest point the curve peaks in the middle of the sheet.
    const int mitte = box->Width() / 2;
    const int links = mitte - 120;
    EXPECT_LT(Oberkante(mitChi0, mitte), Oberkante(mitChi0, links));

    // Painting alone computes nothing: the stored result stays as it is.
    G.AbwicklungHoehe = 1.5;
    box->Neuzeichnen();
    EXPECT_EQ(G.AbwicklungHoehe, 1.5);
}

TEST_F(Abwicklung, HelpSketchFollowsTheStartAngleAndLeavesTheSharedAngleAlone)
{
    Starten();
    auto* box = f->Komp<TPaintBox>(N("PaintBoxZyAbwik"));
    G.AlphaWinkel = 12.5;
    Tippen("Num_ChiAbwik", QStringLiteral("0"));
    const QImage vorher = box->Bild().copy();
    f->Komp<TSpinButton>(N("Spin_ChiAbwik"))->KlickOben();
    Abarbeiten();
    EXPECT_NE(box->Bild(), vorher) << "the start point moved";
    EXPECT_GT(RotePixel(box->Bild()), 200);
    EXPECT_EQ(G.AlphaWinkel, 12.5);
}

}  // namespace
}  // namespace cf::test
