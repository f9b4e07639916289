// Captions and hints of page "Riemen" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Supplies the captions and the one hint of the page as rows of component name, property, German
// text and English text. The two shorthands keep a row to one line.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

const std::vector<TextZeile>& TexteRiemen()
{
    // BitBtnRiemen1 has two rows because caption and hint are separate properties. The & makes N
    // the Alt shortcut, the same letter in NEU and NEW.
    static const std::vector<TextZeile> z = {
        {"Button_P1oben", C, "P1 oben", "P1 above"},
        {"Button_P1unten", C, "P1 unten", "P1 below"},
        {"But_Riemen_XY", C, "X + Y einstellen", "Set X + Y"},
        {"Label_Riemen1", C, "Länge L", "Center distance L"},
        {"Label_Riemen2", C, "Durchmesser D1", "Diameter D1"},
        {"Label_Riemen3", C, "Durchmesser D2", "Diameter D2"},
        {"Label_Riemen_X", C, "Mittelpunkt der X-Achse (D1)", "Center on the X-axis (D1)"},
        {"Label_Riemen_Y", C, "Mittelpunkt der Y-Achse (D1)", "Center on the Y-axis (D1)"},
        {"Label_P1", C, "Punkt P1 zum Mittelpunkt von D1", "Point P1 to the center of D1"},
        {"Label_P2", C, "Punkt P2 zum Mittelpunkt von D1", "Point P2 to the center of D1"},
        {"Btn_NeuRiemen", C, "&NEU", "&NEW"},
        {"BitBtnRiemen1", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnRiemen1", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    // The static table is built once, so the returned reference stays valid.
    return z;
}

}  // namespace cf
