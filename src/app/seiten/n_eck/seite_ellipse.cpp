// The ellipse (module 24) on the regular polygon's page "N_Eck": its
// captions, its NEW command and its computation. The page's handlers
// (seite_n_eck.cpp) call these while ModulNr is 24; its set-up is in
// einrichten.cpp.

#include "app/seiten/n_eck/seite_n_eck.h"
#include "app/seiten/n_eck/seite_n_eck_intern.h"

#include "app/fenster/dienste.h"
#include "core/gemeinsam.h"
#include "modules/ellipse.h"
#include "modules/meldung_id.h"
#include "platform/hilfekontext.h"
#include "platform/meldung.h"
#include "widgets/meldungstexte.h"

#include <QPushButton>
#include <QToolButton>

namespace cf {

using namespace n_eck;

void EllipseFelderZeigen()
{
    const bool nEck = G.ModulNr == ModulN_Eck;
    for (const char* n : {"Bevelnek_D", "Label_nek_D", "Label_nek_1", "Label_nek_2", "Label_nek_3"})
        Zeige(n, nEck);
    for (const char* n : {"Label_elly1", "Label_elly2", "Label_elly3"})
        Zeige(n, !nEck);
}

void EllipseNeu(QObject*)
{
    EingabenFreigeben();
    N_EckVorgabenStattAbweisung();
    Leere("Memo1");
    G.N_EckDurchmesser = G.N_EckInnkreis = G.N_EckAlpha = G.N_EckSehne = G.N_EckFlaeche = 0;
    Frei("Num_nInnkreis", true);
    Leere("Num_nInnkreis");
    Frei("Num_nAlpha", true);
    Frei("Num_nFlaeche", true);
    Frei("Num_nSehne", false);
    for (const char* n : {"Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        Leere(n);
    KoerperLaengeFreigeben(false);
    // Carrying an empty ellipse to the position list would replace the
    // user's list with nothing: the button waits for the next result.
    Frei("BitBtnNeck", false);
    G.ModulBerechnet = 0;
    N_EckGrafikNeuzeichnen();
    FokusAuf("Num_nInnkreis");
}

void EllipseBerechnen()
{
    if (!SeiteAktiv() || !HauptSichtbar() || G.ModulBerechnet == 1)
        return;
    const EllipseEingabe e{Wert("Num_nInnkreis"), Wert("Num_nAlpha"), Wert("Num_nFlaeche")};
    const EllipseErgebnis r = EllipseBerechnen(e);
    switch (r.ausgang) {
    case Ausgang::Nichts:
        return;
    case Ausgang::Meldung:
        Melden(r.meldung);
        // The diameters change places; the next request computes.
        Setzen("Num_nInnkreis", r.dGross);
        Setzen("Num_nAlpha", r.dKlein);
        FokusAuf("Num_nInnkreis");
        return;
    case Ausgang::Rechenfehler:
        MessageBeep();
        Form1->Button_nNeuClick(nullptr);
        return;
    case Ausgang::Berechnet:
        break;
    }
    G.ModulBerechnet = 1;
    G.N_EckInnkreis = r.dGross;
    G.N_EckAlpha = r.dKlein;
    G.N_EckSehne = r.umfang;
    G.N_EckFlaeche = r.flaeche;
    Frei("BitBtnNeck", true);
    // The body length on the ellipse gives the volume in the position list.
    KoerperLaengeFreigeben(true);
    Setzen("Num_nInnkreis", r.dGross);
    Setzen("Num_nAlpha", r.dKlein);
    Setzen("Num_nSehne", r.umfang);
    Setzen("Num_nFlaeche", r.flaeche);
    Frei("Num_nSehne", true);
    EingabenSperren();
    N_EckListeAuffrischen();
    FokusAuf("Button_nNeu");
}

}  // namespace cf
