/*
 * Prints the side rows, the angles, the perimeter and a body-volume part in fixed order.
 * KoerperVolumenZeilen returns no lines unless length and area are both above 0, so the block may
 * end at the perimeter.
 */
#include "texts/posliste_trapez.h"

#include "core/textpaar.h"
#include "texts/rechenweg_familie.h"

namespace cf {

namespace {
constexpr TextPaar kTitel{"Trapez", "Trapezoid"};
}  // namespace

PosBlock PosListeTrapezBlock(const TrapezListeEingaben& e)
{
    PosBlockBau b(kTitel.Text());
    for (const auto& z : e.seiten)
        b.Feld(z.caption, z.feld);
    b.Leer().Trenner().Leer(2);
    for (const auto& z : e.winkel)
        b.Feld(z.caption, z.feld);
    b.Leer(2);
    b.Feld(e.umfang.caption, e.umfang.feld);
    // The area is the fifth side row.
    b.Zeilen(KoerperVolumenZeilen(e.laenge.caption, e.laenge.feld, e.seiten[4].feld));
    return b.Fertig();
}

}  // namespace cf
