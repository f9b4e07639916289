// The help event's commands, the command names, topic addresses and the
// error codes, checked against a back end that records what it was asked.

#include "help/hh.h"
#include "help/hh_debug.h"
#include "help/hilfe_backend.h"
#include "core/gemeinsam.h"
#include "hilfe_test_hilfen.h"

#include <gtest/gtest.h>

namespace {

using namespace cf;

// ---------------------------------------------------------------- names

struct NamensFall {
    const char* name;
    // Passed on as a plain number, so the table can also ask for values that have no name, such as
    // 0 and 6.
    int befehl;
    const char* erwartet;
};

class HelpCommandNameTest : public ::testing::TestWithParam<NamensFall> {};

TEST_P(HelpCommandNameTest, NenntBefehlMitNummer)
{
    EXPECT_EQ(HelpCommandName(GetParam().befehl), QString::fromUtf8(GetParam().erwartet));
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, HelpCommandNameTest,
    ::testing::Values(NamensFall{"Context", 1, "HELP_CONTEXT (1)"},
                      NamensFall{"Quit", 2, "HELP_QUIT (2)"},
                      NamensFall{"IndexOrContents", 3, "HELP_INDEX or HELP_CONTENTS (3)"},
                      NamensFall{"HelpOnHelp", 4, "HELP_HELPONHELP (4)"},
                      NamensFall{"SetIndex", 5, "HELP_SETINDEX or HELP_SETCONTENTS (5)"},
                      NamensFall{"UnknownSix", 6, "?? (6)"},
                      NamensFall{"ContextPopup", 8, "HELP_CONTEXTPOPUP (8)"},
                      NamensFall{"ForceFile", 9, "HELP_FORCEFILE (9)"},
                      NamensFall{"ContextMenu", 10, "HELP_CONTEXTMENU (10)"},
                      NamensFall{"Finder", 11, "HELP_FINDER (11)"},
                      NamensFall{"WmHelp", 12, "HELP_WM_HELP (12)"},
                      NamensFall{"SetPopupPos", 13, "HELP_SETPOPUP_POS (13)"},
                      NamensFall{"Key", 257, "HELP_KEY (257)"},
                      NamensFall{"Command", 258, "HELP_COMMAND (258)"},
                      NamensFall{"PartialKey", 261, "HELP_PARTIALKEY (261)"},
                      NamensFall{"MultiKey", 513, "HELP_MULTIKEY (513)"},
                      NamensFall{"SetWinPos", 515, "HELP_SETWINPOS (515)"},
                      NamensFall{"UnknownZero", 0, "?? (0)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- topics

struct ThemaFall {
    const char* name;
    const char* datei;
    const char* thema;
    const char* fenster;
    // Chooses the protocol in front of the address: 1 gives "mk:@MSITStore:", 2 gives "ms-its:",
    // and other values such as 0 or 7 add nothing.
    int prefix;
    const char* erwartet;
};

class HHFormatTopicTest : public ::testing::TestWithParam<ThemaFall> {};

// The address is put together as prefix, file, "::", topic, ">" and window, and an empty part
// takes its separator with it. File "a.rcc" with window "w" and no topic gives "a.rcc>w".
TEST_P(HHFormatTopicTest, BautAdresse)
{
    const ThemaFall& f = GetParam();
    EXPECT_EQ(HHFormatTopic(QString::fromUtf8(f.datei), QString::fromUtf8(f.thema),
                            QString::fromUtf8(f.fenster), f.prefix),
              QString::fromUtf8(f.erwartet));
}

// Backslashes turn into slashes in the topic but stay in the file path. A topic gets a leading
// slash if it has none and no second one if it has. The file name loses its outer blanks, and
// "%20" in it becomes a blank. Without a file the "::" is left out too, so "x.htm" gives "/x.htm".
INSTANTIATE_TEST_SUITE_P(
    Adressen, HHFormatTopicTest,
    ::testing::Values(
        ThemaFall{"ItsPrefixBackslashTopic", "C:\\Help\\a.chm", "html\\x.htm", "", 2,
                  "ms-its:C:\\Help\\a.chm::/html/x.htm"},
        ThemaFall{"WindowNoPrefix", "C:\\Help\\a.chm", "html\\x.htm", "main", 0,
                  "C:\\Help\\a.chm::/html/x.htm>main"},
        ThemaFall{"StorePrefix", "/opt/Calcuform.rcc", "", "", 1, "mk:@MSITStore:/opt/Calcuform.rcc"},
        ThemaFall{"EmptyTopicIsFileAlone", "/opt/Calcuform.rcc", "", "", 0, "/opt/Calcuform.rcc"},
        ThemaFall{"TrimmedAndBlankFor20", "  /opt/my%20help.rcc  ", "", "", 0, "/opt/my help.rcc"},
        ThemaFall{"TopicKeepsLeadingSlash", "a.rcc", "/x.htm", "", 0, "a.rcc::/x.htm"},
        ThemaFall{"TopicWithoutFile", "", "x.htm", "", 0, "/x.htm"},
        ThemaFall{"UnknownPrefixAddsNothing", "a.rcc", "", "w", 7, "a.rcc>w"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- error texts

TEST(HHFehlerText, CodesUndTexte)
{
    // Code 0 means success and has no text. Codes outside 1 to 3, here 4 and -1, share the general
    // text.
    EXPECT_EQ(HHFehlerText(0), QString());
    EXPECT_EQ(HHFehlerText(1), QStringLiteral("MS Html Help is not installed on this PC."));
    EXPECT_EQ(HHFehlerText(2), QStringLiteral("System file KeyHH.EXE was not found in the Windows folder."));
    EXPECT_EQ(HHFehlerText(3), QStringLiteral("System file HH.EXE was not found in the Windows folder."));
    EXPECT_EQ(HHFehlerText(4), QStringLiteral("Unknown error returned by HHHelpContext"));
    EXPECT_EQ(HHFehlerText(-1), QStringLiteral("Unknown error returned by HHHelpContext"));
}

// ---------------------------------------------------------------- the hook

class HelpHookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        G.Sprache = "DE";
        // The recording back end takes the place of the current one, which is remembered so that
        // it can be put back.
        Vorher_ = SetzeHilfeBackend(&Backend);
    }
    void TearDown() override
    {
        // The order matters. Freeing the hook can still close windows through the back end, so
        // this happens while the recording one is installed. The event is cleared next, because a
        // test may have left a lambda in it that refers to its finished locals. The back end goes
        // last, before the member it points to is destroyed.
        HilfeSystemFreigeben();
        AnwendungOnHelp() = nullptr;
        SetzeHilfeBackend(Vorher_);
    }
    // Message boxes raised by the help code are collected here, so the tests can count them and
    // read their text, caption and flags.
    test::MeldungenAbfangen Meldungen;
    HilfeBackendAttrappe Backend;

private:
    HilfeBackend* Vorher_ = nullptr;
};

struct HookFall {
    const char* name;
    uint16_t befehl;
    // For the context commands this is the topic number; for the popup position it holds two
    // packed coordinates.
    int32_t daten;
    bool callHelpDanach;   // left to the default way
    int anfragen;          // context requests reaching the back end
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HelpHookBefehlTest : public HelpHookTest, public ::testing::WithParamInterface<HookFall> {};

TEST_P(HelpHookBefehlTest, LeitetBefehlWeiter)
{
    const HookFall& f = GetParam();
    THookHelpSystem hook(QStringLiteral("/x/Calcuform.rcc"), QString(), 0);
    // Starts as true, so a case that expects false passes only if the hook really cleared it.
    bool callHelp = true;
    // The result is true in all these cases. Whether the default way is still to be taken is told
    // by callHelp alone, so a caller has to look at both.
    EXPECT_TRUE(hook.HelpHook(f.befehl, f.daten, callHelp));
    EXPECT_EQ(callHelp, f.callHelpDanach);
    // Must be an assertion, since the first recorded call is read right after it.
    ASSERT_EQ(int(Backend.Aufrufe.size()), f.anfragen);
    if (f.anfragen == 1) {
        EXPECT_EQ(Backend.Aufrufe[0].Kontext, f.daten);
        EXPECT_EQ(Backend.Aufrufe[0].Pfad, QStringLiteral("/x/Calcuform.rcc"));
    }
    EXPECT_TRUE(Meldungen.Attrappe.Boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, HelpHookBefehlTest,
    ::testing::Values(HookFall{"ContextOpensTopic", HELP_CONTEXT, 1003, false, 1},
                      HookFall{"PopupOpensTopic", HELP_CONTEXTPOPUP, 1033, false, 1},
                      HookFall{"SetPopupPosOnlyStores", HELP_SETPOPUP_POS, 0, false, 0},
                      HookFall{"QuitGoesDefaultWay", HELP_QUIT, 0, true, 0},
                      HookFall{"HelpOnHelpGoesDefaultWay", HELP_HELPONHELP, 0, true, 0},
                      HookFall{"KeyGoesDefaultWay", HELP_KEY, 5, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpHookTest, PopupPositionMitVorzeichen)
{
    THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), 0);
    bool callHelp = true;
    // The x value sits in the low 16 bits and y in the high 16. Here -5 becomes 0xFFFB and 300 is
    // 0x012C, so the packed value is 0x012CFFFB. The hook must read the low half as a signed
    // number, or x would come out as 65531.
    const int32_t daten = int32_t((uint32_t(300) << 16) | (uint32_t(-5) & 0xFFFFu));
    hook.HelpHook(HELP_SETPOPUP_POS, daten, callHelp);
    EXPECT_EQ(hook.PopupPos, QPoint(-5, 300));
    EXPECT_FALSE(callHelp);

    // The popup request then hands the stored point to its handler.
    QPoint erhalten;
    int kontext = 0;
    // With a popup handler set, the request goes to it and not to the back end, which is why no
    // call is recorded at the end.
    hook.OnHelpPopup = [&](int k, int x, int y) { kontext = k; erhalten = QPoint(x, y); };
    hook.HelpHook(HELP_CONTEXTPOPUP, 21, callHelp);
    EXPECT_EQ(kontext, 21);
    EXPECT_EQ(erhalten, QPoint(-5, 300));
    EXPECT_TRUE(Backend.Aufrufe.empty());
}

TEST_F(HelpHookTest, EigenerKontextHandlerErsetztBackend)
{
    THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), 0);
    int kontext = 0;
    hook.OnHelpContext = [&](int k) { kontext = k; };
    // Goes through the application's help event, not through the hook directly, so it also shows
    // that building the hook has connected it to that event.
    EXPECT_TRUE(HilfeKontextAnfordern(1000));
    EXPECT_EQ(kontext, 1000);
    EXPECT_TRUE(Backend.Aufrufe.empty());
}

TEST_F(HelpHookTest, KetteRuftGespeichertesEreignisZuerst)
{
    std::vector<int> reihenfolge;
    // Has to be set before the hook is built, because the hook saves the handler it finds at that
    // moment. It returns false so that its result can be told from the hook's usual true.
    AnwendungOnHelp() = [&](uint16_t, int32_t, bool&) {
        reihenfolge.push_back(1);
        return false;
    };
    {
        // The inner block bounds the hook's lifetime; the check after it depends on the hook being
        // destroyed there.
        THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), 0);
        hook.OnHelpContext = [&](int) { reihenfolge.push_back(2); };
        // Without chaining the saved event is not called.
        HilfeKontextAnfordern(5);
        // The hook's own handler alone has run, leaving just the 2.
        EXPECT_EQ(reihenfolge, std::vector<int>({2}));
        hook.ChainSavedOnHelp = true;
        bool callHelp = true;
        // The saved event's result becomes the hook's result.
        EXPECT_FALSE(hook.HelpHook(HELP_CONTEXT, 5, callHelp));
        // The first 2 comes from the unchained request. The chained one then adds the saved
        // event's 1 followed by the hook's own 2, so the own handler runs even though the saved
        // event returned false.
        EXPECT_EQ(reihenfolge, std::vector<int>({2, 1, 2}));
    }
    // Destroying the hook puts the saved event back.
    reihenfolge.clear();
    // The request now reaches the lambda from the start of the test again, and the hook's handler
    // adds no 2.
    HilfeKontextAnfordern(5);
    EXPECT_EQ(reihenfolge, std::vector<int>({1}));
}

TEST_F(HelpHookTest, DestruktorSchliesstHilfefenster)
{
    { THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), 0); }
    // The last argument is the mode. With 0, destroying the hook asks the back end to close its
    // windows once; the second hook has mode 2 and must leave the count at 1.
    EXPECT_EQ(Backend.Schliessungen, 1);
    { THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), 2); }
    EXPECT_EQ(Backend.Schliessungen, 1) << "only the back end's own mode closes its windows";
}

TEST_F(HelpHookTest, OhneBackendMeldetNichtInstalliert)
{
    // Takes the back end away altogether; TearDown still restores the one from before the test.
    SetzeHilfeBackend(nullptr);
    THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), 0);
    // The failure is reported twice: as the returned code for the caller and as one message box
    // for the user.
    EXPECT_EQ(hook.ShowHelpContext(1003), HH_NICHT_INSTALLIERT);
    ASSERT_EQ(Meldungen.Attrappe.Boxen.size(), 1u);
    EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Text, QStringLiteral("MS Html Help is not installed on this PC."));
    EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Caption, QStringLiteral("Calcuform Ultro 10.5"));
    EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Flags, 48);  // exclamation, OK
}

TEST_F(HelpHookTest, BackendOhneVersionGiltAlsNichtInstalliert)
{
    // A back end is present here but reports an empty version. That counts as not installed, and
    // the topic request must not reach it.
    Backend.VersionWert = HilfeVersion{};
    EXPECT_EQ(HHHelpContext(QStringLiteral("a.rcc"), 1003, QString(), 0), HH_NICHT_INSTALLIERT);
    EXPECT_TRUE(Backend.Aufrufe.empty());
}

struct ModusFall {
    const char* name;
    int mode;
    // The code differs from the mode: mode 1 gives error 2 and mode 2 gives error 3, which are the
    // codes HHFehlerText turns into these texts.
    int code;
    const char* text;
};

class ViewerModusTest : public HelpHookTest, public ::testing::WithParamInterface<ModusFall> {};

// Modes 1 and 2 need an outside program. When that is missing the call fails with its own message
// and does not fall back on the back end, although a working one is installed.
TEST_P(ViewerModusTest, AussenprogrammeFehlen)
{
    const ModusFall& f = GetParam();
    THookHelpSystem hook(QStringLiteral("a.rcc"), QString(), uint8_t(f.mode));
    EXPECT_EQ(hook.ShowHelpContext(1003), f.code);
    ASSERT_EQ(Meldungen.Attrappe.Boxen.size(), 1u);
    EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Text, QString::fromUtf8(f.text));
    EXPECT_TRUE(Backend.Aufrufe.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modi, ViewerModusTest,
    ::testing::Values(ModusFall{"KeyHH", 1, 2, "System file KeyHH.EXE was not found in the Windows folder."},
                      ModusFall{"HH", 2, 3, "System file HH.EXE was not found in the Windows folder."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpHookTest, KontextOhneHookGehtDenStandardweg)
{
    AnwendungOnHelp() = nullptr;
    // False tells the caller that nobody took the request. It is not an error, so no message
    // appears either.
    EXPECT_FALSE(HilfeKontextAnfordern(1000));
    EXPECT_TRUE(Backend.Aufrufe.empty());
    EXPECT_TRUE(Meldungen.Attrappe.Boxen.empty());
}

// ---------------------------------------------------------------- the router

TEST_F(HelpHookTest, EinHookFuerDenGanzenLauf)
{
    // A folder that does not exist is enough, because this test looks at paths and object
    // identity, not at the contents of a help file.
    SetzeHilfeOrdner(QStringLiteral("/nirgends"));
    HilfeFuerSpracheEinrichten();
    THookHelpSystem* erstes = HilfeSystem();
    ASSERT_NE(erstes, nullptr);
    // German uses the plain file name, while English puts "EN_" in front of it.
    EXPECT_EQ(erstes->ChmFile, QStringLiteral("/nirgends/Calcuform.rcc"));
    EXPECT_EQ(erstes->WindowName, QString());
    EXPECT_EQ(erstes->Mode, 0);

    G.Sprache = "EN";
    HilfeFuerSpracheEinrichten();
    // The second set-up changes the existing hook instead of building a new one. Pointers to it
    // stay valid, and no destructor runs that would close the help windows.
    EXPECT_EQ(HilfeSystem(), erstes);
    EXPECT_EQ(erstes->ChmFile, QStringLiteral("/nirgends/EN_Calcuform.rcc"));
    EXPECT_EQ(Backend.Schliessungen, 0) << "a language switch or module switch keeps help windows open";

    HilfeKontextAnfordern(1003);
    ASSERT_EQ(Backend.Aufrufe.size(), 1u);
    EXPECT_EQ(Backend.Aufrufe[0].Pfad, QStringLiteral("/nirgends/EN_Calcuform.rcc"));

    HHCloseAll();
    HilfeSystemFreigeben();
    EXPECT_EQ(HilfeSystem(), nullptr);
    // One closing comes from HHCloseAll and one from destroying the hook, which runs in mode 0.
    EXPECT_EQ(Backend.Schliessungen, 2);
    EXPECT_FALSE(HilfeKontextAnfordern(1003)) << "the freed hook gave the help event back";
    // TearDown does not undo the folder, so the test does it itself.
    SetzeHilfeOrdner(QString());
}

struct EinrichtFall {
    const char* name;
    bool backendDa;
    HilfeVersion version;
    // The warning is due below version 4.73. The major number decides first: 3.99 warns although
    // 99 is above 73, and 5.0 passes although 0 is below it.
    bool warnung;
};

class HilfeEinrichtenTest : public HelpHookTest, public ::testing::WithParamInterface<EinrichtFall> {};

TEST_P(HilfeEinrichtenTest, WarntBeiFehlendemOderAltemBackend)
{
    const EinrichtFall& f = GetParam();
    Backend.VersionWert = f.version;
    if (!f.backendDa)
        SetzeHilfeBackend(nullptr);
    SetzeHilfeOrdner(test::BauOrdner());  // the file exists: only the back end may warn
    HilfeFuerSpracheEinrichten();
    // Reset before the checks, because a failing assertion leaves the test at once and would skip
    // a reset placed further down.
    SetzeHilfeOrdner(QString());
    // The German wording is expected because SetUp chose "DE".
    const QString warnung =
        QStringLiteral("Diese Anwendung erfordert die Installation der MS HTML Help 1.2 oder höher");
    if (f.warnung) {
        ASSERT_EQ(Meldungen.Attrappe.Boxen.size(), 1u);
        EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Text, warnung);
        // A plain OK box without the exclamation sign that the error messages of ShowHelpContext
        // carry.
        EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Flags, MB_OK);
    } else {
        EXPECT_TRUE(Meldungen.Attrappe.Boxen.empty());
    }
    EXPECT_NE(HilfeSystem(), nullptr) << "the hook is set up either way";
}

// The last case asks the Qt back end for its version instead of naming one, so it fails if that
// back end ever reports a number too low for the program's own demand.
INSTANTIATE_TEST_SUITE_P(
    Versionen, HilfeEinrichtenTest,
    ::testing::Values(EinrichtFall{"NotLoaded", false, HilfeVersion{}, true},
                      EinrichtFall{"Version4_72", true, HilfeVersion{4, 72, 8164, 0}, true},
                      EinrichtFall{"Version3_99", true, HilfeVersion{3, 99, 0, 0}, true},
                      EinrichtFall{"Version4_73", true, HilfeVersion{4, 73, 0, 0}, false},
                      EinrichtFall{"Version5_0", true, HilfeVersion{5, 0, 0, 0}, false},
                      EinrichtFall{"QtVersion", true, QtHilfeBackend().Version(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpHookTest, FehlendeDateiWirdMitPfadGemeldet)
{
    SetzeHilfeOrdner(QStringLiteral("/nirgends/da"));
    // Both languages are set up in turn, so two messages are expected, English first. The file is
    // looked for again on the second set-up, although the hook itself is reused.
    G.Sprache = "EN";
    HilfeFuerSpracheEinrichten();
    G.Sprache = "DE";
    HilfeFuerSpracheEinrichten();
    SetzeHilfeOrdner(QString());
    ASSERT_EQ(Meldungen.Attrappe.Boxen.size(), 2u);
    // The line break is "\n\r", in this unusual order, and it belongs to the expected text.
    EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Text,
              QStringLiteral("Help file not found\n\r/nirgends/da/EN_Calcuform.rcc"));
    EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Flags, MB_OK);
    EXPECT_EQ(Meldungen.Attrappe.Boxen[1].Text,
              QStringLiteral("Hilfe-Datei nicht gefunden\n\r/nirgends/da/Calcuform.rcc"));
}

}  // namespace
