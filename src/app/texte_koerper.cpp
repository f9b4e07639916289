// Captions of the bodies, trapeze and density pages. The body labels
// themselves are written by the body modules.

#include "app/texte.h"

namespace cf {

namespace {
// The short names keep a table row on one line. The unnamed namespace makes them private to this
// source file, so sibling tables can define the same letters.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
// Stands in exactly those rows of this file whose German and English texts are identical, such as
// X1 or Alpha; a new row with equal texts should carry it too.
constexpr bool Gleich = true;
}  // namespace

const std::vector<TextZeile>& TexteKoerper()
{
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // returned reference. C++ makes this initialisation thread-safe.
    static const std::vector<TextZeile> z = {
        {"BitBtnKoerper", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnKoerper", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

// The names in the first column mix Label_TR_ and Label_Tr_, so copy a name exactly instead of
// deriving it from its neighbours.
const std::vector<TextZeile>& TexteTrapez()
{
    // Fields are filled by position: a row that sets the last one must also write out the 0 and -1
    // before it.
    static const std::vector<TextZeile> z = {
        {"Label_TR_L1", C, "Große Seitenlänge L1", "Large side length L1"},
        {"Label_Tr_L2", C, "Kleine Seitenlänge L2", "Small side length L2"},
        {"Label_Tr_Lm", C, "Mittlere Seitenlänge Lm", "Middle side length Lm"},
        {"Label_Tr_b", C, "Breite b", "Width b"},
        {"Label_Tr_A", C, "Fläche A", "Area A"},
        {"LabelX1", C, "X1", "X1", 0, -1, Gleich},
        {"LabelX2", C, "X2", "X2", 0, -1, Gleich},
        // The angles are named by their Greek letters in both languages.
        {"Label_Tr_Alpha", C, "Alpha", "Alpha", 0, -1, Gleich},
        {"Label_Tr_Beta", C, "Beta", "Beta", 0, -1, Gleich},
        {"Label_Tr_Gamma", C, "Gamma", "Gamma", 0, -1, Gleich},
        {"Label_Tr_Delta", C, "Delta", "Delta", 0, -1, Gleich},
        {"Label_TR_U", C, "Umfang", "Circumference"},
        {"Label_Tr_lang", C, "Länge des Körpers", "Length of the body"},
        {"BitBtnTrapez", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnTrapez", H, "Daten in Viewer übertragen", "All data sent to Viewer"},
        {"Button_NEU_Trapez", C, "&NEU", "&NEW"},
    };
    return z;
}

// The label numbers say nothing about the content: Label46 is the density with its unit, Label50
// the weight.
const std::vector<TextZeile>& TexteDichte()
{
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
