// Captions and hints of page "Zylinderabwicklung" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Pairs the page's components with their German and English wording. A row names a component, the
// property it fills and both texts, so BitBtnAB_in_pos takes two rows, one for its caption and one
// for its hint.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

const std::vector<TextZeile>& TexteAbwicklung()
{
    // The & marks the shortcut letter and may sit on a different letter in the two languages, as
    // in &AUS and O&FF.
    static const std::vector<TextZeile> z = {
        {"Label7", C, "Durchmesser D", "Diameter D"},
        {"Label6", C, "Schnittwinkel Alpha", "Cutting angle alpha"},
        {"Label_Abwik_Hoehe", C, "Umfang U", "Circumference U"},
        {"Label4", C, "Höhe H", "Height H"},
        {"Label5", C, "Startpunkt Chi", "Starting point Chi"},
        {"Label_Anzahl_Abwik", C, "Anzahl Schnittpunkte auf den Umfang von 6 bis 400",
         "Number of divisions on the circumference from 6 to 400"},
        {"BitBtnAB_in_pos", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnAB_in_pos", H, "Zylinderabwicklung in Viewer übertragen",
         "All data from cylindrical development sent to Viewer"},
        {"RadioButton_Abwik_Ein", C, "Nummerieren E&IN  -  N...", "N&umbering ON  -  N..."},
        {"RadioButton_Abwik_Aus", C, "Nummerieren &AUS", "Numbering O&FF"},
    };
    return z;
}

}  // namespace cf
