/*
 * Prints the page of an arbitrary polygon and prepares the dialog that leads to it. VieleckDialog
 * offers three variants, or only a hint when the corner list is too short. The form's routine
 * reads the chosen variant, gathers the page's texts through Daten and hands them to the free
 * BL_NECKDrucken. That one draws the figure from the shared state G and, unless the graphic is
 * wanted alone, adds five boxes and, for one variant, the corner list.
 */
#include "printing/druck_bvieleck.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "drawing/bvieleck_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"

namespace cf {

namespace {

constexpr TextPaar kZuWenigKoordinaten = {"Es liegen zu wenig Koordinaten des Beliebigen N-Ecks vor.",
                                          "There are too few coordinates of the polygon."};
constexpr TextPaar kVieleckVarianten[3] = {
    {"Mit Koordinaten + Eingabefeldern + Grafik", "With coordinates + input fields + graphic"},
    {"Mit Eingabefeldern + Grafik ", "With input fields + graphic"},
    {"Nur Grafik ( Skaliert auf Druckbereich )", "Graphic only ( scaled to the print area )"},
};
constexpr TextPaar kStrichstaerke = {"Strichstärke der Grafik", "Line width of the graphic"};

// The five labels of the page are the routine's own texts; the rectangle
// around the polygon is named as on the page and in the position list.
constexpr TextPaar kFlaeche = {"Fläche", "Area"};
constexpr TextPaar kUmfang = {"Gesamtumfang", "Perimeter"};
constexpr TextPaar kEcken = {"Anzahl der Ecken", "Number of corners"};
constexpr TextPaar kLaenge = {"Breite des umgebenden Rechtecks", "Width of the bounding rectangle"};
constexpr TextPaar kBreite = {"Höhe des umgebenden Rechtecks", "Height of the bounding rectangle"};

// The polygon needs three corners; the variant without the corner list is
// preselected.
void VieleckDialog(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    z.strichstaerke = true;
    z.bevelHoehe = Skaliert(161, e.dpiFaktor);
    z.hinweisSichtbar = true;
    // Two lines are refused, three pass. The early return skips the variant texts, so only the
    // hint is set on top of the settings above.
    if (e.memoZeilen <= 2) {
        z.hinweis = kZuWenigKoordinaten.Text();
        return;
    }
    // A valid earlier choice is kept; a value outside 1 to 3, such as 0, becomes 2.
    if (z.radioWahl < 1 || z.radioWahl > 3)
        z.radioWahl = 2;
    // radioWahl counts from 1 but the arrays from 0, so entry 0 carries the text of variant 1.
    for (int i = 0; i < 3; ++i)
        z.radio[i] = kVieleckVarianten[i].Text();
    z.radioSichtbar = {true, true, true};
    z.strichLabel = kStrichstaerke.Text();
    z.hinweis.clear();
}

}  // namespace

const DruckModul DruckBeliebigesN_Eck = {
    {"Beliebiges N-Eck\n\rBitte Optionen zum Ausdrucken wählen.", "Any polygon\n\rPlease select options to print."},
    {},
    {},
    &TForm2::BL_NECKDrucken,
    VieleckDialog};

std::string BVieleckZuWenigKoordinaten() { return kZuWenigKoordinaten.Text(); }

DruckAusgang BL_NECKDrucken(const BVieleckDruck& e, int variante, int linienBreite)
{
    // Tested before the session is opened, so an unknown variant never starts a print job.
    if (variante != MitKoordinaten && variante != Vollformat && variante != NurGrafik)
        return Abgelehnt({});
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    BVieleckDruckZeichnen(DruckFlaeche(s), G, variante == NurGrafik, linienBreite);
    if (variante == NurGrafik)
        return Abschliessen(s, true);

    const bool en = Englisch();
    // Built ahead of the list because it is the one row whose wertAbstand is changed; its top of
    // 65 still fits the 15 mm step between 50 and 80.
    BoxZeile laenge = StandardZeile(65, kLaenge.Text(en), 123, e.NumEdit_BL_Laenge);
    laenge.wertAbstand = 5;
    BoxZeilenDrucken(s.canvas(), {StandardZeile(20, kFlaeche.Text(en), en ? 146 : 145, e.NumEdit_Flaeche),
                                  StandardZeile(35, kUmfang.Text(en), en ? 144 : 138, e.NumEdit_Gesmtumfang),
                                  StandardZeile(50, kEcken.Text(en), 136, e.Label_Anzahl_punkte), laenge,
                                  StandardZeile(80, kBreite.Text(en), en ? 122 : 125, e.NumEdit_BL_Hoehe)});
    // Short-circuit: without the corner list the page counts as good at once and Druck_Memofelder
    // is not called. With it, that call's result decides how the job is closed.
    const bool gut = variante != MitKoordinaten || Druck_Memofelder(s, e.Memo_Be, kMemoGroesse);
    return Abschliessen(s, gut);
}

}  // namespace cf

// ---------------------------------------------------------------- the form's routine
using namespace cf;

DruckAusgang TForm2::BL_NECKDrucken()
{
    const int variante = RadioWahl();
    if (variante == KeineVariante)
        return {};
    const DruckDaten d = Daten(DruckAnlass::Drucken, variante);
    // A variant left checked from an earlier showing must not print a list
    // the dialog has just called too short.
    if (d.Memo_BeZeilen <= 2)
        return {DruckAusgang::Abgelehnt, BVieleckZuWenigKoordinaten()};
    // The cf:: is needed: inside the class the plain name finds the member of the same name, which
    // takes no arguments.
    return cf::BL_NECKDrucken(d.bvieleck, variante, LinienBreite());
}
