/*
 * Prints circle, annulus, rectangle and parallelogram, which differ only in their figure and their
 * rows of boxes. Each free function passes both to the template Seite, which opens the session,
 * draws the figure, prints the boxes and closes the job. The form methods at the end gather the
 * window's values and call the free function of the same name. As the four share one set of labels
 * and fields, a member such as LabelKreis_D stands for whatever caption the current module has
 * given it.
 */
#include "printing/druck_flaechen.h"

#include "core/gemeinsam.h"
#include "drawing/kreis_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"

namespace cf {

const DruckModul DruckKreis = {{"Kreis", "Circle"}, {}, {}, &TForm2::KreisDrucken};
const DruckModul DruckKreisring = {{"Kreisring", "Annulus"}, {}, {}, &TForm2::KreisringDrucken};
const DruckModul DruckRechteck = {{"Rechteck", "Rectangle"}, {}, {}, &TForm2::RechteckDrucken};
const DruckModul DruckParallelogramm = {{"Parallelogramm", "Parallelogram"}, {}, {}, &TForm2::RauteDrucken};

namespace {

// A label's X differs by language: the German captions are of other lengths.
int X(int englisch, int deutsch) { return Englisch() ? englisch : deutsch; }

// The figure, then the boxes; the figures pass no marking.
template <typename Figur>
DruckAusgang Seite(Figur figur, const std::vector<BoxZeile>& zeilen)
{
    // The rows are already complete here, since the caller builds them as an argument; if the
    // session fails, nothing has been drawn.
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    figur(DruckFlaeche(s));
    BoxZeilenDrucken(s.canvas(), zeilen);
    return Abschliessen(s, true);
}

}  // namespace

// Uses only three of the five shared label and field pairs; LabelReck_A and LabelUmfang stay off
// this page, as they do for the annulus.
DruckAusgang KreisDrucken(const FlaechenDruck& e)
{
    // The lambda brings the figure functions, which take different extra arguments, to the single
    // parameter Seite expects. It needs no capture because G is global.
    return Seite([](const Zeichenflaeche& z) { ZeichneKreis(z, G.Sprache); },
                 {StandardZeile(30, e.LabelKreis_D, X(140, 137), e.NumEdit_Kreis_D.Text),
                  StandardZeile(45, e.LabelKreis_Umfang, X(147, 144), e.NumEdit_Kreis_Umfang.Text),
                  StandardZeile(60, e.LabelKreis_Flaeche, X(144, 143), e.NumEdit_Kreis_Flaeche.Text)});
}

DruckAusgang KreisringDrucken(const FlaechenDruck& e)
{
    return Seite([](const Zeichenflaeche& z) { ZeichneKreisring(z, false, false, G.Sprache); },
                 {StandardZeile(30, e.LabelKreis_D, X(137, 134), e.NumEdit_Kreis_D.Text),
                  StandardZeile(45, e.LabelKreis_Umfang, X(128, 134), e.NumEdit_Kreis_Umfang.Text),
                  StandardZeile(60, e.LabelKreis_Flaeche, X(148, 147), e.NumEdit_Kreis_Flaeche.Text)});
}

// All five pairs are printed, so the column starts at 25 instead of 30 and runs in steps of 15 to
// 85.
DruckAusgang RechteckDrucken(const FlaechenDruck& e)
{
    return Seite([](const Zeichenflaeche& z) { ZeichneRechteck(z, 0); },
                 {StandardZeile(25, e.LabelReck_A, X(143, 144), e.NumEditReck_a.Text),
                  StandardZeile(40, e.LabelKreis_D, X(146, 144), e.NumEdit_Kreis_D.Text),
                  StandardZeile(55, e.LabelKreis_Umfang, X(139, 140), e.NumEdit_Kreis_Umfang.Text),
                  StandardZeile(70, e.LabelKreis_Flaeche, X(146, 145), e.NumEdit_Kreis_Flaeche.Text),
                  StandardZeile(85, e.LabelUmfang, X(145, 146), e.NumEditUmfang.Text)});
}

// Same rows and tops as the rectangle; only the figure and the label positions differ, three of
// which are equal in both languages.
DruckAusgang RauteDrucken(const FlaechenDruck& e)
{
    return Seite([](const Zeichenflaeche& z) { ZeichneRaute(z, 0); },
                 {StandardZeile(25, e.LabelReck_A, X(143, 143), e.NumEditReck_a.Text),
                  StandardZeile(40, e.LabelKreis_D, X(139, 139), e.NumEdit_Kreis_D.Text),
                  StandardZeile(55, e.LabelKreis_Umfang, X(144, 144), e.NumEdit_Kreis_Umfang.Text),
                  StandardZeile(70, e.LabelKreis_Flaeche, X(146, 145), e.NumEdit_Kreis_Flaeche.Text),
                  StandardZeile(85, e.LabelUmfang, X(145, 144), e.NumEditUmfang.Text)});
}

}  // namespace cf

using namespace cf;

// In these four methods cf:: selects the free function; the plain name would find the member
// itself, which takes no arguments.
DruckAusgang TForm2::KreisDrucken() { return cf::KreisDrucken(Daten(DruckAnlass::Drucken, 0).flaechen); }
DruckAusgang TForm2::KreisringDrucken() { return cf::KreisringDrucken(Daten(DruckAnlass::Drucken, 0).flaechen); }
DruckAusgang TForm2::RechteckDrucken() { return cf::RechteckDrucken(Daten(DruckAnlass::Drucken, 0).flaechen); }
DruckAusgang TForm2::RauteDrucken() { return cf::RauteDrucken(Daten(DruckAnlass::Drucken, 0).flaechen); }
