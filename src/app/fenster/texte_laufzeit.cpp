// The captions that modules write themselves, and the function-key page of
// the print form.

#include "app/fenster/texte.h"

namespace cf {

const std::vector<const char*>& LaufzeitBeschriftet()
{
    static const std::vector<const char*> namen = {
        "Label_BV",             // angle range, by language and unit
        "Label_GL_14",          // chi range of the bolt circle
        "Label_POS_angabe",     // written when the position list shows
        "Label_Anzahl_punkte",  // corner count
        "LabelKg_proM",         // weight per metre of the chosen profile
        // The function-key menu items show the bound values.
        "F02", "F03", "F04", "F05", "F06", "F07", "F08", "F09", "F010", "F011",
        // The triangle views name their result rows when a view is chosen.
        "Label_Real1", "Label_Real2", "Label_Real3", "Label_Real4",
        // Density: the unit radio buttons follow the field being entered.
        "Radio_M", "Radio_dm", "Radio_cm", "Radio_mm",
        // The bodies write their own labels.
        "LabelKoerper1", "LabelKoerper2", "LabelKoerper3", "LabelKoerper4", "LabelKoerper5",
        "LabelKoerper6", "LabelKoerper7", "LabelKoerper8", "LabelKoerperplus1", "LabelKoerperplus2",
        "ButtonKoerperNeu",
        // The unit lists write the unit names of their category.
        "LabelEinheit1", "LabelEinheit2", "LabelEinheit3", "LabelEinheit4", "LabelEinheit5",
        "LabelEinheit6", "LabelEinheit7",
        "LabelD01", "LabelD02", "LabelD03", "LabelD04", "LabelD05", "LabelD06", "LabelD07", "LabelD08",
        "LabelD09", "LabelD10", "LabelD11", "LabelD12", "LabelD13", "LabelD14", "LabelD15", "LabelD16",
        "LabelD17", "LabelD18", "LabelD19", "LabelD20",
    };
    return namen;
}

const std::vector<TextZeile>& TexteFTastenSeite()
{
    constexpr Eigenschaft C = Eigenschaft::Caption;
    // "F4- " without a blank before the dash, as the page always showed it.
    static const std::vector<TextZeile> z = {
        {"LabelF2", C, "F2 - Taste", "F2 - Key"},   {"Label2", C, "F3 - Taste", "F3 - Key"},
        {"Label6", C, "F4- Taste", "F4- Key"},      {"Label12", C, "F5 - Taste", "F5 - Key"},
        {"Label13", C, "F6 - Taste", "F6 - Key"},   {"Label7", C, "F7 - Taste", "F7 - Key"},
        {"Label8", C, "F8 - Taste", "F8 - Key"},    {"Label9", C, "F9 - Taste", "F9 - Key"},
        {"Label10", C, "F10 - Taste", "F10 - Key"}, {"Label11", C, "F11 - Taste", "F11 - Key"},
    };
    return z;
}

const TextPaar FTastenFormTitel = {"F-Tastenbelegung", "Key assignment"};

}  // namespace cf
