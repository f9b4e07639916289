// F1 through the live window, in both languages: wherever the focus is and
// whatever is open (a module just chosen, after its NEW, after a tab or view
// change, the print forms and their auxiliary pages, a highlighted menu
// item), the help viewer shows the topic of the focused control, else of its
// page, else of its form. Each module opens with its first input focused.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "help/hilfe_backend.h"
#include "help/hilfe_viewer.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace cf::test {
namespace {

struct Thema {
    const char* deutsch;
    const char* englisch;
};

constexpr Thema kDrucken{"Drucken", "Printing"};
constexpr Thema kTasten{"Funktionstasten F2 bis F11", "Function keys F2 to F11"};
constexpr Thema kInhalt{"Inhalt", "Contents"};

// A live window with its print forms, as the program builds them, whose help
// requests reach the real viewer; English when asked.
class F1Fenster {
public:
    explicit F1Fenster(bool englisch)
    {
        SetzeHilfeBackend(&m_viewer);
        Form2 = new TForm2(f.get());
        DruckFormVerbinden(Form2);
        Form3 = new TForm3(f.get());
        PositionslisteDruckVerbinden(Form3);
        if (englisch)
            f->Aktion(QStringLiteral("ENEnglisch1"))->trigger();
        Abarbeiten();
    }
    ~F1Fenster()
    {
        // The forms are the window's children and go with it.
        Form2 = nullptr;
        Form3 = nullptr;
    }

    // The title the viewer shows after F1 pressed in `ziel` ("" when none
    // opened).
    std::string F1(QWidget* ziel)
    {
        if (HilfeViewer* v = m_viewer.Viewer())
            v->Browser()->clear();
        if (!qobject_cast<QMenu*>(ziel->window()))
            Aktivieren(ziel->window());
        QTest::keyClick(ziel, Qt::Key_F1);
        Abarbeiten();
        HilfeViewer* v = m_viewer.Viewer();
        return v && v->isVisible() ? v->Browser()->documentTitle().toStdString() : std::string();
    }
    // The viewer opened by the last F1 took the activation; the user comes
    // back to the window before a click or a key in it.
    static void Aktivieren(QWidget* fenster)
    {
        fenster->activateWindow();
        for (int i = 0; i < 50 && QApplication::activeWindow() != fenster; ++i)
            QApplication::processEvents();
        Abarbeiten();
    }
    std::string F1ImFokus()
    {
        Aktivieren(f.get());
        return F1(QApplication::focusWidget() ? QApplication::focusWidget() : f.get());
    }

    // Opens a form by `oeffnen` and, while it shows, presses F1 in the
    // control `ziel` names (the form itself for nullptr) with the focus there.
    std::string F1ImFormular(QDialog* form, const std::function<void()>& oeffnen, const char* ziel)
    {
        std::string titel = "(form not shown)";
        QTimer::singleShot(0, form, [&] {
            QWidget* w = ziel ? form->findChild<QWidget*>(QString::fromLatin1(ziel)) : form;
            if (!w) {
                titel = std::string("(no control ") + ziel + ")";
            } else {
                if (ziel)
                    w->setFocus(Qt::OtherFocusReason);
                Abarbeiten();
                titel = F1(w);
            }
            form->reject();
        });
        QTimer::singleShot(30000, form, [form] { form->reject(); });  // never hang
        oeffnen();
        return titel;
    }

    void Modul(const char* toolKnopf)
    {
        Aktivieren(f.get());
        f->ToolKnopf(QString::fromLatin1(toolKnopf))->click();
        Abarbeiten();
    }
    void Klick(const char* name)
    {
        auto* b = f->Komp<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        Aktivieren(f.get());
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        Abarbeiten();
    }

private:
    QtHilfeBackend m_viewer;  // outlives the window, which closes it

public:
    FakeMeldungen boxen;  // the language notice and the polygon's refusals
    Fenster f;
};

std::string Erwartet(const Thema& t, bool englisch) { return englisch ? t.englisch : t.deutsch; }

std::string Sprache(bool englisch) { return englisch ? "EN" : "DE"; }

// ---------------------------------------------------------------- each module

struct ModulFall {
    const char* name;
    const char* toolKnopf;
    const char* erstesFeld;  // focused right after the switch
    const char* neuKnopf;    // its NEW button (nullptr: none on the first view)
    Thema thema;
};

const ModulFall kModule[] = {
    {"RegVieleck", "ToolButt_gl_Vieleck", "Num_nDurchmesser", "Button_nNeu", {"Regelmäßiges Vieleck", "Regular polygon"}},
    {"Lochkreis", "ToolButt_Lochkreis", "Num_GL_D", "Button_GL_Neu", {"Lochkreis", "Regular bolt circle"}},
    {"Abwicklung", "ToolButt_Abwicklung", "NumEdit_Abwik_D", "Button_Neu_Abwik",
     {"Zylinderabwicklung", "Cylindrical development"}},
    {"Stahlprofile", "ToolButt_Button_KG", "ListBox1", "Button_GewichtNeu",
     {"Profile aus Stahl (kg/m)", "Steel profiles (kg/m)"}},
    {"Kreis", "ToolButt_Kreis", "NumEdit_Kreis_D", "Button_Kreis_Neu", {"Kreis", "Circle"}},
    {"Kreisring", "ToolButt_Kreisring", "NumEdit_Kreis_D", "Button_Kreis_Neu", {"Kreisring", "Annulus"}},
    {"Rechteck", "ToolButt_Rechteck", "NumEditReck_a", "Button_Rechteck_Neu", {"Rechteck", "Rectangle"}},
    {"Parallelogramm", "ToolButt_Parallelo", "NumEditReck_a", "Button_Rechteck_Neu", {"Parallelogramm", "Parallelogram"}},
    {"RechtwDreieck", "ToolButt_RD", "NumEditSeiteA", "ButtonDreiNeu", {"Rechtwinkliges Dreieck", "Right triangle"}},
    {"BelDreieck", "ToolButt_SD", "NumEditSeiteA", "ButtonDreiNeu", {"Beliebiges Dreieck", "Any triangle"}},
    {"Kreisabschnitt", "ToolButt_Kreisab", "NumEditKA_Radius", "ButtonKrNeu", {"Kreisabschnitt", "Segment of a circle"}},
    {"Prisma", "ToolButt_Prisma", "NumEdit_Koerper1", "ButtonKoerperNeu", {"Prisma (Quader)", "Prism (cuboid)"}},
    {"Zylinder", "ToolButt_Zylinder", "NumEdit_Koerper2", "ButtonKoerperNeu", {"Zylinder", "Cylinder"}},
    {"Hohlzylinder", "ToolButt_Hohlzylinder", "NumEdit_Koerper2", "ButtonKoerperNeu", {"Hohlzylinder", "Hollow cylinder"}},
    {"Pyramide", "ToolButt_Pyramide", "NumEdit_Koerper1", "ButtonKoerperNeu", {"Pyramide", "Pyramid"}},
    {"Kegel", "ToolButt_Kegel", "NumEdit_Koerper1", "ButtonKoerperNeu", {"Kegel", "Cone"}},
    {"Kugel", "ToolButt_Kugel", "NumEdit_Koerper2", "ButtonKoerperNeu", {"Kugel", "Sphere"}},
    {"Einheiten", "ToolButt_Einheiten", "NumEditEinheit1", "ButtonEinheitNeu", {"Einheitenumrechnung", "Unit conversion"}},
    {"GradMinute", "ToolButt_GtoM", "NumEditGtoM_Dezi", "ButtonGtoM_Neu", {"Grad-Minuten-Grad", "Degree-minute-degree"}},
    // Opens on its graphic tab, whose one input is the line number.
    {"BelVieleck", "ToolButt_beliebigVieleck", "SpinEdit_Lang", nullptr, {"Beliebiges Vieleck", "Any polygon"}},
    {"KreiseGeraden", "ToolButt_Riemen", "Num_Riem_D1", "Btn_NeuRiemen",
     {"Kreise und Geraden zueinander", "Circles and lines"}},
    {"Dichte", "ToolButt_Dichte", "Num_Dichte_A", "Button_NeuDichte", {"Dichte und Gewicht", "Density and weight"}},
    {"Trapez", "ToolButt_Trapez", "Num_TR_L1", "Button_NEU_Trapez", {"Trapez", "Trapezoid"}},
    {"Ellipse", "ToolButt_Ellipse", "Num_nInnkreis", "Button_nNeu", {"Ellipse", "Ellipse"}},
    {"Kegelstumpf", "ToolButt_Kegelstumpf", "NumEdit_Koerper1", "ButtonKoerperNeu", {"Kegelstumpf", "Truncated cone"}},
    {"Pyramidenstumpf", "ToolButt_Pyramidenstumpf", "NumEdit_Koerper1", "ButtonKoerperNeu",
     {"Pyramidenstumpf", "Truncated pyramid"}},
    {"Riemen", "ToolButt_Riem", "NumEdi_RiemD1", "ButtonRiemNeu", {"Riemen", "Belt"}},
    {"Positionsliste", "ToolButt_POSLISTE", "Edi_POS_oben1", nullptr, {"Positionsliste (Viewer)", "Position list (viewer)"}},
};

void PrintTo(const ModulFall& fall, std::ostream* os) { *os << fall.name; }

class F1Modul : public ::testing::TestWithParam<std::tuple<ModulFall, bool>> {};

TEST_P(F1Modul, ErstesFeldUndThemaNachWechselUndNeu)
{
    const auto& [fall, englisch] = GetParam();
    F1Fenster w(englisch);
    const std::string thema = Erwartet(fall.thema, englisch);
    // Coming from another module, as a user switches.
    w.Modul(fall.toolKnopf == std::string("ToolButt_Kreis") ? "ToolButt_Lochkreis" : "ToolButt_Kreis");
    w.Modul(fall.toolKnopf);

    QWidget* fokus = QApplication::focusWidget();
    EXPECT_EQ(fokus ? fokus->objectName().toStdString() : std::string("(none)"), fall.erstesFeld);
    EXPECT_EQ(w.F1ImFokus(), thema) << "right after the switch";

    // Keys typed right away go into the first field.
    if (auto* feld = qobject_cast<QLineEdit*>(fokus)) {
        QTest::keyClicks(feld, QStringLiteral("7"));
        EXPECT_TRUE(feld->text().contains(QLatin1Char('7'))) << feld->text().toStdString();
    }

    // With the focus resting on no control, the page showing answers.
    F1Fenster::Aktivieren(w.f.get());
    w.f->Zentrum()->setFocus(Qt::OtherFocusReason);
    Abarbeiten();
    EXPECT_EQ(w.F1(w.f.get()), thema) << "no control focused";

    if (fall.neuKnopf) {
        w.Klick(fall.neuKnopf);
        EXPECT_EQ(w.F1ImFokus(), thema) << "after NEW";
    }
}

INSTANTIATE_TEST_SUITE_P(AlleModule, F1Modul, ::testing::Combine(::testing::ValuesIn(kModule), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Sprache(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- tabs, forms, menus

class F1Ort : public ::testing::TestWithParam<bool> {};

TEST_P(F1Ort, NachTabOderAnsichtswechselBleibtEsDasThemaDesModuls)
{
    const bool englisch = GetParam();
    F1Fenster w(englisch);

    w.Modul("ToolButt_beliebigVieleck");
    // Input, PLUS input (refused without a corner, back to input), graphic.
    auto* pc = w.f->Komp<TPageControl>(QStringLiteral("PageControlNotebook_BL"));
    ASSERT_NE(pc, nullptr);
    for (int tab : {1, 2, 0}) {
        QTabBar* bar = pc->TabBar();
        F1Fenster::Aktivieren(w.f.get());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        Abarbeiten();
        EXPECT_EQ(w.F1ImFokus(), Erwartet({"Beliebiges Vieleck", "Any polygon"}, englisch)) << "tab " << tab;
    }
    F1Fenster::Aktivieren(w.f.get());
    pc->SetActivePage(QStringLiteral("TSEingabe"));
    Abarbeiten();
    w.Klick("Button_Neu_B_eck");
    EXPECT_EQ(w.F1ImFokus(), Erwartet({"Beliebiges Vieleck", "Any polygon"}, englisch)) << "after NEW";

    w.Modul("ToolButt_Lochkreis");
    for (const char* knopf : {"Button_GL_Text", "ButtonXY_GL_Lochkreis", "Button_GL_Grafik"}) {
        w.Klick(knopf);
        EXPECT_EQ(w.F1ImFokus(), Erwartet({"Lochkreis", "Regular bolt circle"}, englisch)) << knopf;
    }

    // The pressure page inside the unit conversion.
    w.Modul("ToolButt_Einheiten");
    w.Klick("ButtonDruck");
    EXPECT_EQ(w.F1ImFokus(), Erwartet({"Einheitenumrechnung", "Unit conversion"}, englisch)) << "pressure page";
}

TEST_P(F1Ort, DruckformulareUndIhreHilfsseiten)
{
    const bool englisch = GetParam();
    F1Fenster w(englisch);
    const std::string drucken = Erwartet(kDrucken, englisch);
    auto drucker = [&w] { w.f->SpeedDruckerClick(nullptr); };

    w.Modul("ToolButt_Lochkreis");
    EXPECT_EQ(w.F1ImFormular(Form2, drucker, "ButtonbeginDrucken"), drucken) << "print form, a button";
    EXPECT_EQ(w.F1ImFormular(Form2, drucker, nullptr), drucken) << "print form itself";

    w.Modul("ToolButt_RD");
    EXPECT_EQ(w.F1ImFormular(Form2, [&w] { w.f->Umkreis1Click(nullptr); }, nullptr), drucken) << "circumcircle";
    w.Modul("ToolButt_SD");
    EXPECT_EQ(w.F1ImFormular(Form2, [&w] { w.f->Dreieck_GMGClick(nullptr); }, "Butt_GTM3"), drucken)
        << "degree-minute";
    w.Modul("ToolButt_Kreisab");
    EXPECT_EQ(w.F1ImFormular(Form2, [&w] { w.f->Umkreis1Click(nullptr); }, nullptr), drucken)
        << "circle segment areas";

    auto tasten = [&w] { w.f->FTastenbelegungeinstellen1Click(nullptr); };
    EXPECT_EQ(w.F1ImFormular(Form2, tasten, "NumEdit_F2"), Erwartet(kTasten, englisch)) << "function-key field";
    EXPECT_EQ(w.F1ImFormular(Form2, tasten, "NumEdit_F11"), Erwartet(kTasten, englisch)) << "function-key field";

    w.Modul("ToolButt_POSLISTE");
    EXPECT_EQ(w.F1ImFormular(Form3, drucker, "ButtonbeginDrucken"), drucken) << "position-list print form";
    EXPECT_EQ(w.F1ImFormular(Form3, drucker, nullptr), drucken) << "position-list print form itself";
}

TEST_P(F1Ort, HervorgehobenerMenuepunkt)
{
    const bool englisch = GetParam();
    F1Fenster w(englisch);
    w.Modul("ToolButt_Kreis");
    struct Fall {
        const char* menue;
        const char* punkt;
        Thema thema;
    };
    const Fall faelle[] = {
        {"Bearbeiten1Menue", "Runden3", {"Bedienung", "Operation"}},
        {"Bearbeiten1Menue", "FTastenbelegungeinstellen1", kTasten},
        {"Bearbeiten1Menue", "FTastenbelegung1", kTasten},
        {"FTastenbelegung1Menue", "F05", kTasten},
        {"Einstellungen1Menue", "Gadeinstellungen", {"Winkeleinheit: Grad oder Gon", "Angle unit: degrees or gon"}},
        {"OptKoerperMenue", "Kugel1", {"Kugel", "Sphere"}},
        {"OptWeitereMenue", "Einheitenumrechnung1", {"Einheitenumrechnung", "Unit conversion"}},
        {"Optionen1Menue", "Drucken1", kDrucken},
        // Items whose topic is the operation page, which says what each does.
        {"Hilfe1Menue", "Info1", {"Bedienung", "Operation"}},
        {"Hilfe1Menue", "Hinweis1", {"Bedienung", "Operation"}},
        // Items without a context of their own: the window's.
        {"Einstellungen1Menue", "Language1", kInhalt},
        {"Language1Menue", "ENEnglisch1", kInhalt},
        {"OptFlaechenMenue", "Trapez1", kInhalt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.menue) + " " + fall.punkt);
        auto* menue = w.f->findChild<QMenu*>(QString::fromLatin1(fall.menue));
        QAction* punkt = w.f->Aktion(QString::fromLatin1(fall.punkt));
        ASSERT_TRUE(menue && punkt);
        F1Fenster::Aktivieren(w.f.get());
        menue->popup(w.f->mapToGlobal(QPoint(60, 60)));
        Abarbeiten();
        menue->setActiveAction(punkt);
        ASSERT_EQ(menue->activeAction(), punkt);
        EXPECT_EQ(w.F1(menue), Erwartet(fall.thema, englisch));
        EXPECT_FALSE(menue->isVisible()) << "the menu closes for the topic";
    }
    // The module stays as it was: F1 chose no item.
    EXPECT_EQ(G.ModulNr, ModulKreis);

    // The circumcircle item of the triangles' own menu.
    w.Modul("ToolButt_RD");
    auto* zusaetzlich = w.f->findChild<QMenu*>(QStringLiteral("Option1Menue"));
    ASSERT_NE(zusaetzlich, nullptr);
    F1Fenster::Aktivieren(w.f.get());
    zusaetzlich->popup(w.f->mapToGlobal(QPoint(60, 60)));
    Abarbeiten();
    zusaetzlich->setActiveAction(w.f->Aktion(QStringLiteral("Umkreis1")));
    EXPECT_EQ(w.F1(zusaetzlich), Erwartet({"Bedienung", "Operation"}, englisch));
}

INSTANTIATE_TEST_SUITE_P(BeideSprachen, F1Ort, ::testing::Bool(),
                         [](const auto& info) { return Sprache(info.param); });

}  // namespace
}  // namespace cf::test
