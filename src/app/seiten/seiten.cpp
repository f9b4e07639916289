/*
 * Joins the pages to the main window through one constant table of function pointers. Building it
 * stores addresses and calls none of them, so a page's component list, captions and handlers come
 * into being when a walker of the rows calls through them. A page takes part in a settings change
 * by filling the matching optional slot.
 */
#include "app/seiten/seiten.h"

#include "app/fenster/komponenten_listen.h"
#include "app/fenster/spezial_handler.h"
#include "app/seiten/abwicklung/seite_abwicklung.h"
#include "app/seiten/beliebiges_eck/seite_beliebiges_eck.h"
#include "app/seiten/dichte/seite_dichte.h"
#include "app/seiten/dreieck/seite_dreieck.h"
#include "app/seiten/gradminute/seite_gradminute.h"
#include "app/seiten/kreis/seite_kreis.h"
#include "app/seiten/kreis_gerade/seite_kreis_gerade.h"
#include "app/seiten/kreisabschnitt/seite_kreisabschnitt.h"
#include "app/seiten/lochkreis/seite_lochkreis.h"
#include "app/seiten/n_eck/seite_n_eck.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/riemen/seite_riemen.h"
#include "app/seiten/traeger/seite_traeger.h"
#include "app/seiten/trapez/seite_trapez.h"

namespace cf {

const std::vector<SeitenZeile>& SeitenTabelle()
{
    // Slots fill by position and those left out become nullptr, so traeger writes two nullptr to
    // reach spracheGewechselt. Dropping both would still compile, as gerundet has the same type,
    // and the language reaction would then follow a rounding change. The kreis_gerade row takes
    // KomponentenRiemen and riemen takes KomponentenRiem; they are not interchangeable.
    static const std::vector<SeitenZeile> tabelle = {
        {"n_eck", &KomponentenNEck, &TexteNEck, &N_EckSeiteVerbinden},
        {"lochkreis", &KomponentenLochkreis, &TexteLochkreis, &LochkreisSeiteVerbinden},
        {"abwicklung", &KomponentenAbwicklung, &TexteAbwicklung, &AbwicklungSeiteVerbinden, nullptr,
         &AbwicklungVollkreisGewechselt},
        {"traeger", &KomponentenTraeger, &TexteTraeger, &TraegerSeiteVerbinden, nullptr, nullptr,
         &TraegerSpracheGewechselt},
        {"kreis", &KomponentenKreis, &TexteKreis, &KreisSeiteVerbinden},
        {"dreieck", &KomponentenDreieck, &TexteDreieck, &DreieckSeiteVerbinden},
        {"kreisabschnitt", &KomponentenKreisabschnitt, &TexteKreisabschnitt, &KreisabschnittSeiteVerbinden},
        {"koerper", &KomponentenKoerper, &TexteKoerper, &KoerperSeiteVerbinden},
        {"einheiten", &KomponentenEinheiten, &TexteEinheiten, &EinheitenSeiteVerbinden},
        {"gradminute", &KomponentenGradMinute, &TexteGradMinute, &GradMinuteSeiteVerbinden, &GradMinuteGerundet},
        {"beliebiges_eck", &KomponentenBeliebigesEck, &TexteBeliebigesEck, &BVieleckSeiteVerbinden},
        {"kreis_gerade", &KomponentenRiemen, &TexteRiemen, &KreisGeradeSeiteVerbinden},
        {"dichte", &KomponentenDichte, &TexteDichte, &DichteSeiteVerbinden, &DichteGerundet, nullptr,
         &DichteSpracheGewechselt},
        {"trapez", &KomponentenTrapez, &TexteTrapez, &TrapezSeiteVerbinden},
        {"riemen", &KomponentenRiem, &TexteRiem, &RiemenSeiteVerbinden},
        {"positionsliste", &KomponentenPos1, &TextePos1, &PositionslisteSeiteVerbinden},
        {"start", nullptr, nullptr, &StartseiteVerbinden},
    };
    // A caller has to test komponenten and texte before calling them: the start row holds nullptr
    // in both.
    return tabelle;
}

}  // namespace cf
