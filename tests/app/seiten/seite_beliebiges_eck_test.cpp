// Page "Beliebiges_Eck" through the live window: corners typed and closed,
// the carry button's state, delete-last and NEW, the tab changes of the user
// against those of the code, the PLUS input and its angle field, the carry.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

class BVieleckSeite : public SeitenTest {
protected:
    void Starten(bool gon = false)
    {
        if (gon)
            f->Vollkreis400Click(nullptr);
        f->ToolKnopf(N("ToolButt_beliebigVieleck"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulBVieleck);
    }
    TPageControl* Tabs() const { return f->Komp<TPageControl>(N("PageControlNotebook_BL")); }
    void Rechteck()
    {
        TabKlick(1);
        Ecke("0", "0");
        Ecke("10", "0");
        Ecke("10", "5");
        Ecke("0", "5");
    }
    QStringList Memo() const
    {
        return f->Komp<QPlainTextEdit>(N("Memo_Be"))->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    std::string Beschriftung(const char* name) const
    {
        if (auto* l = f->Komp<QLabel>(N(name)))
            return l->text().toStdString();
        return f->Komp<QAbstractButton>(N(name))->text().toStdString();
    }
    bool NurLesen(const char* name) const { return Feld(name)->isReadOnly(); }

    FakeMeldungen boxen;
};

TEST_F(BVieleckSeite, RectangleTypedAndClosed)
{
    Starten();
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_TRUE(NurLesen("NumEdi_Bneck"));
    Rechteck();
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "4");
    TippenOhneVerlassen("NumEdit_eingabeX", QStringLiteral("3"));
    TippenOhneVerlassen("NumEdit_eingabeY", QStringLiteral("3"));
    EXPECT_EQ(Beschriftung("Button_Eingabe_xy"), "Wert 5 übernehmen");
    // Text in an input field holds the closing back.
    Klick("Button_B_eck_rechnen");
    EXPECT_FALSE(G.BVieleckGeschlossen);
    Feld("NumEdit_eingabeX")->clear();
    Feld("NumEdit_eingabeY")->clear();
    Klick("Button_B_eck_rechnen");

    EXPECT_EQ(Memo(), (QStringList{"N1 X0.000 Y0.000", "N2 X10.000 Y0.000", "N3 X10.000 Y5.000",
                                   "N4 X0.000 Y5.000", "END  X0.000 Y0.000"}));
    EXPECT_EQ(Text("NumEdit_Flaeche"), "50.000");
    EXPECT_EQ(Text("NumEdit_Gesmtumfang"), "30.000");
    EXPECT_EQ(Text("NumEdit_BL_Laenge"), "10.000");
    EXPECT_EQ(Text("NumEdit_BL_Hoehe"), "5.000");
    EXPECT_EQ(Text("NumEdit_BL_Flaeche"), "50.000");
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "4");
    EXPECT_TRUE(Frei("BitBtn_inPOSListe1"));
    EXPECT_TRUE(Frei("Label_Bneck"));
    EXPECT_FALSE(NurLesen("NumEdi_Bneck"));
    EXPECT_TRUE(boxen.boxen.empty());

    // The chosen line on the graphic tab.
    TabKlick(0);
    f->Komp<QSpinBox>(N("SpinEdit_Lang"))->setValue(2);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Lang"), "5.000");
    EXPECT_EQ(Beschriftung("Label_Lang"), "Die Länge der Linie 2 beträgt :");
    f->Komp<QSpinBox>(N("SpinEdit_Lang"))->setValue(9);
    Abarbeiten();
    EXPECT_EQ(f->Komp<QSpinBox>(N("SpinEdit_Lang"))->value(), 4);
    Klick("Button_Grafik_winkel");
    EXPECT_EQ(Text("Num_Grafik_Winkel"), "-90.000");

    // Delete-last reopens and takes the carry away; NEW too.
    TabKlick(1);
    Klick("Button_1Loeschen");
    EXPECT_FALSE(G.BVieleckGeschlossen);
    EXPECT_EQ(Memo().size(), 4);
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_EQ(Text("NumEdit_Flaeche"), "");
    Klick("Button_B_eck_rechnen");
    EXPECT_TRUE(Frei("BitBtn_inPOSListe1"));
    Klick("Button_Neu_B_eck");
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_TRUE(NurLesen("NumEdi_Bneck"));
    EXPECT_FALSE(Frei("Label_Bneck"));
    EXPECT_TRUE(Memo().isEmpty());
    EXPECT_EQ(G.BVieleckAnzahl, 0);
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "0");
}

TEST_F(BVieleckSeite, RefusedCornersShowTheirBox)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    Ecke("10", "0");
    Ecke("10", "0");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8("zweimal die gleichen Werte")));
    EXPECT_EQ(Text("NumEdit_eingabeX"), "10.000") << "a refused corner stays in the fields";
    Ecke("0", "0");
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_TRUE(boxen.boxen[1].text.contains(QString::fromUtf8("mindestens 3 Werte")));
    EXPECT_EQ(G.BVieleckAnzahl, 2);
    EXPECT_FALSE(G.BVieleckGeschlossen);
    Feld("NumEdit_eingabeX")->clear();
    TippenOhneVerlassen("NumEdit_eingabeX", QStringLiteral("100000001"));
    ASSERT_EQ(boxen.boxen.size(), 3u);
    EXPECT_EQ(Text("NumEdit_eingabeX"), "");
}

struct KreuzSprache {
    const char* name;
    const char* sprache;
    bool startNeuTippen;  // close by typing corner 1 again, else by the button
    const char* text;
    const char* caption;
};

const KreuzSprache kKreuzSprachen[] = {
    {"DeutschPerKnopf", "DE", false,
     "ACHTUNG!\n\rDer Umriss kreuzt sich zwischen den Ecken 2 und 4. Seine Fläche ist nicht bestimmt.",
     "Fehlermeldung"},
    {"EnglishByRetypingCorner1", "EN", true,
     "Sorry!\n\rThe outline crosses itself between corners 2 and 4. Its area is not defined.", "Error message"},
};

class BVieleckKreuzt : public BVieleckSeite, public ::testing::WithParamInterface<KreuzSprache> {};

TEST_P(BVieleckKreuzt, CrossedOutlineIsRefusedAndKeepsItsCorners)
{
    const KreuzSprache& c = GetParam();
    G.Sprache = c.sprache;
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    Ecke("20", "0");
    Ecke("0", "10");
    Ecke("10", "20");
    if (c.startNeuTippen)
        Ecke("0", "0");
    else
        Klick("Button_B_eck_rechnen");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text.toStdString(), c.text);
    EXPECT_EQ(boxen.boxen[0].caption.toStdString(), c.caption);
    EXPECT_EQ(Text("NumEdit_Flaeche"), "");
    EXPECT_EQ(Text("NumEdit_Gesmtumfang"), "");
    EXPECT_EQ(Memo().size(), 4) << "no END line";
    EXPECT_EQ(Beschriftung("Label_Anzahl_punkte"), "4");
    EXPECT_FALSE(G.BVieleckGeschlossen);
    EXPECT_FALSE(Frei("BitBtn_inPOSListe1"));
    EXPECT_FALSE(NurLesen("NumEdit_eingabeX")) << "the corners stay open to change";

    // Without the last corner the triangle closes.
    Klick("Button_1Loeschen");
    EXPECT_EQ(Memo().size(), 3);
    Klick("Button_B_eck_rechnen");
    EXPECT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(Text("NumEdit_Flaeche"), "100.000");
    EXPECT_EQ(Memo().last(), "END  X0.000 Y0.000");
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckKreuzt, ::testing::ValuesIn(kKreuzSprachen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BVieleckSeite, OneRunPerUserTabChangeNoneForCode)
{
    Starten();
    // No corner yet: the PLUS tab says so once and steps back.
    TabKlick(2);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8("Startpunkt")));
    EXPECT_EQ(Tabs()->ActivePageIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_eingabeX"));
    // Code turning the tabs runs nothing.
    Tabs()->SetActivePageIndex(2);
    Abarbeiten();
    EXPECT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(Tabs()->ActivePageIndex(), 2);
    Tabs()->SetActivePageIndex(1);
    Abarbeiten();
    // Closed: once more one box and back.
    Ecke("0", "0");
    Ecke("10", "0");
    Ecke("10", "5");
    Ecke("0", "0");
    ASSERT_TRUE(G.BVieleckGeschlossen);
    TabKlick(2);
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_TRUE(boxen.boxen[1].text.contains(QString::fromUtf8("geschlossen")));
    EXPECT_EQ(Tabs()->ActivePageIndex(), 1);
}

TEST_F(BVieleckSeite, PlusLineFromTheLastCorner)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    Ecke("10", "0");
    Ecke("10", "5");
    TabKlick(2);
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(Text("Num_Eck_X"), "10.000");
    EXPECT_EQ(Text("Num_Eck_Y"), "5.000");
    EXPECT_EQ(Text("NumEdit_Spinbl"), "45");
    EXPECT_EQ(QApplication::focusWidget(), Feld("Num_Radius_BL"));
    TippenOhneVerlassen("Num_Radius_BL", QStringLiteral("10"));
    Tippen("NumEdit_Spinbl", QStringLiteral("90"));
    EXPECT_EQ(Text("Num_Actuell_X"), "10.000");
    EXPECT_EQ(Text("Num_Actuell_Y"), "15.000");
    Klick("But_Plus_WertOK");
    EXPECT_EQ(Tabs()->ActivePageIndex(), 1);
    EXPECT_EQ(G.BVieleckAnzahl, 4);
    EXPECT_EQ(Memo().last(), "N4 X10.000 Y15.000");
    EXPECT_EQ(G.BVieleckEcken[3].Angle, 90);
    EXPECT_EQ(Text("Num_Actuell_X"), "");
}

struct WinkelFall {
    const char* name;
    bool gon;
    const char* getippt;
    const char* nachVerlassen;
};

const WinkelFall kWinkelFaelle[] = {
    {"GradUeber360", false, "361", "360.0000"},
    {"GradUnterMinus360", false, "-500", "-360.0000"},
    {"GonUeber400", true, "450", "400.0000"},
    {"GonUnterMinus400", true, "-401", "-400.0000"},
    {"MinusFuenfundvierzig", false, "-45", "-45.0000"},
    {"Leer", false, "", "0.0000"},
};

class BVieleckWinkelfeld : public BVieleckSeite, public ::testing::WithParamInterface<WinkelFall> {};

TEST_P(BVieleckWinkelfeld, TypedFreelyHeldOnExit)
{
    const WinkelFall& c = GetParam();
    Starten(c.gon);
    TabKlick(1);
    Ecke("0", "0");
    TabKlick(2);
    TNumEdit* w = Feld("NumEdit_Spinbl");
    w->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Spinbl"), "") << "an emptied field stays empty while typing";
    QTest::keyClicks(w, QString::fromLatin1(c.getippt));
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Spinbl"), c.getippt) << "nothing is written while typing";
    QTest::keyClick(w, Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Spinbl"), c.nachVerlassen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckWinkelfeld, ::testing::ValuesIn(kWinkelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BVieleckSeite, SpinButtonStopsAtTheLimit)
{
    Starten();
    TabKlick(1);
    Ecke("0", "0");
    TabKlick(2);
    Feld("NumEdit_Spinbl")->SetWert(359);
    auto* spin = f->Komp<TSpinButton>(N("SpinButton_bn"));
    spin->KlickOben();
    spin->KlickOben();
    Abarbeiten();
    EXPECT_EQ(Feld("NumEdit_Spinbl")->Wert(), 360);
}

TEST_F(BVieleckSeite, AngleUnitChangesTheHint)
{
    Starten(true);
    EXPECT_EQ(Beschriftung("Label_BV"), "Winkel Alpha der Linie vom Startpunkt ausgehend. +400 bis -400");
}

TEST_F(BVieleckSeite, CarryWritesLinesAndVolumeAndKeepsThePage)
{
    Starten();
    Rechteck();
    Klick("Button_B_eck_rechnen");
    TabKlick(0);
    Tippen("NumEdi_Bneck", QStringLiteral("3"));
    Klick("BitBtn_inPOSListe1");
    const QString liste = f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString();
    for (const char* zeile :
         {"Beliebiges Vieleck mit 4 Ecken\n", "N1 X0.000 Y0.000 ..... ( Startpunkt )\n",
          "N2 X10.000 Y0.000 ..... Länge der Linie: 10.000 ..... Winkel: 0.000°\n",
          "N3 X10.000 Y5.000 ..... Länge der Linie: 5.000 ..... Winkel: 90.000°\n",
          "N4 X0.000 Y5.000 ..... Länge der Linie: 10.000 ..... Winkel: 180.000°\n",
          "END  X0.000 Y0.000 ..... Länge der Linie: 5.000 ..... Winkel: -90.000°\n",
          "Volumen des Körpers = 150.000"})
        EXPECT_TRUE(liste.contains(QString::fromUtf8(zeile))) << zeile << "\n" << liste.toStdString();
    EXPECT_EQ(G.BVieleckAnzahl, 5);
    EXPECT_TRUE(G.BVieleckGeschlossen);
    EXPECT_EQ(Memo().size(), 5);
}

}  // namespace
}  // namespace cf::test
