// Page "N_Eck" through the live window: the regular polygon (module 1) and
// the ellipse (module 24) compute on leaving their fields, lock, fill the
// list page, clear on NEW, hold counts and angles within their limits, keep
// the list in step with every input that changes it, switch views as a radio
// group, and mark the focused dimension red in the figure.

#include "app/fenster_umgebung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cf::test {
namespace {

// The source is read as UTF-8, so texts with umlauts or a degree sign, such as "Regelmäßiges
// Vieleck", compare correctly with what the widgets return.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Shared fixture: each test gets its own window, drives it by keys, clicks and handler calls, then
// reads fields, list, focus and the global state G. Input helpers end with Abarbeiten(), so a
// check placed after them sees the finished reaction.
class NEckSeite : public ::testing::Test {
protected:
    // The expected texts are compared character by character, "10.000" for instance, so format,
    // angle unit and language must be set before a module opens. A test that needs another setting
    // changes it itself afterwards.
    void SetUp() override
    {
        // Pinned: German, "." in the fields and in the lists, 3 decimals,
        // degrees.
        f->Runden3Click(nullptr);
        f->PunktAlsDeziClick(nullptr);
        f->Vollkreis360Click(nullptr);
        G.Sprache = "DE";
        Abarbeiten();
    }

    // Just two numbers are in use here, 1 for the polygon and 24 for the ellipse; any value other
    // than 1 opens the ellipse. Both modules share one page and its fields, so the same field name
    // means different things. In the ellipse Num_nInnkreis takes the large diameter, Num_nAlpha
    // the small one, and Num_nSehne shows the circumference.
    void Modul(int nr)
    {
        if (nr == 1)
            f->SpdVieleckClick(nullptr);
        else
            f->SpeedellypseClick(nullptr);
        Abarbeiten();
    }

    TNumEdit* Feld(const char* name) const
    {
        // An ASSERT macro needs a function returning void, so a wrong name is reported with EXPECT
        // and the null pointer still goes back to the caller. The name in the message tells which
        // field was meant.
        TNumEdit* e = f->Num(Q(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QString Text(const char* name) const { return Feld(name)->text(); }

    // Focus the field as Tab would, type over its text key by key.
    void Eintippen(const char* name, const QString& text)
    {
        TNumEdit* e = Feld(name);
        e->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        // With everything selected the first key replaces the old text. An empty text sends no
        // keys, so that case needs the Backspace to delete the selection.
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        // Keys are sent one at a time, so whatever the page does on each change runs for the
        // intermediate texts as well: "601" passes through "6" and "60".
        for (QChar c : text)
            QTest::keyClick(e, c.toLatin1());
        Abarbeiten();
    }
    // ... and leave it with Tab: its exit handler runs.
    void Tippen(const char* name, const QString& text)
    {
        Eintippen(name, text);
        // The Tab goes to whatever holds the focus after typing. Use Eintippen instead when a test
        // must look at the page before the field is left.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Abarbeiten();
    }

    void Klick(QPushButton* b)
    {
        ASSERT_NE(b, nullptr);
        // A hidden or disabled button would not react, and the test would fail later at a less
        // telling place. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        Abarbeiten();
    }

    QStringList Liste() const
    {
        const QString t = f->Komp<QPlainTextEdit>(Q("Memo1"))->toPlainText();
        // Splitting an empty string yields a list with one empty entry, so without this case
        // Liste().isEmpty() would be false for an empty memo.
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }

    QString InnereSeite() const { return f->Notebook(Q("NotebookN_Eck"))->ActivePage(); }

    QString Fokus() const
    {
        // Without a focused widget the result is an empty string, so a comparison with a field
        // name fails cleanly instead of reading through a null pointer.
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    // Boxes of the window's start (a help file not found) are recorded too.
    FakeMeldungen meldungen;
    // Declared after meldungen on purpose: members are built in order and destroyed in reverse, so
    // the recorder is there before the window starts and outlives it.
    Fenster f;
};

// ---- regular polygon -----------------------------------------------------------

struct PolygonFall {
    // Becomes the last part of the test's name. GoogleTest wants it unique within the suite and
    // made of ASCII letters and digits; the same holds for the name in the other case tables.
    const char* name;
    const char* anzahl;
    const char* feld;  // Num_nDurchmesser or Num_nInnkreis
    const char* wert;
    // Expected texts of the five measure fields. For 6 corners on D = 10: d = 10 cos 30° = 8.660,
    // alpha = 360 / 6 = 60, s = 10 sin 30° = 5, A = 6 * 5 * 8.660 / 4 = 64.952.
    const char* D, *d, *alpha, *s, *A;
    // The count once everything has been typed; where a correction is given, it equals that
    // correction.
    const char* anzahlDanach;
    // A count beyond 3..600 is refused and kept: nothing is computed until
    // the user types this one over it.
    const char* korrektur = nullptr;
};

class PolygonBerechnen : public NEckSeite, public ::testing::WithParamInterface<PolygonFall> {};

TEST_P(PolygonBerechnen, LeavingTheMeasureComputesAndLocks)
{
    const PolygonFall& c = GetParam();
    Modul(1);
    // The count goes in first, so that leaving the measure finds everything it needs. With 2 or
    // 700 the count is refused here, and the measure that follows must not start a computation.
    Tippen("Num_nAnzahl", Q(c.anzahl));
    Tippen(c.feld, Q(c.wert));
    if (c.korrektur) {
        EXPECT_EQ(Text("Num_nAnzahl"), Q(c.anzahl));
        EXPECT_EQ(Text("Num_nAlpha"), Q(""));
        EXPECT_FALSE(f->Widget(Q("BitBtnNeck"))->isEnabled());
        // The measure typed earlier still stands, so leaving the corrected count is enough to
        // compute: 3 corners with d = 5 give D = 5 / cos 60° = 10.
        Tippen("Num_nAnzahl", Q(c.korrektur));
    }
    EXPECT_EQ(Text("Num_nAnzahl"), Q(c.anzahlDanach));
    EXPECT_EQ(Text("Num_nDurchmesser"), Q(c.D));
    EXPECT_EQ(Text("Num_nInnkreis"), Q(c.d));
    EXPECT_EQ(Text("Num_nAlpha"), Q(c.alpha));
    EXPECT_EQ(Text("Num_nSehne"), Q(c.s));
    EXPECT_EQ(Text("Num_nFlaeche"), Q(c.A));
    // The result is locked by read-only, not by disabling. A disabled field could not take the
    // focus, and the figure marks a dimension by the focused field.
    for (const char* n : {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"}) {
        EXPECT_TRUE(Feld(n)->isEnabled()) << n;
        EXPECT_TRUE(Feld(n)->isReadOnly()) << n;
    }
    EXPECT_TRUE(f->Widget(Q("BitBtnNeck"))->isEnabled());
    // After a correction the last field left was the count and not a measure, so the jump to the
    // NEW button is checked only on the direct path.
    if (!c.korrektur) {
        EXPECT_EQ(Fokus(), Q("Button_nNeu"));
    }
}

// The hexagon from 86.603 shows the rounding at work: 86.603 / cos 30° is 100.0005, shown as
// 100.001, while the side of 50.0003 still shows as 50.000. With 600 corners d = 100 cos 0.3° =
// 99.9986, which reads 99.999.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PolygonBerechnen,
    ::testing::Values(
        PolygonFall{"SechseckAusD", "6", "Num_nDurchmesser", "10", "10.000", "8.660", "60.000", "5.000", "64.952", "6"},
        PolygonFall{"SechseckAusSchluesselweite", "6", "Num_nInnkreis", "86.603", "100.001", "86.603", "60.000",
                    "50.000", "6495.259", "6"},
        PolygonFall{"QuadratAusD", "4", "Num_nDurchmesser", "100", "100.000", "70.711", "90.000", "70.711",
                    "5000.000", "4"},
        // A count beyond the limits waits for its correction, on both paths.
        PolygonFall{"ZweiEckenBisDreiGetipptAusSchluesselweite", "2", "Num_nInnkreis", "5", "10.000", "5.000",
                    "120.000", "8.660", "32.476", "3", "3"},
        PolygonFall{"ZuVieleEckenBis600GetipptAusD", "700", "Num_nDurchmesser", "100", "100.000", "99.999", "0.600",
                    "0.524", "7853.838", "600", "600"}),
    [](const ::testing::TestParamInfo<PolygonFall>& i) { return std::string(i.param.name); });

TEST_F(NEckSeite, PolygonListFillsTheTextPage)
{
    Modul(1);
    Tippen("Num_nAnzahl", Q("4"));
    Tippen("Num_nDurchmesser", Q("100"));
    Klick(f->Button_nText);
    EXPECT_EQ(InnereSeite(), Q("Text"));
    // Two heading lines, then one line per corner. The corners lie on the radius 100 / 2 = 50 at
    // steps of 360 / 4 = 90 degrees, counter-clockwise from the start angle 0.
    const QStringList erwartet = {Q("Regelmäßiges Vieleck mit 4 Ecken"), Q("Gegen Uhrzeigersinn ( G3 )"),
                                  Q("N1 X50.000 Y0.000"), Q("N2 X0.000 Y50.000"), Q("N3 X-50.000 Y0.000"),
                                  Q("N4 X0.000 Y-50.000")};
    EXPECT_EQ(Liste(), erwartet);
}

// A square from its inner circle 7: D = 9.8994949 shows as 9.899, yet the
// corners lie at D / 2 = 4.94975, "4.950", not at the 4.9495 of the shown D.
TEST_F(NEckSeite, ListTakesADerivedDiameterUnrounded)
{
    Modul(1);
    Tippen("Num_nAnzahl", Q("4"));
    Tippen("Num_nInnkreis", Q("7"));
    // Makes sure the field really shows the rounded value; otherwise the line checked below could
    // not tell the two diameters apart.
    ASSERT_EQ(Text("Num_nDurchmesser"), Q("9.899"));
    Klick(f->Button_nText);
    EXPECT_TRUE(Liste().contains(Q("N1 X4.950 Y0.000"))) << Liste().join(Q("|")).toStdString();
}

TEST_F(NEckSeite, NewClearsUnlocksAndARoundingChangeLeavesTheFieldsEmpty)
{
    Modul(1);
    Tippen("Num_nAnzahl", Q("6"));
    Tippen("Num_nDurchmesser", Q("10"));
    // The text view is opened so that NEW has a filled list to clear.
    Klick(f->Button_nText);
    ASSERT_FALSE(Liste().isEmpty());
    // While the result stands a rounding change writes it back in the new
    // decimals, the list included.
    f->Runden8->trigger();
    Abarbeiten();
    EXPECT_EQ(Text("Num_nDurchmesser"), Q("10.00000000"));
    EXPECT_EQ(Text("Num_nSehne"), Q("5.00000000"));
    Klick(f->Button_nNeu);

    EXPECT_TRUE(Liste().isEmpty());
    for (const char* n : {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"}) {
        EXPECT_TRUE(Text(n).isEmpty()) << n;
        EXPECT_FALSE(Feld(n)->isReadOnly()) << n;
    }
    // After NEW the two possible inputs are open again, while the area, a pure result, is shut
    // until the next computation.
    EXPECT_TRUE(Feld("Num_nDurchmesser")->isEnabled());
    EXPECT_TRUE(Feld("Num_nInnkreis")->isEnabled());
    EXPECT_FALSE(Feld("Num_nFlaeche")->isEnabled());
    EXPECT_FALSE(f->Widget(Q("BitBtnNeck"))->isEnabled());
    // The diameter is also kept outside its field. A value left over here could bring an old
    // result back, so it has to return to zero with the fields.
    EXPECT_EQ(G.N_EckDurchmesser, 0.0);
    EXPECT_EQ(Fokus(), Q("Num_nDurchmesser"));

    // With no result standing, a rounding change has nothing to write back and must not fill in
    // zeros or old numbers. The loop starts with the 8 decimals already active, so choosing the
    // same setting again is covered too.
    for (QAction* runden : {f->Runden8, f->Runden2, f->Runden4}) {
        runden->trigger();
        Abarbeiten();
        for (const char* n : {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
            EXPECT_TRUE(Text(n).isEmpty()) << n << " after " << runden->objectName().toStdString();
    }
}

TEST_F(NEckSeite, AngleUnitSwitchClearsThePageOnlyWhenConfirmed)
{
    Modul(1);
    Tippen("Num_nAnzahl", Q("6"));
    Tippen("Num_nDurchmesser", Q("10"));
    // The answer must be in place before the trigger, because the question comes up while the
    // switch is being handled. Cancel has to leave both the result and the unit in the caption as
    // they were.
    meldungen.antworten = {ID_CANCEL};
    f->Aktion(Q("Vollkreis400"))->trigger();
    Abarbeiten();
    EXPECT_EQ(Text("Num_nSehne"), Q("5.000"));
    EXPECT_EQ(f->Komp<QLabel>(Q("Label_Neck1"))->text(), Q("Winkel Chi von -90° bis 90°"));

    meldungen.antworten = {ID_OK};
    f->Aktion(Q("Vollkreis400"))->trigger();
    Abarbeiten();
    // The same quarter turn is 90 in degrees and 100 in gon, so the limits named in the caption
    // change along with the unit.
    EXPECT_EQ(G.Vollkreis360Aktiv, 0);
    EXPECT_TRUE(Text("Num_nSehne").isEmpty());
    EXPECT_FALSE(Feld("Num_nDurchmesser")->isReadOnly());
    EXPECT_EQ(f->Komp<QLabel>(Q("Label_Neck1"))->text(), Q("Winkel Chi von -100 bis 100"));
}

// ---- ellipse ---------------------------------------------------------------------

// In English the caption "Numbering OFF" is shorter than the control's
// designed width: a click on the blank right end must still select it.
TEST_F(NEckSeite, NumberingOffReactsOnItsWholeRectangleInEnglish)
{
    Modul(1);
    G.Sprache = "EN";
    // The page was opened in German, so its captions have to be written again after the language
    // changes.
    ModulTexteSetzen();
    Tippen("Num_nAnzahl", Q("6"));
    Tippen("Num_nDurchmesser", Q("10"));
    Klick(f->Button_nText);
    auto* aus = f->Komp<TRadioButton>(Q("RadioButton1"));
    ASSERT_NE(aus, nullptr);
    ASSERT_TRUE(aus->isVisible());
    ASSERT_EQ(aus->text(), Q("Numbering O&FF"));
    // If the button were already checked, the final check would hold without the click doing
    // anything.
    ASSERT_FALSE(aus->isChecked());
    // The click lands 2 pixels from the right edge. With the caption's hinted width more than 10
    // pixels short of the control, the point lies more than 8 pixels beyond it, so a hit cannot
    // come from the caption.
    ASSERT_LT(aus->sizeHint().width(), aus->width() - 10) << "the right end must be blank";
    QTest::mouseClick(aus, Qt::LeftButton, Qt::NoModifier, QPoint(aus->width() - 2, aus->height() / 2));
    Abarbeiten();
    EXPECT_TRUE(aus->isChecked());
}

// Values too large to compute with take the module's refusal: a beep and a
// cleared page, whether typed or pasted, in the polygon and the ellipse.
struct ZuGrossFall {
    const char* name;
    int modul;
    const char* feld;
    // A double ends near 1.8e308. The square of 1e150 still fits, that of 1e200 does not, and 320
    // zeros make a number of 321 digits that does not fit even by itself. The same refusal is
    // expected for all of them.
    int nullen;  // the value is 1 followed by this many zeros
    bool einfuegen;
};

class ZuGross : public NEckSeite, public ::testing::WithParamInterface<ZuGrossFall> {};

TEST_P(ZuGross, TakesTheModulesRefusal)
{
    const ZuGrossFall& c = GetParam();
    Modul(c.modul);
    Tippen("Num_nAnzahl", Q("36"));
    // The ellipse needs both diameters. The other one is filled with a harmless 20 first, so that
    // the oversized value is the last input and leaving its field starts the computation.
    if (c.modul == 24)
        Tippen(std::string(c.feld) == "Num_nInnkreis" ? "Num_nAlpha" : "Num_nInnkreis", Q("20"));
    const QString wert = Q("1") + QString(c.nullen, QLatin1Char('0'));
    // Reset just before the oversized value goes in, so that the single beep expected below
    // belongs to it alone.
    meldungen.beeps = 0;
    if (c.einfuegen) {
        TNumEdit* e = Feld(c.feld);
        e->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        e->selectAll();
        // Pasting brings the digits in as one text, without the key-by-key path of Tippen. The
        // case with 5000 zeros is used only this way. The Tab afterwards leaves the field just as
        // Tippen does.
        ASSERT_TRUE(e->Einfuegen(wert, true));
        QTest::keyClick(e, Qt::Key_Tab);
        Abarbeiten();
    } else {
        Tippen(c.feld, wert);
    }
    EXPECT_EQ(meldungen.beeps, 1);
    for (const char* n : {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        EXPECT_TRUE(Text(n).isEmpty()) << n << ": " << Text(n).toStdString();
    EXPECT_TRUE(Liste().isEmpty());
    // A refusal must not lock the page the way a result does, or the user could not type another
    // value.
    EXPECT_FALSE(Feld(c.feld)->isReadOnly()) << "the page waits for new input";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZuGross,
    ::testing::Values(ZuGrossFall{"Polygon1e150", 1, "Num_nDurchmesser", 150, false},
                      ZuGrossFall{"Polygon1e200", 1, "Num_nDurchmesser", 200, false},
                      ZuGrossFall{"Polygon1e308", 1, "Num_nDurchmesser", 308, false},
                      ZuGrossFall{"Polygon321Ziffern", 1, "Num_nDurchmesser", 320, false},
                      ZuGrossFall{"Polygon321ZiffernEingefuegt", 1, "Num_nDurchmesser", 320, true},
                      ZuGrossFall{"PolygonJenseitsDesFormats", 1, "Num_nInnkreis", 5000, true},
                      ZuGrossFall{"Ellipse1e150", 24, "Num_nInnkreis", 150, false},
                      ZuGrossFall{"Ellipse1e200", 24, "Num_nInnkreis", 200, false},
                      ZuGrossFall{"Ellipse1e308", 24, "Num_nAlpha", 308, false},
                      ZuGrossFall{"Ellipse321Ziffern", 24, "Num_nInnkreis", 320, false},
                      ZuGrossFall{"Ellipse321ZiffernEingefuegt", 24, "Num_nAlpha", 320, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NEckSeite, EllipseComputesTheTrueCircumferenceAndLists)
{
    Modul(24);
    Tippen("Num_nAnzahl", Q("36"));
    Tippen("Num_nInnkreis", Q("40"));
    // Leaving the second diameter starts the computation. The large one comes first here; the
    // reverse order leads to the exchange tested below.
    Tippen("Num_nAlpha", Q("20"));
    EXPECT_EQ(G.ModulBerechnet, 1);
    // Area of the ellipse with half axes 20 and 10: pi * 20 * 10 = 628.319.
    EXPECT_EQ(Text("Num_nFlaeche"), Q("628.319"));
    // Not pi (D + d) / 2 = 94.248: the circumference of the 2 : 1 ellipse.
    EXPECT_EQ(Text("Num_nSehne"), Q("96.884"));
    EXPECT_TRUE(Feld("Num_nInnkreis")->isReadOnly());
    EXPECT_EQ(Fokus(), Q("Button_nNeu"));

    Klick(f->Button_nText);
    const QStringList l = Liste();
    // One heading that also names the direction, 36 points, and an END line: 1 + 36 + 1 = 38.
    // Unlike the polygon's list, this one returns to its first point at the end.
    ASSERT_EQ(l.size(), 38);
    EXPECT_EQ(l[0], Q("Eine Ellipse mit 36 Ecken, Gegen Uhrzeigersinn ( G3 )"));
    EXPECT_EQ(l[1], Q("N1 X20.000 Y0.000"));
    EXPECT_EQ(l[37], Q("END X20.000 Y0.000"));
}

TEST_F(NEckSeite, EllipseWithTheSmallDiameterFirstExchangesThemAndComputesNothing)
{
    Modul(24);
    Tippen("Num_nAnzahl", Q("20"));
    Tippen("Num_nInnkreis", Q("20"));
    Tippen("Num_nAlpha", Q("40"));
    ASSERT_FALSE(meldungen.boxen.empty());
    // The last box is the one to read, since the recorder also holds boxes from the window's
    // start.
    EXPECT_TRUE(meldungen.boxen.back().text.contains(Q("Werte werden ausgetauscht !")));
    EXPECT_EQ(Text("Num_nInnkreis"), Q("40.000"));
    EXPECT_EQ(Text("Num_nAlpha"), Q("20.000"));
    // The exchange only reorders the input. No area appears and ModulBerechnet stays 0, with the
    // focus back on the large diameter so that the user can go through the values again.
    EXPECT_TRUE(Text("Num_nFlaeche").isEmpty());
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(Fokus(), Q("Num_nInnkreis"));
}

TEST_F(NEckSeite, EllipseNewClearsAndWaitsForTheNextResult)
{
    Modul(24);
    Tippen("Num_nAnzahl", Q("20"));
    Tippen("Num_nInnkreis", Q("40"));
    Tippen("Num_nAlpha", Q("20"));
    // Proves that a result stood before NEW; without it the checks for cleared fields would also
    // hold on a page that never computed.
    ASSERT_EQ(G.ModulBerechnet, 1);
    Klick(f->Button_nNeu);
    EXPECT_EQ(G.ModulBerechnet, 0);
    for (const char* n : {"Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        EXPECT_TRUE(Text(n).isEmpty()) << n;
    EXPECT_FALSE(Feld("Num_nInnkreis")->isReadOnly());
    EXPECT_FALSE(Feld("Num_nSehne")->isEnabled());
    EXPECT_FALSE(f->Widget(Q("BitBtnNeck"))->isEnabled());
    EXPECT_EQ(Fokus(), Q("Num_nInnkreis"));
    // As with the polygon, a rounding change after NEW must not write the old result back.
    f->Runden8->trigger();
    Abarbeiten();
    for (const char* n : {"Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        EXPECT_TRUE(Text(n).isEmpty()) << n;
}

// The body length of the position list's volume line: shut until a result,
// open with it, shut again by NEW, whichever module used the page before.
TEST_F(NEckSeite, BodyLengthOpensWithTheEllipseResultAfterThePolygon)
{
    // Both rounds run in the same window, so the second one meets a page that has already been
    // used, first by the ellipse and then by the polygon.
    for (int vorher : {0, 1}) {
        SCOPED_TRACE(vorher ? "after the polygon" : "opened first");
        if (vorher)
            Modul(1);
        Modul(24);
        EXPECT_TRUE(Feld("NumEdi_Lang_Neck")->isReadOnly());
        EXPECT_FALSE(f->Widget(Q("Label_Lang_n"))->isEnabled());
        // No count is typed: the one the module brings along is enough for a result.
        Tippen("Num_nInnkreis", Q("40"));
        Tippen("Num_nAlpha", Q("20"));
        ASSERT_EQ(G.ModulBerechnet, 1);
        EXPECT_FALSE(Feld("NumEdi_Lang_Neck")->isReadOnly());
        EXPECT_TRUE(f->Widget(Q("Label_Lang_n"))->isEnabled());
        // Something has to stand in the field, so that the check after NEW shows it being emptied
        // and not merely staying empty.
        Tippen("NumEdi_Lang_Neck", Q("100"));
        Klick(f->Button_nNeu);
        EXPECT_TRUE(Text("NumEdi_Lang_Neck").isEmpty());
        EXPECT_TRUE(Feld("NumEdi_Lang_Neck")->isReadOnly());
        // Leaves the page for another module, so that the next round really opens it anew.
        f->SpeedKreisClick(nullptr);
        Abarbeiten();
    }
}

// ---- limits ------------------------------------------------------------------------

// An emptied field takes its default on leaving; a typed count or start
// angle beyond the limits the captions name is refused with a box and kept
// for the user to correct, and no list follows from it.
struct GrenzFall {
    const char* name;
    int modul;
    const char* feld;
    const char* getippt;
    bool gon;
    // The number expected in the field afterwards: for a refused input the typed value itself, for
    // an emptied field its default.
    const char* danach;
    bool erlaubt;
};

class Grenzen : public NEckSeite, public ::testing::WithParamInterface<GrenzFall> {};

TEST_P(Grenzen, LeavingTheFieldRefusesWhatIsBeyondTheLimits)
{
    const GrenzFall& c = GetParam();
    // A second recorder, made when the window is already up, so that boxes from its start do not
    // enter the count below.
    FakeMeldungen boxen;
    // The unit is switched before the module opens and before anything is typed, so there is no
    // result to lose and the angle is judged by the gon limits from the start.
    if (c.gon)
        f->Vollkreis400Click(nullptr);
    Modul(c.modul);
    Tippen(c.feld, Q(c.getippt));
    // The number alone would not prove that a default was written: for the emptied start angle it
    // is 0, which says little about whether the field holds any text.
    EXPECT_FALSE(Text(c.feld).isEmpty());
    // Compared as numbers, because counts show without decimals and angles with them: "-90" in the
    // table matches "-90.000" in the field.
    EXPECT_EQ(Feld(c.feld)->Wert(), QString(Q(c.danach)).toDouble());
    // A refusal says why in a box, not with a bare beep.
    EXPECT_EQ(boxen.boxen.size(), c.erlaubt ? 0u : 1u);
    EXPECT_EQ(boxen.beeps, 0);
    // The spin buttons do not jump onto the limit either.
    f->Komp<TSpinButton>(Q(std::string(c.feld) == "Num_nChi" ? "SpinButton_nChi" : "SpinButton_nAnzahl"))
        ->KlickOben();
    Abarbeiten();
    // From an allowed value the click may step on, from 3 to 4 for instance, so only a refused
    // value is required to stay put.
    if (!c.erlaubt) {
        EXPECT_EQ(Feld(c.feld)->Wert(), QString(Q(c.danach)).toDouble());
    }
}

// Values on the limit and just beyond it stand side by side: 3 against 2, 600 against 601, 20
// against 19. An emptied count becomes the module's smallest, 3 or 20. An angle of 100 is allowed
// only in gon, while 120 is refused in both units.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Grenzen,
    ::testing::Values(GrenzFall{"PolygonZweiEcken", 1, "Num_nAnzahl", "2", false, "2", false},
                      GrenzFall{"PolygonDreiEcken", 1, "Num_nAnzahl", "3", false, "3", true},
                      GrenzFall{"PolygonLeereAnzahl", 1, "Num_nAnzahl", "", false, "3", true},
                      GrenzFall{"Polygon601Ecken", 1, "Num_nAnzahl", "601", false, "601", false},
                      GrenzFall{"Polygon600Ecken", 1, "Num_nAnzahl", "600", false, "600", true},
                      GrenzFall{"EllipseNeunzehnPunkte", 24, "Num_nAnzahl", "19", false, "19", false},
                      GrenzFall{"EllipseLeereAnzahl", 24, "Num_nAnzahl", "", false, "20", true},
                      GrenzFall{"Ellipse601Punkte", 24, "Num_nAnzahl", "601", false, "601", false},
                      GrenzFall{"Chi120Grad", 1, "Num_nChi", "120", false, "120", false},
                      GrenzFall{"ChiMinus120Grad", 1, "Num_nChi", "-120", false, "-120", false},
                      GrenzFall{"ChiMinus90Grad", 1, "Num_nChi", "-90", false, "-90", true},
                      GrenzFall{"Chi120Gon", 1, "Num_nChi", "120", true, "120", false},
                      GrenzFall{"Chi100Gon", 1, "Num_nChi", "100", true, "100", true},
                      GrenzFall{"LeererChi", 1, "Num_nChi", "", false, "0", true}),
    [](const ::testing::TestParamInfo<GrenzFall>& i) { return std::string(i.param.name); });

TEST_F(NEckSeite, RefusedAngleOrCountGivesNoListUntilCorrected)
{
    FakeMeldungen boxen;
    Modul(1);
    // The count is left at the one the module opens with; the diameter alone brings the result.
    Tippen("Num_nDurchmesser", Q("100"));
    Klick(f->Button_nText);
    ASSERT_FALSE(Liste().isEmpty());
    Tippen("Num_nChi", Q("95"));
    EXPECT_TRUE(Liste().isEmpty()) << "no list from a refused start angle";
    // Refused, yet put into the field's format, so the user finds the own value there to correct.
    EXPECT_EQ(Text("Num_nChi"), Q("95.000"));
    Tippen("Num_nChi", Q("45"));
    EXPECT_FALSE(Liste().isEmpty());
    // Establishes that the button was open, so that its closing after the refused count means
    // something.
    ASSERT_TRUE(f->Widget(Q("BitBtnNeck"))->isEnabled());
    Tippen("Num_nAnzahl", Q("601"));
    EXPECT_TRUE(Liste().isEmpty()) << "no list from a refused count";
    EXPECT_EQ(Text("Num_nAnzahl"), Q("601"));
    // One box for the angle and one for the count; the corrected 45 in between must not add
    // another.
    EXPECT_EQ(boxen.boxen.size(), 2u);
    EXPECT_FALSE(f->Widget(Q("BitBtnNeck"))->isEnabled()) << "nothing to carry";
    Tippen("Num_nAnzahl", Q("12"));
    EXPECT_FALSE(Liste().isEmpty());
    EXPECT_TRUE(f->Widget(Q("BitBtnNeck"))->isEnabled());
    // 360 / 12 = 30: leaving the corrected count also recomputes the results, not just the list.
    EXPECT_EQ(Text("Num_nAlpha"), Q("30.000")) << "the results follow the corrected count";
}

TEST_F(NEckSeite, DefaultsWaitUntilTheFieldIsLeft)
{
    Modul(1);
    // Deleting the count and typing 12 gives 12, not 312.
    Eintippen("Num_nAnzahl", Q(""));
    EXPECT_TRUE(Text("Num_nAnzahl").isEmpty());
    // The keys go straight into the field without selecting its text first, so a default inserted
    // too early would remain in front of the 12 and show up.
    QTest::keyClicks(Feld("Num_nAnzahl"), Q("12"));
    QTest::keyClick(Feld("Num_nAnzahl"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("Num_nAnzahl"), Q("12"));
    // A minus sign stays typeable in the start angle.
    Eintippen("Num_nChi", Q("-"));
    EXPECT_EQ(Text("Num_nChi"), Q("-"));
    QTest::keyClicks(Feld("Num_nChi"), Q("45"));
    QTest::keyClick(Feld("Num_nChi"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Feld("Num_nChi")->Wert(), -45);
}

// The start angle's default shows as the field's own format shows it,
// whether or not the focus passed through the field on the way to a result.
struct ChiFall {
    const char* name;
    int modul;
    bool durchChi;  // the focus passes through the start angle first
    // Field and text in typing order. The polygon computes from one measure, the ellipse needs the
    // large diameter and then the small one.
    std::vector<std::pair<const char*, const char*>> eingaben;
};

class ChiText : public NEckSeite, public ::testing::WithParamInterface<ChiFall> {};

TEST_P(ChiText, TheDefaultStartAngleShowsTheSameTextInAnyOrder)
{
    const ChiFall& c = GetParam();
    Modul(c.modul);
    if (c.durchChi) {
        // Enters the start angle and leaves it without typing, so its exit handler runs on the
        // default before there is any result.
        Feld("Num_nChi")->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        QTest::keyClick(Feld("Num_nChi"), Qt::Key_Tab);
        Abarbeiten();
    }
    for (const auto& [feld, text] : c.eingaben)
        Tippen(feld, Q(text));
    // A result must stand first, since computing is one of the moments at which the start angle's
    // text could change.
    ASSERT_TRUE(Feld("Num_nFlaeche")->isEnabled() && !Text("Num_nFlaeche").isEmpty());
    EXPECT_EQ(Text("Num_nChi"), Q("0.000"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ChiText,
    ::testing::Values(ChiFall{"PolygonOhneChi", 1, false, {{"Num_nDurchmesser", "100"}}},
                      ChiFall{"PolygonDurchChi", 1, true, {{"Num_nDurchmesser", "100"}}},
                      ChiFall{"EllipseOhneChi", 24, false, {{"Num_nInnkreis", "40"}, {"Num_nAlpha", "20"}}},
                      ChiFall{"EllipseDurchChi", 24, true, {{"Num_nInnkreis", "40"}, {"Num_nAlpha", "20"}}}),
    [](const ::testing::TestParamInfo<ChiFall>& i) { return std::string(i.param.name); });

// Values the program puts into fields on its own (start angles, centres) read
// as the field's exit would show them: passing through the field with the
// focus changes nothing.
TEST_F(NEckSeite, DefaultsReadInTheFieldsOwnFormat)
{
    struct Fall {
        // The modules are opened by click handlers of the same signature, so a pointer to member
        // lets one table cover pages of different modules.
        void (TForm1::*oeffnen)(QObject*);
        std::vector<const char*> felder;
    };
    const Fall faelle[] = {
        {&TForm1::SpdVieleckClick, {"Num_nChi", "NumEdit_nXmitte", "NumEdit_nYmitte"}},
        {&TForm1::SpeedellypseClick, {"Num_nChi"}},
        {&TForm1::SpeedLochkreisClick, {"Num_GL_Chi", "NumEdit_GL_X", "NumEdit_GL_Y"}},
        {&TForm1::Speed_RiemenClick, {"Num_Riemen_X", "Num_Riemen_Y"}},
    };
    for (const Fall& fall : faelle) {
        (f.get()->*fall.oeffnen)(nullptr);
        Abarbeiten();
        for (const char* n : fall.felder) {
            SCOPED_TRACE(n);
            TNumEdit* e = Feld(n);
            const QString vorher = e->text();
            // An empty field would offer no default text to compare.
            ASSERT_FALSE(vorher.isEmpty());
            // Runs the field's own exit directly; the text the program wrote must already be what
            // this produces, "0.000" and not "0" for instance.
            e->Verlassen();
            EXPECT_EQ(e->text(), vorher);
        }
    }
    // A default other than zero, to show that the format is not just applied to zeros.
    EXPECT_EQ(Text("Num_GL_Chi"), Q("30.000"));
}

struct SpinFall {
    const char* name;
    int modul;
    const char* spin;
    const char* feld;
    // Typed and left before the click, so it must lie within the limits itself; otherwise a
    // refusal would mix with what is tested here.
    const char* start;
    bool hoch;
    bool gon;
    const char* danach;
};

class SpinGrenzen : public NEckSeite, public ::testing::WithParamInterface<SpinFall> {};

TEST_P(SpinGrenzen, TheSpinButtonStopsAtTheLimit)
{
    const SpinFall& c = GetParam();
    if (c.gon)
        f->Vollkreis400Click(nullptr);
    Modul(c.modul);
    Tippen(c.feld, Q(c.start));
    auto* spin = f->Komp<TSpinButton>(Q(c.spin));
    ASSERT_NE(spin, nullptr);
    // Exactly one click up or down. From 5 corners that gives 6; on a limit the value has to stay
    // where it is.
    c.hoch ? spin->KlickOben() : spin->KlickUnten();
    Abarbeiten();
    EXPECT_EQ(Feld(c.feld)->Wert(), QString(Q(c.danach)).toDouble());
}

// Some cases start on the limit, as 3, 20, 600 and 90 do, and must not move. Others start half a
// unit before it, and one click must end exactly on it: 99.5 goes to 100 gon and -89.5 to -90
// degrees.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpinGrenzen,
    ::testing::Values(SpinFall{"PolygonUntenBei3", 1, "SpinButton_nAnzahl", "Num_nAnzahl", "3", false, false, "3"},
                      SpinFall{"PolygonHoch", 1, "SpinButton_nAnzahl", "Num_nAnzahl", "5", true, false, "6"},
                      SpinFall{"EllipseUntenBei20", 24, "SpinButton_nAnzahl", "Num_nAnzahl", "20", false, false,
                               "20"},
                      SpinFall{"ObenBei600", 1, "SpinButton_nAnzahl", "Num_nAnzahl", "600", true, false, "600"},
                      SpinFall{"ChiObenBei90Grad", 1, "SpinButton_nChi", "Num_nChi", "90", true, false,
                               "90"},
                      SpinFall{"ChiBis100Gon", 1, "SpinButton_nChi", "Num_nChi", "99.5", true, true, "100"},
                      SpinFall{"ChiUntenBisMinus90", 1, "SpinButton_nChi", "Num_nChi", "-89.5", false, false,
                               "-90"}),
    [](const ::testing::TestParamInfo<SpinFall>& i) { return std::string(i.param.name); });

// ---- the list follows its inputs -------------------------------------------------------

TEST_F(NEckSeite, EveryInputOfTheListRefreshesItWhileItShows)
{
    Modul(1);
    Tippen("Num_nAnzahl", Q("4"));
    Tippen("Num_nDurchmesser", Q("100"));
    Klick(f->Button_nText);
    ASSERT_EQ(Liste().value(0), Q("Regelmäßiges Vieleck mit 4 Ecken"));

    // Changes the count without a key being typed or the field being left; list and results must
    // follow all the same.
    f->Komp<TSpinButton>(Q("SpinButton_nAnzahl"))->KlickOben();
    Abarbeiten();
    EXPECT_EQ(Liste().value(0), Q("Regelmäßiges Vieleck mit 5 Ecken"));
    EXPECT_EQ(Text("Num_nAlpha"), Q("72.000"));  // recomputed for 5 corners

    Tippen("Num_nChi", Q("90"));
    // With a start angle of 90 degrees the first corner on radius 50 moves from X50 Y0 to X0 Y50.
    EXPECT_EQ(Liste().value(2), Q("N1 X0.000 Y50.000"));

    f->Komp<QToolButton>(Q("SpeedB_G2"))->setChecked(true);
    Abarbeiten();
    EXPECT_EQ(Liste().value(1), Q("Im Uhrzeigersinn ( G2 )"));

    f->Komp<TRadioButton>(Q("RadioButton1"))->setChecked(true);
    Abarbeiten();
    // The same corner as before, now without its N1, since numbering is off.
    EXPECT_EQ(Liste().value(2), Q("X0.000 Y50.000"));

    Eintippen("Num_nAnzahl", Q("7"));  // while typing, before leaving
    // The heading changes on the keystroke itself; the field still has the focus.
    EXPECT_EQ(Liste().value(0), Q("Regelmäßiges Vieleck mit 7 Ecken"));
}

// A rewrite with the same lines still puts the list back as a fresh one: at
// its top, nothing selected, and whole again after something else emptied it.
TEST_F(NEckSeite, TheSameListWrittenAgainStandsAsAFreshOne)
{
    Modul(1);
    Tippen("Num_nAnzahl", Q("60"));
    Tippen("Num_nDurchmesser", Q("100"));
    Klick(f->Button_nText);
    const QStringList liste = Liste();
    // Two headings and 60 corners. The length matters: the list must be taller than its view, or
    // the scroll check below could not fail.
    ASSERT_EQ(liste.size(), 62);
    auto* memo = f->Komp<QPlainTextEdit>(Q("Memo1"));

    memo->selectAll();
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    ASSERT_GT(memo->verticalScrollBar()->value(), 0);
    // 0 is already the start angle, so leaving the field rewrites the list with identical lines.
    Tippen("Num_nChi", Q("0"));
    EXPECT_EQ(Liste(), liste);
    EXPECT_FALSE(memo->textCursor().hasSelection());
    EXPECT_EQ(memo->textCursor().position(), 0);
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);

    // Empties the memo without the page taking part. Skipping a rewrite because the lines equal
    // the last ones written would leave it blank here.
    memo->clear();
    Tippen("Num_nChi", Q("0"));
    EXPECT_EQ(Liste(), liste);
}

TEST_F(NEckSeite, AxisBoxesKeepTwoPlanesApartAndNameTheCentreFields)
{
    Modul(1);
    auto* x = f->Komp<QComboBox>(Q("ComboBox_X_achse"));
    auto* y = f->Komp<QComboBox>(Q("ComboBox_Y_achse"));
    ASSERT_EQ(x->count(), 5);
    EXPECT_EQ(x->currentText(), Q("X+"));
    EXPECT_EQ(y->currentText(), Q("Y+"));
    Tippen("Num_nAnzahl", Q("4"));
    Tippen("Num_nDurchmesser", Q("100"));
    // The axis boxes are used in the coordinates view, so it is opened as a user would do it.
    Klick(f->Button_nX_Y);

    // A user's choice of "Y+" in the X box turns the Y box to "X+".
    x->setCurrentIndex(x->findText(Q("Y+")));
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user. The test therefore emits it itself, as it does for the Y box below.
    Q_EMIT x->activated(x->currentIndex());
    Abarbeiten();
    // The boxes trade planes: X takes over Y, so the Y box gets the X that became free. The
    // captions of the centre fields follow the chosen axes.
    EXPECT_EQ(y->currentText(), Q("X+"));
    EXPECT_EQ(f->Komp<QLabel>(Q("Label12"))->text(), Q("Mittelpunkt Y-Achse"));
    EXPECT_EQ(f->Komp<QLabel>(Q("Label13"))->text(), Q("Mittelpunkt X-Achse"));

    y->setCurrentIndex(y->findText(Q("Z+")));
    Q_EMIT y->activated(y->currentIndex());
    Abarbeiten();
    // Z was not in use, so there is no conflict to settle and the other box keeps its choice.
    EXPECT_EQ(x->currentText(), Q("Y+"));
    EXPECT_EQ(f->Komp<QLabel>(Q("Label13"))->text(), Q("Mittelpunkt Z-Achse"));

    Klick(f->Button_nText);
    // The list takes its letters from the boxes too. The corner at radius 50 and angle 0 has its
    // 50 on the first axis, now Y, and its 0 on the second, now Z.
    EXPECT_EQ(Liste().value(2), Q("N1 Y50.000 Z0.000"));
}

// ---- views ---------------------------------------------------------------------------

struct AnsichtFall {
    const char* name;
    int modul;
    // Pointer to the window's button member, so the test can both press the button and compare it
    // with the other two.
    QPushButton* TForm1::*knopf;
    const char* seite;
};

class Ansichten : public NEckSeite, public ::testing::WithParamInterface<AnsichtFall> {};

TEST_P(Ansichten, EachViewButtonShowsItsPageAndOnlyItIsDisabled)
{
    const AnsichtFall& c = GetParam();
    Modul(c.modul);
    // Start from another view, so the button under test is enabled.
    if (c.knopf == &TForm1::Button_nGrafik)
        Klick(f->Button_nText);
    Klick(f.get()->*c.knopf);
    EXPECT_EQ(InnereSeite(), Q(c.seite));
    // Only the button of the view being shown may be disabled. Checking the whole group also
    // catches a button left shut by the previous view.
    for (QPushButton* TForm1::*b : {&TForm1::Button_nGrafik, &TForm1::Button_nText, &TForm1::Button_nX_Y})
        EXPECT_EQ((f.get()->*b)->isEnabled(), b != c.knopf) << (f.get()->*b)->objectName().toStdString();
    EXPECT_TRUE(f->Button_nNeu->isEnabled());
    // AllesMakieren1 goes with the list, so it may be visible on the text page alone.
    EXPECT_EQ(f->AllesMakieren1->isVisible(), QString(Q(c.seite)) == Q("Text"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ansichten,
    ::testing::Values(AnsichtFall{"PolygonGrafik", 1, &TForm1::Button_nGrafik, "Grafik"},
                      AnsichtFall{"PolygonText", 1, &TForm1::Button_nText, "Text"},
                      AnsichtFall{"PolygonKoordinaten", 1, &TForm1::Button_nX_Y, "Koordinaten_nEck"},
                      AnsichtFall{"EllipseGrafik", 24, &TForm1::Button_nGrafik, "Grafik"},
                      AnsichtFall{"EllipseText", 24, &TForm1::Button_nText, "Text"},
                      AnsichtFall{"EllipseKoordinaten", 24, &TForm1::Button_nX_Y, "Koordinaten_nEck"}),
    [](const ::testing::TestParamInfo<AnsichtFall>& i) { return std::string(i.param.name); });

// ---- figures -----------------------------------------------------------------------------

// Red pixels in a rectangle of the figure, relative to the box's centre.
int RotIn(TPaintBox* box, int x1, int y1, int x2, int y2)
{
    const QImage& bild = box->Bild();
    const int cx = box->Width() / 2, cy = box->Height() / 2;
    int rot = 0;
    for (int y = cy + y1; y <= cy + y2; ++y)
        for (int x = cx + x1; x <= cx + x2; ++x)
            if (bild.valid(x, y) && bild.pixelColor(x, y) == QColor(255, 0, 0))
                ++rot;
    return rot;
}

struct MarkierungsFall {
    const char* name;
    const char* feld;
    // Which of the three outlines must show red; the other two must show none, so a mark left
    // behind by an earlier focus is caught as well.
    bool grosserKreis, kleinerKreis, ellipse;
};

class Markierung : public NEckSeite, public ::testing::WithParamInterface<MarkierungsFall> {};

TEST_P(Markierung, TheFocusedDimensionIsRed)
{
    const MarkierungsFall& c = GetParam();
    Modul(24);
    Tippen("Num_nAnzahl", Q("20"));
    Tippen("Num_nInnkreis", Q("40"));
    Tippen("Num_nAlpha", Q("20"));
    ASSERT_TRUE(Feld(c.feld)->isEnabled());  // the circumference shows once a result stands
    // The focus is set after the result stands, because computing has moved it to the NEW button.
    Feld(c.feld)->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    auto* box = f->Komp<TPaintBox>(Q("PaintBox_nGrafik"));
    // Each rectangle holds a stretch of one outline only: the top of the
    // large circle, the left of the small circle, the upper right of the
    // ellipse.
    EXPECT_EQ(RotIn(box, -20, -133, 20, -127) > 0, c.grosserKreis);
    EXPECT_EQ(RotIn(box, -53, -20, -47, 20) > 0, c.kleinerKreis);
    // The figure is drawn to a fixed shape, not to the typed 40 : 20: the half axes are about 130
    // and 50 pixels. The rectangle's middle (70, -42) lies on that ellipse, as (70 / 130)² + (42 /
    // 50)² is about 1, and at some 82 pixels from the centre it is clear of both circles.
    EXPECT_EQ(RotIn(box, 60, -48, 80, -36) > 0, c.ellipse);
}

// Circumference and area both belong to the ellipse itself, so each of them marks the same
// outline.
INSTANTIATE_TEST_SUITE_P(Faelle, Markierung,
                         ::testing::Values(MarkierungsFall{"GrosserDurchmesser", "Num_nInnkreis", true, false, false},
                                           MarkierungsFall{"KleinerDurchmesser", "Num_nAlpha", false, true, false},
                                           MarkierungsFall{"Umfang", "Num_nSehne", false, false, true},
                                           MarkierungsFall{"Flaeche", "Num_nFlaeche", false, false, true}),
                         [](const ::testing::TestParamInfo<MarkierungsFall>& i) { return std::string(i.param.name); });

TEST_F(NEckSeite, AnUndrawableCountClearsThePolygonFigure)
{
    Modul(1);
    auto* box = f->Komp<TPaintBox>(Q("PaintBox_nGrafik"));
    // A full width in each direction from the centre reaches beyond the left and right edges, so
    // the count does not depend on where the polygon is drawn.
    const int ganz = box->Width();
    // A newly opened polygon already shows red. Without this check, finding none later would prove
    // nothing.
    ASSERT_GT(RotIn(box, -ganz, -ganz, ganz, ganz), 0);
    Eintippen("Num_nAnzahl", Q("2"));  // still typing: 2 corners cannot be drawn
    EXPECT_EQ(RotIn(box, -ganz, -ganz, ganz, ganz), 0);
    QTest::keyClick(Feld("Num_nAnzahl"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("Num_nAnzahl"), Q("2")) << "refused, kept for the user to correct";
    // Leaving the field must not bring the old figure back beside a count that was refused.
    EXPECT_EQ(RotIn(box, -ganz, -ganz, ganz, ganz), 0);
    // The figure returns as soon as the count can be drawn, before the field is left.
    Eintippen("Num_nAnzahl", Q("3"));
    EXPECT_GT(RotIn(box, -ganz, -ganz, ganz, ganz), 0);
}

// The first measure differs by module: the outer diameter for the polygon, the large diameter in
// Num_nInnkreis for the ellipse. Both are checked in one window, so the target must follow the
// module switch.
TEST_F(NEckSeite, EnterInTheCountGoesToTheFirstMeasure)
{
    Modul(1);
    Eintippen("Num_nAnzahl", Q("5"));
    QTest::keyClick(Feld("Num_nAnzahl"), Qt::Key_Return);
    Abarbeiten();
    EXPECT_EQ(Fokus(), Q("Num_nDurchmesser"));
    Modul(24);
    Eintippen("Num_nAnzahl", Q("30"));
    QTest::keyClick(Feld("Num_nAnzahl"), Qt::Key_Return);
    Abarbeiten();
    EXPECT_EQ(Fokus(), Q("Num_nInnkreis"));
}

}  // namespace
}  // namespace cf::test
