#include "texts/positionsliste.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"

namespace cf {

std::string PosUeberschriftText(PosUeberschrift u)
{
    switch (u) {
    case PosUeberschrift::Gegeben:
        return DE_EN("Gegeben:", "Given:");
    case PosUeberschrift::Gesucht:
        return DE_EN("Gesucht:", "Searched:");
    case PosUeberschrift::Rechenweg:
        return DE_EN("Rechenweg:", "Calculating method:");
    case PosUeberschrift::Zeichenerklaerung:
        return DE_EN("Zeichenerklärung:", "Explanation of symbols:");
    }
    return {};
}

std::string PosFeldZeile(const std::string& caption, const std::string& text) { return caption + " = " + text; }

std::string PosVolumenWert(long double laenge, long double flaeche)
{
    return FormatFloat(G.RundungsMaske, laenge * flaeche, SystemDezimalTrenner());
}

std::string PosVolumenZeile(long double laenge, long double flaeche)
{
    return std::string(DE_EN("Volumen des Körpers = ", "Volume of the body = ")) + PosVolumenWert(laenge, flaeche);
}

std::string PosAnzahlText(long double wert) { return FormatiereZahl(wert, 0, SystemDezimalTrenner()); }

std::string PosMitteText(const std::string& feldText) { return feldText.empty() ? std::string("0") : feldText; }

PosBlockBau::PosBlockBau(std::string titel)
{
    block_.Titel = std::move(titel);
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

std::string ViewerKeineDatenTitel() { return DE_EN("Es liegen keine Daten vor! ", "There are no data! "); }

}  // namespace cf
