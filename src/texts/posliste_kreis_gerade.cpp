/*
 * Lists the inputs, the two contact points, the centre and the setting as four groups with a
 * separator between them. Field and point texts are copied as shown; only the centre coordinates
 * are formatted here from their values.
 */
#include "texts/posliste_kreis_gerade.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/zahlen.h"

namespace cf {

namespace {

const TextPaar kTitel{"Kreise und Geraden zueinander", "Circles and lines"};
// The German line for "P1 below" has always said STATUS.
const TextPaar kP1Oben{"Einstellung = P1 oben", "Setting = P1 above"};
const TextPaar kP1Unten{"STATUS = P1 unten", "Setting = P1 below"};

}  // namespace

PosBlock PosListeKreisGerade(const PosKreisGeradeEingaben& e)
{
    // The mask and separator are read at each call, so both coordinates follow the rounding in
    // force when the block is built.
    auto zahl = [](long double v) { return FormatFloat(G.RundungsMaske, v, SystemDezimalTrenner()); };
    PosBlockBau b(kTitel.Text());
    b.Feld(e.Label_Riemen2, e.Num_Riem_D1);
    b.Feld(e.Label_Riemen3, e.Num_Riem_D2);
    b.Feld(e.Label_Riemen1, e.Num_Riem_L);
    b.Leer().Trenner().Leer(2);
    b.Feld(e.Label_P1, e.Edi_P1);
    b.Feld(e.Label_P2, e.Edi_P2);
    b.Leer().Trenner().Leer(2);
    b.Feld(e.Label_Riemen_X, zahl(e.x0));
    b.Feld(e.Label_Riemen_Y, zahl(e.y0));
    b.Leer().Trenner().Leer(2);
    b.Zeile(e.p1Oben ? kP1Oben.Text() : kP1Unten.Text());
    return b.Fertig();
}

}  // namespace cf
