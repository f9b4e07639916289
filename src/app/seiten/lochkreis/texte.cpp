// Captions and hints of page "Lochkreis" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

// Label_GL_14 has no row because LochkreisAnzahlGeaendert composes its caption from the current
// count, in either language.
const std::vector<TextZeile>& TexteLochkreis()
{
    static const std::vector<TextZeile> z = {
        {"Label_GL_Anzahl", C, "Anzahl der Löcher von 1 bis 600", "Number of holes from 1 to 600"},
        {"Label3", C, "Mittelpunkt X-Achse", "Center X-axis"},
        {"Label2", C, "Mittelpunkt Y-Achse", "Center Y-axis"},
        {"Label15", C, "Durchmesser D", "Diameter D"},
        {"Label_GL_Alpha", C, "Teilung Alpha", "Pitch angle alpha"},
        {"RadioBut_GL_Ein", C, "Nummerieren E&IN  -  N...", "N&umbering ON  -  N..."},
        {"RadioBut_GL_Aus", C, "Nummerieren &AUS", "Numbering O&FF"},
        {"BitBtn_GL_in_POS", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn_GL_in_POS", H, "Lochkreis in Viewer übertragen", "All data from bolt circle sent to Viewer"},
    };
    return z;
}

}  // namespace cf
