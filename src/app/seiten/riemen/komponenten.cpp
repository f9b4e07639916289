// Page "Riem": belt drive.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// The binding, the print form and the position list find these components again by the same name
// strings. If a field is renamed only here, Feld returns nullptr and the binding skips it
// silently, so leaving it no longer starts the computation.
const std::vector<Komponente>& KomponentenRiem() {
    // The four numbers after the page are left, top, width and height: a field at 654 is 110 wide
    // and ends at 764, 4 short of the button beside it at 768. The last number runs from 0 to 11
    // through fields and buttons, with -1 for labels and the paint box. KF_KeinEnter stands only
    // at NumEdi_riemlang, whose Enter key the page binds to its focus rule.
    static const std::vector<Komponente> zeilen = {
        {"PaintBoxRiem", A::PaintBox, "NotebookHaupt:Riem", 16, 16, 471, 361, 0, KF_Keine, "", 1027, -1},
        {"Label_R1", A::Label, "NotebookHaupt:Riem", 500, 23, 150, 17, 0, KF_Keine, "Durchmesser D1", 1027, -1},
        {"NumEdi_RiemD1", A::NumEdit, "NotebookHaupt:Riem", 654, 20, 110, 21, 3, KF_Keine, "", 1027, 0},
        {"BitBtn29", A::BitBtn, "NotebookHaupt:Riem", 768, 18, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 1027, 1},
        {"Label_R2", A::Label, "NotebookHaupt:Riem", 500, 53, 150, 17, 0, KF_Keine, "Durchmesser D2", 1027, -1},
        {"NumEdi_RiemD2", A::NumEdit, "NotebookHaupt:Riem", 654, 50, 110, 21, 3, KF_Keine, "", 1027, 2},
        {"BitBtn34", A::BitBtn, "NotebookHaupt:Riem", 768, 48, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 1027, 3},
        {"Label_R3", A::Label, "NotebookHaupt:Riem", 500, 83, 150, 17, 0, KF_Keine, "Länge L", 1027, -1},
        {"NumEdi_RiemL", A::NumEdit, "NotebookHaupt:Riem", 654, 80, 110, 21, 3, KF_Keine, "", 1027, 4},
        {"BitBtn35", A::BitBtn, "NotebookHaupt:Riem", 768, 78, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 1027, 5},
        {"Label_R4", A::Label, "NotebookHaupt:Riem", 500, 113, 150, 17, 0, KF_Keine, "Riemenlänge", 1027, -1},
        {"NumEdi_riemlang", A::NumEdit, "NotebookHaupt:Riem", 654, 110, 110, 21, 3, KF_KeinEnter, "", 1027, 6},
        {"BitBtn36", A::BitBtn, "NotebookHaupt:Riem", 768, 108, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 1027, 7},
        {"Label_R_I", A::Label, "NotebookHaupt:Riem", 500, 153, 150, 17, 0, KF_Keine, "Übersetzungsverhältnis i:", 1027, -1},
        {"NumEdi_D1zu", A::NumEdit, "NotebookHaupt:Riem", 654, 150, 110, 21, 3, KF_Keine, "", 1027, 8},
        {"BitBtn37", A::BitBtn, "NotebookHaupt:Riem", 768, 148, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 1027, 9},
        {"ButtonRiemNeu", A::Button, "NotebookHaupt:Riem", 654, 200, 97, 30, 0, KF_Keine, "&NEU", 1027, 10},
        {"BitBtn63", A::BitBtn, "NotebookHaupt:Riem", 500, 240, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 1027, 11},
    };
    // The table is static, so the returned reference stays valid after the call.
    return zeilen;
}

}  // namespace cf
