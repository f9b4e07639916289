#include "modules/meldung_id.h"

#include <array>
#include <cmath>

namespace cf {

namespace {

// German and English side by side; lines joined by LF CR.
const std::array<MeldungEintrag, 23> kMeldungen{{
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
    {MeldungId::RDreieckSeiteCZuKlein, MeldungArt::Fehlermeldung, "Die Seite C ist zu klein.",
     "The side C is too small."},
    {MeldungId::RDreieckZweiWinkel, MeldungArt::Fehlermeldung,
     "Mit zwei Winkeln kann man kein\n\rRechtwinkliges Dreieck berechnen.",
     "With two angles can be calculated no Right Triangle."},
    {MeldungId::RDreieckAlphaZuGross, MeldungArt::Fehlermeldung, "Der Winkel Alpha ist zu groß!",
     "The alpha angle is too large!"},
    {MeldungId::RDreieckBetaZuGross, MeldungArt::Fehlermeldung, "Der Winkel Beta ist zu groß!",
     "The beta angle is too large!"},
    {MeldungId::DreieckAlphaFalsch, MeldungArt::Fehlermeldung, "Der Winkel Alpha wurde falsch eingegeben.",
     "The angle alpha is entered incorrectly"},
    {MeldungId::DreieckBetaFalsch, MeldungArt::Fehlermeldung, "Der Winkel Beta wurde falsch eingegeben.",
     "The angle beta is entered incorrectly"},
    {MeldungId::DreieckGammaFalsch, MeldungArt::Fehlermeldung, "Der Winkel Gamma wurde falsch eingegeben.",
     "The gamma beta is entered incorrectly"},
    {MeldungId::DreieckSeiteCZuLang, MeldungArt::Fehlermeldung, "Die Seite c ist zu lang.",
     "The side c is too long."},
    {MeldungId::DreieckSeiteBZuLang, MeldungArt::Fehlermeldung, "Die Seite b ist zu lang.",
     "The side b is too long."},
    {MeldungId::DreieckSeiteAZuLang, MeldungArt::Fehlermeldung, "Die Seite a ist zu lang.",
     "The side a is too long."},
    {MeldungId::DreieckGammaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Gamma ist zu klein.",
     "The angle Gamma is too small."},
    {MeldungId::DreieckBetaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Beta ist zu klein.",
     "The angle Beta is too small."},
    {MeldungId::DreieckAlphaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Alpha ist zu klein.",
     "The angle Alpha is too small."},
    {MeldungId::DreieckDreiWinkel, MeldungArt::Fehlermeldung, "Mit drei Winkeln kann man kein Dreieck berechnen.",
     "With three angles can be calculated no triangle"},
    {MeldungId::DreieckWinkelsummeGrad, MeldungArt::Fehlermeldung, "Die Summe aller Winkel ist im Dreieck 180 Grad.",
     "The sum of all angles in a triangle is 180 degree."},
    {MeldungId::DreieckWinkelsummeGon, MeldungArt::Fehlermeldung, "Die Summe aller Winkel ist im Dreieck 200 Grad.",
     "The sum of all angles in a triangle is 200 degree."},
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
