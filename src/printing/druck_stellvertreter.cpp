// The print rows of the modules whose print page is not built yet: the
// dialog shows their title, option and hint, and the print button says there
// is nothing to print. A page that gets built fills its row's routine.

#include "core/bildschirm.h"
#include "core/textpaar.h"
#include "printing/druck.h"

namespace cf {

namespace {

constexpr TextPaar kZuWenigKoordinaten = {"Es liegen zu wenig Koordinaten des Beliebigen N-Ecks vor.",
                                          "There are too few coordinates."};
constexpr TextPaar kVieleckVarianten[3] = {
    {"Mit Koordinaten + Eingabefeldern + Grafik", "With coordinate + entry fields + Graphics"},
    {"Mit Eingabefeldern + Grafik ", "Entry fields + Graphics"},
    {"Nur Grafik ( Skaliert auf Druckbereich )", "Only Graphics ( Scales to print area )"},
};
constexpr TextPaar kStrichstaerke = {"Strichstärke der Grafik", "Line width of the graphic"};

// The arbitrary polygon needs three points; the variant without the
// coordinate list is preselected.
void VieleckDialog(const DruckDialogEingabe& e, DruckDialogZustand& z) {
    z.strichstaerke = true;
    z.bevelHoehe = Skaliert(161, e.dpiFaktor);
    z.hinweisSichtbar = true;
    if (e.memoZeilen <= 2) {
        z.hinweis = kZuWenigKoordinaten.Text();
        return;
    }
    if (z.radioWahl < 1 || z.radioWahl > 3) z.radioWahl = 2;
    for (int i = 0; i < 3; ++i) z.radio[i] = kVieleckVarianten[i].Text();
    z.radioSichtbar = {true, true, true};
    z.strichLabel = kStrichstaerke.Text();
    z.hinweis.clear();
}

}  // namespace

// Title, option, hint (a null German text hides the control, "" shows it
// empty); no print routine yet.
const DruckModul DruckBeliebigesN_Eck = {
    {"Beliebiges N-Eck\n\rBitte Optionen zum Ausdrucken wählen.", "Any polygon\n\rPlease select Options to print."},
    {},
    {},
    nullptr,
    VieleckDialog};
const DruckModul DruckKreisGerade = {{"Gerade zwischen zwei Kreisen", "Circles and lines with each other"},
                                     {"Koordinaten von \"P1\" + \"P2\"", "Coordinates of \"P1\" + \"P2\""},
                                     {"Wenn Sie zu Ihren Eingaben die Punkte \"P1\" + \"P2\" ausgedrucken möchten, so "
                                      "müssen Sie diese Option einschalten.",
                                      ""}};
const DruckModul DruckTrapez = {
    {"Trapez", "Trapeze"},
    {"Winkel, Umfang, X1 und X2 ", "Angle, scope, X1 and X2 "},
    {"Wenn Sie die Winkel, Umfang und die Längen X1 + X2 ausgedrucken möchten, so müssen Sie diese Option einschalten.",
     "If you want to X1 + X2 Print out the angles, scope and length, so you have to turn on this option."}};
const DruckModul DruckRiemen = {{"Riemen", "Belt"}, {}, {"", ""}};

}  // namespace cf
