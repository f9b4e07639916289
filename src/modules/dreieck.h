#pragma once
// Right triangle (right angle opposite c) and any triangle: the checks of the
// entered values, the solving cases, the size check and the values of the
// true-shape views (circumcircle, incircle, prism).
//
// Angles in and out are degrees; a value counts as entered when it is above 0.

#include "modules/meldung_id.h"

#include <optional>

namespace cf {

// The page's input fields, for the fields a refusal clears and focuses.
enum class DreieckFeld { Keins, A, B, C, Alpha, Beta, Gamma };

// How a refusal is shown. Text: the module's sentence in the standard error
// box (`meldung`); KeinEindeutiges: the box naming the enclosed angle
// (`winkelName`); Ausserhalb: the values leave the valid range, the whole
// module is cleared.
enum class DreieckBox { Keine, Text, KeinEindeutiges, Ausserhalb };

struct DreieckEingabe {
    double a = 0, b = 0, c = 0;
    double alpha = 0, beta = 0, gamma = 0;  // degrees
};

struct DreieckErgebnis {
    Ausgang ausgang = Ausgang::Nichts;
    // Refusal: what is shown, which fields are emptied (their values count 0
    // afterwards) and which field takes the focus.
    DreieckBox box = DreieckBox::Keine;
    MeldungId meldung = MeldungId::Keine;
    const char* winkelName = "";
    bool leeren[7] = {};  // indexed by DreieckFeld
    DreieckFeld fokus = DreieckFeld::Keins;
    // Berechnet: the solved triangle.
    double a = 0, b = 0, c = 0;
    double alpha = 0, beta = 0, gamma = 0;
    double hoehe = 0;  // sin(beta) * a: the height onto c
    double flaeche = 0;  // Heron
    int fall = 0;  // the solving case the worked formulas follow
    bool alphaAusBeta = false;  // right triangle: alpha was taken as 90 - beta

    bool Leert(DreieckFeld f) const { return leeren[static_cast<int>(f)]; }
};

// Right triangle: checks, then cases 1 to 6. Gamma is ignored.
DreieckErgebnis RechtwDreieckBerechnen(const DreieckEingabe& e);

// Any triangle: the checks in order, then the solver (cases 1 to 19) and the
// size check. `sender` is the field whose entry started the computation: it is
// never the field focused after a refusal where an alternative exists.
// `vollkreis360` only chooses the number in the angle-sum message.
DreieckErgebnis BelDreieckBerechnen(const DreieckEingabe& e, DreieckFeld sender, bool vollkreis360);

// Whether three solved sides make a usable triangle: strict triangle
// inequality, and no side below 0.001 beside two sides above 1.
bool DreieckPruefen(double a, double b, double c);

// Area from three sides (symmetric in them); nothing when the radicand is
// negative (sides that form no triangle, or a flat one after rounding) or a
// value is not finite.
std::optional<double> DreieckFlaecheHeron(double c, double b, double a);

// Heights of the any triangle's sketch variants 1 to 3 (onto b, a and c):
// c sin(alpha), b sin(gamma), a sin(beta). Variant outside 1..3: 0.
double DreieckVariantenHoehe(int variante, double a, double b, double c, double alpha, double beta, double gamma);

// A triangle placed with its first corner at the origin, the second on the
// X axis, the third above: what the true-shape views draw and measure.
struct DreieckLage {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    // S2 the bottom side (opposite the third corner), S1 opposite the first
    // corner, S3 opposite the second.
    double s1 = 0, s2 = 0, s3 = 0;
    double winkelLinks = 0,
           winkelRechts = 0;  // at the first and second corner, degrees
    bool stumpf = false;  // the circumcircle's centre lies below the bottom side
};

// Right triangle by sketch layout 1 to 3 (h the height onto c); nothing when
// a side is not above 0, the layout is unknown, or (layout 2) h exceeds a.
std::optional<DreieckLage> RechtwDreieckLage(
    int layout, double a, double b, double c, double h, double alpha, double beta);
// Any triangle on side c; nothing when a side is not above 0.
std::optional<DreieckLage> BelDreieckLage(double a, double b, double c, double alpha, double beta, double gamma);

// Radius and centre of a circle, the centre measured from the first corner
// along the bottom side (x) and perpendicular to it (y, upwards: negative for
// the circumcircle of a triangle obtuse at its third corner).
struct DreieckKreis {
    double radius = 0, x = 0, y = 0;
};
// Circumradius a b c / (4 area); nothing unless all four are above 0. It is
// as exact as the area, which the solvers take from what was given.
std::optional<double> DreieckUmkreisRadius(double a, double b, double c, double flaeche);
// Nothing unless the three sides and the area are above 0. The centre's
// height is exactly 0 when the third angle is right (the centre on the
// bottom side).
std::optional<DreieckKreis> DreieckUmkreis(const DreieckLage& l, double flaeche);
// Nothing when the angles leave no finite circle.
std::optional<DreieckKreis> DreieckInnkreis(const DreieckLage& l);

// Prism on the triangle as base with length L: nothing for L not above 0.
struct DreieckPrisma {
    double mantel = 0, volumen = 0, oberflaeche = 0;
};
std::optional<DreieckPrisma> DreieckPrismaWerte(double a, double b, double c, double flaeche, double laenge);

}  // namespace cf
