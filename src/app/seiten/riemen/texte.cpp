// Captions and hints of page "Riem" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

// Each row gives a component, the property to set, then the German and the English text. The names
// must match those in KomponentenRiem, whose German captions are repeated here.
const std::vector<TextZeile>& TexteRiem()
{
    // BitBtn63 needs two rows because caption and hint are separate properties.
    static const std::vector<TextZeile> z = {
        {"Label_R1", C, "Durchmesser D1", "Diameter D1"},
        {"Label_R2", C, "Durchmesser D2", "Diameter D2"},
        {"Label_R3", C, "Länge L", "Center distance L"},
        {"Label_R4", C, "Riemenlänge", "Belt length"},
        {"Label_R_I", C, "Übersetzungsverhältnis i:", "Speed ratio i:"},
        {"ButtonRiemNeu", C, "&NEU", "&NEW"},
        {"BitBtn63", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn63", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

}  // namespace cf
