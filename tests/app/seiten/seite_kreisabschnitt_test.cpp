// Page "Kreisabschnitt" through the live window: two values arm, entering a
// field computes once; the checks' boxes clear and focus; the Enter keys;
// the four area views as a radio group; NEW and the unit switch return to the
// input view; a rounding change keeps the angle in gon.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "core/gemeinsam.h"
#include "platform/paintbox.h"
#include "printing/druck.h"
#include "platform/testdienste.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cf::test {
namespace {

// Turns a plain literal into the QString that the window's lookups take. The component names
// passed here are ASCII, so Latin-1 loses nothing; texts with umlauts go through fromUtf8 instead.
QString N(const char* s) { return QString::fromLatin1(s); }

// The button back to the input view, then the four area views. Without a result all five are grey,
// right after a computation all five are free, and once a view is chosen its own button is the
// grey one.
const char* const kAnsichtKnoepfe[] = {"ButtonInputKreisab", "Button_Kreisabschnitt", "Button_Kreisausschnitt",
                                       "Button_OhneKreisab", "Button_OhneKreisaus"};

// Fixture for this page: it opens the page through its tool button and feeds it by typing, focus
// changes and clicks. The tests then read the fields as well as the global state G, since a
// cleared text does not prove that the value behind it is cleared.
class Kreisabschnitt : public SeitenTest {
protected:
    // Switches to gon before the page opens, because a unit change later empties the five fields.
    // The ASSERT ends this helper but not the calling test, so a page that fails to open brings
    // follow-up failures as well.
    void Starten(bool gon = false)
    {
        if (gon)
            f->Vollkreis400Click(nullptr);
        f->ToolKnopf(N("ToolButt_Kreisab"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulKreisabschnitt);
    }

    // Compares the widget itself, so a focused child or neighbour of the named field does not
    // count.
    bool Fokus(const char* name) const { return QApplication::focusWidget() == f->Widget(N(name)); }

    // Entering a field is what starts the check and the computation once two values are armed. The
    // pending events are worked off before returning, so callers can read the result or the box at
    // once.
    void Betreten(const char* name)
    {
        Feld(name)->setFocus(Qt::MouseFocusReason);
        Abarbeiten();
    }

    // The key goes straight to the named field, wherever the focus is at that moment; the test
    // then looks at where the handler moved the focus.
    void EnterTaste(const char* name)
    {
        QTest::keyClick(Feld(name), Qt::Key_Return);
        Abarbeiten();
    }

    // r and alpha typed, then the chord field entered with Tab.
    void RadiusUndWinkel(const char* r, const char* alpha)
    {
        TippenOhneVerlassen("NumEditKA_Radius", QString::fromLatin1(r));
        // Leaving the angle enters the next field, and that entry computes. With a valid pair the
        // caller therefore finds the result in place when this returns.
        Tippen("NumEditKR_Alpha", QString::fromLatin1(alpha));
    }

    // The state without a result: all five view buttons grey and the notebook hidden. This is
    // stricter than a click on ButtonInputKreisab after a computation, which hides the notebook
    // too but leaves the area buttons free.
    bool Eingabeansicht() const
    {
        for (const char* k : kAnsichtKnoepfe)
            if (Frei(k))
                return false;
        return f->Widget(N("Notebook_Keisab"))->isHidden();
    }

    // Joins the five input texts, each followed by a bar, so that one comparison covers them all
    // and a failure shows which field still holds something. All empty gives "|||||"; a radius of
    // 10 left over gives "10|||||".
    std::string Leere5() const
    {
        std::string s;
        for (const char* n :
             {"NumEditKA_Radius", "NumEditKR_Alpha", "NumEditKR_Sehne", "NumEditKR_Bogen", "NumEditKR_Hoehe"})
            s += Text(n) + "|";
        return s;
    }

    // Records the message boxes in boxen for the whole test. GoogleTest builds a new fixture
    // object for each test, so the count starts at zero, but within a test it adds up.
    FakeMeldungen meldungen;
};

// Separates arming from computing: the second value sets BerechnungAktiv to 2, and the result
// appears only with the entry into the next field. Otherwise a half-typed angle such as the 6 of
// 60 would already be computed.
TEST_F(Kreisabschnitt, TwoValuesComputeOnceOnTheNextEntry)
{
    Starten();
    TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
    TippenOhneVerlassen("NumEditKR_Alpha", QStringLiteral("60"));
    // Armed, but nothing computed while the angle is typed.
    EXPECT_EQ(G.BerechnungAktiv, 2);
    EXPECT_EQ(Text("NumEditKR_Sehne"), "");
    EXPECT_EQ(G.ModulBerechnet, 0);

    // The angle was typed last and still holds the focus, so this Tab leaves it and enters the
    // next field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(G.ModulBerechnet, 1);
    // For r = 10 and 60 degrees: chord 2 * 10 * sin 30 = 10, height 10 - 10 * cos 30 = 1.340, arc
    // 10 * Pi / 3 = 10.472.
    EXPECT_EQ(Text("NumEditKR_Sehne"), "10.000");
    EXPECT_EQ(Text("NumEditKR_Hoehe"), "1.340");
    EXPECT_EQ(Text("NumEditKR_Bogen"), "10.472");
    EXPECT_EQ(G.Rechenweg.Gegeben[1], "Radius r = 10.000");
    EXPECT_EQ(G.Rechenweg.Ergebnis[1], "Sehnenlänge s = 10.000");
    EXPECT_TRUE(Feld("NumEditKA_Radius")->isReadOnly());
    EXPECT_TRUE(Frei("BitBtnKreisabschnitt"));
    // A result makes the radius read-only and hands the focus to the NEW button, the way to the
    // next segment.
    EXPECT_TRUE(Fokus("ButtonKrNeu"));
    for (const char* k : kAnsichtKnoepfe)
        EXPECT_TRUE(Frei(k)) << k;
    EXPECT_TRUE(meldungen.boxen.empty());

    // A further entry computes nothing again.
    G.Rechenweg.Gegeben[1] = "unchanged";
    // The line above planted a marker in the solution steps. A second computation would write
    // "Radius r = 10.000" over it, so the marker surviving shows that nothing ran again.
    Betreten("NumEditKR_Hoehe");
    EXPECT_EQ(G.Rechenweg.Gegeben[1], "unchanged");
}

// The arc rules out chord and height as its partner, so both turn grey while it stands alone. One
// value is not enough to arm, hence BerechnungAktiv stays 0 until the radius joins it.
TEST_F(Kreisabschnitt, ArcAloneGreysChordAndHeightAndRadiusArms)
{
    Starten();
    TippenOhneVerlassen("NumEditKR_Bogen", QStringLiteral("12"));
    EXPECT_FALSE(Frei("NumEditKR_Sehne"));
    EXPECT_FALSE(Frei("NumEditKR_Hoehe"));
    EXPECT_EQ(G.BerechnungAktiv, 0);
    // Enter on the arc before a result goes to the radius.
    EnterTaste("NumEditKR_Bogen");
    EXPECT_TRUE(Fokus("NumEditKA_Radius"));
    TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
    EXPECT_EQ(G.BerechnungAktiv, 2);
    Betreten("NumEditKR_Alpha");
    EXPECT_EQ(G.ModulBerechnet, 1);
    // Compares the stored angle, not the rounded text: an arc of 12 on radius 10 gives about
    // 68.755 degrees, and the tight tolerance would catch a value taken back from three decimals.
    EXPECT_NEAR(G.AlphaWinkel, 12 * 180 / (10 * 3.14159265358979), 1e-9);
    EXPECT_TRUE(Frei("NumEditKR_Sehne")) << "a result enables every field";
    EXPECT_TRUE(Frei("NumEditKR_Hoehe"));
}

// One language of the check's boxes. The sentences must match the program's text character for
// character, including the line breaks inside them, and are decoded as UTF-8.
struct Sprachfall {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* sprache;
    const char* rahmen;  // first line of the box in the language
    // The check's sentences in the language.
    const char* bogen;
    const char* halbeSehne;
    const char* alpha;
};

// Runs each TEST_P below once per language on the same fixture, so focus and clearing are checked
// together with the wording.
class KreisabschnittMeldung : public Kreisabschnitt, public ::testing::WithParamInterface<Sprachfall> {};

TEST_P(KreisabschnittMeldung, ArcTooLongClearsAllAndFocusesTheRadius)
{
    // Set directly in the global state before the page opens, without going through the language
    // menu item.
    G.Sprache = GetParam().sprache;
    Starten();
    TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
    TippenOhneVerlassen("NumEditKR_Bogen", QStringLiteral("40"));
    // An arc of 40 on radius 10 would need an angle of about 229 degrees. The pair is armed by
    // typing, and the check refuses it on this entry.
    Betreten("NumEditKR_Alpha");
    ASSERT_EQ(meldungen.boxen.size(), 1u);
    const QString text = meldungen.boxen[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(GetParam().rahmen))) << text.toStdString();
    // The sentence must stand on lines of its own. The breaks are line feed followed by carriage
    // return, in that order; a search for the usual reversed pair would not match.
    EXPECT_TRUE(text.contains(QStringLiteral("\n\r") + QString::fromUtf8(GetParam().bogen) + QStringLiteral("\n\r")))
        << text.toStdString();
    EXPECT_EQ(Leere5(), "|||||");
    // The stored radius has to go together with the text, or a later computation could pick up a
    // value the user no longer sees.
    EXPECT_EQ(G.KreisabschnittRadius, 0);
    EXPECT_TRUE(Fokus("NumEditKA_Radius"));
    EXPECT_EQ(G.BerechnungAktiv, 0);
}

// A height of 6 exceeds half the chord of 10, which is 5. The focus after the refusal depends on
// the field whose entry started the check: from the radius it moves to the chord, from the height
// it ends at the radius.
TEST_P(KreisabschnittMeldung, HalfChordMovesTheFocusToTheChordUnlessHeightIsEntered)
{
    G.Sprache = GetParam().sprache;
    Starten();
    TippenOhneVerlassen("NumEditKR_Sehne", QStringLiteral("10"));
    TippenOhneVerlassen("NumEditKR_Hoehe", QStringLiteral("6"));
    Betreten("NumEditKA_Radius");
    ASSERT_EQ(meldungen.boxen.size(), 1u);
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QString::fromUtf8(GetParam().halbeSehne)))
        << meldungen.boxen[0].text.toStdString();
    EXPECT_EQ(Leere5(), "|||||");
    EXPECT_TRUE(Fokus("NumEditKR_Sehne"));

    // The same pair, checked on entering the height: the focus stays at the radius.
    TippenOhneVerlassen("NumEditKR_Hoehe", QStringLiteral("6"));
    // The refusal emptied all five fields, so both values are typed again, the height first this
    // time; the height can then be entered from the chord.
    TippenOhneVerlassen("NumEditKR_Sehne", QStringLiteral("10"));
    Betreten("NumEditKR_Hoehe");
    // The first box is still recorded, so the second refusal makes two.
    ASSERT_EQ(meldungen.boxen.size(), 2u);
    EXPECT_TRUE(Fokus("NumEditKA_Radius"));
}

// Unlike the checks on the pair, this one answers during typing, before the angle is left, and
// clears nothing but the angle. The radius therefore need not be typed again for the second half
// of the test.
TEST_P(KreisabschnittMeldung, AngleBeyondTheHalfCircleEmptiesOnlyTheAngle)
{
    G.Sprache = GetParam().sprache;
    Starten();
    TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
    TippenOhneVerlassen("NumEditKR_Alpha", QStringLiteral("180.001"));
    ASSERT_EQ(meldungen.boxen.size(), 1u);
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("\n\r") + QString::fromUtf8(GetParam().alpha) +
                                                 QStringLiteral("\n\r")))
        << meldungen.boxen[0].text.toStdString();
    EXPECT_EQ(Text("NumEditKR_Alpha"), "");
    EXPECT_EQ(G.KreisabschnittRadius, 10) << "the radius stays";
    EXPECT_EQ(G.AlphaWinkel, 0);
    EXPECT_TRUE(Fokus("NumEditKR_Alpha"));

    // The half circle itself is accepted.
    TippenOhneVerlassen("NumEditKR_Alpha", QStringLiteral("180"));
    // Still the one box from 180.001, so 180 itself passed. With the radius kept, the chord
    // becomes the diameter, 2 * 10 * sin 90 = 20.
    EXPECT_EQ(meldungen.boxen.size(), 1u);
    Betreten("NumEditKR_Sehne");
    EXPECT_EQ(Text("NumEditKR_Sehne"), "20.000");
}

// Yields one run per language, with De or En as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Sprachen, KreisabschnittMeldung,
                         ::testing::Values(Sprachfall{"De", "DE", "ACHTUNG!", "Das Bogenmaß b war zu groß.",
                                                      "Die Höhe h darf nicht größer wie die\n\rhalbe Sehnenlänge S sein !",
                                                      "Alpha darf nicht größer als 180 sein."},
                                           Sprachfall{"En", "EN", "Sorry!", "The arc length b was too large.",
                                                      "The height h must not be greater than\n\rhalf the chord length S!",
                                                      "Alpha must not be greater than 180."}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the Enter key out of the height field. With the radius still empty it leads there; with
// the radius filled it leads to the angle, and that entry starts the computation.
TEST_F(Kreisabschnitt, HeightEnterGoesToRadiusOrAngle)
{
    Starten();
    TippenOhneVerlassen("NumEditKR_Hoehe", QStringLiteral("3"));
    EnterTaste("NumEditKR_Hoehe");
    EXPECT_TRUE(Fokus("NumEditKA_Radius"));
    TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
    EXPECT_EQ(G.BerechnungAktiv, 2);
    // Typing into the height again without leaving it: Enter goes to the angle.
    TippenOhneVerlassen("NumEditKR_Hoehe", QStringLiteral("3"));
    meldungen.boxen.clear();
    QTest::keyClick(Feld("NumEditKR_Hoehe"), Qt::Key_Return);
    Abarbeiten();
    // A computation passes the focus on to the NEW button, so the visit to the angle is proved by
    // its effect and not by the focus.
    EXPECT_EQ(G.ModulBerechnet, 1) << "entering the angle computes";
}

// All four areas come from r = 10 and 90 degrees. The sector is 100 * Pi / 4 = 78.540, the segment
// is the sector less the triangle of 50, so 28.540, and the two others are the full circle of
// 314.159 less each of these.
TEST_F(Kreisabschnitt, ViewButtonsActAsRadioGroupWithTheirAreas)
{
    Starten();
    RadiusUndWinkel("10", "90");
    ASSERT_EQ(G.ModulBerechnet, 1);
    // One view: the button, the notebook page it opens, the field on that page and the area
    // expected in it.
    struct Sicht {
        const char* knopf;
        const char* seite;
        const char* feld;
        const char* flaeche;
    };
    for (const Sicht s : {Sicht{"Button_Kreisabschnitt", "Kreisabschnitt", "NumEdi_Kreisab", "28.540"},
                          Sicht{"Button_Kreisausschnitt", "Kreisausschnitt", "NumEdi_Kreisausschnitt", "78.540"},
                          Sicht{"Button_OhneKreisab", "OhneKreisab", "NumEdit_OhneKreisab", "285.619"},
                          Sicht{"Button_OhneKreisaus", "OhneKreisausschnitt", "NumEdi_OhneKaus", "235.619"}}) {
        Klick(s.knopf);
        EXPECT_TRUE(f->Widget(N("Notebook_Keisab"))->isVisible()) << s.knopf;
        EXPECT_EQ(f->Notebook(N("Notebook_Keisab"))->ActivePage(), N(s.seite));
        EXPECT_EQ(Text(s.feld), s.flaeche);
        // Exactly the chosen button is grey and the other four are free; this also shows that the
        // button of the previous view was released again.
        for (const char* k : kAnsichtKnoepfe)
            EXPECT_EQ(Frei(k), qstrcmp(k, s.knopf) != 0) << s.knopf << " / " << k;
    }
    // Going back to the inputs keeps the result, so the area views stay within reach; NEW is what
    // greys them.
    Klick("ButtonInputKreisab");
    EXPECT_TRUE(f->Widget(N("Notebook_Keisab"))->isHidden());
    EXPECT_FALSE(Frei("ButtonInputKreisab"));
    EXPECT_TRUE(Frei("Button_Kreisabschnitt"));
}

// The small figures lie beside the input column; its English captions are
// longer than the German ones and reach over the figures' margin: nothing of
// them is covered while a small figure shows.
TEST_F(Kreisabschnitt, SmallFiguresLeaveTheInputCaptionsWhole)
{
    // English is chosen before the page opens, so the longer captions are in place when the small
    // figure appears.
    f->ENEnglisch1Click(nullptr);
    Abarbeiten();
    Starten();
    RadiusUndWinkel("10", "90");
    Klick("Button_Kreisabschnitt");
    ASSERT_TRUE(f->Widget(N("Notebook_Keisab"))->isVisible());
    for (const char* n : {"Label20", "Label19", "Label18", "Label17", "Label16"}) {
        QWidget* l = f->Widget(N(n));
        const QRect r = l->geometry();
        // childAt returns the topmost visible child at a point, so a figure lying over the caption
        // would come back instead of the label. Geometry and childAt share the parent's
        // coordinates; a probe every 4 pixels along the middle line is enough to hit a covering
        // widget.
        for (int x = r.left(); x <= r.right(); x += 4)
            EXPECT_EQ(l->parentWidget()->childAt(x, r.center().y()), l) << n << " at " << x;
    }
}

// The small figure normally shows a fixed 70-degree segment, and Real swaps in the entered angle.
// 150 is far enough from 70 for the two pictures to differ.
TEST_F(Kreisabschnitt, RealPressedTwiceReturnsTo70Degrees)
{
    Starten();
    RadiusUndWinkel("10", "150");
    Klick("Button_Kreisabschnitt");
    auto* box = f->Komp<TPaintBox>(N("PaintBoxKreisab_klein"));
    auto* real = f->Komp<QPushButton>(N("Button_Real01"));
    // A deep copy, so that later painting into the box cannot change the picture kept for
    // comparison.
    const QImage siebzig = box->Bild().copy();
    EXPECT_EQ(real->text(), QStringLiteral("Real"));

    Klick("Button_Real01");
    EXPECT_EQ(G.RealAnsicht, 1);
    EXPECT_EQ(real->text(), QStringLiteral("Real OFF"));
    EXPECT_EQ(real->toolTip(), QStringLiteral("Real ist ON"));
    EXPECT_NE(box->Bild(), siebzig) << "the real 150-degree segment";

    Klick("Button_Real01");
    EXPECT_EQ(G.RealAnsicht, 0);
    EXPECT_EQ(real->text(), QStringLiteral("Real"));
    EXPECT_EQ(real->toolTip(), QStringLiteral("Real ist OFF"));
    EXPECT_EQ(box->Bild(), siebzig);

    // Another view starts with Real off.
    Klick("Button_Real01");
    Klick("Button_Kreisausschnitt");
    EXPECT_EQ(G.RealAnsicht, 0);
}

// NEW is pressed from an area view, so it has to clear the values, unlock the fields and close the
// view at once. Retyping r = 5 and 60 degrees then gives a chord of 5, which shows that nothing of
// the old segment is left.
TEST_F(Kreisabschnitt, NewReturnsToTheInputView)
{
    Starten();
    RadiusUndWinkel("10", "90");
    Klick("Button_OhneKreisab");
    Klick("ButtonKrNeu");
    EXPECT_TRUE(Eingabeansicht());
    EXPECT_EQ(Leere5(), "|||||");
    EXPECT_FALSE(Feld("NumEditKA_Radius")->isReadOnly());
    EXPECT_TRUE(Fokus("NumEditKA_Radius"));
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(G.KreisabschnittRadius, 0);

    // The next segment computes afresh.
    RadiusUndWinkel("5", "60");
    EXPECT_EQ(Text("NumEditKR_Sehne"), "5.000");
}

// A change of unit throws the segment away and does not convert it: the fields are empty and the
// view buttons grey, just as after NEW.
TEST_F(Kreisabschnitt, UnitSwitchReturnsToTheInputView)
{
    Starten();
    RadiusUndWinkel("10", "90");
    Klick("Button_Kreisabschnitt");
    f->Vollkreis400Click(nullptr);
    Abarbeiten();
    EXPECT_TRUE(Eingabeansicht());
    EXPECT_EQ(Leere5(), "|||||");
}

// The field shows gon while G.AlphaWinkel holds degrees: 100 gon is stored as 90. A rounding
// change rewrites the text from the stored value, so it must convert again; without that the field
// would read 90.0000.
TEST_F(Kreisabschnitt, GonAngleAndRoundingChangeKeepTheUnit)
{
    Starten(true);
    TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
    TippenOhneVerlassen("NumEditKR_Alpha", QStringLiteral("200"));
    EXPECT_TRUE(meldungen.boxen.empty()) << "200 gon is the half circle";
    TippenOhneVerlassen("NumEditKR_Alpha", QStringLiteral("100"));
    Betreten("NumEditKR_Sehne");
    ASSERT_EQ(G.ModulBerechnet, 1);
    EXPECT_DOUBLE_EQ(G.AlphaWinkel, 90);
    EXPECT_EQ(Text("NumEditKR_Alpha"), "100.000");
    EXPECT_EQ(Text("NumEditKR_Sehne"), "14.142");
    f->Runden4Click(nullptr);
    Abarbeiten();
    EXPECT_EQ(Text("NumEditKR_Alpha"), "100.0000");
    EXPECT_DOUBLE_EQ(G.AlphaWinkel, 90);
}

// ---- Carry to the position list -------------------------------------------------------

const std::string T(34, '_');

// Compares the whole carried block line by line, blank lines included. No body length is entered,
// so no volume lines may appear between the areas.
TEST_F(Kreisabschnitt, CarryQuarterCircleWithoutBody)
{
    Starten();
    RadiusUndWinkel("10", "90");
    Klick("BitBtnKreisabschnitt");
    const std::vector<std::string> z = PositionslisteZeilen();
    const std::vector<std::string> soll = {
        "Kreisabschnitt", "", "",
        "Gegeben:", " Radius r = 10.000", " Winkel Alpha = 90.000", "",
        "Gesucht:", " Sehnenlänge s", " Höhe h", " Bogenlänge b", "",
        T, "", "",
        "Rechenweg:",
        " Sehnenlänge s = r * 2 * Sin( Alpha / 2 )", " Sehnenlänge s = 10.000 * 2 * Sin( 90.000 / 2 )",
        " Sehnenlänge s = 14.142", "",
        " Höhe h = r - Sqrt ( r * r - (( Sehne / 2 ) * ( Sehne / 2)) )",
        " Höhe h = 10.000 - Sqrt ( 10.000 * 10.000 - (( 14.142 / 2 ) * ( 14.142 / 2 )) )", " Höhe h = 2.929", "",
        " Bogenlänge b = ( r * Pi * Alpha ) / 180", " Bogenlänge b = ( 10.000 * 3.14159 * 90.000 ) / 180",
        " Bogenlänge b = 15.708", "",
        "________________", "Zeichenerklärung:", " Sin = Sinus | Sqrt = Quadratwurzel",
        "", T, "", "Fläche Kreisabschnitt :", "",
        " Formel: (( r * r * Alpha * Pi) / 360) - ( Sehne * ( r - Hoehe ) / 2 )", " Fläche Kreisabschnitt : = 28.540",
        "", T, "", "Fläche ohne Kreisabschnitt :", "",
        " Formel: ((( r + r )*( r + r ) * Pi ) / 4 ) - ((( r * r * Alpha * Pi ) / 360 )-( Sehne * ( r - Hoehe ) / 2 ))",
        " Fläche ohne Kreisabschnitt : = 285.619",
        "", T, "", "Fläche Kreisausschnitt :", "", " Formel: ( (Bogen) * ( r + r ) ) / 4",
        " Fläche Kreisausschnitt : = 78.540",
        "", T, "", "Fläche ohne Kreisausschnitt :", "",
        " Formel: ( ( ( r + r ) * ( r + r ) * Pi) / 4 ) - (( Bogen * ( r + r )) / 4)",
        " Fläche ohne Kreisausschnitt : = 235.619", ""};
    for (size_t i = 0; i < std::max(soll.size(), z.size()); ++i)
        EXPECT_EQ(i < z.size() ? z[i] : "<none>", i < soll.size() ? soll[i] : "<none>") << "line " << i;
}

// With a body length each area is followed by a volume block. The length is typed after the
// computation because its field is read-only while there is no result.
TEST_F(Kreisabschnitt, CarryWithBodyLengthAddsVolumes)
{
    Starten();
    RadiusUndWinkel("10", "90");
    Tippen("NumEdi_lang_kreisab", QStringLiteral("2"));
    Klick("BitBtnKreisabschnitt");
    const std::vector<std::string> z = PositionslisteZeilen();
    // Returns the five lines after the first match. The bound i + 5 < size keeps the range inside
    // the list, also for a short list; no match gives an empty vector, which fails the comparison.
    auto nach = [&z](const std::string& zeile) {
        for (size_t i = 0; i + 5 < z.size(); ++i)
            if (z[i] == zeile)
                return std::vector<std::string>(z.begin() + i + 1, z.begin() + i + 6);
        return std::vector<std::string>{};
    };
    EXPECT_EQ(nach(" Fläche Kreisabschnitt : = 28.540"),
              (std::vector<std::string>{"", "Volumen Kreisabschnitt :", "", " Länge des Körpers = 2.00",
                                        " Volumen des Körpers = 57.080"}));
    // 235.6194 * 2 is 471.239, whereas the rounded 235.619 * 2 would give 471.238. The last digit
    // tells the two ways apart.
    EXPECT_EQ(nach(" Fläche ohne Kreisausschnitt : = 235.619"),
              (std::vector<std::string>{"", "Volumen ohne Kreisausschnitt :", "", " Länge des Körpers = 2.00",
                                        " Volumen des Körpers = 471.239"}))
        << "the area as computed times the length, not the 235.619 shown";
}

// NEW has to grey the carry button and to empty and lock the body length, because a length of 1000
// left behind would add volumes to the next segment's block.
TEST_F(Kreisabschnitt, NewRefusesTheCarryAndEmptiesTheBodyLength)
{
    Starten();
    RadiusUndWinkel("10", "90");
    Tippen("NumEdi_lang_kreisab", QStringLiteral("1000"));
    ASSERT_TRUE(Frei("BitBtnKreisabschnitt"));
    Klick("ButtonKrNeu");
    // Nothing is left to carry: no block of cleared values with open areas.
    EXPECT_FALSE(Frei("BitBtnKreisabschnitt"));
    EXPECT_EQ(Text("NumEdi_lang_kreisab"), "");
    EXPECT_TRUE(Feld("NumEdi_lang_kreisab")->isReadOnly());

    // The next segment carries without the cleared segment's length.
    RadiusUndWinkel("5", "60");
    ASSERT_TRUE(Frei("BitBtnKreisabschnitt"));
    EXPECT_EQ(Text("NumEdi_lang_kreisab"), "");
    Klick("BitBtnKreisabschnitt");
    const std::vector<std::string> z = PositionslisteZeilen();
    EXPECT_NE(std::find(z.begin(), z.end(), std::string(" Radius r = 5.000")), z.end());
    EXPECT_EQ(std::find(z.begin(), z.end(), std::string("Volumen Kreisabschnitt :")), z.end());
}

// A failed check clears the segment as NEW does: nothing to carry either.
TEST_F(Kreisabschnitt, RefusedCheckLeavesNothingToCarry)
{
    Starten();
    RadiusUndWinkel("10", "90");
    Klick("ButtonKrNeu");
    RadiusUndWinkel("10", "90");
    ASSERT_TRUE(Frei("BitBtnKreisabschnitt"));
    Klick("ButtonKrNeu");
    TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
    // A chord of 30 does not fit a circle of radius 10, whose diameter is 20. NEW has already
    // greyed the carry button, so the refused pair must not free it again.
    Tippen("NumEditKR_Sehne", QStringLiteral("30"));
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Frei("BitBtnKreisabschnitt"));
}

TEST_F(Kreisabschnitt, EnglishBlockNamesBothAreasWithoutApart)
{
    f->ENEnglisch1Click(nullptr);
    Abarbeiten();
    Starten();
    RadiusUndWinkel("10", "73.4");
    Tippen("NumEdi_lang_kreisab", QStringLiteral("1000"));
    Klick("BitBtnKreisabschnitt");
    const std::vector<std::string> z = PositionslisteZeilen();
    auto da = [&z](const char* zeile) { return std::find(z.begin(), z.end(), std::string(zeile)) != z.end(); };
    for (const char* zeile : {"Area without the circular segment:", "Volume without the circular segment:",
                              "Area without the circular sector:", "Volume without the circular sector:"})
        EXPECT_TRUE(da(zeile)) << zeile;
    // rfind with position 0 tests whether the line starts with the text. Two such lines are
    // expected, one for the segment and one for the sector, so neither heading may stand in for
    // the other.
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& l) { return l.rfind("Area without", 0) == 0; }),
              2);
    EXPECT_EQ(std::count(z.begin(), z.end(), std::string("Area without the circular sector:")), 1);
}

// ---- The print form's page of the two areas ------------------------------------------------

TEST_F(Kreisabschnitt, AreasPageAtFourDecimals)
{
    Starten();
    RadiusUndWinkel("10", "90");
    f->Runden4Click(nullptr);
    Abarbeiten();
    // Form2 is the global pointer to the print form. It is set to this local form for the click
    // and put back before the form goes out of scope, so that it is not left dangling.
    TForm2 form(f);
    TForm2* vorher = Form2;
    Form2 = &form;
    DruckFormVerbinden(&form);
    QString seite, abschnitt, ausschnitt, titel;
    TColor segment = 0, sektor = 0, aussen = 0;
    // Queued before the click, because the click returns only after the form has closed. The shot
    // fires in the form's event loop, reads everything into the locals and closes it; the checks
    // follow afterwards.
    QTimer::singleShot(0, &form, [&] {
        seite = form.Notebookform2->currentWidget()->objectName();
        abschnitt = form.NumEditKabschnitt->text();
        ausschnitt = form.NumEditKreisausschnitt->text();
        titel = form.windowTitle();
        // Box 241 x 321: the segment's circle at (120, 80), the sector's at (120, 240).
        const QImage& b = form.PaintBoxDoppel->Bild();
        // Repacks the pixel into TColor, which has red in the lowest byte and blue in the third.
        // Pure red becomes 255 and can be compared with clRed.
        auto farbe = [&b](int x, int y) {
            const QRgb p = b.pixel(x, y);
            return static_cast<TColor>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
        };
        // The probes lie 45 above the centre of the segment's circle, 20 above the centre of the
        // sector's circle, and 20 below the first centre, where the segment does not reach.
        segment = farbe(120, 80 - 45);
        sektor = farbe(120, 240 - 20);
        aussen = farbe(120, 80 + 20);
        form.reject();
    });
    // The form is the context object of both timers, so this late shot is dropped when the form is
    // destroyed.
    QTimer::singleShot(30000, &form, [&form] { form.reject(); });  // never hang
    f->Umkreis1Click(nullptr);
    Form2 = vorher;
    EXPECT_EQ(seite, QStringLiteral("kreisabschnit"));
    EXPECT_EQ(abschnitt, QStringLiteral("28.5398"));
    EXPECT_EQ(ausschnitt, QStringLiteral("78.5398"));
    EXPECT_EQ(titel, QString::fromUtf8("Fläche Kreisabschnitt und Kreisausschnitt"));
    EXPECT_EQ(segment, clRed);
    EXPECT_EQ(sektor, clRed);
    EXPECT_EQ(aussen, clBtnFace) << "below the chord the segment's circle stays empty";
}

}  // namespace
}  // namespace cf::test
