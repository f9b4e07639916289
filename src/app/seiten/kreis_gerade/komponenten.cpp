// Page "Riemen": circles and lines, tangent points P1 and P2.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// The numbers in the names do not follow the screen order: Label_Riemen2 belongs to Num_Riem_D1,
// Label_Riemen3 to Num_Riem_D2 and Label_Riemen1 to Num_Riem_L. KreisGeradeDruckSammeln looks up
// the labels and fields by these strings, so a renamed row must be renamed there too. It reads
// Edi_P1 and Edi_P2 as plain line edits and takes their text as it stands; a row it cannot find
// gives an empty text. Both are read-only, as they show the tangent points and take no input.
const std::vector<Komponente>& KomponentenRiemen() {
    // In the single-line rows the input sits 5 pixels and the label 8 below the bevel's top: 15
    // gives 20 and 23. The point rows are 50 high because the label stands above its field, at 5
    // and 23: 135 gives 140 and 158. The six rows for the centre of D1 start hidden and must be
    // shown together, or a bevel or label stands alone. Their two inputs alone carry KF_Minus. The
    // last number runs from 0 to 11 over fields and buttons without gaps; bevels, labels and the
    // paint box have -1.
    static const std::vector<Komponente> zeilen = {
        {"PBox_Riemen", A::PaintBox, "NotebookHaupt:Riemen", 16, 16, 358, 220, 0, KF_Keine, "", 1026, -1},
        {"Bevel_Riemen2", A::Bevel, "NotebookHaupt:Riemen", 386, 15, 400, 31, 0, KF_Keine, "", 1026, -1},
        {"Label_Riemen2", A::Label, "NotebookHaupt:Riemen", 392, 23, 170, 17, 0, KF_Keine, "Durchmesser D1", 1026, -1},
        {"Num_Riem_D1", A::NumEdit, "NotebookHaupt:Riemen", 566, 20, 120, 21, 3, KF_Keine, "", 1026, 0},
        {"Bevel_Riemen3", A::Bevel, "NotebookHaupt:Riemen", 386, 51, 400, 31, 0, KF_Keine, "", 1026, -1},
        {"Label_Riemen3", A::Label, "NotebookHaupt:Riemen", 392, 59, 170, 17, 0, KF_Keine, "Durchmesser D2", 1026, -1},
        {"Num_Riem_D2", A::NumEdit, "NotebookHaupt:Riemen", 566, 56, 120, 21, 3, KF_Keine, "", 1026, 1},
        {"Bevel_Riemen1", A::Bevel, "NotebookHaupt:Riemen", 386, 87, 400, 31, 0, KF_Keine, "", 1026, -1},
        {"Label_Riemen1", A::Label, "NotebookHaupt:Riemen", 392, 95, 170, 17, 0, KF_Keine, "Länge L", 1026, -1},
        {"Num_Riem_L", A::NumEdit, "NotebookHaupt:Riemen", 566, 92, 120, 21, 3, KF_KeinEnter, "", 1026, 2},
        {"Bevel_P1", A::Bevel, "NotebookHaupt:Riemen", 386, 135, 400, 50, 0, KF_Keine, "", 1026, -1},
        {"Label_P1", A::Label, "NotebookHaupt:Riemen", 392, 140, 380, 17, 0, KF_Keine, "Punkt P1 zum Mittelpunkt von D1", 1026, -1},
        {"Edi_P1", A::Edit, "NotebookHaupt:Riemen", 392, 158, 300, 21, 0, KF_ReadOnly, "", 1026, 3},
        {"Bevel_P2", A::Bevel, "NotebookHaupt:Riemen", 386, 190, 400, 50, 0, KF_Keine, "", 1026, -1},
        {"Label_P2", A::Label, "NotebookHaupt:Riemen", 392, 195, 380, 17, 0, KF_Keine, "Punkt P2 zum Mittelpunkt von D1", 1026, -1},
        {"Edi_P2", A::Edit, "NotebookHaupt:Riemen", 392, 213, 300, 21, 0, KF_ReadOnly, "", 1026, 4},
        {"Button_P1oben", A::Button, "NotebookHaupt:Riemen", 392, 250, 120, 30, 0, KF_Keine, "P1 oben", 1026, 5},
        {"Button_P1unten", A::Button, "NotebookHaupt:Riemen", 520, 250, 120, 30, 0, KF_Keine, "P1 unten", 1026, 6},
        {"But_Riemen_XY", A::Button, "NotebookHaupt:Riemen", 648, 250, 140, 30, 0, KF_Keine, "X + Y einstellen", 1026, 7},
        {"Btn_NeuRiemen", A::Button, "NotebookHaupt:Riemen", 392, 290, 120, 30, 0, KF_Keine, "&NEU", 1026, 8},
        {"BitBtnRiemen1", A::BitBtn, "NotebookHaupt:Riemen", 520, 290, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 1026, 9},
        {"Bevel_Riemen_X", A::Bevel, "NotebookHaupt:Riemen", 386, 335, 400, 31, 0, KF_Versteckt, "", 1026, -1},
        {"Label_Riemen_X", A::Label, "NotebookHaupt:Riemen", 392, 343, 170, 17, 0, KF_Versteckt, "Mittelpunkt der X-Achse (D1)", 1026, -1},
        {"Num_Riemen_X", A::NumEdit, "NotebookHaupt:Riemen", 566, 340, 120, 21, 3, KF_Versteckt | KF_Minus, "", 1026, 10},
        {"Bevel_Riemen_Y", A::Bevel, "NotebookHaupt:Riemen", 386, 371, 400, 31, 0, KF_Versteckt, "", 1026, -1},
        {"Label_Riemen_Y", A::Label, "NotebookHaupt:Riemen", 392, 379, 170, 17, 0, KF_Versteckt, "Mittelpunkt der Y-Achse (D1)", 1026, -1},
        {"Num_Riemen_Y", A::NumEdit, "NotebookHaupt:Riemen", 566, 376, 120, 21, 3, KF_Versteckt | KF_Minus, "", 1026, 11},
    };
    // Each call returns the same table, so callers share it and cannot change it through this
    // const reference.
    return zeilen;
}

}  // namespace cf
