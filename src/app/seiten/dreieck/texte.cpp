// Captions and hints of page "Dreieck" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Short names for the two properties, so that each table row below stays on one line.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

// Each row gives a control name, the property, the German text and the English text, and in some
// rows a module number through M. The control name alone is no key: LabelRDhoehe has two rows,
// "Höhe" with M(9) and "Höhen" with M(10), and BitBtnDreieck has one for its caption and one for
// its hint.
const std::vector<TextZeile>& TexteDreieck()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<TextZeile> z = {
        {"LabelRDhoehe", C, "Höhe", "Height", M(9)},
        {"LabelRDhoehe", C, "Höhen", "Heights", M(10)},
        {"LabelFlaeche", C, "Fläche", "Area"},
        {"LabelSeiteA", C, "Seite a", "Side a"},
        {"LabelSeiteB", C, "Seite b", "Side b"},
        {"LabelSeiteC", C, "Seite c", "Side c"},
        {"LabelAlpha", C, "Winkel Alpha", "Angle alpha"},
        {"LabelBeta", C, "Winkel Beta", "Angle beta"},
        {"LabelGamma", C, "Winkel Gamma", "Angle gamma"},
        {"ButtonDreiNeu", C, "&NEU", "&NEW"},
        {"Butt_EingabeDreieck", C, "Eingabe", "Input"},
        {"Butt_Real_RD", C, "Reale Ansicht", "True-scale view"},
        {"Butt_Real_Umkreis", C, "Umkreis", "Circumcircle"},
        {"Butt_Real_Innkreis", C, "Inkreis", "Incircle"},
        {"Butt_RealDprisma", C, "Grundfläche x Länge", "Base area x length"},
        {"BitBtnDreieck", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnDreieck", H, "Dreieck in Viewer übertragen", "All data from triangle sent to Viewer"},
        // Run-time buttons of the any triangle (they exist only in module 10).
        {"Button_D1", C, "Höhe B_b", "Height B_b", M(10)},
        {"Button_D2", C, "Höhe A_a", "Height A_a", M(10)},
        {"Button_D3", C, "Höhe C_c", "Height C_c", M(10)},
    };
    return z;
}

}  // namespace cf
