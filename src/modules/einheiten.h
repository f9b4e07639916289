#pragma once
// Unit and pressure conversion: one table per category, each row a unit with
// its size in the category's base unit (m, m², m³, kp/m²). A value goes from
// its row to the base and from there to every other row.
//
// The sizes are kept as an exact fraction times a power of ten, so the
// definitions (1 inch = 0.0254 m, 1 nautical mile = 1852 m, 1 kp = 9.80665 N,
// 1 atm = 101325 Pa ...) enter the arithmetic without a rounded decimal
// constant: the ratio of two rows is one division of exact integers, then one
// exact power of ten.

#include "core/textpaar.h"
#include "modules/meldung_id.h"

#include <vector>

namespace cf {

struct EinheitZeile {
    TextPaar name;          // the label's text; most units use one text in both languages
    long double zaehler;    // size in the base = zaehler / nenner * 10^exponent
    long double nenner;
    int exponent;
};

enum class EinheitenArt { Laenge, LaengeEnglisch, Flaeche, Volumen, Druck };

// The rows of a category: seven for lengths, areas and volumes, twenty for
// pressure.
const std::vector<EinheitZeile>& EinheitenTabelle(EinheitenArt art);

// The factor from row 'von' to row 'nach': 1 of 'von' is this many of 'nach'.
long double EinheitFaktor(const EinheitZeile& von, const EinheitZeile& nach);

struct EinheitenErgebnis {
    // Berechnet: 'werte' holds every row. Nichts: none or more than one row
    // filled. Meldung: a result cannot be shown (EinheitZahlFalsch).
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    std::vector<long double> werte;
};

// Converts from the one filled row (a value above 0) to all rows of the table.
// 'eingaben' holds one value per row of the table (missing rows count as
// empty).
EinheitenErgebnis EinheitenUmrechnen(EinheitenArt art, const std::vector<long double>& eingaben);

}  // namespace cf
