// What the print form needs of page "Riemen": captions and texts as they
// stand, the diameters for the sketch and the setting in force.

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/kreis_gerade/seite_kreis_gerade.h"
#include "app/seiten/seite_werkzeug.h"

#include <QLineEdit>

namespace cf {

using namespace druckseite;
using seite::Beschriftung;

void KreisGeradeDruckSammeln(const TForm1& f, DruckDaten& d)
{
    KreisGeradeDruck& e = d.kreisGerade;
    auto text = [&f](const char* n) {
        const auto* l = f.Komp<QLineEdit>(seite::N(n));
        return l ? l->text().toStdString() : std::string();
    };
    e.Label_Riemen1 = Beschriftung(f, "Label_Riemen1");
    e.Label_Riemen2 = Beschriftung(f, "Label_Riemen2");
    e.Label_Riemen3 = Beschriftung(f, "Label_Riemen3");
    e.Label_P1 = Beschriftung(f, "Label_P1");
    e.Label_P2 = Beschriftung(f, "Label_P2");
    e.Num_Riem_D1 = Feld(f, "Num_Riem_D1");
    e.Num_Riem_D2 = Feld(f, "Num_Riem_D2");
    e.Num_Riem_L = Feld(f, "Num_Riem_L");
    e.Edi_P1 = text("Edi_P1");
    e.Edi_P2 = text("Edi_P2");
    e.p1Oben = KreisGeradeP1ObenGilt(f);
}

}  // namespace cf
