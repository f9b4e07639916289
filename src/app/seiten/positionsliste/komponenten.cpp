// Page "POS1": the position list (viewer); and three spare fields on the empty page.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

const std::vector<Komponente>& KomponentenPos1() {
    static const std::vector<Komponente> zeilen = {
        {"Notebook_POS", A::Notebook, "NotebookHaupt:POS1", 0, 0, 802, 542, 0, KF_Keine, "", 1028, -1},
        {"Notebook_POS:POSliste", A::NotebookSeite, "Notebook_POS", 0, 0, 802, 542, 0, KF_Keine, "POSliste", 1028, -1},
        // Top, right and bottom strips; their run-time places follow the
        // notebook's size (the position list grows with the window).
        {"Panel_POS1", A::Panel, "Notebook_POS:POSliste", 0, 0, 802, 73, 0, KF_Keine, "", 1028, -1},
        {"Bevel_POS1", A::Bevel, "Panel_POS1", 16, 12, 760, 48, 0, KF_Keine, "", 0, -1},
        {"Label_POS_Name", A::Label, "Panel_POS1", 40, 26, 80, 13, 0, KF_Keine, "Bezeichnung :", 0, -1},
        {"Edi_POS_oben1", A::Edit, "Panel_POS1", 128, 21, 561, 23, 0, KF_Keine, "", 1028, 0},
        {"Panel_POSrechts", A::Panel, "Notebook_POS:POSliste", 798, 73, 4, 465, 0, KF_Versteckt, "", 0, -1},
        {"Label_POS_angabe", A::Label, "Panel_POSrechts", 0, 8, 4, 16, 0, KF_Keine, "Einheit :", 0, -1},
        {"StatusBarPOS", A::StatusBar, "Notebook_POS:POSliste", 0, 538, 802, 4, 0, KF_Keine, "", 0, -1},
        {"RichEdi_POS", A::RichEdit, "Notebook_POS:POSliste", 0, 73, 798, 465, 0, KF_Keine, "", 1028, 0},
    };
    return zeilen;
}

}  // namespace cf
