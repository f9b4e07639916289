// Position-list builder of the density page: the chosen material, the
// density used, the unit and the fields as they stand.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/seite_werkzeug.h"

#include "texts/posliste_dichte.h"
#include "widgets/kleinwidgets.h"

#include <QAbstractButton>

namespace cf {

void PosListeDichte()
{
    // Pending exit work of the page (a computation) runs before the page is read.
    ModulWechsel wechsel;
    auto zeile = [](const char* label, const char* feld) {
        return DichteListeZeile{Beschriftung(label), FeldLesen(feld)};
    };
    DichteListeEingaben e;
    // No row selected: the line ends after its " = ".
    if (const auto* l = Form1->Komp<TListBox>(seite::N("ListBoxDichte")); l && l->currentItem() && l->ItemIndex() >= 0)
        e.stoff = l->currentItem()->text().toStdString();
    e.dichteText = Beschriftung("Lbl_Dichte");
    e.vorschlag = FeldLesen("NumEdit_Vorschlag").Text;
    const char* const knoepfe[] = {"Radio_M", "Radio_dm", "Radio_cm", "Radio_mm"};
    for (std::size_t i = 0; i < e.einheiten.size(); ++i)
        if (const auto* r = Form1->Komp<QAbstractButton>(seite::N(knoepfe[i])))
            e.einheiten[i] = {r->isChecked(), r->text().toStdString()};
    e.a = zeile("Label_Dichte_A", "Num_Dichte_A");
    e.h = zeile("Label_Dichte_H", "Num_Dichte_H");
    e.v = zeile("Label_Dichte_V", "Num_Dichte_V");
    e.tonnen = zeile("Label_Dichte_to", "Num_Dichte_to");
    e.kilogramm = zeile("Label_Dichte_kg", "Num_Dichte_kg");
    e.gramm = zeile("Label_Dichte_gr", "Num_Dichte_gr");
    PosBlockUebertragen(PosListeDichteBlock(e));
}

}  // namespace cf
