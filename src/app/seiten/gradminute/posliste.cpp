// Position-list block of the degree-minute conversion, from the page as it
// stands.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/seite_werkzeug.h"
#include "texts/posliste_umrechnung.h"

#include <QLineEdit>

namespace cf {

// Collects the page's two angle captions, its five input fields and its result line, has
// PosListeGradMinute make a block of them and passes that on; nothing is converted here.
void GradMinuteInViewer()
{
    ModulWechsel wechsel;
    PosGradMinuteEingaben e;
    e.Label_GtoM_1 = Beschriftung("Label_GtoM_1");
    e.Label_GtoM_2 = Beschriftung("Label_GtoM_2");
    e.NumEditGtoM_Dezi = FeldLesen("NumEditGtoM_Dezi");
    e.NumEditGtoM_400 = FeldLesen("NumEditGtoM_400");
    e.NumEditGtoM_Grad = FeldLesen("NumEditGtoM_Grad");
    e.NumEditGtoM_Minute = FeldLesen("NumEditGtoM_Minute");
    e.NumEditGtoM_Sekunde = FeldLesen("NumEditGtoM_Sekunde");
    // The result line is a plain edit, not a number field; if it is not found, Edi_GtoM keeps its
    // initial value.
    if (const auto* edi = Form1->Komp<QLineEdit>(seite::N("Edi_GtoM")))
        e.Edi_GtoM = edi->text().toStdString();
    PosBlockUebertragen(PosListeGradMinute(e));
}

}  // namespace cf
