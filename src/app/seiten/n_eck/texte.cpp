// Captions and hints of page "N_Eck" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Internal to this file, so another file can define the same one-letter names without a clash.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<TextZeile>& TexteNEck()
{
    // Two names occur twice with the same property, and only the trailing values tell their rows
    // apart: LabelAnzahl_N by M(1) or M(24), Label_Neck1 by a last value of 1 for ±90° or 0 for
    // ±100. The ranges in these texts must agree with N_EckAnzahlGrenzen and N_EckChiGrenzen,
    // which decide what input is refused. PosListeRegVieleck reads many of these captions from the
    // page, so rewording one also changes what it passes to the position list.
    static const std::vector<TextZeile> z = {
        {"LabelAnzahl_N", C, "Anzahl der Ecken von 3 bis 600", "Number of sides from 3 to 600", M(1)},
        {"LabelAnzahl_N", C, "Anzahl der Ecken von 20 bis 600", "Number of points from 20 to 600", M(24)},
        {"Label8", C, "Eingabe der Werte", "Enter the values"},
        {"Label_Neck1", C, "Winkel Chi von -90° bis 90°", "Chi angle from -90° to 90°", 0, 1},
        {"Label_Neck1", C, "Winkel Chi von -100 bis 100", "Chi angle from -100 to 100", 0, 0},
        {"SpeedB_G3", H, "Gegen Uhrzeigersinn ( G3 )", "Counterclockwise ( G3 )"},
        {"SpeedB_G2", H, "Uhrzeigersinn ( G2 )", "Clockwise ( G2 )"},
        {"Label_nek_D", C, "Durchmesser D", "Diameter D"},
        {"Label_nek_1", C, "Schlüsselweite ( d )", "Width across flats ( d )"},
        {"Label_nek_2", C, "Winkel Alpha", "Angle alpha"},
        {"Label_nek_3", C, "Sehnenlänge S", "Side length S"},
        {"Label_nek_4", C, "Fläche A", "Area A"},
        {"RadioButton2", C, "Nummerieren E&IN  -  N...", "N&umbering ON  -  N..."},
        {"RadioButton1", C, "Nummerieren &AUS", "Numbering O&FF"},
        {"Label_Lang_n", C, "Länge des Körpers", "Length of the body"},
        {"Label12", C, "Mittelpunkt X-Achse", "Center X-axis"},
        {"Label13", C, "Mittelpunkt Y-Achse", "Center Y-axis"},
        {"Label_elly1", C, "Durchmesser D", "Diameter D"},
        {"Label_elly2", C, "Durchmesser d", "Diameter d"},
        {"Label_elly3", C, "Umfang ca.", "Circumference approx."},
        {"BitBtnNeck", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnNeck", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

}  // namespace cf
