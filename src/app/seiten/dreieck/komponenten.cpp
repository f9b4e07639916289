// Page "Dreieck": right and any triangle, with the true-shape views.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Describes the components of the triangle page as a flat table: a name, a kind, the parent's
// name, position and size, flags and a starting text. The parent column builds the nesting: most
// rows sit directly on the main notebook's page, while the true-shape paint boxes sit on the pages
// of the inner Notebook_RealDreieck. The page's handlers and set-ups find these components by the
// same name strings, so a name changed here alone would no longer be found there. The same holds
// for the inner page names, which the view buttons use to switch pages.
const std::vector<Komponente>& KomponentenDreieck() {
    // The rows keep a fixed grid. In the input, height and area rows the label lies 3 below and
    // the copy button 2 above the top of its field: side a has 19, 16 and 14, side b 30 more each.
    // The four result frames step by 46 from 241, with the label 3 and the field 22 further down.
    // Move the parts of a row together. The inner notebook spans x from 1 to 542 and so ends
    // before the frame at 545, which leaves the view buttons free beside it. It comes before its
    // pages, and these before their paint boxes.
    static const std::vector<Komponente> zeilen = {
        {"PaintBoxDreick", A::PaintBox, "NotebookHaupt:Dreieck", 16, 8, 361, 273, 0, KF_Keine, "", 0, -1},
        {"LabelSeiteA", A::Label, "NotebookHaupt:Dreieck", 463, 19, 92, 17, 0, KF_Keine, "Seite a", 0, -1},
        {"NumEditSeiteA", A::NumEdit, "NotebookHaupt:Dreieck", 560, 16, 110, 21, 3, KF_Keine, "", 0, 0},
        {"BitB_Dreieck_A", A::BitBtn, "NotebookHaupt:Dreieck", 674, 14, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 6},
        {"LabelSeiteB", A::Label, "NotebookHaupt:Dreieck", 463, 49, 92, 17, 0, KF_Keine, "Seite b", 0, -1},
        {"NumEditSeiteB", A::NumEdit, "NotebookHaupt:Dreieck", 560, 46, 110, 21, 3, KF_Keine, "", 0, 1},
        {"BitB_Dreieck_B", A::BitBtn, "NotebookHaupt:Dreieck", 674, 44, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"LabelSeiteC", A::Label, "NotebookHaupt:Dreieck", 463, 79, 92, 17, 0, KF_Keine, "Seite c", 0, -1},
        {"NumEditSeiteC", A::NumEdit, "NotebookHaupt:Dreieck", 560, 76, 110, 21, 3, KF_Keine, "", 0, 2},
        {"BitB_Dreieck_C", A::BitBtn, "NotebookHaupt:Dreieck", 674, 74, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 8},
        {"LabelAlpha", A::Label, "NotebookHaupt:Dreieck", 445, 109, 110, 17, 0, KF_Keine, "Winkel Alpha", 0, -1},
        {"NumEditAlpha", A::NumEdit, "NotebookHaupt:Dreieck", 560, 106, 110, 21, 3, KF_Keine, "", 0, 3},
        {"BitB_Dreieck_alpha", A::BitBtn, "NotebookHaupt:Dreieck", 674, 104, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 9},
        {"LabelBeta", A::Label, "NotebookHaupt:Dreieck", 448, 139, 107, 17, 0, KF_Keine, "Winkel Beta", 0, -1},
        {"NumEditBeta", A::NumEdit, "NotebookHaupt:Dreieck", 560, 136, 110, 21, 3, KF_Keine, "", 0, 4},
        {"BitB_Dreieck_beta", A::BitBtn, "NotebookHaupt:Dreieck", 674, 134, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 10},
        {"BevelGamma", A::Bevel, "NotebookHaupt:Dreieck", 437, 162, 268, 29, 0, KF_Keine, "", 0, -1},
        {"LabelGamma", A::Label, "NotebookHaupt:Dreieck", 441, 169, 114, 17, 0, KF_Keine, "Winkel Gamma", 0, -1},
        {"NumEditGamma", A::NumEdit, "NotebookHaupt:Dreieck", 560, 166, 110, 21, 3, KF_Keine, "", 0, 5},
        {"BitB_Dreieck_gamma", A::BitBtn, "NotebookHaupt:Dreieck", 674, 164, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 11},
        {"LabelRDhoehe", A::Label, "NotebookHaupt:Dreieck", 171, 333, 60, 17, 0, KF_Keine, "Höhe", 0, -1},
        {"NumEditRDhoehe", A::NumEdit, "NotebookHaupt:Dreieck", 235, 330, 110, 21, 3, KF_Keine, "", 0, 12},
        {"BitB_Dreieck_Hoehe", A::BitBtn, "NotebookHaupt:Dreieck", 349, 328, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 13},
        {"LabelFlaeche", A::Label, "NotebookHaupt:Dreieck", 168, 363, 63, 17, 0, KF_Keine, "Fläche", 0, -1},
        {"NumEditFlaeche", A::NumEdit, "NotebookHaupt:Dreieck", 235, 360, 110, 21, 3, KF_Keine, "", 0, 14},
        {"BitB_Dreieck_Flaeche", A::BitBtn, "NotebookHaupt:Dreieck", 349, 358, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 15},
        {"Bevel_Real_Dreieck", A::Bevel, "NotebookHaupt:Dreieck", 545, 236, 253, 305, 0, KF_Keine, "", 0, -1},
        {"Bevel_Real1", A::Bevel, "NotebookHaupt:Dreieck", 548, 241, 246, 45, 0, KF_Versteckt, "", 0, -1},
        {"Label_Real1", A::Label, "NotebookHaupt:Dreieck", 552, 244, 238, 17, 0, KF_Versteckt, "Radius R des Umkreises :", 0, -1},
        {"NumEdi_Real1", A::NumEdit, "NotebookHaupt:Dreieck", 560, 263, 120, 21, 2, KF_Versteckt | KF_ReadOnly, "", 0, 16},
        {"Bevel_Real2", A::Bevel, "NotebookHaupt:Dreieck", 548, 287, 246, 45, 0, KF_Versteckt, "", 0, -1},
        {"Label_Real2", A::Label, "NotebookHaupt:Dreieck", 552, 290, 238, 17, 0, KF_Versteckt, "Links bis Mitte R in X :", 0, -1},
        {"NumEdi_Real2", A::NumEdit, "NotebookHaupt:Dreieck", 560, 309, 120, 21, 2, KF_Versteckt | KF_ReadOnly | KF_Minus, "", 0, 17},
        {"Bevel_Real3", A::Bevel, "NotebookHaupt:Dreieck", 548, 333, 246, 45, 0, KF_Versteckt, "", 0, -1},
        {"Label_Real3", A::Label, "NotebookHaupt:Dreieck", 552, 336, 238, 17, 0, KF_Versteckt, "Unten bis Mitte R in Y :", 0, -1},
        {"NumEdi_Real3", A::NumEdit, "NotebookHaupt:Dreieck", 560, 355, 120, 21, 2, KF_Versteckt | KF_ReadOnly | KF_Minus, "", 0, 18},
        {"Bevel_Real4", A::Bevel, "NotebookHaupt:Dreieck", 548, 379, 246, 45, 0, KF_Versteckt, "", 0, -1},
        {"Label_Real4", A::Label, "NotebookHaupt:Dreieck", 552, 382, 238, 17, 0, KF_Versteckt, "Oberfläche :", 0, -1},
        {"NumEdi_Real4", A::NumEdit, "NotebookHaupt:Dreieck", 560, 401, 120, 21, 2, KF_Versteckt | KF_ReadOnly, "", 0, 19},
        {"Butt_Real_RD", A::Button, "NotebookHaupt:Dreieck", 552, 430, 118, 25, 0, KF_Keine, "Reale Ansicht", 0, 20},
        {"Butt_EingabeDreieck", A::Button, "NotebookHaupt:Dreieck", 674, 430, 118, 25, 0, KF_Keine, "Eingabe", 0, 21},
        {"Butt_Real_Umkreis", A::Button, "NotebookHaupt:Dreieck", 552, 458, 118, 25, 0, KF_Keine, "Umkreis", 0, 22},
        {"Butt_Real_Innkreis", A::Button, "NotebookHaupt:Dreieck", 674, 458, 118, 25, 0, KF_Keine, "Inkreis", 0, 23},
        {"Butt_RealDprisma", A::Button, "NotebookHaupt:Dreieck", 552, 486, 240, 25, 0, KF_Keine, "Grundfläche x Länge", 0, 24},
        {"ButtonDreiNeu", A::Button, "NotebookHaupt:Dreieck", 552, 514, 118, 25, 0, KF_Keine, "&NEU", 0, 25},
        {"BitBtnDreieck", A::BitBtn, "NotebookHaupt:Dreieck", 674, 514, 118, 25, 0, KF_Keine, "Übertrag in Viewer", 0, 26},
        {"Notebook_RealDreieck", A::Notebook, "NotebookHaupt:Dreieck", 1, 1, 541, 540, 0, KF_Versteckt, "", 0, -1},
        {"Notebook_RealDreieck:Dreieck", A::NotebookSeite, "Notebook_RealDreieck", 0, 0, 541, 540, 0, KF_Keine, "Dreieck", 0, -1},
        {"Notebook_RealDreieck:Umkreis", A::NotebookSeite, "Notebook_RealDreieck", 0, 0, 541, 540, 0, KF_Keine, "Umkreis", 0, -1},
        {"Notebook_RealDreieck:Innkreis", A::NotebookSeite, "Notebook_RealDreieck", 0, 0, 541, 540, 0, KF_Keine, "Innkreis", 0, -1},
        {"Notebook_RealDreieck:D_prisma", A::NotebookSeite, "Notebook_RealDreieck", 0, 0, 541, 540, 0, KF_Keine, "D_prisma", 0, -1},
        {"PaintBox_RealDreick", A::PaintBox, "Notebook_RealDreieck:Dreieck", 1, 1, 361, 273, 0, KF_Keine, "", 0, -1},
        {"PaintBox_RealUmkreis", A::PaintBox, "Notebook_RealDreieck:Umkreis", 1, 1, 361, 273, 0, KF_Keine, "", 0, -1},
        {"PaintBox_Real_Innkreis", A::PaintBox, "Notebook_RealDreieck:Innkreis", 1, 1, 361, 273, 0, KF_Keine, "", 0, -1},
        {"PaintBox_Dprisma", A::PaintBox, "Notebook_RealDreieck:D_prisma", 1, 1, 533, 483, 0, KF_Keine, "", 0, -1},
    };
    // The table is built once and stays valid until the program ends. The result rows and the
    // inner notebook start hidden and appear when a view is chosen, which also replaces the
    // starting texts of the result labels. KF_Minus stands only on NumEdi_Real2 and NumEdi_Real3,
    // which hold the centre distances in the circle views: the circumcentre of an obtuse triangle
    // lies outside it, so a distance can be negative. The last number runs from 0 to 26 without a
    // gap over fields and buttons, the six inputs first; the other rows have -1.
    return zeilen;
}

}  // namespace cf
