#pragma once
// The one set of shared values through which all modules, figures, texts and
// prints of the program talk to each other. Written only from event handlers
// on the GUI thread. The program keeps one instance, G, for the whole run;
// tests reset it with ResetGemeinsam().
//
// Widget and object references (the run-time buttons, the help object) live
// with the window and help code, which own those types.

#include <array>
#include <cstdint>
#include <string>

namespace cf {

// The module numbers: the 27 modules in the order of the module list, and the
// states that are no module.
enum : int32_t {
    ModulKeins = 0,          // during a switch
    ModulN_Eck = 1,          // regular polygon
    ModulLochkreis = 2,
    ModulAbwicklung = 3,     // cylindrical development
    ModulTraeger = 4,        // steel profiles
    ModulKreis = 5,
    ModulKreisring = 6,
    ModulRechteck = 7,
    ModulParallelogramm = 8,
    ModulRechtwDreieck = 9,
    ModulBelDreieck = 10,
    ModulKreisabschnitt = 11,
    ModulPrisma = 12,
    ModulZylinder = 13,
    ModulHohlzylinder = 14,
    ModulPyramide = 15,
    ModulKegel = 16,
    ModulKugel = 17,
    ModulEinheiten = 18,     // units and pressure
    ModulGradMinute = 19,
    ModulBVieleck = 20,      // arbitrary polygon
    ModulKreisGerade = 21,   // circles and lines
    ModulDichte = 22,
    ModulTrapez = 23,
    ModulEllipse = 24,
    ModulKegelstumpf = 25,
    ModulPyramidenstumpf = 26,
    ModulRiemen = 27,        // belt drive
    ModulAnzahl = 27,
    ModulStartseite = 50,
    ModulPositionsliste = 100,
};

// 1-based arrays: index 0 is unused so indices match the program's numbering.
template <typename T, size_t N>
using Feld1 = std::array<T, N + 1>;

// The worked-formula lines of the active module: eight given lines, four
// groups of five lines and one legend line, 29 in all. A body lists every
// value the user typed among the given ones, those its case did not need
// too, so the given lines reach as far as the truncated pyramid's rows.
constexpr size_t RechenwegGegebenZeilen = 8;
constexpr size_t RechenwegBlockZeilen = 5;

struct RechenwegZeilen {
    Feld1<std::string, RechenwegGegebenZeilen> Gegeben;
    Feld1<std::string, RechenwegBlockZeilen> Gesucht;
    Feld1<std::string, RechenwegBlockZeilen> Eingesetzt;
    Feld1<std::string, RechenwegBlockZeilen> Formel;
    std::string Legende;
    Feld1<std::string, RechenwegBlockZeilen> Ergebnis;
};

// One row of the arbitrary polygon's corner table.
struct BVieleckEcke {
    double X = 0;
    double Y = 0;
    double Len = 0;
    double Angle = 0;  // degrees counterclockwise from +X; -600: not given
};

constexpr int BVieleckMaxZeilen = 401;
constexpr double BVieleckWinkelOffen = -600.0;

// One steel profile: size text of at most 11 characters and kg per metre.
struct Stahlprofil {
    std::string Groesse;
    float KgProMeter = 0;
};

constexpr int StahlprofilAnzahl = 209;
constexpr int TastenAnzahl = 10;
constexpr size_t TastenTextMax = 20;   // string[20]
constexpr size_t SpracheMax = 2;       // string[2]

struct SharedState {
    int32_t ModulNr = 0;
    int32_t ModulBerechnet = 0;   // 0 none, 1 computed, 2 computed backwards (density)
    std::string Sprache;          // exactly "EN" is English
    std::string DezimalTrenner;   // "," or "."
    std::string RundungsMaske;    // "0.00" .. "0.0000000000"
    uint8_t Vollkreis360Aktiv = 0;
    std::string VollkreisText;
    double DpiFaktor = 0;
    int32_t SchriftKorrektur = 0;
    uint8_t DruckAktiv = 0;
    double DruckerPixelMmX = 0;
    double DruckerPixelMmY = 0;
    double RandLinks = 0, RandOben = 0, RandUnten = 0;  // position-list print margins (mm)
    int32_t SchriftgroesseWahl = 0;                     // its font size: 0 = 8, 1 = 10, 2 = 12 pt
    int32_t MarkierungNr = 0;
    int32_t MarkierungDreieck = 0;
    int32_t SkizzenArt = 0;
    int32_t RiemenEingabeFokus = 0;
    uint8_t MarkierungAussen = 0;
    uint8_t MarkierungInnen = 0;
    uint8_t RealAnsicht = 0;
    int32_t BerechnungAktiv = 0;
    int32_t RechenwegFall = 0;
    double AlphaWinkel = 0, BetaWinkel = 0, GammaWinkel = 0, DeltaWinkel = 0;
    double Wert1 = 0, Wert2 = 0, Wert3 = 0, Wert4 = 0, Wert5 = 0,
           Wert6 = 0, Wert7 = 0, Wert8 = 0, Wert9 = 0, Wert10 = 0;
    double WertD09 = 0, WertD10 = 0, WertD11 = 0, WertD12 = 0, WertD13 = 0, WertD14 = 0,
           WertD15 = 0, WertD16 = 0, WertD17 = 0, WertD18 = 0, WertD19 = 0, WertD20 = 0;
    RechenwegZeilen Rechenweg;
    Feld1<std::string, TastenAnzahl> TastenBelegung;  // F2..F11 as 1..10; "leer" = unbound
    uint8_t F_TastenDialog = 0;
    uint8_t ViewerHatDaten = 0;
    uint8_t DiagnoseAnzeige = 0;
    std::array<Stahlprofil, StahlprofilAnzahl> Stahlprofile{};  // rows 0..208

    // Module results, named after their module.
    double KreisD = 0, KreisUmfang = 0, KreisFlaeche = 0;
    double KreisringAussenD = 0, KreisringInnenD = 0, KreisringFlaeche = 0;
    double RechteckSeiteA = 0, RechteckSeiteB = 0, RechteckDiagonaleHoehe = 0,
           RechteckFlaeche = 0, RechteckUmfang = 0;
    double N_EckDurchmesser = 0, N_EckInnkreis = 0, N_EckAlpha = 0, N_EckSehne = 0, N_EckFlaeche = 0;
    double LochkreisD = 0, LochkreisAlpha = 0;
    double AbwicklungD = 0, AbwicklungAlpha = 0, AbwicklungUmfang = 0, AbwicklungHoehe = 0;
    // Steel profiles: rows of the chosen family, the piece and the running total.
    int32_t ProfilIndexVon = 0, ProfilIndexBis = 0;
    double TraegerLaenge = 0, TraegerGewicht = 0, GewichtSpeicher = 0;
    uint8_t GewichtBerechnet = 0;  // 1 while a weight stands
    double SeiteA = 0, SeiteB = 0, SeiteC = 0, FlaecheA = 0, Hoehe = 0;
    double KreisabschnittRadius = 0, KreisabschnittSehne = 0, KreisabschnittBogen = 0;
    double GradDezimal = 0;
    int32_t GradGanz = 0, MinuteGanz = 0, SekundeGanz = 0;  // degrees, minutes, seconds last typed
    double DichteFlaeche = 0, DichteHoehe = 0, DichteVolumen = 0,
           DichteTonnen = 0, DichteKilogramm = 0, DichteGramm = 0;

    // Arbitrary polygon: corner table (rows 1..401) and its bounds.
    Feld1<BVieleckEcke, BVieleckMaxZeilen> BVieleckEcken{};
    int32_t BVieleckAnzahl = 0;
    double BVieleckGrenzeMinX = 0, BVieleckGrenzeMaxY = 0, BVieleckGrenzeMaxX = 0, BVieleckGrenzeMinY = 0;
    double BVieleckBreite = 0, BVieleckHoehe = 0, BVieleckRechteckFlaeche = 0;
    double BVieleckFlaeche = 0, BVieleckUmfang = 0;
    double BVieleckEndX = 0, BVieleckEndY = 0;
    uint8_t BVieleckGeschlossen = 0, BVieleckBerechnet = 0, BVieleckEndeGleichStart = 0,
            BVieleckPlusAktiv = 0, BVieleckWinkelAnsicht = 0;
};

extern SharedState G;

// Back to the zero-initialised state of program start.
void ResetGemeinsam();

// True when the language selects English (exactly "EN").
inline bool Englisch() { return G.Sprache == "EN"; }

// Picks the text of the current language.
inline const char* DE_EN(const char* deutsch, const char* englisch) { return Englisch() ? englisch : deutsch; }

// Cuts a value to the capacity of a fixed-length string of the old program.
std::string Begrenzt(const std::string& s, size_t max);

// The n-th root e^(ln(x)/n) of a positive value.
double NteWurzel(double x, double n);

}  // namespace cf
