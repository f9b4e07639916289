// Page "Kreis" through the live window: the circle computes from each field
// and locks; the annulus, rectangle and parallelogram compute from the exits;
// every box with what it clears and focuses, in both languages; the marked
// dimension, NEW, the Enter wrap-around and the mends of the old handlers.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/meldung.h"
#include "platform/testdienste.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

// The modules share one set of fields, so a widget's name does not tell what it holds.
// NumEdit_Kreis_D is the diameter of the circle, the outer diameter of the annulus and the width
// of the rectangle. NumEdit_Kreis_Umfang is the circle's circumference, the annulus's inner
// diameter and the rectangle's diagonal, while the rectangle's perimeter sits in NumEditUmfang.
// Check the running module before changing a field name in a test.
class KreisSeite : public SeitenTest {
protected:
    // Clicks the tool button and lets the events run before it compares the module number.
    // ASSERT_EQ returns from this helper only, so after a mismatch the calling test still goes on.
    void Starten(const char* knopf, int modul)
    {
        f->ToolKnopf(N(knopf))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, modul);
    }
    bool Gesperrt(const char* name) const { return Feld(name)->isReadOnly(); }
    // Compares pointers, so it is true only when the widget itself has the focus, not a child or
    // its parent. Events must have been processed first, or the old focus is seen.
    bool HatFokus(const char* name) const { return QApplication::focusWidget() == f->Widget(N(name)); }
    // Gives the field the focus first, so that its enter handling has run before Return arrives.
    // The second Abarbeiten lets a focus change queued by the key take effect before a test looks
    // at it.
    void Enter(const char* name)
    {
        Feld(name)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        QTest::keyClick(Feld(name), Qt::Key_Return);
        Abarbeiten();
    }

    // A member of the fixture, so it is built anew for each test and destroyed before the
    // SeitenTest part of the object.
    FakeMeldungen boxen;
};

// ---- Circle -----------------------------------------------------------------------

TEST_F(KreisSeite, CircleFromDComputesLocksAndASecondExitChangesNothing)
{
    // With D = 10 the circumference is 10 * pi = 31.4159, shown as 31.416, and the area 100 * pi /
    // 4 = 78.5398, shown as 78.540. The carry button is checked before and after, because only a
    // result may enable it.
    Starten("ToolButt_Kreis", ModulKreis);
    EXPECT_FALSE(Frei("BitBtnKreis"));
    Tippen("NumEdit_Kreis_D", QStringLiteral("10"));
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "31.416");
    EXPECT_EQ(Text("NumEdit_Kreis_Flaeche"), "78.540");
    EXPECT_EQ(G.ModulBerechnet, 1);
    for (const char* n : {"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche"})
        EXPECT_TRUE(Gesperrt(n)) << n;
    EXPECT_TRUE(Frei("BitBtnKreis"));
    EXPECT_FALSE(Gesperrt("NumEdi_uni_lang")) << "the body length is offered";
    EXPECT_TRUE(Frei("Label_uni_lang"));
    EXPECT_TRUE(HatFokus("Button_Kreis_Neu"));
    EXPECT_EQ(G.Rechenweg.Ergebnis[1], "Umfang = 31.416");

    // Leaving a field again writes no new lines over the result's.
    G.Rechenweg.Formel[1] = "unchanged";
    // The marker written into Formel[1] is the probe: a second calculation on leaving the field
    // would overwrite it. The area field is locked by now but can still take the focus, so its
    // exit handling can run.
    Feld("NumEdit_Kreis_Flaeche")->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    QTest::keyClick(Feld("NumEdit_Kreis_Flaeche"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(G.Rechenweg.Formel[1], "unchanged");
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "10.000");
    EXPECT_TRUE(boxen.boxen.empty());
}

// One way into the circle's calculation: the field typed and a value chosen so that each row ends
// in the same three texts.
struct PfadFall {
    const char* name;
    const char* feld;
    const char* wert;
};
class KreisPfad : public KreisSeite, public ::testing::WithParamInterface<PfadFall> {};

// Every path locks: D cannot be retyped beside a result from U or A.
TEST_P(KreisPfad, EachPathComputesAndLocks)
{
    // The typed values are rounded, yet all rows meet at three decimals. A circumference of 31.416
    // gives D = 31.416 / pi = 10.00002, and an area of 78.540 gives D = sqrt(4 * 78.540 / pi) =
    // 10.00001; both show as 10.000.
    Starten("ToolButt_Kreis", ModulKreis);
    Tippen(GetParam().feld, QString::fromLatin1(GetParam().wert));
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "10.000");
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "31.416");
    EXPECT_EQ(Text("NumEdit_Kreis_Flaeche"), "78.540");
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_TRUE(Gesperrt("NumEdit_Kreis_D"));
    EXPECT_TRUE(Gesperrt("NumEdit_Kreis_Umfang"));
    EXPECT_TRUE(Gesperrt("NumEdit_Kreis_Flaeche"));
}
// The last argument names each case after its row instead of its index. GoogleTest accepts only
// letters, digits and underscores there, and the names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Kreis, KreisPfad,
                         ::testing::Values(PfadFall{"FromD", "NumEdit_Kreis_D", "10"},
                                           PfadFall{"FromU", "NumEdit_Kreis_Umfang", "31.416"},
                                           PfadFall{"FromArea", "NumEdit_Kreis_Flaeche", "78.540"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Boxes ----------------------------------------------------------------------------

struct BoxFall {
    // Becomes part of the test's name, so it may hold no blanks or punctuation.
    const char* name;
    const char* knopf;
    int modul;
    const char* vorher;  // a field typed first (nullptr: none) ...
    const char* vorherWert;
    const char* feld;  // ... then this one is typed and left
    const char* wert;
    // "EN" switches the window to English; with another value the language the window starts with
    // stays, and the German caption is expected.
    const char* sprache;
    const char* zeile;      // the box's second line
    // A value refused by itself keeps the focus in its own field. When the values do not fit
    // together, the focus goes to NEW in the annulus and rectangle rows and to the length field in
    // the parallelogram rows.
    const char* fokus;      // focused afterwards
    // Looked at only when vorher is set; without a first field it has no effect.
    bool seiteGeleert;      // the page cleared (the first field typed is empty)
    // The default lets a row end after seiteGeleert, as the rows about values that do not fit
    // together do.
    const char* grenze = nullptr;  // the third line, naming the limit (nullptr: not checked)
};
class KreisBox : public KreisSeite, public ::testing::WithParamInterface<BoxFall> {};

// Two kinds of refusal pass through here. A single bad value empties its own field and leaves the
// rest: an inner diameter of 10 against an outer one of 10 is refused, since it must be smaller,
// and D stays. A combination that cannot be used clears the page: an annulus area of 80 exceeds
// the 78.54 of the full disc with D = 10, so D goes as well.
TEST_P(KreisBox, ShowsClearsAndFocuses)
{
    const BoxFall& c = GetParam();
    if (std::string(c.sprache) == "EN")
        f->ENEnglisch1Click(nullptr);
    // Emptied after the language switch, so that the count of exactly one box below does not
    // include anything shown before this point.
    boxen.boxen.clear();
    // Four decimals let a value below the minimum of 0.001 be typed.
    f->Runden4Click(nullptr);
    Starten(c.knopf, c.modul);
    // This value must be accepted silently, because a box raised here would be counted too.
    if (c.vorher)
        Tippen(c.vorher, QString::fromLatin1(c.vorherWert));
    Tippen(c.feld, QString::fromLatin1(c.wert));

    // ASSERT rather than EXPECT, since the next line reads element 0 and must not run on an empty
    // list.
    ASSERT_EQ(boxen.boxen.size(), 1u);
    const auto& b = boxen.boxen[0];
    // The separator is line feed followed by carriage return, the reverse of the usual pair;
    // splitting at "\r\n" would not find the lines. Index 0 is the first line, which no row
    // checks.
    const QStringList zeilen = b.text.split(QStringLiteral("\n\r"));
    EXPECT_EQ(zeilen[1].toStdString(), c.zeile);
    if (c.grenze) {
        // Guards the index 2 below, as a box may have fewer lines.
        ASSERT_GT(zeilen.size(), 2);
        EXPECT_EQ(zeilen[2].toStdString(), c.grenze);
    }
    EXPECT_EQ(b.caption.toStdString(), std::string(c.sprache) == "EN" ? "Error message" : "Fehlermeldung");
    EXPECT_EQ(b.flags, MB_ICONERROR);
    EXPECT_EQ(Text(c.feld), "") << "the refused value is gone";
    EXPECT_TRUE(HatFokus(c.fokus)) << c.fokus;
    // A refusal must leave no trace of a result: nothing counted as computed, the field still open
    // for a new value and the carry button off.
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Gesperrt(c.feld));
    EXPECT_FALSE(Frei("BitBtnKreis"));
    if (c.vorher) {
        // Compares two truth values, so it tests both directions: a cleared page needs the first
        // field empty, and a kept page needs it still filled.
        EXPECT_EQ(Text(c.vorher).empty(), c.seiteGeleert) << c.vorher;
    }
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(Kreis, KreisBox, ::testing::Values(
    BoxFall{"DTooSmall", "ToolButt_Kreis", ModulKreis, nullptr, nullptr, "NumEdit_Kreis_D", "0.0005", "DE",
            "Der Wert ist zu klein.", "NumEdit_Kreis_D", false, "Er muss mindestens 0.001 sein."},
    BoxFall{"DTooSmallEN", "ToolButt_Kreis", ModulKreis, nullptr, nullptr, "NumEdit_Kreis_D", "0.0005", "EN",
            "The value is too small.", "NumEdit_Kreis_D", false, "It must be at least 0.001."},
    BoxFall{"UTooSmall", "ToolButt_Kreis", ModulKreis, nullptr, nullptr, "NumEdit_Kreis_Umfang", "0.002", "DE",
            "Der Wert ist zu klein.", "NumEdit_Kreis_Umfang", false, "Er muss mindestens 0.003 sein."},
    BoxFall{"AreaTooSmallEN", "ToolButt_Kreis", ModulKreis, nullptr, nullptr, "NumEdit_Kreis_Flaeche", "0.0005", "EN",
            "The area is too small.", "NumEdit_Kreis_Flaeche", false, "It must be at least 0.001."},
    BoxFall{"AreaTooSmall", "ToolButt_Kreis", ModulKreis, nullptr, nullptr, "NumEdit_Kreis_Flaeche", "0.0005", "DE",
            "Die Fläche ist zu klein.", "NumEdit_Kreis_Flaeche", false, "Sie muss mindestens 0.001 sein."},
    // The perimeter's box empties and focuses the perimeter, not the diagonal typed before.
    BoxFall{"PerimeterTooSmallKeepsDiagonal", "ToolButt_Rechteck", ModulRechteck, "NumEdit_Kreis_Umfang", "5",
            "NumEditUmfang", "0.0005", "DE", "Der Wert ist zu klein.", "NumEditUmfang", false,
            "Er muss mindestens 0.001 sein."},
    BoxFall{"LengthTooSmallEN", "ToolButt_Rechteck", ModulRechteck, "NumEdit_Kreis_Umfang", "5",
            "NumEditReck_a", "0.0005", "EN", "The value is too small.", "NumEditReck_a", false,
            "It must be at least 0.001."},
    BoxFall{"AnnulusInnerTooLarge", "ToolButt_Kreisring", ModulKreisring, "NumEdit_Kreis_D", "10",
            "NumEdit_Kreis_Umfang", "10", "DE", "Der Innendurchmesser ist zu groß.", "NumEdit_Kreis_Umfang", false},
    BoxFall{"AnnulusInnerTooLargeEN", "ToolButt_Kreisring", ModulKreisring, "NumEdit_Kreis_D", "10",
            "NumEdit_Kreis_Umfang", "12", "EN", "The inner diameter is too large.", "NumEdit_Kreis_Umfang", false},
    BoxFall{"AnnulusAreaTooLarge", "ToolButt_Kreisring", ModulKreisring, "NumEdit_Kreis_D", "10",
            "NumEdit_Kreis_Flaeche", "80", "DE", "Einer der eingegebenen Werte", "Button_Kreis_Neu", true},
    // The rectangle's refusal focuses its own NEW button (the circle's does not exist here).
    BoxFall{"RectangleUnsolvedPair", "ToolButt_Rechteck", ModulRechteck, "NumEdit_Kreis_Flaeche", "12",
            "NumEditUmfang", "14", "DE", "Einer der eingegebenen Werte", "Button_Rechteck_Neu", true},
    BoxFall{"RectangleDiagonalNotLongerEN", "ToolButt_Rechteck", ModulRechteck, "NumEditReck_a", "5",
            "NumEdit_Kreis_Umfang", "5", "EN", "The values entered do not fit together,", "Button_Rechteck_Neu",
            true},
    // P = 2L would leave a side of 0: refused, the page cleared, the next field after the one left focused.
    BoxFall{"ParallelogramPerimeterTwiceLength", "ToolButt_Parallelo", ModulParallelogramm, "NumEditReck_a", "4",
            "NumEditUmfang", "8", "DE", "Mit den eingegebenen Werten", "NumEditReck_a", true},
    BoxFall{"ParallelogramSideAndWidthEN", "ToolButt_Parallelo", ModulParallelogramm, "NumEdit_Kreis_D", "3",
            "NumEdit_Kreis_Umfang", "2", "EN", "No parallelogram can be calculated from the values entered.",
            "NumEditReck_a", true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Annulus, rectangle, parallelogram ---------------------------------------------------

TEST_F(KreisSeite, AnnulusComputesEachRuleAndLocks)
{
    // D = 10 and d = 6 give an area of pi / 4 * (100 - 36) = 50.265. The third field is the one
    // that gets computed, whichever two were typed.
    Starten("ToolButt_Kreisring", ModulKreisring);
    Tippen("NumEdit_Kreis_D", QStringLiteral("10"));
    Tippen("NumEdit_Kreis_Umfang", QStringLiteral("6"));
    EXPECT_EQ(Text("NumEdit_Kreis_Flaeche"), "50.265");
    EXPECT_TRUE(Gesperrt("NumEdit_Kreis_D"));
    EXPECT_TRUE(Frei("BitBtnKreis"));
    EXPECT_TRUE(HatFokus("Button_Kreis_Neu"));

    // NEW has to come first, because the result has locked the fields. The reverse rule then gives
    // D = sqrt(36 + 4 * 50.26548246 / pi) = sqrt(36 + 64) = 10.
    Klick("Button_Kreis_Neu");
    EXPECT_TRUE(HatFokus("NumEdit_Kreis_D"));
    Tippen("NumEdit_Kreis_Umfang", QStringLiteral("6"));
    Tippen("NumEdit_Kreis_Flaeche", QStringLiteral("50.26548246"));
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "10.000");
    EXPECT_EQ(G.Rechenweg.Gesucht[1], "Außendurchmesser D");

    EXPECT_TRUE(boxen.boxen.empty());
}

// An area a few hundred-millionths short of the disc leaves a real hole: it
// is shown, carried into the list and written back by a rounding change.
TEST_F(KreisSeite, AnnulusShowsATinyHoleThatIsAboveZero)
{
    // Must precede the typing: at three decimals the hole would read 0.000 and the test would
    // prove nothing.
    f->Runden8Click(nullptr);
    G.Sprache = "EN";
    Starten("ToolButt_Kreisring", ModulKreisring);
    Tippen("NumEdit_Kreis_D", QStringLiteral("100"));
    Tippen("NumEdit_Kreis_Flaeche", QStringLiteral("7853.98163397"));
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "0.00007555");
    // The full disc has an area of 7853.98163397448, about 4.5e-9 more than typed, so d = sqrt(4 *
    // 4.483e-9 / pi) = 0.00007555. The tolerance is tight for a difference of two nearly equal
    // numbers: a single step of a double near 7854 is about 9e-13 and already moves d by some
    // 7.7e-9, far more than 1e-12.
    EXPECT_NEAR(G.KreisringInnenD, 0.0000755516731, 1e-12);
    EXPECT_EQ(G.Rechenweg.Ergebnis[1], "Inner diameter d = 0.00007555");

    // Four decimals cut the text to 0.0001, yet ten decimals then show 0.0000755517. That works
    // only if the texts are written from the stored value and never read back from the rounded
    // field. Eight decimals are restored for the list entry checked below.
    f->Runden4Click(nullptr);
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "0.0001");
    f->Runden10Click(nullptr);
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "0.0000755517");
    f->Runden8Click(nullptr);

    Tippen("NumEdi_uni_lang", QStringLiteral("1"));
    Klick("BitBtnKreis");
    const QString block = f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText();
    EXPECT_TRUE(block.contains(QStringLiteral("Inner diameter d = 0.00007555"))) << block.toStdString();
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(KreisSeite, RectangleFromLengthAndWidth)
{
    // The diagonal is sqrt(1600 + 625) = 47.170, the area 40 * 25 = 1000 and the perimeter 2 * (40
    // + 25) = 130.
    Starten("ToolButt_Rechteck", ModulRechteck);
    Tippen("NumEditReck_a", QStringLiteral("40"));
    Tippen("NumEdit_Kreis_D", QStringLiteral("25"));
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "47.170");
    EXPECT_EQ(Text("NumEdit_Kreis_Flaeche"), "1000.000");
    EXPECT_EQ(Text("NumEditUmfang"), "130.000");
    EXPECT_TRUE(Gesperrt("NumEditReck_a"));
    EXPECT_TRUE(Gesperrt("NumEditUmfang"));
    EXPECT_TRUE(HatFokus("Button_Rechteck_Neu"));
    EXPECT_EQ(G.Rechenweg.Legende, "Sqrt = Quadratwurzel");
}

TEST_F(KreisSeite, ParallelogramNoticeAndOpenFieldsStayEmpty)
{
    // Two sides fix the perimeter, 2 * (4 + 3) = 14, but not the angle between them, so the
    // remaining fields have to stay empty. The box is a notice and not a refusal: the result
    // stands, the fields lock and the focus moves to NEW.
    Starten("ToolButt_Parallelo", ModulParallelogramm);
    Tippen("NumEditReck_a", QStringLiteral("4"));
    Tippen("NumEdit_Kreis_D", QStringLiteral("3"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].flags, MB_ICONINFORMATION);
    EXPECT_EQ(boxen.boxen[0].caption.toStdString(), "Hinweis");
    EXPECT_EQ(boxen.boxen[0].text.split(QStringLiteral("\n\r"))[2].toStdString(),
              "nur der Umfang berechnen. Für eine neue");
    EXPECT_EQ(Text("NumEditUmfang"), "14.000");
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "");
    EXPECT_EQ(Text("NumEdit_Kreis_Flaeche"), "");
    EXPECT_TRUE(Gesperrt("NumEditReck_a"));
    EXPECT_TRUE(HatFokus("Button_Rechteck_Neu"));
    EXPECT_EQ(G.Rechenweg.Ergebnis[1], "Umfang = 14.000");
}

// A value deleted before a result is not used, and a rounding change does
// not bring it back.
TEST_F(KreisSeite, DeletedValueIsNotUsed)
{
    Starten("ToolButt_Rechteck", ModulRechteck);
    Tippen("NumEditReck_a", QStringLiteral("5"));
    // The deletion is followed by real key presses, so the field goes through its own key and exit
    // handling with an empty text.
    TippenOhneVerlassen("NumEditReck_a", QString());
    QTest::keyClick(Feld("NumEditReck_a"), Qt::Key_Backspace);
    QTest::keyClick(Feld("NumEditReck_a"), Qt::Key_Tab);
    Abarbeiten();
    // Stops here if the field is not empty, since the checks below would then say nothing about a
    // deleted value.
    ASSERT_EQ(Text("NumEditReck_a"), "");
    // If the deleted 5 were still remembered, this second value would complete the pair and an
    // area of 15 would appear.
    Tippen("NumEdit_Kreis_D", QStringLiteral("3"));
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(Text("NumEdit_Kreis_Flaeche"), "");
    // The rounding change rewrites the fields. "3.00" proves that it ran, and the empty length
    // proves that it did not write "5.00" back.
    f->Runden2Click(nullptr);
    EXPECT_EQ(Text("NumEditReck_a"), "");
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "3.00");
}

// ---- Marking, NEW, wrap-around ----------------------------------------------------------

TEST_F(KreisSeite, EntersMarkTheDimension)
{
    // Focusing a field sets the number of the marked dimension, and for the annulus also which
    // circles are marked: D the outer one, d the inner one, the area both.
    Starten("ToolButt_Kreisring", ModulKreisring);
    struct {
        const char* feld;
        int nr, aussen, innen;
    } const ring[] = {{"NumEdit_Kreis_D", 2, 1, 0}, {"NumEdit_Kreis_Umfang", 3, 0, 1}, {"NumEdit_Kreis_Flaeche", 4, 1, 1}};
    for (const auto& m : ring) {
        Feld(m.feld)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        EXPECT_EQ(G.MarkierungNr, m.nr) << m.feld;
        EXPECT_EQ(G.MarkierungAussen, m.aussen) << m.feld;
        EXPECT_EQ(G.MarkierungInnen, m.innen) << m.feld;
    }
    // A widget without a dimension must take all three marks back, or the last one would stay.
    f->Button_Kreis_Neu->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    EXPECT_EQ(G.MarkierungNr, 0);
    EXPECT_EQ(G.MarkierungAussen, 0);
    EXPECT_EQ(G.MarkierungInnen, 0);

    Starten("ToolButt_Rechteck", ModulRechteck);
    // The fields shared with the annulus keep their numbers 2 to 4; the length and the perimeter
    // add 1 and 5.
    const std::pair<const char*, int> reck[] = {{"NumEditReck_a", 1}, {"NumEdit_Kreis_D", 2},
                                                {"NumEdit_Kreis_Umfang", 3}, {"NumEdit_Kreis_Flaeche", 4},
                                                {"NumEditUmfang", 5}};
    for (const auto& [feld, nr] : reck) {
        Feld(feld)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        EXPECT_EQ(G.MarkierungNr, nr) << feld;
    }
}

TEST_F(KreisSeite, NewClearsUnlocksAndFocusesTheFirstField)
{
    Starten("ToolButt_Rechteck", ModulRechteck);
    Tippen("NumEditReck_a", QStringLiteral("40"));
    Tippen("NumEdit_Kreis_D", QStringLiteral("25"));
    // Typed after the result, so that NEW has a filled length to clear as well.
    Tippen("NumEdi_uni_lang", QStringLiteral("100"));
    Klick("Button_Rechteck_Neu");
    for (const char* n : {"NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche",
                          "NumEditUmfang", "NumEdi_uni_lang"}) {
        EXPECT_EQ(Text(n), "") << n;
    }
    EXPECT_FALSE(Gesperrt("NumEditReck_a"));
    // The body length depends on a result, so without one it is locked again, while the page's own
    // fields open.
    EXPECT_TRUE(Gesperrt("NumEdi_uni_lang"));
    EXPECT_FALSE(Frei("BitBtnKreis"));
    EXPECT_EQ(G.ModulBerechnet, 0);
    // Checks the stored side and not just the empty text; a value left behind could be combined
    // with the next one typed.
    EXPECT_EQ(G.RechteckSeiteA, 0);
    EXPECT_TRUE(HatFokus("NumEditReck_a"));
}

TEST_F(KreisSeite, EnterWrapsAroundThePage)
{
    // The same area field has different targets: the rectangle continues to the perimeter, while
    // the annulus and the circle have no further field and go back to D. The modules run one after
    // another in one window, so settings made for one are still there when the next starts.
    Starten("ToolButt_Rechteck", ModulRechteck);
    Enter("NumEditUmfang");
    EXPECT_TRUE(HatFokus("NumEditReck_a")) << "perimeter wraps to the length";
    Enter("NumEdit_Kreis_Flaeche");
    EXPECT_TRUE(HatFokus("NumEditUmfang")) << "the rectangle's area moves on to the perimeter";

    Starten("ToolButt_Kreisring", ModulKreisring);
    EXPECT_FALSE(Feld("NumEdit_Kreis_Flaeche")->Entertaste());
    Enter("NumEdit_Kreis_Flaeche");
    EXPECT_TRUE(HatFokus("NumEdit_Kreis_D")) << "the annulus's area wraps to D";

    Starten("ToolButt_Kreis", ModulKreis);
    EXPECT_FALSE(Feld("NumEdit_Kreis_Flaeche")->Entertaste()) << "the circle keeps what the annulus set";
    Enter("NumEdit_Kreis_Flaeche");
    EXPECT_TRUE(HatFokus("NumEdit_Kreis_D"));
}

// Enter in the area field with the caret at its start, each module started
// first in a fresh window and after another module of the page.
struct EnterFall {
    const char* name;
    const char* vorher;  // tool button of a module set up first (nullptr: none)
    const char* knopf;
    int modul;
    const char* ziel;  // focused afterwards
};
// Each row runs in its own fixture, so "first" really means that no other module of the page has
// been set up in the test before.
class KreisEnter : public KreisSeite, public ::testing::WithParamInterface<EnterFall> {};

TEST_P(KreisEnter, AreaFieldLeadsToItsTarget)
{
    const EnterFall& c = GetParam();
    // Clicks directly instead of calling Starten, because a row holds no module number for the
    // earlier module.
    if (c.vorher) {
        f->ToolKnopf(N(c.vorher))->click();
        Abarbeiten();
    }
    Starten(c.knopf, c.modul);
    TNumEdit* e = Feld("NumEdit_Kreis_Flaeche");
    e->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    // Set only after the focus events are through, so that focus handling cannot move the caret
    // again before Return is pressed.
    e->setCursorPosition(0);
    QTest::keyClick(e, Qt::Key_Return);
    Abarbeiten();
    // On failure the message names the widget that has the focus; the null check covers the case
    // that none has it.
    EXPECT_TRUE(HatFokus(c.ziel)) << (QApplication::focusWidget()
            ? QApplication::focusWidget()->objectName().toStdString()
            : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Kreis, KreisEnter,
    ::testing::Values(EnterFall{"CircleFirst", nullptr, "ToolButt_Kreis", ModulKreis, "NumEdit_Kreis_D"},
                      EnterFall{"CircleAfterRectangle", "ToolButt_Rechteck", "ToolButt_Kreis", ModulKreis,
                                "NumEdit_Kreis_D"},
                      EnterFall{"AnnulusFirst", nullptr, "ToolButt_Kreisring", ModulKreisring, "NumEdit_Kreis_D"},
                      EnterFall{"AnnulusAfterCircle", "ToolButt_Kreis", "ToolButt_Kreisring", ModulKreisring,
                                "NumEdit_Kreis_D"},
                      EnterFall{"RectangleAfterCircle", "ToolButt_Kreis", "ToolButt_Rechteck", ModulRechteck,
                                "NumEditUmfang"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KreisSeite, CarryWritesTheBlockWithTheVolume)
{
    // The volume shows which area is used: 78.539816 * 100 gives 7853.982, whereas the displayed
    // 78.540 would give 7854.000.
    Starten("ToolButt_Kreis", ModulKreis);
    Tippen("NumEdit_Kreis_D", QStringLiteral("10"));
    Tippen("NumEdi_uni_lang", QStringLiteral("100"));
    Klick("BitBtnKreis");
    EXPECT_EQ(G.ModulNr, ModulPositionsliste);
    const auto* liste = f->Komp<QTextEdit>(N("RichEdi_POS"));
    // Ends the test before the pointer is used if no such list is found.
    ASSERT_NE(liste, nullptr);
    const QString block = liste->toPlainText();
    EXPECT_TRUE(block.startsWith(QStringLiteral("Kreis"))) << block.toStdString();
    // The printed formula uses pi cut to 3.14159, which would give a volume of 7853.975. The
    // expected 7853.982 therefore comes from the more exact area and not from this line.
    EXPECT_TRUE(block.contains(QStringLiteral(" Fläche = ( 10.000 * 10.000 * 3.14159 ) / 4"))) << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("Länge des Körpers = 100.00"))) << block.toStdString();
    // The area as computed times the length, not the 78.540 the field shows.
    EXPECT_TRUE(block.contains(QStringLiteral("Volumen des Körpers = 7853.982"))) << block.toStdString();
}

}  // namespace
}  // namespace cf::test
