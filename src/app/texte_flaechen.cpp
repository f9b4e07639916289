// Captions of the plane-figure pages: steel profiles, the circle page
// (circle, annulus, rectangle, parallelogram), triangles, segment of a circle.

#include "app/texte.h"

namespace cf {

namespace {
// Property aliases for the tables below. A component with caption and hint takes one row for each,
// as BitBtnKreis and BitBtnDreieck do.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
// Set in rows whose two texts are equal, such as "M+" or "Radius r". Being the last value of a
// row, it needs the values before it written out.
constexpr bool Gleich = true;
}  // namespace

// None of these rows carries a module mark, and each component occurs once, so their order has no
// effect on the result.
const std::vector<TextZeile>& TexteTraeger()
{
    // A local static is built once, on the first call, and lives until the program ends; that is
    // why a reference to it can be returned.
    static const std::vector<TextZeile> z = {
        {"LabelUeberschrift", C, "Profile aus Stahl (Kg/m)", "Steel beam (Kg/m)"},
        {"LabelKurzZ", C, "Größe", "Size"},
        {"LabelGewichtEingabe", C, "Länge in m", "Length in m"},
        {"LabelGewichtErgebniss", C, "Gewicht in Kg", "Weight in Kg"},
        {"Label14", C, "Gesamtgewicht in Kg", "Total weight in Kg"},
        // The memory keys of the total read the same in both languages.
        {"SpeedButtonMplus", C, "M+", "M+", 0, -1, Gleich},
        {"SpeedButtonMclear", C, "MC", "MC", 0, -1, Gleich},
    };
    return z;
}

// The order of the rows carries meaning. In module 7 LabelKreis_D first receives "Durchmesser D",
// the row for module 6 does not apply, and the row for module 7 leaves "Breite b". A general row
// placed after the special ones would undo them. LabelKreis_Flaeche has no later row and reads
// "Fläche" for each figure. In modules 7 and 8 LabelKreis_Umfang names a length, so the perimeter
// moves to LabelUmfang; its mark joins both modules with |.
const std::vector<TextZeile>& TexteKreis()
{
    // The circle's labels are written for every module first; the annulus,
    // rectangle and parallelogram rows then replace them.
    static const std::vector<TextZeile> z = {
        {"LabelKreis_D", C, "Durchmesser D", "Diameter D"},
        {"LabelKreis_Umfang", C, "Umfang", "Circumference"},
        {"LabelKreis_Flaeche", C, "Fläche", "Area"},
        {"Label_uni_lang", C, "Länge des Körpers", "Length of the body"},
        {"Label11Alpha", C, "Alpha", "Alpha", 0, -1, Gleich},
        {"LabelKreis_D", C, "Außendurchmesser D", "Outer diameter D", M(6)},
        {"LabelKreis_Umfang", C, "Innendurchmesser d", "Inner diameter d", M(6)},
        {"LabelKreis_D", C, "Breite b", "Width b", M(7)},
        {"LabelKreis_Umfang", C, "Eckenmaß e", "Diagonal e", M(7)},
        {"LabelKreis_D", C, "Seitenlänge L1", "Side length L1", M(8)},
        {"LabelKreis_Umfang", C, "Breite b", "Width b", M(8)},
        {"LabelReck_A", C, "Länge L", "Length L", M(7) | M(8)},
        {"LabelUmfang", C, "Umfang", "Scope", M(7) | M(8)},
        {"BitBtnKreis", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnKreis", H, "Kreis in Viewer übertragen", "All data from Circle sent to Viewer", M(5)},
        {"BitBtnKreis", H, "Kreisring in Viewer übertragen", "All data from Annulus sent to Viewer", M(6)},
        {"BitBtnKreis", H, "Rechteck in Viewer übertragen", "All data from Rectangle sent to Viewer", M(7)},
        {"BitBtnKreis", H, "Parallelogramm in Viewer übertragen", "All data from Parallelogram sent to Viewer", M(8)},
    };
    return z;
}

// Serves the right-angled triangle and the any triangle. LabelRDhoehe has one row for module 9 and
// one for module 10, which do not overlap, so here the order of rows is free. The captions of
// Button_D1 to Button_D3 run B_b, A_a, C_c and not alphabetically; they must match the numbers 1
// to 3 that the click handlers store in SkizzenArt.
const std::vector<TextZeile>& TexteDreieck()
{
    static const std::vector<TextZeile> z = {
        {"LabelRDhoehe", C, "Höhe", "Height", M(9)},
        {"LabelRDhoehe", C, "Höhen", "Heights", M(10)},
        {"LabelFlaeche", C, "Fläche", "Aera"},
        {"LabelSeiteA", C, "Seite a", "Side a"},
        {"LabelSeiteB", C, "Seite b", "Side b"},
        {"LabelSeiteC", C, "Seite c", "Side c"},
        {"LabelAlpha", C, "Winkel Alpha", "Angle alpha"},
        {"LabelBeta", C, "Winkel Beta", "Angle beta"},
        {"LabelGamma", C, "Winkel Gamma", "Angle gamma"},
        {"ButtonDreiNeu", C, "&NEU", "&NEW"},
        {"Butt_EingabeDreieck", C, "Eingabe", "Input"},
        {"Butt_Real_RD", C, "Reale Ansicht", "Real view"},
        {"Butt_Real_Umkreis", C, "Umkreis", "Circumcircle"},
        {"Butt_Real_Innkreis", C, "Innkeis", "Incircle"},
        {"Butt_RealDprisma", C, "Grundfläche x Länge", "Base area x length"},
        {"BitBtnDreieck", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnDreieck", H, "Dreieck in Viewer übertragen", "All data from triangle sent to Viewer"},
        // Run-time buttons of the any triangle (they exist only in module 10).
        {"Button_D1", C, "Höhe B_b", "Height B_b", M(10)},
        {"Button_D2", C, "Höhe A_a", "Height A_a", M(10)},
        {"Button_D3", C, "Höhe C_c", "Height C_c", M(10)},
    };
    return z;
}

// The rows for the view buttons, the transfer button and the body length are bound to module 11;
// the remaining labels carry no mark and are written for other modules too. Names such as Label20
// or Label1 say nothing about their place, so a new row should be checked against the component it
// addresses. The four "Real" buttons are separate components and each needs its own row.
const std::vector<TextZeile>& TexteKreisabschnitt()
{
    static const std::vector<TextZeile> z = {
        {"ButtonInputKreisab", C, "Eingabe", "Input", M(11)},
        {"Button_Kreisabschnitt", C, "Kreisabschnitt", "Circle portion", M(11)},
        {"Button_OhneKreisab", C, "Ohne Kreisabschnitt", "Without circle portion", M(11)},
        {"Button_Kreisausschnitt", C, "Kreisausschnitt", "Circular section", M(11)},
        {"Button_OhneKreisaus", C, "Ohne Kreisausschnitt", "Without circular section", M(11)},
        {"BitBtnKreisabschnitt", C, "Übertrag in Viewer", "Carry to Viewer", M(11)},
        {"BitBtnKreisabschnitt", H, "Kreisabschnitt in Viewer übertragen",
         "All data from Segment of a circle sent to Viewer", M(11)},
        {"Label_lang_Kreisab", C, "Länge des Körpers", "Length of the body", M(11)},
        {"Label20", C, "Radius r", "Radius r", 0, -1, Gleich},
        {"Label19", C, "Winkel Alpha", "Angle alpha"},
        {"Label18", C, "Sehnenlänge s", "Chord length s"},
        {"Label17", C, "Bogenlänge b", "Length of arc b"},
        {"Label16", C, "Höhe h", "Height h"},
        {"ButtonKrNeu", C, "&NEU", "&NEW"},
        {"Label1", C, "Fläche ohne Kreisabschnitt :", "Area without circle portion :"},
        {"Label_Kreisabschnitt", C, "Fläche Kreisabschnitt :", "Area circle portion :"},
        {"Label10", C, "Fläche ohne Kreisausschnitt :", "Area without circular section :"},
        {"Label_Kreisausschnitt", C, "Fläche Kreisausschnitt :", "Area circular section :"},
        // The "Real" buttons of the four small views.
        {"Button_Real01", C, "Real", "Real", 0, -1, Gleich},
        {"Button_Real02", C, "Real", "Real", 0, -1, Gleich},
        {"Button_RealOhneKab", C, "Real", "Real", 0, -1, Gleich},
        {"Butt_Real_ohneAusschnitt", C, "Real", "Real", 0, -1, Gleich},
    };
    return z;
}

}  // namespace cf
