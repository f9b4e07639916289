// Captions of the conversion pages (units and pressure, degree-minute) and of
// the circles-and-lines and belt pages.

#include "app/texte.h"

namespace cf {

namespace {
// No mark for equal texts is defined here, as German and English differ in every row of this file.
// A row with equal texts would need the trailing 0, -1 and true that the other caption tables
// write.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

// Two controls, BitBtnEinheiten and BitBtn64, carry the same viewer caption and hint, so a new
// wording has to be entered for both. ButtonDruchOK reads "&Zurück" despite its name; keep the
// spelling of the name as it stands, because it identifies the row.
const std::vector<TextZeile>& TexteEinheiten()
{
    static const std::vector<TextZeile> z = {
        {"ButtonLaenge", C, "Länge metrisch", "Length metric"},
        {"Butt_LaengeEnglisch", C, "Länge englisch", "Length English"},
        {"ButtonFlaeche", C, "Fläche", "Area"},
        {"ButtonVolumen", C, "Volumen", "Volume"},
        {"ButtonDruck", C, "Druck", "Pressure"},
        {"ButtonEinheitNeu", C, "&NEU", "&NEW"},
        {"BitBtnEinheiten", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnEinheiten", H, "In Viewer übertragen", "All data sent to Viewer"},
        {"BitBtn64", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn64", H, "In Viewer übertragen", "All data sent to Viewer"},
        {"ButtonDruchOK", C, "&Zurück", "&Back"},
        {"Button_Einheit_DruckNEU", C, "&NEU", "&NEW"},
    };
    return z;
}

// The two angle labels spell out their full circle, 360° and 400 gon, in the text itself. They
// need one row apiece, unlike Label_Neck1 of the regular polygon, which has a row per unit.
const std::vector<TextZeile>& TexteGradMinute()
{
    static const std::vector<TextZeile> z = {
        {"Label65", C, "Umwandlung Grad - Minute - Grad", "Conversion degree - minute - degree"},
        {"Label_GtoM_1", C, "Winkel bei Vollkreis 360°", "Angle at full circle 360°"},
        {"Label_GtoM_2", C, "Winkel bei Vollkreis 400 gon", "Angle at full circle 400 gon"},
        {"Label66", C, "oder", "or"},
        {"Label22", C, "Grad", "Degrees"},
        {"Label23", C, "Minuten", "Minutes"},
        {"Label24", C, "Sekunden", "Seconds"},
        {"Label47", C, "Ergebnis", "Result"},
        {"ButtonUmwandeln", C, "&Umwandeln", "&Convert"},
        {"ButtonGtoM_Neu", C, "&NEU", "&NEW"},
        {"BitBtn65", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn65", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

// The numbering differs from that in TexteRiem: here Label_Riemen1 is the length L and numbers 2
// and 3 are the diameters. P1 and P2 are both described relative to the centre of D1.
const std::vector<TextZeile>& TexteRiemen()
{
    static const std::vector<TextZeile> z = {
        {"Button_P1oben", C, "P1 oben", "P1 above"},
        {"Button_P1unten", C, "P1 unten", "P1 below"},
        {"But_Riemen_XY", C, "X + Y einstellen", "Set X + Y"},
        {"Label_Riemen1", C, "Länge L", "Length L"},
        {"Label_Riemen2", C, "Durchmesser D1", "Diameter D1"},
        {"Label_Riemen3", C, "Durchmesser D2", "Diameter D2"},
        {"Label_Riemen_X", C, "Mittelpunkt der X-Achse (D1)", "Centre of the X-axis (D1)"},
        {"Label_Riemen_Y", C, "Mittelpunkt der Y-Achse (D1)", "Centre of the Y-axis (D1)"},
        {"Label_P1", C, "Punkt P1 zum Mittelpunkt von D1", "Point P1 to the centre of D1"},
        {"Label_P2", C, "Punkt P2 zum Mittelpunkt von D1", "Point P2 to the centre of D1"},
        {"Btn_NeuRiemen", C, "&NEU", "&NEW"},
        {"BitBtnRiemen1", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnRiemen1", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

// Here the diameters come first, as Label_R1 and Label_R2, and the length L is Label_R3. Do not
// carry rows over from TexteRiemen by number. The belt length in Label_R4 is a separate value from
// L.
const std::vector<TextZeile>& TexteRiem()
{
    static const std::vector<TextZeile> z = {
        {"Label_R1", C, "Durchmesser D1", "Diameter D1"},
        {"Label_R2", C, "Durchmesser D2", "Diameter D2"},
        {"Label_R3", C, "Länge L", "Length L"},
        {"Label_R4", C, "Riemenlänge", "Belt length"},
        {"Label_R_I", C, "Übersetzungverhältnis i :", "Transmission ratio i :"},
        {"ButtonRiemNeu", C, "&NEU", "&NEW"},
        {"BitBtn63", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn63", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

}  // namespace cf
