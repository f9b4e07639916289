// Position-list builders of the modules with coordinate lists: each gathers
// its module's page (captions, field texts and values, the coordinate memo),
// refreshes the memo where the module asks for it, makes the block with the
// pure builder and hands it to the page.

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "texts/posliste_koordinaten.h"
#include "widgets/numedit.h"


namespace {

using cf::seite::F;
using cf::seite::Gewaehlt;
using cf::seite::N;
using cf::seite::Wert;

// An empty centre field counts as 0 for the list; the field itself stays
// empty (a field given the value it holds keeps its text), and the block
// shows "0" for it.
void MitteNull(const char* name)
{
    if (TNumEdit* n = F()->Num(N(name)); n && n->text().isEmpty())
        n->SetWert(0);
}

bool Sichtbar(const char* name)
{
    const QWidget* w = F()->Widget(N(name));
    return w && !w->isHidden();
}

}  // namespace

namespace cf {

void PosListeRegVieleck()
{
    // Pending exit work of the page (a computation) runs before the page is read.
    ModulWechsel wechsel;
    PosRegVieleckEingaben e;
    e.ModulNr = G.ModulNr;
    if (e.ModulNr == ModulN_Eck || e.ModulNr == ModulEllipse) {
        MitteNull("NumEdit_nXmitte");
        MitteNull("NumEdit_nYmitte");
    }
    e.Label_nek_D = Beschriftung("Label_nek_D");
    e.Label_nek_1 = Beschriftung("Label_nek_1");
    e.Label_nek_2 = Beschriftung("Label_nek_2");
    e.Label_nek_3 = Beschriftung("Label_nek_3");
    e.Label_nek_4 = Beschriftung("Label_nek_4");
    e.Label_elly1 = Beschriftung("Label_elly1");
    e.Label_elly2 = Beschriftung("Label_elly2");
    e.Label_elly3 = Beschriftung("Label_elly3");
    e.Label_Neck1 = Beschriftung("Label_Neck1");
    e.LabelAnzahl_N = Beschriftung("LabelAnzahl_N");
    e.Label_Lang_n = Beschriftung("Label_Lang_n");
    e.Label12 = Beschriftung("Label12");
    e.Label13 = Beschriftung("Label13");
    e.Num_nDurchmesser = FeldLesen("Num_nDurchmesser");
    e.Num_nInnkreis = FeldLesen("Num_nInnkreis");
    e.Num_nAlpha = FeldLesen("Num_nAlpha");
    e.Num_nSehne = FeldLesen("Num_nSehne");
    e.Num_nFlaeche = FeldLesen("Num_nFlaeche", G.N_EckFlaeche);  // the volume takes the area unrounded
    e.Num_nChi = FeldLesen("Num_nChi");
    e.Num_nAnzahl = FeldLesen("Num_nAnzahl");
    e.NumEdi_Lang_Neck = FeldLesen("NumEdi_Lang_Neck");
    e.NumEdit_nXmitte = FeldLesen("NumEdit_nXmitte");
    e.NumEdit_nYmitte = FeldLesen("NumEdit_nYmitte");

    // The list is rebuilt from the fields as they stand, while page "N_Eck"
    // is still the active one (the writers write only there).
    if (RegVieleckListeNeuBauen(e, G.ModulBerechnet)) {
        const unsigned char gegenUhrzeiger = Gewaehlt("SpeedB_G3") ? 1 : 0;
        const double anzahl = Wert("Num_nAnzahl");
        const double chi = GonInGrad(Wert("Num_nChi"));
        const double x = Wert("NumEdit_nXmitte");
        const double y = Wert("NumEdit_nYmitte");
        // Derived diameters unrounded, as the page's own list takes them.
        const TForm1& form = *F();
        if (e.ModulNr == ModulN_Eck)
            N_EckKoordinatenListe(gegenUhrzeiger, anzahl, chi,
                                  static_cast<double>(seite::ErgebnisWert(form, "Num_nDurchmesser", G.N_EckDurchmesser)),
                                  x, y);
        else
            EllipseKoordinatenListe(gegenUhrzeiger, anzahl, chi,
                                    static_cast<double>(seite::ErgebnisWert(form, "Num_nInnkreis", G.N_EckInnkreis)),
                                    static_cast<double>(seite::ErgebnisWert(form, "Num_nAlpha", G.N_EckAlpha)), x, y);
    }
    e.Memo1 = MemoZeilen("Memo1");

    const std::optional<PosBlock> block = cf::PosListeRegVieleck(e);
    if (!block) {
        PosListeAbschluss();
        return;
    }
    PosBlockUebertragen(*block);
}

void PosListeLochkreis()
{
    ModulWechsel wechsel;
    MitteNull("NumEdit_GL_X");
    MitteNull("NumEdit_GL_Y");
    PosLochkreisEingaben e;
    e.Label15 = Beschriftung("Label15");
    e.Num_GL_D = FeldLesen("Num_GL_D");
    e.Label_GL_Alpha = Beschriftung("Label_GL_Alpha");
    e.Num_GL_Alpha = FeldLesen("Num_GL_Alpha");
    // The pitch angle is part of the block only while the page shows it.
    e.Num_GL_AlphaSichtbar = Sichtbar("Num_GL_Alpha");
    e.Label_GL_14 = Beschriftung("Label_GL_14");
    e.Num_GL_Chi = FeldLesen("Num_GL_Chi");
    e.Label_GL_Anzahl = Beschriftung("Label_GL_Anzahl");
    e.Num_GL_Anzahl = FeldLesen("Num_GL_Anzahl");
    e.Label3 = Beschriftung("Label3");
    e.NumEdit_GL_X = FeldLesen("NumEdit_GL_X");
    e.Label2 = Beschriftung("Label2");
    e.NumEdit_GL_Y = FeldLesen("NumEdit_GL_Y");
    if (LochkreisListeNeuBauen(e))
        LochkreisKoordinatenListe(Wert("Num_GL_Anzahl"), GonInGrad(Wert("Num_GL_Chi")), Wert("Num_GL_D"),
                                  Wert("NumEdit_GL_X"), Wert("NumEdit_GL_Y"));
    e.Memo_GL = MemoZeilen("Memo_GL");
    PosBlockUebertragen(cf::PosListeLochkreis(e));
}

void PosListeAbwicklung()
{
    ModulWechsel wechsel;
    // The text view and its list, rebuilt from the fields as they stand.
    AbwicklungTextZeigen();
    PosAbwicklungEingaben e;
    e.Label7 = Beschriftung("Label7");
    e.NumEdit_Abwik_D = FeldLesen("NumEdit_Abwik_D");
    e.Label6 = Beschriftung("Label6");
    e.NumEdit_Abwik_Alpha = FeldLesen("NumEdit_Abwik_Alpha");
    e.Label_Abwik_Hoehe = Beschriftung("Label_Abwik_Hoehe");
    e.NumEdit_Abwik_Umfang = FeldLesen("NumEdit_Abwik_Umfang");
    e.Label4 = Beschriftung("Label4");
    e.NumEdit_Abwik_Hoehe = FeldLesen("NumEdit_Abwik_Hoehe");
    e.Label5 = Beschriftung("Label5");
    e.Num_ChiAbwik = FeldLesen("Num_ChiAbwik");
    e.Label_Anzahl_Abwik = Beschriftung("Label_Anzahl_Abwik");
    e.NumEdit_Abwik_Teilung = FeldLesen("NumEdit_Abwik_Teilung");
    e.Memo_Abwik = MemoZeilen("Memo_Abwik");
    e.vollkreis360 = G.Vollkreis360Aktiv != 0;
    PosBlockUebertragen(cf::PosListeAbwicklung(e));
}

void PosListeBVieleck()
{
    ModulWechsel wechsel;
    PosBVieleckEingaben e;
    e.BVieleckAnzahl = G.BVieleckAnzahl;
    e.BVieleckEcken = G.BVieleckEcken;
    e.Memo_Be = MemoZeilen("Memo_Be");
    e.Label35 = Beschriftung("Label35");
    e.NumEdit_Flaeche = FeldLesen("NumEdit_Flaeche", G.BVieleckFlaeche);  // the volume takes the area unrounded
    e.Label36 = Beschriftung("Label36");
    e.NumEdit_Gesmtumfang = FeldLesen("NumEdit_Gesmtumfang");
    e.Label27 = Beschriftung("Label27");
    e.NumEdit_BL_Laenge = FeldLesen("NumEdit_BL_Laenge");
    e.Label28 = Beschriftung("Label28");
    e.NumEdit_BL_Hoehe = FeldLesen("NumEdit_BL_Hoehe");
    e.Label29 = Beschriftung("Label29");
    e.NumEdit_BL_Flaeche = FeldLesen("NumEdit_BL_Flaeche");
    e.Label_Bneck = Beschriftung("Label_Bneck");
    e.NumEdi_Bneck = FeldLesen("NumEdi_Bneck");
    // No module reset: the corner table and the page keep their state; only
    // the module's tool button comes up.
    F()->ToolKnopfDruecken(QStringLiteral("ToolButt_beliebigVieleck"), false);
    PosBlockUebertragen(cf::PosListeBVieleck(e), false);
}

}  // namespace cf
