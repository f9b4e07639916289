#pragma once
// The worked-formula store cf::G.Rechenweg (struct RechenwegZeilen in
// core/gemeinsam.h): its clearing, the legend of function words, and the one
// shape every module's worked-formula builder follows.
//
// Rule for the modules that write worked formulas: a computation that solves a
// case calls RechenwegLoeschen() before it writes the lines of that case, so
// the position list never prints a line an earlier case of the same visit left
// behind. A call that solves nothing (for example the exit of a field while a
// result already stands) leaves the store as it is. The truncated pyramid writes
// the lines of its rectangles even in a run that ends without a result, so
// each of its runs clears the store first. The module set-ups named
// for it clear the store as well, so no other module's lines survive a switch.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/gemeinsam.h"

namespace cf {

// Empties all 29 lines of the shared store cf::G.Rechenweg and forgets the
// builders kept for it (see RechenwegNeuSchreiben).
void RechenwegLoeschen();
// The same on a store of one's own (tests, a builder working on a copy).
void RechenwegLoeschen(RechenwegZeilen& zeilen);

// The legend line of a function word in the language of cf::G.Sprache, e.g.
// "Sqrt" -> "Sqrt = square root" / "Sqrt = Quadratwurzel". Each word is known
// in two spellings ("sqrt" and "Sqrt"; the gon note as kGonWort only); any
// other text, the empty one included, gives the empty text.
std::string FunktionsLegende(const std::string& wort);

// The constants of an angle formula, written in the unit the angles are shown
// in: the right angle, the half and the full circle ("90", "180", "360", or
// "100", "200", "400" in gon).
struct WinkelKonstanten {
    const char* rechterWinkel;
    const char* halbkreis;
    const char* vollkreis;
};
WinkelKonstanten WinkelKonstantenFuer(bool vollkreis360);

// The word a builder with angle formulas adds to its function words when the
// angles are in gon: its legend says that the angle functions take gon.
inline constexpr const char* kGonWort = "gon";

// One case of a worked formula, as a module's builder gathers it from its page:
// captions of the labels and the texts the fields show, nothing re-formatted.
struct RechenwegGegebenWert {
    std::string Caption;  // label caption of the given quantity
    std::string Text;     // text its field shows
};

struct RechenwegGesuchterWert {
    std::string Caption;     // label caption of the searched quantity
    std::string Formel;      // formula in symbols, with its own joiner: " = ( D * D * Pi ) / 4"
    std::string Eingesetzt;  // the same with the field texts put in: " = ( 12,00 * 12,00 * 3,14159 ) / 4"
    std::string Ergebnis;    // text of the quantity's result field
};

struct RechenwegFall {
    std::vector<RechenwegGegebenWert> Gegeben;    // in the order of the case table, at most 8
    std::vector<RechenwegGesuchterWert> Gesucht;  // at most 5
    std::vector<std::string> Funktionswoerter;    // function words of the case, in order ("Sqrt", "Tan")
};

// Writes one case into the store, the builders' common steps:
//   Gegeben[i]    := caption + " = " + field text
//   Gesucht[i]    := caption
//   Formel[i]     := Gesucht[i] + formula
//   Eingesetzt[i] := Gesucht[i] + inserted formula
//   Ergebnis[i]   := Gesucht[i] + " = " + result text
//   Legende       := legends of the function words joined by " | "
// Lines the case does not name keep their content (the caller clears first,
// see above); a case without function words leaves the legend as it was.
// Entries beyond the store's lines are ignored: eight given lines, five of
// each other block.
void RechenwegSchreiben(RechenwegZeilen& zeilen, const RechenwegFall& fall);
// The same on the shared store cf::G.Rechenweg.
void RechenwegSchreiben(const RechenwegFall& fall);

// A case built in the language given, from the values its computation showed
// and the captions the page shows when it is called.
using RechenwegBau = std::function<RechenwegFall(bool englisch)>;
// Lines written straight into a store, in the language of cf::G.Sprache.
using RechenwegZeilenBau = std::function<void(RechenwegZeilen& zeilen)>;

// Writes the case built in the language of the moment into the shared store
// and keeps the builder, so that a change of language can write the store
// again: a block carried after the change reads wholly in the new language,
// with the numbers the computation showed.
void RechenwegBauSchreiben(const RechenwegBau& bau);
void RechenwegZeilenBauSchreiben(const RechenwegZeilenBau& bau);

// After a change of language (the captions already in the new one): the
// shared store emptied and written again by the builders kept since it was
// last emptied, in their order. Nothing kept: the store stays as it is.
void RechenwegNeuSchreiben();

}  // namespace cf
