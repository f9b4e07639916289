#pragma once
// Help routing: every help request of the program (F1 on a control, the help
// menu, the print forms' help buttons) ends as a context number given to the
// application's help event. THookHelpSystem takes that event over and opens
// the context's topic in the help file of the current language.
//
// Entry points for the main window and the print forms:
//   before the main window exists:  HilfeStarten()
//   in ModulTexteSetzen:            HilfeFuerSpracheEinrichten()
//   F1 shortcut of a window:        F1Hilfe(window)
//   F1 in a print form:             F1InFensterEinrichten(form, its hook)
//   help menu "Inhalt":             HilfeKontextAnfordern(1000)
//   print forms' help buttons:      HilfeKontextAnfordern(1033)
//   FormDestroy:                    HHCloseAll(); HilfeSystemFreigeben();
//   after the main window is gone:  HilfeBeenden()

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace cf {

// Command numbers of the help event (the old help command set).
enum HilfeBefehl : uint16_t {
    HELP_CONTEXT = 1,
    HELP_QUIT = 2,
    HELP_INDEX = 3,
    HELP_HELPONHELP = 4,
    HELP_SETINDEX = 5,
    HELP_CONTEXTPOPUP = 8,
    HELP_FORCEFILE = 9,
    HELP_CONTEXTMENU = 10,
    HELP_FINDER = 11,
    HELP_WM_HELP = 12,
    HELP_SETPOPUP_POS = 13,
    HELP_KEY = 257,
    HELP_COMMAND = 258,
    HELP_PARTIALKEY = 261,
    HELP_MULTIKEY = 513,
    HELP_SETWINPOS = 515,
};

// Context numbers the program asks for besides the module and component ones.
constexpr int HilfeKontextFenster = 1000;     // main window, help menu contents
constexpr int HilfeKontextDruckformular = 1033;

// Result codes of a context request.
enum HilfeErgebnis { HH_OK = 0, HH_NICHT_INSTALLIERT = 1, HH_KEYHH_FEHLT = 2, HH_HH_FEHLT = 3 };

// "HELP_CONTEXT (1)", "?? (6)" ...
QString HelpCommandName(int command);

// Address of a topic: file, "::/" topic, ">" window, with prefix 1
// "mk:@MSITStore:" or 2 "ms-its:" in front.
QString HHFormatTopic(const QString& chmFile, const QString& topic, const QString& windowName, int prefix);

// The text HHShowError shows for a result code ("" for 0).
QString HHFehlerText(int code);
// Shows the text of a non-zero code (exclamation, OK, program title) and logs it.
void HHShowError(int code);

// Passes a request to the help back end; mode 0 is the back end, modes 1 and
// 2 name outside viewer programs that this system never has (codes 2 and 3).
int ShowContext(const QString& pfad, int kontext, int mode);
int HHHelpContext(const QString& chmFile, int kontext, const QString& windowName, int mode);

// Closes every help window (nothing when no back end is loaded).
void HHCloseAll();

// The application's help event: (command, data, callHelp) -> handled.
using HilfeEreignis = std::function<bool(uint16_t command, int32_t data, bool& callHelp)>;
HilfeEreignis& AnwendungOnHelp();
// The application's help call with a context number (Application.HelpContext).
// Returns false when the request was left to the default way, which has no
// help file of its own and shows nothing.
bool HilfeKontextAnfordern(int kontext);
bool HilfeBefehlSenden(uint16_t command, int32_t data);

class THookHelpSystem {
public:
    THookHelpSystem(const QString& chmFile, const QString& windowName, uint8_t mode);
    virtual ~THookHelpSystem();
    THookHelpSystem(const THookHelpSystem&) = delete;
    THookHelpSystem& operator=(const THookHelpSystem&) = delete;

    bool HelpHook(uint16_t command, int32_t data, bool& callHelp);
    int ShowHelpContext(int kontext);

    HilfeEreignis SavedOnHelp;
    QString ChmFile;
    QString WindowName;
    uint8_t Mode;
    QPoint PopupPos;
    std::function<void(int)> OnHelpContext;
    std::function<void(int, int, int)> OnHelpPopup;
    bool ChainSavedOnHelp = false;
};

// The one help object of the program (nullptr before the first caption set-up).
THookHelpSystem* HilfeSystem();

// Program folder + "EN_Calcuform.rcc" when the language is "EN", else
// "Calcuform.rcc". The folder is the program's own unless a test set another.
QString HilfeDateiName();
void SetzeHilfeOrdner(const QString& ordner);  // "" = the program's folder

// The help part of the caption set-up: chooses the language's file, reports a
// missing file ("Hilfe-Datei nicht gefunden" and the path) and a missing or
// too old back end, and points the one help object at the file. Open help
// windows stay open.
void HilfeFuerSpracheEinrichten();

// Frees the help object (its destructor closes the help windows).
void HilfeSystemFreigeben();

// First non-zero help context from w up through its parents; 0 when none.
int F1Kontext(const QWidget* w);
// The context F1 asks for in a window: that of its focused control, else of
// the first parent with one, else the window's own; 0 when none has one.
int F1KontextIn(const QWidget* fenster);
// F1 in a window: the context of its focused control (or the window itself)
// is asked for; nothing happens when no control in the chain has one.
void F1Hilfe(QWidget* fenster);
// F1 in a window of its own, which the main window's F1 does not reach (the
// print forms): 'anfordern' gets the context F1KontextIn finds there, when
// there is one.
void F1InFensterEinrichten(QWidget* fenster, std::function<void(int kontext)> anfordern);

// Unit start and end: back end and help facts with the log.
void HilfeStarten();
void HilfeBeenden();

}  // namespace cf
