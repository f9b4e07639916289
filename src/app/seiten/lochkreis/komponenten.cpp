// Page "Lochkreis": bolt circle, with the graphic, text and coordinate views.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Lists the page's controls as data, each row naming its parent as "notebook:page". A parent
// defined here stands before its children, while "NotebookHaupt:Lochkreis" has to come from
// elsewhere. Handlers, set-up, texts and print code find the controls by these strings, so a
// renamed row breaks them only at run time. The inner page names Grafik, Text and Koordinaten_GL
// are also the ones the view handlers pass when they turn or test the page.
const std::vector<Komponente>& KomponentenLochkreis() {
    // Positions count from the parent's corner: the paint box at 8 with width 377 leaves 8 free in
    // a page 393 wide. A spin button starts 2 after its field, as 664 + 60 + 2 = 726 for the
    // count. The last number runs from 0 within each parent and is -1 for labels, paint boxes and
    // spin buttons. Num_GL_Alpha starts disabled because it is a result, and Num_GL_Anzahl has
    // KF_KeinEnter because its own Enter handler jumps to the diameter.
    static const std::vector<Komponente> zeilen = {
        {"Notebook_Lochkreis", A::Notebook, "NotebookHaupt:Lochkreis", 8, 8, 393, 404, 0, KF_Keine, "", 0, -1},
        {"Notebook_Lochkreis:Grafik", A::NotebookSeite, "Notebook_Lochkreis", 0, 0, 393, 404, 0, KF_Keine, "Grafik", 0, -1},
        {"Notebook_Lochkreis:Text", A::NotebookSeite, "Notebook_Lochkreis", 0, 0, 393, 404, 0, KF_Keine, "Text", 0, -1},
        {"Notebook_Lochkreis:Koordinaten_GL", A::NotebookSeite, "Notebook_Lochkreis", 0, 0, 393, 404, 0, KF_Keine, "Koordinaten_GL", 0, -1},
        {"PaintBox_Lochkreis", A::PaintBox, "Notebook_Lochkreis:Grafik", 8, 8, 377, 329, 0, KF_Keine, "", 0, -1},
        {"Memo_GL", A::Memo, "Notebook_Lochkreis:Text", 8, 8, 377, 329, 0, KF_Keine, "", 0, 0},
        {"RadioBut_GL_Ein", A::RadioButton, "Notebook_Lochkreis:Text", 8, 344, 220, 20, 0, KF_Gewaehlt, "Nummerieren E&IN  -  N...", 0, 1},
        {"RadioBut_GL_Aus", A::RadioButton, "Notebook_Lochkreis:Text", 8, 368, 220, 20, 0, KF_Keine, "Nummerieren &AUS", 0, 2},
        {"PaintBox_GL_XY", A::PaintBox, "Notebook_Lochkreis:Koordinaten_GL", 8, 8, 377, 329, 0, KF_Keine, "", 0, -1},
        {"Label3", A::Label, "Notebook_Lochkreis:Koordinaten_GL", 8, 347, 130, 17, 0, KF_Keine, "Mittelpunkt X-Achse", 0, -1},
        {"NumEdit_GL_X", A::NumEdit, "Notebook_Lochkreis:Koordinaten_GL", 142, 344, 100, 21, 3, KF_Minus, "", 0, 0},
        {"Label2", A::Label, "Notebook_Lochkreis:Koordinaten_GL", 8, 375, 130, 17, 0, KF_Keine, "Mittelpunkt Y-Achse", 0, -1},
        {"NumEdit_GL_Y", A::NumEdit, "Notebook_Lochkreis:Koordinaten_GL", 142, 372, 100, 21, 3, KF_Minus, "", 0, 1},
        {"Label15", A::Label, "NotebookHaupt:Lochkreis", 559, 21, 100, 17, 0, KF_Keine, "Durchmesser D", 0, -1},
        {"Num_GL_D", A::NumEdit, "NotebookHaupt:Lochkreis", 664, 18, 100, 21, 3, KF_Keine, "", 0, 0},
        {"BitBtn38", A::BitBtn, "NotebookHaupt:Lochkreis", 768, 16, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 1},
        {"Label_GL_Anzahl", A::Label, "NotebookHaupt:Lochkreis", 410, 61, 250, 17, 0, KF_Keine, "Anzahl der Löcher von 1 bis 600", 0, -1},
        {"Num_GL_Anzahl", A::NumEdit, "NotebookHaupt:Lochkreis", 664, 58, 60, 21, 0, KF_KeinEnter, "", 0, 2},
        {"SpinButton_GL_Anzahl", A::SpinButton, "NotebookHaupt:Lochkreis", 726, 56, 20, 25, 0, KF_Keine, "", 0, -1},
        {"Label_GL_14", A::Label, "NotebookHaupt:Lochkreis", 410, 101, 250, 17, 0, KF_Keine, "Winkel Chi von -90° bis 90°", 0, -1},
        {"Num_GL_Chi", A::NumEdit, "NotebookHaupt:Lochkreis", 664, 98, 80, 21, 4, KF_Minus, "", 0, 3},
        {"SpinButton_GL_Chi", A::SpinButton, "NotebookHaupt:Lochkreis", 746, 96, 20, 25, 0, KF_Keine, "", 0, -1},
        {"Bevel_GL_Alpha", A::Bevel, "NotebookHaupt:Lochkreis", 556, 132, 240, 40, 0, KF_Keine, "", 0, -1},
        {"Label_GL_Alpha", A::Label, "NotebookHaupt:Lochkreis", 568, 145, 92, 17, 0, KF_Keine, "Teilung Alpha", 0, -1},
        {"Num_GL_Alpha", A::NumEdit, "NotebookHaupt:Lochkreis", 664, 142, 100, 21, 3, KF_Deaktiviert, "", 0, 4},
        {"BitBtn39", A::BitBtn, "NotebookHaupt:Lochkreis", 768, 140, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 5},
        {"BitBtn_GL_in_POS", A::BitBtn, "NotebookHaupt:Lochkreis", 614, 300, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 6},
    };
    // Callers share this one table; the caption of Label_GL_14 is only its starting text, since
    // LochkreisAnzahlGeaendert rewrites it.
    return zeilen;
}

}  // namespace cf
