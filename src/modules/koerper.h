#pragma once
// Prism, cylinder, hollow cylinder, pyramid, cone and ball: from any
// sufficient set of a body's dimensions, the rest.
//
// Each solver walks its body's rules in their fixed order; the first rule
// whose values are all given (above 0) decides: it solves, refuses the
// combination, or tests the values and refuses them. Solving tries the
// body's cases in their order and the first case whose values are given
// computes the missing ones. Every root, division and result is checked
// before it is used: a value that cannot be computed (negative radicand,
// zero divisor, overflow, a solved dimension not above 0) refuses the input
// with KoerperZahlFalsch, so no NaN or infinity ever leaves here.

#include "modules/meldung_id.h"

#include <array>
#include <vector>

namespace cf {

struct KoerperEingabe {
    // Wert1 to Wert6, the body's rows; a value counts as given when above 0.
    std::array<double, 6> wert{};
    // The row (1..8) of the field whose entering started the check, 0 when
    // something else did (the paint box, the NEW button).
    int senderZeile = 0;
    // Pyramid from h and A alone: the user agreed to a square base.
    bool quadratBestaetigt = false;
    // The decimals the fields show (below 0: typed values are not checked).
    // A typed value that the solving case computes again must agree with it
    // within the rounding it was typed at: 'stellen' per row, below 0 the
    // fields' decimals; a set that no body fits within that rounding is
    // refused (modules/koerper_abgleich.h). A set that agrees keeps every
    // typed value as it was typed, and the rows left empty are computed from
    // the typed values: every step reads a typed value where it needs one.
    int kommastellen = -1;
    std::array<int, 6> stellen{-1, -1, -1, -1, -1, -1};
    // Every given row stays as it is; the case computes only the others.
    // The solvers set it themselves once a set is found to agree.
    bool getippteBehalten = false;
};

struct KoerperErgebnis {
    // Berechnet: wert holds the body; Nichts: no rule applies (or the
    // pyramid asks first, see quadratFrage); Meldung: refused, see below.
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    // A refusal either clears the page (seiteLeeren), or concerns one field:
    // the rows in leeren lose their text, fokusZeile takes the focus and the
    // other values stay.
    bool seiteLeeren = false;
    std::vector<int> leeren;
    int fokusZeile = 0;
    // Pyramid with h and A alone: the square-base question is asked; every
    // typed value stays, OK solves again with quadratBestaetigt (a typed
    // edge or volume is then checked against the square), Cancel focuses
    // fokusZeile.
    bool quadratFrage = false;
    // KoerperWiderspruch: the row whose typed value disagrees with what the
    // other typed values give, the value typed there and the one they give.
    int widerspruchZeile = 0;
    double widerspruchGetippt = 0;
    double widerspruchBerechnet = 0;
    // The solving case, which selects the worked formulas.
    int fall = 0;
    // The rows given beside the case's own values: the case would have
    // computed them, and kept them as given since they agree.
    std::array<bool, 10> gehalten{};
    // Wert1 to Wert10 after solving: every given value as it was given (with
    // kommastellen below 0, given values the case does not use are
    // overwritten by what it computes), the other rows computed from them;
    // 9 and 10 hold the result rows.
    std::array<double, 10> wert{};
};

KoerperErgebnis PrismaLoesen(const KoerperEingabe& e);
KoerperErgebnis ZylinderLoesen(const KoerperEingabe& e);
KoerperErgebnis HohlzylinderLoesen(const KoerperEingabe& e);
KoerperErgebnis PyramideLoesen(const KoerperEingabe& e);
KoerperErgebnis KegelLoesen(const KoerperEingabe& e);
KoerperErgebnis KugelLoesen(const KoerperEingabe& e);

// Belt sketch helpers: the angle (degrees) sine or cosine times the length,
// rounded to double.
double SinusMalWert(double winkelGrad, double wert);
double KosinusMalWert(double winkelGrad, double wert);

}  // namespace cf
