#pragma once
// Print page of the trapeze (23): the sketch in the variant the page shows,
// the five main rows and, with the print form's option, the angles, the
// perimeter and the two runs. The routine prints the texts as the window
// shows them and computes nothing.

#include "printing/druck_seite.h"

#include <array>
#include <string>

namespace cf {

struct TrapezDruck {
    // Captions of Label_TR_L1, Label_Tr_L2, Label_Tr_Lm, Label_Tr_b,
    // Label_Tr_A and the texts of Num_TR_L1, Num_TR_L2, Num_TR_LM,
    // Num_TR_Breit, Num_TR_A.
    std::array<std::string, 5> label;
    std::array<std::string, 5> text;
    // Texts of Num_TR_Alpha, Num_TR_Beta, Num_TR_Gamma, Num_TR_Delta,
    // Num_TR_X1, Num_TR_X2, Num_TR_U and the caption of Label_TR_U.
    std::string alpha, beta, gamma, delta, x1, x2, umfang;
    std::string umfangLabel;
    int skizzenArt = 0;  // SkizzenArt
    int markierung = 0;  // MarkierungNr (never red on paper)
};

// optionen: CheckBoxDrucker1 is checked.
DruckAusgang TrapezDrucken(const TrapezDruck& e, bool optionen);

}  // namespace cf
