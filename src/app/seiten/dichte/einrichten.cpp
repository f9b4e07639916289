// Set-up of the density page: the list in the language of the moment, its
// first material chosen, the page cleared.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/dichte/seite_dichte.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/dichte.h"
#include "widgets/kleinwidgets.h"

namespace cf {

using namespace seite;

namespace {

// Writes the list in the language of the moment; each line keeps its table
// row, whatever place the language gives it.
void ListeSchreiben(TListBox& liste)
{
    for (int platz = 0; platz < DichteStoffAnzahl; ++platz) {
        const int zeile = DichteZeileAnPlatz(platz, G.Sprache);
        QListWidgetItem* eintrag = liste.item(platz);
        if (!eintrag) {
            eintrag = new QListWidgetItem;
            liste.addItem(eintrag);
        }
        eintrag->setText(QString::fromUtf8(DichteStoffName(zeile, G.Sprache, SystemDezimalTrenner())));
        eintrag->setData(Qt::UserRole, zeile);
    }
}

}  // namespace

int DichteGewaehlteZeile()
{
    const auto* liste = Form1 ? Form1->Komp<TListBox>(N("ListBoxDichte")) : nullptr;
    if (!liste || liste->ItemIndex() < 0 || !liste->currentItem())
        return -1;
    return liste->currentItem()->data(Qt::UserRole).toInt();
}

void DichteListeFuellen()
{
    auto* liste = Form1 ? Form1->Komp<TListBox>(N("ListBoxDichte")) : nullptr;
    if (!liste)
        return;
    liste->clear();
    ListeSchreiben(*liste);
}

// The list in the new language's order, the material chosen still chosen.
void DichteSpracheGewechselt()
{
    auto* liste = Form1 ? Form1->Komp<TListBox>(N("ListBoxDichte")) : nullptr;
    if (!liste || liste->count() != DichteStoffAnzahl)
        return;
    const int gewaehlt = DichteGewaehlteZeile();
    ListeSchreiben(*liste);
    if (gewaehlt >= 0)
        liste->SetItemIndex(DichtePlatzVonZeile(gewaehlt, G.Sprache));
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
