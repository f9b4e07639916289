// What the print form needs of page "Einheiten": whether the pressure page
// shows, and the captions and field texts of both lists.

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

namespace cf {

void EinheitenDruckSammeln(const TForm1& f, DruckDaten& d)
{
    const QWidget* druckSeite = f.Widget(seite::N("NotebookDruck"));
    d.NotebookDruckSichtbar = druckSeite && !druckSeite->isHidden();
    for (size_t i = 0; i < d.einheiten.LabelEinheit.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        d.einheiten.LabelEinheit[i] = seite::Beschriftung(f, ("LabelEinheit" + n).c_str());
        d.einheiten.NumEditEinheit[i] = seite::FeldStandLesen(f, ("NumEditEinheit" + n).c_str());
    }
    for (size_t i = 0; i < d.einheiten.LabelD.size(); ++i) {
        const std::string n = (i < 9 ? "0" : "") + std::to_string(i + 1);
        d.einheiten.LabelD[i] = seite::Beschriftung(f, ("LabelD" + n).c_str());
        d.einheiten.NumEdi_D[i] = seite::FeldStandLesen(f, ("NumEdi_D" + n).c_str());
    }
}

}  // namespace cf
