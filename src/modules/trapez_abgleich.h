#pragma once
// Whether the typed values of a trapeze belong to one trapeze, each within
// half a unit of the last digit it was typed with. The trapeze computation
// takes its results from the typed values as typed; this only judges a set
// with more values than its case uses: it agrees when some trapeze fits
// every typed value within its rounding, and is refused otherwise.

#include "modules/trapez.h"
#include "modules/ueberbestimmt.h"

#include <functional>
#include <initializer_list>

namespace cf {

// What the user typed into a field, in the field's unit; 0 when the field
// holds nothing typed or a typed 0.
long double TrapezGetippt(const TrapezEingabe& e, TrapezFeld f);

// Half a unit of the last digit a typed value is exact to, in its field's
// unit: the decimals it was typed at, else those its field shows.
double TrapezSpiel(const TrapezEingabe& e, TrapezFeld f);

using TrapezRegel = std::function<long double(const TrapezWerte&)>;

// The range `regel` takes while each typed value of `satz` lies anywhere
// within its own rounding, all at once.
Spanne TrapezBereich(const TrapezEingabe& e, std::initializer_list<TrapezFeld> satz, const TrapezRegel& regel);

// Whether the typed value of `verglichen` agrees with what `regel` gives of
// the typed values of `satz`, each within its rounding.
bool TrapezStimmt(const TrapezEingabe& e, TrapezFeld verglichen, std::initializer_list<TrapezFeld> satz,
                  const TrapezRegel& regel);

struct TrapezUrteil {
    bool passt = true;
    MeldungId meldung = MeldungId::Keine;  // when not: what does not add up, in terms of what was typed
};

// The judge of a complete typed set: `berechnet` is the trapeze the cases
// computed from it, where the search for one that fits every typed value
// starts. A set no trapeze fits is refused with the relation it breaks.
TrapezUrteil TrapezSatzBeurteilen(const TrapezEingabe& e, const TrapezWerte& berechnet);

// Whether the values are one trapeze: every relation the page keeps holds
// to the last bits of the arithmetic.
bool TrapezEineFigur(const TrapezWerte& w);

// Whether every typed value, recomputed from the values the page shows (at
// whatever decimals), agrees with its own: each relation of the trapeze
// holds while each typed value lies within half a unit of the last digit it
// was typed with and every other value is as it stands.
bool TrapezAnzeigeStimmt(const TrapezEingabe& e, const TrapezWerte& w);

// An accepted set with more typed values than one trapeze takes: `w` (the
// values the cases computed, angles in degrees) becomes the one trapeze
// that the typed values fixing it most precisely give, computed from them
// as typed; the value left over stays as typed and agrees with that
// trapeze within half a unit of its last digit. A right angle the cases
// found at an end of L1 stays. Where no such set leaves the rest within its
// rounding, the cases' values stand while what is shown agrees
// (TrapezAnzeigeStimmt), else the trapeze found within the rounding of every
// typed value is shown. False when `w` is left as it was.
bool TrapezFigurWaehlen(const TrapezEingabe& e, TrapezWerte& w);

// The message for typed values whose runs do not add up to the long side:
// it names the runs that were typed, or the sides when none was.
MeldungId TrapezSummenMeldung(const TrapezEingabe& e);

}  // namespace cf
