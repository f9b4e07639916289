// Program block: the application, its forms and the message loop.

#include "app/druck_anbindung.h"
#include "app/spezial.h"
#include "core/zahlen.h"
#include "help/hh.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/hinweis.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    // The program scales its own layout from the screen's pixels per inch;
    // the toolkit's device-pixel scaling would apply it a second time.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calcuform Ultro 10.5"));

    // Numeric fields read and write numbers with the system's separator.
    const QString punkt = QLocale::system().decimalPoint();
    cf::SetzeSystemDezimalTrenner(punkt.size() == 1 && punkt[0] == QLatin1Char(',') ? ',' : '.');

    // The help service is there before the main window asks for it and
    // goes after the window has closed its help windows.
    cf::HilfeStarten();
    // The forms in their order of creation; the dialogs belong to the main
    // window and go with it.
    Form1 = new TForm1;
    Form2 = new TForm2(Form1);
    cf::DruckFormVerbinden(Form2);
    BtnBottomDlg = new TBtnBottomDlg(Form1);
    Form3 = new TForm3(Form1);
    Form1->show();
    const int rc = QApplication::exec();
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    BtnBottomDlg = nullptr;
    Form3 = nullptr;
    cf::HilfeBeenden();
    return rc;
}
