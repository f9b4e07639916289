#include "printing/druck_kreisabschnitt.h"

#include "drawing/kreisabschnitt_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"

namespace cf {

const DruckModul DruckKreisabschnitt = {{"Kreisabschnitt", "Segment of a circle"}, {}, {},
                                        &TForm2::KreisabschnittDrucken};

DruckAusgang KreisabschnittDrucken(const KreisabschnittDruck& e)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    // The print shows the segment's dimensions, none of them marked.
    ZeichneKreisabschnitt(DruckFlaeche(s), 0);
    const bool en = Englisch();
    BoxZeilenDrucken(s.canvas(), {StandardZeile(25, e.Label20, en ? 143 : 144, e.NumEditKA_Radius.Text),
                                  StandardZeile(40, e.Label19, 140, e.NumEditKR_Alpha.Text),
                                  StandardZeile(55, e.Label18, 139, e.NumEditKR_Sehne.Text),
                                  StandardZeile(70, e.Label17, en ? 135 : 140, e.NumEditKR_Bogen.Text),
                                  StandardZeile(85, e.Label16, en ? 143 : 144, e.NumEditKR_Hoehe.Text)});
    return Abschliessen(s, true);
}

}  // namespace cf

cf::DruckAusgang TForm2::KreisabschnittDrucken()
{
    return cf::KreisabschnittDrucken(Daten(cf::DruckAnlass::Drucken, 0).kreisabschnitt);
}
