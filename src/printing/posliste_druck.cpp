#include "printing/posliste_druck.h"

#include "core/bildschirm.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

// Comparing margins typed with one decimal against sums of them.
constexpr double kToleranzMm = 1e-9;

bool IstBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool Blank(const std::string& s) { return std::all_of(s.begin(), s.end(), IstBlank); }

size_t FuehrendeBlanks(const std::string& s)
{
    size_t n = 0;
    while (n < s.size() && IstBlank(s[n]))
        ++n;
    return n;
}

bool Passt(RandFeld feld, const Raender& r, const PapierDaten& p)
{
    if (feld == RandFeld::Links)
        return r.links < p.papierBreiteMm - p.nichtDruckbarRechts;
    return r.oben + r.unten + p.nichtDruckbarUnten + kMindestTextHoeheMm <= p.papierHoeheMm + kToleranzMm;
}

// Where the next code point starts after byte i (a break never splits an
// umlaut).
size_t NaechstesZeichen(const std::string& s, size_t i)
{
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

std::string OhneEndBlanks(const std::string& s)
{
    size_t ende = s.size();
    while (ende > 0 && IstBlank(s[ende - 1]))
        --ende;
    return s.substr(0, ende);
}

// A line in pieces that each fit their width: the first 'ersteBreite', the
// continuations 'folgeBreite'. A break falls after a run of blanks where one
// lies in the piece, so words stay whole, else between two characters; the
// blanks stay at the end of the piece they follow, so every character is
// printed once. Every piece holds at least one character.
std::vector<std::string> Zerlegen(const std::string& zeile, int ersteBreite, int folgeBreite,
                                  const std::function<int(const std::string&)>& breite)
{
    std::vector<std::string> stuecke;
    std::string rest = zeile;
    int platz = ersteBreite;
    while (breite(OhneEndBlanks(rest)) > platz) {
        // The longest head of whole characters that fits, one character at
        // least; the width grows with the head, so halving finds it.
        std::vector<size_t> grenzen;
        for (size_t g = NaechstesZeichen(rest, 0);; g = NaechstesZeichen(rest, g)) {
            grenzen.push_back(g);
            if (g >= rest.size())
                break;
        }
        size_t unten = 0, oben = grenzen.size() - 1;
        while (unten < oben) {
            const size_t mitte = (unten + oben + 1) / 2;
            if (breite(OhneEndBlanks(rest.substr(0, grenzen[mitte]))) <= platz)
                unten = mitte;
            else
                oben = mitte - 1;
        }
        size_t ende = grenzen[unten];
        // Rather after the last run of blanks in it that follows a word.
        const size_t erstesWort = FuehrendeBlanks(rest);
        for (size_t g = ende; g > erstesWort + 1 && g < rest.size(); --g)
            if (IstBlank(rest[g - 1]) && !IstBlank(rest[g])) {
                ende = g;
                break;
            }
        if (ende >= rest.size())
            break;
        stuecke.push_back(rest.substr(0, ende));
        rest = rest.substr(ende);
        platz = folgeBreite;
    }
    stuecke.push_back(rest);
    return stuecke;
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
    const double seitenhoeheMm = e.hoehePx / p.pixelMmY;
    // Measured from the printable corner but against the paper height less
    // the bottom margin: the unprintable bottom adds to the bottom margin.
    const double voll = (seitenhoeheMm - e.raender.unten) * p.pixelMmY;
    const int nummerY = BlattnummerY(e);
    // A line's text must end at the printable edge, or above the number.
    const int textEnde = e.nummern ? nummerY : e.hoehePx;

    auto zeileY = [&](int zz) { return Trunc(e.punkte * zz * p.pixelMmY / 2.5 + obenPx); };

    std::vector<PosDruckBlatt> blaetter(1);
    const std::vector<std::string>& zeilen = e.zeilen;
    int z = 0;
    size_t erste = 2;
    const bool titel = !zeilen.empty() && !zeilen[0].empty();
    int titelZeilen = 0;
    if (titel) {
        // A title wider than the printable width goes on below, each piece
        // centred, rather than lose both its ends.
        const std::vector<std::string> teile = Zerlegen(zeilen[0], e.breitePx, e.breitePx, breite);
        for (const std::string& teil : teile) {
            const int w = breite(teile.size() > 1 ? OhneEndBlanks(teil) : teil);
            blaetter[0].zeilen.push_back({(e.breitePx - w) / 2, zeileY(titelZeilen), teil});
            ++titelZeilen;
        }
        z = titelZeilen + 1;
    }
    // Line 1 is the user's own text when it is not blank (the builders leave
    // it empty): it keeps its place under the title, or starts the page.
    if (zeilen.size() > 1 && !Blank(zeilen[1])) {
        erste = 1;
        z = titelZeilen;
    }

    // A line wider than the printable width from the left margin goes on
    // over the next lines, indented by four blanks more than the line itself
    // so it reads as a continuation; a line that fits is one piece as it stands.
    auto stuecke = [&](const std::string& zeile, int& einzug) {
        einzug = 0;
        if (Blank(zeile) || x + breite(OhneEndBlanks(zeile)) <= e.breitePx)
            return std::vector<std::string>{zeile};
        einzug = breite(zeile.substr(0, FuehrendeBlanks(zeile)) + "    ");
        // A margin so far right that the indent leaves no room: no indent.
        if (x + einzug >= e.breitePx / 2)
            einzug = 0;
        return Zerlegen(zeile, e.breitePx - x, e.breitePx - x - einzug, breite);
    };
    auto passt = [&](int zz) {
        const int y = zeileY(zz);
        return y <= voll && y + e.zeilenHoehePx <= textEnde;
    };

    bool umbruch = false;  // the page is full; the next line that is not blank opens the next one
    for (size_t i = erste; i < zeilen.size(); ++i) {
        const std::string& zeile = zeilen[i];
        int einzug = 0;
        const std::vector<std::string> teile = stuecke(zeile, einzug);
        const int letzte = z + static_cast<int>(teile.size()) - 1;
        // A continued line keeps together: it starts the next page rather
        // than leave its continuation to open one. Only a line longer than a
        // whole page runs on over the break.
        if (!umbruch)
            umbruch = !passt(z) || (!passt(letzte) && !blaetter.back().zeilen.empty());
        if (umbruch) {
            if (Blank(zeile))
                continue;
            blaetter.emplace_back();
            umbruch = false;
            z = 0;
        }
        for (size_t k = 0; k < teile.size(); ++k) {
            if (k > 0 && z > 0 && !passt(z)) {
                blaetter.emplace_back();
                z = 0;
            }
            blaetter.back().zeilen.push_back({k == 0 ? x : x + einzug, zeileY(z), teile[k]});
            ++z;
        }
    }

    if (e.nummern)
        for (size_t i = 0; i < blaetter.size(); ++i) {
            const std::string text = BlattnummerText(static_cast<int>(i) + 1);
            blaetter[i].nummer = PlatzierterText{(e.breitePx - breite(text)) / 2, nummerY, text};
        }
    return blaetter;
}

}  // namespace cf
