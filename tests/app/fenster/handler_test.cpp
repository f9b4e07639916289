// The window's commands: every module command of the tool bar and the menu
// reaches its module, the carry buttons run exactly one position-list builder,
// select all per module, the way back to the start page, the start page's
// picture, the notebook height per page, print at the start page and the
// calculator command.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "app/fenster/spezial_handler.h"
#include "core/gemeinsam.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/notebook.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cf::test {
namespace {

// Records the module routines the handlers forward to while it lives.
class Aufrufe {
public:
    // The lambda captures this, so the recorder has to stay where it was built while it is
    // installed. Each reported name goes into namen as a std::string of its own, in call order.
    Aufrufe()
    {
        m_vorher = SetzeAufrufBeobachter([this](const char* r) { namen.emplace_back(r); });
    }
    // Puts back the observer that was installed before, so nested recorders work as long as they
    // end in reverse order of their creation.
    ~Aufrufe() { SetzeAufrufBeobachter(std::move(m_vorher)); }
    std::vector<std::string> namen;

private:
    AufrufBeobachter m_vorher;
};

// One window for all cases of a suite; each case starts on the start page.
class EinFenster : public ::testing::Test {
protected:
    // Derived fixtures inherit this pair, so each suite gets a fresh window while the cases within
    // one suite share it. Whatever a case changes in the window beyond what SetUp resets is still
    // there for the next case.
    static void SetUpTestSuite() { s_fenster = std::make_unique<Fenster>(); }
    static void TearDownTestSuite() { s_fenster.reset(); }
    // Resets the two things later cases depend on: the language, which the parameterized print and
    // calculator cases switch to "EN", and the open module. Memo texts, the window size and
    // enabled buttons are not reset here, so a case that resizes the window puts the size back
    // itself.
    void SetUp() override
    {
        G.Sprache = "DE";
        f()->Info1Click(nullptr);
        Abarbeiten();
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite; outside that span s_fenster is
    // empty.
    static TForm1* f() { return s_fenster->get(); }
    static inline std::unique_ptr<Fenster> s_fenster;
};

// The parameter itself becomes the last part of the test name, so values passed through here must
// be unique in their suite and made of letters, digits and underscores, as googletest requires.
std::string Name(const ::testing::TestParamInfo<const char*>& i) { return i.param; }

// ---- Module commands ----------------------------------------------------------

struct Befehl {
    // Serves as the test name, so it must be unique in the table even where two rows drive the
    // same button.
    const char* fall;
    const char* knopf;
    const char* menue;
    int nr;
    // Several modules share one page: numbers 5 to 8 all show "Kreis", and 1 and 24 both show
    // "N_Eck". The page alone therefore does not tell which module was reached, which is why nr is
    // compared as well.
    const char* seite;
};

// One row for each pairing of button and menu item. Number 21 has two rows because two menu items
// lead to it; its tool button is simply clicked in both.
const Befehl Befehle[] = {
    {"BeliebigesVieleck", "ToolButt_beliebigVieleck", "BeliebigesVieleck1", 20, "Beliebiges_Eck"},
    {"RegelmVieleck", "ToolButt_gl_Vieleck", "BeliebigesNEck1", 1, "N_Eck"},
    {"Lochkreis", "ToolButt_Lochkreis", "Lochkreisberechnung1", 2, "Lochkreis"},
    {"Abwicklung", "ToolButt_Abwicklung", "Zylinderabwicklung1", 3, "Zylinderabwicklung"},
    {"Stahlprofile", "ToolButt_Button_KG", "ProfileausStahl", 4, "Traeger"},
    {"Kreis", "ToolButt_Kreis", "Kreis1", 5, "Kreis"},
    {"Kreisring", "ToolButt_Kreisring", "Kreisring1", 6, "Kreis"},
    {"Rechteck", "ToolButt_Rechteck", "Rechteck1", 7, "Kreis"},
    {"Parallelogramm", "ToolButt_Parallelo", "Parallelogramm1", 8, "Kreis"},
    {"RechtwDreieck", "ToolButt_RD", "RechtDreieck1", 9, "Dreieck"},
    {"BelDreieck", "ToolButt_SD", "BeliebDreieck1", 10, "Dreieck"},
    {"Kreisabschnitt", "ToolButt_Kreisab", "Kreisabschnitt1", 11, "Kreisabschnitt"},
    {"Prisma", "ToolButt_Prisma", "Prisma1", 12, "Koerper"},
    {"Zylinder", "ToolButt_Zylinder", "Zylinder1", 13, "Koerper"},
    {"Hohlzylinder", "ToolButt_Hohlzylinder", "Hohlzylinder1", 14, "Koerper"},
    {"Pyramide", "ToolButt_Pyramide", "Pyramide1", 15, "Koerper"},
    {"Kegel", "ToolButt_Kegel", "Kegel1", 16, "Koerper"},
    {"Kugel", "ToolButt_Kugel", "Kugel1", 17, "Koerper"},
    {"Einheiten", "ToolButt_Einheiten", "Einheitenumrechnung1", 18, "Einheiten"},
    {"GradMinute", "ToolButt_GtoM", "GradMinuteGrad1", 19, "GradMinute"},
    {"KreiseGeraden", "ToolButt_Riemen", "Riemen1", 21, "Riemen"},
    {"KreiseGeradenZweitesMenue", "ToolButt_Riemen", "Kreiseund1", 21, "Riemen"},
    {"Dichte", "ToolButt_Dichte", "Dichte1", 22, "Dichte"},
    {"Trapez", "ToolButt_Trapez", "Trapez1", 23, "Trapez"},
    {"Ellipse", "ToolButt_Ellipse", "Ellipse1", 24, "N_Eck"},
    {"Kegelstumpf", "ToolButt_Kegelstumpf", "Kegelstumpf1", 25, "Koerper"},
    {"Pyramidenstumpf", "ToolButt_Pyramidenstumpf", "Pyramidenstumpf1", 26, "Koerper"},
    {"Riemen", "ToolButt_Riem", "Riemen2", 27, "Riem"},
    {"Positionsliste", "ToolButt_POSLISTE", "Viewer1", 100, "POS1"},
};

class ModulBefehl : public EinFenster, public ::testing::WithParamInterface<Befehl> {};

// Runs the same check after two routes to the module, first the tool button, then the menu item.
TEST_P(ModulBefehl, ToolButtonAndMenuItemReachTheSameModule)
{
    const Befehl& b = GetParam();
    // Shared by both routes; the trace carries the button's or the menu item's name, so a failure
    // shows which of the two went wrong.
    auto pruefen = [&](const char* wie) {
        SCOPED_TRACE(wie);
        EXPECT_EQ(G.ModulNr, b.nr);
        EXPECT_TRUE(f()->NotebookHaupt->isVisible());
        EXPECT_EQ(f()->NotebookHaupt->ActivePage(), QString::fromLatin1(b.seite));
    };
    QToolButton* knopf = f()->ToolKnopf(QString::fromLatin1(b.knopf));
    ASSERT_NE(knopf, nullptr);
    knopf->click();
    Abarbeiten();
    pruefen(b.knopf);

    // Without this step back the module would still be open from the button click, and the second
    // check would pass even if the menu item did nothing.
    f()->Info1Click(nullptr);
    Abarbeiten();
    ASSERT_EQ(G.ModulNr, ModulStartseite);
    QAction* menue = f()->Aktion(QString::fromLatin1(b.menue));
    ASSERT_NE(menue, nullptr);
    menue->trigger();
    Abarbeiten();
    pruefen(b.menue);
}

INSTANTIATE_TEST_SUITE_P(Alle, ModulBefehl, ::testing::ValuesIn(Befehle),
                         [](const auto& i) { return std::string(i.param.fall); });

// ---- Carry to the position list ---------------------------------------------------

struct Uebertrag {
    const char* fall;
    const char* knopf;
    // Written straight into G.ModulNr without opening the module, so a row can pair a button with
    // a number its own page would not have, such as BitBtnDreieck with 11.
    int nr;
    const char* builder;  // nullptr: none runs
};

// The same number can give different results depending on the button: 11 runs
// PosListeKreisabschnitt from BitBtnKreisabschnitt but nothing from BitBtnDreieck. The last three
// rows press a shared button with numbers that have no builder behind it.
const Uebertrag Uebertraege[] = {
    {"RegVieleck", "BitBtnNeck", 1, "PosListeRegVieleck"},
    {"EllipseUeberNeck", "BitBtnNeck", 24, "PosListeRegVieleck"},
    {"Lochkreis", "BitBtn_GL_in_POS", 2, "PosListeLochkreis"},
    {"Abwicklung", "BitBtnAB_in_pos", 3, "PosListeAbwicklung"},
    {"BVieleck", "BitBtn_inPOSListe1", 20, "PosListeBVieleck"},
    {"RechtwDreieck", "BitBtnDreieck", 9, "PosListeRechtwDreieck"},
    {"BelDreieck", "BitBtnDreieck", 10, "PosListeBelDreieck"},
    {"DreieckAusserhalb", "BitBtnDreieck", 11, nullptr},
    {"Kreisabschnitt", "BitBtnKreisabschnitt", 11, "PosListeKreisabschnitt"},
    {"Kreis", "BitBtnKreis", 5, "PosListeKreis"},
    {"Kreisring", "BitBtnKreis", 6, "PosListeKreisring"},
    {"Rechteck", "BitBtnKreis", 7, "PosListeRechteck"},
    {"Parallelogramm", "BitBtnKreis", 8, "PosListeParallelogramm"},
    {"Prisma", "BitBtnKoerper", 12, "PosListePrisma"},
    {"Zylinder", "BitBtnKoerper", 13, "PosListeZylinder"},
    {"Hohlzylinder", "BitBtnKoerper", 14, "PosListeHohlzylinder"},
    {"Pyramide", "BitBtnKoerper", 15, "PosListePyramide"},
    {"Kegel", "BitBtnKoerper", 16, "PosListeKegel"},
    {"Kugel", "BitBtnKoerper", 17, "PosListeKugel"},
    {"Kegelstumpf", "BitBtnKoerper", 25, "PosListeKegelstumpf"},
    {"Pyramidenstumpf", "BitBtnKoerper", 26, "PosListePyramidenstumpf"},
    {"Trapez", "BitBtnTrapez", 23, "PosListeTrapez"},
    {"Dichte", "BitBtnDichte", 22, "PosListeDichte"},
    {"KreiseGeraden", "BitBtnRiemen1", 21, "KreisGeradeInViewer"},
    {"Riemen", "BitBtn63", 27, "RiemenInViewer"},
    {"Einheiten", "BitBtnEinheiten", 18, "EinheitenInViewer"},
    {"Druckumrechnung", "BitBtn64", 18, "EinheitenInViewer"},
    {"GradMinute", "BitBtn65", 19, "GradMinuteInViewer"},
    {"GeteilterKnopfImPolygon", "BitBtnKreis", 1, nullptr},
    {"GeteilterKnopfAufStartseite", "BitBtnKreis", 50, nullptr},
    {"GeteilterKnopfInDerListe", "BitBtnKreis", 100, nullptr},
};

class UebertragKnopf : public EinFenster, public ::testing::WithParamInterface<Uebertrag> {};

// Presses the button while the start page is still showing; click() works on a hidden button too,
// so only the number set here stands for the module.
TEST_P(UebertragKnopf, RunsExactlyTheModulesBuilderOnce)
{
    const Uebertrag& u = GetParam();
    auto* knopf = f()->Komp<QPushButton>(QString::fromLatin1(u.knopf));
    ASSERT_NE(knopf, nullptr);
    // QPushButton::click() does nothing on a disabled button, so the rows that expect no builder
    // would pass without reaching the handler.
    knopf->setEnabled(true);
    G.ModulNr = u.nr;
    // Created right before the click, so the list holds only what the click sets off.
    Aufrufe aufrufe;
    knopf->click();
    Abarbeiten();
    if (u.builder) {
        // Comparing with a one-element list fails on no call, on a wrong builder and on a second
        // call alike. After a carry the window has moved on to the position list; without a
        // builder the number must stay as it was.
        EXPECT_EQ(aufrufe.namen, std::vector<std::string>{u.builder});
        EXPECT_EQ(G.ModulNr, ModulPositionsliste);
    } else {
        EXPECT_TRUE(aufrufe.namen.empty());
        EXPECT_EQ(G.ModulNr, u.nr);
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, UebertragKnopf, ::testing::ValuesIn(Uebertraege),
                         [](const auto& i) { return std::string(i.param.fall); });

// Each of the shared carry buttons reaches the one dispatch, whichever page it
// sits on.
TEST_F(EinFenster, EveryButtonOfTheSharedCarryReachesTheDispatch)
{
    for (const char* n : {"BitBtnKreis", "BitBtnKoerper", "BitBtnEinheiten", "BitBtn64", "BitBtn65", "BitBtnRiemen1",
                          "BitBtnDichte", "BitBtnTrapez", "BitBtn63"}) {
        SCOPED_TRACE(n);
        auto* knopf = f()->Komp<QPushButton>(QString::fromLatin1(n));
        ASSERT_NE(knopf, nullptr);
        knopf->setEnabled(true);
        // Set anew in each round because a carry changes the number to that of the position list.
        // With 6 everywhere, all nine buttons must run PosListeKreisring, which shows that the
        // number and not the button picks the builder.
        G.ModulNr = 6;
        Aufrufe aufrufe;
        knopf->click();
        EXPECT_EQ(aufrufe.namen, std::vector<std::string>{"PosListeKreisring"});
    }
}

// ---- Select all -----------------------------------------------------------------

struct Markieren {
    const char* fall;
    const char* knopf;
    const char* memo;  // nullptr: nothing selected
};

const Markieren MarkierFaelle[] = {
    {"RegVieleck", "ToolButt_gl_Vieleck", "Memo1"},    {"Ellipse", "ToolButt_Ellipse", "Memo1"},
    {"Lochkreis", "ToolButt_Lochkreis", "Memo_GL"},    {"Abwicklung", "ToolButt_Abwicklung", "Memo_Abwik"},
    {"BVieleck", "ToolButt_beliebigVieleck", "Memo_Be"}, {"Kreis", "ToolButt_Kreis", nullptr},
    {"Einheiten", "ToolButt_Einheiten", nullptr},
};

class AllesMarkieren : public EinFenster, public ::testing::WithParamInterface<Markieren> {};

// All four memos get text, not just the expected one, so a selection in the wrong memo shows up
// too. With memo at nullptr, as for Kreis, all four must stay unselected.
TEST_P(AllesMarkieren, SelectsTheWholeMemoOfTheModuleOnly)
{
    const Markieren& m = GetParam();
    f()->ToolKnopf(QString::fromLatin1(m.knopf))->click();
    Abarbeiten();
    const char* memos[] = {"Memo1", "Memo_GL", "Memo_Abwik", "Memo_Be"};
    for (const char* n : memos) {
        auto* memo = f()->Komp<QPlainTextEdit>(QString::fromLatin1(n));
        ASSERT_NE(memo, nullptr) << n;
        // Replacing the text also clears a selection left by an earlier case in the shared window.
        memo->setPlainText(QStringLiteral("N1 X10.000 Y0.000\nN2 X0.000 Y10.000\nEND"));
    }
    f()->AllesMakieren1->trigger();
    for (const char* n : memos) {
        auto* memo = f()->Komp<QPlainTextEdit>(QString::fromLatin1(n));
        const bool soll = m.memo && qstrcmp(m.memo, n) == 0;
        // Compares lengths and not texts, because selectedText() returns line breaks as U+2029
        // while toPlainText() returns "\n". Each is one character, so the full selection of this
        // text counts 39 on both sides.
        EXPECT_EQ(memo->textCursor().selectedText().size(), soll ? memo->toPlainText().size() : 0) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Module, AllesMarkieren, ::testing::ValuesIn(MarkierFaelle),
                         [](const auto& i) { return std::string(i.param.fall); });

TEST_F(EinFenster, SelectAllFocusesTheShownMemo)
{
    f()->ToolKnopf(QStringLiteral("ToolButt_Lochkreis"))->click();
    Abarbeiten();
    // Brings the memo into view first; a hidden widget cannot hold the keyboard focus, so the
    // final check would have nothing to find.
    f()->Button_GL_TextClick(nullptr);
    Abarbeiten();
    auto* memo = f()->Komp<QPlainTextEdit>(QStringLiteral("Memo_GL"));
    ASSERT_TRUE(memo->isVisible());
    f()->AllesMakieren1->trigger();
    Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

// ---- Back to the start page --------------------------------------------------------

class InfoVon : public EinFenster, public ::testing::WithParamInterface<const char*> {};

// Goes through the Info1 action, whereas SetUp calls the handler directly, so this also covers the
// wiring of the menu item. The assertion after the click makes sure a module was really open
// before the way back is tested.
TEST_P(InfoVon, ReturnsToTheStartPage)
{
    f()->ToolKnopf(QString::fromLatin1(GetParam()))->click();
    Abarbeiten();
    ASSERT_NE(G.ModulNr, ModulStartseite);
    f()->Aktion(QStringLiteral("Info1"))->trigger();
    Abarbeiten();
    EXPECT_EQ(G.ModulNr, ModulStartseite);
    EXPECT_FALSE(f()->NotebookHaupt->isVisible());
    EXPECT_TRUE(f()->Widget(QStringLiteral("RichEdi_Info"))->isVisible());
    EXPECT_FALSE(f()->ToolKnopf(QString::fromLatin1(GetParam()))->isChecked());
    // Nothing to copy or paste on the start page, and no module options.
    EXPECT_FALSE(f()->Kopieren1->isEnabled());
    EXPECT_FALSE(f()->Einfgen1->isEnabled());
    EXPECT_FALSE(f()->Option1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Seiten, InfoVon, ::testing::Values("ToolButt_Kreis", "ToolButt_POSLISTE"), Name);

// ---- The start page's picture ---------------------------------------------------------

TEST_F(EinFenster, DoubleClickOnThePictureTogglesTheDiagnosticsLine)
{
    QWidget* bild = f()->Widget(QStringLiteral("Image1"));
    auto* version = f()->Komp<QLabel>(QStringLiteral("Labell_version1"));
    ASSERT_TRUE(bild && version);
    ASSERT_TRUE(bild->isVisible());
    ASSERT_EQ(version->text(), QStringLiteral("Version 10.5"));

    // The first double click turns the line on, the second turns it off again. The second also
    // matters for later cases, since SetUp does not reset G.DiagnoseAnzeige or the label.
    QTest::mouseDClick(bild, Qt::LeftButton);
    Abarbeiten();
    EXPECT_EQ(G.DiagnoseAnzeige, 1);
    // The two placeholders take the window's current width and height, so a window of 1000 by 700
    // has to show "#96-1000-700-S0-P1.00".
    EXPECT_EQ(version->text(),
              QStringLiteral("#96-%1-%2-S0-P1.00").arg(f()->width()).arg(f()->height()));

    QTest::mouseDClick(bild, Qt::LeftButton);
    Abarbeiten();
    EXPECT_EQ(G.DiagnoseAnzeige, 0);
    EXPECT_EQ(version->text(), QStringLiteral("Version 10.5"));
}

// ---- Notebook height per page ------------------------------------------------------

TEST_F(EinFenster, ThePositionListTakesTheHeightBelowTheToolBarAndOthers542)
{
    const QSize vorher = f()->size();
    f()->ToolKnopf(QStringLiteral("ToolButt_POSLISTE"))->click();
    Abarbeiten();
    ASSERT_EQ(f()->NotebookHaupt->ActivePage(), QStringLiteral("POS1"));
    // Measured anew at every call, because both heights may change with the resize.
    auto frei = [this] { return f()->Zentrum()->height() - f()->ToolBar1->height(); };

    for (int fensterHoehe : {420, 900}) {
        SCOPED_TRACE(fensterHoehe);
        f()->resize(vorher.width(), fensterHoehe);
        Abarbeiten();
        // Confirms that the resize took effect: 420 must leave the central area below 600 and 900
        // must not. A window that refused to shrink or grow would otherwise test the same case
        // twice.
        ASSERT_EQ(f()->Zentrum()->height() < 600, fensterHoehe < 600);
        // At a window height of 420 the space below the tool bar is less than 542, so 542 is the
        // result; at 900 the free space decides.
        EXPECT_EQ(f()->NotebookHaupt->height(), std::max(542, frei()));
    }
    // The window is still at 900 here. This rules out that the maximum above came out as 542 in
    // both rounds and the free height was never used.
    EXPECT_GT(f()->NotebookHaupt->height(), 542);

    // Any other page: 542, however much room there is.
    f()->ToolKnopf(QStringLiteral("ToolButt_Kreis"))->click();
    Abarbeiten();
    EXPECT_EQ(f()->NotebookHaupt->height(), 542);
    // Calling the page handler again for the same page must leave the height alone, even in the
    // tall window.
    f()->NotebookHauptPageChanged(f()->NotebookHaupt);
    EXPECT_EQ(f()->NotebookHaupt->height(), 542);
    f()->resize(vorher);
    Abarbeiten();
}

// ---- Print command ----------------------------------------------------------------

class DruckAmStart : public EinFenster, public ::testing::WithParamInterface<const char*> {
protected:
    // The forms and the PDF path are global, so they are set up for each case and taken down again
    // in TearDown. The path points into the fixture's temporary folder, which lets a test tell
    // from the file's existence whether anything was printed.
    void SetUp() override
    {
        EinFenster::SetUp();
        Form2 = new TForm2(f());
        Form3 = new TForm3(f());
        ASSERT_TRUE(m_ordner.isValid());
        Drucker().SetzePdfDatei(Pdf());
    }
    // Runs even if the assertion in SetUp failed. The forms are deleted before the suite's window
    // goes, and their pointers are cleared so that nothing reaches a deleted form.
    void TearDown() override
    {
        Drucker().SetzePdfDatei(QString());
        delete Form3;
        Form3 = nullptr;
        delete Form2;
        Form2 = nullptr;
    }
    QString Pdf() const { return m_ordner.filePath(QStringLiteral("druck.pdf")); }

private:
    QTemporaryDir m_ordner;
};

TEST_P(DruckAmStart, NamesNoObjectAndPrintsNothing)
{
    G.Sprache = GetParam();
    FakeMeldungen boxen;
    bool gezeigt = false, druckModus = false;
    QString titel;
    // Queued before the click because the form is modal: the click does not return until the form
    // closes. The lambda runs inside the form's event loop, stores what it sees, tries to print
    // and closes the form, which lets the test go on.
    QTimer::singleShot(0, [&] {
        gezeigt = Form2->isVisible() && Form2->isModal();
        // isHidden() is true only when the widget itself was hidden, not merely because its parent
        // is not showing.
        druckModus = Form2->Notebookform2->isHidden();
        titel = Form2->LabelDruck->text();
        Form2->ButtonbeginDrucken->click();
        Form2->reject();
    });
    f()->ToolKnopf(QStringLiteral("ToolButt_Drucken"))->click();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(druckModus);
    EXPECT_EQ(titel, QString::fromUtf8(G.Sprache == "EN" ? "There is nothing to print."
                                                         : "Es liegt kein Objekt zum Drucken vor."));
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_TRUE(boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(Sprachen, DruckAmStart, ::testing::Values("DE", "EN"), Name);

// Uses the fixture without a parameter, so GetParam() must not be called here; the language stays
// at the "DE" from SetUp.
TEST_F(DruckAmStart, ThePositionListOpensItsOwnPrintForm)
{
    f()->ToolKnopf(QStringLiteral("ToolButt_POSLISTE"))->click();
    Abarbeiten();
    // Both start at the failing value, so the test also fails if the timer never gets to run.
    bool form3 = false, form2 = true;
    QTimer::singleShot(0, [&] {
        form3 = Form3->isVisible() && Form3->isModal();
        form2 = Form2->isVisible();
        Form3->reject();
    });
    f()->Aktion(QStringLiteral("Drucken1"))->trigger();
    EXPECT_TRUE(form3);
    EXPECT_FALSE(form2);
}

// ---- Calculator ----------------------------------------------------------------------

class Pfad {
public:
    // The environment belongs to the whole process, so programs started while this object lives
    // inherit the changed path too.
    explicit Pfad(const QByteArray& neu) : m_alt(qgetenv("PATH")) { qputenv("PATH", neu); }
    ~Pfad() { qputenv("PATH", m_alt); }

private:
    QByteArray m_alt;
};

class Taschenrechner : public EinFenster, public ::testing::WithParamInterface<const char*> {};

TEST_P(Taschenrechner, WithoutAnyOnThePathTellsTheUser)
{
    G.Sprache = GetParam();
    // An empty path leaves no folder to search, so the outcome does not depend on which
    // calculators the machine has installed.
    Pfad leer("");
    FakeMeldungen boxen;
    f()->ToolKnopf(QStringLiteral("ToolButt_Taschenrechner"))->click();
    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(boxen.boxen.size(), 1u);
    const auto& b = boxen.boxen.front();
    EXPECT_EQ(b.flags, MB_ICONINFORMATION);
    const bool en = G.Sprache == "EN";
    EXPECT_EQ(b.caption, QString::fromLatin1(en ? "Calculator" : "Taschenrechner"));
    EXPECT_TRUE(b.text.startsWith(QString::fromLatin1(en ? "No calculator program was found."
                                                        : "Es wurde kein Taschenrechner-Programm gefunden.")))
        << b.text.toStdString();
    // The message must name every program that was looked for, whatever the list holds.
    for (const QString& p : TaschenrechnerProgramme())
        EXPECT_TRUE(b.text.contains(p)) << p.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Taschenrechner, ::testing::Values("DE", "EN"), Name);

TEST_F(EinFenster, TheCalculatorCommandStartsTheFirstCalculatorOfTheList)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString marke = ordner.filePath(QStringLiteral("gestartet"));
    // Two candidates on the path, the later one of the list first there.
    for (const char* n : {"xcalc", "kcalc"}) {
        QFile skript(ordner.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        // Each script writes its own name into the marker file, so the content tells which one
        // ran. The quotes keep a folder name with spaces in one piece.
        skript.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n").arg(QString::fromLatin1(n), marke).toUtf8());
        // Closed before it is made executable and run, since Linux refuses to execute a file that
        // is still open for writing.
        skript.close();
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    }
    // Replaces the path instead of extending it, so an installed calculator cannot win. The
    // scripts still run, as they name /bin/sh in full and echo is built into the shell.
    Pfad pfad(ordner.path().toLocal8Bit());
    EXPECT_EQ(TaschenrechnerFinden(), ordner.filePath(QStringLiteral("kcalc")));

    FakeMeldungen boxen;
    f()->Aktion(QStringLiteral("Taschenrechner1"))->trigger();
    EXPECT_TRUE(boxen.boxen.empty());
    // The script runs in a process of its own, so the test waits up to five seconds. Existence is
    // not enough: the shell creates the file for the redirection before echo writes to it, and an
    // early read would find it empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marke) && QFileInfo(marke).size() > 0; }, 5000));
    QFile gelesen(marke);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    EXPECT_EQ(gelesen.readAll().trimmed(), QByteArray("kcalc"));
}

}  // namespace
}  // namespace cf::test
