#pragma once
// SettingsStore: the options file that takes the place of the old per-user
// registry key "Software\Orlin". Read once at start, written once at close.
//
// File: <user configuration folder>/Orlin/Calcuform Ultro.ini (the folder is
// QStandardPaths::GenericConfigLocation, i.e. $XDG_CONFIG_HOME or ~/.config).
//
// Layout: one INI section per registry section, named exactly as the
// registry subkey, backslash included, so the file reads like the old key:
//
//     [Calcuform Ultro\Optionen]
//     LINKS=120
//     WUNSCH=1
//     [Calcuform Ultro\Tasten]
//     F2=leer
//
// Inside QSettings the backslash becomes the group separator "/" (section
// "Calcuform Ultro\Optionen" is the group "Calcuform Ultro/Optionen"); the
// file format registered here turns it back into "\" in the section header.
// Every value is plain text: integers as decimal digits, booleans "1"/"0".
//
// Writing goes through QSettings' atomic sync: the whole file is written to a
// new file next to the old one, flushed and checked, then renamed over it. A
// failed write leaves the old file as it was.

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace cf {

// The two sections of the old registry key.
extern const char* const AbschnittOptionen;  // "Calcuform Ultro\Optionen"
extern const char* const AbschnittTasten;    // "Calcuform Ultro\Tasten"

class SettingsStore {
public:
    // <GenericConfigLocation>/Orlin/Calcuform Ultro.ini
    static QString StandardPfad();

    explicit SettingsStore(const QString& pfad = StandardPfad());
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString Pfad() const;

    // The stored text of a value; nothing when it is missing.
    std::optional<std::string> ReadText(const std::string& abschnitt, const std::string& name) const;

    // The stored text, or the default when missing.
    std::string ReadString(const std::string& abschnitt, const std::string& name,
                           const std::string& vorgabe) const;
    // A whole decimal number (optional sign, digits, blanks around allowed)
    // that fits 32 bits; anything else, or a missing value, gives the default.
    int ReadInteger(const std::string& abschnitt, const std::string& name, int vorgabe) const;
    // Read as an integer; any non-zero number is true.
    bool ReadBool(const std::string& abschnitt, const std::string& name, bool vorgabe) const;

    // Values are kept in memory until Speichern().
    void WriteString(const std::string& abschnitt, const std::string& name, const std::string& wert);
    void WriteInteger(const std::string& abschnitt, const std::string& name, int wert);
    void WriteBool(const std::string& abschnitt, const std::string& name, bool wert);

    // Writes all values to the file (new file, checked, renamed over the old
    // one). False when the file could not be written; the old file is then
    // unchanged. Never throws.
    bool Speichern();

private:
    std::unique_ptr<QSettings> m_settings;
    QString m_pfad;
};

// Parses the text of a stored integer; nothing when it is not a whole number
// in the 32-bit range. Exposed for tests.
std::optional<int> GanzzahlAusText(const std::string& text);

}  // namespace cf
