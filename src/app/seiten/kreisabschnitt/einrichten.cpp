// Set-up of the circle segment, and the lock of its view buttons.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"

#include <QAction>

namespace cf {

using namespace seite;

// Prepares the circle segment page and holds the lock that the page's handlers share. Set-up
// starts without a result, so the views, the carry button and the small figures are shut off until
// a computation opens them.
void KreisabschnittEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulKreisabschnitt, Sender, {[] {
                                 Form1->Option1->setVisible(true);
                                 KreisabschnittEingabeFreigeben(false);
                                 Zeige("Notebook_Keisab", false);
                                 Frei("BitBtnKreisabschnitt", false);
                                 RechenwegLoeschen();
                                 Form1->Dreieck_GMG->setVisible(false);
                             }});
}

void KreisabschnittEingabeFreigeben(bool Freigabe)
{
    // ButtonKrNeu is left out, so NEW is not touched by this lock.
    for (const char* n : {"ButtonInputKreisab", "Button_Kreisabschnitt", "Button_OhneKreisab",
                          "Button_Kreisausschnitt", "Button_OhneKreisaus", "Label_lang_Kreisab"})
        Frei(n, Freigabe);
    // The body length becomes read-only instead of disabled, hence the negation.
    if (TNumEdit* f = Feld("NumEdi_lang_kreisab"))
        f->setReadOnly(!Freigabe);
}

}  // namespace cf
