// Page "Trapez": trapeze with its sketch.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// The vector is built on the first call and the same object is returned from then on. Its names
// tie the page together: TrapezSeiteVerbinden, the exit handlers and TrapezDruckSammeln find their
// parts by these strings, and the page's handlers pass over a part they do not find without a
// message. The spelling mixes TR and Tr, as in Label_TR_L1 beside Label_Tr_L2 or Num_TR_LM beside
// Label_Tr_Lm, so a renamed row has to be followed letter by letter in those users.
const std::vector<Komponente>& KomponentenTrapez() {
    // Each value has a line of its own, 30 below the one before, with the label 3 lower and the
    // copy button 2 higher than the field: Num_TR_L1 at 12 goes with 15 and 10, Num_TR_L2 at 42
    // with 45 and 40. Across, the label ends at 370 + 180 = 550, the field runs from 554 to 674
    // and the button starts at 678. The last column counts 0 to 27 through fields and buttons and
    // is -1 for the labels and the sketch, so a value put in between shifts every later number.
    static const std::vector<Komponente> zeilen = {
        {"PaintBoxTrapez", A::PaintBox, "NotebookHaupt:Trapez", 16, 16, 331, 250, 0, KF_Keine, "", 0, -1},
        {"Label_TR_L1", A::Label, "NotebookHaupt:Trapez", 370, 15, 180, 17, 0, KF_Keine, "Große Seitenlänge L1", 0, -1},
        {"Num_TR_L1", A::NumEdit, "NotebookHaupt:Trapez", 554, 12, 120, 21, 3, KF_Keine, "", 0, 0},
        {"BitBtn17", A::BitBtn, "NotebookHaupt:Trapez", 678, 10, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 1},
        {"Label_Tr_L2", A::Label, "NotebookHaupt:Trapez", 370, 45, 180, 17, 0, KF_Keine, "Kleine Seitenlänge L2", 0, -1},
        {"Num_TR_L2", A::NumEdit, "NotebookHaupt:Trapez", 554, 42, 120, 21, 3, KF_Keine, "", 0, 2},
        {"BitBtn18", A::BitBtn, "NotebookHaupt:Trapez", 678, 40, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 3},
        {"Label_Tr_Lm", A::Label, "NotebookHaupt:Trapez", 370, 75, 180, 17, 0, KF_Keine, "Mittlere Seitenlänge Lm", 0, -1},
        {"Num_TR_LM", A::NumEdit, "NotebookHaupt:Trapez", 554, 72, 120, 21, 3, KF_Keine, "", 0, 4},
        {"BitBtn19", A::BitBtn, "NotebookHaupt:Trapez", 678, 70, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 5},
        {"Label_Tr_b", A::Label, "NotebookHaupt:Trapez", 370, 105, 180, 17, 0, KF_Keine, "Breite b", 0, -1},
        {"Num_TR_Breit", A::NumEdit, "NotebookHaupt:Trapez", 554, 102, 120, 21, 3, KF_Keine, "", 0, 6},
        {"BitBtn20", A::BitBtn, "NotebookHaupt:Trapez", 678, 100, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"Label_Tr_A", A::Label, "NotebookHaupt:Trapez", 370, 135, 180, 17, 0, KF_Keine, "Fläche A", 0, -1},
        {"Num_TR_A", A::NumEdit, "NotebookHaupt:Trapez", 554, 132, 120, 21, 3, KF_Keine, "", 0, 8},
        {"BitBtn21", A::BitBtn, "NotebookHaupt:Trapez", 678, 130, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 9},
        {"LabelX1", A::Label, "NotebookHaupt:Trapez", 370, 165, 180, 17, 0, KF_Keine, "X1", 0, -1},
        {"Num_TR_X1", A::NumEdit, "NotebookHaupt:Trapez", 554, 162, 120, 21, 3, KF_Minus, "", 0, 10},
        {"BitBtn22", A::BitBtn, "NotebookHaupt:Trapez", 678, 160, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 11},
        {"LabelX2", A::Label, "NotebookHaupt:Trapez", 370, 195, 180, 17, 0, KF_Keine, "X2", 0, -1},
        {"Num_TR_X2", A::NumEdit, "NotebookHaupt:Trapez", 554, 192, 120, 21, 3, KF_Minus, "", 0, 12},
        {"BitBtn23", A::BitBtn, "NotebookHaupt:Trapez", 678, 190, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 13},
        {"Label_Tr_Alpha", A::Label, "NotebookHaupt:Trapez", 370, 225, 180, 17, 0, KF_Keine, "Alpha", 0, -1},
        {"Num_TR_Alpha", A::NumEdit, "NotebookHaupt:Trapez", 554, 222, 120, 21, 3, KF_Keine, "", 0, 14},
        {"BitBtn24", A::BitBtn, "NotebookHaupt:Trapez", 678, 220, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 15},
        {"Label_Tr_Beta", A::Label, "NotebookHaupt:Trapez", 370, 255, 180, 17, 0, KF_Keine, "Beta", 0, -1},
        {"Num_TR_Beta", A::NumEdit, "NotebookHaupt:Trapez", 554, 252, 120, 21, 3, KF_Keine, "", 0, 16},
        {"BitBtn25", A::BitBtn, "NotebookHaupt:Trapez", 678, 250, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 17},
        {"Label_Tr_Gamma", A::Label, "NotebookHaupt:Trapez", 370, 285, 180, 17, 0, KF_Keine, "Gamma", 0, -1},
        {"Num_TR_Gamma", A::NumEdit, "NotebookHaupt:Trapez", 554, 282, 120, 21, 3, KF_Keine, "", 0, 18},
        {"BitBtn26", A::BitBtn, "NotebookHaupt:Trapez", 678, 280, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 19},
        {"Label_Tr_Delta", A::Label, "NotebookHaupt:Trapez", 370, 315, 180, 17, 0, KF_Keine, "Delta", 0, -1},
        {"Num_TR_Delta", A::NumEdit, "NotebookHaupt:Trapez", 554, 312, 120, 21, 3, KF_KeinEnter, "", 0, 20},
        {"BitBtn27", A::BitBtn, "NotebookHaupt:Trapez", 678, 310, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 21},
        {"Label_TR_U", A::Label, "NotebookHaupt:Trapez", 370, 345, 180, 17, 0, KF_Keine, "Umfang", 0, -1},
        {"Num_TR_U", A::NumEdit, "NotebookHaupt:Trapez", 554, 342, 120, 21, 3, KF_Keine, "", 0, 22},
        {"BitBtn28", A::BitBtn, "NotebookHaupt:Trapez", 678, 340, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 23},
        {"Label_Tr_lang", A::Label, "NotebookHaupt:Trapez", 370, 375, 180, 17, 0, KF_Keine, "Länge des Körpers", 0, -1},
        {"Num_Tr_lang", A::NumEdit, "NotebookHaupt:Trapez", 554, 372, 120, 21, 2, KF_Keine, "Ergebniss in Viewer", 0, 24},
        {"BitBtn62", A::BitBtn, "NotebookHaupt:Trapez", 678, 370, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 25},
        {"BitBtnTrapez", A::BitBtn, "NotebookHaupt:Trapez", 370, 410, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 26},
        {"Button_NEU_Trapez", A::Button, "NotebookHaupt:Trapez", 554, 410, 97, 30, 0, KF_Keine, "&NEU", 0, 27},
    };
    // These rows give the starting state, and the handlers change it later. Num_TR_U carries no
    // read-only flag here, yet ErgebnisFelderAnbieten locks it each time it runs and opens
    // Num_Tr_lang once a result stands; StreckenSperren and NurLesen lock and free the runs, and
    // NurLesen the angles too. KF_KeinEnter on Num_TR_Delta goes with the OnEnterTaste that
    // TrapezSeiteVerbinden gives this one field, which leads back to Num_TR_L1.
    return zeilen;
}

}  // namespace cf
