#include "texts/rechenweg.h"

#include <array>
#include <cstddef>

namespace cf {

namespace {

struct LegendenEintrag {
    const char* klein;
    const char* gross;
    const char* englisch;
    const char* deutsch;
};

constexpr std::array<LegendenEintrag, 8> kLegenden{{
    {"sqrt", "Sqrt", "Sqrt = square root", "Sqrt = Quadratwurzel"},
    {"cot", "Cot", "Cot = Cotangens", "Cot = Cotangens"},
    {"arctan", "Arctan", "Arctan = arctangent", "Arctan = Arcustangens"},
    {"sin", "Sin", "Sin = Sinus", "Sin = Sinus"},
    {"tan", "Tan", "Tan = Tangens", "Tan = Tangens"},
    {"arccos", "Arccos", "Arccos = Arcuscosinus", "Arccos = Arcuscosinus"},
    {"arcsin", "Arcsin", "Arcsin = Arcussinus", "Arcsin = Arcussinus"},
    {"cos", "Cos", "Cos = Cosinus", "Cos = Cosinus"},
}};

constexpr size_t kZeilenJeBlock = 5;

}  // namespace

void RechenwegLoeschen(RechenwegZeilen& zeilen) { zeilen = RechenwegZeilen{}; }

void RechenwegLoeschen() { RechenwegLoeschen(G.Rechenweg); }

std::string FunktionsLegende(const std::string& wort)
{
    for (const auto& e : kLegenden)
        if (wort == e.klein || wort == e.gross)
            return Englisch() ? e.englisch : e.deutsch;
    return {};
}

void RechenwegSchreiben(RechenwegZeilen& zeilen, const RechenwegFall& fall)
{
    for (size_t k = 0; k < fall.Gegeben.size() && k < kZeilenJeBlock; ++k)
        zeilen.Gegeben[k + 1] = fall.Gegeben[k].Caption + " = " + fall.Gegeben[k].Text;

    for (size_t k = 0; k < fall.Gesucht.size() && k < kZeilenJeBlock; ++k) {
        const auto& g = fall.Gesucht[k];
        const size_t i = k + 1;
        zeilen.Gesucht[i] = g.Caption;
        zeilen.Formel[i] = zeilen.Gesucht[i] + g.Formel;
        zeilen.Eingesetzt[i] = zeilen.Gesucht[i] + g.Eingesetzt;
        zeilen.Ergebnis[i] = zeilen.Gesucht[i] + " = " + g.Ergebnis;
    }

    if (!fall.Funktionswoerter.empty()) {
        std::string legende = FunktionsLegende(fall.Funktionswoerter.front());
        for (size_t k = 1; k < fall.Funktionswoerter.size(); ++k)
            legende += " | " + FunktionsLegende(fall.Funktionswoerter[k]);
        zeilen.Legende = legende;
    }
}

void RechenwegSchreiben(const RechenwegFall& fall) { RechenwegSchreiben(G.Rechenweg, fall); }

}  // namespace cf
