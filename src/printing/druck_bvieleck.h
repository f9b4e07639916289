#pragma once
// Print page of the arbitrary polygon (20). The routine takes the page's
// texts as plain values the main window gathers (member names are the
// window's component names); the figure reads the corner table of the
// shared state.

#include "printing/druck_seite.h"

#include <string>
#include <vector>

namespace cf {

// Module 20, BL_NECKDrucken.
struct BVieleckDruck {
    std::string NumEdit_Flaeche, NumEdit_Gesmtumfang, Label_Anzahl_punkte, NumEdit_BL_Laenge, NumEdit_BL_Hoehe;
    std::vector<std::string> Memo_Be;
};

// The dialog's hint while the corner list has too few lines to print.
std::string BVieleckZuWenigKoordinaten();

// Variant 1: figure, boxes and the corner list; 2: figure and boxes; 3: the
// figure alone, scaled to the printable area. Any other variant prints
// nothing.
DruckAusgang BL_NECKDrucken(const BVieleckDruck& e, int variante, int linienBreite);

}  // namespace cf
