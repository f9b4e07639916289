#pragma once
// Degree trigonometry and the angle-unit helpers. Values in and out are
// 64-bit doubles; the arithmetic inside runs in extended precision.

#include <optional>
#include <string>

namespace cf {

// 180 / pi in extended precision.
constexpr long double GradFaktor = 57.295779513082320876798154814105170332405472466564321549160243861L;

double SinGrad(double x);
double CosGrad(double x);
// Sine over cosine, each rounded to double first: at 90 degrees the cosine of
// the rounded right angle is tiny but not zero, so the result stays finite.
double TanGrad(double x);
// The length comes first, the angle second.
double TanGradMalWert(double wert, double winkel);
double ArcTanGrad(double x);

// Arguments a rounding step past +-1 (within 1e-12) are clamped to +-1;
// anything further out, or not finite, is a fault the caller must handle.
std::optional<double> ArcSinGrad(double x);
// The arc cosine in degrees on -1..1 (0 at 1, 90 at 0, 180 at -1).
std::optional<double> ArcCosGrad(double x);

// Angle in the current unit to degrees and back (gon: full circle 400).
double GonInGrad(double x, bool vollkreis360);
double GradInGon(double x, bool vollkreis360);
// The same with the unit of the shared state.
double GonInGrad(double x);
double GradInGon(double x);

// A right angle in the given unit, for limit messages: "90°" or "100 gon".
std::string VollkreisText(bool vollkreis360);

}  // namespace cf
