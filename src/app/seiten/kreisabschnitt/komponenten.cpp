// Page "Kreisabschnitt": circle segment, with the four small figures and their areas.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Hands out the component table of the circle segment page: a large figure with the input column
// beside it, and a notebook, hidden at first, whose four inner pages lie over that figure. A row
// gives name, kind and parent, then left, top, width and height within the parent, and later the
// flags and a text. Set-up, handlers, print and position list find the components by these
// strings, which the compiler cannot check, so a renamed row must be renamed there as well. The
// inner pages are built alike, which lets one routine drive them all through kAnsichten.
const std::vector<Komponente>& KomponentenKreisabschnitt() {
    // The notebook reaches from 1 to 453, while Label18 starts at 440, so 13 pixels overlap and
    // the row order decides what is on top. The input captions share a right edge: 440 + 132 and
    // 460 + 112 both give 572, four short of the fields at 576. The fields end at 686 and their
    // copy buttons start at 690, two pixels higher and four taller, so both are centred on one
    // line. The last column counts from 0 to 18 on the main page and starts again at 0 on each
    // inner page; a new row has to fit into that count.
    static const std::vector<Komponente> zeilen = {
        {"PaintBox_Kreisabschnitt", A::PaintBox, "NotebookHaupt:Kreisabschnitt", 8, 8, 329, 356, 0, KF_Keine, "", 0, -1},
        // The small figures lie over the large one but under the captions of the
        // input column, whose longer texts reach over the figures' margin.
        {"Notebook_Keisab", A::Notebook, "NotebookHaupt:Kreisabschnitt", 1, 1, 452, 540, 0, KF_Versteckt, "", 0, -1},
        {"Notebook_Keisab:Kreisausschnitt", A::NotebookSeite, "Notebook_Keisab", 0, 0, 452, 540, 0, KF_Keine, "Kreisausschnitt", 0, -1},
        {"Notebook_Keisab:Kreisabschnitt", A::NotebookSeite, "Notebook_Keisab", 0, 0, 452, 540, 0, KF_Keine, "Kreisabschnitt", 0, -1},
        {"Notebook_Keisab:OhneKreisab", A::NotebookSeite, "Notebook_Keisab", 0, 0, 452, 540, 0, KF_Keine, "OhneKreisab", 0, -1},
        {"Notebook_Keisab:OhneKreisausschnitt", A::NotebookSeite, "Notebook_Keisab", 0, 0, 452, 540, 0, KF_Keine, "OhneKreisausschnitt", 0, -1},
        {"Label20", A::Label, "NotebookHaupt:Kreisabschnitt", 456, 19, 116, 17, 0, KF_Keine, "Radius r", 0, -1},
        {"NumEditKA_Radius", A::NumEdit, "NotebookHaupt:Kreisabschnitt", 576, 16, 110, 21, 3, KF_Keine, "", 0, 0},
        {"BitBtn1", A::BitBtn, "NotebookHaupt:Kreisabschnitt", 690, 14, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 5},
        {"Label19", A::Label, "NotebookHaupt:Kreisabschnitt", 443, 49, 129, 17, 0, KF_Keine, "Winkel Alpha", 0, -1},
        {"NumEditKR_Alpha", A::NumEdit, "NotebookHaupt:Kreisabschnitt", 576, 46, 110, 21, 3, KF_Keine, "", 0, 1},
        {"BitBtn2", A::BitBtn, "NotebookHaupt:Kreisabschnitt", 690, 44, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 6},
        {"Label18", A::Label, "NotebookHaupt:Kreisabschnitt", 440, 79, 132, 17, 0, KF_Keine, "Sehnenlänge s", 0, -1},
        {"NumEditKR_Sehne", A::NumEdit, "NotebookHaupt:Kreisabschnitt", 576, 76, 110, 21, 3, KF_Keine, "", 0, 2},
        {"BitBtn3", A::BitBtn, "NotebookHaupt:Kreisabschnitt", 690, 74, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"Label17", A::Label, "NotebookHaupt:Kreisabschnitt", 446, 109, 126, 17, 0, KF_Keine, "Bogenlänge b", 0, -1},
        {"NumEditKR_Bogen", A::NumEdit, "NotebookHaupt:Kreisabschnitt", 576, 106, 110, 21, 3, KF_Keine, "", 0, 3},
        {"BitBtn4", A::BitBtn, "NotebookHaupt:Kreisabschnitt", 690, 104, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 8},
        {"Label16", A::Label, "NotebookHaupt:Kreisabschnitt", 460, 139, 112, 17, 0, KF_Keine, "Höhe h", 0, -1},
        {"NumEditKR_Hoehe", A::NumEdit, "NotebookHaupt:Kreisabschnitt", 576, 136, 110, 21, 3, KF_KeinEnter, "", 0, 4},
        {"BitBtn5", A::BitBtn, "NotebookHaupt:Kreisabschnitt", 690, 134, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 9},
        {"Bevel_reael_KA", A::Bevel, "NotebookHaupt:Kreisabschnitt", 456, 200, 340, 336, 0, KF_Keine, "", 0, -1},
        {"ButtonInputKreisab", A::Button, "NotebookHaupt:Kreisabschnitt", 464, 210, 160, 25, 0, KF_Keine, "Eingabe", 0, 10},
        {"Button_Kreisabschnitt", A::Button, "NotebookHaupt:Kreisabschnitt", 632, 210, 160, 25, 0, KF_Keine, "Kreisabschnitt", 0, 11},
        {"Button_Kreisausschnitt", A::Button, "NotebookHaupt:Kreisabschnitt", 464, 240, 160, 25, 0, KF_Keine, "Kreisausschnitt", 0, 12},
        {"Button_OhneKreisab", A::Button, "NotebookHaupt:Kreisabschnitt", 632, 240, 160, 25, 0, KF_Keine, "Ohne Kreisabschnitt", 0, 13},
        {"Button_OhneKreisaus", A::Button, "NotebookHaupt:Kreisabschnitt", 464, 270, 160, 25, 0, KF_Keine, "Ohne Kreisausschnitt", 0, 14},
        {"Label_lang_Kreisab", A::Label, "NotebookHaupt:Kreisabschnitt", 464, 313, 130, 17, 0, KF_Keine, "Länge des Körpers", 0, -1},
        {"NumEdi_lang_kreisab", A::NumEdit, "NotebookHaupt:Kreisabschnitt", 598, 310, 110, 21, 2, KF_Keine, "Ergebniss in Viewer", 0, 15},
        {"BitBtn68", A::BitBtn, "NotebookHaupt:Kreisabschnitt", 712, 308, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 16},
        {"ButtonKrNeu", A::Button, "NotebookHaupt:Kreisabschnitt", 464, 350, 97, 30, 0, KF_Keine, "&NEU", 0, 17},
        {"BitBtnKreisabschnitt", A::BitBtn, "NotebookHaupt:Kreisabschnitt", 600, 350, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 18},
        {"PaintBox_Kreisaus_klein", A::PaintBox, "Notebook_Keisab:Kreisausschnitt", 4, 4, 440, 440, 0, KF_Keine, "", 0, -1},
        {"Label_Kreisausschnitt", A::Label, "Notebook_Keisab:Kreisausschnitt", 8, 455, 190, 17, 0, KF_Keine, "Fläche Kreisausschnitt :", 0, -1},
        {"NumEdi_Kreisausschnitt", A::NumEdit, "Notebook_Keisab:Kreisausschnitt", 200, 452, 110, 21, 3, KF_ReadOnly, "", 0, 0},
        {"BitBtn6", A::BitBtn, "Notebook_Keisab:Kreisausschnitt", 314, 450, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 1},
        {"Button_Real02", A::Button, "Notebook_Keisab:Kreisausschnitt", 350, 450, 80, 25, 0, KF_Keine, "Real", 0, 2},
        {"PaintBoxKreisab_klein", A::PaintBox, "Notebook_Keisab:Kreisabschnitt", 4, 4, 440, 440, 0, KF_Keine, "", 0, -1},
        {"Label_Kreisabschnitt", A::Label, "Notebook_Keisab:Kreisabschnitt", 8, 455, 190, 17, 0, KF_Keine, "Fläche Kreisabschnitt :", 0, -1},
        {"NumEdi_Kreisab", A::NumEdit, "Notebook_Keisab:Kreisabschnitt", 200, 452, 110, 21, 3, KF_ReadOnly, "", 0, 0},
        {"BitBtn7", A::BitBtn, "Notebook_Keisab:Kreisabschnitt", 314, 450, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 1},
        {"Button_Real01", A::Button, "Notebook_Keisab:Kreisabschnitt", 350, 450, 80, 25, 0, KF_Keine, "Real", 0, 2},
        {"PaintBox_OhneKreisab", A::PaintBox, "Notebook_Keisab:OhneKreisab", 4, 4, 440, 440, 0, KF_Keine, "", 0, -1},
        {"Label1", A::Label, "Notebook_Keisab:OhneKreisab", 8, 455, 190, 17, 0, KF_Keine, "Fläche ohne Kreisabschnitt :", 0, -1},
        {"NumEdit_OhneKreisab", A::NumEdit, "Notebook_Keisab:OhneKreisab", 200, 452, 110, 21, 3, KF_ReadOnly, "", 0, 0},
        {"BitBtn8", A::BitBtn, "Notebook_Keisab:OhneKreisab", 314, 450, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 1},
        {"Button_RealOhneKab", A::Button, "Notebook_Keisab:OhneKreisab", 350, 450, 80, 25, 0, KF_Keine, "Real", 0, 2},
        {"PaintBox_OhneKreisausschnitt", A::PaintBox, "Notebook_Keisab:OhneKreisausschnitt", 4, 4, 440, 440, 0, KF_Keine, "", 0, -1},
        {"Label10", A::Label, "Notebook_Keisab:OhneKreisausschnitt", 8, 455, 190, 17, 0, KF_Keine, "Fläche ohne Kreisausschnitt :", 0, -1},
        {"NumEdi_OhneKaus", A::NumEdit, "Notebook_Keisab:OhneKreisausschnitt", 200, 452, 110, 21, 3, KF_ReadOnly, "", 0, 0},
        {"BitBtn11", A::BitBtn, "Notebook_Keisab:OhneKreisausschnitt", 314, 450, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 1},
        {"Butt_Real_ohneAusschnitt", A::Button, "Notebook_Keisab:OhneKreisausschnitt", 350, 450, 80, 25, 0, KF_Keine, "Real", 0, 2},
    };
    // The table is built on the first call and shared by later ones, so a caller may keep the
    // reference or pointers to its rows until the program ends. An inner page carries two names:
    // the full one, such as Notebook_Keisab:OhneKreisab, is the parent of its components, and the
    // short one, OhneKreisab, is what the views pass to InnereSeite. Both must change together.
    return zeilen;
}

}  // namespace cf
