// The help menu of the main window. F1 is bound in OptionenVerbinden, and on
// the open menus in MenuesErzeugen; the help file follows the language
// through ModulTexteSetzen; FormDestroy closes the help windows.

#include "app/fenster/spezial.h"

#include "help/hh.h"
#include "widgets/hinweis.h"

void TForm1::Bedienung1Click(QObject*) { cf::HilfeKontextAnfordern(cf::HilfeKontextFenster); }

void TForm1::Hinweis1Click(QObject*)
{
    if (BtnBottomDlg)
        BtnBottomDlg->exec();
}
