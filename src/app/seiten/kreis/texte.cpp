// Captions and hints of page "Kreis" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Short names keep each table row on one line; C rows set the visible caption.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
// Marks the row whose German and English texts are the same on purpose. The fields are positional,
// so that row must also spell out the 0 and -1 before it.
constexpr bool Gleich = true;
}  // namespace

// M() values combine with |, so one row can serve modules 7 and 8. For module 8, LabelKreis_D
// first gets "Diameter D", then "Side length L1"; for module 5 only the first row applies, which
// removes a caption left by another figure. The hints need no such base row, as modules 5 to 8
// have one each.
const std::vector<TextZeile>& TexteKreis()
{
    // The circle's labels are written for every module first; the annulus,
    // rectangle and parallelogram rows then replace them.
    static const std::vector<TextZeile> z = {
        {"LabelKreis_D", C, "Durchmesser D", "Diameter D"},
        {"LabelKreis_Umfang", C, "Umfang", "Circumference"},
        {"LabelKreis_Flaeche", C, "Fläche", "Area"},
        {"Label_uni_lang", C, "Länge des Körpers", "Length of the body"},
        {"Label11Alpha", C, "Alpha", "Alpha", 0, -1, Gleich},
        {"LabelKreis_D", C, "Außendurchmesser D", "Outer diameter D", M(6)},
        {"LabelKreis_Umfang", C, "Innendurchmesser d", "Inner diameter d", M(6)},
        {"LabelKreis_D", C, "Breite b", "Width b", M(7)},
        {"LabelKreis_Umfang", C, "Eckenmaß e", "Diagonal e", M(7)},
        {"LabelKreis_D", C, "Seitenlänge L1", "Side length L1", M(8)},
        {"LabelKreis_Umfang", C, "Breite b", "Width b", M(8)},
        {"LabelReck_A", C, "Länge L", "Length L", M(7) | M(8)},
        {"LabelUmfang", C, "Umfang", "Perimeter", M(7) | M(8)},
        {"BitBtnKreis", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnKreis", H, "Kreis in Viewer übertragen", "All data from circle sent to Viewer", M(5)},
        {"BitBtnKreis", H, "Kreisring in Viewer übertragen", "All data from annulus sent to Viewer", M(6)},
        {"BitBtnKreis", H, "Rechteck in Viewer übertragen", "All data from rectangle sent to Viewer", M(7)},
        {"BitBtnKreis", H, "Parallelogramm in Viewer übertragen", "All data from parallelogram sent to Viewer", M(8)},
    };
    return z;
}

}  // namespace cf
