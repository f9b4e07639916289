#pragma once
// The data and arithmetic of RundungSetzen: which result fields take the
// chosen decimals, which stored values they are re-written from, and the new
// text of each. The window's RundungSetzen walks RundungsFelder(), sets the
// decimals, asks RundungNeuerText for each field that applies and writes it.

#include "core/gemeinsam.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cf {

// The five items of the rounding menu.
struct RundungsPunkt {
    const char* menuePunkt;  // Runden2 .. Runden10
    const char* maske;       // "0.00" .. "0.0000000000"
    int stellen;
};
const std::vector<RundungsPunkt>& RundungsPunkte();
// The item of 2, 3, 4, 8 or 10 decimals; nullptr for any other count.
const RundungsPunkt* RundungsPunktFuer(int stellen);

enum class RundungArt : uint8_t {
    Wert,        // re-written from its stored value while that is above 0
    NurText,     // re-formats its own text
    Chi,         // start angle: at most 4 decimals from 8 on, its own text
    Gon,         // NumEditGtoM_400: the stored degrees x 10/9 while a result stands
    NurStellen,  // takes the decimals, keeps its text
};

// When a field is re-written (the decimals are set whatever the module).
enum class RundungWann : uint8_t {
    Immer,
    Modul5,
    Modul6,
    Modul7oder8,
    Modul9oder10,
    Modul11,
    Modul18Druck,  // unit conversion with the pressure page visible
    Modul19,
};

struct RundungsFeld {
    const char* feld;          // component name of the TNumEdit
    RundungArt art;
    RundungWann wann;
    double (*wert)();          // the stored value (Wert and Gon only), else nullptr
    bool winkel;               // stored in degrees, shown in the chosen angle unit
};

// Every field in writing order, page by page; a field shared by several
// modules (the circle page) has one row per module. Density comes before the
// trapeze and belt rows; the window re-computes the density weights after
// the loop (ModulNr 22 and DichteTonnen not above 0).
const std::vector<RundungsFeld>& RundungsFelder();

// True when the row is re-written now.
bool RundungGilt(const RundungsFeld& f, int modulNr, bool druckSeiteSichtbar);

// The decimals the field takes for a rounding of 'stellen'.
int RundungKommastellen(const RundungsFeld& f, int stellen);

// The field's new text, or nothing when it keeps its text (an empty field,
// a text only field that is not a number, a NurStellen field).
//
// A stored value of 0 or below never overwrites the field: the field's own
// text is re-formatted instead (a result not yet computed must not show "0").
// Angles are stored in degrees and shown in the chosen unit, so in gon mode
// they are written through GradInGon. Reads G (ModulBerechnet, the stored
// values, the angle unit).
std::optional<std::string> RundungNeuerText(const RundungsFeld& f, const std::string& alterText,
                                            const std::string& maske, char systemTrenner);

}  // namespace cf
