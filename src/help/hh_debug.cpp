/*
 * Gathers the program's paths and command line into a HilfeUmgebung and writes the optional help
 * log. HilfeUmgebungStarten stores the facts in Fakten and builds Log, whose constructor settles
 * the file name and writes the header at once. After that a line goes from DebugOut through
 * TDLogFile::WriteLine, is shaped by LogZeileAufbereiten and appended to the file. Log keeps a
 * plain pointer to the facts, so they must outlive it. The back end should be loaded before the
 * start, or the header lists it as not installed. Lines sent before the start or after the end are
 * dropped.
 */
#include "help/hh_debug.h"

#include "help/hilfe_backend.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>

namespace cf {

namespace {

// "/opt/x//" becomes "/opt/x"; the root "/" keeps its only character, and an empty path stays
// empty.
QString OhneSchraegstrich(QString pfad)
{
    while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('/')))
        pfad.chop(1);
    return pfad;
}

// Parts of the kernel version "6.1.0-18-amd64": 6, 1, 0.
int VersionsTeil(const QString& text, int index)
{
    // Any run of other characters separates the numbers, so the example above splits into 6, 1, 0,
    // 18 and 64. An index past the end gives an empty string and thus 0: "6.8" has part 2 = 0.
    const QStringList teile = text.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    return teile.value(index).toInt();
}

}  // namespace

bool DebugSchalterGesetzt(const QString& moduleDir, const QStringList& argumente)
{
    // Only the name counts; the file may be empty, and a folder called that switches the log on as
    // well.
    if (QFileInfo::exists(moduleDir + QStringLiteral("/debug.debug")))
        return true;
    // Starts at 1 because entry 0 is the program itself. The whole word must match: "/Debug" does,
    // "/debug=1" does not.
    for (int i = 1; i < argumente.size(); ++i) {
        const QString& p = argumente[i];
        if (p.compare(QLatin1String("/debug"), Qt::CaseInsensitive) == 0
            || p.compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool DirWritable(const QString& dir)
{
    // Asking the system leaves no probe file behind and cannot clobber a file
    // that happens to carry the probe's name.
    const QString d = OhneSchraegstrich(dir);
    // An empty path has to fail here: TDLogFile's constructor relies on that to reach the user's
    // data folder through LogOrdnerWaehlen.
    if (d.isEmpty() || !QFileInfo(d).isDir())
        return false;
    // Creating a file in a folder takes write and search permission together. The answer holds
    // only for this moment, so WriteLine still copes with a failed open.
    return ::access(QFile::encodeName(d).constData(), W_OK | X_OK) == 0;
}

// Only picks the path; the folder itself is made by WriteHeader, and only when logging is on.
QString LogOrdnerWaehlen(const QString& moduleDir)
{
    if (DirWritable(moduleDir))
        return OhneSchraegstrich(moduleDir);
    return OhneSchraegstrich(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

HilfeUmgebung HilfeUmgebungErmitteln(const QString& modulePath, const QStringList& argumente)
{
    HilfeUmgebung u;
    const QFileInfo modul(modulePath);
    u.ModulePath = modul.absoluteFilePath();
    // Has to be set before LogDir and DebugMode, which are worked out from it.
    u.ModuleDir = OhneSchraegstrich(modul.absolutePath());
    u.ModuleName = modul.fileName();
    // A relative first word is resolved against the current folder at this moment, so RunDir can
    // differ from ModuleDir.
    u.RunDir = argumente.isEmpty() ? u.ModuleDir
                                   : OhneSchraegstrich(QFileInfo(argumente.first()).absolutePath());
    u.LogDir = LogOrdnerWaehlen(u.ModuleDir);
    u.DebugMode = DebugSchalterGesetzt(u.ModuleDir, argumente);
    u.Argumente = argumente;
    return u;
}

QString BoolToYesNo(bool b) { return b ? QStringLiteral("YES") : QStringLiteral("NO"); }

// "%s: %d%%" with "a" and 5 gives "a: 5%". Inserted text is not scanned again, so a percent sign
// in a path is harmless. A placeholder without an argument vanishes, and surplus arguments are
// ignored.
QString DFormat(const QString& fmt, std::initializer_list<QVariant> args)
{
    QString aus;
    auto arg = args.begin();
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        // A percent sign at the very end has no letter after it and is copied as it is.
        if (c != QLatin1Char('%') || i + 1 >= fmt.size()) {
            aus += c;
            continue;
        }
        const QChar art = fmt[++i];
        if (art == QLatin1Char('%')) {
            aus += QLatin1Char('%');
        } else if (art == QLatin1Char('s') || art == QLatin1Char('d')) {
            if (arg != args.end()) {
                // Text that is not a number prints as 0 under %d.
                aus += art == QLatin1Char('s') ? arg->toString() : QString::number(arg->toLongLong());
                ++arg;
            }
        } else {
            // Unknown letters are copied with their percent sign and use up no argument. Widths
            // are not understood: "%5d" comes out unchanged.
            aus += c;
            aus += art;
        }
    }
    return aus;
}

QString LogZeileAufbereiten(const QString& zeile, bool zeitPrefix, const QString& zeit)
{
    // Must come before the flag test, which would cut a lone "-" down to nothing. The 80 copies
    // lose their first character, so the rule is 79 characters long.
    if (zeile == QLatin1String("-") || zeile == QLatin1String("="))
        return zeile.repeated(80).mid(1);
    // "!Date" is written as "Date" without a time. Text passed to DebugOut should not begin with
    // one of these characters unless that is wanted.
    if (zeile.startsWith(QLatin1Char('!')) || zeile.startsWith(QLatin1Char('-'))
        || zeile.startsWith(QLatin1Char('=')))
        return zeile.mid(1);
    return zeitPrefix ? zeit + QStringLiteral("   ") + zeile : zeile;
}

TDLogFile::TDLogFile(const QString& fileName, const QString& logDir, bool loggingOn,
                     bool timePrefix, bool writeHeaderOn, bool keepOldFile,
                     const HilfeUmgebung* umgebung)
    : FileName_(fileName.isEmpty() ? OhneSchraegstrich(logDir) + QStringLiteral("/HHDebug.txt")
                                   : fileName)
    , LoggingOn_(loggingOn)
    , TimePrefix_(timePrefix)
    , WriteHeaderOn_(writeHeaderOn)
    , KeepOldFile_(keepOldFile)
    , Umgebung_(umgebung)
{
    const QFileInfo info(FileName_);
    // A folder that does not exist yet also counts as not writable. If it was the user's data
    // folder already, the replacement is the same path and WriteHeader creates it. The file name
    // is kept either way.
    if (!DirWritable(info.absolutePath())) {
        const QString ersatz = LogOrdnerWaehlen(QString());
        FileName_ = ersatz + QLatin1Char('/') + info.fileName();
    }
    WriteHeader();
}

void TDLogFile::WriteHeader()
{
    // With logging off the file is left alone: an old log stays as it was
    // and no new file appears.
    if (!LoggingOn_)
        return;
    // A failure is not reported here; each later WriteLine then fails to open the file and
    // returns.
    QDir().mkpath(QFileInfo(FileName_).absolutePath());
    if (!KeepOldFile_) {
        // Removes a link itself, never what it points to.
        ::unlink(QFile::encodeName(FileName_).constData());
    }
    // Stands after the removal, so a log without a header also starts fresh unless the old file is
    // to be kept.
    if (!WriteHeaderOn_)
        return;

    const QString tab = QStringLiteral("\t");
    const QLocale locale = QLocale::system();
    const QString kernel = QSysInfo::kernelVersion();
    QString system = QSysInfo::kernelType();
    // "linux" becomes "Linux"; the test above keeps the index valid when the name is empty.
    if (!system.isEmpty())
        system[0] = system[0].toUpper();
    QString pack = QSysInfo::prettyProductName();
    if (pack.isEmpty())
        pack = QStringLiteral("No Service Pack");

    auto oderNa = [](const QString& s) { return s.isEmpty() ? QStringLiteral("n/a") : s; };
    HilfeUmgebung leer;
    // Without facts the header is still written in full, with empty values in their place.
    const HilfeUmgebung& u = Umgebung_ ? *Umgebung_ : leer;
    // On an empty command line mid(1) gives an empty list and value(0) an empty string, so neither
    // needs a check.
    const QStringList params = u.Argumente.mid(1);
    const QString exePfad = u.Argumente.value(0);
    const HilfeBackend* backend = Backend();
    // The empty text for a missing back end is what later turns _hhInstalled into "NO".
    const QString hhVer = backend ? backend->Version().Text() : QString();

    WriteLine(QStringLiteral("="));
    WriteLine(DFormat(QStringLiteral("!Log File:             %s"), {tab + FileName_}));
    WriteLine(DFormat(QStringLiteral("!Date:                 %s"),
                      {tab + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))}));
    // Kernel "6.1.0-18-amd64" is shown as "Linux 6.1 (Build 0)", followed by the distribution's
    // name.
    WriteLine(DFormat(QStringLiteral("!Operating System:      %s %d.%d (Build %d) %s"),
                      {tab + system, VersionsTeil(kernel, 0), VersionsTeil(kernel, 1),
                       VersionsTeil(kernel, 2), pack}));
    // Linux has no locale identifiers; the locale's own names stand in brackets.
    WriteLine(DFormat(QStringLiteral("!SysLocale.DefaultLCID: %s (%s)"), {tab + QStringLiteral("n/a"), oderNa(locale.name())}));
    WriteLine(DFormat(QStringLiteral("!SysLocale.PriLangID:   %s (%s)"),
                      {tab + QStringLiteral("n/a"), oderNa(QLocale::languageToCode(locale.language()))}));
    WriteLine(DFormat(QStringLiteral("!SysLocale.SubLangID:   %s (%s)"),
                      {tab + QStringLiteral("n/a"), oderNa(QLocale::territoryToCode(locale.territory()))}));
    WriteLine(DFormat(QStringLiteral("!DecimalSeparator:      %s"), {tab + locale.decimalPoint()}));
    WriteLine(QStringLiteral("-"));
    WriteLine(DFormat(QStringLiteral("!EXE Path =          %s"), {tab + exePfad}));
    WriteLine(DFormat(QStringLiteral("!EXE Version =       %s"), {tab + QStringLiteral("n/a")}));
    WriteLine(DFormat(QStringLiteral("!Cmdline Param(s) =  %s"), {tab + params.join(QStringLiteral(" | "))}));
    // Only the first 254 characters of the joined command line are logged.
    WriteLine(DFormat(QStringLiteral("!Actual CmdLine =  %s"), {tab + u.Argumente.join(QLatin1Char(' ')).left(254)}));
    WriteLine(DFormat(QStringLiteral("!_RunDir =           %s"), {tab + u.RunDir}));
    WriteLine(DFormat(QStringLiteral("!_ModuleName =       %s"), {tab + u.ModuleName}));
    WriteLine(DFormat(QStringLiteral("!_ModuleDir =        %s"), {tab + u.ModuleDir}));
    WriteLine(DFormat(QStringLiteral("!_ModulePath =        %s"), {tab + u.ModulePath}));
    WriteLine(DFormat(QStringLiteral("!Module Version =       %s"), {tab + QStringLiteral("n/a")}));
    WriteLine(QStringLiteral("-"));
    WriteLine(DFormat(QStringLiteral("!_hhInstalled =      %s"), {tab + BoolToYesNo(!hhVer.isEmpty())}));
    WriteLine(DFormat(QStringLiteral("!_hhVerStr =         %s"), {tab + hhVer}));
    WriteLine(DFormat(QStringLiteral("!_hhFriendlyVerStr = %s"), {tab + QStringLiteral("n/a")}));
    WriteLine(QStringLiteral("-"));
    WriteLine(DFormat(QStringLiteral("!_ieInstalled =      %s"), {tab + BoolToYesNo(false)}));
    WriteLine(DFormat(QStringLiteral("!_ieVerStr =         %s"), {tab + QStringLiteral("n/a")}));
    WriteLine(DFormat(QStringLiteral("!_ieFriendlyVerStr = %s"), {tab + QStringLiteral("n/a")}));
    WriteLine(QStringLiteral("="));
}

void TDLogFile::WriteLine(const QString& zeile)
{
    const QString text = LogZeileAufbereiten(zeile, TimePrefix_,
                                             QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    // O_NOFOLLOW: a link planted under the log's name is refused, so the log
    // never writes into a file someone else chose.
    const int fd = ::open(QFile::encodeName(FileName_).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // Text and line end go out as one buffer, normally in a single write.
    const QByteArray bytes = text.toUtf8() + '\n';
    qsizetype geschrieben = 0;
    // write may take fewer bytes than offered, so the loop sends the rest. An error ends it and
    // the line stays cut short; logging never stops the program.
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n <= 0)
            break;
        geschrieben += n;
    }
    ::close(fd);
}

// ---------------------------------------------------------------- unit state

namespace {
std::unique_ptr<HilfeUmgebung> Fakten;
// Declared after Fakten so that at program exit it is destroyed first.
std::unique_ptr<TDLogFile> Log;
}  // namespace

// Replaces facts and log even if they exist already. The fixed switches mean time prefix on,
// header on and old file not kept, so each start with logging on begins a new file.
void HilfeUmgebungStarten(const HilfeUmgebung& umgebung)
{
    Fakten = std::make_unique<HilfeUmgebung>(umgebung);
    Log = std::make_unique<TDLogFile>(Fakten->LogDir + QStringLiteral("/HHDebug.txt"), Fakten->LogDir,
                                      Fakten->DebugMode, true, true, false, Fakten.get());
}

void HilfeUmgebungStarten()
{
    // A second start would delete the log written so far.
    if (Fakten)
        return;
    HilfeUmgebungStarten(HilfeUmgebungErmitteln(QCoreApplication::applicationFilePath(),
                                                QCoreApplication::arguments()));
}

void HilfeUmgebungBeenden()
{
    // The log goes first because it points into the facts.
    Log.reset();
    Fakten.reset();
}

// Before the start this yields empty facts. Do not keep the reference: ending or restarting frees
// the object behind it.
const HilfeUmgebung& Umgebung()
{
    static const HilfeUmgebung leer;
    return Fakten ? *Fakten : leer;
}

void DebugOut(const QString& zeile)
{
    if (Log)
        Log->DebugOut(zeile);
}

TDLogFile* DebugLog() { return Log.get(); }

}  // namespace cf
