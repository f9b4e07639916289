// What the print form needs of page "Kreis": the captions as the active
// module set them and the texts of the fields.

#include "app/fenster/druck_anbindung.h"

#include "app/seiten/seite_werkzeug.h"

namespace cf {

using namespace druckseite;
using seite::Beschriftung;

void KreisDruckSammeln(const TForm1& f, DruckDaten& d)
{
    FlaechenDruck& e = d.flaechen;
    e.LabelReck_A = Beschriftung(f, "LabelReck_A");
    e.LabelKreis_D = Beschriftung(f, "LabelKreis_D");
    e.LabelKreis_Umfang = Beschriftung(f, "LabelKreis_Umfang");
    e.LabelKreis_Flaeche = Beschriftung(f, "LabelKreis_Flaeche");
    e.LabelUmfang = Beschriftung(f, "LabelUmfang");
    e.NumEditReck_a = Feld(f, "NumEditReck_a");
    e.NumEdit_Kreis_D = Feld(f, "NumEdit_Kreis_D");
    e.NumEdit_Kreis_Umfang = Feld(f, "NumEdit_Kreis_Umfang");
    e.NumEdit_Kreis_Flaeche = Feld(f, "NumEdit_Kreis_Flaeche");
    e.NumEditUmfang = Feld(f, "NumEditUmfang");
}

}  // namespace cf
