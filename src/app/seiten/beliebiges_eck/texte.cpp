// Captions and hints of page "Beliebiges_Eck" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
// Supplies the wording of the polygon page as a plain table that holds data and no logic. A row
// names a component and one of its properties, then gives the German text and the English text, so
// whoever applies the table can set either language from the same row. The table is built once and
// handed out by reference.
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
// Marks a row whose two texts are meant to be the same, as with the axis names X and Y. The rows
// are filled by position, so those two must spell out 0 and -1 before they reach this flag.
constexpr bool Gleich = true;
}  // namespace

const std::vector<TextZeile>& TexteBeliebigesEck()
{
    // A component may have several rows, one per property: BitBtn_inPOSListe1 has a caption and a
    // hint. German comes before English in each row.
    static const std::vector<TextZeile> z = {
        {"TSGrafik", C, "Grafik", "Graphic"},
        {"TSEingabe", C, "Eingabe", "Input"},
        {"TSPLUSEingabe", C, "PLUS Eingabe", "PLUS input"},
        {"Label26", C, "Ergebnisse", "Results"},
        {"Label25", C, "Umgebendes Rechteck", "Bounding rectangle"},
        {"Label_Lang", C, "Die Länge der Linie beträgt :", "Length of the line:"},
        {"Label30", C, "Linie Nr.", "Line No."},
        {"Button_Grafik_winkel", C, "Winkel", "Angle"},
        {"Label27", C, "Breite", "Width"},
        {"Label28", C, "Höhe", "Height"},
        {"Label29", C, "Fläche", "Area"},
        {"Label34", C, "X", "X", 0, -1, Gleich},
        {"Label32", C, "Y", "Y", 0, -1, Gleich},
        {"Label33", C, "Max. 400 Ecken", "Max. 400 corners"},
        {"Button_Eingabe_xy", C, "Werte übernehmen", "Add point"},
        {"Button_B_eck_rechnen", C, "Schließen und rechnen", "Close and calculate"},
        {"Button_1Loeschen", C, "Letzten Wert löschen", "Delete the last value"},
        {"Button_Neu_B_eck", C, "&NEU", "&NEW"},
        {"BitBtn_inPOSListe1", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn_inPOSListe1", H, "Beliebiges Vieleck in Viewer übertragen-mit/ohne Körperlänge",
         "All data from any polygon (with or without length of the body) sent to Viewer"},
        {"Label_Bneck", C, "Länge des Körpers", "Length of the body"},
        {"Label35", C, "Fläche :", "Area:"},
        {"Label36", C, "Umfang :", "Perimeter:"},
        {"Label9", C, "Startpunkt X", "Starting point X"},
        {"Label42", C, "Startpunkt Y", "Starting point Y"},
        {"Label38", C, "Länge", "Length"},
        {"Label37", C, "Endpunkt X", "End point X"},
        {"Label41", C, "Endpunkt Y", "End point Y"},
        {"But_Plus_WertOK", C, "Wert übernehmen", "Accept the value"},
        {"Button_Zurueck", C, "Grafik", "Graphic"},
        {"Label31", C, "Anzahl Punkte :", "Number of points:"},
    };
    return z;
}

}  // namespace cf
