// Page "Dichte": material list, density, unit and the volume and weight rows.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Lays out the density page as a table with one row per component, holding its name, kind, parent
// page, place, size, flags and German start text. The table only describes the page; the handlers
// in seite_dichte.cpp look the components up by these names and add the behaviour. A name or kind
// changed here must be changed there too, since a field that is not found is skipped without a
// message and its value reads as 0. The list box starts empty because DichteListeFuellen writes
// its lines, and the unit captions are later replaced by DichteEinheitenBeschriften.
const std::vector<Komponente>& KomponentenDichte() {
    // The four numbers after the parent are left, top, width and height: the list starts at 28 and
    // is 400 high, so it ends at 428, and Lbl_Dichte follows at 436. The last number is -1 for
    // labels and runs from 0 to 19 without a gap for the rest, so a component put in between moves
    // all later ones up. Of the unit buttons only Radio_dm starts chosen, which gives Einheit() a
    // unit from the beginning.
    static const std::vector<Komponente> zeilen = {
        {"Label_Dichte1", A::Label, "NotebookHaupt:Dichte", 16, 8, 300, 17, 0, KF_Keine, "Stoff auswählen", 0, -1},
        {"ListBoxDichte", A::ListBox, "NotebookHaupt:Dichte", 16, 28, 300, 400, 0, KF_Keine, "", 0, 0},
        {"Lbl_Dichte", A::Label, "NotebookHaupt:Dichte", 16, 436, 300, 34, 0, KF_Keine, "Dichte", 0, -1},
        {"Label46", A::Label, "NotebookHaupt:Dichte", 330, 31, 150, 17, 0, KF_Keine, "Dichte in kg/dm³", 0, -1},
        {"NumEdit_Vorschlag", A::NumEdit, "NotebookHaupt:Dichte", 484, 28, 80, 21, 3, KF_Keine, "", 0, 1},
        {"Label44", A::Label, "NotebookHaupt:Dichte", 330, 62, 150, 17, 0, KF_Keine, "Einheiten", 0, -1},
        {"Radio_M", A::RadioButton, "NotebookHaupt:Dichte", 330, 82, 110, 20, 0, KF_Keine, "m² und m", 0, 2},
        {"Radio_dm", A::RadioButton, "NotebookHaupt:Dichte", 444, 82, 110, 20, 0, KF_Gewaehlt, "dm² und dm", 0, 3},
        {"Radio_cm", A::RadioButton, "NotebookHaupt:Dichte", 558, 82, 110, 20, 0, KF_Keine, "cm² und cm", 0, 4},
        {"Radio_mm", A::RadioButton, "NotebookHaupt:Dichte", 672, 82, 110, 20, 0, KF_Keine, "mm² und mm", 0, 5},
        {"Label45", A::Label, "NotebookHaupt:Dichte", 330, 114, 300, 17, 0, KF_Keine, "Volumen", 0, -1},
        {"Label_Dichte_A", A::Label, "NotebookHaupt:Dichte", 330, 140, 150, 17, 0, KF_Keine, "Fläche A", 0, -1},
        {"Num_Dichte_A", A::NumEdit, "NotebookHaupt:Dichte", 484, 137, 120, 21, 3, KF_Keine, "", 0, 6},
        {"BitBtn53", A::BitBtn, "NotebookHaupt:Dichte", 608, 135, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"Label_Dichte_H", A::Label, "NotebookHaupt:Dichte", 330, 167, 150, 17, 0, KF_Keine, "Höhe h", 0, -1},
        {"Num_Dichte_H", A::NumEdit, "NotebookHaupt:Dichte", 484, 164, 120, 21, 3, KF_Keine, "", 0, 8},
        {"BitBtn54", A::BitBtn, "NotebookHaupt:Dichte", 608, 162, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 9},
        {"Label_Dichte_V", A::Label, "NotebookHaupt:Dichte", 330, 194, 150, 17, 0, KF_Keine, "Volumen V", 0, -1},
        {"Num_Dichte_V", A::NumEdit, "NotebookHaupt:Dichte", 484, 191, 120, 21, 3, KF_KeinEnter, "", 0, 10},
        {"BitBtn55", A::BitBtn, "NotebookHaupt:Dichte", 608, 189, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 11},
        {"Label50", A::Label, "NotebookHaupt:Dichte", 330, 230, 300, 17, 0, KF_Keine, "Gewicht", 0, -1},
        {"Label_Dichte_to", A::Label, "NotebookHaupt:Dichte", 330, 256, 150, 17, 0, KF_Keine, "Tonnen", 0, -1},
        {"Num_Dichte_to", A::NumEdit, "NotebookHaupt:Dichte", 484, 253, 120, 21, 2, KF_Keine, "", 0, 12},
        {"BitBtn47", A::BitBtn, "NotebookHaupt:Dichte", 608, 251, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 13},
        {"Label_Dichte_kg", A::Label, "NotebookHaupt:Dichte", 330, 283, 150, 17, 0, KF_Keine, "Kilogramm", 0, -1},
        {"Num_Dichte_kg", A::NumEdit, "NotebookHaupt:Dichte", 484, 280, 120, 21, 2, KF_Keine, "", 0, 14},
        {"BitBtn48", A::BitBtn, "NotebookHaupt:Dichte", 608, 278, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 15},
        {"Label_Dichte_gr", A::Label, "NotebookHaupt:Dichte", 330, 310, 150, 17, 0, KF_Keine, "Gramm", 0, -1},
        {"Num_Dichte_gr", A::NumEdit, "NotebookHaupt:Dichte", 484, 307, 120, 21, 2, KF_Keine, "", 0, 16},
        {"BitBtn49", A::BitBtn, "NotebookHaupt:Dichte", 608, 305, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 17},
        {"Button_NeuDichte", A::Button, "NotebookHaupt:Dichte", 484, 350, 97, 30, 0, KF_Keine, "&NEU", 0, 18},
        {"BitBtnDichte", A::BitBtn, "NotebookHaupt:Dichte", 590, 350, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 19},
    };
    // The static table lives until the program ends, so callers may keep the reference.
    return zeilen;
}

}  // namespace cf
