// Page "Lochkreis" through the live window: typing and leaving fields
// computes the pitch, locks and fills the list; NEW clears and unlocks;
// counts and start angles keep their limits; the view buttons act as a radio
// group; the figure follows the inputs.

#include "app/fenster_umgebung.h"

#include "app/seiten/lochkreis/seite_lochkreis.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

// Component names are plain ASCII, so the Latin-1 conversion is exact. Expected texts with umlauts
// are compared as UTF-8 std::string instead.
QString N(const char* s) { return QString::fromLatin1(s); }

// Fixture for this page: opens it, types into its fields, presses its spin buttons and reads back
// the hole list and the active view. Tests that expect message boxes create their own
// FakeMeldungen.
class Lochkreis : public SeitenTest {
protected:
    // Gon has to be chosen before the page opens, so that everything typed afterwards is in that
    // unit. The ASSERT leaves this helper only, not the calling test.
    void Starten(bool gon = false)
    {
        if (gon)
            f->Vollkreis400Click(nullptr);
        f->ToolKnopf(N("ToolButt_Lochkreis"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, 2);
    }

    // Presses the upper or lower half mal times in a row and works off the events once at the end,
    // so the tests see the state after the last press.
    void Spin(const char* name, bool hoch, int mal = 1)
    {
        auto* s = f->Komp<TSpinButton>(N(name));
        for (int i = 0; i < mal; ++i)
            hoch ? s->KlickOben() : s->KlickUnten();
        Abarbeiten();
    }

    // Dropping empty parts makes an empty memo an empty list. The first entry is the heading, so n
    // holes give n + 1 entries.
    QStringList Liste() const
    {
        return f->Komp<QPlainTextEdit>(N("Memo_GL"))->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString Seite() const { return f->Notebook(N("Notebook_Lochkreis"))->ActivePage(); }

    // A bolt circle of six holes at 0 degrees, diameter 100, computed.
    void Berechnen()
    {
        // The diameter comes last: with angle and count in place, leaving it computes, and the
        // result then locks the inputs.
        Tippen("Num_GL_Chi", QStringLiteral("0"));
        Tippen("Num_GL_Anzahl", QStringLiteral("6"));
        Tippen("Num_GL_D", QStringLiteral("100"));
    }
};

TEST_F(Lochkreis, TypingAndLeavingComputesLocksAndFillsTheList)
{
    Starten();
    Berechnen();
    // Six holes give 360 / 6 = 60 degrees.
    EXPECT_EQ(Text("Num_GL_Alpha"), "60.000");
    EXPECT_TRUE(Feld("Num_GL_Alpha")->isEnabled());
    EXPECT_DOUBLE_EQ(G.LochkreisD, 100.0);
    EXPECT_DOUBLE_EQ(G.LochkreisAlpha, 60.0);
    EXPECT_TRUE(Feld("Num_GL_D")->isReadOnly()) << "a result locks the inputs";
    EXPECT_TRUE(f->Widget(N("BitBtn_GL_in_POS"))->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->Button_GL_Neu);

    Klick("Button_GL_Text");
    EXPECT_EQ(Seite(), "Text");
    EXPECT_EQ(Text("NumEdit_GL_X"), "0.000") << "an empty centre reads 0";
    const QStringList l = Liste();
    // The heading and six holes. N1 lies at angle 0, so at X50 for a diameter of 100, and N4 three
    // pitches further, on the opposite side at X-50.
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[0].toStdString(), "Ein Regelmäßiger Lochkreis mit 6 Bohrungen");
    EXPECT_EQ(l[1].toStdString(), "N1 X50.000 Y0.000");
    EXPECT_EQ(l[4].toStdString(), "N4 X-50.000 Y0.000");
    EXPECT_EQ(QApplication::focusWidget(), f->Button_GL_Grafik);
}

// Each step changes one input while the list is in view and reads the list again, without a new
// computation being asked for. The spin buttons work although the result has locked typing into
// the diameter.
TEST_F(Lochkreis, TheShownListFollowsEveryInputChange)
{
    Starten();
    Berechnen();
    Klick("Button_GL_Text");
    ASSERT_EQ(Liste().size(), 7);

    Spin("SpinButton_GL_Anzahl", true, 2);  // 8 holes
    EXPECT_EQ(Liste().size(), 9);
    EXPECT_EQ(Text("Num_GL_Alpha"), "45.000") << "the spin button recomputes the pitch";

    TippenOhneVerlassen("Num_GL_Chi", QStringLiteral("90"));
    EXPECT_EQ(Liste()[1].toStdString(), "N1 X0.000 Y50.000") << "the start angle moves the list while typing";

    // Numbering off and the centre moved.
    Klick("RadioBut_GL_Aus");
    EXPECT_EQ(Liste()[1].toStdString(), "X0.000 Y50.000");
    // Sets the value from code, not by keys, so the list has to follow the field's change itself.
    Feld("NumEdit_GL_X")->SetWert(10);
    EXPECT_EQ(Liste()[1].toStdString(), "X10.000 Y50.000");

    // The separator and the rounding are read at every writing.
    f->KommaAlsDeziClick(nullptr);
    f->Runden2Click(nullptr);
    // One press lowers the start angle from 90 to 89 degrees: 10 + 50 * cos 89 = 10.87 and 50 *
    // sin 89 = 49.99, now with a comma and two decimals.
    Spin("SpinButton_GL_Chi", false);
    EXPECT_EQ(Liste()[1].toStdString(), "X10,87 Y49,99");
}

// The list is read straight after each menu handler, without working off events, so it must be
// rewritten within the call itself.
TEST_F(Lochkreis, TheShownListFollowsRoundingSeparatorAndLanguageAtOnce)
{
    FakeMeldungen boxen;  // the language items answer with a notice
    Starten();
    Berechnen();
    Klick("Button_GL_Text");
    ASSERT_EQ(Liste()[1].toStdString(), "N1 X50.000 Y0.000");

    f->Runden8Click(nullptr);
    EXPECT_EQ(Liste()[1].toStdString(), "N1 X50.00000000 Y0.00000000");
    f->KommaAlsDeziClick(nullptr);
    EXPECT_EQ(Liste()[1].toStdString(), "N1 X50,00000000 Y0,00000000");
    f->ENEnglisch1Click(nullptr);
    EXPECT_EQ(Liste()[0].toStdString(), "A regular bolt circle with 6 holes");
    f->DEDei1Click(nullptr);
    EXPECT_EQ(Liste()[0].toStdString(), "Ein Regelmäßiger Lochkreis mit 6 Bohrungen");
}

// The default for the count may appear only on leaving the field. If it came while typing, an
// emptied field would refill at once and 12 could not be typed cleanly.
TEST_F(Lochkreis, CountIsRetypedFreelyAndTakesItsDefaultsOnLeaving)
{
    Starten();
    TippenOhneVerlassen("Num_GL_Anzahl", QString());
    // Backspace in the already empty field is one more edit that must not bring the default in.
    QTest::keyClick(Feld("Num_GL_Anzahl"), Qt::Key_Backspace);
    Abarbeiten();
    EXPECT_EQ(Text("Num_GL_Anzahl"), "") << "no default while typing";
    QTest::keyClicks(Feld("Num_GL_Anzahl"), QStringLiteral("12"));
    Abarbeiten();
    EXPECT_EQ(Text("Num_GL_Anzahl"), "12");


    // Emptied and left: one hole, no pitch, the wider start-angle range.
    Feld("Num_GL_Anzahl")->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    Feld("Num_GL_Anzahl")->clear();
    QTest::keyClick(Feld("Num_GL_Anzahl"), Qt::Key_Tab);
    Abarbeiten();
    // With one hole there is no distance to a next one, so the pitch field disappears and the
    // start angle may run over a full turn either way.
    EXPECT_EQ(Text("Num_GL_Anzahl"), "1");
    EXPECT_FALSE(Feld("Num_GL_Alpha")->isVisible());
    EXPECT_EQ(f->Komp<QLabel>(N("Label_GL_14"))->text().toStdString(), "Winkel Chi -360° bis 360°");

    // A minus sign stays in the start angle while it is typed.
    TippenOhneVerlassen("Num_GL_Chi", QStringLiteral("-"));
    // A lone minus is not a number yet. If it were tidied away during typing, the 300 that follows
    // would end up positive.
    EXPECT_EQ(Text("Num_GL_Chi"), "-");
    QTest::keyClicks(Feld("Num_GL_Chi"), QStringLiteral("300"));
    QTest::keyClick(Feld("Num_GL_Chi"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_DOUBLE_EQ(static_cast<double>(Feld("Num_GL_Chi")->Wert()), -300.0);
}

// NEW must clear the stored values too. A rounding change rewrites the fields, and with values
// left over, or with zeros written out, the empty fields would fill again.
TEST_F(Lochkreis, NewClearsUnlocksAndLeavesNothingForARoundingChange)
{
    Starten();
    Berechnen();
    Klick("Button_GL_Neu");
    EXPECT_EQ(Text("Num_GL_D"), "");
    EXPECT_EQ(Text("Num_GL_Alpha"), "");
    EXPECT_FALSE(Feld("Num_GL_Alpha")->isEnabled());
    EXPECT_FALSE(Feld("Num_GL_D")->isReadOnly());
    EXPECT_TRUE(Liste().isEmpty());
    EXPECT_EQ(G.LochkreisD, 0.0);
    EXPECT_EQ(G.LochkreisAlpha, 0.0);
    EXPECT_FALSE(f->Widget(N("BitBtn_GL_in_POS"))->isEnabled()) << "nothing left to carry";
    EXPECT_EQ(QApplication::focusWidget(), Feld("Num_GL_D"));

    // The page starts with three decimals, so going to 2, 8 and back to 3 makes each trigger a
    // real change.
    for (QAction* a : {f->Runden2, f->Runden8, f->Runden3}) {
        a->trigger();
        Abarbeiten();
        EXPECT_EQ(Text("Num_GL_D"), "") << a->objectName().toStdString();
        EXPECT_EQ(Text("Num_GL_Alpha"), "") << a->objectName().toStdString();
    }
}

// The field shows 400 / 6 = 66.667 gon while G.LochkreisAlpha stays in degrees, at 60.
TEST_F(Lochkreis, PitchInGonIsTheDegreePitchConverted)
{
    Starten(true);
    Tippen("Num_GL_Chi", QStringLiteral("0"));
    Tippen("Num_GL_Anzahl", QStringLiteral("6"));
    Tippen("Num_GL_D", QStringLiteral("80"));
    EXPECT_EQ(Text("Num_GL_Alpha"), "66.667");
    EXPECT_DOUBLE_EQ(G.LochkreisAlpha, 60.0);
}

// Presses past each limit must stop on it: three steps down from 2 holes end at 1, ten steps of
// one degree down from -355 end at -360, and three steps up from 599 end at 600.
TEST_F(Lochkreis, SpinButtonsHoldTheirLimits)
{
    Starten();
    Tippen("Num_GL_Anzahl", QStringLiteral("2"));
    Spin("SpinButton_GL_Anzahl", false, 3);
    EXPECT_EQ(Text("Num_GL_Anzahl"), "1") << "one hole is reached through the spin button";
    Tippen("Num_GL_Chi", QStringLiteral("-355"));
    Spin("SpinButton_GL_Chi", false, 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(Feld("Num_GL_Chi")->Wert()), -360.0);
    FakeMeldungen boxen;
    // The start angle was valid for one hole. Raising the count shrinks its range, so the box is
    // brought up by the count, not by a change of the angle.
    Tippen("Num_GL_Anzahl", QStringLiteral("599"));
    EXPECT_DOUBLE_EQ(static_cast<double>(Feld("Num_GL_Chi")->Wert()), -360.0)
        << "more holes narrow the range, and the angle typed for one hole waits for its correction";
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QStringLiteral("-90°"))) << "the box names the narrower range";
    Spin("SpinButton_GL_Anzahl", true, 3);
    EXPECT_EQ(Text("Num_GL_Anzahl"), "600");
}

// The start angle's range is that of the caption, in the field's unit; an
// angle beyond it is refused with a box naming that range and kept for the
// user to correct, and no pitch, list or carry follows from it.
struct ChiFall {
    // Suffix of the test name, so only letters, digits and underscores are possible.
    const char* name;
    bool gon;
    const char* anzahl;
    const char* getippt;
    // Value expected in the field after leaving it. It equals the typed number in the refused
    // cases too, since the angle is neither clamped nor emptied.
    double wert;
    // Whether the angle is accepted; it decides the number of boxes and whether pitch, list and
    // carry may follow.
    bool erlaubt;
};

class LochkreisChi : public Lochkreis, public ::testing::WithParamInterface<ChiFall> {};

// Types count, angle and diameter in that order. The count has to be there first because it
// decides which range the angle is measured against.
TEST_P(LochkreisChi, OutOfRangeRefusedAndKept)
{
    const ChiFall& c = GetParam();
    FakeMeldungen boxen;
    Starten(c.gon);
    // Opens the list view first, so that an empty list at the end comes from the refusal and not
    // from a view that was not shown.
    Klick("Button_GL_Text");
    Tippen("Num_GL_Anzahl", QString::fromLatin1(c.anzahl));
    Tippen("Num_GL_Chi", QString::fromLatin1(c.getippt));
    EXPECT_DOUBLE_EQ(static_cast<double>(Feld("Num_GL_Chi")->Wert()), c.wert);
    EXPECT_EQ(boxen.boxen.size(), c.erlaubt ? 0u : 1u);
    EXPECT_EQ(boxen.beeps, 0);
    // The diameter would complete a valid circle. After a refused angle it must neither compute
    // nor alter the angle.
    Tippen("Num_GL_D", QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(static_cast<double>(Feld("Num_GL_Chi")->Wert()), c.wert);
    if (std::string(c.anzahl) != "1") {  // one hole has no pitch
        EXPECT_EQ(Text("Num_GL_Alpha").empty(), !c.erlaubt);
    }
    EXPECT_EQ(Liste().isEmpty(), !c.erlaubt);
    EXPECT_EQ(Frei("BitBtn_GL_in_POS"), c.erlaubt);
    EXPECT_EQ(boxen.boxen.size(), c.erlaubt ? 0u : 1u) << "the diameter typed next brings no second box";
}

// The cases lie on and around the limits: 90 degrees or 100 gon for several holes, 360 degrees or
// 400 gon for one. -95 passes in gon because it is -85.5 degrees, while -105 gon is -94.5 degrees
// and is refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LochkreisChi,
    ::testing::Values(ChiFall{"Grad_ueber_90", false, "6", "120", 120, false},
                      ChiFall{"Grad_unter_minus90", false, "6", "-120", -120, false},
                      ChiFall{"Grad_90", false, "6", "90", 90, true},
                      ChiFall{"Gon_95_bleibt", true, "6", "-95", -95, true},
                      ChiFall{"Gon_unter_minus100", true, "6", "-105", -105, false},
                      ChiFall{"Gon_ueber_100", true, "6", "150", 150, false},
                      ChiFall{"EinLoch_minus300_bleibt", false, "1", "-300", -300, true},
                      ChiFall{"EinLoch_ueber_360", false, "1", "500", 500, false},
                      ChiFall{"EinLoch_Gon_400", true, "1", "400", 400, true},
                      ChiFall{"EinLoch_Gon_unter_minus400", true, "1", "-450", -450, false}),
    [](const ::testing::TestParamInfo<ChiFall>& i) { return std::string(i.param.name); });

TEST_F(Lochkreis, CountBeyondItsLimitIsRefusedAndKept)
{
    FakeMeldungen boxen;
    Starten();
    Tippen("Num_GL_D", QStringLiteral("100"));
    // The diameter alone brings a pitch with the count and angle the page starts with. The empty
    // pitch further down is therefore due to the refused count.
    ASSERT_FALSE(Text("Num_GL_Alpha").empty());
    Klick("Button_GL_Neu");
    Tippen("Num_GL_Anzahl", QStringLiteral("700"));
    EXPECT_EQ(Text("Num_GL_Anzahl"), "700");
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QStringLiteral("zwischen 1 und 600"))) << boxen.boxen[0].text.toStdString();
    Tippen("Num_GL_D", QStringLiteral("100"));
    EXPECT_EQ(Text("Num_GL_Alpha"), "");
    EXPECT_FALSE(Frei("BitBtn_GL_in_POS"));
    Spin("SpinButton_GL_Anzahl", false);
    EXPECT_EQ(Text("Num_GL_Anzahl"), "700") << "the spin button does not jump onto the limit";
    // Corrected, the bolt circle follows.
    Tippen("Num_GL_Anzahl", QStringLiteral("600"));
    // 360 / 600 = 0.6. The diameter typed during the refusal is still in its field, so correcting
    // the count completes the circle.
    EXPECT_EQ(Text("Num_GL_Alpha"), "0.600");
    EXPECT_TRUE(Frei("BitBtn_GL_in_POS"));
}

// The sequence goes through the views and back again, so the middle one is reached from both
// sides. The chosen button is grey, the two others are free.
TEST_F(Lochkreis, ViewButtonsActAsARadioGroup)
{
    Starten();
    struct Ansicht {
        const char* knopf;
        const char* seite;
    };
    const Ansicht ansichten[] = {{"Button_GL_Text", "Text"},
                                 {"ButtonXY_GL_Lochkreis", "Koordinaten_GL"},
                                 {"Button_GL_Grafik", "Grafik"},
                                 {"ButtonXY_GL_Lochkreis", "Koordinaten_GL"},
                                 {"Button_GL_Text", "Text"}};
    for (const Ansicht& a : ansichten) {
        Klick(a.knopf);
        EXPECT_EQ(Seite().toStdString(), a.seite);
        for (const char* b : {"Button_GL_Text", "ButtonXY_GL_Lochkreis", "Button_GL_Grafik"})
            EXPECT_EQ(f->Widget(N(b))->isEnabled(), qstrcmp(b, a.knopf) != 0) << a.knopf << " / " << b;
        // The entry for selecting everything belongs to the list and is visible in the text view
        // alone.
        EXPECT_EQ(f->AllesMakieren1->isVisible(), qstrcmp(a.seite, "Text") == 0);
    }
}

// ---- Figure ---------------------------------------------------------------------

bool Rot(const QImage& b, int x, int y) { return b.pixelColor(x, y) == QColor(255, 0, 0); }

// A one-pixel line may pass a pixel beside the exact point.
bool RotNahe(const QImage& b, int x, int y)
{
    // Looks at the pixel and its eight neighbours, so rounding in the line drawing does not decide
    // the test.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Rot(b, x + dx, y + dy))
                return true;
    return false;
}

// Counts pure red pixels over the whole picture; blended edge colours do not count. Zero means
// that no red line or hole is left.
int RotePixel(const QImage& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += Rot(b, x, y);
    return n;
}

TEST_F(Lochkreis, FigureShowsTheFirstHoleWhereTheStartAngleSaysAndClearsForUndrawableInput)
{
    Starten();
    Tippen("Num_GL_Anzahl", QStringLiteral("4"));
    Tippen("Num_GL_Chi", QStringLiteral("45"));
    auto* box = f->Komp<TPaintBox>(N("PaintBox_Lochkreis"));
    // The probes are taken from the centre of the box. Image y grows downward, so 45 degrees lies
    // at +35, -35 and -45 degrees at +35, +35. No diameter is typed: count and angle are enough
    // for the figure.
    const int cx = box->Width() / 2, cy = box->Height() / 2;
    // The radius to the first hole is red, drawn solid off the axes.
    EXPECT_TRUE(RotNahe(box->Bild(), cx + 35, cy - 35));
    EXPECT_FALSE(RotNahe(box->Bild(), cx + 35, cy + 35));

    TippenOhneVerlassen("Num_GL_Chi", QStringLiteral("-45"));
    EXPECT_FALSE(RotNahe(box->Bild(), cx + 35, cy - 35));
    EXPECT_TRUE(RotNahe(box->Bild(), cx + 35, cy + 35)) << "the figure follows the field while typing";

    // Two or more holes beyond 90 degrees cannot be drawn: the old figure
    // does not stay.
    TippenOhneVerlassen("Num_GL_Chi", QStringLiteral("120"));
    // The whole picture is searched, because a figure left standing could have its red line in
    // some other place.
    EXPECT_EQ(RotePixel(box->Bild()), 0);
}

// No value is typed, so opening the view must itself draw the sketch. The bound of 100 is loose on
// purpose: it tells drawn holes from an empty box without fixing their exact size.
TEST_F(Lochkreis, CoordinateSketchIsDrawnWhenItsViewOpens)
{
    Starten();
    Klick("ButtonXY_GL_Lochkreis");
    auto* box = f->Komp<TPaintBox>(N("PaintBox_GL_XY"));
    EXPECT_GT(RotePixel(box->Bild()), 100) << "six red holes";
}

}  // namespace
}  // namespace cf::test
