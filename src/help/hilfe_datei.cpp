/*
 * Registers help files as Qt resources and finds the page that belongs to a context number.
 * HilfeDatei::Laden turns a path into an object holding just the path, the resource root, the
 * language and the map; the registration itself lives in a table shared by all loads. Pages are
 * looked up through the root, so after HilfeDateienFreigeben earlier URLs no longer resolve and
 * the file has to be loaded again.
 */
#include "help/hilfe_datei.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace cf {

namespace {

// Path of a registered help file -> its resource root. A file stays
// registered until HilfeDateienFreigeben, so switching the language back and
// forth never registers the same file twice.
QMap<QString, QString>& Registriert()
{
    static QMap<QString, QString> karte;
    return karte;
}

int& NaechsteNummer()
{
    // Counts up even when a registration fails and is not reset by HilfeDateienFreigeben, so no
    // root is handed out twice.
    static int n = 0;
    return n;
}

}  // namespace

std::optional<HilfeDatei> HilfeDatei::Laden(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.isFile())
        return std::nullopt;
    // The absolute path is the key, so a relative and an absolute spelling of one path share a
    // registration.
    const QString schluessel = info.absoluteFilePath();

    QString wurzel = Registriert().value(schluessel);
    if (wurzel.isEmpty()) {
        const QString kandidat = QStringLiteral("/cfhilfe/%1").arg(NaechsteNummer()++);
        if (!QResource::registerResource(schluessel, kandidat))
            return std::nullopt;
        wurzel = kandidat;
        Registriert().insert(schluessel, wurzel);
    }

    QFile karte(QLatin1Char(':') + wurzel + QStringLiteral("/kontexte.map"));
    if (!karte.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;

    HilfeDatei datei;
    datei.Pfad_ = pfad;
    datei.Wurzel_ = wurzel;
    datei.Sprache_ = QStringLiteral("DE");
    const QStringList zeilen = QString::fromUtf8(karte.readAll()).split(QLatin1Char('\n'));
    for (QString zeile : zeilen) {
        const int kommentar = zeile.indexOf(QLatin1Char('#'));
        if (kommentar >= 0)
            zeile.truncate(kommentar);
        // The line "1000 start.html # Contents" leaves two words and is kept; blank lines and page
        // names with a space give another count and are skipped.
        const QStringList teile = zeile.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (teile.size() != 2)
            continue;
        if (teile[0] == QLatin1String("sprache")) {
            datei.Sprache_ = teile[1].toUpper();
            continue;
        }
        bool ok = false;
        const int kontext = teile[0].toInt(&ok);
        // A number listed twice keeps its last page.
        if (ok)
            datei.Karte_.insert(kontext, teile[1]);
    }
    return datei;
}

QUrl HilfeDatei::ThemaUrl(int kontext) const
{
    const auto it = Karte_.constFind(kontext);
    if (it == Karte_.constEnd())
        return {};
    const QString seite = Wurzel_ + QLatin1Char('/') + it.value();
    if (!QFileInfo::exists(QLatin1Char(':') + seite))
        return {};
    return QUrl(QStringLiteral("qrc:") + seite);
}

QList<int> ProgrammHilfeKontexte()
{
    QList<int> kontexte;
    for (int k = 1; k <= 21; ++k)
        kontexte << k;
    kontexte << 28 << 32 << 33;
    for (int k = 1000; k <= 1028; ++k)
        kontexte << k;
    kontexte << 1033;
    return kontexte;
}

QList<int> KontexteOhneThema(const QString& pfad, const QList<int>& kontexte)
{
    const std::optional<HilfeDatei> datei = HilfeDatei::Laden(pfad);
    if (!datei)
        return kontexte;
    QList<int> fehlend;
    for (int k : kontexte) {
        const QUrl url = datei->ThemaUrl(k);
        QFile seite(url.isEmpty() ? QString() : QLatin1Char(':') + url.path());
        // A topic counts only when its page opens and is not empty.
        if (url.isEmpty() || !seite.open(QIODevice::ReadOnly) || seite.size() == 0)
            fehlend << k;
    }
    return fehlend;
}

void HilfeDateienFreigeben()
{
    // Qt needs both the file and the root it was registered with, so the table is emptied only
    // afterwards.
    for (auto it = Registriert().cbegin(); it != Registriert().cend(); ++it)
        QResource::unregisterResource(it.key(), it.value());
    Registriert().clear();
}

}  // namespace cf
