// Set-up of the density page: the list in the language of the moment, its
// first material chosen, the page cleared.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/dichte/seite_dichte.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "modules/dichte.h"
#include "widgets/kleinwidgets.h"

namespace cf {

using namespace seite;

void DichteListeFuellen()
{
    auto* liste = Form1 ? Form1->Komp<TListBox>(N("ListBoxDichte")) : nullptr;
    if (!liste)
        return;
    liste->clear();
    for (int i = 0; i < DichteStoffAnzahl; ++i)
        liste->addItem(QString::fromUtf8(DichteStoffName(i, G.Sprache)));
}

void DichteSpracheGewechselt()
{
    auto* liste = Form1 ? Form1->Komp<TListBox>(N("ListBoxDichte")) : nullptr;
    if (!liste || liste->count() != DichteStoffAnzahl)
        return;
    for (int i = 0; i < DichteStoffAnzahl; ++i)
        liste->item(i)->setText(QString::fromUtf8(DichteStoffName(i, G.Sprache)));
}

void DichteEinrichten(QObject* Sender)
{
    auto eigenes = [Sender] {
        Frei("BitBtnDichte", false);
        DichteListeFuellen();
        DichteEinheitenBeschriften(false);
        // A result of the module left is none of this page's: the choice
        // only shows its density, and NEW clears the page after it.
        G.ModulBerechnet = 0;
        if (auto* l = Form1->Komp<TListBox>(N("ListBoxDichte")))
            l->SetItemIndex(0);
        DichteAuswahl(Sender);
    };
    ModulEinrichtenGemeinsam(ModulDichte, Sender, {{}, eigenes});
}

}  // namespace cf
