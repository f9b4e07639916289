#pragma once
// Print page of the cylindrical development (3) and its full-size template.
// The routines take what they print as plain values the main window gathers
// (member names are the window's component names).

#include "drawing/abwicklung_figur.h"
#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>
#include <vector>

namespace cf {

// Module 3, AbwicklungDrucken. Alpha and chi are the field values in the
// current angle unit.
struct AbwicklungDruck {
    std::string Label7, Label6, Label_Abwik_Hoehe, Label4;
    FeldStand NumEdit_Abwik_D, NumEdit_Abwik_Alpha, NumEdit_Abwik_Umfang, NumEdit_Abwik_Hoehe;
    FeldStand NumEdit_Abwik_Teilung, Num_ChiAbwik;
    // Rebuilt by the window for a print. The page's figure is drawn from the
    // division count and start angle with a fixed 45 degree cut, whatever
    // alpha is, so it always fits its place.
    std::vector<std::string> Memo_Abwik;
};

DruckAusgang AbwicklungDrucken(const AbwicklungDruck& e, int variante, int linienBreite);

// The development's cut angle and sizes as a print may use them: the angle
// in degrees strictly between 0 and 90, the diameter above 0, the length and
// height finite. The empty hint means printable.
std::string AbwicklungDruckHinweis(double D, double alphaGrad);

// The full-size template, its own print job in the orientation it needs;
// the user's printer settings are left as they were.
DruckAusgang AbwicklungOriginalDrucken(double D, double alphaGrad, double chiGrad, int linienBreite);

}  // namespace cf
