// Captions and hints of page "Dichte" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Supplies the page's texts as rows of component name, property, German text and English text; C
// and H only shorten the property column. A component with both a caption and a hint needs two
// rows, as BitBtnDichte shows.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

const std::vector<TextZeile>& TexteDichte()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TextZeile> z = {
        {"Label_Dichte1", C, "Stoff auswählen", "Select the material"},
        {"Lbl_Dichte", C, "Dichte", "Density"},
        {"Label46", C, "Dichte in kg/dm³", "Density in kg/dm³"},
        {"Label44", C, "Einheiten", "Units"},
        {"Label45", C, "Volumen", "Volume"},
        {"Label_Dichte_A", C, "Fläche A", "Area A"},
        {"Label_Dichte_H", C, "Höhe h", "Height h"},
        {"Label50", C, "Gewicht", "Weight"},
        {"Label_Dichte_V", C, "Volumen V", "Volume V"},
        {"Button_NeuDichte", C, "&NEU", "&NEW"},
        {"Label_Dichte_to", C, "Tonnen", "Tonnes"},
        {"Label_Dichte_kg", C, "Kilogramm", "Kilograms"},
        {"Label_Dichte_gr", C, "Gramm", "Grams"},
        {"BitBtnDichte", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnDichte", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

}  // namespace cf
