/*
 * Prints the belt page as one print job. The form method gathers the field data; the free function
 * picks the sketch layout from it, opens the job, draws the figure and then lays the five
 * captioned values into their boxes. The job must be open before the page surface is taken from
 * it, and how it closes decides the outcome handed back to the form.
 */
#include "printing/druck_riemen.h"

#include "core/gemeinsam.h"
#include "drawing/riemen_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"
#include "printing/druck_modul.h"

namespace cf {

const DruckModul DruckRiemen = {{"Riemen", "Belt"}, {}, {"", ""}, &TForm2::RiemenDrucken};

DruckAusgang RiemenDrucken(const RiemenDruck& e)
{
    // The layout as the page's paint routine chooses it, from the values the
    // fields hold at full precision.
    const RiemenSkizze skizze{RiemenLayout(e.NumEdi_RiemD1.Text.empty(), e.NumEdi_RiemD1.Wert,
                                           e.NumEdi_RiemD2.Text.empty(), e.NumEdi_RiemD2.Wert),
                              RiemenSkizzenDurchmesser(e.NumEdi_RiemD1.Wert),
                              RiemenSkizzenDurchmesser(e.NumEdi_RiemD2.Wert), e.markierung};
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    RiemenZeichnen(DruckFlaeche(s), skizze, G.Sprache);
    const bool en = Englisch();
    // No row at 90: the ratio stands apart from the lengths.
    BoxZeilenDrucken(s.canvas(), {StandardZeile(30, e.Label_R1, en ? 140 : 137, e.NumEdi_RiemD1.Text),
                                  StandardZeile(45, e.Label_R2, en ? 140 : 137, e.NumEdi_RiemD2.Text),
                                  StandardZeile(60, e.Label_R3, en ? 143 : 144, e.NumEdi_RiemL.Text),
                                  StandardZeile(75, e.Label_R4, en ? 142 : 139, e.NumEdi_riemlang.Text),
                                  StandardZeile(105, e.Label_R_I, en ? 141 : 130, e.NumEdi_D1zu.Text)});
    // Nothing above reports an error, so true is passed and the outcome rests on whether the job
    // ends properly.
    return Abschliessen(s, true);
}

}  // namespace cf

cf::DruckAusgang TForm2::RiemenDrucken() { return cf::RiemenDrucken(Daten(cf::DruckAnlass::Drucken, 0).riemen); }
