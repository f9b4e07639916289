// Position-list builder of page "Riemen": the inputs, the point texts as the
// page shows them, the centre of D1 and the setting in force.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/kreis_gerade/seite_kreis_gerade.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/seite_werkzeug.h"

#include "texts/posliste_kreis_gerade.h"

#include <QLineEdit>

namespace cf {

void KreisGeradeInViewer()
{
    // Pending exit work of the page (a computation) runs before the page is read.
    ModulWechsel wechsel;
    TForm1* f = Form1;
    // An empty centre field is 0, and the page shows it so.
    for (const char* n : {"Num_Riemen_X", "Num_Riemen_Y"})
        if (TNumEdit* e = seite::Feld(n); e && e->text().isEmpty())
            seite::VorgabeSchreiben(e, 0);
    auto text = [f](const char* n) {
        const auto* e = f->Komp<QLineEdit>(seite::N(n));
        return e ? e->text().toStdString() : std::string();
    };
    PosKreisGeradeEingaben e;
    e.Label_Riemen2 = Beschriftung("Label_Riemen2");
    e.Num_Riem_D1 = FeldLesen("Num_Riem_D1");
    e.Label_Riemen3 = Beschriftung("Label_Riemen3");
    e.Num_Riem_D2 = FeldLesen("Num_Riem_D2");
    e.Label_Riemen1 = Beschriftung("Label_Riemen1");
    e.Num_Riem_L = FeldLesen("Num_Riem_L");
    e.Label_P1 = Beschriftung("Label_P1");
    e.Edi_P1 = text("Edi_P1");
    e.Label_P2 = Beschriftung("Label_P2");
    e.Edi_P2 = text("Edi_P2");
    e.Label_Riemen_X = Beschriftung("Label_Riemen_X");
    e.x0 = FeldLesen("Num_Riemen_X").Wert;
    e.Label_Riemen_Y = Beschriftung("Label_Riemen_Y");
    e.y0 = FeldLesen("Num_Riemen_Y").Wert;
    e.p1Oben = KreisGeradeP1ObenGilt(*f);
    PosBlockUebertragen(PosListeKreisGerade(e));
}

}  // namespace cf
