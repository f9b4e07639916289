// Page "Kreis": circle, annulus, rectangle and parallelogram share these fields.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Four figures use one set of rows, so a field's name does not fix its meaning:
// NumEdit_Kreis_Umfang holds the circumference of the circle, the inner diameter of the annulus,
// the diagonal of the rectangle and the width of the parallelogram. The set-ups, handlers and
// print code find the components by these strings, so a renamed row needs the same change there.
// Note the case: LabelReck_A but NumEditReck_a. RechteckFelder uses its five fields without a null
// test, so their rows must exist.
const std::vector<Komponente>& KomponentenKreis() {
    // Rows keep a fixed grid: with the input at top 20, the bevel is at 14, the label at 23 and
    // the button at 18, and the next input follows at 60. Labels end 4 pixels before their input,
    // as in 560 + 46 = 606 against 610, so a new width needs a new left. KF_KeinEnter stands on
    // NumEditUmfang and NumEdit11Alpha because their Enter handler sends the focus back to
    // NumEditReck_a. NumEdit_Kreis_Flaeche lacks it, since the set-ups switch its Enter step per
    // module.
    static const std::vector<Komponente> zeilen = {
        {"PaintBoxKreis", A::PaintBox, "NotebookHaupt:Kreis", 16, 16, 329, 305, 0, KF_Keine, "", 0, -1},
        {"BevelReck_A", A::Bevel, "NotebookHaupt:Kreis", 526, 14, 240, 33, 0, KF_Keine, "", 0, -1},
        {"LabelReck_A", A::Label, "NotebookHaupt:Kreis", 560, 23, 46, 17, 0, KF_Keine, "Länge L", 0, -1},
        {"NumEditReck_a", A::NumEdit, "NotebookHaupt:Kreis", 610, 20, 120, 21, 3, KF_Keine, "", 0, 0},
        {"KreisBitBtn01", A::BitBtn, "NotebookHaupt:Kreis", 734, 18, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 6},
        {"LabelKreis_D", A::Label, "NotebookHaupt:Kreis", 532, 63, 74, 17, 0, KF_Keine, "Durchmesser D", 0, -1},
        {"NumEdit_Kreis_D", A::NumEdit, "NotebookHaupt:Kreis", 610, 60, 120, 21, 3, KF_Keine, "", 0, 1},
        {"BitBtn52", A::BitBtn, "NotebookHaupt:Kreis", 734, 58, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"LabelKreis_Umfang", A::Label, "NotebookHaupt:Kreis", 552, 103, 54, 17, 0, KF_Keine, "Umfang", 0, -1},
        {"NumEdit_Kreis_Umfang", A::NumEdit, "NotebookHaupt:Kreis", 610, 100, 120, 21, 3, KF_Keine, "", 0, 2},
        {"BitBtn51", A::BitBtn, "NotebookHaupt:Kreis", 734, 98, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 8},
        {"LabelKreis_Flaeche", A::Label, "NotebookHaupt:Kreis", 556, 143, 50, 17, 0, KF_Keine, "Fläche", 0, -1},
        {"NumEdit_Kreis_Flaeche", A::NumEdit, "NotebookHaupt:Kreis", 610, 140, 120, 21, 3, KF_Keine, "", 0, 3},
        {"BitBtn50", A::BitBtn, "NotebookHaupt:Kreis", 734, 138, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 9},
        {"BevelUmfang", A::Bevel, "NotebookHaupt:Kreis", 526, 174, 240, 33, 0, KF_Keine, "", 0, -1},
        {"LabelUmfang", A::Label, "NotebookHaupt:Kreis", 552, 183, 54, 17, 0, KF_Keine, "Umfang", 0, -1},
        {"NumEditUmfang", A::NumEdit, "NotebookHaupt:Kreis", 610, 180, 120, 21, 3, KF_KeinEnter, "", 0, 4},
        {"KreisBitBtn02", A::BitBtn, "NotebookHaupt:Kreis", 734, 178, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 10},
        {"Bevel11Alpha", A::Bevel, "NotebookHaupt:Kreis", 526, 214, 240, 33, 0, KF_Versteckt, "", 0, -1},
        {"Label11Alpha", A::Label, "NotebookHaupt:Kreis", 548, 223, 58, 17, 0, KF_Versteckt, "Alpha", 0, -1},
        {"NumEdit11Alpha", A::NumEdit, "NotebookHaupt:Kreis", 610, 220, 120, 21, 3, KF_Versteckt | KF_KeinEnter, "", 0, 5},
        {"BitBtn61", A::BitBtn, "NotebookHaupt:Kreis", 734, 218, 25, 25, 0, KF_Versteckt, "Wert in Zwischenablage kopieren", 0, 11},
        {"Label_uni_lang", A::Label, "NotebookHaupt:Kreis", 213, 343, 110, 17, 0, KF_Keine, "Länge des Körpers", 0, -1},
        {"NumEdi_uni_lang", A::NumEdit, "NotebookHaupt:Kreis", 327, 340, 120, 21, 2, KF_Keine, "Ergebniss in Viewer", 0, 12},
        {"BitBtn_uni_lang", A::BitBtn, "NotebookHaupt:Kreis", 451, 338, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 13},
        {"BitBtnKreis", A::BitBtn, "NotebookHaupt:Kreis", 610, 470, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 14},
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid.
    return zeilen;
}

}  // namespace cf
