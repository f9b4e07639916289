#include "help/hilfe_viewer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace cf {

namespace {

QMargins RahmenVon(const QWidget* w)
{
    const QRect aussen = w->frameGeometry();
    const QRect innen = w->geometry();
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                    aussen.bottom() - innen.bottom());
}

bool RahmenBekannt(const QMargins& m) { return !m.isNull(); }

}  // namespace

QRect HilfeFensterPlatz(const QRect& verfuegbar, QSize wunsch, const QMargins& rahmen, const QRect& bezug)
{
    const QSize raumInnen = verfuegbar.marginsRemoved(rahmen).size();
    const QSize innen = wunsch.boundedTo(raumInnen).expandedTo(QSize(1, 1));
    QRect aussen(QPoint(0, 0), innen.grownBy(rahmen));
    const QPoint mitte = bezug.isValid() && verfuegbar.intersects(bezug) ? bezug.center() : verfuegbar.center();
    aussen.moveCenter(mitte);
    // Right and bottom first, so that a frame larger than the screen keeps
    // its title bar (top left) on it.
    if (aussen.right() > verfuegbar.right())
        aussen.moveRight(verfuegbar.right());
    if (aussen.bottom() > verfuegbar.bottom())
        aussen.moveBottom(verfuegbar.bottom());
    if (aussen.left() < verfuegbar.left())
        aussen.moveLeft(verfuegbar.left());
    if (aussen.top() < verfuegbar.top())
        aussen.moveTop(verfuegbar.top());
    return aussen.marginsRemoved(rahmen);
}

HilfeViewer::HilfeViewer()
    : QWidget(nullptr, Qt::Window)
    , Browser_(new QTextBrowser(this))
    , Zurueck_(new QToolButton(this))
    , Vor_(new QToolButton(this))
    , Inhalt_(new QToolButton(this))
{
    setObjectName(QStringLiteral("HilfeViewer"));
    // Closing the main window must end the program even with help still open.
    setAttribute(Qt::WA_QuitOnClose, false);

    Browser_->setObjectName(QStringLiteral("HilfeBrowser"));
    Browser_->setOpenLinks(true);
    Browser_->setOpenExternalLinks(false);
    Zurueck_->setObjectName(QStringLiteral("HilfeZurueck"));
    Vor_->setObjectName(QStringLiteral("HilfeVor"));
    Inhalt_->setObjectName(QStringLiteral("HilfeInhalt"));
    for (QToolButton* knopf : {Zurueck_, Vor_, Inhalt_}) {
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        knopf->setAutoRaise(true);
        knopf->setFocusPolicy(Qt::NoFocus);  // keys stay with the browser
    }
    Zurueck_->setArrowType(Qt::LeftArrow);
    Vor_->setArrowType(Qt::RightArrow);
    Zurueck_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Vor_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Zurueck_->setEnabled(false);
    Vor_->setEnabled(false);

    auto* leiste = new QHBoxLayout;
    leiste->setContentsMargins(4, 4, 4, 0);
    leiste->addWidget(Zurueck_);
    leiste->addWidget(Vor_);
    leiste->addWidget(Inhalt_);
    leiste->addStretch(1);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(leiste);
    spalte->addWidget(Browser_, 1);

    connect(Zurueck_, &QToolButton::clicked, Browser_, &QTextBrowser::backward);
    connect(Vor_, &QToolButton::clicked, Browser_, &QTextBrowser::forward);
    connect(Inhalt_, &QToolButton::clicked, this, [this] {
        if (InhaltUrl_.isValid())
            Browser_->setSource(InhaltUrl_);
    });
    connect(Browser_, &QTextBrowser::backwardAvailable, Zurueck_, &QToolButton::setEnabled);
    connect(Browser_, &QTextBrowser::forwardAvailable, Vor_, &QToolButton::setEnabled);
    connect(Browser_, &QTextBrowser::sourceChanged, this, [this] { TexteSetzen(Sprache_); });

    // Escape closes the help as it closes the program's forms, wherever the
    // focus stands in the window.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    schliessen->setContext(Qt::WindowShortcut);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);

    resize(620, 560);
    TexteSetzen(QStringLiteral("DE"));
    Browser_->setFocus();
}

void HilfeViewer::Platzieren(const QWidget* bezug)
{
    QScreen* schirm = bezug ? bezug->screen() : nullptr;
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    Verfuegbar_ = schirm->availableGeometry();
    // Until the window manager has framed this window once, the frame of the
    // window asking for help is the best guess of the frame it will add.
    QMargins rahmen = RahmenVon(this);
    if (!RahmenBekannt(rahmen) && bezug)
        rahmen = RahmenVon(bezug->window());
    const QRect bezugRahmen = bezug ? bezug->window()->frameGeometry() : QRect();
    setGeometry(HilfeFensterPlatz(Verfuegbar_, size(), rahmen, bezugRahmen));
}

bool HilfeViewer::event(QEvent* e)
{
    // The frame a window manager adds becomes known only after the window
    // was mapped; should it differ from the guess and push the window over
    // the screen's edge, the window is moved back once.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && Verfuegbar_.isValid() && isVisible()) {
        const QMargins rahmen = RahmenVon(this);
        if (RahmenBekannt(rahmen)) {
            const QRect verfuegbar = Verfuegbar_;
            Verfuegbar_ = QRect();
            if (!verfuegbar.contains(frameGeometry()))
                setGeometry(HilfeFensterPlatz(verfuegbar, size(), rahmen, frameGeometry()));
        }
    }
    return QWidget::event(e);
}

void HilfeViewer::ThemaZeigen(const QUrl& thema, const QUrl& inhalt, const QString& sprache)
{
    InhaltUrl_ = inhalt;
    Sprache_ = sprache;
    Inhalt_->setEnabled(inhalt.isValid());
    Browser_->setSource(thema);
    TexteSetzen(sprache);
}

void HilfeViewer::TexteSetzen(const QString& sprache)
{
    const bool en = sprache == QLatin1String("EN");
    Zurueck_->setText(en ? QStringLiteral("Back") : QStringLiteral("Zurück"));
    Vor_->setText(en ? QStringLiteral("Forward") : QStringLiteral("Vor"));
    Inhalt_->setText(en ? QStringLiteral("Contents") : QStringLiteral("Inhalt"));
    const QString titel = Browser_->documentTitle();
    const QString basis = en ? QStringLiteral("Calcuform Ultro 10.5 - Help")
                             : QStringLiteral("Calcuform Ultro 10.5 - Hilfe");
    setWindowTitle(titel.isEmpty() ? basis : basis + QStringLiteral(" - ") + titel);
}

}  // namespace cf
