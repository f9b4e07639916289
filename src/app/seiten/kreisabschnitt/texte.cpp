// Captions and hints of page "Kreisabschnitt" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// C and H choose which property of a component a row sets, so a component with both a caption and
// a hint needs two rows, as BitBtnKreisabschnitt has.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
// Names the last value of a row, which marks texts that are deliberately the same in both
// languages, such as "Radius r". It is positional, so those rows must also spell out the 0 and -1
// before it.
constexpr bool Gleich = true;
}  // namespace

const std::vector<TextZeile>& TexteKreisabschnitt()
{
    // Built once, on the first call, and shared by later calls. The names are plain strings
    // matched at run time, so a renamed component has to be changed here too; the compiler will
    // not notice. An ampersand marks the keyboard letter: N for both "&NEU" and "&NEW".
    static const std::vector<TextZeile> z = {
        {"ButtonInputKreisab", C, "Eingabe", "Input", M(11)},
        {"Button_Kreisabschnitt", C, "Kreisabschnitt", "Circular segment", M(11)},
        {"Button_OhneKreisab", C, "Ohne Kreisabschnitt", "Without circular segment", M(11)},
        {"Button_Kreisausschnitt", C, "Kreisausschnitt", "Circular sector", M(11)},
        {"Button_OhneKreisaus", C, "Ohne Kreisausschnitt", "Without circular sector", M(11)},
        {"BitBtnKreisabschnitt", C, "Übertrag in Viewer", "Carry to Viewer", M(11)},
        {"BitBtnKreisabschnitt", H, "Kreisabschnitt in Viewer übertragen",
         "All data from circular segment sent to Viewer", M(11)},
        {"Label_lang_Kreisab", C, "Länge des Körpers", "Length of the body", M(11)},
        {"Label20", C, "Radius r", "Radius r", 0, -1, Gleich},
        {"Label19", C, "Winkel Alpha", "Angle alpha"},
        {"Label18", C, "Sehnenlänge s", "Chord length s"},
        {"Label17", C, "Bogenlänge b", "Arc length b"},
        {"Label16", C, "Höhe h", "Height h"},
        {"ButtonKrNeu", C, "&NEU", "&NEW"},
        {"Label1", C, "Fläche ohne Kreisabschnitt :", "Area without circular segment:"},
        {"Label_Kreisabschnitt", C, "Fläche Kreisabschnitt :", "Area of circular segment:"},
        {"Label10", C, "Fläche ohne Kreisausschnitt :", "Area without circular sector:"},
        {"Label_Kreisausschnitt", C, "Fläche Kreisausschnitt :", "Area of circular sector:"},
        // The "Real" buttons of the four small views.
        {"Button_Real01", C, "Real", "Real", 0, -1, Gleich},
        {"Button_Real02", C, "Real", "Real", 0, -1, Gleich},
        {"Button_RealOhneKab", C, "Real", "Real", 0, -1, Gleich},
        {"Butt_Real_ohneAusschnitt", C, "Real", "Real", 0, -1, Gleich},
    };
    // The reference stays valid because the table is static.
    return z;
}

}  // namespace cf
