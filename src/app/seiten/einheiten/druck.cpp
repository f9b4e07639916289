// What the print form needs of page "Einheiten": whether the pressure page shows.

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

namespace cf {

void EinheitenDruckSammeln(const TForm1& f, DruckDaten& d)
{
    const QWidget* druckSeite = f.Widget(seite::N("NotebookDruck"));
    d.NotebookDruckSichtbar = druckSeite && !druckSeite->isHidden();
}

}  // namespace cf
