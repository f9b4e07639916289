// What the print form needs of page "Riem": captions and fields as they
// stand, and the marked dimension.

#include "app/fenster/druck_anbindung.h"

#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"

namespace cf {

using namespace druckseite;
using seite::Beschriftung;

void RiemenDruckSammeln(const TForm1& f, DruckDaten& d)
{
    RiemenDruck& e = d.riemen;
    e.Label_R1 = Beschriftung(f, "Label_R1");
    e.Label_R2 = Beschriftung(f, "Label_R2");
    e.Label_R3 = Beschriftung(f, "Label_R3");
    e.Label_R4 = Beschriftung(f, "Label_R4");
    e.Label_R_I = Beschriftung(f, "Label_R_I");
    e.NumEdi_RiemD1 = Feld(f, "NumEdi_RiemD1");
    e.NumEdi_RiemD2 = Feld(f, "NumEdi_RiemD2");
    e.NumEdi_RiemL = Feld(f, "NumEdi_RiemL");
    e.NumEdi_riemlang = Feld(f, "NumEdi_riemlang");
    e.NumEdi_D1zu = Feld(f, "NumEdi_D1zu");
    e.markierung = G.RiemenEingabeFokus;
}

}  // namespace cf
