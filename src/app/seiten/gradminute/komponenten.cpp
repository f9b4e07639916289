// Page "GradMinute": decimal degrees, gon and degrees-minutes-seconds.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Returns the rows from which the page's widgets are described: names, kinds, places, flags and
// German captions. The names are the link to the rest of the page: the handlers, the checks, the
// texts and the Viewer transfer all look components up by them, so a renamed row must be renamed
// there too. Captions repeat the German column of TexteGradMinute and change together with it. The
// last column is -1 for a label and counts from 0 to 8 through the fields and buttons, so a
// control inserted between them means renumbering those after it.
const std::vector<Komponente>& KomponentenGradMinute() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Komponente> zeilen = {
        {"Label65", A::Label, "NotebookHaupt:GradMinute", 16, 16, 500, 20, 0, KF_Keine, "Umwandlung Grad - Minute - Grad", 1025, -1},
        {"Label_GtoM_1", A::Label, "NotebookHaupt:GradMinute", 16, 53, 220, 17, 0, KF_Keine, "Winkel bei Vollkreis 360°", 1025, -1},
        {"NumEditGtoM_Dezi", A::NumEdit, "NotebookHaupt:GradMinute", 240, 50, 140, 21, 4, KF_Keine, "", 1025, 0},
        {"Label_GtoM_2", A::Label, "NotebookHaupt:GradMinute", 16, 83, 220, 17, 0, KF_Keine, "Winkel bei Vollkreis 400 gon", 1025, -1},
        {"NumEditGtoM_400", A::NumEdit, "NotebookHaupt:GradMinute", 240, 80, 140, 21, 4, KF_Keine, "", 1025, 1},
        {"Label66", A::Label, "NotebookHaupt:GradMinute", 16, 120, 220, 17, 0, KF_Keine, "oder", 1025, -1},
        {"Label22", A::Label, "NotebookHaupt:GradMinute", 16, 150, 60, 17, 0, KF_Keine, "Grad", 1025, -1},
        {"Label23", A::Label, "NotebookHaupt:GradMinute", 80, 150, 60, 17, 0, KF_Keine, "Minuten", 1025, -1},
        {"Label24", A::Label, "NotebookHaupt:GradMinute", 144, 150, 60, 17, 0, KF_Keine, "Sekunden", 1025, -1},
        {"NumEditGtoM_Grad", A::NumEdit, "NotebookHaupt:GradMinute", 16, 170, 50, 21, 0, KF_Keine, "", 1025, 2},
        {"NumEditGtoM_Minute", A::NumEdit, "NotebookHaupt:GradMinute", 80, 170, 40, 21, 0, KF_Keine, "", 1025, 3},
        {"NumEditGtoM_Sekunde", A::NumEdit, "NotebookHaupt:GradMinute", 144, 170, 40, 21, 0, KF_Keine, "", 1025, 4},
        {"Label47", A::Label, "NotebookHaupt:GradMinute", 16, 210, 220, 17, 0, KF_Keine, "Ergebnis", 1025, -1},
        {"Edi_GtoM", A::Edit, "NotebookHaupt:GradMinute", 16, 230, 300, 21, 0, KF_ReadOnly, "", 1025, 5},
        {"ButtonUmwandeln", A::Button, "NotebookHaupt:GradMinute", 16, 270, 120, 30, 0, KF_Keine, "&Umwandeln", 1025, 6},
        {"ButtonGtoM_Neu", A::Button, "NotebookHaupt:GradMinute", 144, 270, 97, 30, 0, KF_Keine, "&NEU", 1025, 7},
        {"BitBtn65", A::BitBtn, "NotebookHaupt:GradMinute", 250, 270, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 1025, 8},
    };
    return zeilen;
}

}  // namespace cf
