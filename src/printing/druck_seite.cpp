/*
 * Turns millimetre layouts into output on a running print job for the module pages. A page routine
 * builds BoxZeile rows, has them printed, may run a memo below them, and ends through
 * Abschliessen, which maps the session's result to a DruckAusgang. MemoLayout only computes
 * positions, so the memo print knows each line's sheet before it draws. The font and brush set
 * here stay on the canvas afterwards.
 */
#include "printing/druck_seite.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "platform/canvas.h"
#include "platform/drucker.h"

#include <QPageLayout>
#include <QPrinter>

namespace cf {

namespace {

constexpr int kRahmenBreite = 5;

constexpr TextPaar kSeiteN = {"Seite %1", "Page %1"};
constexpr TextPaar kDruckFehler = {"Der Druck ist fehlgeschlagen.", "The print failed."};

SeitenGeometrie GeometrieAus(const GeraeteMasse& m)
{
    // Without a usable scale the default geometry goes back, as there is nothing to divide by;
    // otherwise 2000 pixels at 10 pixels per mm become 200 mm.
    const auto skala = PixelProMmAus(m);
    if (!skala)
        return {};
    return {m.breitePx / skala->x, m.hoehePx / skala->y, skala->x, skala->y};
}

}  // namespace

DruckAusgang Gedruckt() { return {DruckAusgang::Gedruckt, {}}; }
DruckAusgang Abgelehnt(const std::string& hinweis) { return {DruckAusgang::Abgelehnt, hinweis}; }
DruckAusgang Fehlgeschlagen(const std::string& text) { return {DruckAusgang::Fehlgeschlagen, text}; }

// The two failures differ: a cancelled job carries its own message, while a failed Beenden()
// returns an outcome without text.
DruckAusgang Abschliessen(PrintSession& s, bool gutBisher)
{
    if (!gutBisher) {
        s.Abbrechen();
        return Fehlgeschlagen(kDruckFehler.Text());
    }
    return s.Beenden() ? Gedruckt() : Fehlgeschlagen();
}

void KurvenStift(Canvas& c, int breite)
{
    // A width out of range is not clamped to the nearest end: 12 gives 3, not 10.
    c.Pen = TPen{clBlack, (breite >= 1 && breite <= 10) ? breite : 3, psSolid};
}

void AchsenStift(Canvas& c) { c.Pen = TPen{clBlack, 1, psDashDot}; }

Zeichenflaeche DruckFlaeche(PrintSession& s)
{
    const GeraeteMasse m = s.Masse();
    return Zeichenflaeche{&s.canvas(), true, m.breitePx, m.hoehePx};
}

BoxZeile StandardZeile(int oben, const std::string& label, int labelX, const std::string& wert)
{
    BoxZeile z;
    z.oben = oben;
    z.label = label;
    z.labelX = labelX;
    z.wert = wert;
    return z;
}

BoxZeile LinkeHaelfte(int oben, const std::string& label, int labelX, const std::string& wert)
{
    BoxZeile z = StandardZeile(oben, label, labelX, wert);
    z.x2 = 147;
    return z;
}

BoxZeile RechteHaelfte(int oben, const std::string& label, int labelX, const std::string& wert)
{
    BoxZeile z = StandardZeile(oben, label, labelX, wert);
    z.x1 = 153;
    z.wertX = 169;
    return z;
}

void BoxZeilenDrucken(Canvas& c, const std::vector<BoxZeile>& zeilen)
{
    // Starts from a fresh font so nothing set while drawing the figure carries over; separate
    // passes then need each font only once.
    c.Font = TFont{};
    c.Font.Name = "MS Serif";
    c.Font.SetSize(10);
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;  // labels stand on the white page without a cell
    for (const BoxZeile& z : zeilen)
        c.TextOut(DruckX(z.labelX), DruckY(z.oben + 1), z.label);

    c.Font.Name = "Arial";
    c.Font.SetSize(12);
    c.Font.Style = fsBold;
    for (const BoxZeile& z : zeilen)
        if (!z.wert.empty())
            c.TextOut(DruckX(z.wertX), DruckY(z.oben + z.wertAbstand), z.wert);

    for (const BoxZeile& z : zeilen)
        DruckRahmen(z.x1, z.oben, z.x2, z.oben + z.hoehe, kRahmenBreite);
}

std::vector<MemoPlatz> MemoLayout(size_t zeilen, int groesse, double pixelMmX, double pixelMmY,
                                  int seitenHoehePx)
{
    std::vector<MemoPlatz> plaetze;
    plaetze.reserve(zeilen);
    const double teilung = groesse * pixelMmY / 2.5;
    const int grenze = Trunc(seitenHoehePx - 20 * pixelMmY);
    int seite = 1;
    bool rechts = false;
    int k = 0;
    auto spalteOben = [&] { return seite == 1 ? 105.0 : 10.0; };

    for (size_t i = 0; i < zeilen; ++i) {
        for (;;) {
            const int unten = Trunc(k * teilung + spalteOben() * pixelMmY);
            const bool passt = rechts ? unten < grenze : unten <= grenze;
            // The first line of a column always stays, so a sheet too short
            // for the columns cannot hold the print in an endless round.
            if (passt || k == 0)
                break;
            // Only leaving a right column starts a sheet; spalteOben() reads the new number, so
            // the next round already uses the higher start.
            if (rechts)
                ++seite;
            rechts = !rechts;
            k = 0;
        }
        const double spalteX = rechts ? 105.0 : 10.0;
        plaetze.push_back({seite, Trunc(spalteX * pixelMmX), Trunc(k * teilung) + Trunc(spalteOben() * pixelMmY)});
        ++k;
    }
    return plaetze;
}

bool Druck_Memofelder(PrintSession& s, const std::vector<std::string>& memo, int groesse)
{
    Canvas& c = s.canvas();
    c.Font = TFont{};
    c.Font.SetSize(groesse);
    c.Font.Style = 0;
    c.Font.Color = clBlack;
    c.Font.Name = "Arial";
    c.Brush.Style = bsClear;
    if (memo.empty())
        return true;

    const GeraeteMasse m = s.Masse();
    const std::vector<MemoPlatz> plaetze =
        MemoLayout(memo.size(), groesse, G.DruckerPixelMmX, G.DruckerPixelMmY, m.hoehePx);
    int seite = 1;
    for (size_t i = 0; i < memo.size(); ++i) {
        // Places come in sheet order and no sheet is skipped, so this runs at most once per line.
        while (plaetze[i].seite > seite) {
            if (!s.NeueSeite())
                return false;
            ++seite;
            Canvas& neu = s.canvas();
            neu.TextOut(m.breitePx / 3, 0, Einsetzen(kSeiteN.Text(), {std::to_string(s.Seite())}));
        }
        s.canvas().TextOut(plaetze[i].x, plaetze[i].y, memo[i]);
    }
    return true;
}

SeitenGeometrie SitzungsGeometrie(const PrintSession& s) { return GeometrieAus(s.Masse()); }

SeitenGeometrie DruckerGeometrie(Ausrichtung ausrichtung)
{
    QPrinter& p = Drucker().Printer();
    // Kept as a copy because the orientation change alters the printer itself; the measures must
    // be read before it is put back.
    const QPageLayout vorher = p.pageLayout();
    if (ausrichtung != Ausrichtung::WieEingestellt)
        p.setPageOrientation(ausrichtung == Ausrichtung::Querformat ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    const SeitenGeometrie g = GeometrieAus(Drucker().Masse());
    // Only looked at: the user's page settings stay as they were.
    p.setPageLayout(vorher);
    return g;
}

}  // namespace cf
