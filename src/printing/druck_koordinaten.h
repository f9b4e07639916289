#pragma once
// Print pages of the coordinate modules: regular polygon (1), bolt circle
// (2), cylindrical development (3) and ellipse (24), and the full-size
// templates of the development and the ellipse.
//
// The routines take what they print as plain values the main window gathers
// (label captions, field texts and values, memo lines, the figure's inputs;
// member names are the window's component names), so printing stays below
// the window.

#include "drawing/abwicklung_figur.h"
#include "drawing/lochkreis_figur.h"
#include "drawing/n_eck_figur.h"
#include "printing/vollformat.h"
#include "texts/positionsliste.h"  // FeldStand

#include <string>
#include <vector>

namespace cf {

class PrintSession;

// What a print routine did. Refused: nothing printed, and 'hinweis' says why
// (the dialog shows it). Failed: the job could not start or finish (the
// print session has told the user). Only Gedruckt closes the print form.
struct DruckAusgang {
    enum Art { Gedruckt, Abgelehnt, Fehlgeschlagen } art = Abgelehnt;
    std::string hinweis;
};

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

// Module 2, LochkreisDrucken.
struct LochkreisDruck {
    std::string Label15, Label_GL_Alpha;
    FeldStand Num_GL_D, Num_GL_Alpha, Num_GL_Chi, Num_GL_Anzahl;
    std::vector<std::string> Memo_GL;  // rebuilt as for the regular polygon
    LochkreisFigurEingabe figur;       // what ZeichneLochkreis draws
};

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

// Module 24, EllypseDrucken.
struct EllipseDruck {
    std::string Label_elly1, Label_elly2, Label_elly3, Label_nek_4;
    FeldStand Num_nInnkreis, Num_nAlpha, Num_nSehne, Num_nFlaeche, Num_nChi;
    // For the variant with coordinates the window first gives empty centre
    // and start-angle fields 0 and an empty corner count 360, then rebuilds
    // the list when both diameters are above 0.
    std::vector<std::string> Memo1;
};

// The print variants of the development and the ellipse (the dialog's radio
// buttons; 0: none chosen).
enum DruckVariante { KeineVariante = 0, MitKoordinaten = 1, Vollformat = 2, NurGrafik = 3 };

DruckAusgang N_ECKDrucken(const N_EckDruck& e, bool mitText);
DruckAusgang LochkreisDrucken(const LochkreisDruck& e, bool mitText);
DruckAusgang AbwicklungDrucken(const AbwicklungDruck& e, int variante, int linienBreite);
DruckAusgang EllypseDrucken(const EllipseDruck& e, int variante, int linienBreite);

// The development's cut angle and sizes as a print may use them: the angle
// in degrees strictly between 0 and 90, the diameter above 0, the length and
// height finite. The empty hint means printable.
std::string AbwicklungDruckHinweis(double D, double alphaGrad);
// The ellipse needs both diameters.
std::string EllipseDruckHinweis(double D, double d);

// Full-size templates, each its own print job in the orientation it needs;
// the user's printer settings are left as they were.
DruckAusgang AbwicklungOriginalDrucken(double D, double alphaGrad, double chiGrad, int linienBreite);
DruckAusgang EllipseOriginalDrucken(double D, double d, int linienBreite);

// The ellipse scaled into a box of the running job: the whole usable area
// (NurGrafik) or a 90 mm square centred 55 mm from the left and the top
// (MitKoordinaten, with the start point marked).
void EllipseSeiteDrucken(PrintSession& s, double D, double d, double startGrad, int variante, int linienBreite);

}  // namespace cf
