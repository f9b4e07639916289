/*
 * Turns captions, field texts and values into the lines of one position-list block. PosBlockBau
 * starts with the title and two empty lines, and each further call appends at the end, so the
 * order of calls is the order on the page. Headings, the volume line and the no-data title are
 * held in German and English, and the language is picked when the text is asked for. PosBlockText
 * joins the finished lines into one string.
 */
#include "texts/positionsliste.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/zahlen.h"

#include <array>

namespace cf {

namespace {

struct UeberschriftZeile {
    PosUeberschrift art;
    TextPaar text;
};

const std::array<UeberschriftZeile, 4> kUeberschriften{{
    {PosUeberschrift::Gegeben, {"Gegeben:", "Given:"}},
    {PosUeberschrift::Gesucht, {"Gesucht:", "Required:"}},
    {PosUeberschrift::Rechenweg, {"Rechenweg:", "Calculation:"}},
    {PosUeberschrift::Zeichenerklaerung, {"Zeichenerklärung:", "Explanation of symbols:"}},
}};

// %1 the volume as PosVolumenWert writes it.
const TextPaar kVolumenZeile{"Volumen des Körpers = %1", "Volume of the body = %1"};
// The trailing blank belongs to the title.
const TextPaar kKeineDaten{"Es liegen keine Daten vor! ", "There is no data! "};

}  // namespace

std::string PosUeberschriftText(PosUeberschrift u)
{
    for (const auto& z : kUeberschriften)
        if (z.art == u)
            return z.text.Text();
    // A value missing from the table gives an empty text, which Ueberschrift would add as an empty
    // line.
    return {};
}

std::string PosFeldZeile(const std::string& caption, const std::string& text)
{
    // A caption that ends in a colon on the page reads "Speed ratio i = 2"
    // in the English list, never "i: = 2".
    std::string name = caption;
    // German captions pass unchanged. In English "i: " loses its blank, then its colon, so text
    // "2" gives "i = 2". A caption of nothing but colons and blanks shrinks to empty; the empty()
    // test must come first, as back() needs a character.
    if (Englisch())
        while (!name.empty() && (name.back() == ':' || name.back() == ' '))
            name.pop_back();
    return name + " = " + text;
}

std::string PosVolumenWert(long double laenge, long double flaeche)
{
    return FormatFloat(G.RundungsMaske, laenge * flaeche, SystemDezimalTrenner());
}

std::string PosVolumenZeile(long double laenge, long double flaeche)
{
    return Einsetzen(kVolumenZeile.Text(), {PosVolumenWert(laenge, flaeche)});
}

std::string PosAnzahlText(long double wert) { return FormatiereZahl(wert, 0, SystemDezimalTrenner()); }

std::string PosMitteText(const std::string& feldText) { return feldText.empty() ? std::string("0") : feldText; }

PosBlockBau::PosBlockBau(std::string titel)
{
    block_.Titel = std::move(titel);
    // Copied from the member, because the parameter has already been moved from. This keeps the
    // first line equal to Titel.
    block_.Zeilen.push_back(block_.Titel);
    Leer(2);
}

PosBlockBau& PosBlockBau::Zeile(const std::string& zeile)
{
    block_.Zeilen.push_back(zeile);
    return *this;
}

PosBlockBau& PosBlockBau::Leer(int anzahl)
{
    for (int k = 0; k < anzahl; ++k)
        block_.Zeilen.emplace_back();
    return *this;
}

PosBlockBau& PosBlockBau::Feld(const std::string& caption, const std::string& text)
{
    return Zeile(PosFeldZeile(caption, text));
}

PosBlockBau& PosBlockBau::Zeilen(const std::vector<std::string>& zeilen)
{
    block_.Zeilen.insert(block_.Zeilen.end(), zeilen.begin(), zeilen.end());
    return *this;
}

std::string PosBlockText(const PosBlock& block)
{
    std::string text;
    for (size_t k = 0; k < block.Zeilen.size(); ++k) {
        // The break goes before each line except the first, so "A" followed by two empty lines
        // becomes "A\n\n".
        if (k > 0)
            text += '\n';
        text += block.Zeilen[k];
    }
    return text;
}

void PosTitelZeileErsetzen(std::vector<std::string>& zeilen, const std::string& titel)
{
    if (zeilen.empty())
        zeilen.push_back(titel);
    else
        zeilen.front() = titel;
}

std::string ViewerFensterTitel() { return "Calcuform Ultro 10.5 - Viewer"; }

std::string ViewerKeineDatenTitel() { return kKeineDaten.Text(); }

}  // namespace cf
