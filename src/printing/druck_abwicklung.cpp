/*
 * Checks and prints the development computed from a diameter and an angle alpha, either as a
 * figure with field values and a coordinate list or as a full-size outline spread over several
 * sheets. The dialog function and both print paths share one input check, whose empty string means
 * printable, and the dialog and the full-size print apply the same sheet limit. Angles arrive in
 * the current unit and are converted to degrees before they are checked or drawn. A print session
 * is opened only after the input has passed, so refused input starts no print job.
 */
#include "printing/druck_abwicklung.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "platform/canvas.h"
#include "platform/drucker.h"
#include "printing/druck.h"

#include <QRadioButton>

#include <cmath>

namespace cf {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Full-size prints of the development go on up to 8 sheets.
constexpr int kMaxBlaetter = 8;

constexpr TextPaar kSchnittpunkte = {"Anzahl Schnittpunkte", "Number of divisions"};
constexpr TextPaar kDurchmesserUndWinkel = {"Es müssen Durchmesser und Winkel Alpha eingegeben sein.",
                                            "Diameter and angle alpha must be entered."};
constexpr TextPaar kWinkelZuGross = {"Der Winkel Alpha muss kleiner als 90 Grad sein.",
                                     "The angle alpha must be smaller than 90 degrees."};
// Serves two cases: a length or height that is not finite, and a sheet layout that comes back
// empty.
constexpr TextPaar kNichtDruckbar = {"Mit diesen Werten kann keine Abwicklung gedruckt werden.",
                                     "No development can be printed with these values."};
constexpr TextPaar kZuGross = {"Die zu druckende Abwicklung ist zu groß um sie in Originalgröße auszudrucken.",
                               "The development is too large to be printed in original size."};

// The print dialog. The sheet hints take the sheet count (%1) and the size
// of the development in whole millimetres (%2 by %3).
constexpr TextPaar kVarianten[2] = {
    {"Mit Koordinaten + Eingabefeldern", "With coordinates + input fields"},
    {"Nur Grafik ( Originalgröße bis 8 Blätter )", "Graphic only ( original size up to 8 sheets )"},
};
constexpr TextPaar kBlaetter = {
    "Es werden %1 Blatt (Blätter) benötigt um die Abwicklung in Originalgröße auszudrucken. Die Größe des "
    "Ausdrucks wäre ca. :\n\r%2 mm auf %3 mm",
    "%1 sheet(s) are needed to print the development in original size. The size of the print would be "
    "approximately:\n\r%2 mm by %3 mm"};
constexpr TextPaar kBlaetterZuGross = {
    "Die zu druckende Abwicklung ist zu groß um sie in Originalgröße auszudrucken. Die Größe des Ausdrucks wäre "
    "ca. :\n\r%2 mm auf %3 mm",
    "The development is too large to be printed in original size. The size of the print would be "
    "approximately:\n\r%2 mm by %3 mm"};

// Fills the dialog state for this module. With unusable input it returns early with only the hint
// and the line-width settings, so the variant buttons and the sheet count keep the values they
// came with.
void AbwicklungDialog(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    z.strichstaerke = true;
    z.bevelHoehe = 161;  // not scaled
    const double alphaGrad = GonInGrad(e.abwikAlpha);
    const std::string hinweis = AbwicklungDruckHinweis(e.abwikD, alphaGrad);
    z.hinweisSichtbar = true;
    if (!hinweis.empty()) {
        z.hinweis = hinweis;
        return;
    }
    // Any choice other than the two offered here falls back to the first, so 0 (none yet) and 3
    // both become 1.
    if (z.radioWahl != 1 && z.radioWahl != 2)
        z.radioWahl = 1;
    z.radio[0] = kVarianten[0].Text();
    z.radio[1] = kVarianten[1].Text();
    z.radioSichtbar = {true, true, false};
    // The count starts from the portrait page, as in the full-size print, so the dialog and the
    // print judge the size alike.
    z.blaetter = AbwicklungFormatWaehlen(e.abwikD, alphaGrad, e.hoch).blaetter;
    const bool zuGross = z.blaetter > kMaxBlaetter;
    // Eight sheets still pass and nine do not; the graphic variant is then disabled and a
    // selection of it moved back to the first.
    if (zuGross) {
        z.radio2Aktiv = false;
        if (z.radioWahl == 2)
            z.radioWahl = 1;
    }
    // The oversize text has no %1, but the same three values go in so that %2 and %3 keep their
    // meaning. The length is the circumference: a diameter of 100 gives about 314.
    z.hinweis = Einsetzen((zuGross ? kBlaetterZuGross : kBlaetter).Text(),
                          {std::to_string(z.blaetter), GanzeMillimeter(e.abwikD * kPi),
                           GanzeMillimeter(TanGradMalWert(e.abwikD, alphaGrad))});
}

}  // namespace

// AbwicklungDialog is local to this source, so this row is the only way to reach it.
const DruckModul DruckAbwicklung = {
    {"Abwicklung", "Cylindrical development"}, {}, {}, &TForm2::AbwicklungDrucken, AbwicklungDialog, nullptr, true,
};

// ---------------------------------------------------------------- checks
std::string AbwicklungDruckHinweis(double D, double alphaGrad)
{
    // The negated comparisons also catch NaN, which a plain D <= 0 would let through.
    if (!(D > 0) || !(alphaGrad > 0))
        return kDurchmesserUndWinkel.Text();
    if (!(alphaGrad < 90))
        return kWinkelZuGross.Text();
    const double laenge = kPi * D;
    const double hoehe = TanGradMalWert(D, alphaGrad);
    // A huge but finite diameter can still overflow when multiplied, so the results are tested
    // too.
    if (!std::isfinite(laenge) || !std::isfinite(hoehe))
        return kNichtDruckbar.Text();
    return {};
}

// ---------------------------------------------------------------- page
DruckAusgang AbwicklungDrucken(const AbwicklungDruck& e, int variante, int linienBreite)
{
    const double D = static_cast<double>(e.NumEdit_Abwik_D.Wert);
    // Entered in the current unit; every print works in degrees.
    const double alphaGrad = GonInGrad(static_cast<double>(e.NumEdit_Abwik_Alpha.Wert));
    const double chiGrad = GonInGrad(static_cast<double>(e.Num_ChiAbwik.Wert));
    const std::string hinweis = AbwicklungDruckHinweis(D, alphaGrad);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    // Leaves before a session exists here, because the full-size print opens its own with the
    // orientation it has chosen.
    if (variante == Vollformat)
        return AbwicklungOriginalDrucken(D, alphaGrad, chiGrad, linienBreite);

    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    AbwicklungFigurEingabe figur;
    figur.teilung = Trunc(static_cast<double>(e.NumEdit_Abwik_Teilung.Wert));
    // The figure is drawn at a fixed 45 degrees; the entered alpha appears only as text in the
    // rows below, in the unit it was typed in.
    figur.alpha = 45.0;
    figur.chi = chiGrad;
    figur.vollkreis360 = true;  // both angles are in degrees by now
    figur.druckStiftBreite = linienBreite;
    ZeichneAbwicklung(DruckFlaeche(s), figur);
    const bool en = Englisch();
    BoxZeilenDrucken(s.canvas(),
                     {StandardZeile(25, e.Label7, en ? 141 : 139, e.NumEdit_Abwik_D.Text),
                      StandardZeile(40, e.Label6, 140, e.NumEdit_Abwik_Alpha.Text),
                      StandardZeile(55, e.Label_Abwik_Hoehe, en ? 123 : 132, e.NumEdit_Abwik_Umfang.Text),
                      StandardZeile(70, e.Label4, en ? 125 : 134, e.NumEdit_Abwik_Hoehe.Text),
                      StandardZeile(85, kSchnittpunkte.Text(), en ? 134 : 133, e.NumEdit_Abwik_Teilung.Text)});
    return Abschliessen(s, Druck_Memofelder(s, e.Memo_Abwik, kMemoGroesse));
}

// ---------------------------------------------------------------- full size
DruckAusgang AbwicklungOriginalDrucken(double D, double alphaGrad, double chiGrad, int linienBreite)
{
    const std::string hinweis = AbwicklungDruckHinweis(D, alphaGrad);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    // The orientation must be known before the session opens, so it is chosen from the printer's
    // geometry beforehand; the sheets are then laid out with the geometry of the open session.
    const AbwicklungFormat format =
        AbwicklungFormatWaehlen(D, alphaGrad, DruckerGeometrie(Ausrichtung::Hochformat));
    if (format.blaetter > kMaxBlaetter)
        return Abgelehnt(kZuGross.Text());

    PrintSession s(QStringLiteral("Calcuform Ultro10.5"), format.ausrichtung);
    if (!s.Ok())
        return Fehlgeschlagen();
    const SeitenGeometrie g = SitzungsGeometrie(s);
    const std::vector<AbwicklungsBlatt> blaetter =
        AbwicklungBlaetter(AbwicklungSeitenzahl(D, alphaGrad, g), D, alphaGrad, chiGrad, g);
    // The session is already open at this point, so it has to be cancelled before refusing.
    if (blaetter.empty()) {
        s.Abbrechen();
        return Abgelehnt(kNichtDruckbar.Text());
    }
    for (size_t i = 0; i < blaetter.size(); ++i) {
        // The first sheet uses the page the session starts with, so three sheets need two calls.
        if (i > 0 && !s.NeueSeite())
            return Abschliessen(s, false);
        const AbwicklungsBlatt& blatt = blaetter[i];
        Canvas& c = s.canvas();
        // Pen, brush and font are set again for each sheet. The pen comes first because the font
        // takes its colour.
        KurvenStift(c, linienBreite);
        c.Brush.Style = bsClear;
        c.Font = TFont{};
        c.Font.Name = "Arial";
        c.Font.SetSize(12 - G.SchriftKorrektur);
        c.Font.Style = fsBold;
        c.Font.Color = c.Pen.Color;
        // Both edges to be joined carry the same number.
        if (!blatt.nummerLinks.empty())
            c.TextOut(blatt.xL, blatt.y0, blatt.nummerLinks);
        if (!blatt.nummerRechts.empty())
            c.TextOut(blatt.xR, blatt.y0, blatt.nummerRechts);
        c.MoveTo(blatt.grundlinie[0].x, blatt.grundlinie[0].y);
        c.LineTo(blatt.grundlinie[1].x, blatt.grundlinie[1].y);
        // The outline continues from the second end of the base line, so nothing may move the pen
        // in between.
        for (const DruckPunkt& p : blatt.umriss)
            c.LineTo(p.x, p.y);
    }
    return Abschliessen(s, true);
}

}  // namespace cf

using namespace cf;

DruckAusgang TForm2::AbwicklungDrucken()
{
    const int variante = RadioDrucker2->isChecked() ? Vollformat : MitKoordinaten;
    // The cf:: prefix is required: the member of the same name hides the free function. The data
    // request and the print get the same variant, so the list prepared fits what is printed.
    return cf::AbwicklungDrucken(Daten(DruckAnlass::Drucken, variante).abwicklung, variante, LinienBreite());
}
