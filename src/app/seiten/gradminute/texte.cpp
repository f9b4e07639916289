// Captions and hints of page "GradMinute" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Supplies the German and English wording of the page, one row per component and property, in that
// language order. A component with both a caption and a hint has two rows, as BitBtn65 does.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

// Names must match those in KomponentenGradMinute; the input fields and the result line have no
// row because they carry no fixed text.
const std::vector<TextZeile>& TexteGradMinute()
{
    static const std::vector<TextZeile> z = {
        {"Label65", C, "Umwandlung Grad - Minute - Grad", "Degrees - minutes - degrees conversion"},
        {"Label_GtoM_1", C, "Winkel bei Vollkreis 360°", "Angle with a full circle of 360°"},
        {"Label_GtoM_2", C, "Winkel bei Vollkreis 400 gon", "Angle with a full circle of 400 gon"},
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

}  // namespace cf
