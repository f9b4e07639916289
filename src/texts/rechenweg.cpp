#include "texts/rechenweg.h"

#include "core/textpaar.h"
#include "core/zahlen.h"
#include "core/zahlen_im_text.h"

#include <array>
#include <cstddef>

namespace cf {

namespace {

// A function word of a formula and what it means.
struct LegendenEintrag {
    const char* klein;
    const char* gross;
    TextPaar erklaerung;
};

constexpr std::array<LegendenEintrag, 9> kLegenden{{
    {"sqrt", "Sqrt", {"Sqrt = Quadratwurzel", "Sqrt = square root"}},
    {"cot", "Cot", {"Cot = Cotangens", "Cot = cotangent"}},
    {"arctan", "Arctan", {"Arctan = Arcustangens", "Arctan = arctangent"}},
    {"sin", "Sin", {"Sin = Sinus", "Sin = sine"}},
    {"tan", "Tan", {"Tan = Tangens", "Tan = tangent"}},
    {"arccos", "Arccos", {"Arccos = Arcuscosinus", "Arccos = arccosine"}},
    {"arcsin", "Arcsin", {"Arcsin = Arcussinus", "Arcsin = arcsine"}},
    {"cos", "Cos", {"Cos = Cosinus", "Cos = cosine"}},
    // Not a function but how all of them read their angles.
    {kGonWort, kGonWort,
     {"Winkelfunktionen in gon (rechter Winkel = 100)", "Trigonometric functions in gon (right angle = 100)"}},
}};

// The builders that wrote the shared store since it was last emptied, and
// the store as they left it.
std::vector<RechenwegZeilenBau>& Gehalten()
{
    static std::vector<RechenwegZeilenBau> bauer;
    return bauer;
}
RechenwegZeilen& GehaltenGeschrieben()
{
    static RechenwegZeilen zeilen;
    return zeilen;
}

bool Gleich(const RechenwegZeilen& a, const RechenwegZeilen& b)
{
    return a.Gegeben == b.Gegeben && a.Gesucht == b.Gesucht && a.Eingesetzt == b.Eingesetzt &&
           a.Formel == b.Formel && a.Legende == b.Legende && a.Ergebnis == b.Ergebnis;
}

// The builders write pi into their inserted forms as "3,14159"; the store
// holds it in the system's separator, as the field texts beside it.
void PiImSystemFormat(RechenwegZeilen& zeilen)
{
    static const std::string pi = "3,14159";
    const std::string ersatz = std::string("3") + SystemDezimalTrenner() + "14159";
    for (std::string& z : zeilen.Eingesetzt)
        for (std::size_t p = z.find(pi); p != std::string::npos; p = z.find(pi, p + ersatz.size()))
            z.replace(p, pi.size(), ersatz);
}

}  // namespace

void RechenwegLoeschen(RechenwegZeilen& zeilen) { zeilen = RechenwegZeilen{}; }

void RechenwegLoeschen()
{
    RechenwegLoeschen(G.Rechenweg);
    Gehalten().clear();
}

WinkelKonstanten WinkelKonstantenFuer(bool vollkreis360)
{
    if (vollkreis360)
        return {"90", "180", "360"};
    return {"100", "200", "400"};
}

std::string FunktionsLegende(const std::string& wort)
{
    for (const auto& e : kLegenden)
        if (wort == e.klein || wort == e.gross)
            return e.erklaerung.Text();
    return {};
}

void RechenwegSchreiben(RechenwegZeilen& zeilen, const RechenwegFall& fall)
{
    for (size_t k = 0; k < fall.Gegeben.size() && k < RechenwegGegebenZeilen; ++k)
        zeilen.Gegeben[k + 1] = fall.Gegeben[k].Caption + " = " + fall.Gegeben[k].Text;

    for (size_t k = 0; k < fall.Gesucht.size() && k < RechenwegBlockZeilen; ++k) {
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

void RechenwegZeilenBauSchreiben(const RechenwegZeilenBau& bau)
{
    if (!bau)
        return;
    bau(G.Rechenweg);
    PiImSystemFormat(G.Rechenweg);
    Gehalten().push_back(bau);
    GehaltenGeschrieben() = G.Rechenweg;
}

void RechenwegBauSchreiben(const RechenwegBau& bau)
{
    if (!bau)
        return;
    RechenwegZeilenBauSchreiben(RechenwegZeilenBau([bau](RechenwegZeilen& zeilen) {
        RechenwegSchreiben(zeilen, bau(Englisch()));
    }));
}

void RechenwegNeuSchreiben()
{
    if (Gehalten().empty())
        return;
    // A store written or emptied past the builders (a fresh start of the
    // shared state) is not theirs to write again.
    if (!Gleich(G.Rechenweg, GehaltenGeschrieben())) {
        Gehalten().clear();
        return;
    }
    const std::vector<RechenwegZeilenBau> bauer = Gehalten();
    RechenwegLoeschen(G.Rechenweg);
    for (const RechenwegZeilenBau& bau : bauer)
        bau(G.Rechenweg);
    PiImSystemFormat(G.Rechenweg);
    GehaltenGeschrieben() = G.Rechenweg;
}

}  // namespace cf
