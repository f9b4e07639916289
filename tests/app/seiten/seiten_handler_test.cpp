// The handlers of the body, unit-conversion, degree-minute and triangle
// pages: the dimension each body field marks, where Enter leads, which
// conversions the fields start, and the triangle's sketch buttons.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "app/fenster/spezial_handler.h"
#include "core/gemeinsam.h"
#include "widgets/numedit.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace cf::test {
namespace {

// Collects the names reported to the call observer, in call order, while the object lives. The
// constructor keeps the observer it replaces and the destructor puts it back, so nested objects
// must end in reverse order of creation. The installed lambda holds this, so the object must not
// be copied or moved.
class Aufrufe {
public:
    Aufrufe()
    {
        m_vorher = SetzeAufrufBeobachter([this](const char* r) { namen.emplace_back(r); });
    }
    ~Aufrufe() { SetzeAufrufBeobachter(std::move(m_vorher)); }
    int Anzahl(const char* routine) const { return int(std::count(namen.begin(), namen.end(), routine)); }
    std::vector<std::string> namen;

private:
    AufrufBeobachter m_vorher;
};

// One window serves all tests of a suite, so whatever a test changes in its widgets is still there
// for the next one. SetUp renews only the language and runs Info1Click; each test then opens its
// own page through Modul.
class Seiten : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fenster = std::make_unique<Fenster>(); }
    static void TearDownTestSuite() { s_fenster.reset(); }
    void SetUp() override
    {
        G.Sprache = "DE";
        f()->Info1Click(nullptr);
        Abarbeiten();
    }
    static TForm1* f() { return s_fenster->get(); }
    static TNumEdit* Feld(const QString& n) { return f()->Num(n); }
    static TNumEdit* Zeile(int n) { return Feld(QStringLiteral("NumEdit_Koerper%1").arg(n)); }
    static void Modul(const char* knopf)
    {
        f()->ToolKnopf(QString::fromLatin1(knopf))->click();
        Abarbeiten();
    }
    // Qt sends no focus event to a widget that already has the focus, so a handler runs here only
    // if the focus was elsewhere before. The widget must also be visible to receive it at once.
    static void Fokus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        Abarbeiten();
    }
    static inline std::unique_ptr<Fenster> s_fenster;
};

// ---- Body page: marked dimension ------------------------------------------------

struct Koerper {
    const char* fall;
    const char* knopf;
    int nr;
    std::array<int, 8> markierung;  // rows 1 to 8
};

// Entry z - 1 of the array is the mark expected for row z. For the Kegelstumpf, row 2 marks 6, row
// 6 marks 7 and row 7 marks 5. Two rows may share a mark, as rows 1 and 2 of the Zylinder do.
const Koerper KoerperFaelle[] = {
    {"Prisma", "ToolButt_Prisma", 12, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"Zylinder", "ToolButt_Zylinder", 13, {1, 1, 2, 3, 4, 6, 7, 8}},
    {"Hohlzylinder", "ToolButt_Hohlzylinder", 14, {1, 1, 2, 3, 4, 6, 7, 8}},
    {"Pyramide", "ToolButt_Pyramide", 15, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"Kegel", "ToolButt_Kegel", 16, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"Kugel", "ToolButt_Kugel", 17, {1, 1, 2, 3, 4, 6, 7, 8}},
    {"Kegelstumpf", "ToolButt_Kegelstumpf", 25, {1, 6, 2, 3, 4, 7, 5, 8}},
    {"Pyramidenstumpf", "ToolButt_Pyramidenstumpf", 26, {1, 2, 3, 4, 5, 6, 7, 8}},
};

class KoerperFeld : public Seiten, public ::testing::WithParamInterface<Koerper> {};

TEST_P(KoerperFeld, EachFieldMarksItsDimensionAndRedraws)
{
    const Koerper& k = GetParam();
    Modul(k.knopf);
    ASSERT_EQ(G.ModulNr, k.nr);
    // Rows 7 and 8 show only for the bodies that use them; here all eight.
    for (int z = 1; z <= 8; ++z)
        Zeile(z)->show();
    {
        // The NEW button marks nothing. (The set-up left the focus in row 1.)
        Aufrufe aufrufe;
        // This step also takes the focus out of row 1, so that the first pass of the loop below
        // really enters that row.
        Fokus(f()->Widget(QStringLiteral("ButtonKoerperNeu")));
        EXPECT_EQ(G.MarkierungNr, 0);
        EXPECT_EQ(aufrufe.Anzahl("KoerperZeichnen"), 1);
    }
    for (int z = 1; z <= 8; ++z) {
        SCOPED_TRACE(z);
        // No row expects -1, so a handler that did nothing is noticed. Without this, row 2 of the
        // Zylinder would pass on the 1 left by row 1.
        G.MarkierungNr = -1;
        Aufrufe aufrufe;
        Fokus(Zeile(z));
        ASSERT_EQ(QApplication::focusWidget(), Zeile(z));
        EXPECT_EQ(G.MarkierungNr, k.markierung[z - 1]);
        // The recorder is new in each pass, so this means one redraw per field entered, not one in
        // total.
        EXPECT_EQ(aufrufe.Anzahl("KoerperZeichnen"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperFeld, ::testing::ValuesIn(KoerperFaelle),
                         [](const auto& i) { return std::string(i.param.fall); });

// ---- Body page: Enter ---------------------------------------------------------

struct EnterFall {
    const char* fall;
    const char* knopf;
    int zeile;
    bool entertaste;  // the field's own Enter moves on
    int ziel;         // row that gets the focus; 0: the page's rule does not act
};

// Row 5 depends on the body: Prisma and Kegel lead to row 1, Zylinder and Pyramide to row 2. Row 7
// leads to row 1 for the Kegelstumpf but not for the Pyramidenstumpf. The last two cases repeat
// rows that have a rule, with the field's own Enter switched on, which must keep the rule from
// acting.
const EnterFall EnterFaelle[] = {
    {"Zeile4ZurZweiten", "ToolButt_Prisma", 4, false, 2},
    {"Zeile5PrismaZurErsten", "ToolButt_Prisma", 5, false, 1},
    {"Zeile5KegelZurErsten", "ToolButt_Kegel", 5, false, 1},
    {"Zeile5ZylinderZurZweiten", "ToolButt_Zylinder", 5, false, 2},
    {"Zeile5PyramideZurZweiten", "ToolButt_Pyramide", 5, false, 2},
    {"Zeile6ZurErsten", "ToolButt_Hohlzylinder", 6, false, 1},
    {"Zeile7KegelstumpfZurErsten", "ToolButt_Kegelstumpf", 7, false, 1},
    {"Zeile7SonstNicht", "ToolButt_Pyramidenstumpf", 7, false, 0},
    {"Zeile8ZurErsten", "ToolButt_Pyramidenstumpf", 8, false, 1},
    {"Zeile4MitEigenemEnterNicht", "ToolButt_Prisma", 4, true, 0},
    {"Zeile6MitEigenemEnterNicht", "ToolButt_Zylinder", 6, true, 0},
};

class KoerperEnter : public Seiten, public ::testing::WithParamInterface<EnterFall> {};

TEST_P(KoerperEnter, LeadsToTheFieldOfTheRule)
{
    const EnterFall& e = GetParam();
    Modul(e.knopf);
    for (int z = 1; z <= 8; ++z)
        Zeile(z)->show();
    TNumEdit* feld = Zeile(e.zeile);
    // The field belongs to the shared window, so its setting is kept here and put back at the end
    // for the cases that follow.
    const bool vorher = feld->Entertaste();
    feld->SetEntertaste(e.entertaste);
    Fokus(feld);
    ASSERT_EQ(QApplication::focusWidget(), feld);
    QTest::keyClick(feld, Qt::Key_Return);
    Abarbeiten();
    QWidget* jetzt = QApplication::focusWidget();
    if (e.ziel) {
        EXPECT_EQ(jetzt, Zeile(e.ziel)) << (jetzt ? jetzt->objectName().toStdString() : "none");
    } else {
        // Where the focus goes without the rule is left open; it only must not be row 1 or 2, the
        // two targets the rule has in the table.
        EXPECT_NE(jetzt, Zeile(1));
        EXPECT_NE(jetzt, Zeile(2));
    }
    feld->SetEntertaste(vorher);
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperEnter, ::testing::ValuesIn(EnterFaelle),
                         [](const auto& i) { return std::string(i.param.fall); });

TEST_F(Seiten, ARefusedKeyInABodyFieldLeavesTheFocusWhereItIs)
{
    Modul("ToolButt_Prisma");
    TNumEdit* feld = Zeile(4);
    feld->SetEntertaste(false);
    Fokus(feld);
    // Row 4 is chosen because Enter would lead from it to row 2 in this state, so staying put
    // shows that another key does not set off the rule.
    QTest::keyClick(feld, 'x');
    Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), feld);
    feld->SetEntertaste(true);
}

// ---- Degree-minute page -------------------------------------------------------------

struct GradFall {
    const char* fall;
    const char* feld;
    const char* text;
    int umwandlungen;
};

// Only a value above zero in one of the two decimal fields is converted: 12.5 gives one call,
// while an empty field and 0 give none. The degree field gives none even with 12.
const GradFall GradFaelle[] = {
    {"DeziLeer", "NumEditGtoM_Dezi", "", 0},
    {"DeziNull", "NumEditGtoM_Dezi", "0", 0},
    {"DeziWinkel", "NumEditGtoM_Dezi", "12.5", 1},
    {"GonLeer", "NumEditGtoM_400", "", 0},
    {"GonWinkel", "NumEditGtoM_400", "50", 1},
    {"GradFeldNie", "NumEditGtoM_Grad", "12", 0},
};

class GradMinuteVerlassen : public Seiten, public ::testing::WithParamInterface<GradFall> {};

TEST_P(GradMinuteVerlassen, ConvertsOnlyAnAngleAboveZeroInADecimalField)
{
    const GradFall& g = GetParam();
    Modul("ToolButt_GtoM");
    ASSERT_EQ(G.ModulNr, 19);
    TNumEdit* feld = Feld(QString::fromLatin1(g.feld));
    Fokus(feld);
    // Created after the field has the focus, so calls made by opening the page or entering the
    // field are not counted.
    Aufrufe aufrufe;
    QTest::keyClicks(feld, QString::fromLatin1(g.text));
    // The button is only focused, not clicked, so a conversion counted here comes from leaving the
    // field.
    Fokus(f()->Widget(QStringLiteral("ButtonUmwandeln")));
    EXPECT_EQ(aufrufe.Anzahl("GradMinuteUmwandeln"), g.umwandlungen);
    // Every change (each key, the re-formatting on leaving) checks the
    // fields of its kind only.
    const bool dezimal = qstrcmp(g.feld, "NumEditGtoM_Grad") != 0;
    // A lower bound, since re-formatting may add checks to those of the keys: "12.5" needs at
    // least 4. For an empty text the bound is 0.
    EXPECT_GE(aufrufe.Anzahl(dezimal ? "GradMinuteDeziPruefen" : "GradMinuteGradPruefen"), int(qstrlen(g.text)));
    EXPECT_EQ(aufrufe.Anzahl(dezimal ? "GradMinuteGradPruefen" : "GradMinuteDeziPruefen"), 0);
}

INSTANTIATE_TEST_SUITE_P(Felder, GradMinuteVerlassen, ::testing::ValuesIn(GradFaelle),
                         [](const auto& i) { return std::string(i.param.fall); });

TEST_F(Seiten, TheDegreeMinuteButtonsConvertAndClear)
{
    Modul("ToolButt_GtoM");
    Aufrufe aufrufe;
    f()->Komp<QPushButton>(QStringLiteral("ButtonUmwandeln"))->click();
    f()->Komp<QPushButton>(QStringLiteral("ButtonGtoM_Neu"))->click();
    // Comparing the whole list checks the order and also that no other observed routine ran. A
    // click from code does not move the focus, so no field is entered or left in between.
    EXPECT_EQ(aufrufe.namen, (std::vector<std::string>{"GradMinuteUmwandeln", "GradMinuteNeu"}));
}

// ---- Unit conversion page ---------------------------------------------------------

TEST_F(Seiten, UnitRowsConvertWhenEnteredAndTheLastRowLeadsBack)
{
    Modul("ToolButt_Einheiten");
    ASSERT_EQ(G.ModulNr, 18);
    Aufrufe aufrufe;
    Fokus(Feld(QStringLiteral("NumEditEinheit3")));
    // Checked before the last row is entered, as that could add a conversion of its own.
    EXPECT_EQ(aufrufe.Anzahl("EinheitUmrechnen"), 1);
    TNumEdit* letzte = Feld(QStringLiteral("NumEditEinheit7"));
    Fokus(letzte);
    QTest::keyClick(letzte, Qt::Key_Return);
    Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), Feld(QStringLiteral("NumEditEinheit1")));
}

TEST_F(Seiten, ThePressurePageOpensLeadsBackAndClosesToMetricLengths)
{
    Modul("ToolButt_Einheiten");
    // Areas are chosen first, so that ending at lengths is not just a return to the unit kind
    // shown before.
    f()->Komp<QPushButton>(QStringLiteral("ButtonFlaeche"))->click();
    QWidget* druck = f()->Widget(QStringLiteral("NotebookDruck"));
    f()->Komp<QPushButton>(QStringLiteral("ButtonDruck"))->click();
    Abarbeiten();
    ASSERT_TRUE(druck->isVisible());

    // Stays in place until the end of the test, so the length list may be loaded once in all,
    // counting both the moves between fields and the closing.
    Aufrufe aufrufe;
    Fokus(Feld(QStringLiteral("NumEdi_D05")));
    EXPECT_EQ(aufrufe.Anzahl("EinheitDruckUmrechnen"), 1);
    TNumEdit* letzte = Feld(QStringLiteral("NumEdi_D20"));
    Fokus(letzte);
    QTest::keyClick(letzte, Qt::Key_Return);
    Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), Feld(QStringLiteral("NumEdi_D01")));

    f()->Komp<QPushButton>(QStringLiteral("ButtonDruchOK"))->click();
    Abarbeiten();
    EXPECT_FALSE(druck->isVisible());
    EXPECT_EQ(aufrufe.Anzahl("EinheitenLaengeListe"), 1);
    EXPECT_FALSE(f()->Widget(QStringLiteral("ButtonLaenge"))->isEnabled());
}

// The sketch buttons of the right triangle act as a radio group: the one
// of the sketch shown is disabled, whichever was pressed before.
TEST_F(Seiten, TriangleSketchButtonsActAsARadioGroup)
{
    Modul("ToolButt_RD");
    const std::array<QPushButton*, 3> knoepfe = {f()->Button_D1, f()->Button_D2, f()->Button_D3};
    for (QPushButton* k : knoepfe)
        ASSERT_NE(k, nullptr);
    EXPECT_EQ(G.SkizzenArt, 1) << "the set-up shows the first sketch";
    // Starting from sketch 1, no sketch follows itself, because a disabled button ignores the
    // click. Sketch 2 is reached once from 3 and once from 1, which shows that the button pressed
    // before has no influence.
    for (int art : {3, 2, 1, 2}) {
        knoepfe[art - 1]->click();
        Abarbeiten();
        EXPECT_EQ(G.SkizzenArt, art);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(knoepfe[i]->isEnabled(), i != art - 1) << "sketch " << art << ", button " << i + 1;
    }
}

}  // namespace
}  // namespace cf::test
