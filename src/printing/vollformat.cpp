/*
 * Turns a page's size and scale into sheet counts and pixel positions for full-size ellipses and
 * developments; nothing is drawn here and no state is kept between calls. The usable area and its
 * offset feed both the counts and the layouts. EllipseBlaetter works out its own count, while
 * AbwicklungBlaetter is handed n, which AbwicklungFormatWaehlen can supply together with the
 * orientation; the geometry passed on must then be turned the same way. The counts 5 (ellipse) and
 * 9 (development) stand for no full-size print, and the layout functions return no sheets for
 * them.
 */
#include "printing/vollformat.h"

#include "core/bildschirm.h"
#include "core/winkel.h"
#include "core/zahlen.h"

#include <cmath>

namespace cf {

namespace {

constexpr double kRandMm = 7.0;
constexpr double kPi = 3.14159265358979323846;

// Needed before sizes are compared: a NaN makes a test such as a <= 0 false and would pass as a
// valid size.
bool Endlich(std::initializer_list<double> werte)
{
    for (double v : werte)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Sine of the development's angles with the exact values at the quarter
// turns, so the curve meets the base line and the full height exactly.
double SinusExakt(double grad)
{
    // The equality tests work on the angle as given, without reducing it first. AbwicklungBlaetter
    // passes values above 0 and up to 450, so 450 has to count as a second 90.
    if (grad == 90.0 || grad == 450.0)
        return 1.0;
    if (grad == 270.0 || grad == 630.0)
        return -1.0;
    if (grad == 0.0 || grad == 180.0 || grad == 360.0 || grad == 540.0 || grad == 720.0)
        return 0.0;
    return SinGrad(grad);
}

}  // namespace

int NutzBreite(const SeitenGeometrie& g) { return Trunc(g.breiteMm * g.pixelMmX - 2 * kRandMm * g.pixelMmX); }
int NutzHoehe(const SeitenGeometrie& g) { return Trunc(g.hoeheMm * g.pixelMmY - 2 * kRandMm * g.pixelMmY); }
int RandX(const SeitenGeometrie& g) { return Trunc(kRandMm * g.pixelMmX); }
int RandY(const SeitenGeometrie& g) { return Trunc(kRandMm * g.pixelMmY); }

int KurvenStiftBreite(const std::string& text)
{
    const auto v = TextZuZahl(text, SystemDezimalTrenner());
    if (!v)
        return 3;
    // The fraction is cut before the range test: 10.9 gives 10, whereas 0.9 becomes 0 and falls
    // back to 3.
    const long double w = std::trunc(*v);
    return (w >= 1 && w <= 10) ? static_cast<int>(w) : 3;
}

int EllipseBlattzahl(double D, double d, const SeitenGeometrie& g)
{
    const int W = NutzBreite(g);
    const int H = NutzHoehe(g);
    const double a = D * g.pixelMmX;
    const double b = d * g.pixelMmY;
    // The page must be wider than high, so a portrait geometry gets 5 whatever the size of the
    // ellipse.
    if (H >= W || !Endlich({a, b}) || a <= 0 || b <= 0)
        return 5;
    if (a <= W && b <= H)
        return 1;
    if (a <= W && b <= 2.0 * H)
        return 2;
    if (a <= 2.0 * W && b <= H)
        return 2;
    if (a <= 2.0 * W && b <= 2.0 * H)
        return 4;
    return 5;
}

std::vector<EllipsenBlatt> EllipseBlaetter(double D, double d, const SeitenGeometrie& g)
{
    const int n = EllipseBlattzahl(D, d, g);
    const int W = NutzBreite(g);
    const int H = NutzHoehe(g);
    const int rx = RandX(g);
    const int ry = RandY(g);
    const int cx = Trunc(W / 2.0 + kRandMm * g.pixelMmX);
    const int cy = Trunc(H / 2.0 + kRandMm * g.pixelMmY);
    const double a = D * g.pixelMmX;
    const double b = d * g.pixelMmY;
    switch (n) {
    case 1:
        return {{0, cx, cy}};
    case 2:
        // Repeats the stacked test of EllipseBlattzahl, because the count 2 alone does not tell
        // which way the ellipse was split. With W = 2000 and H = 1300, an ellipse of 1800 by 2000
        // pixels is stacked: its centre lies on the lower edge of the usable area on the first
        // sheet and on the upper edge on the second.
        if (2.0 * H >= b && W >= a)
            return {{0, cx, H + ry}, {180, cx, ry}};  // upper half, lower half
        return {{270, rx, cy}, {90, W + rx, cy}};     // right half, left half
    // The centre sits in the corner of the usable area opposite the quarter's arc, starting lower
    // left for the upper right quarter.
    case 4:
        return {{0, rx, H + ry}, {90, W + rx, H + ry}, {180, W + rx, ry}, {270, rx, ry}};
    default:
        return {};
    }
}

int AbwicklungSeitenzahl(double D, double alphaGrad, const SeitenGeometrie& g)
{
    const int W = NutzBreite(g);
    const int H = NutzHoehe(g);
    const double laengePx = kPi * D * g.pixelMmX;
    const double hoehePx = TanGradMalWert(D, alphaGrad) * g.pixelMmY;
    if (!Endlich({laengePx, hoehePx}) || laengePx <= 0 || hoehePx < 0 || W <= 0)
        return 9;
    // The strip runs across the sheet; it must fit the usable height.
    if (!(H > hoehePx))
        return 9;
    // A length of 3141 pixels on a usable width of 1960 is 1.6 sheets, so 2.
    const double n = std::ceil(laengePx / W);
    return n > 8 ? 9 : static_cast<int>(n);
}

AbwicklungFormat AbwicklungFormatWaehlen(double D, double alphaGrad, const SeitenGeometrie& hoch)
{
    const SeitenGeometrie quer = hoch.gedreht();
    const bool langerAlsHoch = NutzBreite(hoch) < kPi * D * hoch.pixelMmX;
    const Ausrichtung erste = langerAlsHoch ? Ausrichtung::Querformat : Ausrichtung::Hochformat;
    const Ausrichtung zweite = langerAlsHoch ? Ausrichtung::Hochformat : Ausrichtung::Querformat;
    const auto seite = [&](Ausrichtung a) { return a == Ausrichtung::Hochformat ? hoch : quer; };

    AbwicklungFormat f{erste, AbwicklungSeitenzahl(D, alphaGrad, seite(erste))};
    // The second orientation is tried only after the first is refused. If both are refused, the
    // result keeps the first orientation with 9.
    if (f.blaetter > 8) {
        const int andere = AbwicklungSeitenzahl(D, alphaGrad, seite(zweite));
        if (andere <= 8)
            f = {zweite, andere};
    }
    return f;
}

std::vector<AbwicklungsBlatt> AbwicklungBlaetter(int n, double D, double alphaGrad, double startGrad,
                                                  const SeitenGeometrie& g)
{
    std::vector<AbwicklungsBlatt> blaetter;
    if (n < 1 || n > 8 || startGrad < -360.0 || startGrad > 360.0)
        return blaetter;
    const int W = NutzBreite(g);
    const int H = NutzHoehe(g);
    const double cx = Trunc(W / 2.0 + kRandMm * g.pixelMmX);
    const double cy = Trunc(H / 2.0 + kRandMm * g.pixelMmY);
    const double Lp = kPi * D * g.pixelMmX;
    const double tanAlpha = TanGrad(alphaGrad);
    const double Hp = D * tanAlpha * g.pixelMmY;
    const double r = D * g.pixelMmX / 2.0;
    if (!Endlich({Lp, Hp, r, tanAlpha}) || Lp <= 0)
        return blaetter;

    // Each sheet takes 500 steps: k counts within the sheet, i over the whole turn. For n = 2 that
    // is N = 1000 and a step of 0.36 degrees.
    const int N = 500 * n;
    const double schritt = 360.0 / N;
    const int y0 = Trunc(cy + Hp / 2.0);
    const int xL = Trunc(cx) - Trunc(Lp / n / 2.0);
    const int xR = Trunc(Lp / n) + xL;
    const double start = startGrad < 0 ? startGrad + 360.0 : startGrad;
    // t is measured in horizontal pixels, so the slope also converts to the vertical scale;
    // otherwise the curve would be distorted on a device with unequal resolutions.
    const double steigung = tanAlpha * (g.pixelMmY / g.pixelMmX);

    auto neuesBlatt = [&](const std::string& nummerLinks) {
        AbwicklungsBlatt b;
        b.xL = xL;
        b.xR = xR;
        b.y0 = y0;
        b.nummerLinks = nummerLinks;
        b.grundlinie = {{xR, y0}, {xL, y0}};
        b.umriss.push_back({xL, y0});
        blaetter.push_back(b);
    };
    neuesBlatt("");

    int k = 0;
    for (int i = 0; i <= N; ++i) {
        // For n = 2, sheet 1 takes i = 0 to 499 and sheet 2 takes 500 to 1000. At i = N no sheet
        // is opened, so the last point stays on the last sheet.
        if (k == 500 && n > 1 && i != N) {
            // This reference must not be used after neuesBlatt, whose push_back may move the
            // sheets in memory.
            auto& fertig = blaetter.back();
            fertig.umriss.push_back({xR, y0});
            const std::string nummer = std::to_string(i / 500);
            fertig.nummerRechts = nummer;
            neuesBlatt(nummer);
            k = 0;
        }
        double winkel = start + 90.0 + i * schritt;
        if (winkel > 360.0)
            winkel -= 360.0;
        else if (winkel < -180.0)
            winkel += 360.0;
        // t runs from 0 at 90 degrees to 2 * r at 270. There steigung * t equals Hp, so the curve
        // peaks at the full strip height above y0.
        const double t = r * (1.0 - SinusExakt(winkel));
        const int x = Trunc(xL + (xR - xL) / 500.0 * k);
        const int y = Trunc(y0 - steigung * t);
        blaetter.back().umriss.push_back({x, y});
        ++k;
    }
    blaetter.back().umriss.push_back({xR, y0});
    return blaetter;
}

}  // namespace cf
