// What the print form needs of page "Kreisabschnitt".

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

namespace cf {

using namespace druckseite;
using seite::Beschriftung;

// Copies the five captions and the five input fields of the circle segment into its part of the
// print data. It reads from the form passed in and changes nothing on the page.
void KreisabschnittDruckSammeln(const TForm1& f, DruckDaten& d)
{
    // A reference, so the assignments below land in d itself.
    KreisabschnittDruck& e = d.kreisabschnitt;
    e.Label20 = Beschriftung(f, "Label20");
    e.Label19 = Beschriftung(f, "Label19");
    e.Label18 = Beschriftung(f, "Label18");
    e.Label17 = Beschriftung(f, "Label17");
    e.Label16 = Beschriftung(f, "Label16");
    e.NumEditKA_Radius = Feld(f, "NumEditKA_Radius");
    e.NumEditKR_Alpha = Feld(f, "NumEditKR_Alpha");
    e.NumEditKR_Sehne = Feld(f, "NumEditKR_Sehne");
    e.NumEditKR_Bogen = Feld(f, "NumEditKR_Bogen");
    e.NumEditKR_Hoehe = Feld(f, "NumEditKR_Hoehe");
}

}  // namespace cf
