// Controls a keyboard user needs and once could not reach: the steel page's
// memory buttons, the direction pair under the polygon and ellipse figure, the
// arrows beside the counts and angles, and the tool bar. Each is reached as Tab
// reaches it and worked with keys only.

#include "app/fenster_umgebung.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Tab stops at the control: it takes the focus from Tab and lies on the
// window's focus chain.
bool TabErreicht(QWidget* ziel)
{
    if (!ziel || !(ziel->focusPolicy() & Qt::TabFocus) || !ziel->isVisible() || !ziel->isEnabled())
        return false;
    const QWidget* start = ziel->window();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
        if (w == ziel)
            return true;
    return false;
}

class Tastatur : public SeitenTest {
protected:
    // Gives the control the focus as Tab does, once Tab is known to stop there.
    QWidget* Erreichen(const char* name)
    {
        QWidget* w = f->Widget(Q(name));
        EXPECT_TRUE(TabErreicht(w)) << name;
        if (!w)
            return nullptr;
        w->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        EXPECT_EQ(QApplication::focusWidget(), w) << name;
        return w;
    }
    void Taste(Qt::Key taste)
    {
        QTest::keyClick(QApplication::focusWidget(), taste);
        Abarbeiten();
    }
};

// ---- steel profiles: M+ and MC ---------------------------------------------------

TEST_F(Tastatur, MPlusAndMcFillAndClearTheTotal)
{
    f->ToolKnopf(Q("ToolButt_Button_KG"))->click();
    Abarbeiten();
    // Equal-legged angle 50x5, 3.770 kg/m.
    f->Komp<TListBox>(Q("ListBox1"))->KlickAufZeile(8);
    Abarbeiten();
    f->Komp<TListBox>(Q("ListBox2"))->KlickAufZeile(11);
    Abarbeiten();

    Tippen("NumEditGewichtMeter", Q("2"));
    ASSERT_EQ(Text("NumEditGewichErgebniss"), "7.540");
    Erreichen("SpeedButtonMplus");
    Taste(Qt::Key_Space);
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "7.540");

    Tippen("NumEditGewichtMeter", Q("1"));
    Erreichen("SpeedButtonMplus");
    Taste(Qt::Key_Return);
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "11.310");

    Erreichen("SpeedButtonMclear");
    Taste(Qt::Key_Return);
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "");
    Erreichen("SpeedButtonMplus");
    Taste(Qt::Key_Space);
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "3.770");
}

// ---- regular polygon and ellipse: G2 and G3 -------------------------------------

struct RichtungsFall {
    const char* name;
    void (TForm1::*modul)(QObject*);
    const char* anzahl;
    const char* feld1;      // the measures that let the list be made
    const char* feld2;
    const char* knopf;      // the direction pressed
    Qt::Key taste;
    const char* zeile;      // what the list says of the direction
    int zeileNr;
};

class Richtung : public Tastatur, public ::testing::WithParamInterface<RichtungsFall> {};

TEST_P(Richtung, TheKeyboardChoosesTheDirectionOfTheList)
{
    const RichtungsFall& c = GetParam();
    (f->*c.modul)(nullptr);
    Abarbeiten();
    Tippen("Num_nAnzahl", Q(c.anzahl));
    Tippen(c.feld1, Q("40"));
    if (c.feld2)
        Tippen(c.feld2, Q("20"));
    Erreichen(c.knopf);
    Taste(c.taste);
    EXPECT_TRUE(f->Komp<QToolButton>(Q(c.knopf))->isChecked());
    f->Button_nText->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    Taste(Qt::Key_Return);
    const QStringList liste = f->Komp<QPlainTextEdit>(Q("Memo1"))->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GT(liste.size(), c.zeileNr);
    EXPECT_TRUE(liste[c.zeileNr].contains(Q(c.zeile))) << liste[c.zeileNr].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Richtung,
    ::testing::Values(
        RichtungsFall{"PolygonClockwiseBySpace", &TForm1::SpdVieleckClick, "4", "Num_nDurchmesser", nullptr, "SpeedB_G2",
                      Qt::Key_Space, "Im Uhrzeigersinn ( G2 )", 1},
        RichtungsFall{"PolygonClockwiseByReturn", &TForm1::SpdVieleckClick, "4", "Num_nDurchmesser", nullptr, "SpeedB_G2",
                      Qt::Key_Return, "Im Uhrzeigersinn ( G2 )", 1},
        RichtungsFall{"EllipseClockwise", &TForm1::SpeedellypseClick, "36", "Num_nInnkreis", "Num_nAlpha", "SpeedB_G2",
                      Qt::Key_Space, "Im Uhrzeigersinn ( G2 )", 0},
        RichtungsFall{"EllipseCounterclockwise", &TForm1::SpeedellypseClick, "36", "Num_nInnkreis", "Num_nAlpha",
                      "SpeedB_G3", Qt::Key_Space, "Gegen Uhrzeigersinn ( G3 )", 0}),
    [](const ::testing::TestParamInfo<RichtungsFall>& i) { return std::string(i.param.name); });

// The pair is one Tab stop, at the pressed button, as a radio group is; Left
// and Right turn the direction.
TEST_F(Tastatur, TheArrowsTurnTheDirectionPair)
{
    f->SpdVieleckClick(nullptr);
    Abarbeiten();
    auto* g2 = f->Komp<QToolButton>(Q("SpeedB_G2"));
    auto* g3 = f->Komp<QToolButton>(Q("SpeedB_G3"));
    ASSERT_TRUE(g3->isChecked());  // counterclockwise unless chosen
    Erreichen("SpeedB_G3");
    Taste(Qt::Key_Right);
    EXPECT_TRUE(g2->isChecked());
    EXPECT_FALSE(g3->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), g2);
    EXPECT_TRUE(TabErreicht(g2));
    EXPECT_FALSE(TabErreicht(g3));
    Taste(Qt::Key_Left);
    EXPECT_TRUE(g3->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), g3);
}

// ---- counts and angles: Up and Down step as the arrows do --------------------------

struct PfeilFall {
    const char* name;
    void (TForm1::*modul)(QObject*);
    const char* feld;
    const char* vorher;
    const char* hoch;    // after Up
    const char* runter;  // after Up, then Down twice
};

class Pfeile : public Tastatur, public ::testing::WithParamInterface<PfeilFall> {};

TEST_P(Pfeile, UpAndDownStepTheField)
{
    const PfeilFall& c = GetParam();
    (f->*c.modul)(nullptr);
    Abarbeiten();
    TippenOhneVerlassen(c.feld, Q(c.vorher));
    TNumEdit* e = Feld(c.feld);
    ASSERT_EQ(QApplication::focusWidget(), e);
    QTest::keyClick(e, Qt::Key_Up);
    Abarbeiten();
    EXPECT_EQ(Text(c.feld), c.hoch);
    QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_Down);
    Abarbeiten();
    EXPECT_EQ(Text(c.feld), c.runter);
    EXPECT_EQ(QApplication::focusWidget(), e);  // the keys step, they do not walk
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Pfeile,
    ::testing::Values(
        PfeilFall{"PolygonCorners", &TForm1::SpdVieleckClick, "Num_nAnzahl", "6", "7", "5"},
        PfeilFall{"PolygonCornersStopAtThree", &TForm1::SpdVieleckClick, "Num_nAnzahl", "3", "4", "3"},
        PfeilFall{"EllipseCorners", &TForm1::SpeedellypseClick, "Num_nAnzahl", "36", "37", "35"},
        PfeilFall{"BoltCircleHoles", &TForm1::SpeedLochkreisClick, "Num_GL_Anzahl", "8", "9", "7"},
        PfeilFall{"DevelopmentPoints", &TForm1::SpeedAbwicklungClick, "NumEdit_Abwik_Teilung", "12", "13", "11"}),
    [](const ::testing::TestParamInfo<PfeilFall>& i) { return std::string(i.param.name); });

// A step that completes the figure recomputes it, and the focus stays in
// the count for the next step.
TEST_F(Tastatur, StepsRecomputeAndKeepTheFocusInTheCount)
{
    f->SpdVieleckClick(nullptr);
    Abarbeiten();
    Tippen("Num_nAnzahl", Q("6"));
    Tippen("Num_nDurchmesser", Q("100"));
    ASSERT_EQ(Text("Num_nAlpha"), "60.000");
    TNumEdit* anzahl = Feld("Num_nAnzahl");
    anzahl->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    QTest::keyClick(anzahl, Qt::Key_Up);
    Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), anzahl);
    QTest::keyClick(anzahl, Qt::Key_Up);
    Abarbeiten();
    EXPECT_EQ(Text("Num_nAnzahl"), "8");
    EXPECT_EQ(Text("Num_nAlpha"), "45.000");
    EXPECT_EQ(QApplication::focusWidget(), anzahl);
}

// Up and Down with a modifier, and in a field without arrows, are no steps.
TEST_F(Tastatur, OnlyPlainArrowsInFieldsWithArrowsStep)
{
    f->SpdVieleckClick(nullptr);
    Abarbeiten();
    TippenOhneVerlassen("Num_nAnzahl", Q("6"));
    QTest::keyClick(Feld("Num_nAnzahl"), Qt::Key_Up, Qt::ShiftModifier);
    Abarbeiten();
    EXPECT_EQ(Text("Num_nAnzahl"), "6");
    TippenOhneVerlassen("Num_nDurchmesser", Q("50"));
    QTest::keyClick(Feld("Num_nDurchmesser"), Qt::Key_Up);
    Abarbeiten();
    EXPECT_EQ(Text("Num_nDurchmesser"), "50");
}

// ---- the tool bar --------------------------------------------------------------------

// Tab stops once in the tool bar, at the pressed module's button; the arrows
// walk its buttons and Space or Return opens the module of the one reached.
TEST_F(Tastatur, TheToolBarTakesTheFocusAndOpensAModule)
{
    f->SpdVieleckClick(nullptr);
    Abarbeiten();
    QToolButton* vieleck = f->ToolKnopf(Q("ToolButt_gl_Vieleck"));
    int stopps = 0;
    for (QToolButton* b : f->ToolKnoepfe())
        stopps += TabErreicht(b) ? 1 : 0;
    EXPECT_EQ(stopps, 1);
    ASSERT_TRUE(TabErreicht(vieleck));

    vieleck->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    Taste(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), f->ToolKnopf(Q("ToolButt_Lochkreis")));
    Taste(Qt::Key_Left);
    Taste(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), f->ToolKnopf(Q("ToolButt_beliebigVieleck")));
    Taste(Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), f->ToolKnopf(Q("ToolButt_End")));
    Taste(Qt::Key_Home);
    EXPECT_EQ(QApplication::focusWidget(), f->ToolKnopf(Q("ToolButt_beliebigVieleck")));
    EXPECT_EQ(G.ModulNr, ModulN_Eck);  // walking opens nothing

    for (int i = 0; i < 26; ++i)
        Taste(Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), f->ToolKnopf(Q("ToolButt_Riem")));
    Taste(Qt::Key_Return);
    EXPECT_EQ(G.ModulNr, 27);
    // Tab now stops at the belt's button.
    EXPECT_TRUE(TabErreicht(f->ToolKnopf(Q("ToolButt_Riem"))));
    EXPECT_FALSE(TabErreicht(vieleck));

    f->ToolKnopf(Q("ToolButt_Kreis"))->setFocus(Qt::OtherFocusReason);
    Abarbeiten();
    Taste(Qt::Key_Space);
    EXPECT_EQ(G.ModulNr, 5);
}

}  // namespace
}  // namespace cf::test
