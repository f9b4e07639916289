#pragma once
// The trapeze of page "Trapez" (module 23): the long parallel side L1 at the
// bottom, the short side L2 at the top, the angles Alpha and Beta at the ends
// of L1 at most a right angle. The computation takes what the eleven fields
// read and whether each has a text, and returns every value it found, or the
// refusal with the fields it empties, the field it focuses and whether the
// page is cleared. Nothing here reads a widget or shows a box.

#include "modules/meldung_id.h"

#include <array>
#include <string>

namespace cf {

// The page's value fields in the order of their values (and sketch markings
// 1 to 11); U is a result only.
enum class TrapezFeld {
    L1,     // Num_TR_L1
    L2,     // Num_TR_L2
    Lm,     // Num_TR_LM
    B,      // Num_TR_Breit
    A,      // Num_TR_A
    Alpha,  // Num_TR_Alpha
    Beta,   // Num_TR_Beta
    Gamma,  // Num_TR_Gamma
    Delta,  // Num_TR_Delta
    X1,     // Num_TR_X1
    X2,     // Num_TR_X2
    U,      // Num_TR_U
    Keins,  // no field (the focus stays where it is)
};

constexpr int TrapezFeldAnzahl = 12;  // L1 .. U

// The component name of a field ("" for Keins).
const char* TrapezFeldName(TrapezFeld f);

struct TrapezWerte {
    // Indexed by TrapezFeld; lengths as typed, angles in degrees; 0: not known.
    std::array<long double, TrapezFeldAnzahl> w{};
    long double& operator[](TrapezFeld f) { return w[static_cast<int>(f)]; }
    long double operator[](TrapezFeld f) const { return w[static_cast<int>(f)]; }
};

struct TrapezEingabe {
    // What each field reads (angles in the unit of the page) and whether its
    // text is not empty; U is not read.
    TrapezWerte feld;
    std::array<bool, TrapezFeldAnzahl> hatText{};
    TrapezFeld verlassen = TrapezFeld::Keins;  // the field being left
    // The field the user typed last: the one that completed a set that does
    // not agree, and so the one refused.
    TrapezFeld zuletzt = TrapezFeld::Keins;
    bool vollkreis360 = true;                   // false: angles in gon
    // Decimals the fields show now: what a value with no decimals of its own
    // in `tippStellen` is exact to.
    int stellenLaenge = 3;
    int stellenWinkel = 4;
    // The decimals each field showed when its value was typed (below 0: the
    // field's decimals above). A typed value is exact to half a unit of its
    // own last digit, whatever the rounding shows now: an over-determined
    // input must agree with the rest within that.
    std::array<int, TrapezFeldAnzahl> tippStellen = KeineTippStellen();
    // false: typed values are neither held nor judged against each other:
    // every value is computed afresh (the trapezes computed over the
    // rounding of a typed set, to judge that set).
    bool abgleichen = true;

    // An empty input with this one's unit and decimals, whose values are
    // computed afresh: a trapeze tried while a typed set is judged.
    TrapezEingabe Leer() const
    {
        TrapezEingabe t;
        t.vollkreis360 = vollkreis360;
        t.stellenLaenge = stellenLaenge;
        t.stellenWinkel = stellenWinkel;
        t.tippStellen = tippStellen;
        t.abgleichen = false;
        return t;
    }

    void Setzen(TrapezFeld f, long double wert, int stellen = -1)
    {
        feld[f] = wert;
        hatText[static_cast<int>(f)] = true;
        tippStellen[static_cast<size_t>(f)] = stellen;
    }

    static std::array<int, TrapezFeldAnzahl> KeineTippStellen()
    {
        std::array<int, TrapezFeldAnzahl> a{};
        a.fill(-1);
        return a;
    }
};

struct TrapezErgebnis {
    // Berechnet: a result stands (write, lock, focus Button_NEU_Trapez).
    // Nichts: the known values are written back and the page stays open.
    // Meldung: the message is shown; then the page is cleared when
    // zuruecksetzen, else `leeren` are emptied and `fokus` focused.
    // Rechenfehler: stop without writing anything.
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    // A8/A9: the smallest admissible angle in the page's unit.
    long double grenze = 0;
    bool zuruecksetzen = false;
    // Fields emptied by the computation (a refused value, or what a refusal
    // names). Not used when the page is cleared.
    std::array<bool, TrapezFeldAnzahl> leeren{};
    TrapezFeld fokus = TrapezFeld::Keins;
    // S1 to S3: the side put back into its field after the page was cleared.
    TrapezFeld zurueckFeld = TrapezFeld::Keins;
    long double zurueckWert = 0;
    int zurueckStellen = -1;  // the decimals it was typed at (below 0: the field's)
    // The read-only pairs, valid once nurLesenGesetzt: Alpha/Delta while X1
    // has a text, Beta/Gamma by X2, X1 while Alpha or Delta is given, X2 by
    // Beta or Gamma.
    bool nurLesenGesetzt = false;
    bool alphaDeltaNurLesen = false, betaGammaNurLesen = false, x1NurLesen = false, x2NurLesen = false;
    // All values found (angles in degrees), written where above 0; a typed
    // value as typed. Every value not typed follows from the typed values as
    // typed, each formula reading a typed quantity where there is one; a
    // typed value more than the case needs has been judged to agree with the
    // rest within their rounding (modules/trapez_abgleich.h).
    TrapezWerte werte;
    int modulBerechnet = 0;
    bool gleichschenklig = false;  // Alpha equals Beta: the isosceles sketch
};

TrapezErgebnis TrapezBerechnen(const TrapezEingabe& e);

// Completes the angle pairs at each leg (Alpha + Delta = Beta + Gamma = 180).
void TrapezWinkelErgaenzen(TrapezWerte& w);

// The height of the trapeze with the parallel sides L1 > L2 and the angles
// Alpha, Beta (degrees, not both 90) at the ends of L1.
long double TrapezSeiteAusWinkeln(long double l1, long double l2, long double alphaGrad, long double betaGrad);

// Whether the field holds an angle (Alpha, Beta, Gamma, Delta).
bool TrapezIstWinkel(TrapezFeld f);

// The cotangent of an angle of a leg at L1 (degrees): a right angle is
// exactly 0, not the rounding error the tangent of 90 degrees leaves.
long double TrapezKotangens(long double grad);

// The perimeter of the values; 0 while L1, L2 or b is missing.
long double TrapezUmfang(const TrapezWerte& w);

// The message text in the language ("EN" or German), with the right angle of
// the unit, for A8/A9 the limit (decimal separator trenner) and for an angle
// pair the straight angle of the unit inserted.
std::string TrapezMeldungText(const TrapezErgebnis& r, const std::string& sprache, bool vollkreis360,
                              char trenner);

}  // namespace cf
