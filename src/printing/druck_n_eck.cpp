/*
 * Prints the regular polygon and the ellipse and completes their print dialogs. Two DruckModul
 * rows tie each module to its texts, its dialog completion and the TForm2 routine behind the print
 * button. That routine gathers plain values from the window and passes them to the cf function of
 * the same name, which opens a PrintSession, draws the figure, then the field boxes and the list,
 * and ends through Abschliessen. The full-size ellipse branches off into a landscape job of its
 * own. Dialog, form and print routines judge the diameters by the same EllipseDruckHinweis, so
 * they refuse the same input.
 */
#include "printing/druck_n_eck.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "platform/canvas.h"
#include "platform/drucker.h"
#include "printing/druck.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

constexpr TextPaar kWinkelChi = {"Winkel Chi", "Chi angle"};
constexpr TextPaar kAnzahlEcken = {"Anzahl der Ecken", "Number of sides"};
constexpr TextPaar kBeideDurchmesser = {"Es müssen beide Durchmesser angegeben sein.",
                                        "Both diameters must be entered."};
constexpr TextPaar kEllipseZuGross = {"Die zu druckende Ellipse ist zu groß um sie in Originalgröße auszudrucken.",
                                      "The ellipse is too large to be printed in original size."};

// The print dialog. The sheet hints take the sheet count (%1) and the size
// of the ellipse in whole millimetres (%2 by %3).
constexpr TextPaar kN_EckOhneListe = {
    "Wenn Sie auch den Text zum Regelmäßiges N-Eck ausdrucken wollen, müssen Sie nach einer Berechnung Werte im "
    "Textfeld stehen haben ( Button &Text anzeigen ).",
    "To print the text of the regular polygon as well, calculate first and show the text with the button "
    "Show text."};
constexpr TextPaar kEllipseTitel = {"Ellipse\n\rBitte Optionen zum Ausdrucken wählen",
                                    "Ellipse\n\rPlease select options to print"};
constexpr TextPaar kEllipseVarianten[3] = {
    {"Mit Koordinaten + Eingabefeldern + Anfangspunkt", "With coordinates + input fields + starting point"},
    {"Nur Grafik ( Originalgröße bis 4 Blätter )", "Graphic only ( original size up to 4 sheets )"},
    {"Nur Grafik ( Skaliert auf Druckbereich )", "Graphic only ( scaled to the print area )"},
};
constexpr TextPaar kEllipseBlaetter = {
    "Es werden %1 Blatt (Blätter) benötigt um die Ellipse in Originalgröße auszudrucken. Die Größe des Ausdrucks "
    "wäre ca. :\n\r%2 mm auf %3 mm",
    "%1 sheet(s) are needed to print the ellipse in original size. The size of the print would be "
    "approximately:\n\r%2 mm by %3 mm"};
constexpr TextPaar kEllipseBlaetterZuGross = {
    "Die zu druckende Ellipse ist zu groß um sie in Originalgröße auszudrucken. Die Größe des Ausdrucks wäre ca. "
    ":\n\r%2 mm auf %3 mm",
    "The ellipse is too large to be printed in original size. The size of the print would be "
    "approximately:\n\r%2 mm by %3 mm"};

// Full-size prints of the ellipse go on up to 4 landscape sheets.
constexpr int kEllipseMaxBlaetter = 4;

// A line kept inside the usable area of a full-size sheet: the halves and
// quarters of a large ellipse have their centre on a sheet edge, and an axis
// through it must not run off the paper.
void LinieImBereich(Canvas& c, int x1, int y1, int x2, int y2, const SeitenGeometrie& g)
{
    // Each end is clamped on its own, which keeps the direction only for horizontal and vertical
    // lines; a slanted line would be bent.
    const int links = RandX(g), rechts = RandX(g) + NutzBreite(g);
    const int oben = RandY(g), unten = RandY(g) + NutzHoehe(g);
    c.MoveTo(std::clamp(x1, links, rechts), std::clamp(y1, oben, unten));
    c.LineTo(std::clamp(x2, links, rechts), std::clamp(y2, oben, unten));
}

// ---------------------------------------------------------------- dialog
// Without a list the text option is hidden and the hint says how to get one.
void N_EckDialog(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    // A list of fewer than two lines counts as no list, so a single line does not offer the text
    // option.
    if (e.memoZeilen < 2) {
        z.optionSichtbar = false;
        z.hinweis = kN_EckOhneListe.Text();
    }
}

void EllipseDialog(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    z.strichstaerke = true;
    z.bevelHoehe = Skaliert(161, e.dpiFaktor);
    // The module's row gives neither option nor hint text, so the hint has to be switched on here.
    z.hinweisSichtbar = true;
    const std::string hinweis = EllipseDruckHinweis(e.ellipseD, e.ellipsed);
    // Without two usable diameters there is no sheet count, so the dialog stops at the message and
    // sets up no variants.
    if (!hinweis.empty()) {
        z.hinweis = hinweis;
        return;
    }
    z.titel = kEllipseTitel.Text();
    // The choice counts from 1 while the radio captions count from 0: choice 2 belongs to
    // radio[1].
    if (z.radioWahl < 1 || z.radioWahl > 3)
        z.radioWahl = 1;
    for (int i = 0; i < 3; ++i)
        z.radio[i] = kEllipseVarianten[i].Text();
    z.radioSichtbar = {true, true, true};
    // Counted on landscape sheets, the orientation the full-size print uses.
    z.blaetter = EllipseBlattzahl(e.ellipseD, e.ellipsed, e.quer);
    const bool zuGross = z.blaetter > kEllipseMaxBlaetter;
    // Five sheets or more disable the full-size button; a choice already standing on it moves to
    // 1, so no disabled variant stays selected.
    if (zuGross) {
        z.radio2Aktiv = false;
        if (z.radioWahl == 2)
            z.radioWahl = 1;
    }
    // All three values are passed in both cases. The text for a too large ellipse has no %1, yet
    // %2 and %3 keep their meaning.
    z.hinweis = Einsetzen((zuGross ? kEllipseBlaetterZuGross : kEllipseBlaetter).Text(),
                          {std::to_string(z.blaetter), GanzeMillimeter(e.ellipseD), GanzeMillimeter(e.ellipsed)});
}

// Makes the dialog look at the polygon's own list instead of the general memo; N_EckDialog gets
// its line count from here.
size_t Memo1Zeilen(const DruckDaten& d) { return d.nEck.Memo1.size(); }

}  // namespace

// ---------------------------------------------------------------- rows
const DruckModul DruckN_Eck = {
    {"Regelmäßiges N-Eck", "Regular polygon"},
    {"Mit Text Ausdrucken", "Print with text"},
    {"Wenn Sie zur Grafik auch den Text zum Regelmäßiges N-Eck ausdrucken wollen, müssen Sie diese Option "
     "einschalten.",
     "If you want to print the text of the regular polygon with the graphic, you must turn on this option."},
    &TForm2::N_ECKDrucken,
    N_EckDialog,
    Memo1Zeilen,
};

// The fields are filled by position: empty option and hint, routine, dialog completion, no list
// counter, and true for blattZaehlen, since EllipseDialog needs the landscape page to count
// sheets.
const DruckModul DruckEllipse = {
    {"Ellipse", "Ellipse"}, {}, {}, &TForm2::EllypseDrucken, EllipseDialog, nullptr, true,
};

// ---------------------------------------------------------------- checks
std::string EllipseDruckHinweis(double D, double d)
{
    // Written as !(D > 0) so that NaN is refused too: every comparison with NaN is false, whereas
    // D <= 0 would let it through. Infinity passes the first test and is caught by isfinite.
    if (!(D > 0) || !(d > 0) || !std::isfinite(D) || !std::isfinite(d))
        return kBeideDurchmesser.Text();
    return {};
}

// ---------------------------------------------------------------- pages
DruckAusgang N_ECKDrucken(const N_EckDruck& e, bool mitText)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    ZeichneNEck(DruckFlaeche(s), e.figur);
    const bool en = Englisch();
    // Rows follow at a step of 15, and both halves share row 85. Some of the position numbers
    // differ between the languages, so a changed caption has to be checked in both.
    BoxZeilenDrucken(s.canvas(),
                     {StandardZeile(10, e.Label_nek_D, en ? 139 : 138, e.Num_nDurchmesser.Text),
                      StandardZeile(25, e.Label_nek_1, en ? 131 : 134, e.Num_nInnkreis.Text),
                      StandardZeile(40, e.Label_nek_2, 140, e.Num_nAlpha.Text),
                      StandardZeile(55, e.Label_nek_3, en ? 140 : 138, e.Num_nSehne.Text),
                      StandardZeile(70, e.Label_nek_4, en ? 144 : 143, e.Num_nFlaeche.Text),
                      LinkeHaelfte(85, kWinkelChi.Text(), 120, e.Num_nChi.Text),
                      RechteHaelfte(85, kAnzahlEcken.Text(), en ? 158 : 157, e.Num_nAnzahl.Text)});
    // Without text the memo routine is not called and the page counts as good; with text its
    // result decides how the job is closed.
    const bool gut = !mitText || Druck_Memofelder(s, e.Memo1, kMemoGroesse);
    return Abschliessen(s, gut);
}

DruckAusgang EllypseDrucken(const EllipseDruck& e, int variante, int linienBreite)
{
    // An unknown variant is turned away before a job is opened, with an empty message.
    if (variante != MitKoordinaten && variante != Vollformat && variante != NurGrafik)
        return Abgelehnt({});
    // The ellipse shares the window's fields with the polygon: here Num_nInnkreis holds the
    // diameter D and Num_nAlpha the diameter d, whatever their names say.
    const double D = static_cast<double>(e.Num_nInnkreis.Wert);
    const double d = static_cast<double>(e.Num_nAlpha.Wert);
    // A missing diameter used to become 100 mm; nobody asked for that ellipse.
    const std::string hinweis = EllipseDruckHinweis(D, d);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    // The start is marked where the printed list starts, also below 0.
    const double chi = static_cast<double>(e.Num_nChi.Wert);
    // A start angle that is not finite becomes 0, which starts the curve at the right end of the
    // horizontal axis.
    const double startGrad = std::isfinite(chi) ? GonInGrad(chi) : 0.0;
    // The full-size print opens its own landscape job, so it has to branch off before the session
    // below begins.
    if (variante == Vollformat)
        return EllipseOriginalDrucken(D, d, linienBreite);

    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    EllipseSeiteDrucken(s, D, d, startGrad, variante, linienBreite);
    if (variante == NurGrafik)
        return Abschliessen(s, true);

    // The spacing is changed before the row goes into the list below, because the list takes a
    // copy.
    BoxZeile umfang = StandardZeile(55, e.Label_elly3, 142, e.Num_nSehne.Text);
    umfang.wertAbstand = 5;
    BoxZeilenDrucken(s.canvas(), {StandardZeile(25, e.Label_elly1, 138, e.Num_nInnkreis.Text),
                                  StandardZeile(40, e.Label_elly2, 138, e.Num_nAlpha.Text), umfang,
                                  StandardZeile(70, e.Label_nek_4, 144, e.Num_nFlaeche.Text)});
    return Abschliessen(s, Druck_Memofelder(s, e.Memo1, kMemoGroesse));
}

// ---------------------------------------------------------------- ellipse figure
void EllipseSeiteDrucken(PrintSession& s, double D, double d, double startGrad, int variante, int linienBreite)
{
    // Draws nothing unless a job is running and both diameters are above 0, which also keeps the
    // divisions below away from zero.
    if (G.DruckAktiv != 1 || !(D > 0) || !(d > 0))
        return;
    const SeitenGeometrie g = SitzungsGeometrie(s);
    const double px = G.DruckerPixelMmX, py = G.DruckerPixelMmY;
    int boxB, boxH, mx, my;
    if (variante == NurGrafik) {
        boxB = NutzBreite(g);
        boxH = NutzHoehe(g);
        mx = Trunc(boxB / 2.0 + 7 * px);
        my = Trunc(boxH / 2.0 + 7 * py);
    } else {
        // A 90 mm box around a centre at 55 mm reaches from 10 mm to 100 mm in both directions.
        boxB = Trunc(90 * px);
        boxH = Trunc(90 * py);
        mx = Trunc(55 * px);
        my = Trunc(55 * py);
    }
    // Fit the width, or the height when the width leaves it too tall; a
    // small diameter larger than the large one is drawn like any other.
    double skala = boxB / D;
    // With equal resolutions and the 90 mm box, D = 200 and d = 100 give 90 by 45 mm. With D = 200
    // and d = 400 the width alone would make it 180 mm tall, so the height decides and the result
    // is 45 by 90 mm.
    if (d * skala > boxH)
        skala = boxH / d;
    const double A = D * skala;
    // The scale is in horizontal pixels; py / px turns it into vertical ones, so the proportions
    // hold on a printer with different resolutions.
    const double B = d * skala * (py / px);

    Canvas& c = s.canvas();
    KurvenStift(c, linienBreite);
    c.Brush.Style = bsClear;
    // The sine is subtracted because y grows downwards on the page: angles run counterclockwise
    // and 90 degrees lies at the top.
    auto punkt = [&](double grad) {
        return QPoint(Trunc(CosGrad(grad) * A / 2 + mx), Trunc(my - SinGrad(grad) * B / 2));
    };
    const QPoint erster = punkt(startGrad);
    c.MoveTo(erster.x(), erster.y());
    // 3599 steps of 0.1 degrees reach 359.9; the last line goes back to the stored first point, so
    // the curve closes without a rounding gap.
    for (int j = 1; j < 3600; ++j) {
        const QPoint p = punkt(startGrad + j * 0.1);
        c.LineTo(p.x(), p.y());
    }
    c.LineTo(erster.x(), erster.y());
    if (variante == MitKoordinaten)
        c.Ellipse(erster.x() - DruckX(1), erster.y() - DruckY(1), erster.x() + DruckX(1), erster.y() + DruckY(1));

    AchsenStift(c);
    c.MoveTo(mx, my + Trunc(B / 2));
    c.LineTo(mx, my - Trunc(B / 2));
    c.MoveTo(mx - Trunc(A / 2), my);
    c.LineTo(mx + Trunc(A / 2), my);
}

// ---------------------------------------------------------------- full size
DruckAusgang EllipseOriginalDrucken(double D, double d, int linienBreite)
{
    // Checked here as well because the function is declared in the header and can be called
    // without EllypseDrucken.
    const std::string hinweis = EllipseDruckHinweis(D, d);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    // Counted and printed on landscape sheets, so the layout is the one counted.
    if (EllipseBlattzahl(D, d, DruckerGeometrie(Ausrichtung::Querformat)) > kEllipseMaxBlaetter)
        return Abgelehnt(kEllipseZuGross.Text());

    PrintSession s(QStringLiteral("Calcuform Ultro10.5"), Ausrichtung::Querformat);
    if (!s.Ok())
        return Fehlgeschlagen();
    const SeitenGeometrie g = SitzungsGeometrie(s);
    const std::vector<EllipsenBlatt> blaetter = EllipseBlaetter(D, d, g);
    // The layout is made again from the geometry of the job itself. An empty result ends the job
    // here, which also guarantees n >= 1 for the division below.
    if (blaetter.empty()) {
        s.Abbrechen();
        return Abgelehnt(kEllipseZuGross.Text());
    }
    const int n = static_cast<int>(blaetter.size());
    // Both are full axis lengths in printer pixels at true size, hence the halving at each point.
    const double a = D * g.pixelMmX;
    const double b = d * g.pixelMmY;
    // 7200 steps of 0.05 degrees make the full circle, and the extra point closes the arc. Four
    // sheets get 1801 points each, 1800 steps or 90 degrees; one sheet gets 7201.
    const int punkte = Trunc(7200.0 / n) + 1;
    for (int i = 0; i < n; ++i) {
        // The session starts with its first page open, so a new one is requested only from the
        // second sheet on.
        if (i > 0 && !s.NeueSeite())
            return Abschliessen(s, false);
        const EllipsenBlatt& blatt = blaetter[i];
        Canvas& c = s.canvas();
        // Set again for each sheet, since the axis pen was the last one used on the sheet before.
        KurvenStift(c, linienBreite);
        for (int j = 0; j < punkte; ++j) {
            const double w = blatt.startWinkel + j * 0.05;
            const int x = Trunc(CosGrad(w) * a / 2) + blatt.mitteX;
            const int y = blatt.mitteY - Trunc(SinGrad(w) * b / 2);
            if (j == 0)
                c.MoveTo(x, y);
            else
                c.LineTo(x, y);
        }
        // Each axis runs out from the centre, so its dash pattern starts at
        // the centre on every sheet, where halves and quarters are joined.
        AchsenStift(c);
        const int mx = blatt.mitteX, my = blatt.mitteY;
        // With the centre on the right edge, for instance, the half running right is clamped to
        // that edge and shrinks to a point, while the left half stays whole.
        LinieImBereich(c, mx, my, mx, my + Trunc(b / 2), g);
        LinieImBereich(c, mx, my, mx, my - Trunc(b / 2), g);
        LinieImBereich(c, mx, my, mx - Trunc(a / 2), my, g);
        LinieImBereich(c, mx, my, mx + Trunc(a / 2), my, g);
    }
    return Abschliessen(s, true);
}

}  // namespace cf

// ---------------------------------------------------------------- the form's routines
using namespace cf;

DruckAusgang TForm2::N_ECKDrucken()
{
    // The polygon has no variants, so 0 is passed. The cf:: is needed: inside the member function
    // the bare name would find the member itself.
    return cf::N_ECKDrucken(Daten(DruckAnlass::Drucken, 0).nEck, CheckBoxDrucker1->isChecked());
}

DruckAusgang TForm2::EllypseDrucken()
{
    const int variante = RadioWahl();
    // Leaves before any values are gathered.
    if (variante == KeineVariante)
        return {};
    // The diameters are checked before the window fills or rebuilds anything.
    const DruckDaten vorher = Daten(DruckAnlass::Anzeigen, variante);
    const std::string hinweis = EllipseDruckHinweis(static_cast<double>(vorher.ellipse.Num_nInnkreis.Wert),
                                                    static_cast<double>(vorher.ellipse.Num_nAlpha.Wert));
    if (!hinweis.empty())
        return {DruckAusgang::Abgelehnt, hinweis};
    // The values are gathered a second time, because only the gathering for a print fills empty
    // fields and rebuilds the list; the first set may hold an outdated one.
    return cf::EllypseDrucken(Daten(DruckAnlass::Drucken, variante).ellipse, variante, LinienBreite());
}
