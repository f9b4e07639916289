// Program block: the application, its forms and the message loop.

#include "app/programm.h"
#include "app/fenster/spezial.h"
#include "core/zahlen.h"
#include "widgets/fokusanzeige.h"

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

    // Every window shows its focused control from the moment it opens.
    cf::FokusAnzeigeEinrichten();

    cf::FormulareErzeugen();
    Form1->show();
    const int rc = QApplication::exec();
    cf::FormulareFreigeben();
    return rc;
}
