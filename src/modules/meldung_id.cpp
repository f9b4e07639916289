#include "modules/meldung_id.h"

#include <array>
#include <cmath>

namespace cf {

namespace {

// German and English side by side; lines joined by LF CR.
const std::array<MeldungEintrag, 10> kMeldungen{{
    {MeldungId::Keine, MeldungArt::InfoBox, "", ""},
    {MeldungId::EllipseDurchmesserTausch, MeldungArt::Fehlermeldung,
     "Der Durchmesser D muß größer\n\rDurchmesser d sein !\n\rWerte werden ausgetauscht !",
     "The diameter D must be greater than diameter d!\n\r Values are exchanged!"},
    {MeldungId::AbwicklungAlphaNichtPositiv, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Wert von Alpha muß größer 0 sein.\n\rBitte einen neuen Wert eingeben !",
     "Sorry !\n\rThe value of alpha must be greater than 0.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungAlphaZuGross, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Wert von Alpha ist zu groß.\n\rBitte einen neuen Wert eingeben !",
     "Sorry !\n\rThe value of alpha is too large.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungAlphaFehlt, MeldungArt::InfoBox,
     "ACHTUNG!\n\rSie müssen in dem Eingabefeld \n\rWinkel Alpha \n\reinen Wert eingegeben !",
     "Sorry !\n\rYou must in the input field\n\rAngle alpha entered a value !"},
    {MeldungId::AbwicklungDurchmesserZuKlein, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Durchmesser ist zu klein.\n\rEr sollte größer wie 0,001 sein.\n\rBitte einen neuen Wert eingeben !",
     "Sorry !\n\rThe diameter is too small.\n\rHe should be larger than 0.001.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungUmfangZuKlein, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Umfang  ist zu klein.\n\rsollte größer wie 0,001 sein.\n\rBitte einen neuen Wert eingeben !",
     "Sorry !\n\rThe scope is too small.\n\rHe should be larger than 0.001.\n\rPlease enter a new value!"},
    // The conversions have only ever told these in German.
    {MeldungId::EinheitZahlFalsch, MeldungArt::Fehlermeldung, "Eine der eingegebenen Zahlen ist falsch !",
     "Eine der eingegebenen Zahlen ist falsch !"},
    {MeldungId::GradMinuteMax999, MeldungArt::Fehlermeldung, "Maximal 999 eingeben !", "Maximal 999 eingeben !"},
    {MeldungId::GradMinuteMax59, MeldungArt::Fehlermeldung, "Maximal 59 eingeben !", "Maximal 59 eingeben !"},
}};

}  // namespace

const MeldungEintrag& MeldungSuchen(MeldungId id)
{
    for (const auto& e : kMeldungen)
        if (e.id == id)
            return e;
    return kMeldungen[0];
}

std::string MeldungText(MeldungId id, const std::string& sprache)
{
    const auto& e = MeldungSuchen(id);
    return sprache == "EN" ? e.englisch : e.deutsch;
}

std::string FehlerTitel(const std::string& sprache)
{
    return sprache == "EN" ? "Error message" : "Fehlermeldung";
}

double Begrenzen(double wert, Grenzen g)
{
    if (std::isnan(wert))
        return g.unten;
    if (wert < g.unten)
        return g.unten;
    if (wert > g.oben)
        return g.oben;
    return wert;
}

double SpinSchritt(double wert, bool hoch, Grenzen g)
{
    return Begrenzen(hoch ? wert + 1.0 : wert - 1.0, g);
}

}  // namespace cf
