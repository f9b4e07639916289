// Position-list block of the unit conversion: the list shown (the seven rows
// of the category in force, or the twenty pressure rows) as it stands.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/seite_werkzeug.h"
#include "texts/posliste_umrechnung.h"

#include <QAbstractButton>

namespace cf {

namespace {

std::string Knopftext(const char* name)
{
    const auto* b = Form1->Komp<QAbstractButton>(seite::N(name));
    return b ? b->text().toStdString() : std::string();
}

}  // namespace

void EinheitenInViewer()
{
    ModulWechsel wechsel;
    PosEinheitenEingaben e;
    const QWidget* druck = Form1->Widget(seite::N("NotebookDruck"));
    e.NotebookDruckSichtbar = druck && !druck->isHidden();
    // Should several category buttons be disabled, the last one names the list.
    for (const char* k : {"ButtonLaenge", "Butt_LaengeEnglisch", "ButtonFlaeche", "ButtonVolumen"})
        if (const QWidget* w = Form1->Widget(seite::N(k)); w && !w->isEnabled())
            e.Kategorie = Knopftext(k);
    e.ButtonDruck = Knopftext("ButtonDruck");
    for (size_t i = 0; i < e.LabelEinheit.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        e.LabelEinheit[i] = Beschriftung(("LabelEinheit" + n).c_str());
        e.NumEditEinheit[i] = FeldLesen(("NumEditEinheit" + n).c_str());
    }
    for (size_t i = 0; i < e.LabelD.size(); ++i) {
        const std::string n = (i < 9 ? "0" : "") + std::to_string(i + 1);
        e.LabelD[i] = Beschriftung(("LabelD" + n).c_str());
        e.NumEdi_D[i] = FeldLesen(("NumEdi_D" + n).c_str());
    }
    PosBlockUebertragen(PosListeEinheiten(e));
}

}  // namespace cf
