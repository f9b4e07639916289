// Captions and hints of page "Traeger" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr bool Gleich = true;
}  // namespace

const std::vector<TextZeile>& TexteTraeger()
{
    static const std::vector<TextZeile> z = {
        {"LabelUeberschrift", C, "Profile aus Stahl (kg/m)", "Steel profiles (kg/m)"},
        {"LabelKurzZ", C, "Größe", "Size"},
        {"LabelGewichtEingabe", C, "Länge in m", "Length in m"},
        {"LabelGewichtErgebniss", C, "Gewicht in kg", "Weight in kg"},
        {"Label14", C, "Gesamtgewicht in kg", "Total weight in kg"},
        // The memory keys of the total read the same in both languages.
        {"SpeedButtonMplus", C, "M+", "M+", 0, -1, Gleich},
        {"SpeedButtonMclear", C, "MC", "MC", 0, -1, Gleich},
    };
    return z;
}

}  // namespace cf
