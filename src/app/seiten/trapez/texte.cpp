// Captions and hints of page "Trapez" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Short aliases keep each table row on one line. Caption and hint of one component need separate
// rows, as BitBtnTrapez shows.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
// Stands last in a row whose German and English texts agree, such as X1 or Alpha. The two values
// before it must then be written out, since the row's values are positional.
constexpr bool Gleich = true;
}  // namespace

// The table is built on the first call and handed out by reference, so later calls share the same
// rows and the reference stays valid until the program ends.
const std::vector<TextZeile>& TexteTrapez()
{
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
        {"Label_TR_U", C, "Umfang", "Perimeter"},
        {"Label_Tr_lang", C, "Länge des Körpers", "Length of the body"},
        {"BitBtnTrapez", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnTrapez", H, "Daten in Viewer übertragen", "All data sent to Viewer"},
        {"Button_NEU_Trapez", C, "&NEU", "&NEW"},
    };
    return z;
}

}  // namespace cf
