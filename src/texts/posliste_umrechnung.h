#pragma once
// Position-list blocks of the conversions: units and pressure (module 18) and
// degree-minute (module 19). Pure functions of what the window gathers from
// the module's page (member names are the window's component names); the
// window hands the block to the position list as every transfer does.

#include "texts/positionsliste.h"

#include <array>
#include <string>

namespace cf {

struct PosEinheitenEingaben {
    // The pressure page shows: its twenty rows are listed, else the seven.
    bool NotebookDruckSichtbar = false;
    // The caption of the category button in force (the disabled one), taken
    // verbatim; empty when none is disabled.
    std::string Kategorie;
    std::string ButtonDruck;  // the pressure button's caption
    std::array<std::string, 7> LabelEinheit;
    std::array<FeldStand, 7> NumEditEinheit;
    std::array<std::string, 20> LabelD;
    std::array<FeldStand, 20> NumEdi_D;
};

// "Unit Conversion - " / "Einheitenumrechnung - " and the list's name, then
// one line per row, label " = " field text, empty rows included.
PosBlock PosListeEinheiten(const PosEinheitenEingaben& e);

struct PosGradMinuteEingaben {
    std::string Label_GtoM_1, Label_GtoM_2;
    FeldStand NumEditGtoM_Dezi, NumEditGtoM_400;
    FeldStand NumEditGtoM_Grad, NumEditGtoM_Minute, NumEditGtoM_Sekunde;
    std::string Edi_GtoM;
};

// "Degree-minute-degree" / "Grad-Minuten-Grad": the decimal and gon angles,
// then the full circle of 360° with the decimal angle again, its degrees,
// minutes and seconds and the angle as one text.
PosBlock PosListeGradMinute(const PosGradMinuteEingaben& e);

}  // namespace cf
