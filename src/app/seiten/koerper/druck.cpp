// What the print form needs of page "Koerper": the rows of the body as the
// fields show them, captions unchanged. A value typed before a change of the
// rounding prints at the rounding shown, as its field reads.

#include "app/fenster/druck_anbindung.h"
#include "app/seiten/koerper/seite_koerper.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "printing/druck.h"

#include <string>

namespace cf {

void KoerperDruckSammeln(const TForm1& f, DruckDaten& d)
{
    KoerperDruck& e = d.koerper;
    e.modulNr = G.ModulNr;
    for (int z = 1; z <= 8; ++z) {
        const std::string n = std::to_string(z);
        e.label[z - 1] = seite::Beschriftung(f, ("LabelKoerper" + n).c_str());
        e.text[z - 1] = seite::FeldStandLesen(f, ("NumEdit_Koerper" + n).c_str()).Text;
    }
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        e.plusLabel[i] = seite::Beschriftung(f, ("LabelKoerperplus" + n).c_str());
        e.plusText[i] = seite::FeldStandLesen(f, ("NumEditKoerperplus" + n).c_str()).Text;
    }
}

}  // namespace cf
