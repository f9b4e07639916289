/*
 * Carries a help request from its sender to the loaded help back end. HilfeBefehlSenden passes
 * command and data to the function held by AnwendungOnHelp; the THookHelpSystem object puts its
 * HelpHook there, which by default runs ShowHelpContext, HHHelpContext and ShowContext in turn
 * until the back end is asked for the context. The result code comes back as far as
 * ShowHelpContext, which reports failures in a message box. The event slot, the one hook object
 * and the help folder are shared state. The back end must be loaded before the language set-up and
 * unloaded only after the hook object is freed.
 */
#include "help/hh.h"

#include "help/hh_debug.h"
#include "help/hilfe_backend.h"
#include "platform/hilfekontext.h"
#include "platform/meldung.h"
#include "core/gemeinsam.h"
#include "core/textpaar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <memory>

namespace cf {

namespace {

const QString ProgrammTitel = QStringLiteral("Calcuform Ultro 10.5");
// The help file missing (followed by CR and its path), the help back end too old.
const TextPaar kHilfeDateiFehlt{"Hilfe-Datei nicht gefunden", "Help file not found"};
const TextPaar kHilfeZuAlt{"Diese Anwendung erfordert die Installation der MS HTML Help 1.2 oder höher",
                           "This application requires MS HTML Help 1.2 or higher to be installed"};

// Exclamation icon with an OK button, the help code's own message style.
constexpr int MB_ICONEXCLAMATION_OK = 48;


}  // namespace

QString HelpCommandName(int command)
{
    const char* name = "??";
    switch (command) {
    case HELP_CONTEXT: name = "HELP_CONTEXT"; break;
    case HELP_QUIT: name = "HELP_QUIT"; break;
    case HELP_INDEX: name = "HELP_INDEX or HELP_CONTENTS"; break;
    case HELP_HELPONHELP: name = "HELP_HELPONHELP"; break;
    case HELP_SETINDEX: name = "HELP_SETINDEX or HELP_SETCONTENTS"; break;
    case HELP_CONTEXTPOPUP: name = "HELP_CONTEXTPOPUP"; break;
    case HELP_FORCEFILE: name = "HELP_FORCEFILE"; break;
    case HELP_CONTEXTMENU: name = "HELP_CONTEXTMENU"; break;
    case HELP_FINDER: name = "HELP_FINDER"; break;
    case HELP_WM_HELP: name = "HELP_WM_HELP"; break;
    case HELP_SETPOPUP_POS: name = "HELP_SETPOPUP_POS"; break;
    case HELP_KEY: name = "HELP_KEY"; break;
    case HELP_COMMAND: name = "HELP_COMMAND"; break;
    case HELP_PARTIALKEY: name = "HELP_PARTIALKEY"; break;
    case HELP_MULTIKEY: name = "HELP_MULTIKEY"; break;
    case HELP_SETWINPOS: name = "HELP_SETWINPOS"; break;
    default: break;
    }
    return QString::fromLatin1(name) + QStringLiteral(" (") + QString::number(command) + QLatin1Char(')');
}

// File "Calcuform.rcc", topic "html\a%20b.htm", window "main" and prefix 1 give
// "mk:@MSITStore:Calcuform.rcc::/html/a b.htm>main". Without a topic the "::" is left out as well;
// without a file the topic stands alone. A prefix other than 1 or 2 adds nothing.
QString HHFormatTopic(const QString& chmFile, const QString& topic, const QString& windowName, int prefix)
{
    // Decoding comes before trimming, so an encoded blank at either end disappears too: "%20x"
    // becomes "x".
    auto bereinigt = [](QString s) { return s.replace(QStringLiteral("%20"), QStringLiteral(" ")).trimmed(); };
    const QString datei = bereinigt(chmFile);
    QString thema = bereinigt(topic);
    const QString fenster = bereinigt(windowName);

    QString ergebnis;
    if (!thema.isEmpty()) {
        thema.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!thema.startsWith(QLatin1Char('/')))
            thema.prepend(QLatin1Char('/'));
        ergebnis = datei.isEmpty() ? thema : datei + QStringLiteral("::") + thema;
    } else {
        ergebnis = datei;
    }
    if (!fenster.isEmpty())
        ergebnis += QLatin1Char('>') + fenster;
    if (prefix == 1)
        ergebnis.prepend(QStringLiteral("mk:@MSITStore:"));
    else if (prefix == 2)
        ergebnis.prepend(QStringLiteral("ms-its:"));
    return ergebnis;
}

QString HHFehlerText(int code)
{
    switch (code) {
    case HH_OK: return {};
    case HH_NICHT_INSTALLIERT: return QStringLiteral("MS Html Help is not installed on this PC.");
    case HH_KEYHH_FEHLT: return QStringLiteral("System file KeyHH.EXE was not found in the Windows folder.");
    case HH_HH_FEHLT: return QStringLiteral("System file HH.EXE was not found in the Windows folder.");
    default: return QStringLiteral("Unknown error returned by HHHelpContext");
    }
}

void HHShowError(int code)
{
    if (code == HH_OK)
        return;
    const QString text = HHFehlerText(code);
    InfoBox(text, ProgrammTitel, MB_ICONEXCLAMATION_OK);
    DebugOut(DFormat(QStringLiteral("HHShowError(%d), \"%s\""), {code, text}));
}

// The back end is checked before the mode, so without one the modes 1 and 2 also return
// HH_NICHT_INSTALLIERT. A mode above 2 does nothing and returns HH_OK.
int ShowContext(const QString& pfad, int kontext, int mode)
{
    // The number logged here is the mode, not the context; HHHelpContext logs the context in its
    // own line.
    DebugOut(DFormat(QStringLiteral("ShowContext(\"%s\", %d)"), {pfad, mode}));
    int ergebnis = HH_OK;
    HilfeBackend* backend = Backend();
    // An empty version text counts as no back end at all, so Version() of a usable one must be
    // filled.
    if (!backend || backend->Version().Text().isEmpty()) {
        ergebnis = HH_NICHT_INSTALLIERT;
    } else if (mode == 0) {
        // The back end raises its window itself; a context the file lacks
        // opens nothing and reports nothing.
        backend->KontextZeigen(pfad, kontext);
    } else if (mode == 1) {
        ergebnis = HH_KEYHH_FEHLT;  // no outside viewer programs exist here
    } else if (mode == 2) {
        ergebnis = HH_HH_FEHLT;
    }
    DebugOut(DFormat(QStringLiteral("  returned - %d"), {ergebnis}));
    return ergebnis;
}

// The topic stays empty because the context number selects it; the path is therefore just the
// file, plus ">" and the window name if there is one. Only mode 2 gets the "mk:@MSITStore:"
// prefix.
int HHHelpContext(const QString& chmFile, int kontext, const QString& windowName, int mode)
{
    DebugOut(DFormat(QStringLiteral("HHHelpContext(\"%s\", %d, \"%s\", %d)"),
                     {chmFile, kontext, windowName, mode}));
    const QString pfad = HHFormatTopic(chmFile, QString(), windowName, mode == 2 ? 1 : 0);
    return ShowContext(pfad, kontext, mode);
}

void HHCloseAll()
{
    if (HilfeBackend* backend = Backend())
        backend->AlleSchliessen();
}

// ---------------------------------------------------------------- help event

HilfeEreignis& AnwendungOnHelp()
{
    // Being local to the function, the slot is built on the first call and so exists for whoever
    // asks first, even during static initialisation.
    static HilfeEreignis ereignis;
    return ereignis;
}

// True needs both a handler that returns true and callHelp cleared by it. With the hook installed
// and no chaining, HELP_CONTEXT gives true, while HELP_QUIT leaves callHelp set and gives false.
// An empty event also gives false.
bool HilfeBefehlSenden(uint16_t command, int32_t data)
{
    bool callHelp = true;
    bool ergebnis = false;
    // A copy: the handler may replace the event while it runs.
    const HilfeEreignis ereignis = AnwendungOnHelp();
    if (ereignis)
        ergebnis = ereignis(command, data, callHelp);
    // The default way would go to the application's own help file, which
    // this program does not set; so it ends here.
    return ergebnis && !callHelp;
}

bool HilfeKontextAnfordern(int kontext) { return HilfeBefehlSenden(HELP_CONTEXT, kontext); }

// ---------------------------------------------------------------- hook object

THookHelpSystem::THookHelpSystem(const QString& chmFile, const QString& windowName, uint8_t mode)
    : SavedOnHelp(AnwendungOnHelp())
    , ChmFile(chmFile)
    , WindowName(windowName)
    , Mode(mode)
{
    // The stored function holds this object's address, so the object must stay where it is and
    // take the function out again before it dies. SavedOnHelp was filled in the initialiser list,
    // before this assignment overwrites the slot.
    AnwendungOnHelp() = [this](uint16_t command, int32_t data, bool& callHelp) {
        return HelpHook(command, data, callHelp);
    };
    DebugOut(DFormat(QStringLiteral("THookHelpSystem.Create(\"%s\",\"%s\", %d)"),
                     {chmFile, windowName, int(mode)}));
}

THookHelpSystem::~THookHelpSystem()
{
    // Only mode 0 opens windows through the back end, so only then is there something to close.
    if (Mode == 0)
        HHCloseAll();
    // Puts back what was in the slot at construction. Hook objects whose lifetimes overlap must
    // therefore be destroyed in reverse order, or the slot ends up calling one that is already
    // gone.
    AnwendungOnHelp() = SavedOnHelp;
    DebugOut(QStringLiteral("THookHelpSystem.Destroy"));
}

bool THookHelpSystem::HelpHook(uint16_t command, int32_t data, bool& callHelp)
{
    bool ergebnis = true;
    DebugOut(DFormat(QStringLiteral("THookHelpSystem.HelpHook(%s, %d)"), {HelpCommandName(command), data}));
    // The earlier handler runs first and its return value becomes the result, but whatever it did
    // to callHelp is overwritten below.
    if (ChainSavedOnHelp && SavedOnHelp)
        ergebnis = SavedOnHelp(command, data, callHelp);
    callHelp = false;
    switch (command) {
    case HELP_CONTEXT:
        // A handler set in OnHelpContext replaces the built-in display; it does not run in
        // addition to it.
        if (OnHelpContext)
            OnHelpContext(data);
        else
            ShowHelpContext(data);
        break;
    case HELP_CONTEXTPOPUP:
        // Without a popup handler the context opens like an ordinary topic and PopupPos is not
        // used. The position is the one from the last HELP_SETPOPUP_POS, or (0, 0) if none came.
        if (OnHelpPopup)
            OnHelpPopup(data, PopupPos.x(), PopupPos.y());
        else
            ShowHelpContext(data);
        break;
    case HELP_SETPOPUP_POS: {
        // The low 16 bits are x and the high 16 bits y, each read as signed so that positions left
        // of or above the main screen survive. Data 0x0064FFF6 gives x = -10 and y = 100.
        const auto bits = uint32_t(data);
        PopupPos = QPoint(int16_t(bits & 0xFFFFu), int16_t(bits >> 16));
        break;
    }
    default:
        callHelp = true;
        break;
    }
    return ergebnis;
}

// ChmFile is read anew for each request, which is why changing that field is enough to switch the
// language.
int THookHelpSystem::ShowHelpContext(int kontext)
{
    const int ergebnis = HHHelpContext(ChmFile, kontext, WindowName, Mode);
    HHShowError(ergebnis);
    return ergebnis;
}

// ---------------------------------------------------------------- router

namespace {
std::unique_ptr<THookHelpSystem> DasHilfeSystem;
QString HilfeOrdner;
}  // namespace

THookHelpSystem* HilfeSystem() { return DasHilfeSystem.get(); }

void SetzeHilfeOrdner(const QString& ordner) { HilfeOrdner = ordner; }

QString HilfeDateiName()
{
    const QString ordner = HilfeOrdner.isEmpty() ? QCoreApplication::applicationDirPath() : HilfeOrdner;
    return ordner + (Englisch() ? QStringLiteral("/EN_Calcuform.rcc") : QStringLiteral("/Calcuform.rcc"));
}

// Both checks only report: the hook object gets the path even if the file is missing or the back
// end is unsuitable, and both messages can appear one after the other.
void HilfeFuerSpracheEinrichten()
{
    const QString datei = HilfeDateiName();
    if (!QFileInfo(datei).isFile())
        InfoBox(QString::fromUtf8(kHilfeDateiFehlt.Text()) + QStringLiteral("\n\r") + datei, ProgrammTitel, MB_OK);
    HilfeBackend* backend = Backend();
    // The version limit is 4.73: 4.72 is refused, 4.73 and 5.0 pass.
    if (!backend || !HilfeVersionReicht(backend->Version()))
        InfoBox(QString::fromUtf8(kHilfeZuAlt.Text()), ProgrammTitel, MB_OK);
    // One object serves the whole run; a language switch only points it at
    // the other file, so help windows that are open stay open.
    if (DasHilfeSystem)
        DasHilfeSystem->ChmFile = datei;
    else
        DasHilfeSystem = std::make_unique<THookHelpSystem>(datei, QString(), 0);
}

// Must run while the back end and the event slot still exist, because the destructor uses both;
// calling it again does nothing.
void HilfeSystemFreigeben() { DasHilfeSystem.reset(); }

// The nearest context wins: a field without one, in a group with 1200, in a window with 1000,
// yields 1200. The walk does not stop at the window's edge; a form with a parent window goes on
// into that parent. Zero stands for "none" and cannot be a real context.
int F1Kontext(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (const int kontext = HelpContext(w))
            return kontext;
    }
    return 0;
}

int F1KontextIn(const QWidget* fenster)
{
    if (!fenster)
        return 0;
    const QWidget* fokus = fenster->focusWidget();
    return F1Kontext(fokus ? fokus : fenster);
}

// Goes through the help event instead of calling the hook object, so another handler in the slot
// would receive F1 too.
void F1Hilfe(QWidget* fenster)
{
    const int kontext = F1KontextIn(fenster);
    if (kontext != 0)
        HilfeKontextAnfordern(kontext);
}

// Call it once per window: with two F1 shortcuts active in one window Qt finds the key ambiguous
// and does not emit activated.
void F1InFensterEinrichten(QWidget* fenster, std::function<void(int kontext)> anfordern)
{
    // The window owns the shortcut and is also the connection's context object, so the captured
    // pointer cannot be used after the window is gone.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    f1->setObjectName(QStringLiteral("F1Hilfe"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, fenster, [fenster, anfordern = std::move(anfordern)] {
        // The context is looked up at each key press because the focus moves; an empty function is
        // accepted and ignored.
        if (const int kontext = F1KontextIn(fenster); kontext && anfordern)
            anfordern(kontext);
    });
}

// The back end comes first because the log header written by the second call asks it for its
// version.
void HilfeStarten()
{
    LoadHtmlHelp();
    HilfeUmgebungStarten();
}

// Freeing the hook object closes the windows through the back end and writes to the log, so both
// must still be there. The log goes last.
void HilfeBeenden()
{
    HilfeSystemFreigeben();
    UnloadHtmlHelp();
    HilfeUmgebungBeenden();
}

}  // namespace cf
