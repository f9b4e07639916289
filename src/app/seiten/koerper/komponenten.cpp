// Page "Koerper": the eight bodies share eight input rows and two result rows.

#include "app/fenster/komponenten_listen.h"

namespace cf {

namespace {
using A = KompArt;
}  // namespace

// Describes the widgets of page "Koerper" as one constant table, one entry per widget with its
// parent page, position, size, flags and start text. The page code finds these widgets by names
// built at run time, such as "NumEdit_Koerper" plus the row number, so a renamed entry still
// compiles but is no longer found. Rows lie 48 pixels apart, with label, field and button 3, 22
// and 20 below the bevel's top: row 3 starts at 7 + 2 * 48 = 103, so they sit at 106, 125 and 123.
// The result fields start disabled and read-only; KoerperRechenwegZeigen enables them once a
// result stands.
const std::vector<Komponente>& KomponentenKoerper() {
    // The copy buttons take no Tab stop: moving on from a field reaches the
    // next field, and entering that computes the body.
    static const std::vector<Komponente> zeilen = {
        {"PaintBoxkoerper", A::PaintBox, "NotebookHaupt:Koerper", 16, 16, 353, 273, 0, KF_Keine, "", 0, -1},
        {"BevelKoerper1", A::Bevel, "NotebookHaupt:Koerper", 475, 7, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerper1", A::Label, "NotebookHaupt:Koerper", 479, 10, 150, 17, 0, KF_Keine, "Wert 1", 0, -1},
        {"NumEdit_Koerper1", A::NumEdit, "NotebookHaupt:Koerper", 479, 29, 120, 21, 3, KF_Keine, "", 0, 0},
        {"BitBtnko01", A::BitBtn, "NotebookHaupt:Koerper", 603, 27, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 1},
        {"BevelKoerper2", A::Bevel, "NotebookHaupt:Koerper", 475, 55, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerper2", A::Label, "NotebookHaupt:Koerper", 479, 58, 150, 17, 0, KF_Keine, "Wert 2", 0, -1},
        {"NumEdit_Koerper2", A::NumEdit, "NotebookHaupt:Koerper", 479, 77, 120, 21, 3, KF_Keine, "", 0, 2},
        {"BitBtnko02", A::BitBtn, "NotebookHaupt:Koerper", 603, 75, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 3},
        {"BevelKoerper3", A::Bevel, "NotebookHaupt:Koerper", 475, 103, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerper3", A::Label, "NotebookHaupt:Koerper", 479, 106, 150, 17, 0, KF_Keine, "Wert 3", 0, -1},
        {"NumEdit_Koerper3", A::NumEdit, "NotebookHaupt:Koerper", 479, 125, 120, 21, 3, KF_Keine, "", 0, 4},
        {"BitBtnko03", A::BitBtn, "NotebookHaupt:Koerper", 603, 123, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 5},
        {"BevelKoerper4", A::Bevel, "NotebookHaupt:Koerper", 475, 151, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerper4", A::Label, "NotebookHaupt:Koerper", 479, 154, 150, 17, 0, KF_Keine, "Wert 4", 0, -1},
        {"NumEdit_Koerper4", A::NumEdit, "NotebookHaupt:Koerper", 479, 173, 120, 21, 3, KF_Keine, "", 0, 6},
        {"BitBtnko04", A::BitBtn, "NotebookHaupt:Koerper", 603, 171, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 7},
        {"BevelKoerper5", A::Bevel, "NotebookHaupt:Koerper", 475, 199, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerper5", A::Label, "NotebookHaupt:Koerper", 479, 202, 150, 17, 0, KF_Keine, "Wert 5", 0, -1},
        {"NumEdit_Koerper5", A::NumEdit, "NotebookHaupt:Koerper", 479, 221, 120, 21, 3, KF_Keine, "", 0, 8},
        {"BitBtnko05", A::BitBtn, "NotebookHaupt:Koerper", 603, 219, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 9},
        {"BevelKoerper6", A::Bevel, "NotebookHaupt:Koerper", 475, 247, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerper6", A::Label, "NotebookHaupt:Koerper", 479, 250, 150, 17, 0, KF_Keine, "Wert 6", 0, -1},
        {"NumEdit_Koerper6", A::NumEdit, "NotebookHaupt:Koerper", 479, 269, 120, 21, 3, KF_Keine, "", 0, 10},
        {"BitBtnko06", A::BitBtn, "NotebookHaupt:Koerper", 603, 267, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 11},
        {"BevelKoerper7", A::Bevel, "NotebookHaupt:Koerper", 475, 295, 157, 46, 0, KF_Versteckt, "", 0, -1},
        {"LabelKoerper7", A::Label, "NotebookHaupt:Koerper", 479, 298, 150, 17, 0, KF_Versteckt, "Wert 7", 0, -1},
        {"NumEdit_Koerper7", A::NumEdit, "NotebookHaupt:Koerper", 479, 317, 120, 21, 3, KF_Versteckt | KF_KeinEnter, "", 0, 12},
        {"BitBtnko07", A::BitBtn, "NotebookHaupt:Koerper", 603, 315, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 13},
        {"BevelKoerper8", A::Bevel, "NotebookHaupt:Koerper", 475, 343, 157, 46, 0, KF_Versteckt, "", 0, -1},
        {"LabelKoerper8", A::Label, "NotebookHaupt:Koerper", 479, 346, 150, 17, 0, KF_Versteckt, "Wert 8", 0, -1},
        {"NumEdit_Koerper8", A::NumEdit, "NotebookHaupt:Koerper", 479, 365, 120, 21, 3, KF_Versteckt | KF_KeinEnter, "", 0, 14},
        {"BitBtnko08", A::BitBtn, "NotebookHaupt:Koerper", 603, 363, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 15},
        {"BevelKoerperplus1", A::Bevel, "NotebookHaupt:Koerper", 179, 297, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerperplus1", A::Label, "NotebookHaupt:Koerper", 183, 300, 150, 17, 0, KF_Keine, "Ergebnis 1", 0, -1},
        {"NumEditKoerperplus1", A::NumEdit, "NotebookHaupt:Koerper", 183, 319, 120, 21, 3, KF_ReadOnly | KF_Deaktiviert, "", 0, 16},
        {"BitBtnko09", A::BitBtn, "NotebookHaupt:Koerper", 307, 317, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 17},
        {"BevelKoerperplus2", A::Bevel, "NotebookHaupt:Koerper", 179, 345, 157, 46, 0, KF_Keine, "", 0, -1},
        {"LabelKoerperplus2", A::Label, "NotebookHaupt:Koerper", 183, 348, 150, 17, 0, KF_Keine, "Ergebnis 2", 0, -1},
        {"NumEditKoerperplus2", A::NumEdit, "NotebookHaupt:Koerper", 183, 367, 120, 21, 3, KF_ReadOnly | KF_Deaktiviert, "", 0, 18},
        {"BitBtnko10", A::BitBtn, "NotebookHaupt:Koerper", 307, 365, 25, 25, 0, KF_KeinTabStop, "Wert in Zwischenablage kopieren", 0, 19},
        {"ButtonKoerperNeu", A::Button, "NotebookHaupt:Koerper", 539, 415, 97, 30, 0, KF_Keine, "NEU", 0, 20},
        {"BitBtnKoerper", A::BitBtn, "NotebookHaupt:Koerper", 16, 480, 150, 30, 0, KF_Keine, "Übertrag in Viewer", 0, 21},
    };
    // The list is a function-local static, built on the first call and shared by later ones, so
    // the returned reference stays valid after the call and nothing is copied here. It is const
    // and holds only the starting state: what the page later shows, locks or enables changes the
    // widgets, not these entries.
    return zeilen;
}

}  // namespace cf
