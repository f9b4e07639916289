#pragma once
// Steel profiles: the table of 209 standard profiles in 13 families, and the
// weight of a piece of given length.

#include "core/gemeinsam.h"

#include <optional>
#include <string>
#include <vector>

namespace cf {

// One shipped profile: its family (index in the family list), the size text
// of the size list and the weight per metre.
struct StahlprofilDaten {
    int familie;
    const char* groesse;
    float kgProMeter;
};

constexpr int StahlprofilFamilienAnzahl = 13;

// The shipped table, 209 rows, family by family in list order.
const std::vector<StahlprofilDaten>& StahlprofilTabelle();

// First and last row of a family (von > bis for an unknown family).
struct ProfilBereich {
    int von = 0;
    int bis = -1;
};
ProfilBereich StahlprofilBereich(int familie);

// The family caption of the family list; English when englisch.
std::string StahlprofilFamilienName(int familie, bool englisch);

// Fills G.Stahlprofile from the shipped table (every time it is called). The
// size text keeps at most 11 characters.
void StahlprofileFuellen();

// The table row of a size-list click: the family's first row plus the
// clicked index. No row when no size is selected or the index lies outside
// the family (a list left over from another family).
std::optional<int> StahlprofilZeile(const ProfilBereich& familie, int itemIndex);

// The weight per metre as the label shows it: formatted with three decimals
// and read back, so the weight agrees with what the user reads.
long double KgProMeterAngezeigt(float kgProMeter);

// The label text of a chosen size, with the given decimal separator.
std::string StahlprofilBeschriftung(float kgProMeter, bool englisch, char trenner);

// What leaving the length field does. A weight already shown does not stop
// it: the weight always belongs to the length the field shows.
enum class GewichtSchritt {
    Leeren,     // no length above 0 (or none that can be computed): the weight field empties
    Nichts,     // no size chosen: nothing changes
    Berechnet,  // the weight below is shown
};

struct GewichtEingabe {
    bool groesseGewaehlt = false;   // the label shows a weight per metre
    long double laenge = 0;         // metres, NumEditGewichtMeter
    float kgProMeter = 0;           // the chosen row's KgProMeter
};

struct GewichtErgebnis {
    GewichtSchritt schritt = GewichtSchritt::Nichts;
    double laenge = 0;   // TraegerLaenge, when Berechnet
    double gewicht = 0;  // TraegerGewicht: the new weight (0 unless Berechnet)
};

GewichtErgebnis GewichtBerechnen(const GewichtEingabe& e);

}  // namespace cf
