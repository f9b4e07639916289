// The circle segment's position-list builder: its worked formulas and the
// four areas, written into their fields first so the page and the list agree.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "modules/kreisabschnitt.h"
#include "texts/kreisabschnitt_texte.h"
#include "texts/rechenweg_familie.h"

namespace cf {

namespace {

void FlaecheSchreiben(const char* feld, bool kreis, long double wert)
{
    if (!kreis)
        seite::Leere(feld);
    else if (TNumEdit* f = seite::Feld(feld))
        f->SetWert(wert);
}

}  // namespace

void PosListeKreisabschnitt()
{
    // Pending exit work of the page runs before the page is read.
    ModulWechsel wechsel;
    const KreisabschnittFlaechen f = KreisabschnittFlaechenBerechnen(
        {G.KreisabschnittRadius, G.AlphaWinkel, G.KreisabschnittSehne, G.KreisabschnittBogen, G.Hoehe});
    FlaecheSchreiben("NumEdi_Kreisab", f.kreis, f.abschnitt);
    FlaecheSchreiben("NumEdit_OhneKreisab", f.kreis, f.ohneAbschnitt);
    FlaecheSchreiben("NumEdi_Kreisausschnitt", f.kreis, f.ausschnitt);
    FlaecheSchreiben("NumEdi_OhneKaus", f.kreis, f.ohneAusschnitt);

    // The volumes multiply the areas as computed, not as their fields round them.
    KreisabschnittFlaechenFelder felder{
        FeldLesen("NumEdi_Kreisab", f.abschnitt), FeldLesen("NumEdit_OhneKreisab", f.ohneAbschnitt),
        FeldLesen("NumEdi_Kreisausschnitt", f.ausschnitt), FeldLesen("NumEdi_OhneKaus", f.ohneAusschnitt)};
    FamilienEingaben e;
    e.Zusatzzeilen = KreisabschnittFlaechenZeilen(
        felder, {Beschriftung("Label_lang_Kreisab"), FeldLesen("NumEdi_lang_kreisab")}, seite::Vollkreis360());
    const std::optional<PosBlock> block = PosListeFamilie(ModulKreisabschnitt, G.Rechenweg, e);
    if (!block) {
        PosListeAbschluss();
        return;
    }
    PosBlockUebertragen(*block);
}

}  // namespace cf
