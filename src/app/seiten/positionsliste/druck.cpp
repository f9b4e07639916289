// What the position-list print form reads of page "POS1": the lines of
// RichEdi_POS with the user's edits and its font, at each request.

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "help/hh.h"

#include <QTextEdit>

namespace cf {

void PositionslisteDruckVerbinden(TForm3* form)
{
    if (!form)
        return;
    form->datenQuelle = []() -> PositionslisteDaten {
        PositionslisteDaten d;
        if (!Form1)
            return d;
        d.zeilen = PositionslisteZeilen();
        if (const auto* r = Form1->Komp<QTextEdit>(QStringLiteral("RichEdi_POS")))
            d.schriftName = r->font().family().toStdString();
        return d;
    };
    form->hilfeAnfordern = [](int kontext) { HilfeKontextAnfordern(kontext); };
}

}  // namespace cf
