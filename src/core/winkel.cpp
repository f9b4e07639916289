/*
 * Computes sine, cosine, tangent and their inverses in degrees and converts between degrees and
 * gon. Arguments are widened to long double and results rounded back to double. Arc sine and arc
 * cosine first send their argument through one shared range check and return no value when it
 * fails. The one-argument unit conversions read the unit from G and hand over to the two-argument
 * forms.
 */
#include "core/winkel.h"

#include "core/gemeinsam.h"

#include <cmath>

namespace cf {

namespace {
constexpr long double kToleranz = 1e-12L;

// Clamps an argument of the arc functions that rounding pushed just past the
// ends of -1..1; anything further out has no angle.
std::optional<long double> Einheitsbereich(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    long double v = x;
    if (v > 1.0L) {
        if (v - 1.0L > kToleranz)
            return std::nullopt;
        v = 1.0L;
    } else if (v < -1.0L) {
        if (-1.0L - v > kToleranz)
            return std::nullopt;
        v = -1.0L;
    }
    return v;
}
}  // namespace

double SinGrad(double x) { return static_cast<double>(std::sin(static_cast<long double>(x) / GradFaktor)); }
double CosGrad(double x) { return static_cast<double>(std::cos(static_cast<long double>(x) / GradFaktor)); }

double TanGrad(double x)
{
    const double s = SinGrad(x);
    const double c = CosGrad(x);
    return static_cast<double>(static_cast<long double>(s) / static_cast<long double>(c));
}

double TanGradMalWert(double wert, double winkel)
{
    return static_cast<double>(static_cast<long double>(TanGrad(winkel)) * wert);
}

double ArcTanGrad(double x) { return static_cast<double>(std::atan(static_cast<long double>(x)) * GradFaktor); }

std::optional<double> ArcSinGrad(double x)
{
    const auto v = Einheitsbereich(x);
    if (!v)
        return std::nullopt;
    // At both ends the root below is zero, so these cases are answered before the division.
    if (*v == 1.0L)
        return 90.0;
    if (*v == -1.0L)
        return -90.0;
    // Uses asin(v) = atan(v / sqrt(1 - v * v)): 0.5 gives 0.5 / 0.866 = 0.577, whose arc tangent
    // is 30 degrees.
    return static_cast<double>(std::atan(*v / std::sqrt(1.0L - *v * *v)) * GradFaktor);
}

std::optional<double> ArcCosGrad(double x)
{
    const auto v = Einheitsbereich(x);
    if (!v)
        return std::nullopt;
    // atan2 keeps the quadrant, so 0 gives 90 and negative cosines give obtuse angles.
    return static_cast<double>(std::atan2(std::sqrt(1.0L - *v * *v), *v) * GradFaktor);
}

double GonInGrad(double x, bool vollkreis360)
{
    // 400 gon equal 360 degrees, hence the factor 0.9: 50 gon give 45 degrees.
    return vollkreis360 ? x : static_cast<double>(static_cast<long double>(x) * 0.9L);
}

double GradInGon(double x, bool vollkreis360)
{
    return vollkreis360 ? x : static_cast<double>(static_cast<long double>(x) * 10.0L / 9.0L);
}

double GonInGrad(double x) { return GonInGrad(x, G.Vollkreis360Aktiv != 0); }
double GradInGon(double x) { return GradInGon(x, G.Vollkreis360Aktiv != 0); }

std::string VollkreisText(bool vollkreis360) { return vollkreis360 ? "90°" : "100 gon"; }

}  // namespace cf
