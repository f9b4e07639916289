#pragma once
// Density and weight (module 22): the material table, the density a row
// suggests, and the two computations of the page: the weight of a volume
// (from A x h or a typed V) and the volume of a typed weight. The volume is
// in the chosen length unit cubed; the density in kg/dm³ (= t/m³ = g/cm³).
// Nothing here reads a widget or shows a box.

#include "modules/meldung_id.h"

#include <array>
#include <optional>
#include <string>

namespace cf {

// ---- Material table ------------------------------------------------------------

inline constexpr int DichteStoffAnzahl = 160;

enum class DichteArt {
    Wert,     // one density, shown as its text
    Bereich,  // a range: its own label text, the lower bound as the density
    Keine,    // empty, heading and underline rows: no density (0)
};

struct DichteStoff {
    const char* deutsch;
    const char* englisch;
    DichteArt art;
    const char* text;  // Wert: the density with a decimal comma ("2,7"); else nullptr
    float dichte;      // Wert: the density; else 0 (a range's bound is in its row below)
};

struct DichteBereich {
    int zeile;
    float untergrenze;
    const char* englisch;  // the whole label text
    const char* deutsch;
};

// The 160 rows in list order (ItemIndex = index).
const std::array<DichteStoff, DichteStoffAnzahl>& DichteStoffe();

// The 20 range rows in list order.
const std::array<DichteBereich, 20>& DichteBereiche();

// The range of a row; nullptr for a row that is no range.
const DichteBereich* DichteBereichFuer(int zeile);

// The list line of a row in the language ("EN" English, else German). Two
// rows with one English name (the German list spells cobalt and bismuth two
// ways) are told apart by their densities, written with 'trenner'.
std::string DichteStoffName(int zeile, const std::string& sprache, char trenner = '.');

// The order of the list in a language: the table row at a place of the list
// and the place of a table row (-1 outside the table). German lists the
// table's order; English sorts each part of the list (materials, solid wood,
// engineered wood) by its English names, the blank and heading rows staying
// where they are.
int DichteZeileAnPlatz(int platz, const std::string& sprache);
int DichtePlatzVonZeile(int zeile, const std::string& sprache);

// What choosing a row shows: the label text and the density for the
// suggestion field (a single-precision value, as the table holds it).
struct DichteAuswahlText {
    std::string label;
    float dichte = 0;
};

// Nothing for a row outside the table (no row selected). The numbers of the
// label are written with 'trenner', the system's decimal separator, as the
// fields beside it write theirs.
std::optional<DichteAuswahlText> DichteZeileWaehlen(int zeile, const std::string& sprache, char trenner);

// The density the computations use: the suggestion field's value rounded to
// four decimals through its text, so a table value held as 1.0599999 enters
// as 1.06.
long double DichteVerwendet(long double feldWert);

// ---- Units ------------------------------------------------------------------------

// The checked unit button; Keine when none is (then no weight is written).
enum class DichteEinheit { Keine, M, Dm, Cm, Mm };

// Weight in t, kg and g of a volume in the unit cubed at density rho;
// nothing when the volume is not above 0 or no unit is chosen.
struct DichteGewicht {
    long double tonnen = 0, kilogramm = 0, gramm = 0;
};
std::optional<DichteGewicht> DichteGewichtBerechnen(long double volumen, long double rho, DichteEinheit einheit);

// ---- The page's computations ---------------------------------------------------

// What the computations read: the result state, the fields' values, the
// stored values of the last result, the density used and the unit.
struct DichteStand {
    int modulBerechnet = 0;  // 0 open, 1 weight from a volume, 2 volume from a weight
    long double feldA = 0, feldH = 0, feldV = 0, feldT = 0, feldKg = 0, feldG = 0;
    double flaeche = 0, hoehe = 0, volumen = 0, tonnen = 0, kilogramm = 0, gramm = 0;
    long double rho = 0;
    DichteEinheit einheit = DichteEinheit::Dm;
};

// What the page does with a result. Berechnet: store the six values, write
// the fields named, lock the inputs, set modulBerechnet; Nichts: nothing
// changes; Rechenfehler: a value beyond what the fields can show, nothing
// changes but the beep; Meldung: the volume was typed beside an area or a
// height: the message, the volume emptied and focused, the rest stays.
struct DichteErgebnis {
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    int modulBerechnet = 0;
    double flaeche = 0, hoehe = 0, volumen = 0, tonnen = 0, kilogramm = 0, gramm = 0;
    bool flaecheHoeheLeeren = false;     // A and h emptied (a typed V)
    std::optional<long double> zeigeV;   // V shown
    bool vLeeren = false;                // V emptied (no volume at density 0)
    std::optional<long double> zeigeT, zeigeKg, zeigeG;  // weight fields written
    bool carryFrei = false;              // BitBtnDichte enabled (forward only)
    bool fokusNeu = false;               // focus Button_NeuDichte
};

// The weight of A x h (both above 0) or of a typed V. While a weight from a
// volume stands, the stored A, h and V are taken, not the fields, which a
// rounding change may have rewritten shorter. While a volume from a weight
// stands, this is the reverse computation.
// A volume typed beside an area or a height is refused (Meldung).
DichteErgebnis DichteVolumenBerechnen(const DichteStand& s);

// The volume of a weight, from the first weight field above 0 (t, kg, g);
// nothing while a weight from a volume stands. While a volume from a weight
// stands, the stored tonnes are the source and the weight fields stay as
// they are: the tonnes field shows a rounded value that must never be read
// back. At density 0 there is no volume: V is emptied and stored as 0, the
// weight stands.
DichteErgebnis DichteRueckrechnen(const DichteStand& s);

}  // namespace cf
