// Captions and hints of page "Einheiten" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Short names for the two properties used in the rows below.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

// The unit names beside the rows are not in this table; Beschriften sets them from
// EinheitenTabelle whenever a list is shown. BitBtnEinheiten carries the seven rows and BitBtn64
// the pressure list, so both have the same texts and should be changed together.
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

}  // namespace cf
