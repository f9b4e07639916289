// Keys that must lead somewhere on the pages: "Set X + Y" (Alt+X) opens the
// centre and puts the keys into its X field, the steel page opens on its family list,
// Return in the density's material list goes on, Ctrl+Tab turns the
// arbitrary polygon's sheets, and after a refusal the red mark follows the
// focus as it does without one.

#include "app/seiten/schritte.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cf::test {
namespace {

std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : "none"; }

class Tastenwege : public SchrittTest {
protected:
    void Oeffnen(const char* knopf)
    {
        f->ToolKnopf(QString::fromLatin1(knopf))->click();
        Abarbeiten();
    }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), taste, mod);
        Abarbeiten();
    }
    static std::string Fokus() { return Name(QApplication::focusWidget()); }

    FakeMeldungen boxen;
};

TEST_F(Tastenwege, SetXYPutsTheKeysIntoTheCentreItOpens)
{
    const struct {
        const char* modul;
        const char* knopf;
        const char* mitteX;
    } faelle[] = {{"ToolButt_gl_Vieleck", "Button_nX_Y", "NumEdit_nXmitte"},
                  {"ToolButt_Lochkreis", "ButtonXY_GL_Lochkreis", "NumEdit_GL_X"}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.modul);
        Oeffnen(c.modul);
        // The button Alt+X presses.
        Klick(c.knopf);
        EXPECT_EQ(Fokus(), c.mitteX);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        EXPECT_EQ(Text(c.mitteX), "12");
    }
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(Tastenwege, SteelPageOpensOnTheFamilyList)
{
    Oeffnen("ToolButt_Button_KG");
    EXPECT_EQ(Fokus(), "ListBox1");
    // The arrows choose at once, and Return goes on to the sizes.
    Taste(Qt::Key_Down);
    EXPECT_EQ(f->Komp<TListBox>(QStringLiteral("ListBox1"))->ItemIndex(), 0);
    Taste(Qt::Key_Return);
    EXPECT_EQ(Fokus(), "ListBox2");
}

TEST_F(Tastenwege, ReturnInTheDensityListGoesOn)
{
    Oeffnen("ToolButt_Dichte");
    auto* liste = f->Komp<TListBox>(QStringLiteral("ListBoxDichte"));
    liste->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    Taste(Qt::Key_Down);
    Taste(Qt::Key_Return);
    auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(feld, nullptr) << "Return left the focus on " << Fokus();
    EXPECT_TRUE(feld->text().isEmpty() && !feld->isReadOnly()) << Fokus() << " waits for no value";
    EXPECT_TRUE(f->Komp<QWidget>(QStringLiteral("NotebookHaupt"))->isAncestorOf(feld));

    // With a result, the material changed in the list gives the weight at
    // once; Return goes on to NEW.
    Tippen("Num_Dichte_A", QStringLiteral("10"));
    Tippen("Num_Dichte_H", QStringLiteral("2"));
    ASSERT_NE(G.ModulBerechnet, 0);
    liste->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    Taste(Qt::Key_Down);
    Taste(Qt::Key_Return);
    EXPECT_EQ(Fokus(), "Button_NeuDichte");
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(Tastenwege, CtrlTabTurnsTheSheetsOfTheArbitraryPolygon)
{
    Oeffnen("ToolButt_beliebigVieleck");
    auto* reiter = f->Komp<TPageControl>(QStringLiteral("PageControlNotebook_BL"));
    ASSERT_NE(reiter, nullptr);
    TabKlick(1);
    Ecke("0", "0");
    ASSERT_EQ(reiter->ActivePage(), QStringLiteral("TSEingabe"));
    // From a field of the sheet, onwards and round at the end, and back.
    Feld("NumEdit_eingabeX")->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    const char* vor[] = {"TSPLUSEingabe", "TSGrafik", "TSEingabe"};
    for (const char* seite : vor) {
        Taste(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(reiter->ActivePage().toStdString(), seite);
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible() && reiter->isAncestorOf(w)) << "the focus left the sheets: " << Name(w);
    }
    Taste(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(reiter->ActivePage(), QStringLiteral("TSGrafik"));
    Taste(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(reiter->ActivePage(), QStringLiteral("TSEingabe"));
    EXPECT_EQ(Fokus(), "NumEdit_eingabeX");
    EXPECT_TRUE(boxen.boxen.empty());
}

// After a refusal the enter handlers wait for a change, but the dimension
// drawn in red is the one of the field the focus goes to, as it is when that
// field is entered without a box.
struct MarkenFall {
    const char* name;
    const char* modul;
    std::vector<Schritt> abweisen;
    const char* neu;
    std::function<int()> marke;
};

void PrintTo(const MarkenFall& c, std::ostream* os) { *os << c.name; }

class MarkeNachAbweisung : public Tastenwege, public ::testing::WithParamInterface<MarkenFall> {};

TEST_P(MarkeNachAbweisung, FollowsTheFocus)
{
    const MarkenFall& c = GetParam();
    Oeffnen(c.modul);
    Ausfuehren(c.abweisen);
    ASSERT_FALSE(boxen.boxen.empty()) << "no refusal";
    for (Qt::Key taste : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // On to the next field, past buttons, which mark nothing.
        QWidget* von = QApplication::focusWidget();
        Taste(taste);
        for (int i = 0; i < 12 && !qobject_cast<QLineEdit*>(QApplication::focusWidget()); ++i)
            Taste(taste);
        QWidget* zu = QApplication::focusWidget();
        ASSERT_TRUE(zu != von && qobject_cast<QLineEdit*>(zu)) << Name(zu);
        const int marke = c.marke();
        // The mark of that field, entered without a box.
        Klick(c.neu);
        zu->setFocus(Qt::MouseFocusReason);
        Abarbeiten();
        EXPECT_EQ(marke, c.marke()) << "after " << (taste == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " to " << Name(zu);
        Ausfuehren(c.abweisen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, MarkeNachAbweisung,
    ::testing::Values(
        MarkenFall{"Circle", "ToolButt_Kreis", {T("NumEdit_Kreis_Umfang", "0.002")}, "Button_Kreis_Neu",
                   [] { return int(G.MarkierungNr); }},
        MarkenFall{"AnyTriangle",
                   "ToolButt_SD",
                   {O("NumEditAlpha", "100"), O("NumEditBeta", "100"), O("NumEditSeiteA", "3"), B("NumEditSeiteB")},
                   "ButtonDreiNeu",
                   [] { return int(G.MarkierungDreieck); }},
        MarkenFall{"CircleSegment",
                   "ToolButt_Kreisab",
                   {O("NumEditKA_Radius", "10"), T("NumEditKR_Sehne", "30")},
                   "ButtonKrNeu",
                   [] { return int(G.MarkierungDreieck); }},
        MarkenFall{"HollowCylinder",
                   "ToolButt_Hohlzylinder",
                   {O("NumEdit_Koerper2", "2"), O("NumEdit_Koerper3", "4"), T("NumEdit_Koerper4", "1")},
                   "ButtonKoerperNeu",
                   [] { return int(G.MarkierungNr); }},
        MarkenFall{"Trapeze", "ToolButt_Trapez", {T("Num_TR_Alpha", "95")}, "Button_NEU_Trapez",
                   [] { return int(G.MarkierungNr); }},
        MarkenFall{"Belt",
                   "ToolButt_Riem",
                   {T("NumEdi_RiemD1", "100"), T("NumEdi_RiemD2", "100"), T("NumEdi_RiemL", "50")},
                   "ButtonRiemNeu",
                   [] { return int(G.RiemenEingabeFokus); }},
        MarkenFall{"CirclesAndLines",
                   "ToolButt_Riemen",
                   {T("Num_Riem_D1", "40"), T("Num_Riem_D2", "20"), T("Num_Riem_L", "10")},
                   "Btn_NeuRiemen",
                   [] { return int(G.RiemenEingabeFokus); }}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf::test
