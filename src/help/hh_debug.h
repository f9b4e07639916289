#pragma once
// Facts about the program's surroundings that the help code needs, and the
// optional text log of help calls ("HHDebug.txt").
//
// The log is off unless the program is started with "/debug" or "-debug" or a
// file "debug.debug" lies beside it. It is written one line per call, the file
// opened and closed each time, so it is complete even after a crash.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>

namespace cf {

// What the help code knows about the program and its folders; fixed after start.
struct HilfeUmgebung {
    QString ModulePath;   // full file name of the program
    QString ModuleDir;    // its folder, no trailing "/"
    QString ModuleName;   // its file name
    QString RunDir;       // folder of the program's first command-line word
    QString LogDir;       // where "HHDebug.txt" goes
    bool DebugMode = false;
    QStringList Argumente;  // the command line, program path first
};

// True when "debug.debug" lies in moduleDir, or any parameter after the
// program path is "/debug" or "-debug" in any mix of case.
bool DebugSchalterGesetzt(const QString& moduleDir, const QStringList& argumente);

// A folder the log may be written to, tested without creating anything in it.
bool DirWritable(const QString& dir);

// The program folder when writable, else the user's local data folder
// (created when missing). Never a shared temporary folder: another user could
// plant a file or link there under the log's fixed name.
QString LogOrdnerWaehlen(const QString& moduleDir);

// Gathers the facts from a program path and command line (tests pass their own).
HilfeUmgebung HilfeUmgebungErmitteln(const QString& modulePath, const QStringList& argumente);

// "YES" / "NO".
QString BoolToYesNo(bool b);

// Fills a format in the manner of the old format routine: %s takes the next
// argument as text, %d as a whole number, %% is a percent sign.
QString DFormat(const QString& fmt, std::initializer_list<QVariant> args = {});

// The lines after the time prefix or flag character are decided here, so the
// header and the call lines can be checked without a clock.
// "-" and "=" alone become 80 copies; a leading "!", "-" or "=" is dropped
// and such lines get no time prefix.
QString LogZeileAufbereiten(const QString& zeile, bool zeitPrefix, const QString& zeit);

class TDLogFile {
public:
    // An empty name means LogDir + "/HHDebug.txt". Nothing is created,
    // replaced or deleted unless loggingOn is set.
    TDLogFile(const QString& fileName, const QString& logDir, bool loggingOn, bool timePrefix,
              bool writeHeaderOn, bool keepOldFile, const HilfeUmgebung* umgebung = nullptr);
    virtual ~TDLogFile() = default;

    const QString& FileName() const { return FileName_; }
    bool LoggingOn() const { return LoggingOn_; }

    void WriteHeader();
    // Appends one line; writes nothing when the file cannot be opened or the
    // name is a symbolic link.
    void WriteLine(const QString& zeile);
    void DebugOut(const QString& zeile) { if (LoggingOn_) WriteLine(zeile); }

private:
    QString FileName_;
    bool LoggingOn_;
    bool TimePrefix_;
    bool WriteHeaderOn_;
    bool KeepOldFile_;
    const HilfeUmgebung* Umgebung_;
};

// Unit start and end of the help facts: gathers them for the running program
// and opens the log. HilfeUmgebungStarten is a no-op when already started.
void HilfeUmgebungStarten();
void HilfeUmgebungStarten(const HilfeUmgebung& umgebung);  // tests
void HilfeUmgebungBeenden();
const HilfeUmgebung& Umgebung();

// One line into the log when logging is on (the calls of the help router).
void DebugOut(const QString& zeile);
// The log object, or nullptr before start.
TDLogFile* DebugLog();

}  // namespace cf
