#pragma once
// The plane figures of page "Kreis": circle (module 5), annulus (6),
// rectangle (7) and parallelogram (8). Each computation takes the values the
// fields read (0: not entered) and returns every value, the rule that solved,
// or the refusal with the fields it clears and focuses. Nothing here reads a
// widget or shows a box.

#include "modules/meldung_id.h"

namespace cf {

// ---- The check every exit of the page makes before computing -----------------

enum class FeldPruefung {
    Leeren,   // the value is exactly 0: its text is emptied, nothing computed
    ZuKlein,  // below the field's minimum with a text: the field's box, emptied and focused
    Rechnen,  // above 0 and not too small: the module computes
};

// wert is what the field reads, textLeer whether its text is empty.
FeldPruefung FeldPruefen(long double wert, bool textLeer, long double minimum);

// ---- Circle ------------------------------------------------------------------

enum class KreisQuelle { D, Umfang, Flaeche };

// Smallest value each circle field accepts: a circumference below 0.003
// gives a diameter below 0.001, which the diameter field would refuse.
long double KreisMinimum(KreisQuelle q);

struct KreisWerte {
    long double d = 0;
    long double umfang = 0;
    long double flaeche = 0;
};

// The circle from one value above 0 (finite); the other two computed.
KreisWerte KreisBerechnen(KreisQuelle quelle, long double wert);

// ---- Annulus -----------------------------------------------------------------

struct KreisringEingabe {
    long double aussenD = 0;  // D
    long double innenD = 0;   // d
    long double flaeche = 0;
};

enum class KreisringRegel {
    Keine,
    FlaecheAusDd,  // D and d: the area
    InnenAusDA,    // D and the area: d
    AussenAusdA,   // d and the area: D
};

struct KreisringErgebnis {
    Ausgang ausgang = Ausgang::Nichts;
    // KreisringInnenZuGross: d and area emptied (and set to 0), d focused.
    // WerteFalsch: the page cleared.
    MeldungId meldung = MeldungId::Keine;
    KreisringRegel regel = KreisringRegel::Keine;
    long double aussenD = 0, innenD = 0, flaeche = 0;
};

KreisringErgebnis KreisringBerechnen(const KreisringEingabe& e);

// ---- Rectangle and parallelogram ----------------------------------------------

struct RechteckEingabe {
    long double laenge = 0;   // NumEditReck_a: L
    long double feldD = 0;    // NumEdit_Kreis_D: b (rectangle), L1 (parallelogram)
    long double feldU = 0;    // NumEdit_Kreis_Umfang: e (rectangle), b (parallelogram)
    long double flaeche = 0;  // NumEdit_Kreis_Flaeche
    long double umfang = 0;   // NumEditUmfang: the perimeter
};

struct RechteckErgebnis {
    Ausgang ausgang = Ausgang::Nichts;
    // Refusals: WerteFalsch (rectangle), KeinParallelogramm; the page is
    // cleared. A parallelogram result carries its notice here.
    MeldungId meldung = MeldungId::Keine;
    int fall = 0;  // the case solved, 1 to 7 (rectangle) or 1 to 6 (parallelogram)
    RechteckEingabe werte;  // all five values; 0 where the parallelogram leaves one open
};

// Rectangle: L, b, e, area, perimeter from the first pair of cases 1 to 7.
RechteckErgebnis RechteckBerechnen(const RechteckEingabe& e);

// Parallelogram: each solvable pair determines one value only; the others the
// rule does not use are set to 0 and a notice says which one was computed.
RechteckErgebnis RauteBerechnen(const RechteckEingabe& e);

}  // namespace cf
