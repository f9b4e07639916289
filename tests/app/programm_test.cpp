// The program's forms come into being in their fixed order: the main window
// first (its create event loads the options and ends on the start page),
// then the print form, the note dialog and the position-list print form.

#include "app/fenster_umgebung.h"

#include "app/programm.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/hinweis.h"
#include "widgets/numedit.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>

namespace cf::test {
namespace {

TEST(Programm, FormsAreCreatedInTheirOrderAndFreedTogether)
{
    ResetGemeinsam();
    SetzeSystemDezimalTrenner('.');
    QTemporaryDir konfig;
    SetzeOptionenDatei(konfig.filePath(QStringLiteral("Calcuform Ultro.ini")));
    SetzeHilfeOrdner(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
    HilfeBackendAttrappe hilfe;
    HilfeBackend* vorher = SetzeHilfeBackend(&hilfe);

    FormulareErzeugen();
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Form2, nullptr);
    ASSERT_NE(BtnBottomDlg, nullptr);
    ASSERT_NE(Form3, nullptr);
    // The main window's create event has run to its end on the start page.
    EXPECT_EQ(G.ModulNr, ModulStartseite);
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Calcuform Ultro 10.5"));
    // The dialogs belong to the main window, in the order they were made.
    const QObjectList kinder = Form1->children();
    const auto platz = [&](QObject* o) { return kinder.indexOf(o); };
    ASSERT_GE(platz(Form2), 0);
    EXPECT_LT(platz(Form2), platz(BtnBottomDlg));
    EXPECT_LT(platz(BtnBottomDlg), platz(Form3));

    FormulareFreigeben();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(BtnBottomDlg, nullptr);
    EXPECT_EQ(Form3, nullptr);

    SetzeHilfeBackend(vorher);
    SetzeHilfeOrdner(QString());
    SetzeOptionenDatei(QString());
}

// The toolkit's own texts follow the language the program starts in: the
// context menus of text fields, the standard buttons of its dialogs and the
// printer dialog. German comes from the toolkit's translation, installed
// with the toolkit's translation package.
struct ToolkitSprache {
    const char* sprache;
    std::vector<const char*> feldMenue;  // the items' texts, without their keys
    const char* abbrechen;
    const char* druckerDialog;
};

class ProgrammToolkit : public ::testing::TestWithParam<ToolkitSprache> {};

std::vector<std::string> MenueTexte(const QMenu* menue)
{
    std::vector<std::string> texte;
    for (const QAction* a : menue->actions())
        if (!a->isSeparator())
            texte.push_back(a->text().section(QLatin1Char('\t'), 0, 0).toStdString());
    return texte;
}

TEST_P(ProgrammToolkit, SprichtDieSpracheDesProgrammstarts)
{
    const ToolkitSprache& fall = GetParam();
    ASSERT_TRUE(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                  QStringLiteral("/qtbase_de.qm")))
        << "the toolkit's translations (package qt6-translations-l10n) are missing";
    ResetGemeinsam();
    SetzeSystemDezimalTrenner('.');
    QTemporaryDir konfig;
    const QString datei = konfig.filePath(QStringLiteral("Calcuform Ultro.ini"));
    {
        SettingsStore speicher(datei);
        speicher.WriteString(AbschnittOptionen, "Language", fall.sprache);
        speicher.Speichern();
    }
    SetzeOptionenDatei(datei);
    SetzeHilfeOrdner(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
    HilfeBackendAttrappe hilfe;
    HilfeBackend* vorher = SetzeHilfeBackend(&hilfe);

    FormulareErzeugen();
    ASSERT_NE(Form1, nullptr);
    std::vector<std::string> erwartet(fall.feldMenue.begin(), fall.feldMenue.end());

    // A numeric field: its menu is opened as a right click opens it.
    TNumEdit* zahl = Form1->Num(QStringLiteral("Num_GL_D"));
    ASSERT_NE(zahl, nullptr);
    zahl->setText(QStringLiteral("12"));
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(2, 2), zahl->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(zahl, &klick);
    const QMenu* zahlMenue = zahl->findChild<QMenu*>();
    ASSERT_NE(zahlMenue, nullptr);
    EXPECT_EQ(MenueTexte(zahlMenue), erwartet);
    const_cast<QMenu*>(zahlMenue)->close();

    // A text field of the window: the position list's title.
    auto* titel = Form1->Komp<QLineEdit>(QStringLiteral("Edi_POS_oben1"));
    ASSERT_NE(titel, nullptr);
    titel->setText(QStringLiteral("Titel"));
    {
        const std::unique_ptr<QMenu> titelMenue(titel->createStandardContextMenu());
        EXPECT_EQ(MenueTexte(titelMenue.get()), erwartet);
    }

    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().toStdString(), fall.abbrechen);
    QPrintDialog drucker;
    EXPECT_EQ(drucker.windowTitle().toStdString(), fall.druckerDialog);

    FormulareFreigeben();
    // Gone with the program: the toolkit speaks its own English again.
    QDialogButtonBox danach(QDialogButtonBox::Cancel);
    EXPECT_EQ(danach.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));

    SetzeHilfeBackend(vorher);
    SetzeHilfeOrdner(QString());
    SetzeOptionenDatei(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Sprachen, ProgrammToolkit,
    ::testing::Values(
        ToolkitSprache{"DE",
                       {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Löschen",
                        "Alles auswählen"},
                       "Abbrechen",
                       "Drucken"},
        ToolkitSprache{"EN", {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}, "Cancel", "Print"}),
    [](const auto& info) { return std::string(info.param.sprache); });

}  // namespace
}  // namespace cf::test
