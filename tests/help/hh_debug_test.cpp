// The debug log: its switches, line formats, header, and where and when it
// may be written.

#include "help/hh.h"
#include "help/hh_debug.h"
#include "help/hilfe_backend.h"
#include "core/gemeinsam.h"
#include "hilfe_test_hilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cf;

// Splits a log into lines. "a\nb\n" splits into "a", "b" and an empty rest; the rest is dropped so
// that last() gives the last written line. A file that cannot be opened gives an empty list.
QStringList Zeilen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList z = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

// Gives the raw bytes. A missing file and an empty one both give an empty array, so tests that
// must tell them apart ask for the file's existence.
QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. A failure ends only this helper, not the test that
// called it. Earlier contents are replaced, and the file is closed on return, so the code under
// test can read it at once.
void Schreiben(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// ---------------------------------------------------------------- switches

struct SchalterFall {
    const char* name;
    // The whole command line, beginning with the program's path as the system hands it over.
    QStringList argumente;
    bool debugDatei;
    bool an;
};

class DebugSchalterTest : public ::testing::TestWithParam<SchalterFall> {};

TEST_P(DebugSchalterTest, SchaltetLogEin)
{
    const SchalterFall& f = GetParam();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The file is empty: its presence beside the program is enough to switch the log on, whatever
    // the arguments say.
    if (f.debugDatei)
        Schreiben(ordner.filePath(QStringLiteral("debug.debug")), "");
    EXPECT_EQ(DebugSchalterGesetzt(ordner.path(), f.argumente), f.an);
}

// Takes the first place in the argument lists, which does not count as a parameter. The last case
// puts "-debug" there instead, and the log stays off.
const QString Prog = QStringLiteral("/opt/cf/calcuform");

// A switch is one slash or one dash followed by "debug" in any mixture of cases, and it may stand
// at any place after the program. Two dashes or the bare word do not count.
INSTANTIATE_TEST_SUITE_P(
    Schalter, DebugSchalterTest,
    ::testing::Values(SchalterFall{"NothingIsOff", {Prog}, false, false},
                      SchalterFall{"SlashDebug", {Prog, QStringLiteral("/debug")}, false, true},
                      SchalterFall{"DashDebug", {Prog, QStringLiteral("-debug")}, false, true},
                      SchalterFall{"MixedCaseSlash", {Prog, QStringLiteral("/DeBuG")}, false, true},
                      SchalterFall{"UpperDash", {Prog, QStringLiteral("-DEBUG")}, false, true},
                      SchalterFall{"LaterParameter", {Prog, QStringLiteral("x"), QStringLiteral("-Debug")}, false, true},
                      SchalterFall{"DebugFileBesideProgram", {Prog}, true, true},
                      SchalterFall{"DoubleDashIsNot", {Prog, QStringLiteral("--debug")}, false, false},
                      SchalterFall{"PlainWordIsNot", {Prog, QStringLiteral("debug")}, false, false},
                      SchalterFall{"ProgramPathIsNoParameter", {QStringLiteral("-debug")}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- line formats

struct ZeilenFall {
    const char* name;
    QString zeile;
    // Asks for the time in front of the line; rules and lines that begin with "!" or "-" go
    // without it even so.
    bool zeitPrefix;
    QString erwartet;
};

class LogZeileTest : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(LogZeileTest, Aufbereitet)
{
    const ZeilenFall& f = GetParam();
    // The time is handed in as text, so the result does not depend on the clock.
    EXPECT_EQ(LogZeileAufbereiten(f.zeile, f.zeitPrefix, QStringLiteral("12:34:56")), f.erwartet);
}

// A lone "=" or "-" grows into a rule of 79 characters. With more text behind it, a leading "!" or
// "-" is a mark: it is removed and keeps the time away. Other lines get the time and three blanks,
// if the time is wanted at all.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, LogZeileTest,
    ::testing::Values(
        ZeilenFall{"EqualsRuleIs79", QStringLiteral("="), true, QString(79, QLatin1Char('='))},
        ZeilenFall{"DashRuleIs79", QStringLiteral("-"), true, QString(79, QLatin1Char('-'))},
        ZeilenFall{"BangLineNoTime", QStringLiteral("!Log File:             \tx"), true,
                   QStringLiteral("Log File:             \tx")},
        ZeilenFall{"DashLineDropsDash", QStringLiteral("-abc"), true, QStringLiteral("abc")},
        ZeilenFall{"CallLineWithTime", QStringLiteral("THookHelpSystem.Destroy"), true,
                   QStringLiteral("12:34:56   THookHelpSystem.Destroy")},
        ZeilenFall{"CallLineWithoutTime", QStringLiteral("THookHelpSystem.Destroy"), false,
                   QStringLiteral("THookHelpSystem.Destroy")}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatFall {
    const char* name;
    // Already the finished text: DFormat is called while the table is being built, and the test
    // body merely compares.
    QString ergebnis;
    QString erwartet;
};

class LogFormatTest : public ::testing::TestWithParam<FormatFall> {};

TEST_P(LogFormatTest, Gefuellt) { EXPECT_EQ(GetParam().ergebnis, GetParam().erwartet); }

// Placeholders take the arguments in order, whether text or number. "%%" gives one percent sign,
// and a placeholder without an argument leaves nothing behind, so "a%sb" gives "ab".
INSTANTIATE_TEST_SUITE_P(
    Formate, LogFormatTest,
    ::testing::Values(
        FormatFall{"Create", DFormat(QStringLiteral("THookHelpSystem.Create(\"%s\",\"%s\", %d)"), {QStringLiteral("/p/Calcuform.rcc"), QString(), 0}),
                   QStringLiteral("THookHelpSystem.Create(\"/p/Calcuform.rcc\",\"\", 0)")},
        FormatFall{"HelpHook", DFormat(QStringLiteral("THookHelpSystem.HelpHook(%s, %d)"), {HelpCommandName(1), 1003}),
                   QStringLiteral("THookHelpSystem.HelpHook(HELP_CONTEXT (1), 1003)")},
        FormatFall{"HHHelpContext", DFormat(QStringLiteral("HHHelpContext(\"%s\", %d, \"%s\", %d)"), {QStringLiteral("a.rcc"), 1033, QString(), 0}),
                   QStringLiteral("HHHelpContext(\"a.rcc\", 1033, \"\", 0)")},
        FormatFall{"ShowContext", DFormat(QStringLiteral("ShowContext(\"%s\", %d)"), {QStringLiteral("a.rcc"), 2}),
                   QStringLiteral("ShowContext(\"a.rcc\", 2)")},
        FormatFall{"Returned", DFormat(QStringLiteral("  returned - %d"), {-1}), QStringLiteral("  returned - -1")},
        FormatFall{"PercentSign", DFormat(QStringLiteral("100%% %s"), {QStringLiteral("x")}), QStringLiteral("100% x")},
        FormatFall{"MissingArgumentLeftEmpty", DFormat(QStringLiteral("a%sb")), QStringLiteral("ab")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the log file

class LogDateiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If this fails, the test body is not run, so no test works without its own folder.
        ASSERT_TRUE(Ordner.isValid());
        G.Sprache = "DE";
        Vorher_ = SetzeHilfeBackend(&Backend);
    }
    void TearDown() override
    {
        // The hook goes first, because its destruction still reaches the back end. That must be
        // the recording one, which is taken out last.
        HilfeSystemFreigeben();
        HilfeUmgebungBeenden();
        SetzeHilfeBackend(Vorher_);
    }
    // Works out the environment as if the program lay in the temporary folder, so the switches are
    // looked for and the log is written there and not beside the real test program.
    HilfeUmgebung UmgebungMit(QStringList argumente)
    {
        return HilfeUmgebungErmitteln(Ordner.filePath(QStringLiteral("calcuform")), argumente);
    }
    // The log's fixed name beside the program; the tests also use it to place old files and links
    // in the log's way.
    QString LogPfad() const { return Ordner.filePath(QStringLiteral("HHDebug.txt")); }

    QTemporaryDir Ordner;
    test::MeldungenAbfangen Meldungen;
    HilfeBackendAttrappe Backend;

private:
    HilfeBackend* Vorher_ = nullptr;
};

TEST_F(LogDateiTest, KopfUndHilfeAufrufMitZeit)
{
    HilfeUmgebungStarten(UmgebungMit({Ordner.filePath(QStringLiteral("calcuform")), QStringLiteral("-debug")}));
    ASSERT_NE(DebugLog(), nullptr);
    EXPECT_EQ(DebugLog()->FileName(), LogPfad());

    SetzeHilfeOrdner(Ordner.path());
    HilfeFuerSpracheEinrichten();  // no help file here: one message, no log line for it
    HilfeKontextAnfordern(1003);
    SetzeHilfeOrdner(QString());

    // The log is still in use at this point, so the lines must already have reached the file and
    // not wait in a buffer.
    const QStringList z = Zeilen(LogPfad());
    // Guards the fixed indexes below, which would otherwise read past the end of a log that is too
    // short.
    ASSERT_GE(z.size(), 30);
    EXPECT_EQ(z[0], QString(79, QLatin1Char('=')));
    EXPECT_EQ(z[1], QStringLiteral("Log File:             \t") + LogPfad());
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("Date:                 \t")));
    EXPECT_TRUE(z[3].startsWith(QStringLiteral("Operating System:      \t")));
    EXPECT_TRUE(z[4].startsWith(QStringLiteral("SysLocale.DefaultLCID: \tn/a (")));
    EXPECT_TRUE(z.contains(QStringLiteral("Cmdline Param(s) =  \t-debug")));
    EXPECT_TRUE(z.contains(QStringLiteral("_hhInstalled =      \tYES")));
    EXPECT_TRUE(z.contains(QStringLiteral("_hhVerStr =         \t4.74.8702.0")));
    EXPECT_TRUE(z.contains(QStringLiteral("_ieInstalled =      \tNO")));

    // After the closing rule, one line per call, each behind the time.
    const int regel = z.lastIndexOf(QString(79, QLatin1Char('=')));
    ASSERT_GT(regel, 0);
    const QRegularExpression zeit(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d   "));
    QStringList aufrufe;
    for (int i = regel + 1; i < z.size(); ++i) {
        EXPECT_TRUE(zeit.match(z[i]).hasMatch()) << z[i].toStdString();
        // Cuts off the eight characters of the time and the three blanks behind it.
        aufrufe << z[i].mid(11);
    }
    // The lines follow the way of one request: the hook is created, receives the command, passes
    // it to HHHelpContext, which shows the topic and logs the result. The list is compared as a
    // whole, so an additional line would fail the test too.
    EXPECT_EQ(aufrufe, QStringList({
                           QStringLiteral("THookHelpSystem.Create(\"%1\",\"\", 0)").arg(Ordner.filePath(QStringLiteral("Calcuform.rcc"))),
                           QStringLiteral("THookHelpSystem.HelpHook(HELP_CONTEXT (1), 1003)"),
                           QStringLiteral("HHHelpContext(\"%1\", 1003, \"\", 0)").arg(Ordner.filePath(QStringLiteral("Calcuform.rcc"))),
                           QStringLiteral("ShowContext(\"%1\", 0)").arg(Ordner.filePath(QStringLiteral("Calcuform.rcc"))),
                           QStringLiteral("  returned - 0"),
                       }));
}

TEST_F(LogDateiTest, FehlermeldungWirdProtokolliert)
{
    HilfeUmgebungStarten(UmgebungMit({QStringLiteral("calcuform"), QStringLiteral("/debug")}));
    // Taken out after the start, so the log is running while the request fails for want of a back
    // end.
    SetzeHilfeBackend(nullptr);
    THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), 0);
    hook.ShowHelpContext(7);
    // Read while the hook still exists, so nothing from its destruction can follow the error line.
    const QStringList z = Zeilen(LogPfad());
    ASSERT_FALSE(z.isEmpty());
    // The 1 is the code for a missing installation, logged together with its message text.
    EXPECT_EQ(z.last().mid(11), QStringLiteral("HHShowError(1), \"MS Html Help is not installed on this PC.\""));
}

TEST_F(LogDateiTest, AlteDateiNurBeiEingeschaltetemLogErsetzt)
{
    Schreiben(LogPfad(), "alter Inhalt\n");
    // The arguments hold just the program name, so the log stays off and the old file must survive
    // start, request and end.
    HilfeUmgebungStarten(UmgebungMit({QStringLiteral("calcuform")}));
    HilfeKontextAnfordern(1003);
    HilfeUmgebungBeenden();
    EXPECT_EQ(Inhalt(LogPfad()), QByteArray("alter Inhalt\n")) << "logging off leaves an old log alone";

    // The same folder is started a second time, now with the switch, so the only difference is the
    // log being on.
    HilfeUmgebungStarten(UmgebungMit({QStringLiteral("calcuform"), QStringLiteral("-debug")}));
    EXPECT_FALSE(Inhalt(LogPfad()).contains("alter Inhalt")) << "logging on starts the log afresh";
    EXPECT_TRUE(Inhalt(LogPfad()).startsWith(QByteArray(79, '=')));
}

TEST_F(LogDateiTest, OhneLogEntstehtKeineDatei)
{
    HilfeUmgebungStarten(UmgebungMit({QStringLiteral("calcuform")}));
    HilfeKontextAnfordern(1003);
    EXPECT_FALSE(QFileInfo::exists(LogPfad()));
    // Hidden entries are listed as well, so a leftover from testing whether the folder can be
    // written would also show up.
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

TEST_F(LogDateiTest, SchreibtNieDurchSymbolischenLink)
{
    QTemporaryDir anderswo;
    // Lies in a second temporary folder and plays the foreign file that a link under the log's
    // name leads to.
    const QString ziel = anderswo.filePath(QStringLiteral("fremd.txt"));
    Schreiben(ziel, "fremd\n");

    // A link planted after start is refused line by line.
    TDLogFile log(LogPfad(), Ordner.path(), true, true, false, true);
    // The link is made after the log object exists. If it could not be made, the check below would
    // pass without proving anything, so the test stops here.
    ASSERT_TRUE(QFile::link(ziel, LogPfad()));
    log.WriteLine(QStringLiteral("Zeile"));
    EXPECT_EQ(Inhalt(ziel), QByteArray("fremd\n"));

    // At start, a link under the log's name is removed, not followed.
    TDLogFile neu(LogPfad(), Ordner.path(), true, true, true, false);
    EXPECT_EQ(Inhalt(ziel), QByteArray("fremd\n"));
    // The name now belongs to an ordinary file that begins with the log's first rule, while the
    // former target keeps its contents.
    EXPECT_FALSE(QFileInfo(LogPfad()).isSymLink());
    EXPECT_TRUE(Inhalt(LogPfad()).startsWith(QByteArray(79, '=')));
}

TEST_F(LogDateiTest, ProbeLegtKeineDateiAnUndZerstoertKeine)
{
    // The name the write test uses for its own trial file. A file of that name is put there first,
    // so the trial must neither overwrite nor delete it.
    const QString probe = Ordner.filePath(QStringLiteral("$_Temp_$.$$$"));
    Schreiben(probe, "Daten\n");
    EXPECT_TRUE(DirWritable(Ordner.path()));
    EXPECT_EQ(Inhalt(probe), QByteArray("Daten\n"));
    // The earlier file is still the only one, so the trial left nothing of its own behind.
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::Files), QStringList({QStringLiteral("$_Temp_$.$$$")}));
    EXPECT_FALSE(DirWritable(probe)) << "a file is no folder";
    EXPECT_FALSE(DirWritable(Ordner.filePath(QStringLiteral("fehlt"))));
}

TEST_F(LogDateiTest, NichtBeschreibbarerProgrammordnerNutztBenutzerdaten)
{
    // The folder for the user's own data as Qt reports it. It lies outside the temporary folder of
    // the fixture, which matters for the clean-up at the end.
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    ASSERT_FALSE(daten.isEmpty());
    EXPECT_EQ(LogOrdnerWaehlen(Ordner.filePath(QStringLiteral("fehlt"))), daten);
    // A writable program folder is kept; the user's data folder is just the way out when writing
    // fails.
    EXPECT_EQ(LogOrdnerWaehlen(Ordner.path()), Ordner.path());
    EXPECT_FALSE(LogOrdnerWaehlen(Ordner.filePath(QStringLiteral("fehlt"))).startsWith(QDir::tempPath() + QLatin1Char('/')))
        << "never a shared temporary folder";

    // A log named in a folder that cannot be written moves to the user's data folder.
    TDLogFile log(Ordner.filePath(QStringLiteral("fehlt/HHDebug.txt")), QString(), true, false, true, false);
    // The folder is exchanged and the file name stays: "fehlt/HHDebug.txt" becomes "HHDebug.txt"
    // in the data folder.
    EXPECT_EQ(log.FileName(), daten + QStringLiteral("/HHDebug.txt"));
    EXPECT_TRUE(QFileInfo::exists(log.FileName()));
    // Removed by hand, because the fixture cleans up only its own temporary folder.
    QFile::remove(log.FileName());
}

// A plain test without the fixture, since it starts the help system with the real program folder
// and the real arguments of the test program.
TEST(HilfeStart, ProgrammordnerUndKeinLogOhneSchalter)
{
    const QString log = QCoreApplication::applicationDirPath() + QStringLiteral("/HHDebug.txt");
    // Clears a log left by an earlier run; otherwise the last check could not tell whether this
    // start had written one.
    QFile::remove(log);
    HilfeStarten();
    // Backend() is the library's function here. In the fixture's tests the same name means the
    // recording member.
    EXPECT_NE(dynamic_cast<QtHilfeBackend*>(Backend()), nullptr);
    EXPECT_EQ(Umgebung().ModuleDir, QCoreApplication::applicationDirPath());
    EXPECT_EQ(Umgebung().ModulePath, QCoreApplication::applicationFilePath());
    EXPECT_EQ(Umgebung().LogDir, QCoreApplication::applicationDirPath()) << "the program folder is writable";
    EXPECT_FALSE(Umgebung().DebugMode);
    HilfeBeenden();
    // Ending the help system also withdraws the back end that the start installed, so later calls
    // find none.
    EXPECT_EQ(Backend(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(log));
}

}  // namespace
