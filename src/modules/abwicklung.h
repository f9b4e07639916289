#pragma once
// Cylindrical development: a cylinder of diameter D cut by a plane at the
// angle Alpha, unrolled; the cut edge is listed at n equal divisions.

#include "modules/koordinatenliste.h"
#include "modules/meldung_id.h"
#include "modules/ueberbestimmt.h"

#include <cstdint>
#include <vector>

namespace cf {

// Field values of the page; alpha in the current angle unit. D and U are the
// values the user typed (0: not typed), never a value the page derived.
struct AbwicklungEingabe {
    double d = 0;         // NumEdit_Abwik_D
    double umfang = 0;    // NumEdit_Abwik_Umfang
    double alpha = 0;     // NumEdit_Abwik_Alpha
    double teilung = 0;   // NumEdit_Abwik_Teilung
    bool vollkreis360 = true;
    int kommastellen = 3;         // the decimals D and U are shown with
    // The decimals D and U were typed at (below 0: kommastellen): each is
    // exact to its own last digit, whatever the rounding shows now.
    int stellenD = -1;
    int stellenU = -1;
    bool umfangZuletzt = false;   // U was typed after D
};

enum class AbwicklungRegel { Keine, AusDurchmesser, AusUmfang };

struct AbwicklungErgebnis {
    Ausgang ausgang = Ausgang::Nichts;   // Berechnet, Nichts or Meldung
    AbwicklungRegel regel = AbwicklungRegel::Keine;
    // Meldung: a typed D and U that no cylinder gives; the one typed last is
    // refused (umfangLeeren: U, else D).
    MeldungId meldung = MeldungId::Keine;
    bool umfangLeeren = false;
    // Valid when computed: AbwicklungD, AbwicklungUmfang, AbwicklungAlpha
    // (degrees), AbwicklungHoehe.
    double d = 0;
    double umfang = 0;
    double alphaGrad = 0;
    double hoehe = 0;
};

// From D when D > 0, Alpha > 0 and n >= 6; else from U when U > 0, Alpha > 0,
// n >= 8 and D is not negative. H = D * tan(Alpha), U = pi * D. Alpha must
// also lie below a right angle: beyond it the height has no sensible value.
// A typed D and U must belong to one cylinder whatever the angle: some true
// D and pi * D rounding to both at the shown decimals; otherwise the one
// typed last is refused. Typed values come back unchanged in the result.
AbwicklungErgebnis AbwicklungBerechnen(const AbwicklungEingabe& e);

// True when some cylinder's D and U = pi * D round to the typed d and u at
// the decimals each was typed at.
bool AbwicklungDurchmesserUmfangPassen(double d, double u, const TippStellen& stellen);

// The n + 1 points of the cut edge on the unrolled sheet (k = 0..n), with
// radius r, the cut angle and the start angle in degrees. The sheet is
// 'umfang' long when that is above 0 (a typed circumference beside the
// typed diameter: the last point lies at the circumference shown), else
// 2 r pi. Empty when teilung < 1, chi lies outside -360..360 or a value is
// not finite.
std::vector<Punkt> AbwicklungPunkte(int32_t teilung, double radius, double alphaGrad, double chiGrad,
                                    double umfang = 0);

// Exit check of the cut angle (value in the field's unit; leer: the field's
// text is empty). Keine: the page's compute check follows; otherwise the
// message to show, then the field is emptied and focused.
MeldungId AbwicklungAlphaPruefen(double alpha, bool leer, bool vollkreis360);

// Exit check of the diameter or circumference field.
struct LaengenPruefung {
    bool leeren = false;                    // empty the field's text
    MeldungId meldung = MeldungId::Keine;   // show, then focus the field
};
LaengenPruefung AbwicklungDurchmesserPruefen(double wert, bool leer);
LaengenPruefung AbwicklungUmfangPruefen(double wert, bool leer);

// Limits of the division count (spin button and exit) and of the start angle.
Grenzen AbwicklungTeilungGrenzen();
Grenzen AbwicklungChiGrenzen(bool vollkreis360);

// The start angle a fresh page shows: a right angle in the current unit.
double AbwicklungChiStandard(bool vollkreis360);

// An angle kept in a field, converted once when the angle unit changes
// (unchanged when the unit stays).
double WinkelEinheitWechseln(double wert, bool alt360, bool neu360);

// NEW: the stored results go with the fields, so a later rounding change
// cannot write them back into the emptied inputs.
void AbwicklungSpeicherLeeren();

}  // namespace cf
