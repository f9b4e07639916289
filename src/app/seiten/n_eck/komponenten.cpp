// Page "N_Eck": regular polygon and ellipse, with the graphic, text and coordinate views.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Describes the page as a table with one row per component: name, kind, parent, place and size,
// decimals, flags, caption and position in the tab order. The inner notebook with its figure, list
// and coordinate pages fills the left side, and the value fields stand to the right of it. The
// handlers find components by these names, and many of them skip a name that is not found, so a
// renamed row can lose its behaviour without any message. The view buttons Button_nGrafik,
// Button_nText and Button_nX_Y have no rows here.
const std::vector<Komponente>& KomponentenNEck() {
    // A parent inside the table stands before its children, and a page is addressed as notebook,
    // colon, page name. The notebook ends at 8 + 393 = 401, left of the column at 410. A value row
    // keeps its label 3 below the field's top and its button 2 above: 135, 132 and 130 for
    // Num_nInnkreis, whose right edge 564 + 120 = 684 leaves 4 before the button at 688.
    // Label_elly1 to Label_elly3 start hidden on the exact places of Label_nek_1 to Label_nek_3,
    // because EllipseFelderZeigen shows one set or the other over the same fields.
    static const std::vector<Komponente> zeilen = {
        {"NotebookN_Eck", A::Notebook, "NotebookHaupt:N_Eck", 8, 8, 393, 404, 0, KF_Keine, "", 0, -1},
        {"NotebookN_Eck:Grafik", A::NotebookSeite, "NotebookN_Eck", 0, 0, 393, 404, 0, KF_Keine, "Grafik", 0, -1},
        {"NotebookN_Eck:Text", A::NotebookSeite, "NotebookN_Eck", 0, 0, 393, 404, 0, KF_Keine, "Text", 0, -1},
        {"NotebookN_Eck:Koordinaten_nEck", A::NotebookSeite, "NotebookN_Eck", 0, 0, 393, 404, 0, KF_Keine, "Koordinaten_nEck", 0, -1},
        {"PaintBox_nGrafik", A::PaintBox, "NotebookN_Eck:Grafik", 8, 8, 377, 329, 0, KF_Keine, "", 0, -1},
        {"SpeedB_G3", A::SpeedButton, "NotebookN_Eck:Grafik", 8, 344, 32, 32, 0, KF_Keine, "Gegen Uhrzeigersinn ( G3 )", 0, -1},
        {"SpeedB_G2", A::SpeedButton, "NotebookN_Eck:Grafik", 44, 344, 32, 32, 0, KF_Keine, "Uhrzeigersinn ( G2 )", 0, -1},
        {"Memo1", A::Memo, "NotebookN_Eck:Text", 8, 8, 377, 329, 0, KF_Keine, "", 0, 0},
        {"RadioButton2", A::RadioButton, "NotebookN_Eck:Text", 8, 344, 220, 20, 0, KF_Gewaehlt, "Nummerieren E&IN  -  N...", 0, 1},
        {"RadioButton1", A::RadioButton, "NotebookN_Eck:Text", 8, 368, 220, 20, 0, KF_Keine, "Nummerieren &AUS", 0, 2},
        {"PaintBox_nKoordi", A::PaintBox, "NotebookN_Eck:Koordinaten_nEck", 8, 8, 377, 321, 0, KF_Keine, "", 0, -1},
        {"Label12", A::Label, "NotebookN_Eck:Koordinaten_nEck", 8, 339, 130, 17, 0, KF_Keine, "Mittelpunkt X-Achse", 0, -1},
        {"NumEdit_nXmitte", A::NumEdit, "NotebookN_Eck:Koordinaten_nEck", 142, 336, 100, 21, 3, KF_Minus, "", 0, 0},
        {"ComboBox_X_achse", A::ComboBox, "NotebookN_Eck:Koordinaten_nEck", 250, 336, 60, 21, 0, KF_Keine, "X+", 0, 1},
        {"Label13", A::Label, "NotebookN_Eck:Koordinaten_nEck", 8, 369, 130, 17, 0, KF_Keine, "Mittelpunkt Y-Achse", 0, -1},
        {"NumEdit_nYmitte", A::NumEdit, "NotebookN_Eck:Koordinaten_nEck", 142, 366, 100, 21, 3, KF_Minus, "", 0, 2},
        {"ComboBox_Y_achse", A::ComboBox, "NotebookN_Eck:Koordinaten_nEck", 250, 366, 60, 21, 0, KF_Keine, "Y+", 0, 3},
        {"Label8", A::Label, "NotebookHaupt:N_Eck", 410, 8, 380, 17, 0, KF_Keine, "Eingabe der Werte", 0, -1},
        {"LabelAnzahl_N", A::Label, "NotebookHaupt:N_Eck", 410, 35, 250, 17, 0, KF_Keine, "Anzahl der Ecken von 3 bis 600", 0, -1},
        {"Num_nAnzahl", A::NumEdit, "NotebookHaupt:N_Eck", 664, 32, 60, 21, 0, KF_KeinEnter, "", 0, 0},
        {"SpinButton_nAnzahl", A::SpinButton, "NotebookHaupt:N_Eck", 726, 30, 20, 25, 0, KF_Keine, "", 0, -1},
        {"Label_Neck1", A::Label, "NotebookHaupt:N_Eck", 410, 65, 250, 17, 0, KF_Keine, "Winkel Chi von -90° bis 90°", 0, -1},
        {"Num_nChi", A::NumEdit, "NotebookHaupt:N_Eck", 664, 62, 80, 21, 4, KF_Minus, "", 0, 1},
        {"SpinButton_nChi", A::SpinButton, "NotebookHaupt:N_Eck", 746, 60, 20, 25, 0, KF_Keine, "", 0, -1},
        {"Bevelnek_D", A::Bevel, "NotebookHaupt:N_Eck", 406, 94, 312, 31, 0, KF_Keine, "", 0, -1},
        {"Label_nek_D", A::Label, "NotebookHaupt:N_Eck", 410, 103, 150, 17, 0, KF_Keine, "Durchmesser D", 0, -1},
        {"Num_nDurchmesser", A::NumEdit, "NotebookHaupt:N_Eck", 564, 100, 120, 21, 3, KF_Keine, "", 0, 2},
        {"BitBtnVieleck", A::BitBtn, "NotebookHaupt:N_Eck", 688, 98, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 3},
        {"Label_nek_1", A::Label, "NotebookHaupt:N_Eck", 410, 135, 150, 17, 0, KF_Keine, "Schlüsselweite ( d )", 0, -1},
        {"Num_nInnkreis", A::NumEdit, "NotebookHaupt:N_Eck", 564, 132, 120, 21, 3, KF_Keine, "", 0, 4},
        {"BitBtn30", A::BitBtn, "NotebookHaupt:N_Eck", 688, 130, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 5},
        {"Label_nek_2", A::Label, "NotebookHaupt:N_Eck", 410, 165, 150, 17, 0, KF_Keine, "Winkel Alpha", 0, -1},
        {"Num_nAlpha", A::NumEdit, "NotebookHaupt:N_Eck", 564, 162, 120, 21, 3, KF_Deaktiviert, "", 0, 6},
        {"BitBtn31", A::BitBtn, "NotebookHaupt:N_Eck", 688, 160, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"Label_nek_3", A::Label, "NotebookHaupt:N_Eck", 410, 195, 150, 17, 0, KF_Keine, "Sehnenlänge S", 0, -1},
        {"Num_nSehne", A::NumEdit, "NotebookHaupt:N_Eck", 564, 192, 120, 21, 3, KF_Deaktiviert, "", 0, 8},
        {"BitBtn32", A::BitBtn, "NotebookHaupt:N_Eck", 688, 190, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 9},
        {"Label_nek_4", A::Label, "NotebookHaupt:N_Eck", 410, 225, 150, 17, 0, KF_Keine, "Fläche A", 0, -1},
        {"Num_nFlaeche", A::NumEdit, "NotebookHaupt:N_Eck", 564, 222, 120, 21, 3, KF_Deaktiviert, "", 0, 10},
        {"BitBtn33", A::BitBtn, "NotebookHaupt:N_Eck", 688, 220, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 11},
        {"Label_elly1", A::Label, "NotebookHaupt:N_Eck", 410, 135, 150, 17, 0, KF_Versteckt, "Durchmesser D", 0, -1},
        {"Label_elly2", A::Label, "NotebookHaupt:N_Eck", 410, 165, 150, 17, 0, KF_Versteckt, "Durchmesser d", 0, -1},
        {"Label_elly3", A::Label, "NotebookHaupt:N_Eck", 410, 195, 150, 17, 0, KF_Versteckt, "Umfang ca.", 0, -1},
        {"Label_Lang_n", A::Label, "NotebookHaupt:N_Eck", 410, 275, 150, 17, 0, KF_Keine, "Länge des Körpers", 0, -1},
        {"NumEdi_Lang_Neck", A::NumEdit, "NotebookHaupt:N_Eck", 564, 272, 120, 21, 2, KF_Keine, "Ergebniss in Viewer", 0, 12},
        {"BitBtn66", A::BitBtn, "NotebookHaupt:N_Eck", 688, 270, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 13},
        {"BitBtnNeck", A::BitBtn, "NotebookHaupt:N_Eck", 564, 312, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 14},
    };
    // The table is built on the first call, and later calls return the same vector, so the
    // reference stays valid until the program's static objects are destroyed. The last column
    // counts from 0 within each parent, with -1 for labels, paint boxes, spin buttons and other
    // parts outside the order; on the outer page it runs without a gap from 0 at Num_nAnzahl to 14
    // at BitBtnNeck, so a field put in between means renumbering the rows after it.
    return zeilen;
}

}  // namespace cf
