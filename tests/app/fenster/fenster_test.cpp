// The built main window: layout at 96 and 120 pixels per inch, the input
// lock, the start-up state, the tool bar and menus, closing.

#include "app/fenster_umgebung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/komponenten.h"
#include "app/fenster/komponenten_listen.h"
#include "app/fenster/spezial.h"
#include "app/fenster/texte.h"
#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cf::test {
namespace {

QRect Entwurf(const Komponente& k) { return QRect(k.left, k.top, k.width, k.height); }

bool IstRahmen(KompArt a)
{
    // Frames and containers hold other components on purpose.
    return a == KompArt::Bevel || a == KompArt::Panel || a == KompArt::GroupBox || a == KompArt::NotebookSeite
           || a == KompArt::TabSheet;
}

// The modules whose page shows a different set of components.
const int ModuleJeSeite[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 18, 19, 20, 21, 22, 23, 24, 27, 100};

class Layout : public ::testing::TestWithParam<int> {};

TEST_P(Layout, SichtbareKomponentenUeberlappenNurWieEntworfen)
{
    Fenster f(GetParam());
    const double d = G.DpiFaktor;
    ASSERT_EQ(d, DpiFaktorFuer(GetParam()));
    for (int modul : ModuleJeSeite) {
        SCOPED_TRACE("module " + std::to_string(modul));
        // Switch through the tool bar, as a user would.
        const char* knopf = nullptr;
        static const std::pair<int, const char*> knoepfe[] = {
            {1, "ToolButt_gl_Vieleck"}, {2, "ToolButt_Lochkreis"}, {3, "ToolButt_Abwicklung"},
            {4, "ToolButt_Button_KG"}, {5, "ToolButt_Kreis"}, {7, "ToolButt_Rechteck"},
            {8, "ToolButt_Parallelo"}, {9, "ToolButt_RD"}, {10, "ToolButt_SD"}, {11, "ToolButt_Kreisab"},
            {12, "ToolButt_Prisma"}, {18, "ToolButt_Einheiten"}, {19, "ToolButt_GtoM"},
            {20, "ToolButt_beliebigVieleck"}, {21, "ToolButt_Riemen"}, {22, "ToolButt_Dichte"},
            {23, "ToolButt_Trapez"}, {24, "ToolButt_Ellipse"}, {27, "ToolButt_Riem"}, {100, "ToolButt_POSLISTE"},
        };
        for (const auto& [nr, k] : knoepfe)
            if (nr == modul)
                knopf = k;
        f->ToolKnopf(QString::fromLatin1(knopf))->click();
        Abarbeiten();

        // Components of the table that show now, grouped by parent widget.
        std::vector<std::pair<const Komponente*, QWidget*>> sichtbar;
        for (const Komponente& k : AlleKomponenten()) {
            QWidget* w = f->Widget(QString::fromLatin1(k.name));
            if (w && !IstRahmen(k.art) && w->isVisible())
                sichtbar.push_back({&k, w});
        }
        for (size_t i = 0; i < sichtbar.size(); ++i) {
            const auto& [ka, wa] = sichtbar[i];
            // Scaled by the factor, truncated; labels placed by language
            // stand where the captions put them.
            QRect soll(Skaliert(ka->left, d), Skaliert(ka->top, d), Skaliert(ka->width, d),
                       Skaliert(ka->height, d));
            for (const LabelLinks& p : LabelPositionenFuer(modul, Englisch(), d))
                if (std::string(p.label) == ka->name)
                    soll.moveLeft(p.links);
            // Captioned labels size themselves to their text; a text too
            // long for its room moves left.
            if (ka->art == KompArt::Label)
                for (const TextZuweisung& t : ModulTexte(modul, G.Vollkreis360Aktiv != 0, Englisch()))
                    if (t.eigenschaft == Eigenschaft::Caption && std::string(t.komponente) == ka->name) {
                        EXPECT_LE(wa->x(), soll.x()) << ka->name;
                        soll = QRect(wa->x(), soll.y(), wa->width(), soll.height());
                    }
            // The position list grows with the window: its strips and text
            // are placed from the notebook's height, not from the table.
            const std::string name = ka->name;
            const bool viewer = name == "Notebook_POS" || name == "Panel_POS1" || name == "Panel_POSrechts"
                                || name == "StatusBarPOS" || name == "RichEdi_POS";
            // Each body places the NEW button below its own rows (the
            // prism, shown here, at 350).
            if (name == "ButtonKoerperNeu")
                soll.moveTop(Skaliert(350, d));
            if (ka->art != KompArt::TabSheet && !viewer) {
                EXPECT_EQ(wa->geometry(), soll) << ka->name;
            }
            for (size_t j = i + 1; j < sichtbar.size(); ++j) {
                const auto& [kb, wb] = sichtbar[j];
                if (wa->parentWidget() != wb->parentWidget())
                    continue;
                if (wa->geometry().intersects(wb->geometry())) {
                    EXPECT_TRUE(Entwurf(*ka).intersects(Entwurf(*kb)))
                        << ka->name << " overlaps " << kb->name << " only after scaling";
                }
            }
        }
        // The run-time buttons lie above the page: they must hide nothing
        // that shows on it. An inner notebook may reach under a button where
        // it is empty: at 120 pixels per inch the buttons' unscaled offsets
        // bring them closer to the scaled notebooks than at 96.
        for (QPushButton* b : f->LaufzeitButtons())
            for (const auto& [k, w] : sichtbar) {
                if (k->art == KompArt::Notebook || k->art == KompArt::PageControl)
                    continue;
                const QRect r(w->mapTo(f->NotebookHaupt, QPoint(0, 0)), w->size());
                EXPECT_FALSE(b->geometry().intersects(r))
                    << b->objectName().toStdString() << " covers " << k->name;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Dichten, Layout, ::testing::Values(96, 120),
                         [](const ::testing::TestParamInfo<int>& i) { return "ppi" + std::to_string(i.param); });

TEST(Bildschirm, RunTimeButtonBeiHundertzwanzig)
{
    Fenster f(120);
    EXPECT_EQ(G.SchriftKorrektur, 2);
    EXPECT_EQ(f->font().pointSize(), 8);
    f->ToolKnopf(QStringLiteral("ToolButt_Lochkreis"))->click();
    Abarbeiten();
    ASSERT_NE(f->Button_GL_Neu, nullptr);
    EXPECT_EQ(f->Button_GL_Neu->pos(), QPoint(679, 433));
    EXPECT_EQ(f->Button_GL_Neu->size(), QSize(97, 33));
    // The notebook grows with its pages, so the lowest buttons stay inside it.
    EXPECT_EQ(f->NotebookHaupt->height(), int(542 * 120 / 95.0));
    for (QPushButton* b : f->LaufzeitButtons())
        EXPECT_TRUE(f->NotebookHaupt->rect().contains(b->geometry())) << b->objectName().toStdString();
}

// The start page's notices keep a margin above the lower border of their
// panel, whatever height the font comes out at and in either language.
class StartseitenNotiz : public ::testing::TestWithParam<int> {};

TEST_P(StartseitenNotiz, LetzteZeileFreiVomRahmen)
{
    Fenster f(GetParam());
    for (const char* sprache : {"DE", "EN"}) {
        G.Sprache = sprache;
        StartseiteTexteSetzen();
        f->resize(f->width() + 1, f->height());
        Abarbeiten();
        auto* notiz = f->Komp<QLabel>(QStringLiteral("Kommentare"));
        QWidget* rahmen = f->Widget(QStringLiteral("Bevelbox2"));
        ASSERT_TRUE(notiz && rahmen);
        ASSERT_FALSE(notiz->text().isEmpty());
        const QRect zeile =
            notiz->fontMetrics().boundingRect(QRect(0, 0, notiz->width(), 1000), Qt::TextWordWrap, notiz->text());
        EXPECT_GE(notiz->height(), zeile.height()) << sprache;
        EXPECT_GE(rahmen->geometry().bottom() - notiz->geometry().bottom(), 3) << sprache;
        EXPECT_TRUE(rahmen->geometry().contains(notiz->geometry())) << sprache;
    }
}

INSTANTIATE_TEST_SUITE_P(Dichten, StartseitenNotiz, ::testing::Values(96, 120, 144),
                         [](const ::testing::TestParamInfo<int>& i) { return "ppi" + std::to_string(i.param); });

TEST(Bildschirm, NotebookMittigUnterDerWerkzeugleiste)
{
    Fenster f(96);
    f->ToolKnopf(QStringLiteral("ToolButt_Kreis"))->click();
    Abarbeiten();
    const int breite = f->Zentrum()->width();
    EXPECT_EQ(f->NotebookHaupt->height(), 542);
    EXPECT_EQ(f->NotebookHaupt->x(), (breite - f->NotebookHaupt->width()) / 2);
    const double a = 4 + f->ToolBar1->height();
    const int b = int((f->Zentrum()->height() - (a + 542)) / 2);
    EXPECT_EQ(f->NotebookHaupt->y(), a >= b ? int(a) : int((f->Zentrum()->height() - 542) / 2.5));
    // The position list takes the client height below the tool bar.
    f->ToolKnopf(QStringLiteral("ToolButt_POSLISTE"))->click();
    Abarbeiten();
    EXPECT_EQ(f->NotebookHaupt->height(), std::max(542, f->Zentrum()->height() - f->ToolBar1->height()));
}

TEST(Sperre, AlleSperrfelderNurLesbarUndZurueck)
{
    Fenster f;
    ASSERT_EQ(SperrFelder().size(), 90u);
    EingabenSperren();
    for (const char* n : SperrFelder()) {
        TNumEdit* e = f->Num(QString::fromLatin1(n));
        ASSERT_NE(e, nullptr) << n;
        EXPECT_TRUE(e->isReadOnly()) << n;
    }
    // Fields outside the list keep their state.
    EXPECT_FALSE(f->Num(QStringLiteral("Num_GL_Anzahl"))->isReadOnly());
    EXPECT_FALSE(f->Num(QStringLiteral("NumEdit_Koerper8"))->isReadOnly());

    // Code still writes a locked field; typing does not.
    TNumEdit* d = f->Num(QStringLiteral("NumEdit_Kreis_D"));
    d->SetWert(12.5);
    EXPECT_EQ(d->text().toStdString(), "12.500");
    EingabenSperren();  // idempotent
    EXPECT_TRUE(d->isReadOnly());
    EingabenFreigeben();
    for (const char* n : SperrFelder())
        EXPECT_FALSE(f->Num(QString::fromLatin1(n))->isReadOnly()) << n;
}

TEST(Sperre, DerResetEntsperrtNicht)
{
    Fenster f;
    EingabenSperren();
    ModulZuruecksetzen(nullptr);
    EXPECT_TRUE(f->Num(QStringLiteral("Num_TR_L1"))->isReadOnly());
    EXPECT_TRUE(f->Num(QStringLiteral("NumEdi_D20"))->isReadOnly());
}

TEST(Start, ZustandNachDemErzeugen)
{
    Fenster f;
    EXPECT_EQ(G.ModulNr, ModulStartseite);
    EXPECT_FALSE(f->NotebookHaupt->isVisible());
    EXPECT_EQ(f->NotebookHaupt->ActivePage(), QStringLiteral("leer"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcuform Ultro 10.5"));
    EXPECT_EQ(HelpContext(f.get()), 1000);
    EXPECT_EQ(f->Zentrum()->size(), QSize(1020, 716));
    EXPECT_TRUE(f->LaufzeitButtons().empty());
    EXPECT_FALSE(f->Hilfebenutzen1->isVisible());
    EXPECT_FALSE(f->Runden10->isVisible());
    EXPECT_FALSE(f->AllesMakieren1->isVisible());
    // The create event ran on a complete form: it set pages of inner notebooks.
    EXPECT_EQ(f->Notebook(QStringLiteral("Notebook_Keisab"))->ActivePage(), QStringLiteral("Kreisabschnitt"));
    EXPECT_EQ(f->Notebook(QStringLiteral("NotebookAbwicklung"))->ActivePage(), QStringLiteral("Eingabe_Abwicklung"));
    // Every component of the table exists once, named as its row.
    for (const Komponente& k : AlleKomponenten())
        EXPECT_NE(f->Objekt(QString::fromLatin1(k.name)), nullptr) << k.name;
}

TEST(Werkzeugleiste, EinunddreissigKnoepfeInIhrerOrdnung)
{
    Fenster f;
    const auto& k = f->ToolKnoepfe();
    ASSERT_EQ(k.size(), 31u);
    EXPECT_EQ(k.front()->objectName(), QStringLiteral("ToolButt_beliebigVieleck"));
    EXPECT_EQ(k[26]->objectName(), QStringLiteral("ToolButt_Riem"));
    EXPECT_EQ(k[27]->objectName(), QStringLiteral("ToolButt_POSLISTE"));
    EXPECT_EQ(k.back()->objectName(), QStringLiteral("ToolButt_End"));
    // The separator sits between the modules and the commands.
    QWidget* trenner = f->Widget(QStringLiteral("ToolButton1"));
    ASSERT_NE(trenner, nullptr);
    EXPECT_EQ(trenner->width(), 8);
    EXPECT_GT(trenner->x(), k[26]->x());
    EXPECT_LT(trenner->x(), k[27]->x());
    // One Tab stop for the whole bar, at its first button until a module
    // is pressed; a click takes no focus.
    for (QToolButton* b : k) {
        EXPECT_EQ(b->size(), QSize(24, 24));
        EXPECT_EQ(b->focusPolicy(), b == k.front() ? Qt::TabFocus : Qt::NoFocus);
        EXPECT_FALSE(b->icon().isNull());
    }
}

TEST(Menue, HakenGehoertDemHandler)
{
    Fenster f;
    QAction* komma = f->Aktion(QStringLiteral("KommaAlsDezi"));
    ASSERT_TRUE(komma->isChecked());
    // Choosing the ticked item again leaves it ticked.
    komma->trigger();
    EXPECT_TRUE(komma->isChecked());
    EXPECT_FALSE(f->Aktion(QStringLiteral("PunktAlsDezi"))->isChecked());
    EXPECT_EQ(f->Aktion(QStringLiteral("F02"))->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(f->Aktion(QStringLiteral("F011"))->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(f->Kopieren1->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(HelpContext(f->Aktion(QStringLiteral("Gadeinstellungen"))), 33);
    EXPECT_FALSE(f->Aktion(QStringLiteral("Waeehrung"))->isVisible());
}

TEST(Schliessen, SchliessfeldUndBeendenGehenDenselbenWeg)
{
    Fenster f;
    f->SpeedStopClick(nullptr);
    EXPECT_EQ(f->FormCloseAnzahl(), 1);
    EXPECT_FALSE(f->isVisible());
    f->show();
    // What the window manager sends for the close box.
    QCloseEvent schliessfeld;
    QApplication::sendEvent(f.get(), &schliessfeld);
    EXPECT_EQ(f->FormCloseAnzahl(), 2);
    EXPECT_TRUE(schliessfeld.isAccepted());
    f->Aktion(QStringLiteral("ProgrammBeenden1"))->trigger();
    EXPECT_EQ(f->FormCloseAnzahl(), 3);
}

}  // namespace
}  // namespace cf::test
