// Worked formulas and position-list entries of the bodies: what they read
// of page "Koerper", handed to the text builders (texts/rechenweg_koerper.h,
// texts/rechenweg_familie.h).

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/koerper/seite_koerper.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "texts/rechenweg_familie.h"
#include "texts/rechenweg_koerper.h"

namespace cf {

namespace {

void CaptionsLesen(KoerperSeitenStand& s)
{
    for (int z = 1; z <= 8; ++z)
        s.caption[z - 1] = seite::Beschriftung(*Form1, ("LabelKoerper" + std::to_string(z)).c_str());
}

KoerperSeitenStand SeiteLesen()
{
    KoerperSeitenStand s;
    CaptionsLesen(s);
    for (int z = 1; z <= 8; ++z) {
        s.text[z - 1] = KoerperZeilenText(z);
        s.getippt[z - 1] = KoerperGetippt().Getippt(z - 1);
    }
    return s;
}

// The values as the computation showed them; the captions as the page shows
// them when the case is built, so a change of language builds it anew.
void Schreiben(int32_t modul, int fall)
{
    RechenwegBauSchreiben([modul, fall, stand = SeiteLesen()](bool englisch) {
        KoerperSeitenStand s = stand;
        CaptionsLesen(s);
        return KoerperRechenwegFall(modul, fall, s, englisch);
    });
}

// The family block of the worked formulas as the last computation left them,
// with the body's surfaces.
void Uebertragen(int32_t modul)
{
    ModulWechsel wechsel;
    FamilienEingaben e;
    e.Zusatzzeilen = KoerperZusatzZeilen(modul, seite::RechenwegText(*Form1, "NumEditKoerperplus1"),
                                         seite::RechenwegText(*Form1, "NumEditKoerperplus2"), Englisch());
    if (const auto block = PosListeFamilie(modul, G.Rechenweg, e))
        PosBlockUebertragen(*block);
    else
        PosListeAbschluss();
}

}  // namespace

void PrismaRechenweg(int Fall) { Schreiben(ModulPrisma, Fall); }
void ZylinderRechenweg(int Fall) { Schreiben(ModulZylinder, Fall); }
void HohlzylinderRechenweg(int Fall) { Schreiben(ModulHohlzylinder, Fall); }
void PyramideRechenweg(int Fall) { Schreiben(ModulPyramide, Fall); }
void KegelRechenweg(int Fall) { Schreiben(ModulKegel, Fall); }
void KugelRechenweg(int Fall) { Schreiben(ModulKugel, Fall); }
void KegelstumpfRechenweg(int Fall) { Schreiben(ModulKegelstumpf, Fall); }

void PosListePrisma() { Uebertragen(ModulPrisma); }
void PosListeZylinder() { Uebertragen(ModulZylinder); }
void PosListeHohlzylinder() { Uebertragen(ModulHohlzylinder); }
void PosListePyramide() { Uebertragen(ModulPyramide); }
void PosListeKegel() { Uebertragen(ModulKegel); }
void PosListeKugel() { Uebertragen(ModulKugel); }
void PosListeKegelstumpf() { Uebertragen(ModulKegelstumpf); }
void PosListePyramidenstumpf() { Uebertragen(ModulPyramidenstumpf); }

}  // namespace cf
