/*
 * Builds the position-list blocks for unit conversion and degree-minute conversion from texts the
 * page already shows; nothing is converted here. Each function picks its title in the current
 * language, fills a PosBlockBau line by line and hands back the finished block. Neither function
 * keeps state between calls.
 */
#include "texts/posliste_umrechnung.h"

#include "core/textpaar.h"

namespace cf {

namespace {

// %1 the list's name.
const TextPaar kEinheitenTitel{"Einheitenumrechnung - %1", "Unit conversion - %1"};

const TextPaar kGradMinuteTitel{"Grad-Minuten-Grad", "Degree-minute-degree"};
const TextPaar kAngabeDezimal{"Angabe in Dezimal :", "Decimal value:"};
const TextPaar kVollkreis{"Vollkreis 360°", "Full circle 360°"};
// %1 degrees, %2 minutes, %3 seconds.
const TextPaar kGradMinuteSekunde{" Grad = %1 | Minute = %2 | Sekunde = %3",
                                  " Degrees = %1 | Minutes = %2 | Seconds = %3"};
// %1 the angle as one text.
const TextPaar kWinkel{" Winkel = %1", " Angle = %1"};

}  // namespace

PosBlock PosListeEinheiten(const PosEinheitenEingaben& e)
{
    // The pressure page returns early with its twenty rows and its button caption as the list
    // name; Kategorie is not read then.
    if (e.NotebookDruckSichtbar) {
        PosBlockBau b(Einsetzen(kEinheitenTitel.Text(), {e.ButtonDruck}));
        for (size_t i = 0; i < e.LabelD.size(); ++i)
            b.Feld(e.LabelD[i], e.NumEdi_D[i]);
        return b.Fertig();
    }
    PosBlockBau b(Einsetzen(kEinheitenTitel.Text(), {e.Kategorie}));
    for (size_t i = 0; i < e.LabelEinheit.size(); ++i)
        b.Feld(e.LabelEinheit[i], e.NumEditEinheit[i]);
    return b.Fertig();
}

PosBlock PosListeGradMinute(const PosGradMinuteEingaben& e)
{
    // Made once because the same indented line is printed twice: above the second angle and again
    // under the full circle.
    const std::string dezimal = " " + PosFeldZeile(e.Label_GtoM_1, e.NumEditGtoM_Dezi.Text);
    PosBlockBau b(kGradMinuteTitel.Text());
    b.Zeile(kAngabeDezimal.Text()).Leer();
    b.Zeile(dezimal);
    b.Zeile(" " + PosFeldZeile(e.Label_GtoM_2, e.NumEditGtoM_400.Text));
    b.Leer().Trenner().Leer(2);
    b.Zeile(kVollkreis.Text()).Leer();
    b.Zeile(dezimal);
    b.Zeile(Einsetzen(kGradMinuteSekunde.Text(),
                      {e.NumEditGtoM_Grad.Text, e.NumEditGtoM_Minute.Text, e.NumEditGtoM_Sekunde.Text}));
    b.Zeile(Einsetzen(kWinkel.Text(), {e.Edi_GtoM}));
    b.Leer();
    return b.Fertig();
}

}  // namespace cf
