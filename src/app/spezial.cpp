/*
 * Starts the main window with its object name, size and title, and sets the shared module number
 * to the start page. Closing runs through closeEvent, destruction through FormDestroy.
 */
#include "app/spezial.h"

#include "core/gemeinsam.h"

#include <QCloseEvent>

// The constructor does not set this pointer; whoever creates the window must assign it before code
// that goes through Form1 runs.
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    resize(1020, 716);
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate()
{
    cf::G.ModulNr = cf::ModulStartseite;
    setWindowTitle(QStringLiteral("Calcuform Ultro 10.5"));
}

void TForm1::FormClose() {}

void TForm1::FormDestroy() {}

void TForm1::SpeedStopClick() { close(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // The close box and the exit command take the same path.
    FormClose();
    event->accept();
}
