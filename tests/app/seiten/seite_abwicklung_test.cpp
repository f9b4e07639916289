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
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace cf::test {
namespace {

// Drives the cylinder development page as a user would and reads back field texts, focus, locks
// and the stored results in G. Starten has to run before anything is typed, because it opens the
// page; Berechnen then brings up a standard result for tests that need one. FakeMeldungen collects
// the message boxes, so a test that counts refusals creates one before typing the refused value.
// Tables feed the parameterized fixtures, one of them generated from fixed seeds, and the last
// helpers judge the drawn figures by their pure red pixels.
QString N(const char* s) { return QString::fromLatin1(s); }

class Abwicklung : public SeitenTest {
protected:
    void Starten(bool gon = false)
    {
        // The unit is switched before the page opens, so the start angle can already appear in
        // gon: a right angle then reads 100.000.
        if (gon)
            f->Vollkreis400Click(nullptr);
        f->ToolKnopf(N("ToolButt_Abwicklung"))->click();
        Abarbeiten();
        // A failing ASSERT leaves only Starten; the calling test carries on and fails at its own
        // checks.
        ASSERT_EQ(G.ModulNr, 3);
    }

    QStringList Liste() const
    {
        // Blank lines are dropped, so the size is the heading, one row per division and the END
        // row: 8 divisions give 10 lines, 13 give 15.
        return f->Komp<QPlainTextEdit>(N("Memo_Abwik"))->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // D 100, Alpha 45, 8 divisions from the lowest point.
    void Berechnen()
    {
        // The order matters: the angle comes last because it completes the input, and the result
        // it brings locks D. A start angle of 0 puts N1 at height 0.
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
    // D and the count alone are not enough; only leaving the angle field in the next step produces
    // a result.
    EXPECT_FALSE(Frei("BitBtnAB_in_pos")) << "no result yet, nothing to carry";
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("45"));

    // The height is D * tan(alpha), here 100 * tan 45 = 100, and the circumference is pi * 100 =
    // 314.159.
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
    // One of eight steps: X is 314.159 / 8 = 39.270 and Y is 50 * (1 - cos 45) = 14.645. N5 is
    // half way round, at the full height of 100.
    EXPECT_EQ(l[2].toStdString(), "N2 X39.270 Y14.645");
    EXPECT_EQ(l[5].toStdString(), "N5 X157.080 Y100.000");
    // The END row closes the sheet at the full circumference, back at the height of N1.
    EXPECT_EQ(l[9].toStdString(), "END X314.159 Y0.000");
}

TEST_F(Abwicklung, FromTheCircumferenceNeedsEightDivisions)
{
    Starten();
    // With six divisions U and the angle compute nothing, although six is an accepted count when D
    // is typed.
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("6"));
    Tippen("NumEdit_Abwik_Umfang", QStringLiteral("314.159"));
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("30"));
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "");
    EXPECT_FALSE(Frei("BitBtnAB_in_pos"));
    // Only the count changes here, so leaving that field must itself start the pending
    // calculation. D is 314.159 / pi = 100.000 when rounded, and the height 100 * tan 30 = 57.735.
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
    // The field is not left, so the list has to follow the typing itself and not the exit of the
    // field.
    TippenOhneVerlassen("NumEdit_Abwik_Teilung", QStringLiteral("12"));
    EXPECT_EQ(Text("NumEdit_Abwik_Teilung"), "12") << "the focus stays while the count is typed";
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_Teilung"));
    EXPECT_EQ(Liste()[0].toStdString(), "Eine Abwicklung mit einer 12 Teilung");

    f->Komp<TSpinButton>(N("SpinButton_Abwik_Teilung"))->KlickOben();
    Abarbeiten();
    // The click raises 12 to 13: heading, 13 points and END make 15 rows.
    EXPECT_EQ(Liste().size(), 15);

    // Switching the numbering off removes the N prefix from the points, while the last row keeps
    // its END.
    Klick("RadioButton_Abwik_Aus");
    EXPECT_EQ(Liste()[1].toStdString(), "X0.000 Y0.000");
    EXPECT_TRUE(Liste().last().startsWith(QStringLiteral("END X")));
}

// One typed angle with its unit and language. An empty meldung marks an angle that must be
// accepted.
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
    // An accepted angle raises no box and stays in its field; everything below applies to refusals
    // only.
    if (*c.meldung == '\0') {
        EXPECT_TRUE(boxen.boxen.empty());
        EXPECT_FALSE(Feld("NumEdit_Abwik_Alpha")->text().isEmpty());
        return;
    }
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8(c.meldung))) << boxen.boxen[0].text.toStdString();
    EXPECT_EQ(boxen.boxen[0].caption, G.Sprache == "EN" ? "Error message" : "Fehlermeldung");
    EXPECT_EQ(boxen.boxen[0].flags, 16);
    // A refusal empties the field and puts the focus back into it, so the user can type again at
    // once.
    EXPECT_EQ(Text("NumEdit_Abwik_Alpha"), "");
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_Alpha"));
}

// The limit follows the unit: 90 degrees and 100 gon are refused, being the right angle itself,
// while 89.9 degrees and 99 gon pass. The names become part of the test names, so they must be
// unique and use only letters, digits and underscores.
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
    // Zero counts as clearing the field, not as a mistake, so it leaves no box behind.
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
    // The boxes add up within this test, so the one for the circumference is the second, at index
    // 1.
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_TRUE(boxen.boxen[1].text.contains(QStringLiteral("Der Umfang  ist zu klein.")));
}

// A typed count beyond 6..400 is refused with a box naming the limits and
// kept for the user to correct.
TEST_F(Abwicklung, DivisionsBeyondTheLimitsAreRefusedAndKept)
{
    FakeMeldungen boxen;
    Starten();
    struct Fall {
        const char* getippt;
        const char* danach;
        // Number of message boxes expected, 0 or 1. The beep counter is checked separately and
        // must stay at 0 in each case.
        int piepen;
    };
    // 5 and 401 lie just beyond the limits, 6 and 400 exactly on them. Zero is refused with a box
    // here, unlike a zero diameter, which is simply cleared.
    for (const Fall& c : {Fall{"5", "5", 1}, Fall{"401", "401", 1}, Fall{"0", "0", 1}, Fall{"6", "6", 0}, Fall{"400", "400", 0}, Fall{"123", "123", 0}}) {
        // Emptied for each case, so the count below belongs to this one typed value.
        boxen.boxen.clear();
        Tippen("NumEdit_Abwik_Teilung", QString::fromLatin1(c.getippt));
        EXPECT_EQ(Text("NumEdit_Abwik_Teilung"), c.danach) << c.getippt;
        ASSERT_EQ(boxen.boxen.size(), static_cast<size_t>(c.piepen)) << c.getippt;
        if (c.piepen) {
            EXPECT_TRUE(boxen.boxen[0].text.contains(QStringLiteral("zwischen 6 und 400")));
        }
        EXPECT_EQ(boxen.beeps, 0);
        // Clicked after accepted counts too, but only a refused count is checked afterwards: it
        // must stay as typed.
        f->Komp<TSpinButton>(N("SpinButton_Abwik_Teilung"))->KlickOben();
        Abarbeiten();
        if (c.piepen) {
            EXPECT_EQ(Text("NumEdit_Abwik_Teilung"), c.danach) << "the spin button does not jump onto the limit";
        }
    }
    // A development typed beside a refused count waits for its correction.
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("500"));
    // D and the angle are both valid, yet the height stays empty while 500 stands in the count
    // field. Correcting it to 12 computes without either being typed again.
    Tippen("NumEdit_Abwik_D", QStringLiteral("100"));
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("30"));
    EXPECT_EQ(Text("NumEdit_Abwik_Hoehe"), "");
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("12"));
    EXPECT_FALSE(Text("NumEdit_Abwik_Hoehe").empty());
    auto* spin = f->Komp<TSpinButton>(N("Spin_ChiAbwik"));
    Tippen("Num_ChiAbwik", QStringLiteral("359"));
    // Two clicks up from 359 must end at 360.000, neither past the full circle nor wrapped round
    // to zero.
    spin->KlickOben();
    spin->KlickOben();
    Abarbeiten();
    EXPECT_EQ(Text("Num_ChiAbwik"), "360.000");
}

TEST_F(Abwicklung, NewClearsUnlocksKeepsTheStartAngleAndLeavesNothingForARoundingChange)
{
    Starten();
    Berechnen();
    // Differs from the 0 that Berechnen typed, so the check after NEW shows that the latest start
    // angle survives. It can be typed although a result stands.
    Tippen("Num_ChiAbwik", QStringLiteral("30"));
    Klick("Button_Neu_Abwik");
    for (const char* n : {"NumEdit_Abwik_D", "NumEdit_Abwik_Alpha", "NumEdit_Abwik_Hoehe", "NumEdit_Abwik_Umfang"})
        EXPECT_EQ(Text(n), "") << n;
    EXPECT_FALSE(Frei("NumEdit_Abwik_Hoehe"));
    EXPECT_FALSE(Frei("BitBtnAB_in_pos"));
    EXPECT_FALSE(Feld("NumEdit_Abwik_D")->isReadOnly());
    EXPECT_EQ(Text("Num_ChiAbwik"), "30.000");
    // The stored values must go to zero along with the texts; otherwise a rounding change, which
    // re-formats fields from stored values, could fill the emptied fields again.
    EXPECT_EQ(G.AbwicklungD, 0.0);
    EXPECT_EQ(G.AbwicklungAlpha, 0.0);
    EXPECT_EQ(G.AbwicklungUmfang, 0.0);
    EXPECT_EQ(G.AbwicklungHoehe, 0.0);
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_D"));

    // Goes through the menu actions to fewer, more and again three decimals; the four fields must
    // stay empty after each change.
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
    // The second press meets a page that is already empty and must leave the angle alone as well.
    for (int i = 0; i < 2; ++i) {
        Klick("Button_Neu_Abwik");
        EXPECT_EQ(Text("Num_ChiAbwik"), "100.000");
    }
    // Leaves for another module and comes back, since opening a page is a further moment at which
    // a default could be written.
    f->ToolKnopf(N("ToolButt_Lochkreis"))->click();
    Abarbeiten();
    f->ToolKnopf(N("ToolButt_Abwicklung"))->click();
    Abarbeiten();
    EXPECT_EQ(Text("Num_ChiAbwik"), "100.000") << "module entry leaves it alone";
}

// The block names the start point in the unit it is typed in.
TEST_F(Abwicklung, CarriedBlockNamesTheStartPointInGon)
{
    FakeMeldungen boxen;
    Starten(true);
    Tippen("Num_ChiAbwik", QStringLiteral("100"));
    Tippen("NumEdit_Abwik_D", QStringLiteral("100"));
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("50"));
    // No division count was typed: the one already on the page is enough once D and the angle are
    // there. 50 gon is 45 degrees and so within the limit.
    ASSERT_TRUE(Frei("BitBtnAB_in_pos"));
    Klick("BitBtnAB_in_pos");
    const QString block = f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText();
    EXPECT_TRUE(block.contains(QStringLiteral("Startpunkt Chi in gon = 100.000"))) << block.toStdString();
    // The degree wording must be gone altogether, not merely joined by the gon text.
    EXPECT_FALSE(block.contains(QStringLiteral("in °"))) << block.toStdString();
}

TEST_F(Abwicklung, ViewButtonsActAsARadioGroup)
{
    Starten();
    FakeMeldungen boxen;
    // The large development needs a cut angle.
    Klick("Button_AbwicklungZeigen");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QStringLiteral("Winkel Alpha")));
    // The refused click must not switch the page: the input stays in view, where the missing angle
    // can be typed.
    EXPECT_EQ(f->Notebook(N("NotebookAbwicklung"))->ActivePage(), "Eingabe_Abwicklung");
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEdit_Abwik_Alpha")) << "the box asks for alpha: it is typed there";

    Berechnen();
    struct Ansicht {
        const char* knopf;
        const char* gross;
        // Page expected in the small notebook, or nullptr for the large drawing, where the small
        // one is not checked.
        const char* klein;
    };
    // The order covers the changes between views: the large drawing is entered twice and left once
    // for the list and once for the small figure, and the last step goes from the small figure to
    // the list.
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
        // The button of the current view is disabled and the other two are enabled. A test that
        // wants to click the same view button again must therefore switch to another view first.
        for (const char* b : {"Button_AbwicklungZeigen", "Button_Text_Abwik", "Button_Grafik_Abwik"})
            EXPECT_EQ(Frei(b), qstrcmp(b, a.knopf) != 0) << a.knopf << " / " << b;
        // NEW is hidden while the large drawing is shown and comes back with the input page.
        EXPECT_EQ(f->Button_Neu_Abwik->isVisible(), qstrcmp(a.gross, "Grafik") != 0) << a.knopf;
    }
}

// ---- Diameter and circumference typed together ------------------------------------

// A typed D and U: true cylinders from fixed seeds, rounded to the shown
// decimals, once from the middle of the rounding, once with U one or two
// units of its last digit off pi times the typed D (still agreeing), and
// once at the very edge of what the two roundings allow together; each
// moved three units of the last digit outside that range is refused.
struct DuFall {
    std::string name;
    int stellen;
    // Kept as text because the tests type these strings and expect the very same characters back.
    QString d, u;
    QString uDaneben;  // U three units of the last digit outside the range
};

// Fixed notation with exactly the given decimals, so the text can be compared directly with what a
// field shows.
QString Zahl(double v, int stellen) { return QString::number(v, 'f', stellen); }

std::vector<DuFall> DuFaelle()
{
    // Two seeds at each of four precisions give 22 cases: three per seed at 2, 3 and 4 decimals,
    // two per seed at 8.
    std::vector<DuFall> faelle;
    for (int stellen : {2, 3, 4, 8})
        for (unsigned saat : {7u, 11u}) {
            // Each pair of seed and decimals gets its own generator, for example 703 for seed 7 at
            // three decimals, so adding a case does not shift the others.
            std::mt19937 zufall(saat * 100 + static_cast<unsigned>(stellen));
            const double einheit = std::pow(10.0, -stellen);
            // Half a unit of the last digit is the most that rounding can move a value: 0.0005 at
            // three decimals.
            const double h = einheit / 2;
            const double dWahr = std::uniform_real_distribution<double>(5, 900)(zufall);
            const double dGetippt = std::round(dWahr / einheit) * einheit;
            const std::string n = std::to_string(stellen) + "Decimals_Seed" + std::to_string(saat);
            // The middle set's U moved three units beyond the widest U the
            // rounding of both allows.
            const double seite = saat == 7u ? 1.0 : -1.0;
            // D may be off by h, which moves U by pi * h, and rounding U adds another h. At three
            // decimals that is 4.14 * 0.0005, about 0.0021. Seed 7 tests the upper side, seed 11
            // the lower.
            const double weitestes = M_PI * dGetippt + seite * (1 + M_PI) * h;
            // U comes from the unrounded D, so the two typed values are one real cylinder with
            // each value rounded on its own.
            faelle.push_back({n + "_Middle", stellen, Zahl(dGetippt, stellen), Zahl(M_PI * dWahr, stellen),
                              Zahl(weitestes + seite * 3 * einheit, stellen)});
            // U two units off pi times the typed D where that still agrees
            // (it may lie (1 + pi) / 2 units off), else one.
            if (stellen < 8) {
                const double pd = M_PI * dGetippt;
                double uAb = std::round(pd / einheit) * einheit + seite * 2 * einheit;
                // Rounding pi * D first can add up to half a unit to the two. If it adds 0.3, U is
                // 2.3 units off, beyond 0.95 * 2.07 = 1.97, and one unit is taken back, leaving
                // 1.3.
                if (std::fabs(uAb - pd) > 0.95 * (1 + M_PI) * h)
                    uAb -= seite * einheit;
                faelle.push_back({n + "_UnitsOff", stellen, Zahl(dGetippt, stellen), Zahl(uAb, stellen),
                                  Zahl(weitestes + seite * 3 * einheit, stellen)});
            }
            // The true D just inside its rounding, its U just inside the
            // rounding of the typed U on the same side.
            const double fast = 1 - 1e-6;
            // The outermost U a cylinder can have while its diameter still rounds to the typed D;
            // the factor keeps it a millionth of h inside the edge.
            const double uWahr = M_PI * (dGetippt + seite * h * fast);
            // Picks the outermost typed U whose rounding range still reaches uWahr: the largest
            // multiple of the unit on the upper side, the smallest on the lower.
            const double rand = seite > 0 ? std::floor((uWahr + h * fast) / einheit) * einheit
                                          : std::ceil((uWahr - h * fast) / einheit) * einheit;
            // The edge value may fall short of the exact limit by almost one unit, so moving it
            // three units still lands about two units outside.
            faelle.push_back({n + "_Edge", stellen, Zahl(dGetippt, stellen), Zahl(rand, stellen),
                              Zahl(rand + seite * 3 * einheit, stellen)});
        }
    return faelle;
}

class AbwicklungDU : public Abwicklung, public ::testing::WithParamInterface<DuFall> {
protected:
    void Runden(int stellen)
    {
        RundungWaehlen(f, stellen);
        Abarbeiten();
    }
    // One order of typing: "DUA" (D, U, then the angle), "UDA", or with
    // the angle before D ("AUD", "UAD") six divisions, where the angle and U
    // alone compute nothing.
    void Eingeben(const std::string& folge, const QString& d, const QString& u)
    {
        // NEW comes first because a result from the previous order has locked the inputs.
        Klick("Button_Neu_Abwik");
        // With eight divisions U and the angle would already compute D and lock it before it could
        // be typed, so orders ending in D use six.
        Tippen("NumEdit_Abwik_Teilung", folge.back() == 'D' ? QStringLiteral("6") : QStringLiteral("16"));
        for (char c : folge) {
            if (c == 'D')
                Tippen("NumEdit_Abwik_D", d);
            else if (c == 'U')
                Tippen("NumEdit_Abwik_Umfang", u);
            else
                Tippen("NumEdit_Abwik_Alpha", QStringLiteral("30"));
        }
    }
};

// Every order the page allows, in both languages: the cut and its height are
// reckoned from the typed D (H = D * tan 30), U stays as typed and the sheet
// is as long as it says: the list shows one cylinder, its last point at the
// typed U.
TEST_P(AbwicklungDU, TrueCylindersAreAcceptedInEveryOrderAndReckonedFromTheTypedDiameter)
{
    const DuFall& c = GetParam();
    Starten();
    Runden(c.stellen);
    // The pairs only make sense at their own precision; fields with other decimals would round the
    // typed values again.
    ASSERT_EQ(Feld("NumEdit_Abwik_D")->Kommastellen(), c.stellen);
    ASSERT_EQ(Feld("NumEdit_Abwik_Umfang")->Kommastellen(), c.stellen);
    FakeMeldungen boxen;
    const double d = c.d.toDouble();
    for (const char* sprache : {"DE", "EN"})
        for (const std::string folge : {"DUA", "UDA", "AUD", "UAD"}) {
            SCOPED_TRACE(std::string(sprache) + " " + folge + " D " + c.d.toStdString() + " U " + c.u.toStdString());
            G.Sprache = sprache;
            Eingeben(folge, c.d, c.u);
            EXPECT_TRUE(boxen.boxen.empty()) << (boxen.boxen.empty() ? "" : boxen.boxen[0].text.toStdString());
            // One collector serves all eight runs, so a box from one order must not fail the next
            // ones too.
            boxen.boxen.clear();
            EXPECT_EQ(Text("NumEdit_Abwik_D"), c.d.toStdString());
            EXPECT_EQ(Text("NumEdit_Abwik_Umfang"), c.u.toStdString());
            EXPECT_TRUE(Frei("BitBtnAB_in_pos"));
            // Compared exactly on purpose: a D recalculated from U would differ in its last
            // digits.
            EXPECT_EQ(G.AbwicklungD, d) << "the cut of the typed D";
            EXPECT_EQ(G.AbwicklungUmfang, c.u.toDouble());
            // The tolerance grows with D, which ranges from about 5 to 900.
            EXPECT_NEAR(G.AbwicklungHoehe, d * std::tan(M_PI / 6), 1e-12 * d);
            EXPECT_EQ(Text("NumEdit_Abwik_Hoehe"), Zahl(G.AbwicklungHoehe, c.stellen).toStdString());
            Klick("Button_Text_Abwik");
            const QStringList l = Liste();
            ASSERT_FALSE(l.isEmpty());
            ASSERT_TRUE(l.back().startsWith(QStringLiteral("END X"))) << l.back().toStdString();
            // Cuts the number out of the END row: from "END X314.159 Y0.000" it keeps "314.159".
            const QString x = l.back().mid(5).section(QLatin1Char(' '), 0, 0);
            // Takes the precision from the row itself: "314.159" has 7 characters with the point
            // at index 3, so 3 decimals and a half step of 0.0005.
            const double halbGezeigt = 0.5 * std::pow(10.0, -(x.size() - x.indexOf(QLatin1Char('.')) - 1));
            EXPECT_NEAR(x.toDouble(), c.u.toDouble(), halbGezeigt * (1 + 1e-9)) << "the sheet of the typed U";
            // Leaves the list view again, because its button is disabled while the list is shown
            // and the next round has to click it.
            Klick("Button_Grafik_Abwik");
        }
    G.Sprache = "DE";
}

TEST_P(AbwicklungDU, MovedOutsideTheRoundingTheFieldTypedLastIsRefused)
{
    const DuFall& c = GetParam();
    Starten();
    Runden(c.stellen);
    struct Fall {
        const char* folge;
        const char* sprache;
        const char* zuletzt;
        const char* anderes;
        const char* zeile;
    };
    // In the first two rows the angle is missing. In the third it is already there, so D would
    // complete the development, and the checks below show that the refusal prevents it.
    const Fall faelle[] = {
        {"UD", "DE", "NumEdit_Abwik_D", "NumEdit_Abwik_Umfang", "Durchmesser D und Umfang U passen nicht zusammen"},
        {"DU", "EN", "NumEdit_Abwik_Umfang", "NumEdit_Abwik_D",
         "The diameter D and the circumference U do not fit together"},
        {"AUD", "EN", "NumEdit_Abwik_D", "NumEdit_Abwik_Umfang",
         "The diameter D and the circumference U do not fit together"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.folge);
        G.Sprache = fall.sprache;
        // A fresh collector for each case keeps the expected count at one.
        FakeMeldungen boxen;
        Eingeben(fall.folge, c.d, c.uDaneben);
        ASSERT_EQ(boxen.boxen.size(), 1u);
        EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8(fall.zeile))) << boxen.boxen[0].text.toStdString();
        EXPECT_EQ(boxen.boxen[0].caption, G.Sprache == "EN" ? "Error message" : "Fehlermeldung");
        EXPECT_EQ(Text(fall.zuletzt), "");
        EXPECT_EQ(QApplication::focusWidget(), Feld(fall.zuletzt));
        // The field typed first keeps its text: D the typed diameter, U the value outside the
        // range.
        EXPECT_EQ(Text(fall.anderes), qstrcmp(fall.anderes, "NumEdit_Abwik_D") == 0 ? c.d.toStdString()
                                                                                      : c.uDaneben.toStdString());
        EXPECT_EQ(Text("NumEdit_Abwik_Hoehe"), "");
        EXPECT_FALSE(Frei("BitBtnAB_in_pos")) << "nothing to carry";
        EXPECT_FALSE(Feld("NumEdit_Abwik_D")->isReadOnly()) << "no result stands";
        EXPECT_EQ(G.AbwicklungD, 0.0);
    }
}

// The table is built when the tests are registered, before any window is open, so DuFaelle must
// manage without the page.
INSTANTIATE_TEST_SUITE_P(ZufallsZylinder, AbwicklungDU, ::testing::ValuesIn(DuFaelle()),
                         [](const ::testing::TestParamInfo<DuFall>& i) { return i.param.name; });

TEST_F(Abwicklung, CircumferenceThreeHundredThenDiameterHundredIsRefusedNotReplaced)
{
    Starten();
    FakeMeldungen boxen;
    Tippen("NumEdit_Abwik_Umfang", QStringLiteral("300"));
    // A diameter of 100 would need U 314.159, far from 300. The value typed last is given up and
    // the earlier one stays.
    Tippen("NumEdit_Abwik_D", QStringLiteral("100"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "");
    EXPECT_EQ(Text("NumEdit_Abwik_Umfang"), "300.000");
    // The angle now computes from U alone: U stays as typed, D follows.
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("8"));
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("30"));
    EXPECT_EQ(Text("NumEdit_Abwik_Umfang"), "300.000");
    // 300 / pi = 95.493. A D derived from U always agrees with it, so the box count stays at one.
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "95.493");
    EXPECT_EQ(boxen.boxen.size(), 1u);
}

TEST_F(Abwicklung, NewDivisionCountRewritesTheListOnlyNeverTheTypedCircumference)
{
    Starten();
    Tippen("Num_ChiAbwik", QStringLiteral("0"));
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("8"));
    // Chosen so that a detour over the shown D would be noticed: 100.002 / pi shows as 31.832, but
    // 31.832 * pi gives 100.003.
    Tippen("NumEdit_Abwik_Umfang", QStringLiteral("100.002"));
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("30"));
    ASSERT_EQ(Text("NumEdit_Abwik_D"), "31.832");
    const std::string hoehe = Text("NumEdit_Abwik_Hoehe");
    Klick("Button_Text_Abwik");
    Tippen("NumEdit_Abwik_Teilung", QStringLiteral("10"));
    EXPECT_EQ(Text("NumEdit_Abwik_Umfang"), "100.002");
    EXPECT_EQ(Text("NumEdit_Abwik_D"), "31.832");
    EXPECT_EQ(Text("NumEdit_Abwik_Hoehe"), hoehe);
    EXPECT_DOUBLE_EQ(G.AbwicklungUmfang, 100.002);
    // The stored D keeps its full precision; only the field shows it rounded.
    EXPECT_DOUBLE_EQ(G.AbwicklungD, 100.002 / M_PI);
    const QStringList l = Liste();
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0].toStdString(), "Eine Abwicklung mit einer 10 Teilung");
    EXPECT_EQ(l.last().toStdString(), "END X100.002 Y0.000") << "the sheet is the typed circumference long";
}

TEST_F(Abwicklung, HeightTakesNoTypingBeforeAResultAndIsLockedWithOne)
{
    Starten();
    Tippen("NumEdit_Abwik_D", QStringLiteral("100"));
    EXPECT_FALSE(Frei("NumEdit_Abwik_Hoehe")) << "a result field before any result";
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("30"));
    EXPECT_EQ(Text("NumEdit_Abwik_Hoehe"), "57.735");
    EXPECT_TRUE(Frei("NumEdit_Abwik_Hoehe"));
    // Enabled and read-only are separate states: before a result the height field is disabled,
    // with one it is enabled but cannot be typed into.
    EXPECT_TRUE(Feld("NumEdit_Abwik_Hoehe")->isReadOnly());
    Klick("Button_Neu_Abwik");
    EXPECT_FALSE(Frei("NumEdit_Abwik_Hoehe"));
}

// ---- Figures ---------------------------------------------------------------------

int RotePixel(const QImage& b, int x0 = 0, int x1 = -1)
{
    // A negative x1 means up to the right edge; x0 is included in the range, x1 is not.
    if (x1 < 0)
        x1 = b.width();
    // Only exact red counts, so pixels blended with the background at the edge of a line are left
    // out.
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = x0; x < x1; ++x)
            n += b.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
}

// The highest red pixel of a column (the smallest y), or -1.
int Oberkante(const QImage& b, int x)
{
    // Rows are numbered from the top down, so the first hit is the highest point of the curve.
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
    // The copy keeps this picture whatever is drawn into the box later.
    const QImage mitChi0 = box->Bild().copy();
    ASSERT_GT(RotePixel(mitChi0), 200);
    // From the lowest point the curve peaks in the middle of the sheet.
    const int mitte = box->Width() / 2;
    const int links = mitte - 120;
    // A smaller y lies higher in the picture, so the curve must be higher in the middle than 120
    // pixels to its left.
    EXPECT_LT(Oberkante(mitChi0, mitte), Oberkante(mitChi0, links));

    // Painting alone computes nothing: the stored result stays as it is.
    G.AbwicklungHoehe = 1.5;
    // A planted value: Berechnen gave a height of 100, so a calculation hidden in the painting
    // would overwrite the 1.5.
    box->Neuzeichnen();
    EXPECT_EQ(G.AbwicklungHoehe, 1.5);
}

TEST_F(Abwicklung, HelpSketchFollowsTheStartAngleAndLeavesTheSharedAngleAlone)
{
    Starten();
    auto* box = f->Komp<TPaintBox>(N("PaintBoxZyAbwik"));
    // Another planted value; the sketch must draw its own angle without writing it into this
    // shared one.
    G.AlphaWinkel = 12.5;
    // Starting from 0 leaves the spin button room to move up; at 360 the click would change
    // nothing and the pictures would be equal.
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
