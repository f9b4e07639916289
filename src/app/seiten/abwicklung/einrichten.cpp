// Set-up of the cylindrical development.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "modules/abwicklung.h"

namespace cf {

using namespace seite;

// Hands the shared module set-up a step of its own that fills only an empty division count or
// start angle, so values already there survive.
void AbwicklungEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulAbwicklung, Sender, {[Sender] {
                                 AbwicklungButtonsErzeugen();
                                 // Nothing can be carried yet; AbwicklungSeiteBerechnen enables
                                 // the button once a result stands.
                                 Frei("BitBtnAB_in_pos", false);
                                 if (TNumEdit* t = Feld("NumEdit_Abwik_Teilung")) {
                                     t->SetKommastellen(0);
                                     if (t->text().isEmpty())
                                         t->SetWert(16);
                                 }
                                 if (TNumEdit* chi = Feld("Num_ChiAbwik"); chi && chi->text().isEmpty())
                                     chi->SetWert(AbwicklungChiStandard(Vollkreis360()));
                                 // Ends in AbwicklungGrafikZeigen, which turns both inner
                                 // notebooks and repaints the help sketch.
                                 Form1->Button_Grafik_AbwikClick(Sender);
                             }});
}

}  // namespace cf
