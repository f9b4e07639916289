#include "help/hilfe_backend.h"

#include "help/hilfe_datei.h"
#include "help/hilfe_viewer.h"

#include <QApplication>
#include <QStringList>
#include <QTextBrowser>
#include <QtGlobal>

namespace cf {

QString HilfeVersion::Text() const
{
    if (Leer())
        return {};
    return QStringLiteral("%1.%2.%3.%4").arg(Major).arg(Minor).arg(Release).arg(Build);
}

bool HilfeVersionReicht(const HilfeVersion& v)
{
    return v.Major > 4 || (v.Major == 4 && v.Minor >= 73);
}

// ---------------------------------------------------------------- Qt back end

namespace {

// The window help is asked from (the main window or a form over it), else
// the first window shown: the help opens on the screen that shows it.
const QWidget* Bezugsfenster(const QWidget* viewer)
{
    const QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv != viewer)
        return aktiv;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != viewer && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return w;
    return nullptr;
}

}  // namespace

QtHilfeBackend::QtHilfeBackend() = default;

QtHilfeBackend::~QtHilfeBackend() = default;

HilfeVersion QtHilfeBackend::Version() const
{
    // The viewer is Qt's text browser, so its version is the running Qt's.
    const QStringList teile = QString::fromLatin1(qVersion()).split(QLatin1Char('.'));
    HilfeVersion v;
    v.Major = teile.value(0).toInt();
    v.Minor = teile.value(1).toInt();
    v.Release = teile.value(2).toInt();
    return v;
}

QWidget* QtHilfeBackend::KontextZeigen(const QString& pfad, int kontext)
{
    const std::optional<HilfeDatei> datei = HilfeDatei::Laden(pfad);
    if (!datei)
        return nullptr;
    const QUrl thema = datei->ThemaUrl(kontext);
    if (thema.isEmpty())
        return nullptr;  // a context the file lacks shows nothing
    if (!Viewer_)
        Viewer_ = std::make_unique<HilfeViewer>();
    Viewer_->ThemaZeigen(thema, datei->InhaltUrl(), datei->Sprache());
    if (!Viewer_->isVisible())
        Viewer_->Platzieren(Bezugsfenster(Viewer_.get()));
    Viewer_->show();
    Viewer_->raise();
    Viewer_->activateWindow();
    return Viewer_.get();
}

void QtHilfeBackend::AlleSchliessen()
{
    if (Viewer_)
        Viewer_->close();
}

HilfeViewer* QtHilfeBackend::Viewer() const { return Viewer_.get(); }

// ---------------------------------------------------------------- Attrappe

QWidget* HilfeBackendAttrappe::KontextZeigen(const QString& pfad, int kontext)
{
    Aufrufe.push_back({pfad, kontext});
    return nullptr;
}

// ---------------------------------------------------------------- loading

namespace {
std::unique_ptr<HilfeBackend> EigenesBackend;
HilfeBackend* AktivesBackend = nullptr;
}  // namespace

void LoadHtmlHelp()
{
    if (AktivesBackend)
        return;
    if (EigenesBackend) {
        AktivesBackend = EigenesBackend.get();
        return;
    }
    EigenesBackend = std::make_unique<QtHilfeBackend>();
    AktivesBackend = EigenesBackend.get();
}

void UnloadHtmlHelp()
{
    if (!AktivesBackend)
        return;
    AktivesBackend = nullptr;
    EigenesBackend.reset();
    HilfeDateienFreigeben();
}

HilfeBackend* Backend() { return AktivesBackend; }

bool HHCtrlGeladen() { return AktivesBackend != nullptr; }

HilfeBackend* SetzeHilfeBackend(HilfeBackend* backend)
{
    // The program's own back end stays alive while a test's stands in for it,
    // so the test can put it back.
    HilfeBackend* vorher = AktivesBackend;
    AktivesBackend = backend;
    return vorher;
}

}  // namespace cf
