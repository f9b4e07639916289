/*
 * Prints the pages of four coordinate modules and the full-size templates of two of them. A page
 * routine refuses unusable input before it opens a PrintSession, then draws the figure, the boxed
 * rows and the memo lines in turn, and leaves the outcome to Abschliessen. The Vollformat variants
 * branch off before that session exists, because the template routines open their own job in their
 * own orientation and spread the drawing over several sheets. Pixel positions rest on the geometry
 * of the running session, so they are worked out after it has opened.
 */
#include "printing/druck_koordinaten.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "drawing/zeichenrahmen.h"
#include "platform/canvas.h"
#include "platform/drucker.h"
#include "printing/druck_seite.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMemoGroesse = 10;

DruckAusgang Gedruckt() { return {DruckAusgang::Gedruckt, {}}; }
DruckAusgang Abgelehnt(const std::string& hinweis) { return {DruckAusgang::Abgelehnt, hinweis}; }
DruckAusgang Fehlgeschlagen(const std::string& text = {}) { return {DruckAusgang::Fehlgeschlagen, text}; }

std::string DruckFehlerText() { return DE_EN("Der Druck ist fehlgeschlagen.", "The print failed."); }

// Ends the job of a page routine: only a completed job counts as printed.
DruckAusgang Abschliessen(PrintSession& s, bool gutBisher)
{
    // A cancelled job brings its own message, since Beenden is not reached on this path. When
    // Beenden returns false, hinweis stays empty, just as it does when the session could not open.
    if (!gutBisher) {
        s.Abbrechen();
        return Fehlgeschlagen(DruckFehlerText());
    }
    return s.Beenden() ? Gedruckt() : Fehlgeschlagen();
}

void KurvenStift(Canvas& c, int breite)
{
    // A width outside 1 to 10 falls back to 3: 0 and 12 both give 3, while 10 is kept.
    c.Pen = TPen{clBlack, (breite >= 1 && breite <= 10) ? breite : 3, psSolid};
}

void AchsenStift(Canvas& c) { c.Pen = TPen{clBlack, 1, psDashDot}; }

// The printer page as a figure's drawing surface.
Zeichenflaeche DruckFlaeche(PrintSession& s)
{
    // The surface points at the session's canvas and must not outlive the session. Callers pass it
    // straight into one drawing call.
    const GeraeteMasse m = s.Masse();
    return Zeichenflaeche{&s.canvas(), true, m.breitePx, m.hoehePx};
}

// A line kept inside the usable area of a full-size sheet: the halves and
// quarters of a large ellipse have their centre on a sheet edge, and an axis
// through it must not run off the paper.
void LinieImBereich(Canvas& c, int x1, int y1, int x2, int y2, const SeitenGeometrie& g)
{
    // Each end is clamped on its own, which keeps the direction of horizontal and vertical lines
    // only; a slanted line would change its slope. With a usable width from 100 to 900, an axis
    // end at 1200 is drawn to 900.
    const int links = RandX(g), rechts = RandX(g) + NutzBreite(g);
    const int oben = RandY(g), unten = RandY(g) + NutzHoehe(g);
    c.MoveTo(std::clamp(x1, links, rechts), std::clamp(y1, oben, unten));
    c.LineTo(std::clamp(x2, links, rechts), std::clamp(y2, oben, unten));
}

}  // namespace

// ---------------------------------------------------------------- checks
std::string AbwicklungDruckHinweis(double D, double alphaGrad)
{
    // The negated comparisons also catch NaN, for which every comparison is false. An angle of 0
    // counts as not entered.
    if (!(D > 0) || !(alphaGrad > 0))
        return DE_EN("Es müssen Durchmesser und Winkel Alpha eingegeben sein.",
                     "It must be specified diameter and angle alpha.");
    // The height grows with the tangent, which has no value at 90 degrees, so the limit itself is
    // refused too.
    if (!(alphaGrad < 90))
        return DE_EN("Der Winkel Alpha muss kleiner als 90 Grad sein.",
                     "The angle alpha must be smaller than 90 degrees.");
    // A finite diameter can still overflow here: 1e308 times pi is infinite. Testing the two
    // products therefore covers an infinite D as well.
    const double laenge = kPi * D;
    const double hoehe = TanGradMalWert(D, alphaGrad);
    if (!std::isfinite(laenge) || !std::isfinite(hoehe))
        return DE_EN("Mit diesen Werten kann keine Abwicklung gedruckt werden.",
                     "With these values no development can be printed.");
    return {};
}

std::string EllipseDruckHinweis(double D, double d)
{
    // Infinity is tested directly because no product is formed here that would reveal it.
    if (!(D > 0) || !(d > 0) || !std::isfinite(D) || !std::isfinite(d))
        return DE_EN("Es müssen beide Durchmesser angegeben sein.", "It must be specified both in diameter.");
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
    // Rows follow each other in steps of 15; chi and the number of corners share position 85 as
    // the left and right halves of one row.
    BoxZeilenDrucken(s.canvas(),
                     {StandardZeile(10, e.Label_nek_D, en ? 139 : 138, e.Num_nDurchmesser.Text),
                      StandardZeile(25, e.Label_nek_1, en ? 131 : 134, e.Num_nInnkreis.Text),
                      StandardZeile(40, e.Label_nek_2, 140, e.Num_nAlpha.Text),
                      StandardZeile(55, e.Label_nek_3, en ? 140 : 138, e.Num_nSehne.Text),
                      StandardZeile(70, e.Label_nek_4, en ? 144 : 143, e.Num_nFlaeche.Text),
                      LinkeHaelfte(85, en ? "Chi angel" : "Winkel Chi", 120, e.Num_nChi.Text),
                      RechteHaelfte(85, en ? "Number of corners" : "Anzahl der Ecken", en ? 156 : 157,
                                    e.Num_nAnzahl.Text)});
    // Without the option the list is not touched and the page counts as good. With it, a false
    // result cancels the whole job, although figure and boxes are already drawn.
    const bool gut = !mitText || Druck_Memofelder(s, e.Memo1, kMemoGroesse);
    return Abschliessen(s, gut);
}

DruckAusgang LochkreisDrucken(const LochkreisDruck& e, bool mitText)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    ZeichneLochkreis(DruckFlaeche(s), e.figur);
    const bool en = Englisch();
    // The boxes take the field texts, not the values, so the page shows the numbers as they stand
    // in the window.
    BoxZeilenDrucken(s.canvas(),
                     {StandardZeile(35, e.Label15, en ? 141 : 138, e.Num_GL_D.Text),
                      StandardZeile(50, e.Label_GL_Alpha, 140, e.Num_GL_Alpha.Text),
                      LinkeHaelfte(65, en ? "Chi angel" : "Winkel Chi", 120, e.Num_GL_Chi.Text),
                      RechteHaelfte(65, en ? "Number of holes" : "Anzahl der Löcher", en ? 158 : 157,
                                    e.Num_GL_Anzahl.Text)});
    const bool gut = !mitText || Druck_Memofelder(s, e.Memo_GL, kMemoGroesse);
    return Abschliessen(s, gut);
}

DruckAusgang AbwicklungDrucken(const AbwicklungDruck& e, int variante, int linienBreite)
{
    const double D = static_cast<double>(e.NumEdit_Abwik_D.Wert);
    // Entered in the current unit; every print works in degrees.
    const double alphaGrad = GonInGrad(static_cast<double>(e.NumEdit_Abwik_Alpha.Wert));
    const double chiGrad = GonInGrad(static_cast<double>(e.Num_ChiAbwik.Wert));
    // Checked in degrees and before any session exists, so a refusal leaves no print job behind.
    const std::string hinweis = AbwicklungDruckHinweis(D, alphaGrad);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    // Only Vollformat is singled out; any other variant, KeineVariante included, gets the normal
    // page below.
    if (variante == Vollformat)
        return AbwicklungOriginalDrucken(D, alphaGrad, chiGrad, linienBreite);

    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    AbwicklungFigurEingabe figur;
    // A fractional division count loses its fraction: 12.7 is drawn as 12.
    figur.teilung = Trunc(static_cast<double>(e.NumEdit_Abwik_Teilung.Wert));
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
                      StandardZeile(85, en ? "Number of cutting points" : "Anzahl Schnittpunkte", en ? 131 : 133,
                                    e.NumEdit_Abwik_Teilung.Text)});
    // The list is not optional on this page, so a failure in it always cancels the job.
    return Abschliessen(s, Druck_Memofelder(s, e.Memo_Abwik, kMemoGroesse));
}

DruckAusgang EllypseDrucken(const EllipseDruck& e, int variante, int linienBreite)
{
    // Unlike the development, the ellipse accepts just the three named variants. KeineVariante or
    // an unknown number is refused with an empty hint.
    if (variante != MitKoordinaten && variante != Vollformat && variante != NurGrafik)
        return Abgelehnt({});
    // For the ellipse, Num_nAlpha carries the second diameter, a length, so it must not pass
    // through GonInGrad. Only chi is an angle here.
    const double D = static_cast<double>(e.Num_nInnkreis.Wert);
    const double d = static_cast<double>(e.Num_nAlpha.Wert);
    // A missing diameter used to become 100 mm; nobody asked for that ellipse.
    const std::string hinweis = EllipseDruckHinweis(D, d);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    const double chi = static_cast<double>(e.Num_nChi.Wert);
    // A start angle of 0, below 0 or NaN becomes 0 degrees.
    const double startGrad = chi > 0 ? GonInGrad(chi) : 0.0;
    // The start angle is not handed on: the template takes its angles from the sheet layout.
    if (variante == Vollformat)
        return EllipseOriginalDrucken(D, d, linienBreite);

    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    EllipseSeiteDrucken(s, D, d, startGrad, variante, linienBreite);
    // The graphic alone fills the usable area, so rows and list are left out.
    if (variante == NurGrafik)
        return Abschliessen(s, true);

    // Built ahead of the list because this row alone overrides the value spacing that
    // StandardZeile sets.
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
    // Both diameters divide the box size below, so zero must not get past this point.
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
        // A 90 mm box centred at 55 mm reaches from 10 to 100 mm in both directions.
        boxB = Trunc(90 * px);
        boxH = Trunc(90 * py);
        mx = Trunc(55 * px);
        my = Trunc(55 * py);
    }
    // Fit the width, or the height when the width leaves it too tall; a
    // small diameter larger than the large one is drawn like any other.
    double skala = boxB / D;
    if (d * skala > boxH)
        skala = boxH / d;
    const double A = D * skala;
    // The factor py / px keeps the proportions true on paper when the printer resolves the two
    // directions differently.
    const double B = d * skala * (py / px);

    Canvas& c = s.canvas();
    KurvenStift(c, linienBreite);
    c.Brush.Style = bsClear;
    // Device y grows downwards, so the sine is subtracted and angles run counterclockwise. The
    // angle is the parameter of the ellipse, not the direction seen from its centre; 90 degrees
    // gives the topmost point.
    auto punkt = [&](double grad) {
        return QPoint(Trunc(CosGrad(grad) * A / 2 + mx), Trunc(my - SinGrad(grad) * B / 2));
    };
    const QPoint erster = punkt(startGrad);
    c.MoveTo(erster.x(), erster.y());
    // The loop stops at 359.9 degrees, and the last stroke goes to the stored first point, so the
    // curve closes on exactly the same pixel.
    for (int j = 1; j < 3600; ++j) {
        const QPoint p = punkt(startGrad + j * 0.1);
        c.LineTo(p.x(), p.y());
    }
    c.LineTo(erster.x(), erster.y());
    // The brush was cleared above, so the start mark is an outline and the curve stays visible
    // inside it.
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
    const std::string hinweis = EllipseDruckHinweis(D, d);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    const std::string zuGross = DE_EN("Die zu druckende Ellipse ist zu groß um sie in Originalgröße auszudrucken.",
                                      "The ellipse to be printed is too large to print them in original size.");
    // Counted and printed on landscape sheets, so the layout is the one counted.
    if (EllipseBlattzahl(D, d, DruckerGeometrie(Ausrichtung::Querformat)) > 4)
        return Abgelehnt(zuGross);

    PrintSession s(QStringLiteral("Calcuform Ultro10.5"), Ausrichtung::Querformat);
    if (!s.Ok())
        return Fehlgeschlagen();
    const SeitenGeometrie g = SitzungsGeometrie(s);
    // Laid out again from the geometry of the open job, which is the one the sheets are really
    // drawn with.
    const std::vector<EllipsenBlatt> blaetter = EllipseBlaetter(D, d, g);
    // The job is already open here, so it has to be cancelled before the refusal is returned.
    if (blaetter.empty()) {
        s.Abbrechen();
        return Abgelehnt(zuGross);
    }
    const int n = static_cast<int>(blaetter.size());
    // Full axis lengths in pixels, each with the resolution of its own direction; the halving
    // follows at the points.
    const double a = D * g.pixelMmX;
    const double b = d * g.pixelMmY;
    // A full turn has 7200 steps of 0.05 degrees, shared equally among the sheets. Four sheets get
    // 1801 points each, which is 1800 steps or 90 degrees; the extra point makes each arc reach
    // the start of the next.
    const int punkte = Trunc(7200.0 / n) + 1;
    for (int i = 0; i < n; ++i) {
        // The first sheet uses the page the session opened with. If a later page fails, the whole
        // job is cancelled, because a partial template is of no use.
        if (i > 0 && !s.NeueSeite())
            return Abschliessen(s, false);
        const EllipsenBlatt& blatt = blaetter[i];
        Canvas& c = s.canvas();
        // Needed on every sheet, since the axes of the sheet before left the dash-dot pen
        // selected.
        KurvenStift(c, linienBreite);
        for (int j = 0; j < punkte; ++j) {
            const double w = blatt.startWinkel + j * 0.05;
            // Truncating the offset before adding the centre keeps both sides equal: around 100,
            // offsets of 10.7 and -10.7 give 110 and 90, whereas truncating the sum would give 110
            // and 89.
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
        LinieImBereich(c, mx, my, mx, my + Trunc(b / 2), g);
        LinieImBereich(c, mx, my, mx, my - Trunc(b / 2), g);
        LinieImBereich(c, mx, my, mx - Trunc(a / 2), my, g);
        LinieImBereich(c, mx, my, mx + Trunc(a / 2), my, g);
    }
    return Abschliessen(s, true);
}

DruckAusgang AbwicklungOriginalDrucken(double D, double alphaGrad, double chiGrad, int linienBreite)
{
    const std::string hinweis = AbwicklungDruckHinweis(D, alphaGrad);
    if (!hinweis.empty())
        return Abgelehnt(hinweis);
    const std::string zuGross =
        DE_EN("Die zu druckende Abwicklung ist zu groß um sie in Originalgröße auszudrucken.",
              "The settlement to be printed is too large to print them in original size.");
    // The choice starts from the portrait geometry, but its result decides the orientation of the
    // job. More than eight sheets are refused before a job starts.
    const AbwicklungFormat format =
        AbwicklungFormatWaehlen(D, alphaGrad, DruckerGeometrie(Ausrichtung::Hochformat));
    if (format.blaetter > 8)
        return Abgelehnt(zuGross);

    PrintSession s(QStringLiteral("Calcuform Ultro10.5"), format.ausrichtung);
    if (!s.Ok())
        return Fehlgeschlagen();
    const SeitenGeometrie g = SitzungsGeometrie(s);
    // The sheet count is taken anew from the session's geometry, not from format.blaetter, so it
    // matches the orientation in use.
    const std::vector<AbwicklungsBlatt> blaetter =
        AbwicklungBlaetter(AbwicklungSeitenzahl(D, alphaGrad, g), D, alphaGrad, chiGrad, g);
    if (blaetter.empty()) {
        s.Abbrechen();
        return Abgelehnt(DE_EN("Mit diesen Werten kann keine Abwicklung gedruckt werden.",
                               "With these values no development can be printed."));
    }
    for (size_t i = 0; i < blaetter.size(); ++i) {
        if (i > 0 && !s.NeueSeite())
            return Abschliessen(s, false);
        const AbwicklungsBlatt& blatt = blaetter[i];
        Canvas& c = s.canvas();
        KurvenStift(c, linienBreite);
        // With a clear brush the numbers do not paint a background over the drawing.
        c.Brush.Style = bsClear;
        c.Font = TFont{};
        c.Font.Name = "Arial";
        c.Font.SetSize(12 - G.SchriftKorrektur);
        c.Font.Style = fsBold;
        // Copies the pen colour, so KurvenStift has to run first.
        c.Font.Color = c.Pen.Color;
        // Both edges to be joined carry the same number.
        if (!blatt.nummerLinks.empty())
            c.TextOut(blatt.xL, blatt.y0, blatt.nummerLinks);
        if (!blatt.nummerRechts.empty())
            c.TextOut(blatt.xR, blatt.y0, blatt.nummerRechts);
        // One continuous stroke: the outline goes on from the second point of the base line, so
        // the order of the points in umriss matters.
        c.MoveTo(blatt.grundlinie[0].x, blatt.grundlinie[0].y);
        c.LineTo(blatt.grundlinie[1].x, blatt.grundlinie[1].y);
        for (const DruckPunkt& p : blatt.umriss)
            c.LineTo(p.x, p.y);
    }
    return Abschliessen(s, true);
}

}  // namespace cf
