// Module switching: from every module to every other (and to the position
// list and back) the right tool button is down, the right page shows, exactly
// the module's run-time buttons exist where they belong, the notebook carries
// the module's help context, and 10 decimals fall back to 8.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace cf::test {
namespace {

struct Modul {
    int nr;
    const char* knopf;   // tool button that starts it
    const char* seite;   // page of NotebookHaupt
    int hilfe;           // context the set-up gives NotebookHaupt; -1 keeps the previous
    std::vector<const char*> buttons;
};

const std::vector<const char*> NEck = {"Button_nNeu", "Button_nGrafik", "Button_nText", "Button_nX_Y"};

const std::vector<Modul>& Module()
{
    static const std::vector<Modul> m = {
        {1, "ToolButt_gl_Vieleck", "N_Eck", 1002, NEck},
        {2, "ToolButt_Lochkreis", "Lochkreis", 1003,
         {"Button_GL_Neu", "Button_GL_Grafik", "Button_GL_Text", "ButtonXY_GL_Lochkreis"}},
        {3, "ToolButt_Abwicklung", "Zylinderabwicklung", 1004,
         {"Button_AbwicklungZeigen", "Button_Text_Abwik", "Button_Grafik_Abwik", "Button_Neu_Abwik"}},
        {4, "ToolButt_Button_KG", "Traeger", -1, {"Button_GewichtNeu"}},
        {5, "ToolButt_Kreis", "Kreis", 1006, {"Button_Kreis_Neu"}},
        {6, "ToolButt_Kreisring", "Kreis", 1007, {"Button_Kreis_Neu"}},
        {7, "ToolButt_Rechteck", "Kreis", 1008, {"Button_Rechteck_Neu"}},
        {8, "ToolButt_Parallelo", "Kreis", 1009, {"Button_Rechteck_Neu"}},
        {9, "ToolButt_RD", "Dreieck", 1010, {"Button_D1", "Button_D2", "Button_D3"}},
        {10, "ToolButt_SD", "Dreieck", 1011, {"Button_D1", "Button_D2", "Button_D3"}},
        {11, "ToolButt_Kreisab", "Kreisabschnitt", 1012, {}},
        {12, "ToolButt_Prisma", "Koerper", 1013, {}},
        {13, "ToolButt_Zylinder", "Koerper", 1014, {}},
        {14, "ToolButt_Hohlzylinder", "Koerper", 1015, {}},
        {15, "ToolButt_Pyramide", "Koerper", 1016, {}},
        {16, "ToolButt_Kegel", "Koerper", 1017, {}},
        {17, "ToolButt_Kugel", "Koerper", 1018, {}},
        {18, "ToolButt_Einheiten", "Einheiten", 1024, {}},
        {19, "ToolButt_GtoM", "GradMinute", 1025, {}},
        {20, "ToolButt_beliebigVieleck", "Beliebiges_Eck", 1001, {}},
        {21, "ToolButt_Riemen", "Riemen", 1026, {}},
        {22, "ToolButt_Dichte", "Dichte", 1023, {}},
        {23, "ToolButt_Trapez", "Trapez", 1021, {}},
        {24, "ToolButt_Ellipse", "N_Eck", 1022, NEck},
        {25, "ToolButt_Kegelstumpf", "Koerper", 1019, {}},
        {26, "ToolButt_Pyramidenstumpf", "Koerper", 1020, {}},
        {27, "ToolButt_Riem", "Riem", 1027, {}},
        {100, "ToolButt_POSLISTE", "POS1", 1028, {}},
    };
    return m;
}

// Where each run-time button belongs: height, width, and its position as
// trunc(D x design) + fixed offset.
struct Platz {
    const char* name;
    int h, w, oben, obenPlus, links, linksPlus;
};

const Platz Plaetze[] = {
    {"Button_Kreis_Neu", 33, 97, 320, 0, 525, 0},       {"Button_Rechteck_Neu", 33, 97, 420, 0, 531, 0},
    {"Button_nNeu", 25, 97, 427, 0, 589, 0},            {"Button_nGrafik", 33, 113, 420, 0, 334, 0},
    {"Button_nText", 33, 113, 420, 0, 206, 0},          {"Button_nX_Y", 33, 113, 420, 0, 78, 0},
    {"Button_GL_Neu", 33, 97, 280, 80, 459, 100},       {"Button_GL_Grafik", 33, 113, 348, 80, 264, 100},
    {"Button_GL_Text", 33, 113, 348, 80, 136, 100},     {"ButtonXY_GL_Lochkreis", 33, 113, 348, 80, 8, 100},
    {"Button_AbwicklungZeigen", 33, 113, 348, 70, 8, 84}, {"Button_Text_Abwik", 33, 113, 348, 70, 136, 84},
    {"Button_Grafik_Abwik", 33, 113, 348, 70, 264, 84}, {"Button_Neu_Abwik", 33, 97, 312, 70, 453, 84},
    {"Button_GewichtNeu", 25, 89, 136, 68, 448, 95},    {"Button_D1", 25, 89, 293, 0, 24, 0},
    {"Button_D2", 25, 89, 293, 0, 144, 0},              {"Button_D3", 25, 89, 293, 0, 264, 0},
};

QRect Erwartet(const char* name, double d)
{
    for (const Platz& p : Plaetze)
        if (std::string(p.name) == name)
            return QRect(int(std::trunc(d * p.links)) + p.linksPlus, int(std::trunc(d * p.oben)) + p.obenPlus, p.w,
                         p.h);
    return {};
}

const Modul& ModulNr(int nr)
{
    for (const Modul& m : Module())
        if (m.nr == nr)
            return m;
    return Module().front();
}

void Wechseln(TForm1* f, int nr)
{
    f->ToolKnopf(QString::fromLatin1(ModulNr(nr).knopf))->click();
    Abarbeiten();
}

// Everything a switch to 'ziel' must leave behind; 'hilfeVorher' is the
// notebook's context before the switch (the steel profiles keep it).
void Pruefen(TForm1* f, const Modul& ziel, int hilfeVorher, const std::string& weg)
{
    SCOPED_TRACE(weg);
    EXPECT_EQ(G.ModulNr, ziel.nr);
    for (QToolButton* k : f->ToolKnoepfe()) {
        const bool soll = k->objectName() == QLatin1String(ziel.knopf);
        EXPECT_EQ(k->isChecked(), soll) << k->objectName().toStdString();
    }
    EXPECT_EQ(f->NotebookHaupt->ActivePage().toStdString(), ziel.seite);
    EXPECT_TRUE(f->NotebookHaupt->isVisible());
    EXPECT_EQ(HelpContext(f->NotebookHaupt), ziel.hilfe < 0 ? hilfeVorher : ziel.hilfe);

    std::set<std::string> lebend;
    for (QPushButton* b : f->LaufzeitButtons()) {
        lebend.insert(b->objectName().toStdString());
        EXPECT_EQ(b->parent(), f->NotebookHaupt);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->geometry(), Erwartet(b->objectName().toLatin1().constData(), G.DpiFaktor))
            << b->objectName().toStdString();
    }
    EXPECT_EQ(lebend, std::set<std::string>(ziel.buttons.begin(), ziel.buttons.end()));
    // No freed button is still a child of the notebook under some name.
    int kinder = 0;
    for (QPushButton* b : f->NotebookHaupt->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        kinder += b->property("laufzeit").toBool() ? 1 : 0;
    EXPECT_EQ(kinder, int(lebend.size()));
    // 10 decimals belong to the unit conversion only.
    EXPECT_EQ(f->Runden10->isVisible(), ziel.nr == 18);
    EXPECT_FALSE(f->Runden10->isChecked());
}

class Wechsel : public ::testing::TestWithParam<int> {};

TEST_P(Wechsel, VonJedemModulInDiesen)
{
    Fenster f;
    const Modul& ziel = ModulNr(GetParam());
    for (const Modul& von : Module()) {
        if (von.nr == ziel.nr)
            continue;
        Wechseln(f.get(), von.nr);
        ASSERT_EQ(G.ModulNr, von.nr);
        if (von.nr == 18) {
            f->Runden10Click(nullptr);
            ASSERT_TRUE(f->Runden10->isChecked());
        }
        const int hilfeVorher = HelpContext(f->NotebookHaupt);
        Wechseln(f.get(), ziel.nr);
        Pruefen(f.get(), ziel, hilfeVorher, "from module " + std::to_string(von.nr));
        if (von.nr == 18) {
            EXPECT_TRUE(f->Runden8->isChecked());
            EXPECT_EQ(G.RundungsMaske, "0.00000000");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AlleModule, Wechsel,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 100),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return i.param == 100 ? std::string("Positionsliste")
                                                   : "Modul" + std::to_string(i.param);
                         });

// A page shared by several modules looks, right after a switch from any of
// its other modules, as when its module is the first one opened: the figure
// of the paint box included, which keeps its picture until redrawn. One
// value carries over by design: the ellipse takes the polygon's corner
// count (raised to 20), so that field is left out of its pictures.
class Seitenbild : public ::testing::TestWithParam<int> {};

QImage SeiteAlsBild(TForm1* f, int modul)
{
    QImage bild = f->NotebookHaupt->grab().toImage();
    if (modul == 24) {
        QWidget* anzahl = f->Widget(QStringLiteral("Num_nAnzahl"));
        QPainter(&bild).fillRect(QRect(anzahl->mapTo(f->NotebookHaupt, QPoint()), anzahl->size()), Qt::black);
    }
    return bild;
}

TEST_P(Seitenbild, NachJedemNachbarnWieZuerstGeoeffnet)
{
    // A blinking cursor would make two grabs of the same page differ.
    QApplication::setCursorFlashTime(0);
    Fenster f;
    const Modul& ziel = ModulNr(GetParam());
    Wechseln(f.get(), ziel.nr);
    const QImage zuerst = SeiteAlsBild(f.get(), ziel.nr);
    int nachbarn = 0;
    for (const Modul& von : Module()) {
        if (von.nr == ziel.nr || std::string(von.seite) != ziel.seite)
            continue;
        ++nachbarn;
        Wechseln(f.get(), von.nr);
        Wechseln(f.get(), ziel.nr);
        EXPECT_TRUE(SeiteAlsBild(f.get(), ziel.nr) == zuerst) << "after module " << von.nr;
    }
    EXPECT_GT(nachbarn, 0);
}

INSTANTIATE_TEST_SUITE_P(GeteilteSeiten, Seitenbild,
                         ::testing::Values(1, 24, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 25, 26),
                         [](const ::testing::TestParamInfo<int>& i) { return "Modul" + std::to_string(i.param); });

TEST(Modulwechsel, DasAktiveModulNochmalAendertNichts)
{
    Fenster f;
    Wechseln(f.get(), 2);
    TNumEdit* d = f->Num(QStringLiteral("Num_GL_D"));
    ASSERT_NE(d, nullptr);
    d->SetWert(25);
    QPushButton* neu = f->Button_GL_Neu;
    Wechseln(f.get(), 2);
    EXPECT_EQ(f->Button_GL_Neu, neu);
    EXPECT_EQ(d->text().toStdString(), "25.000");
    EXPECT_TRUE(f->ToolKnopf(QStringLiteral("ToolButt_Lochkreis"))->isChecked());
}

TEST(Modulwechsel, PositionslisteUndZurueckErzeugtDieKnoepfeNeu)
{
    Fenster f;
    Wechseln(f.get(), 1);
    Wechseln(f.get(), 100);
    EXPECT_EQ(f->LaufzeitButtons().size(), 0u);
    Wechseln(f.get(), 1);
    ASSERT_EQ(f->LaufzeitButtons().size(), 4u);
    EXPECT_EQ(f->Objekt(QStringLiteral("Button_nNeu")), f->Button_nNeu);
    // A new button is enabled, so the module opens in its graphic view.
    EXPECT_EQ(f->Notebook(QStringLiteral("NotebookN_Eck"))->ActivePage(), QStringLiteral("Grafik"));
    EXPECT_FALSE(f->Button_nGrafik->isEnabled());
}

TEST(Modulwechsel, BuilderLaesstKeinenKnopfZurueck)
{
    // A position-list builder leaves ModulNr at 100 with the module's buttons
    // still there; the next reset must free them all the same.
    Fenster f;
    Wechseln(f.get(), 3);
    f->Widget(QStringLiteral("BitBtnAB_in_pos"))->setEnabled(true);
    G.ModulNr = ModulPositionsliste;  // as PosListeAbwicklung leaves it
    Wechseln(f.get(), 9);
    std::set<std::string> lebend;
    for (QPushButton* b : f->LaufzeitButtons())
        lebend.insert(b->objectName().toStdString());
    EXPECT_EQ(lebend, (std::set<std::string>{"Button_D1", "Button_D2", "Button_D3"}));
}

TEST(Modulwechsel, KeinAustrittsHandlerDesAltenFeldsWaehrendDesWechsels)
{
    Fenster f;
    Wechseln(f.get(), 5);
    TNumEdit* feld = f->Num(QStringLiteral("NumEdit_Kreis_D"));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    Abarbeiten();
    std::vector<int> modulBeimAustritt;
    fokus::SetOnExit(feld, [&] { modulBeimAustritt.push_back(G.ModulNr); });
    Wechseln(f.get(), 2);
    // Whatever the field's exit does, it never runs under another module.
    for (int nr : modulBeimAustritt)
        EXPECT_EQ(nr, 5);
    EXPECT_EQ(QApplication::focusWidget(), f->Num(QStringLiteral("Num_GL_D")));
}

TEST(Modulwechsel, InfoBringtDieStartseiteZurueck)
{
    Fenster f;
    Wechseln(f.get(), 9);
    EXPECT_FALSE(f->Widget(QStringLiteral("RichEdi_Info"))->isVisible())
        << "covered by the page, the start screen's text must not be a Tab stop";
    f->Aktion(QStringLiteral("Info1"))->trigger();
    Abarbeiten();
    EXPECT_EQ(G.ModulNr, ModulStartseite);
    EXPECT_FALSE(f->NotebookHaupt->isVisible());
    EXPECT_TRUE(f->LaufzeitButtons().empty());
    EXPECT_TRUE(f->Widget(QStringLiteral("RichEdi_Info"))->isVisible());
}

TEST(Modulwechsel, ZweiMenuepunkteOeffnenKreiseUndGeraden)
{
    Fenster f;
    f->Aktion(QStringLiteral("Riemen1"))->trigger();
    EXPECT_EQ(G.ModulNr, 21);
    Wechseln(f.get(), 1);
    f->Aktion(QStringLiteral("Kreiseund1"))->trigger();
    EXPECT_EQ(G.ModulNr, 21);
    EXPECT_TRUE(f->ToolKnopf(QStringLiteral("ToolButt_Riemen"))->isChecked());
}

}  // namespace
}  // namespace cf::test
