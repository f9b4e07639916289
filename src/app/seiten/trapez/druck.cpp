// What the print form needs of page "Trapez": the captions and texts as they
// stand, and the sketch's variant and marking.

#include "app/fenster/druck_anbindung.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"

namespace cf {

void TrapezDruckSammeln(const TForm1& f, DruckDaten& d)
{
    using seite::Beschriftung;
    auto text = [&f](const char* name) { return seite::FeldStandLesen(f, name).Text; };
    TrapezDruck& e = d.trapez;
    const char* const labels[5] = {"Label_TR_L1", "Label_Tr_L2", "Label_Tr_Lm", "Label_Tr_b", "Label_Tr_A"};
    const char* const felder[5] = {"Num_TR_L1", "Num_TR_L2", "Num_TR_LM", "Num_TR_Breit", "Num_TR_A"};
    for (int i = 0; i < 5; ++i) {
        e.label[i] = Beschriftung(f, labels[i]);
        e.text[i] = text(felder[i]);
    }
    e.alpha = text("Num_TR_Alpha");
    e.beta = text("Num_TR_Beta");
    e.gamma = text("Num_TR_Gamma");
    e.delta = text("Num_TR_Delta");
    e.x1 = text("Num_TR_X1");
    e.x2 = text("Num_TR_X2");
    e.umfang = text("Num_TR_U");
    e.umfangLabel = Beschriftung(f, "Label_TR_U");
    e.skizzenArt = G.SkizzenArt;
    e.markierung = G.MarkierungNr;
}

}  // namespace cf
