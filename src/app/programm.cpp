#include "app/programm.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/optionen.h"
#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial.h"
#include "help/hh.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "platform/einstellungen.h"
#include "widgets/hinweis.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace cf {

namespace {

QTranslator* g_toolkitUebersetzung = nullptr;

}  // namespace

bool ToolkitSpracheSetzen(bool englisch)
{
    if (g_toolkitUebersetzung) {
        QCoreApplication::removeTranslator(g_toolkitUebersetzung);
        delete g_toolkitUebersetzung;
        g_toolkitUebersetzung = nullptr;
    }
    if (englisch)
        return true;  // the toolkit's own language
    auto deutsch = std::make_unique<QTranslator>();
    if (!deutsch->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(deutsch.get());
    g_toolkitUebersetzung = deutsch.release();
    return true;
}

void FormulareErzeugen()
{
    // The help service is there before the main window asks for it and
    // goes after the window has closed its help windows.
    HilfeStarten();
    // The toolkit speaks the stored language before any window or box
    // exists; a change of language later switches it along with the window.
    ToolkitSpracheSetzen(OptionenAusSpeicher(SettingsStore(OptionenDatei()), FensterRechteck{}).sprache == "EN");
    Form1 = new TForm1;
    Form2 = new TForm2(Form1);
    DruckFormVerbinden(Form2);
    BtnBottomDlg = new TBtnBottomDlg(Form1);
    Form3 = new TForm3(Form1);
    PositionslisteDruckVerbinden(Form3);
}

void FormulareFreigeben()
{
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    BtnBottomDlg = nullptr;
    Form3 = nullptr;
    HilfeBeenden();
    ToolkitSpracheSetzen(true);
}

}  // namespace cf
