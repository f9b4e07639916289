#pragma once
// The user's options as a plain value: read from the settings file with their
// defaults and bounds, applied to the shared state, gathered again at close
// and written back. No widget is touched here; the window's OptionenLaden and
// OptionenSpeichern call these and do the widget steps themselves.

#include "core/gemeinsam.h"

#include <array>
#include <string>
#include <vector>

namespace cf {

class SettingsStore;

// A rectangle in screen pixels. For the window it is the client area (what
// QWidget::geometry() gives and setGeometry() takes): position and size of the
// same area, so a save and a restore give back the same window and it does not
// grow by its frame from run to run.
struct FensterRechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    bool operator==(const FensterRechteck& o) const
    {
        return links == o.links && oben == o.oben && breite == o.breite && hoehe == o.hoehe;
    }
};

// The client size of the window as designed at 96 pixels per inch.
constexpr int FensterDesignBreite = 1020;
constexpr int FensterDesignHoehe = 716;
// The smallest height and width a stored size may give.
constexpr int FensterMindestMass = 150;

struct Optionen {
    FensterRechteck fenster{0, 0, FensterDesignBreite, FensterDesignHoehe};  // LINKS, OBEN, BREIT, HOCH
    int runden = 3;              // RUNDEN: 2, 3, 4, 8 or 10 decimals
    bool kommaFuerKopien = true; // WUNSCH: "," is the separator for copies
    bool maximiert = false;      // MAXI
    bool vollkreis360 = true;    // ALT: degrees (true) or gon
    std::string sprache = "EN";  // Language, at most 2 characters
    std::array<std::string, TastenAnzahl> tasten{};  // F2..F11; "leer" = unbound

    Optionen() { tasten.fill("leer"); }
};

// Reads every option; a missing or malformed value gives its default. The
// window geometry defaults to 'aktuell' (the window as created: centred,
// designed size). Corrections: height and width below 150 are raised to 150,
// a rounding other than 2, 3, 4, 8, 10 gives 3, the language is cut to its
// first 2 characters and a key text to its first 20; a key text that is not
// a plain number (digits, one separator, a leading minus) is unbound ("leer").
// The upper bound of the window's size is the screen's (FensterAufBildschirm).
Optionen OptionenAusSpeicher(const SettingsStore& speicher, const FensterRechteck& aktuell);

// Writes every option into the store and saves the file. False when the file
// could not be written (the caller closes anyway; the old file stays).
bool OptionenInSpeicher(SettingsStore& speicher, const Optionen& optionen);

// Puts the options into the shared state: Sprache, Vollkreis360Aktiv,
// VollkreisText, DezimalTrenner, RundungsMaske and TastenBelegung. The window
// still runs the rounding handler of 'runden' (checks the item, rewrites the
// fields) and sets the menu checks.
void OptionenAnwenden(const Optionen& optionen);

// The options as they stand at close: the window's client rectangle and state
// and the shared state (rounding from RundungsMaske).
Optionen OptionenAusZustand(const FensterRechteck& fenster, bool maximiert);

// The decimals stored for a rounding mask: 2, 3, 4, 8 or 10; anything else 3.
int RundenAusMaske(const std::string& maske);

// Where and how large the window opens. Maximised: the normal size is
// 635 x 820 scaled (the size it returns to when un-maximised), at the stored
// position. Otherwise the stored rectangle.
struct FensterStart {
    FensterRechteck rechteck;
    bool maximieren = false;
};
FensterStart StartFenster(const Optionen& optionen, double dpiFaktor);

// The widths of the frame a window manager puts around the client area.
struct FensterRahmen {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;
};

// Makes a window fit a screen, its frame included: a window lying wholly on
// some screen is returned unchanged. Any other (stored on a larger screen, a
// monitor removed, the file edited) goes to the screen it overlaps most (else
// the first, the primary): a size larger than that screen is cut to it, and
// the window is moved just as far as it takes to lie wholly on it. No
// screens: unchanged.
FensterRechteck FensterAufBildschirm(const FensterRechteck& fenster,
                                     const std::vector<FensterRechteck>& bildschirme,
                                     const FensterRahmen& rahmen = {});

// Function keys. The text of a binding in its menu item and on the assignment
// page: empty for an unbound key ("leer").
std::string TastenAnzeigeText(const std::string& belegung);
// The binding a field of the assignment page stores: "leer" when empty,
// otherwise the text cut to 20 characters.
std::string TastenBelegungAusFeld(const std::string& feldText);

// The angle-unit menu items. Choosing the unit already active does nothing
// (no question, the page keeps its inputs); pages holding angles ask first.
enum class VollkreisSchritt { Nichts, Fragen, Umschalten };
VollkreisSchritt VollkreisUmschaltenPruefen(bool neu360, bool aktiv360, int modulNr, bool notebookSichtbar);

}  // namespace cf
