#include "printing/posliste_druck.h"

#include "core/bildschirm.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

// Comparing margins typed with one decimal against sums of them.
constexpr double kToleranzMm = 1e-9;

bool Blank(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' '; });
}

bool Passt(RandFeld feld, const Raender& r, const PapierDaten& p)
{
    if (feld == RandFeld::Links)
        return r.links < p.papierBreiteMm - p.nichtDruckbarRechts;
    return r.oben + r.unten + p.nichtDruckbarUnten + kMindestTextHoeheMm <= p.papierHoeheMm + kToleranzMm;
}

}  // namespace

std::optional<PapierDaten> PapierDatenAus(const GeraeteMasse& m)
{
    const std::optional<PixelProMm> skala = PixelProMmAus(m);
    if (!skala || m.papierBreitePx <= 0 || m.papierHoehePx <= 0)
        return std::nullopt;
    PapierDaten p;
    p.pixelMmX = skala->x;
    p.pixelMmY = skala->y;
    p.papierBreiteMm = m.papierBreitePx / p.pixelMmX;
    p.papierHoeheMm = m.papierHoehePx / p.pixelMmY;
    p.bereichBreiteMm = m.breitePx / p.pixelMmX;
    p.bereichHoeheMm = m.hoehePx / p.pixelMmY;
    p.nichtDruckbarLinks = m.versatzXPx / p.pixelMmX;
    p.nichtDruckbarRechts = p.papierBreiteMm - (p.bereichBreiteMm + p.nichtDruckbarLinks);
    p.nichtDruckbarOben = m.versatzYPx / p.pixelMmY;
    p.nichtDruckbarUnten = p.papierHoeheMm - (p.bereichHoeheMm + p.nichtDruckbarOben);
    return p;
}

Raender RaenderAnheben(Raender r, const PapierDaten& p)
{
    r.links = std::max(r.links, p.nichtDruckbarLinks);
    r.oben = std::max(r.oben, p.nichtDruckbarOben);
    r.unten = std::max(r.unten, p.nichtDruckbarUnten);
    return r;
}

RandErgebnis RandPruefen(RandFeld feld, std::optional<double> eingabe, const Raender& raender,
                         const PapierDaten& p)
{
    RandErgebnis e{raender, std::nullopt};
    if (!eingabe)
        return e;
    double& rand = feld == RandFeld::Oben ? e.raender.oben : feld == RandFeld::Links ? e.raender.links
                                                                                     : e.raender.unten;
    const double nichtDruckbar = feld == RandFeld::Oben    ? p.nichtDruckbarOben
                                 : feld == RandFeld::Links ? p.nichtDruckbarLinks
                                                           : p.nichtDruckbarUnten;
    const double alt = rand;
    double wert = *eingabe;
    if (std::isfinite(wert) && wert < nichtDruckbar)
        wert = (feld == RandFeld::Unten ? nichtDruckbar : alt) + 10;
    rand = wert;
    if (!std::isfinite(wert) || !Passt(feld, e.raender, p)) {
        rand = alt;
        e.anzeige = alt;
        return e;
    }
    e.anzeige = wert;
    return e;
}

std::string BlattnummerText(int blatt) { return "- " + std::to_string(blatt) + " - "; }

int BlattnummerY(const PosDruckEingabe& e)
{
    const double seitenhoeheMm = e.hoehePx / e.papier.pixelMmY;
    const int teilY = Trunc((seitenhoeheMm - e.papier.nichtDruckbarUnten) * e.papier.pixelMmY);
    // Without an unprintable bottom margin (a PDF file) the number would
    // start at the printable edge and be cut off.
    return std::min(teilY, e.hoehePx - e.zeilenHoehePx);
}

std::vector<PosDruckBlatt> PositionslisteSeiten(const PosDruckEingabe& e)
{
    const PapierDaten& p = e.papier;
    auto breite = [&e](const std::string& s) { return e.textBreite ? e.textBreite(s) : 0; };
    const double obenPx = (e.raender.oben - p.nichtDruckbarOben) * p.pixelMmY;
    const int x = Trunc((e.raender.links - p.nichtDruckbarLinks) * p.pixelMmX);
    const int y0 = Trunc(obenPx);
    const double seitenhoeheMm = e.hoehePx / p.pixelMmY;
    // Measured from the printable corner but against the paper height less
    // the bottom margin: the unprintable bottom adds to the bottom margin.
    const double voll = (seitenhoeheMm - e.raender.unten) * p.pixelMmY;
    const int nummerY = BlattnummerY(e);
    // A line's text must end at the printable edge, or above the number.
    const int textEnde = e.nummern ? nummerY : e.hoehePx;

    std::vector<PosDruckBlatt> blaetter(1);
    const std::vector<std::string>& zeilen = e.zeilen;
    int z = 0;
    size_t erste = 2;
    const bool titel = !zeilen.empty() && !zeilen[0].empty();
    if (titel) {
        blaetter[0].zeilen.push_back({(e.breitePx - breite(zeilen[0])) / 2, y0, zeilen[0]});
        z = 2;
    }
    // Line 1 is the user's own text when it is not blank (the builders leave
    // it empty): it keeps its place under the title, or starts the page.
    if (zeilen.size() > 1 && !Blank(zeilen[1])) {
        erste = 1;
        z = titel ? 1 : 0;
    }

    bool umbruch = false;  // the page is full; the next line that is not blank opens the next one
    for (size_t i = erste; i < zeilen.size(); ++i) {
        const std::string& zeile = zeilen[i];
        int y = 0;
        if (!umbruch) {
            y = Trunc(e.punkte * z * p.pixelMmY / 2.5 + obenPx);
            umbruch = y > voll || y + e.zeilenHoehePx > textEnde;
        }
        if (umbruch) {
            if (Blank(zeile))
                continue;
            blaetter.emplace_back();
            umbruch = false;
            z = 0;
            y = y0;
        }
        blaetter.back().zeilen.push_back({x, y, zeile});
        ++z;
    }

    if (e.nummern)
        for (size_t i = 0; i < blaetter.size(); ++i) {
            const std::string text = BlattnummerText(static_cast<int>(i) + 1);
            blaetter[i].nummer = PlatzierterText{(e.breitePx - breite(text)) / 2, nummerY, text};
        }
    return blaetter;
}

}  // namespace cf
