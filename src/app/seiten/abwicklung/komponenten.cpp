// Page "Zylinderabwicklung": cylindrical development, inputs with a small sketch or list,
// and the large development.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Describes the controls of the cylindrical development as data, one row each with name, kind,
// parent, place, size, flags and caption. The rows form a tree: NotebookAbwicklung holds the large
// drawing and the entry page, and the entry page holds a smaller notebook that swaps the help
// sketch for the point list. The page's handlers find controls by these name strings, so a name
// changed only here still compiles, but Feld then gives nullptr, Wert reads 0 and the handler is
// not bound.
const std::vector<Komponente>& KomponentenAbwicklung() {
    // Both notebooks have a page "Grafik", so page rows carry their notebook's name as a prefix,
    // and children name that full form as parent. Positions count from the parent: the small
    // notebook ends at 4 + 380 = 384, clear of the labels at 396. The height starts disabled
    // because it is only a result; AbwicklungSeiteBerechnen enables it. KF_Gewaehlt makes a fresh
    // list numbered. The caption "6 bis 400" is plain text, while the checks use
    // AbwicklungTeilungGrenzen, so a changed limit must be changed in both. Label_Abwik_Hoehe
    // stands beside the circumference, Label4 beside the height.
    static const std::vector<Komponente> zeilen = {
        {"NotebookAbwicklung", A::Notebook, "NotebookHaupt:Zylinderabwicklung", 4, 4, 794, 376, 0, KF_Keine, "", 0, -1},
        {"NotebookAbwicklung:Grafik", A::NotebookSeite, "NotebookAbwicklung", 0, 0, 794, 376, 0, KF_Keine, "Grafik", 0, -1},
        {"NotebookAbwicklung:Eingabe_Abwicklung", A::NotebookSeite, "NotebookAbwicklung", 0, 0, 794, 376, 0, KF_Keine, "Eingabe_Abwicklung", 0, -1},
        {"PaintBoxZeichneAbwicklung", A::PaintBox, "NotebookAbwicklung:Grafik", 4, 4, 617, 340, 0, KF_Keine, "", 0, -1},
        {"Label7", A::Label, "NotebookAbwicklung:Eingabe_Abwicklung", 396, 15, 150, 17, 0, KF_Keine, "Durchmesser D", 0, -1},
        {"NumEdit_Abwik_D", A::NumEdit, "NotebookAbwicklung:Eingabe_Abwicklung", 550, 12, 120, 21, 3, KF_Keine, "", 0, 0},
        {"BitBtn40", A::BitBtn, "NotebookAbwicklung:Eingabe_Abwicklung", 674, 10, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 1},
        {"Label6", A::Label, "NotebookAbwicklung:Eingabe_Abwicklung", 396, 45, 150, 17, 0, KF_Keine, "Schnittwinkel Alpha", 0, -1},
        {"NumEdit_Abwik_Alpha", A::NumEdit, "NotebookAbwicklung:Eingabe_Abwicklung", 550, 42, 120, 21, 3, KF_Minus, "", 0, 2},
        {"BitBtn41", A::BitBtn, "NotebookAbwicklung:Eingabe_Abwicklung", 674, 40, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 3},
        {"Label_Abwik_Hoehe", A::Label, "NotebookAbwicklung:Eingabe_Abwicklung", 396, 75, 150, 17, 0, KF_Keine, "Umfang U", 0, -1},
        {"NumEdit_Abwik_Umfang", A::NumEdit, "NotebookAbwicklung:Eingabe_Abwicklung", 550, 72, 120, 21, 3, KF_Keine, "", 0, 4},
        {"BitBtn42", A::BitBtn, "NotebookAbwicklung:Eingabe_Abwicklung", 674, 70, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 5},
        {"Label4", A::Label, "NotebookAbwicklung:Eingabe_Abwicklung", 396, 105, 150, 17, 0, KF_Keine, "Höhe H", 0, -1},
        {"NumEdit_Abwik_Hoehe", A::NumEdit, "NotebookAbwicklung:Eingabe_Abwicklung", 550, 102, 120, 21, 3, KF_Deaktiviert, "", 0, 6},
        {"BitBtn43", A::BitBtn, "NotebookAbwicklung:Eingabe_Abwicklung", 674, 100, 25, 25, 0, KF_Keine, "Wert in Zwischenablage kopieren", 0, 7},
        {"Label_Anzahl_Abwik", A::Label, "NotebookAbwicklung:Eingabe_Abwicklung", 396, 140, 390, 17, 0, KF_Keine, "Anzahl Schnittpunkte auf den Umfang von 6 bis 400", 0, -1},
        {"NumEdit_Abwik_Teilung", A::NumEdit, "NotebookAbwicklung:Eingabe_Abwicklung", 550, 160, 60, 21, 0, KF_Keine, "", 0, 8},
        {"SpinButton_Abwik_Teilung", A::SpinButton, "NotebookAbwicklung:Eingabe_Abwicklung", 612, 158, 20, 25, 0, KF_Keine, "", 0, -1},
        {"BitBtnAB_in_pos", A::BitBtn, "NotebookAbwicklung:Eingabe_Abwicklung", 550, 200, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 9},
        {"Notebook_Klein_abwicklung", A::Notebook, "NotebookAbwicklung:Eingabe_Abwicklung", 4, 4, 380, 364, 0, KF_Keine, "", 0, -1},
        {"Notebook_Klein_abwicklung:Grafik", A::NotebookSeite, "Notebook_Klein_abwicklung", 0, 0, 380, 364, 0, KF_Keine, "Grafik", 0, -1},
        {"Notebook_Klein_abwicklung:Text", A::NotebookSeite, "Notebook_Klein_abwicklung", 0, 0, 380, 364, 0, KF_Keine, "Text", 0, -1},
        {"PaintBoxZyAbwik", A::PaintBox, "Notebook_Klein_abwicklung:Grafik", 4, 4, 262, 346, 0, KF_Keine, "", 0, -1},
        {"Label5", A::Label, "Notebook_Klein_abwicklung:Grafik", 272, 8, 100, 17, 0, KF_Keine, "Startpunkt Chi", 0, -1},
        {"Num_ChiAbwik", A::NumEdit, "Notebook_Klein_abwicklung:Grafik", 272, 28, 80, 21, 3, KF_Minus, "", 0, 0},
        {"Spin_ChiAbwik", A::SpinButton, "Notebook_Klein_abwicklung:Grafik", 354, 26, 20, 25, 0, KF_Keine, "", 0, -1},
        {"Memo_Abwik", A::Memo, "Notebook_Klein_abwicklung:Text", 4, 4, 372, 300, 0, KF_Keine, "", 0, 0},
        {"RadioButton_Abwik_Ein", A::RadioButton, "Notebook_Klein_abwicklung:Text", 4, 310, 220, 20, 0, KF_Gewaehlt, "Nummerieren E&IN  -  N...", 0, 1},
        {"RadioButton_Abwik_Aus", A::RadioButton, "Notebook_Klein_abwicklung:Text", 4, 334, 220, 20, 0, KF_Keine, "Nummerieren &AUS", 0, 2},
    };
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    return zeilen;
}

}  // namespace cf
