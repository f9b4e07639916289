// Position-list builder of the trapeze: the page's captions and field texts.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"

#include "core/gemeinsam.h"
#include "texts/posliste_trapez.h"

namespace cf {

void PosListeTrapez()
{
    // Pending exit work of the page (a computation) runs before the page is read.
    ModulWechsel wechsel;
    auto zeile = [](const char* label, const char* feld) {
        return TrapezListeZeile{Beschriftung(label), FeldLesen(feld)};
    };
    TrapezListeEingaben e;
    e.seiten = {zeile("Label_TR_L1", "Num_TR_L1"), zeile("Label_Tr_L2", "Num_TR_L2"),
                zeile("Label_Tr_Lm", "Num_TR_LM"),  zeile("Label_Tr_b", "Num_TR_Breit"),
                zeile("Label_Tr_A", "Num_TR_A"),    zeile("LabelX1", "Num_TR_X1"),
                zeile("LabelX2", "Num_TR_X2")};
    e.winkel = {zeile("Label_Tr_Alpha", "Num_TR_Alpha"), zeile("Label_Tr_Beta", "Num_TR_Beta"),
                zeile("Label_Tr_Gamma", "Num_TR_Gamma"), zeile("Label_Tr_Delta", "Num_TR_Delta")};
    e.umfang = zeile("Label_TR_U", "Num_TR_U");
    e.laenge = zeile("Label_Tr_lang", "Num_Tr_lang");
    // The volume multiplies the area as computed, not as its field rounds it.
    e.seiten[4].feld = FeldLesen("Num_TR_A", G.FlaecheA);
    PosBlockUebertragen(PosListeTrapezBlock(e));
}

}  // namespace cf
