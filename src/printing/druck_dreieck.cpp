/*
 * Prints the right and the any triangle through one shared routine, DreieckDrucken. Each form
 * method gathers the window's values, reads the option's check box and calls the free function of
 * its own name, which only adds which triangle it is. The shared routine draws the sketch first,
 * then the column of sides and angles, and with the option a second column with height and area.
 */
#include "printing/druck_dreieck.h"

#include "core/gemeinsam.h"
#include "platform/drucker.h"
#include "printing/druck.h"

#include <QCheckBox>

namespace cf {

namespace {

const TextPaar kOption{"Mit Höhe und Fläche", "With height and area"};
const TextPaar kHinweis{
    "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
    "If you want the triangle printed with height and area, you must turn on this option."};

// Fills a box row for the left column, from 10 to 90 mm. Fields not set here keep the defaults of
// BoxZeile.
BoxZeile LinkeSpalte(int oben, const std::string& label, int labelX, const std::string& wert)
{
    BoxZeile z;
    z.x1 = 10;
    z.x2 = 90;
    z.oben = oben;
    z.label = label;
    z.labelX = labelX;
    z.wert = wert;
    z.wertX = 15;
    return z;
}

DruckAusgang DreieckDrucken(const DreieckDruck& e, bool mitHoeheFlaeche, bool beliebig)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    // A copy, because e is const and the sketch's flags are adjusted for paper below.
    DreieckSkizzeEingabe figur = e.figur;
    // The height line goes with the height's box: the right triangle draws
    // it as the page does once a result stands, the any triangle the chosen
    // height.
    figur.formSichtbar = !mitHoeheFlaeche;
    if (beliebig) {
        // Without the option no height is printed, so the marker of the chosen height is dropped
        // as well; with it the marker from the window stays.
        if (!mitHoeheFlaeche)
            figur.markierung = 0;
        ZeichneBeliebigesDreieck(DruckFlaeche(s), figur);
    } else {
        figur.markierung = 0;
        ZeichneRechtwinkligesDreieck(DruckFlaeche(s), figur);
    }
    const bool en = Englisch();
    // Only the German right triangle uses 144; the other three cases use 145.
    const int seiteX = en ? 145 : (beliebig ? 145 : 144);
    std::vector<BoxZeile> zeilen = {StandardZeile(25, e.LabelSeiteA, seiteX, e.NumEditSeiteA.Text),
                                    StandardZeile(40, e.LabelSeiteB, seiteX, e.NumEditSeiteB.Text),
                                    StandardZeile(55, e.LabelSeiteC, seiteX, e.NumEditSeiteC.Text),
                                    StandardZeile(70, e.LabelAlpha, 140, e.NumEditAlpha.Text),
                                    StandardZeile(85, e.LabelBeta, 141, e.NumEditBeta.Text)};
    // Only the any triangle gets a sixth row; its top of 100 continues the 15 mm step after beta
    // at 85.
    if (beliebig)
        zeilen.push_back(StandardZeile(100, e.LabelGamma, en ? 138 : 139, e.NumEditGamma.Text));
    BoxZeilenDrucken(s.canvas(), zeilen);
    // These rows may overlap the main column in height (95 and 110 against 100) because they stand
    // at the left, with their own X values.
    if (mitHoeheFlaeche)
        BoxZeilenDrucken(s.canvas(), {LinkeSpalte(95, e.LabelRDhoehe, en ? 45 : 47, e.NumEditRDhoehe.Text),
                                      LinkeSpalte(110, e.LabelFlaeche, en ? 46 : 44, e.NumEditFlaeche.Text)});
    return Abschliessen(s, true);
}

}  // namespace

const DruckModul DruckRechtwinkligesDreieck = {
    {"Rechtwinkliges Dreieck", "Right triangle"}, kOption, kHinweis, &TForm2::RechtwinkligesD_Drucken};
const DruckModul DruckBeliebigesDreieck = {
    {"Beliebiges Dreieck", "Any triangle"}, kOption, kHinweis, &TForm2::BeliebigesD_Drucken};

DruckAusgang RechtwinkligesD_Drucken(const DreieckDruck& e, bool mitHoeheFlaeche)
{
    return DreieckDrucken(e, mitHoeheFlaeche, false);
}

DruckAusgang BeliebigesD_Drucken(const DreieckDruck& e, bool mitHoeheFlaeche)
{
    return DreieckDrucken(e, mitHoeheFlaeche, true);
}

}  // namespace cf

using namespace cf;

// No variants here, hence the 0; the check box alone decides about height and area.
DruckAusgang TForm2::RechtwinkligesD_Drucken()
{
    return cf::RechtwinkligesD_Drucken(Daten(DruckAnlass::Drucken, 0).dreieck, CheckBoxDrucker1->isChecked());
}

DruckAusgang TForm2::BeliebigesD_Drucken()
{
    return cf::BeliebigesD_Drucken(Daten(DruckAnlass::Drucken, 0).dreieck, CheckBoxDrucker1->isChecked());
}
