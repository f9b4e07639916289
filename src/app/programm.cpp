#include "app/programm.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "help/hh.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/hinweis.h"

namespace cf {

void FormulareErzeugen()
{
    // The help service is there before the main window asks for it and
    // goes after the window has closed its help windows.
    HilfeStarten();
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
}

}  // namespace cf
