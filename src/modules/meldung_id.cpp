#include "modules/meldung_id.h"

#include <array>
#include <cmath>

namespace cf {

namespace {

// German and English side by side; lines joined by LF CR.
const MeldungEintrag kMeldungen[] = {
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
    // The circle segment's checks were only ever written in German.
    {MeldungId::KreisabschnittAlphaGrad, MeldungArt::Fehlermeldung, "Alpha darf nicht größer als 180 sein.",
     "Alpha darf nicht größer als 180 sein."},
    {MeldungId::KreisabschnittAlphaGon, MeldungArt::Fehlermeldung, "Alpha darf nicht größer als 200 sein.",
     "Alpha darf nicht größer als 200 sein."},
    {MeldungId::KreisabschnittBogenZuGross, MeldungArt::Fehlermeldung, "Das Bogenmaß b war zu groß.",
     "Das Bogenmaß b war zu groß."},
    {MeldungId::KreisabschnittSehneZuGross, MeldungArt::Fehlermeldung, "Die Sehnenlänge S war zu groß.",
     "Die Sehnenlänge S war zu groß."},
    {MeldungId::KreisabschnittHoeheHalbeSehne, MeldungArt::Fehlermeldung,
     "Die Höhe h darf nicht größer wie die\n\rhalbe Sehnenlänge S sein !",
     "Die Höhe h darf nicht größer wie die\n\rhalbe Sehnenlänge S sein !"},
    {MeldungId::KreisabschnittHoeheZuGross, MeldungArt::Fehlermeldung, "Die Höhe h war zu groß.",
     "Die Höhe h war zu groß."},
    {MeldungId::KreisringInnenZuGross, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Innendurchmesser ist zu groß.\n\rBitte neuen Wert eingeben !",
     "Sorry !\n\rThe inner diameter is too large.\n\rPlease enter new values !"},
    {MeldungId::RauteNurUmfang, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur der Umfang berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rThese values will only calculate the circumference blasphemous.\n\rFor a new calculation please press NEW button!"},
    {MeldungId::RauteNurFlaeche, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Fläche berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rThese values will only calculate the surface blasphemous.\n\rFor a new calculation please press NEW button!"},
    {MeldungId::RauteNurBreite, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Breite berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rThese values will only calculate the width blasphemous.\n\rFor a new calculation please press NEW button!"},
    {MeldungId::RauteNurL1, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Seitenlänge L1 berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rThese values will be leaving only the side length L1 calculated.\n\rFor a new calculation please press NEW button!"},
    {MeldungId::RauteNurL, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Länge L berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rThese values will be leaving only the side length L calculated.\n\rFor a new calculation please press NEW button!"},
};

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

std::string HinweisTitel(const std::string& sprache)
{
    return sprache == "EN" ? "Error message" : "Hinweis";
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
