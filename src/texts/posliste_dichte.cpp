/*
 * Builds the density block from top to bottom: material and density, the units in force, then
 * area, height and volume, and last the three weights. The one chosen unit button decides the
 * suffix of the three measured values, while the weights rely on their captions alone.
 */
#include "texts/posliste_dichte.h"

#include "core/textpaar.h"

namespace cf {

namespace {

constexpr TextPaar kTitel{"Dichte", "Density"};
constexpr TextPaar kStoff{"Ausgewählter Stoff = ", "Selected material = "};
constexpr TextPaar kGerechnet{"Gerechnet wurde mit Dichte = ", "Calculated with density = "};
constexpr TextPaar kEinheiten{"Einheiten = ", "Units = "};

struct Einheit {
    int knopf;  // index into DichteListeEingaben::einheiten
    const char* laenge;
    const char* flaeche;
    const char* volumen;
};
// The order in which the buttons are asked.
constexpr Einheit kEinheitenFolge[] = {
    {0, "m", "m²", "m³"}, {2, "cm", "cm²", "cm³"}, {1, "dm", "dm²", "dm³"}, {3, "mm", "mm²", "mm³"}};

}  // namespace

PosBlock PosListeDichteBlock(const DichteListeEingaben& e)
{
    std::string caption, laenge, flaeche, volumen;
    // The first chosen button in this order wins. knopf leads back to the input array, so the
    // second entry, cm, reads einheiten[2]. With no button chosen the four texts stay empty, and
    // the measured lines end in a blank.
    for (const Einheit& u : kEinheitenFolge) {
        const DichteListeEinheit& k = e.einheiten[static_cast<std::size_t>(u.knopf)];
        if (k.gewaehlt) {
            caption = k.caption;
            laenge = u.laenge;
            flaeche = u.flaeche;
            volumen = u.volumen;
            break;
        }
    }
    // Caption "A", text "5" and unit "cm²" give "A = 5 cm²".
    auto mitEinheit = [](const DichteListeZeile& z, const std::string& einheit) {
        return PosFeldZeile(z.caption, z.feld.Text) + " " + einheit;
    };
    PosBlockBau b(kTitel.Text());
    b.Zeile(kStoff.Text() + e.stoff);
    b.Zeile(e.dichteText);
    b.Zeile(kGerechnet.Text() + e.vorschlag);
    b.Zeile(kEinheiten.Text() + caption);
    b.Leer().Trenner().Leer(2);
    b.Zeile(mitEinheit(e.a, flaeche));
    b.Zeile(mitEinheit(e.h, laenge));
    b.Zeile(mitEinheit(e.v, volumen));
    b.Leer().Trenner().Leer(2);
    b.Feld(e.tonnen.caption, e.tonnen.feld);
    b.Feld(e.kilogramm.caption, e.kilogramm.feld);
    b.Feld(e.gramm.caption, e.gramm.feld);
    b.Leer(2);
    return b.Fertig();
}

}  // namespace cf
