// The main window: construction in named steps, lookup by name, form events.

#include "app/fenster/spezial.h"

#include "app/fenster/dienste.h"
#include "app/fenster/komponenten_listen.h"
#include "app/fenster/optionen_fenster.h"
#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

TForm1* Form1 = nullptr;

namespace {

int g_testPixelProZoll = 0;

// The client area: the old form's own surface. Its paint and resize events
// are the form's OnPaint and OnResize.
class FormFlaeche : public QWidget {
public:
    explicit FormFlaeche(TForm1* form) : QWidget(form), m_form(form) {}

protected:
    void paintEvent(QPaintEvent*) override { m_form->FormPaint(); }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        m_form->FormResize();
    }

private:
    TForm1* m_form;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    Form1 = this;
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(13);
    setFont(schrift);
    cf::SetHelpContext(this, 1000);

    BildschirmMassstabSetzen();
    ZentrumErzeugen();
    MenuesErzeugen();
    ToolBarErzeugen();
    // The start screen first: the notebook, created after it, covers it.
    StartseiteErzeugen();
    NotebookHauptErzeugen();
    KomponentenErzeugen();
    SeitenVerbinden();
    KomponentenSkalieren();

    // Client area 1020 x 716 at 96 pixels per inch, centred on the screen.
    const double d = cf::G.DpiFaktor > 0 ? cf::G.DpiFaktor : 1.0;
    const QSize client(cf::Skaliert(1020, d), cf::Skaliert(716, d));
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }

    m_bereit = true;
    FormCreate();
}

TForm1::~TForm1()
{
    if (!m_zerstoert) {
        m_zerstoert = true;
        FormDestroy();
    }
    if (Form1 == this)
        Form1 = nullptr;
}

// ---- Lookup -----------------------------------------------------------------

TNumEdit* TForm1::Num(const QString& name) const { return Komp<TNumEdit>(name); }

cf::TNotebook* TForm1::Notebook(const QString& name) const { return Komp<cf::TNotebook>(name); }

QToolButton* TForm1::ToolKnopf(const QString& name) const { return Komp<QToolButton>(name); }

void TForm1::Anmelden(QObject* o)
{
    if (o && !o->objectName().isEmpty())
        m_namen.insert(o->objectName(), o);
}

void TForm1::Abmelden(QObject* o)
{
    if (!o)
        return;
    auto it = m_namen.find(o->objectName());
    if (it != m_namen.end() && it.value() == o)
        m_namen.erase(it);
}

void TForm1::Zeigen(const QString& name, bool sichtbar)
{
    QObject* o = Objekt(name);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(sichtbar);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(sichtbar);
}

void TForm1::Freigeben(const QString& name, bool frei)
{
    QObject* o = Objekt(name);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(frei);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(frei);
}

void TForm1::Leeren(const QString& name)
{
    QObject* o = Objekt(name);
    if (auto* e = qobject_cast<QLineEdit*>(o))
        e->clear();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(o))
        m->clear();
    else if (auto* r = qobject_cast<QTextEdit*>(o))
        r->clear();
}

// ---- Screen scale -------------------------------------------------------------

int TForm1::PixelProZoll() const
{
    if (g_testPixelProZoll > 0)
        return g_testPixelProZoll;
    return logicalDpiX();
}

void TForm1::SetzePixelProZollFuerTests(int ppi) { g_testPixelProZoll = ppi; }

void TForm1::BildschirmMassstabSetzen() { cf::G.DpiFaktor = cf::DpiFaktorFuer(PixelProZoll()); }

// ---- Construction steps ---------------------------------------------------------

void TForm1::ZentrumErzeugen()
{
    m_zentrum = new FormFlaeche(this);
    m_zentrum->setObjectName(QStringLiteral("Form1Client"));
    // The start page is painted on the form itself in the button-face colour.
    m_zentrum->setAutoFillBackground(true);
    setCentralWidget(m_zentrum);
}

void TForm1::NotebookHauptErzeugen()
{
    NotebookHaupt = new cf::TNotebook(m_zentrum);
    NotebookHaupt->setObjectName(QStringLiteral("NotebookHaupt"));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(12);
    NotebookHaupt->setFont(schrift);
    NotebookHaupt->setAutoFillBackground(true);
    NotebookHaupt->setProperty("design", QRect(46, 46, 802, 622));
    NotebookHaupt->setGeometry(46, 46, 802, 622);
    // Pages in stored order ("leer" is the empty page shown at start), with
    // the help contexts stored on some of them.
    for (const cf::HauptSeite& s : cf::HauptSeiten()) {
        QWidget* seite = NotebookHaupt->AddPage(QString::fromLatin1(s.name));
        if (s.hilfeKontext)
            cf::SetHelpContext(seite, s.hilfeKontext);
    }
    NotebookHaupt->OnPageChanged = [this] { NotebookHauptPageChanged(NotebookHaupt); };
    NotebookHaupt->hide();
    Anmelden(NotebookHaupt);
}

// ---- Form events ----------------------------------------------------------------

void TForm1::FormCreate() { cf::OptionenLaden(); }

void TForm1::FormPaint()
{
    QPainter p(m_zentrum);
    m_formCanvas = &p;
    cf::StartseiteMalen();
    m_formCanvas = nullptr;
}

void TForm1::FormClose()
{
    ++m_formCloseAnzahl;
    cf::OptionenSpeichern();
}

void TForm1::FormDestroy()
{
    cf::HHCloseAll();
    cf::HilfeSystemFreigeben();
}

void TForm1::SpeedStopClick(QObject*) { close(); }

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Once, when the window manager has framed the window: after the event
    // that shows it.
    if (!m_eingepasst && !event->spontaneous()) {
        m_eingepasst = true;
        QTimer::singleShot(0, this, [] { cf::FensterEinpassen(); });
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The close box and the exit command take the same path: close() brings
    // both here, and FormClose runs once per close.
    if (!m_schliessenLaeuft) {
        m_schliessenLaeuft = true;
        FormClose();
        m_schliessenLaeuft = false;
    }
    event->accept();
}
