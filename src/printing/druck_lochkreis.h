#pragma once
// Print page of the bolt circle (2). The routine takes what it prints as
// plain values the main window gathers (member names are the window's
// component names).

#include "drawing/lochkreis_figur.h"
#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>
#include <vector>

namespace cf {

// Module 2, LochkreisDrucken.
struct LochkreisDruck {
    std::string Label15, Label_GL_Alpha;
    FeldStand Num_GL_D, Num_GL_Alpha, Num_GL_Chi, Num_GL_Anzahl;
    // When a result stands, the window rebuilds the list from the current
    // fields before it gathers these lines for a print (see DruckAnlass).
    std::vector<std::string> Memo_GL;
    LochkreisFigurEingabe figur;  // what ZeichneLochkreis draws
};

DruckAusgang LochkreisDrucken(const LochkreisDruck& e, bool mitText);

}  // namespace cf
