// Page "Traeger": steel profile families, sizes, sketch and weights.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// The names are what seite_traeger.cpp looks its parts up by, so odd spellings such as
// NumEditGewichErgebniss must stay the same on both sides; a name that is not found makes a
// handler do nothing, without a message.
const std::vector<Komponente>& KomponentenTraeger() {
    // BevelKG comes before LabelKg_proM, since Qt stacks a later sibling in front and the label
    // (496 to 784 across) lies inside the frame (490 to 790). The weight and the total are
    // KF_ReadOnly because handlers write them: M+ adds to G.GewichtSpeicher and never reads the
    // field back, so a typed total would be lost.
    static const std::vector<Komponente> zeilen = {
        {"LabelUeberschrift", A::Label, "NotebookHaupt:Traeger", 16, 8, 330, 20, 0, KF_Keine, "Profile aus Stahl (kg/m)", 0, -1},
        {"LabelKurzZ", A::Label, "NotebookHaupt:Traeger", 356, 14, 120, 17, 0, KF_Keine, "Größe", 0, -1},
        {"ListBox1", A::ListBox, "NotebookHaupt:Traeger", 16, 36, 330, 240, 0, KF_Keine, "", 0, 0},
        {"ListBox2", A::ListBox, "NotebookHaupt:Traeger", 356, 36, 120, 240, 0, KF_Keine, "", 0, 1},
        {"PaintBoxKg", A::PaintBox, "NotebookHaupt:Traeger", 16, 290, 169, 161, 0, KF_Keine, "", 0, -1},
        {"BevelKG", A::Bevel, "NotebookHaupt:Traeger", 490, 36, 300, 40, 0, KF_Keine, "", 0, -1},
        {"LabelKg_proM", A::Label, "NotebookHaupt:Traeger", 496, 48, 288, 17, 0, KF_Keine, "kg/m", 0, -1},
        {"LabelGewichtEingabe", A::Label, "NotebookHaupt:Traeger", 490, 93, 126, 17, 0, KF_Keine, "Länge in m", 0, -1},
        {"NumEditGewichtMeter", A::NumEdit, "NotebookHaupt:Traeger", 620, 90, 100, 21, 2, KF_Keine, "", 0, 2},
        {"BitBtn44", A::BitBtn, "NotebookHaupt:Traeger", 724, 88, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 3},
        {"LabelGewichtErgebniss", A::Label, "NotebookHaupt:Traeger", 490, 123, 126, 17, 0, KF_Keine, "Gewicht in kg", 0, -1},
        {"NumEditGewichErgebniss", A::NumEdit, "NotebookHaupt:Traeger", 620, 120, 100, 21, 2, KF_ReadOnly, "", 0, 4},
        {"BitBtn45", A::BitBtn, "NotebookHaupt:Traeger", 724, 118, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 5},
        {"Label14", A::Label, "NotebookHaupt:Traeger", 490, 153, 126, 17, 0, KF_Keine, "Gesamtgewicht in kg", 0, -1},
        {"NumEditGesamtgewicht", A::NumEdit, "NotebookHaupt:Traeger", 620, 150, 100, 21, 2, KF_ReadOnly, "", 0, 6},
        {"BitBtn46", A::BitBtn, "NotebookHaupt:Traeger", 724, 148, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"SpeedButtonMplus", A::SpeedButton, "NotebookHaupt:Traeger", 620, 178, 40, 24, 0, KF_Keine, "M+", 0, -1},
        {"SpeedButtonMclear", A::SpeedButton, "NotebookHaupt:Traeger", 664, 178, 40, 24, 0, KF_Keine, "MC", 0, -1},
    };
    // Button_GewichtNeu, which takes the focus after a weight, has no row here; it is made at run
    // time.
    return zeilen;
}

}  // namespace cf
