/*
 * Prints a single page with the sketch of two circles and a line, three boxed inputs and, on
 * request, the two points of contact. The TForm2 method gathers the window's data and the state of
 * the checkbox and passes both to the free function, which does the printing. DruckKreisGerade
 * ties the texts of the print form to that method. The sketch works with the numeric values of the
 * diameters, the boxes with their texts.
 */
#include "printing/druck_kreis_gerade.h"

#include "core/gemeinsam.h"
#include "drawing/kreis_gerade_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"
#include "printing/druck_modul.h"

#include <QCheckBox>

namespace cf {

namespace {

constexpr int kRahmenBreite = 5;

// The points of contact left of the sketch's foot: captions in the label
// font, the point texts in the value font, and their boxes, the second one
// a millimetre taller.
void PunkteDrucken(Canvas& c, const KreisGeradeDruck& e)
{
    // A fresh font drops whatever the rows printed before have set, such as bold; only the point
    // texts turn it on again.
    c.Font = TFont{};
    c.Font.Name = "MS Serif";
    c.Font.SetSize(10);
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(DruckX(70), DruckY(96), e.Label_P1);
    c.TextOut(DruckX(70), DruckY(111), e.Label_P2);
    c.Font.Name = "Arial";
    c.Font.SetSize(12);
    c.Font.Style = fsBold;
    c.TextOut(DruckX(40), DruckY(102), e.Edi_P1);
    c.TextOut(DruckX(40), DruckY(117), e.Edi_P2);
    // Each box holds a caption and the text below it: 95 to 107 encloses 96 and 102, and 110 to
    // 123 encloses 111 and 117. Moving a text means moving its box.
    DruckRahmen(35, 95, 160, 107, kRahmenBreite);
    DruckRahmen(35, 110, 160, 123, kRahmenBreite);
}

}  // namespace

DruckAusgang GeradKreisDrucken(const KreisGeradeDruck& e, bool mitPunkten)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    KreisGeradeSkizze skizze;
    skizze.p1Oben = e.p1Oben;
    skizze.d1 = static_cast<double>(e.Num_Riem_D1.Wert);
    skizze.d2 = static_cast<double>(e.Num_Riem_D2.Wert);
    // The option acts twice: here on the sketch and below on the boxes with the points.
    skizze.punkteDrucken = mitPunkten;
    KreisGeradeZeichnen(DruckFlaeche(s), skizze, G.Sprache);
    const bool en = Englisch();
    BoxZeilenDrucken(s.canvas(), {StandardZeile(30, e.Label_Riemen2, en ? 140 : 137, e.Num_Riem_D1.Text),
                                  StandardZeile(45, e.Label_Riemen3, en ? 140 : 137, e.Num_Riem_D2.Text),
                                  StandardZeile(60, e.Label_Riemen1, en ? 143 : 144, e.Num_Riem_L.Text)});
    if (mitPunkten)
        PunkteDrucken(s.canvas(), e);
    return Abschliessen(s, true);
}

const DruckModul DruckKreisGerade = {{"Gerade zwischen zwei Kreisen", "Circles and lines"},
                                     {"Koordinaten von \"P1\" + \"P2\"", "Coordinates of \"P1\" + \"P2\""},
                                     {"Wenn Sie zu Ihren Eingaben die Punkte \"P1\" + \"P2\" ausdrucken möchten, so "
                                      "müssen Sie diese Option einschalten.",
                                      "If you want the points \"P1\" + \"P2\" printed with your inputs, you must "
                                      "turn on this option."},
                                     &TForm2::GeradKreisDrucken};

}  // namespace cf

using namespace cf;

DruckAusgang TForm2::GeradKreisDrucken()
{
    // The cf:: is needed because inside the class the plain name finds this method and hides the
    // free function.
    return cf::GeradKreisDrucken(Daten(DruckAnlass::Drucken, 0).kreisGerade, CheckBoxDrucker1->isChecked());
}
