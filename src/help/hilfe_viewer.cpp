#include "help/hilfe_viewer.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace cf {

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

    resize(620, 560);
    TexteSetzen(QStringLiteral("DE"));
    Browser_->setFocus();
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
