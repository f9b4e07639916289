// Position-list builder of page "Riem": the labels and fields as they stand.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"

#include "texts/posliste_riemen.h"

namespace cf {

void RiemenInViewer()
{
    // Pending exit work of the page (a computation) runs before the page is read.
    ModulWechsel wechsel;
    PosRiemenEingaben e;
    e.Label_R1 = Beschriftung("Label_R1");
    e.NumEdi_RiemD1 = FeldLesen("NumEdi_RiemD1");
    e.Label_R2 = Beschriftung("Label_R2");
    e.NumEdi_RiemD2 = FeldLesen("NumEdi_RiemD2");
    e.Label_R3 = Beschriftung("Label_R3");
    e.NumEdi_RiemL = FeldLesen("NumEdi_RiemL");
    e.Label_R4 = Beschriftung("Label_R4");
    e.NumEdi_riemlang = FeldLesen("NumEdi_riemlang");
    e.Label_R_I = Beschriftung("Label_R_I");
    e.NumEdi_D1zu = FeldLesen("NumEdi_D1zu");
    PosBlockUebertragen(PosListeRiemen(e));
}

}  // namespace cf
