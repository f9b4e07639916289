// The module table: every module 1 to 27 and the position list has a
// complete row, and what the row names exists in the window and works. The
// page table: every page folder has its row with its tables.

#include "app/fenster_umgebung.h"

#include "app/fenster/komponenten.h"
#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "app/seiten/seiten.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace cf::test {
namespace {

std::string Name(const ModulZeile& z) { return std::to_string(z.nr) + " " + z.deutsch; }

TEST(Modultabelle, HoldsEachModuleOnceInNumberOrderAndTheList)
{
    const auto& tabelle = ModulTabelle();
    ASSERT_EQ(tabelle.size(), static_cast<size_t>(ModulAnzahl + 1));
    for (int nr = 1; nr <= ModulAnzahl; ++nr)
        EXPECT_EQ(tabelle[static_cast<size_t>(nr - 1)].nr, nr);
    EXPECT_EQ(tabelle.back().nr, ModulPositionsliste);
    EXPECT_EQ(ModulZeileFuer(ModulStartseite), nullptr);
    EXPECT_EQ(ModulZeileFuer(ModulKeins), nullptr);
    EXPECT_EQ(ModulZeileFuer(28), nullptr);
}

// What every row must give; the columns a module may lack (no NEW command,
// no list to rewrite, no print yet) are not listed here.
TEST(Modultabelle, EveryRowIsComplete)
{
    std::set<std::string> knoepfe, menues;
    for (const ModulZeile& z : ModulTabelle()) {
        SCOPED_TRACE(Name(z));
        ASSERT_TRUE(z.deutsch && z.englisch && *z.deutsch && *z.englisch) << "both captions";
        ASSERT_TRUE(z.toolKnopf && z.menuePunkt && z.seite);
        EXPECT_TRUE(knoepfe.insert(z.toolKnopf).second) << "tool button used twice";
        EXPECT_TRUE(menues.insert(z.menuePunkt).second) << "menu item used twice";
        EXPECT_NE(z.einrichten, nullptr);
        EXPECT_EQ(z.innererNotebook == nullptr, z.innereSeite == nullptr);
        // Only the steel profiles leave the notebook its context: their page
        // carries its own, which F1 finds first.
        EXPECT_EQ(z.hilfeKontext == 0, z.nr == ModulTraeger);
        if (z.nr <= ModulAnzahl) {
            EXPECT_TRUE(z.uebertrag.bauen || z.nr == ModulTraeger) << "the steel profiles have no carry";
        }
        EXPECT_EQ(z.uebertrag.bauen == nullptr, z.uebertrag.knopf == nullptr);
        EXPECT_EQ(z.uebertrag.bauen == nullptr, z.uebertrag.name == nullptr);
        for (const char* feld : {z.ersteFeld, z.memo, z.uebertrag.knopf}) {
            if (feld) {
                EXPECT_NE(FindeKomponente(feld), nullptr) << feld;
            }
        }
    }
}

class ModultabelleFenster : public ::testing::Test {
protected:
    Fenster f;
};

// Through the tool button, as a user switches: the row's button is the only
// one down, its page shows with the row's help context, the window title
// names the module, and the menu item of the row exists.
TEST_F(ModultabelleFenster, EachRowsToolButtonShowsItsPage)
{
    for (const ModulZeile& z : ModulTabelle()) {
        SCOPED_TRACE(Name(z));
        QToolButton* knopf = f->ToolKnopf(QString::fromLatin1(z.toolKnopf));
        ASSERT_NE(knopf, nullptr);
        ASSERT_NE(f->Aktion(QString::fromLatin1(z.menuePunkt)), nullptr);
        knopf->click();
        Abarbeiten();
        EXPECT_EQ(G.ModulNr, z.nr);
        EXPECT_TRUE(f->NotebookHaupt->isVisible());
        EXPECT_EQ(f->NotebookHaupt->ActivePage(), QString::fromLatin1(z.seite));
        if (z.hilfeKontext) {
            EXPECT_EQ(HelpContext(f->NotebookHaupt), z.hilfeKontext);
        } else {
            const QWidget* seite = f->NotebookHaupt->Seite(QString::fromLatin1(z.seite));
            ASSERT_NE(seite, nullptr);
            EXPECT_NE(HelpContext(seite), 0) << "F1 must find the page's own context";
        }
        for (QToolButton* k : f->ToolKnoepfe())
            EXPECT_EQ(k->isChecked(), k == knopf) << k->objectName().toStdString();
        if (z.innererNotebook) {
            const QWidget* innen = f->Widget(QString::fromLatin1(z.innererNotebook));
            ASSERT_NE(innen, nullptr);
        }
        if (z.ersteFeld) {
            const QWidget* fokus = QApplication::focusWidget();
            EXPECT_EQ(fokus ? fokus->objectName().toStdString() : std::string(), z.ersteFeld);
        }
    }
}

// The menu item of a row starts the same module as its tool button.
TEST_F(ModultabelleFenster, EachRowsMenuItemStartsItsModule)
{
    for (const ModulZeile& z : ModulTabelle()) {
        SCOPED_TRACE(Name(z));
        f->Info1Click(nullptr);
        Abarbeiten();
        QAction* punkt = f->Aktion(QString::fromLatin1(z.menuePunkt));
        ASSERT_NE(punkt, nullptr);
        punkt->trigger();
        Abarbeiten();
        EXPECT_EQ(G.ModulNr, z.nr);
        EXPECT_EQ(f->NotebookHaupt->ActivePage(), QString::fromLatin1(z.seite));
    }
}

// A second click on the active module's button sets nothing up again: the
// typed value stays.
TEST_F(ModultabelleFenster, TheActiveModulesButtonChangesNothing)
{
    f->ToolKnopf(QStringLiteral("ToolButt_Lochkreis"))->click();
    Abarbeiten();
    TNumEdit* d = f->Num(QStringLiteral("Num_GL_D"));
    d->setText(QStringLiteral("80"));
    f->ToolKnopf(QStringLiteral("ToolButt_Lochkreis"))->click();
    Abarbeiten();
    EXPECT_EQ(d->text(), QStringLiteral("80"));
    EXPECT_TRUE(f->ToolKnopf(QStringLiteral("ToolButt_Lochkreis"))->isChecked());
}

// A page folder without its row would be built, captioned and wired by
// nobody; a row without its folder names a page that is gone.
TEST(Seitentabelle, HoldsEveryPageFolderWithItsTables)
{
    namespace fs = std::filesystem;
    std::set<std::string> ordner;
    for (const auto& e : fs::directory_iterator(fs::path(CALCUFORM_SOURCE_DIR) / "src" / "app" / "seiten"))
        if (e.is_directory())
            ordner.insert(e.path().filename().string());
    ASSERT_FALSE(ordner.empty());

    std::set<std::string> zeilen;
    for (const SeitenZeile& s : SeitenTabelle()) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(zeilen.insert(s.name).second) << "row twice";
        EXPECT_NE(s.verbinden, nullptr);
        // The start page's parts are painted by the window and its texts
        // written at run time: it alone has no tables.
        if (std::string(s.name) == "start") {
            EXPECT_EQ(s.komponenten, nullptr);
            EXPECT_EQ(s.texte, nullptr);
            continue;
        }
        ASSERT_NE(s.komponenten, nullptr);
        ASSERT_NE(s.texte, nullptr);
        EXPECT_FALSE(s.komponenten().empty());
        EXPECT_FALSE(s.texte().empty());
    }
    EXPECT_EQ(zeilen, ordner);
}

}  // namespace
}  // namespace cf::test
