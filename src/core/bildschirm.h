#pragma once
// Screen scale: every run-time position is its 96-dpi design value times
// DpiFaktor, truncated toward zero; fonts shrink by SchriftKorrektur points.

namespace cf {

// 1.0 up to 96 pixels per inch, P / 95 up to 121, P / 92 from 122 on.
double DpiFaktorFuer(int pixelProZoll);

// trunc((P - 96) / 12) above 96 pixels per inch, else 0.
int SchriftKorrekturFuer(int pixelProZoll);

// A font of 'basis' points less the correction; never below 1 point, which
// the toolkit would reject (the correction reaches 9 and 10 above 200 dpi).
int KorrigierteSchrift(int basis, int korrektur);

// Truncation toward zero of a pixel coordinate or count; a value that is not
// finite or lies outside the int range gives 0 instead of undefined behaviour.
int Trunc(double wert);

// A design position times the scale, truncated toward zero.
int Skaliert(double designWert, double dpiFaktor);

}  // namespace cf
