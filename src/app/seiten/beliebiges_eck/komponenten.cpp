// Page "Beliebiges_Eck": arbitrary polygon with graphic, corner input and PLUS input tabs.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Lays out the polygon page as one table, in which a row gives a component's name, kind, parent,
// rectangle, flags and text. The tree hangs on the parent names: the page control sits on the main
// notebook's page, its three tab sheets sit on it, and the graphic sheet carries an inner notebook
// with two pages of its own. Parents defined in this table stand above their children. The page's
// handlers find components through these same names, so a renamed row loses its handler or its
// output without a compile error.
const std::vector<Komponente>& KomponentenBeliebigesEck() {
    // The order of the tab sheets matters: Grafik, Eingabe and PLUS Eingabe get the indexes 0, 1
    // and 2, and the page's handlers go from PLUS back to the corner input by subtracting 1 from
    // the active index. Positions count from the parent's corner: a sheet at 4, 24 with 794 by 514
    // ends at 798 and 538 inside the 802 by 542 page control. PaintBox_BL_Eingabe lies within
    // PaintBox_Hintergrund, so moving one means moving the other. KF_Minus stands on coordinates
    // and angles, while lengths and areas go without it.
    static const std::vector<Komponente> zeilen = {
        {"PageControlNotebook_BL", A::PageControl, "NotebookHaupt:Beliebiges_Eck", 0, 0, 802, 542, 0, KF_Keine, "", 21, 0},
        {"TSGrafik", A::TabSheet, "PageControlNotebook_BL", 4, 24, 794, 514, 0, KF_Keine, "Grafik", 21, -1},
        {"TSEingabe", A::TabSheet, "PageControlNotebook_BL", 4, 24, 794, 514, 0, KF_Keine, "Eingabe", 21, -1},
        {"TSPLUSEingabe", A::TabSheet, "PageControlNotebook_BL", 4, 24, 794, 514, 0, KF_Keine, "PLUS Eingabe", 21, -1},
        {"Noteb_auf_Grafik", A::Notebook, "TSGrafik", 4, 4, 481, 449, 0, KF_Keine, "", 21, -1},
        {"Noteb_auf_Grafik:Grafik_Grafik", A::NotebookSeite, "Noteb_auf_Grafik", 0, 0, 481, 449, 0, KF_Keine, "Grafik_Grafik", 21, -1},
        {"Noteb_auf_Grafik:Grafik_Winkel", A::NotebookSeite, "Noteb_auf_Grafik", 0, 0, 481, 449, 0, KF_Keine, "Grafik_Winkel", 21, -1},
        {"PaintBox_Gross_BL_Eck", A::PaintBox, "Noteb_auf_Grafik:Grafik_Grafik", 4, 4, 473, 441, 0, KF_Keine, "", 21, -1},
        {"PaintBox_Grafik_Winkel", A::PaintBox, "Noteb_auf_Grafik:Grafik_Winkel", 4, 4, 473, 345, 0, KF_Keine, "", 21, -1},
        {"Num_Grafik_Winkel", A::NumEdit, "Noteb_auf_Grafik:Grafik_Winkel", 4, 360, 110, 21, 3, KF_Minus | KF_ReadOnly, "", 21, 0},
        {"BitBtn60", A::BitBtn, "Noteb_auf_Grafik:Grafik_Winkel", 118, 358, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 1},
        {"Button_Zurueck", A::Button, "Noteb_auf_Grafik:Grafik_Winkel", 4, 392, 100, 30, 0, KF_Keine, "Grafik", 21, 2},
        {"Label26", A::Label, "TSGrafik", 492, 8, 290, 17, 0, KF_Keine, "Ergebnisse", 21, -1},
        {"Label35", A::Label, "TSGrafik", 492, 35, 110, 17, 0, KF_Keine, "Fläche :", 21, -1},
        {"NumEdit_Flaeche", A::NumEdit, "TSGrafik", 606, 32, 120, 21, 3, KF_ReadOnly, "", 21, 0},
        {"BitBtnBV03", A::BitBtn, "TSGrafik", 730, 30, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 1},
        {"Label36", A::Label, "TSGrafik", 492, 62, 110, 17, 0, KF_Keine, "Umfang :", 21, -1},
        {"NumEdit_Gesmtumfang", A::NumEdit, "TSGrafik", 606, 59, 120, 21, 3, KF_ReadOnly, "", 21, 2},
        {"BitBtnBV04", A::BitBtn, "TSGrafik", 730, 57, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 3},
        {"Label25", A::Label, "TSGrafik", 492, 97, 290, 17, 0, KF_Keine, "Umgebendes Rechteck", 21, -1},
        {"Label27", A::Label, "TSGrafik", 492, 124, 110, 17, 0, KF_Keine, "Breite", 21, -1},
        {"NumEdit_BL_Laenge", A::NumEdit, "TSGrafik", 606, 121, 120, 21, 3, KF_ReadOnly, "", 21, 4},
        {"BitBtn57", A::BitBtn, "TSGrafik", 730, 119, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 5},
        {"Label28", A::Label, "TSGrafik", 492, 151, 110, 17, 0, KF_Keine, "Höhe", 21, -1},
        {"NumEdit_BL_Hoehe", A::NumEdit, "TSGrafik", 606, 148, 120, 21, 3, KF_ReadOnly, "", 21, 6},
        {"BitBtn58", A::BitBtn, "TSGrafik", 730, 146, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 7},
        {"Label29", A::Label, "TSGrafik", 492, 178, 110, 17, 0, KF_Keine, "Fläche", 21, -1},
        {"NumEdit_BL_Flaeche", A::NumEdit, "TSGrafik", 606, 175, 120, 21, 3, KF_ReadOnly, "", 21, 8},
        {"BitBtn59", A::BitBtn, "TSGrafik", 730, 173, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 9},
        {"Label30", A::Label, "TSGrafik", 492, 219, 110, 17, 0, KF_Keine, "Linie Nr.", 21, -1},
        {"SpinEdit_Lang", A::SpinEdit, "TSGrafik", 606, 216, 60, 22, 0, KF_Keine, "0", 21, 10},
        {"Label_Lang", A::Label, "TSGrafik", 492, 249, 290, 17, 0, KF_Keine, "Die Länge der Linie beträgt :", 21, -1},
        {"NumEdit_Lang", A::NumEdit, "TSGrafik", 606, 270, 120, 21, 3, KF_ReadOnly, "", 21, 11},
        {"BitBtn56", A::BitBtn, "TSGrafik", 730, 268, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 12},
        {"Button_Grafik_winkel", A::Button, "TSGrafik", 606, 300, 120, 28, 0, KF_Keine, "Winkel", 21, 13},
        {"Label_Bneck", A::Label, "TSGrafik", 492, 348, 110, 17, 0, KF_Keine, "Länge des Körpers", 21, -1},
        {"NumEdi_Bneck", A::NumEdit, "TSGrafik", 606, 345, 120, 21, 2, KF_Keine, "Ergebniss in Viewer", 21, 14},
        {"BitBtn67", A::BitBtn, "TSGrafik", 730, 343, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 15},
        {"BitBtn_inPOSListe1", A::BitBtn, "TSGrafik", 606, 380, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 21, 16},
        {"PaintBox_Hintergrund", A::PaintBox, "TSEingabe", 4, 4, 401, 345, 0, KF_Keine, "", 21, -1},
        {"PaintBox_BL_Eingabe", A::PaintBox, "TSEingabe", 16, 16, 377, 322, 0, KF_Keine, "", 21, -1},
        {"Memo_Be", A::Memo, "TSEingabe", 412, 4, 374, 250, 0, KF_Keine, "", 21, 3},
        {"Label34", A::Label, "TSEingabe", 412, 268, 30, 17, 0, KF_Keine, "X", 21, -1},
        {"NumEdit_eingabeX", A::NumEdit, "TSEingabe", 446, 265, 120, 21, 3, KF_Minus, "", 21, 0},
        {"BitBtnBV01", A::BitBtn, "TSEingabe", 570, 263, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 4},
        {"Label32", A::Label, "TSEingabe", 412, 298, 30, 17, 0, KF_Keine, "Y", 21, -1},
        {"NumEdit_eingabeY", A::NumEdit, "TSEingabe", 446, 295, 120, 21, 3, KF_Minus, "", 21, 1},
        {"BitBtnBV02", A::BitBtn, "TSEingabe", 570, 293, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 21, 5},
        {"Button_Eingabe_xy", A::Button, "TSEingabe", 412, 330, 180, 30, 0, KF_Keine, "Werte übernehmen", 21, 2},
        {"Button_B_eck_rechnen", A::Button, "TSEingabe", 600, 330, 180, 30, 0, KF_Keine, "Schließen und rechnen", 21, 6},
        {"Button_1Loeschen", A::Button, "TSEingabe", 412, 366, 180, 30, 0, KF_Keine, "Letzten Wert löschen", 21, 7},
        {"Button_Neu_B_eck", A::Button, "TSEingabe", 600, 366, 180, 30, 0, KF_Keine, "&NEU", 21, 8},
        {"Label31", A::Label, "TSEingabe", 4, 360, 120, 17, 0, KF_Keine, "Anzahl Punkte :", 21, -1},
        {"Label_Anzahl_punkte", A::Label, "TSEingabe", 128, 360, 60, 17, 0, KF_Keine, "0", 21, -1},
        {"Label33", A::Label, "TSEingabe", 4, 384, 200, 17, 0, KF_Keine, "Max. 400 Ecken", 21, -1},
        {"PaintBox_PlusEingabe", A::PaintBox, "TSPLUSEingabe", 4, 4, 153, 161, 0, KF_Keine, "", 21, -1},
        {"PaintBox_vorschau", A::PaintBox, "TSPLUSEingabe", 392, 4, 393, 330, 0, KF_Keine, "", 21, -1},
        {"Label9", A::Label, "TSPLUSEingabe", 4, 178, 110, 17, 0, KF_Keine, "Startpunkt X", 21, -1},
        {"Num_Eck_X", A::NumEdit, "TSPLUSEingabe", 118, 175, 110, 21, 3, KF_Minus | KF_ReadOnly, "", 21, 0},
        {"Label42", A::Label, "TSPLUSEingabe", 4, 208, 110, 17, 0, KF_Keine, "Startpunkt Y", 21, -1},
        {"Num_Eck_Y", A::NumEdit, "TSPLUSEingabe", 118, 205, 110, 21, 3, KF_Minus | KF_ReadOnly, "", 21, 1},
        {"Label38", A::Label, "TSPLUSEingabe", 4, 238, 110, 17, 0, KF_Keine, "Länge", 21, -1},
        {"Num_Radius_BL", A::NumEdit, "TSPLUSEingabe", 118, 235, 110, 21, 3, KF_Keine, "", 21, 2},
        {"Label_BV", A::Label, "TSPLUSEingabe", 4, 262, 380, 34, 0, KF_Keine, "Winkel Alpha der Linie vom Startpunkt ausgehend. +360° bis -360°", 21, -1},
        {"NumEdit_Spinbl", A::NumEdit, "TSPLUSEingabe", 118, 300, 110, 21, 4, KF_Minus, "", 21, 3},
        {"SpinButton_bn", A::SpinButton, "TSPLUSEingabe", 230, 298, 20, 25, 0, KF_Keine, "", 21, -1},
        {"Label37", A::Label, "TSPLUSEingabe", 4, 335, 110, 17, 0, KF_Keine, "Endpunkt X", 21, -1},
        {"Num_Actuell_X", A::NumEdit, "TSPLUSEingabe", 118, 332, 110, 21, 3, KF_Minus | KF_ReadOnly, "", 21, 4},
        {"Label41", A::Label, "TSPLUSEingabe", 4, 365, 110, 17, 0, KF_Keine, "Endpunkt Y", 21, -1},
        {"Num_Actuell_Y", A::NumEdit, "TSPLUSEingabe", 118, 362, 110, 21, 3, KF_Minus | KF_ReadOnly, "", 21, 5},
        {"But_Plus_WertOK", A::Button, "TSPLUSEingabe", 118, 395, 150, 30, 0, KF_Keine, "Wert übernehmen", 21, 6},
    };
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid and later calls hand out the same rows. When adding a row, keep the
    // spacing of its neighbours: a 25 high copy button starts 2 above its 21 high field and 4 to
    // its right, as with the field at 606, 32 that ends at 726 and its button at 730, 30. The last
    // number counts afresh within a parent and need not follow the row order: Memo_Be has 3,
    // although its row stands above the X field with 0.
    return zeilen;
}

}  // namespace cf
