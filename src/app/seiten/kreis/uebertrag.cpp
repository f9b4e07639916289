// Position-list builders of page "Kreis": the worked formulas the last
// computation left in the store, and the body volume from the length field
// and the module's area as computed (the field shows it rounded).

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"

#include "core/gemeinsam.h"
#include "texts/rechenweg_familie.h"

namespace cf {

namespace {

void FlaecheInListe(double flaeche)
{
    // Pending exit work of the page (a computation) runs before the page is read.
    ModulWechsel wechsel;
    FamilienEingaben e;
    e.Label_uni_lang = Beschriftung("Label_uni_lang");
    e.NumEdi_uni_lang = FeldLesen("NumEdi_uni_lang");
    e.NumEdit_Kreis_Flaeche = FeldLesen("NumEdit_Kreis_Flaeche", flaeche);
    const std::optional<PosBlock> block = PosListeFamilie(G.ModulNr, G.Rechenweg, e);
    if (!block) {
        PosListeAbschluss();
        return;
    }
    PosBlockUebertragen(*block);
}

}  // namespace

void PosListeKreis() { FlaecheInListe(G.KreisFlaeche); }
void PosListeKreisring() { FlaecheInListe(G.KreisringFlaeche); }
void PosListeRechteck() { FlaecheInListe(G.RechteckFlaeche); }
void PosListeParallelogramm() { FlaecheInListe(G.RechteckFlaeche); }

}  // namespace cf
