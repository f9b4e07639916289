/*
 * Keeps the options as plain text in a simple INI format that is plugged into QSettings. QSettings
 * holds the values in memory, while a reader and a writer turn the file's lines into its key map
 * and back. Typed reads start from ReadText(), and numbers and booleans then pass through
 * GanzzahlAusText(), so missing or malformed numbers end in the caller's default. Writes become
 * text through WriteString(); Speichern() syncs them and compares them key by key with a second
 * QSettings on the same path.
 */
#include "platform/einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>

#include <climits>

namespace cf {

const char* const AbschnittOptionen = "Calcuform Ultro\\Optionen";
const char* const AbschnittTasten = "Calcuform Ultro\\Tasten";

namespace {

// A section header names the registry subkey with "\"; QSettings groups use "/".
QString AbschnittAusGruppe(QString gruppe) { return gruppe.replace(QLatin1Char('/'), QLatin1Char('\\')); }
QString GruppeAusAbschnitt(QString abschnitt) { return abschnitt.replace(QLatin1Char('\\'), QLatin1Char('/')); }

bool HatSteuerzeichen(const QString& text)
{
    // fromUtf8() puts the replacement character where bytes are not valid UTF-8, so it marks a
    // damaged line just as a control character does.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter)
            return true;
    return false;
}

// Value names are plain words; anything else on the left of "=" is debris.
bool GueltigerName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
              c == QLatin1Char(' ')))
            return false;
    return true;
}

// Lenient on purpose: a damaged or hand-edited file must never stop the
// program; lines that are no section header and no "name=value" are skipped,
// and whatever is missing afterwards reads as its default.
bool LiesIni(QIODevice& geraet, QSettings::SettingsMap& werte)
{
    const QByteArray inhalt = geraet.readAll();
    // Empty until the first section header; names found before it become keys without a group.
    QString gruppe;
    for (const QByteArray& roh : inhalt.split('\n')) {
        // trimmed() also removes the "\r" that a file with CRLF line ends leaves after the split.
        const QString zeile = QString::fromUtf8(roh).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')) || zeile.startsWith(QLatin1Char('#')) ||
            HatSteuerzeichen(zeile))
            continue;
        if (zeile.startsWith(QLatin1Char('[')) && zeile.endsWith(QLatin1Char(']'))) {
            gruppe = GruppeAusAbschnitt(zeile.mid(1, zeile.size() - 2).trimmed());
            continue;
        }
        // The first "=" separates, so a value may contain more of them: "A=b=c" gives the name "A"
        // and the value "b=c". At position 0 there would be no name.
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            continue;
        const QString name = zeile.left(gleich).trimmed();
        if (!GueltigerName(name))
            continue;
        const QString wert = zeile.mid(gleich + 1).trimmed();
        // insert() replaces, so when a name occurs twice in a section the later line wins.
        werte.insert(gruppe.isEmpty() ? name : gruppe + QLatin1Char('/') + name, wert);
    }
    // True even when lines were skipped: false would make QSettings report a format error for the
    // whole file.
    return true;
}

bool SchreibeIni(QIODevice& geraet, const QSettings::SettingsMap& werte)
{
    // Keys arrive sorted; gather them per section, top-level keys first.
    QMap<QString, QList<QPair<QString, QString>>> abschnitte;
    for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
        // The last "/" separates, since the group may contain some itself: "A/B/LINKS" gives the
        // group "A/B" and the name "LINKS".
        const qsizetype trenner = it.key().lastIndexOf(QLatin1Char('/'));
        const QString gruppe = trenner < 0 ? QString() : it.key().left(trenner);
        const QString name = trenner < 0 ? it.key() : it.key().mid(trenner + 1);
        // One value per line: a line break inside a value would end it early.
        QString wert = it.value().toString();
        wert.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        abschnitte[gruppe].append({name, wert});
    }
    QByteArray text;
    // The empty group sorts first, and has to: its lines have no header and would otherwise be
    // read as part of the section above them.
    for (auto it = abschnitte.cbegin(); it != abschnitte.cend(); ++it) {
        if (!it.key().isEmpty()) {
            if (!text.isEmpty())
                text += '\n';
            text += '[' + AbschnittAusGruppe(it.key()).toUtf8() + "]\n";
        }
        for (const auto& [name, wert] : it.value())
            text += name.toUtf8() + '=' + wert.toUtf8() + '\n';
    }
    // A short write counts as a failure; QSettings turns it into an error that Speichern() finds
    // in status().
    return geraet.write(text) == text.size();
}

QSettings::Format OptionenFormat()
{
    // Registered once, because each call of registerFormat() takes up another of QSettings' custom
    // formats.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), LiesIni, SchreibeIni);
    return format;
}

QString Schluessel(const std::string& abschnitt, const std::string& name)
{
    // "Calcuform Ultro\Optionen" and "LINKS" become "Calcuform Ultro/Optionen/LINKS", the form
    // LiesIni() builds as well, so lookups match what was read.
    return GruppeAusAbschnitt(QString::fromStdString(abschnitt)) + QLatin1Char('/') + QString::fromStdString(name);
}

}  // namespace

std::optional<int> GanzzahlAusText(const std::string& text)
{
    size_t a = 0, e = text.size();
    while (a < e && (text[a] == ' ' || text[a] == '\t'))
        ++a;
    while (e > a && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    bool negativ = false;
    if (a < e && (text[a] == '-' || text[a] == '+')) {
        negativ = text[a] == '-';
        ++a;
    }
    // Empty text, blanks alone and a lone sign all end here, with no digit left to read.
    if (a == e)
        return std::nullopt;
    long long wert = 0;
    for (size_t i = a; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
        // The limit is one above INT_MAX because the digits of INT_MIN reach that far: 2147483648
        // passes here. Leaving inside the loop keeps the sum from overflowing, however many digits
        // follow.
        if (wert > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    // Now the sign decides: -2147483648 fits, 2147483648 without a minus is refused.
    if (wert < INT_MIN || wert > INT_MAX)
        return std::nullopt;
    return static_cast<int>(wert);
}

QString SettingsStore::StandardPfad()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orlin/Calcuform Ultro.ini");
}

SettingsStore::SettingsStore(const QString& pfad)
    : m_settings(std::make_unique<QSettings>(pfad, OptionenFormat())), m_pfad(pfad)
{
    // A missing value has to stay missing, so that the caller's default applies and not a value
    // from another settings location.
    m_settings->setFallbacksEnabled(false);
    // Only ever replace the file as a whole, never rewrite it in place.
    m_settings->setAtomicSyncRequired(true);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::Pfad() const { return m_pfad; }

std::optional<std::string> SettingsStore::ReadText(const std::string& abschnitt, const std::string& name) const
{
    const QVariant wert = m_settings->value(Schluessel(abschnitt, name));
    // Invalid means that the key is missing. A line "NAME=" is there with empty text, so
    // ReadString() returns the empty text and not its default.
    if (!wert.isValid())
        return std::nullopt;
    return wert.toString().toStdString();
}

std::string SettingsStore::ReadString(const std::string& abschnitt, const std::string& name,
                                      const std::string& vorgabe) const
{
    return ReadText(abschnitt, name).value_or(vorgabe);
}

int SettingsStore::ReadInteger(const std::string& abschnitt, const std::string& name, int vorgabe) const
{
    const auto text = ReadText(abschnitt, name);
    if (!text)
        return vorgabe;
    // Two ways lead to the default: no value at all, handled above, and text that is no number in
    // range.
    return GanzzahlAusText(*text).value_or(vorgabe);
}

bool SettingsStore::ReadBool(const std::string& abschnitt, const std::string& name, bool vorgabe) const
{
    const auto text = ReadText(abschnitt, name);
    if (!text)
        return vorgabe;
    const auto zahl = GanzzahlAusText(*text);
    // "2" gives true and "0" false; "ja" is no number and gives the default.
    return zahl ? *zahl != 0 : vorgabe;
}

void SettingsStore::WriteString(const std::string& abschnitt, const std::string& name, const std::string& wert)
{
    m_settings->setValue(Schluessel(abschnitt, name), QString::fromStdString(wert));
}

void SettingsStore::WriteInteger(const std::string& abschnitt, const std::string& name, int wert)
{
    // Stored as decimal text, so ReadInteger() parses a value just set the same way as one that
    // came from the file.
    WriteString(abschnitt, name, std::to_string(wert));
}

void SettingsStore::WriteBool(const std::string& abschnitt, const std::string& name, bool wert)
{
    WriteString(abschnitt, name, wert ? "1" : "0");
}

bool SettingsStore::Speichern()
{
    const QFileInfo datei(m_pfad);
    // The folder may be missing on a first save, and the new file is created inside it.
    if (!QDir().mkpath(datei.absolutePath()))
        return false;
    m_settings->sync();
    // sync() returns nothing; its outcome shows only in the status.
    if (m_settings->status() != QSettings::NoError)
        return false;
    // Read the file back: only a file that holds every value counts as saved.
    QSettings zurueck(m_pfad, OptionenFormat());
    for (const QString& schluessel : m_settings->allKeys()) {
        if (zurueck.value(schluessel).toString() != m_settings->value(schluessel).toString())
            return false;
    }
    return true;
}

}  // namespace cf
