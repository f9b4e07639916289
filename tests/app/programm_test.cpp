// The program's forms come into being in their fixed order: the main window
// first (its create event loads the options and ends on the start page),
// then the print form, the note dialog and the position-list print form.

#include "app/fenster_umgebung.h"

#include "app/programm.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/hinweis.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cf::test
