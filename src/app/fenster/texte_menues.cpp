// Captions of the main menu.

#include "app/fenster/texte.h"

namespace cf {

namespace {
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr bool Gleich = true;
}  // namespace

const std::vector<TextZeile>& TexteMenues()
{
    static const std::vector<TextZeile> z = {
        {"Bearbeiten1", C, "&Bearbeiten", "&Edit"},
        {"Optionen1", C, "&Optionen", "&Options"},
        {"Einstellungen1", C, "&Einstellungen", "&Settings"},
        {"AllesMakieren1", C, "&Alles markieren", "Select &all"},
        {"Kopieren1", C, "&Kopieren", "&Copy"},
        {"Einfgen1", C, "&Einfügen", "&Paste"},
        {"Runden2", C, "Runden &2 - 0,00", "Round &2 - 0,00"},
        {"Runden3", C, "Runden &3 - 0,000", "Round &3 - 0,000"},
        {"Runden4", C, "Runden &4 - 0,0000", "Round &4 - 0,0000"},
        {"Runden8", C, "Runden &8- 0,00000000", "Round &8- 0,00000000"},
        {"Runden10", C, "Runden &10 - 0,0000000000", "Round &10 - 0,0000000000"},
        {"FTastenbelegung1", C, "F - &Tastenbelegung", "Function &keys"},
        {"FTastenbelegungeinstellen1", C, "&F - Tastenbelegung einstellen", "&Set function keys"},
        {"Hilfe1", C, "&Hilfe", "&Help"},
        {"InZwischenablagekopierenmit1", C, "In Zwischenablage kopieren mit", "Copy to clipboard with ..."},
        {"KommaAlsDezi", C, "Komma \",\" als Dezimaltrenner", "Comma \",\" as decimal separator"},
        {"PunktAlsDezi", C, "Punkt \".\" als Dezimaltrenner", "Period \".\" as decimal separator"},
        {"Gadeinstellungen", C, "Winkeleingabe in Alt-Neugrad", "Angle input in degrees or gon"},
        {"Vollkreis360", C, "Vollkreis = 360°", "Full circle = 360°"},
        {"Vollkreis400", C, "Vollkreis = 400 gon", "Full circle = 400 gon"},
        {"Bedienung1", C, "&Inhalt\tF1", "&Contents\tF1"},
        {"Info1", C, "Info", "Info", 0, -1, Gleich},
        {"Hinweis1", C, "Hin&weis", "&Note"},
        {"Option1", C, "&Zusätzlich", "&Tools"},
        // Every module but the segment of a circle shows the circumcircle;
        // the segment's row follows and replaces it.
        {"Umkreis1", C, "Umkreis", "Circumcircle"},
        {"Umkreis1", C, "&Flächen im Kreis", "&Areas in a circle", M(11)},
        {"Dreieck_GMG", C, "Grad-Minute-Grad", "Degree-minute-degree"},
        // The groups of the modules in the options menu.
        {"OptKoordinaten", C, "&Koordinaten", "&Coordinates"},
        {"OptFlaechen", C, "&Flächen", "P&lane figures"},
        {"OptKoerper", C, "Kö&rper", "&Solids"},
        {"OptWeitere", C, "&Weitere", "&More"},
        // The language menu and the hidden items keep no German caption in
        // English mode either; the language names read the same in both.
        {"Language1", C, "Language", "Language", 0, -1, Gleich},
        {"DEDei1", C, "DE - German", "DE - German", 0, -1, Gleich},
        {"ENEnglisch1", C, "EN - Englisch", "EN - English"},
        {"Hilfebenutzen1", C, "Hilfe benutzen", "Using help"},
        {"Waeehrung", C, "Währung", "Currency"},
        {"EUR1", C, "EUR", "EUR", 0, -1, Gleich},
        {"SFR1", C, "Sfr", "Sfr", 0, -1, Gleich},
    };
    return z;
}

}  // namespace cf
