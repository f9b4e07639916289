// Page "POS1": the position list (viewer); and three spare fields on the empty page.

#include "app/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// A parent named in this table stands in a row before its children, so keep that order when adding
// rows. The heights 40 + 480 + 22 fill the page's 542. Panel_POSrechts covers the right 162 units
// of RichEdi_POS and is therefore marked hidden.
const std::vector<Komponente>& KomponentenPos1() {
    static const std::vector<Komponente> zeilen = {
        {"Notebook_POS", A::Notebook, "NotebookHaupt:POS1", 0, 0, 802, 542, 0, KF_Keine, "", 1028, -1},
        {"Notebook_POS:POSliste", A::NotebookSeite, "Notebook_POS", 0, 0, 802, 542, 0, KF_Keine, "POSliste", 1028, -1},
        {"Panel_POS1", A::Panel, "Notebook_POS:POSliste", 0, 0, 802, 40, 0, KF_Keine, "", 1028, -1},
        {"Edi_POS_oben1", A::Edit, "Panel_POS1", 8, 8, 600, 24, 0, KF_Keine, "", 1028, 0},
        {"RichEdi_POS", A::RichEdit, "Notebook_POS:POSliste", 0, 40, 802, 480, 0, KF_Keine, "", 1028, 0},
        {"StatusBarPOS", A::StatusBar, "Notebook_POS:POSliste", 0, 520, 802, 22, 0, KF_Keine, "", 0, -1},
        {"Panel_POSrechts", A::Panel, "Notebook_POS:POSliste", 640, 40, 162, 480, 0, KF_Versteckt, "", 0, -1},
    };
    return zeilen;
}

}  // namespace cf
