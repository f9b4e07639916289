#pragma once
// Print pages of the regular polygon (1) and the ellipse (24), which share
// the page's layout and the window's corner list (Memo1), and the ellipse's
// full-size template.
//
// The routines take what they print as plain values the main window gathers
// (label captions, field texts and values, memo lines, the figure's inputs;
// member names are the window's component names), so printing stays below
// the window.

#include "drawing/n_eck_figur.h"
#include "printing/druck_seite.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>
#include <vector>

namespace cf {

class PrintSession;

// Module 1, N_ECKDrucken.
struct N_EckDruck {
    std::string Label_nek_D, Label_nek_1, Label_nek_2, Label_nek_3, Label_nek_4;
    FeldStand Num_nDurchmesser, Num_nInnkreis, Num_nAlpha, Num_nSehne, Num_nFlaeche;
    FeldStand Num_nChi, Num_nAnzahl;
    // When a result stands, the window rebuilds the list from the current
    // fields before it gathers these lines for a print (see DruckAnlass).
    std::vector<std::string> Memo1;
    N_EckFigurEingabe figur;  // what ZeichneNEck draws on the page
};

// Module 24, EllypseDrucken.
struct EllipseDruck {
    std::string Label_elly1, Label_elly2, Label_elly3, Label_nek_4;
    FeldStand Num_nInnkreis, Num_nAlpha, Num_nSehne, Num_nFlaeche, Num_nChi;
    // For the variant with coordinates the window first gives empty centre
    // and start-angle fields 0 and an empty corner count 360, then rebuilds
    // the list when both diameters are above 0.
    std::vector<std::string> Memo1;
};

DruckAusgang N_ECKDrucken(const N_EckDruck& e, bool mitText);
DruckAusgang EllypseDrucken(const EllipseDruck& e, int variante, int linienBreite);

// The ellipse needs both diameters. The empty hint means printable.
std::string EllipseDruckHinweis(double D, double d);

// The full-size template, its own print job on landscape sheets; the user's
// printer settings are left as they were.
DruckAusgang EllipseOriginalDrucken(double D, double d, int linienBreite);

// The ellipse scaled into a box of the running job: the whole usable area
// (NurGrafik) or a 90 mm square centred 55 mm from the left and the top
// (MitKoordinaten, with the start point marked).
void EllipseSeiteDrucken(PrintSession& s, double D, double d, double startGrad, int variante, int linienBreite);

}  // namespace cf
