/*
 * Feeds label and field pairs through a PosBlockBau in printing order; only the title is
 * translated here, since the labels arrive as ready text.
 */
#include "texts/posliste_riemen.h"

#include "core/textpaar.h"

namespace cf {

namespace {

const TextPaar kRiemenTitel{"Riemen", "Belt"};

}  // namespace

PosBlock PosListeRiemen(const PosRiemenEingaben& e)
{
    PosBlockBau b(kRiemenTitel.Text());
    b.Feld(e.Label_R1, e.NumEdi_RiemD1);
    b.Feld(e.Label_R2, e.NumEdi_RiemD2);
    b.Feld(e.Label_R3, e.NumEdi_RiemL);
    b.Feld(e.Label_R4, e.NumEdi_riemlang);
    b.Leer();
    b.Feld(e.Label_R_I, e.NumEdi_D1zu);
    return b.Fertig();
}

}  // namespace cf
