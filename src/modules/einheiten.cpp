#include "modules/einheiten.h"

#include <cmath>

namespace cf {

namespace {

// 1 kp = 9.80665 N: the newton rows of the pressure table are N/m² = 1/g
// kp/m², written as 10^5 / 980665 so the divisor is an exact integer.
constexpr long double kG = 980665;
// 1 atm = 101325 Pa; 1 Torr = 1/760 atm.
constexpr long double kAtm = 101325;

const std::vector<EinheitZeile> kLaenge = {
    {{"km", "km"}, 1, 1, 3},
    {{"m", "m"}, 1, 1, 0},
    {{"dm", "dm"}, 1, 1, -1},
    {{"cm", "cm"}, 1, 1, -2},
    {{"mm", "mm"}, 1, 1, -3},
    {{"µm", "µm"}, 1, 1, -6},
    {{"Inch", "inch"}, 254, 1, -4},
};

// The geographical and the German land mile have no exact definition; they
// keep the sizes the workshop tables give them (7420 m and 7500 m).
const std::vector<EinheitZeile> kLaengeEnglisch = {
    {{"Seemeile", "Nautical mile"}, 1852, 1, 0},
    {{"Geografische Meile", "Geographical mile"}, 742, 1, 1},
    {{"Landmeile", "German land mile"}, 75, 1, 2},
    {{"meter", "meter"}, 1, 1, 0},
    {{"foot", "foot"}, 3048, 1, -4},
    {{"yard", "yard"}, 9144, 1, -4},
    {{"mile", "mile"}, 1609344, 1, -3},
};

const std::vector<EinheitZeile> kFlaeche = {
    {{"Quadratkilometer - km²", "Square kilometer - km²"}, 1, 1, 6},
    {{"Hektar - ha", "Hectare - ha"}, 1, 1, 4},
    {{"Ar - a", "Are - a"}, 1, 1, 2},
    {{"Quadratmeter - m²", "Square meter - m²"}, 1, 1, 0},
    {{"Quadratdezimeter - dm²", "Square decimeter - dm²"}, 1, 1, -2},
    {{"Quadratzentimeter - cm²", "Square centimeter - cm²"}, 1, 1, -4},
    {{"Quadratmillimeter - mm²", "Square millimeter - mm²"}, 1, 1, -6},
};

const std::vector<EinheitZeile> kVolumen = {
    {{"Kubikmeter - m³", "Cubic meter - m³"}, 1, 1, 0},
    {{"Hektoliter - hl", "Hectoliter - hl"}, 1, 1, -1},
    {{"Liter - l", "Liter - l"}, 1, 1, -3},
    {{"Kubikdezimeter - dm³", "Cubic decimeter - dm³"}, 1, 1, -3},
    {{"Kubikzentimeter - cm³", "Cubic centimeter - cm³"}, 1, 1, -6},
    {{"Kubikmillimeter - mm³", "Cubic millimeter - mm³"}, 1, 1, -9},
    // The imperial gallon is 4.54609 l by definition.
    {{"Imperial gallon(s)", "Imperial gallon(s)"}, 454609, 1, -8},
};

const std::vector<EinheitZeile> kDruck = {
    {{"kp / m²", "kp / m²"}, 1, 1, 0},
    {{"kp / dm²", "kp / dm²"}, 1, 1, 2},
    {{"kp / cm²", "kp / cm²"}, 1, 1, 4},
    {{"kp / mm²", "kp / mm²"}, 1, 1, 6},
    // 1 MN = 10^6 N like the kN and N rows, not 10^5 kp.
    {{"MN / m²", "MN / m²"}, 1, kG, 11},
    {{"MN / dm²", "MN / dm²"}, 1, kG, 13},
    {{"MN / cm²", "MN / cm²"}, 1, kG, 15},
    {{"MN / mm²", "MN / mm²"}, 1, kG, 17},
    {{"kN / m²", "kN / m²"}, 1, kG, 8},
    {{"kN / dm²", "kN / dm²"}, 1, kG, 10},
    {{"kN / cm²", "kN / cm²"}, 1, kG, 12},
    {{"kN / mm²", "kN / mm²"}, 1, kG, 14},
    {{"N / m² ( Pa )", "N / m² ( Pa )"}, 1, kG, 5},
    {{"N / dm²", "N / dm²"}, 1, kG, 7},
    {{"N / cm²", "N / cm²"}, 1, kG, 9},
    {{"N / mm²", "N / mm²"}, 1, kG, 11},
    {{"atm", "atm"}, kAtm, kG, 5},
    {{"at", "at"}, 1, 1, 4},
    {{"bar", "bar"}, 1, kG, 10},
    {{"Torr", "Torr"}, kAtm, kG * 760, 5},
};

// 10^n for 0 <= n <= 27 is exact in the extended format (5^27 < 2^64).
long double ZehnHoch(int n)
{
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

long double MalZehnHoch(long double x, int n) { return n >= 0 ? x * ZehnHoch(n) : x / ZehnHoch(-n); }

}  // namespace

const std::vector<EinheitZeile>& EinheitenTabelle(EinheitenArt art)
{
    switch (art) {
    case EinheitenArt::Laenge: return kLaenge;
    case EinheitenArt::LaengeEnglisch: return kLaengeEnglisch;
    case EinheitenArt::Flaeche: return kFlaeche;
    case EinheitenArt::Volumen: return kVolumen;
    case EinheitenArt::Druck: break;
    }
    return kDruck;
}

long double EinheitFaktor(const EinheitZeile& von, const EinheitZeile& nach)
{
    // Products of the table's integers stay below 2^64, so both are exact and
    // the ratio is rounded once.
    return MalZehnHoch((von.zaehler * nach.nenner) / (von.nenner * nach.zaehler), von.exponent - nach.exponent);
}

EinheitenErgebnis EinheitenUmrechnen(EinheitenArt art, const std::vector<long double>& eingaben)
{
    const std::vector<EinheitZeile>& t = EinheitenTabelle(art);
    EinheitenErgebnis r;
    size_t quelle = t.size();
    int gefuellt = 0;
    for (size_t i = 0; i < t.size() && i < eingaben.size(); ++i)
        if (eingaben[i] > 0) {
            quelle = i;
            ++gefuellt;
        }
    if (gefuellt != 1)
        return r;
    const long double wert = eingaben[quelle];
    r.werte.resize(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        const long double w = k == quelle ? wert : wert * EinheitFaktor(t[quelle], t[k]);
        // The fields and the shared values hold 64-bit numbers: a value
        // beyond their range has no text.
        if (!std::isfinite(w) || !std::isfinite(static_cast<double>(w))) {
            r.ausgang = Ausgang::Meldung;
            r.meldung = MeldungId::EinheitZahlFalsch;
            r.werte.clear();
            return r;
        }
        r.werte[k] = w;
    }
    r.ausgang = Ausgang::Berechnet;
    return r;
}

}  // namespace cf
