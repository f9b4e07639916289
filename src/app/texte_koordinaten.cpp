// Captions of the coordinate pages: arbitrary polygon, regular polygon and
// ellipse, bolt circle, cylindrical development.

#include "app/texte.h"

namespace cf {

namespace {
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
// Used by the X and Y captions of the polygon page, which read the same in both languages. The
// texts of the other rows in this file differ, so they leave this field out.
constexpr bool Gleich = true;
}  // namespace

// Names are a poor guide to the captions here: Button_Zurueck reads "Grafik", just like TSGrafik,
// and the numbered labels follow no order. Go by the text as well as the name when changing a row.
// The 400 corners in Label33 are plain text, written once per language, while the corner table of
// the shared state has BVieleckMaxZeilen = 401 rows; a new limit has to be changed in both texts
// and checked against that table.
const std::vector<TextZeile>& TexteBeliebigesEck()
{
    // Caption and hint of one control are two separate rows under the same name, as for
    // BitBtn_inPOSListe1. Where a row runs over two source lines, the comma between the texts
    // matters: without it C++ joins the neighbouring literals into one string and the English text
    // is lost as a field of its own.
    static const std::vector<TextZeile> z = {
        {"TSGrafik", C, "Grafik", "Graphic"},
        {"TSEingabe", C, "Eingabe", "Input"},
        {"TSPLUSEingabe", C, "PLUS Eingabe", "PLUS input"},
        {"Label26", C, "Ergebnisse", "Results"},
        {"Label25", C, "Umgebendes Rechteck", "Surrounding rectangle"},
        {"Label_Lang", C, "Die Länge der Linie beträgt :", "The length of the line is :"},
        {"Label30", C, "Linie Nr.", "Line No."},
        {"Button_Grafik_winkel", C, "Winkel", "Angle"},
        {"Label27", C, "Breite", "Width"},
        {"Label28", C, "Höhe", "Height"},
        {"Label29", C, "Fläche", "Area"},
        {"Label34", C, "X", "X", 0, -1, Gleich},
        {"Label32", C, "Y", "Y", 0, -1, Gleich},
        {"Label33", C, "Max. 400 Ecken", "Max. 400 corners"},
        {"Button_Eingabe_xy", C, "Werte übernehmen", "Transfer the values"},
        {"Button_B_eck_rechnen", C, "Schließen und rechnen", "Close and calculate"},
        {"Button_1Loeschen", C, "Letzten Wert löschen", "Delete the last value"},
        {"Button_Neu_B_eck", C, "&NEU", "&NEW"},
        {"BitBtn_inPOSListe1", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn_inPOSListe1", H, "Beliebiges Vieleck in Viewer übertragen-mit/ohne Körperlänge",
         "All data from polygon (with or without hight) sent to Viewer"},
        {"Label_Bneck", C, "Länge des Körpers", "Length of the body"},
        {"Label35", C, "Fläche :", "Area :"},
        {"Label36", C, "Umfang :", "Circumference :"},
        {"Label9", C, "Startpunkt X", "Starting point X"},
        {"Label42", C, "Startpunkt Y", "Starting point Y"},
        {"Label38", C, "Länge", "Length"},
        {"Label37", C, "Endpunkt X", "End point X"},
        {"Label41", C, "Endpunkt Y", "End point Y"},
        {"But_Plus_WertOK", C, "Wert übernehmen", "Transfer value"},
        {"Button_Zurueck", C, "Grafik", "Graphic"},
        {"Label31", C, "Anzahl Punkte :", "Number of points :"},
    };
    return z;
}

// Serves two modules with one set of labels. M(1) and M(24) take the numbers of ModulN_Eck and
// ModulEllipse, so LabelAnzahl_N has two rows: 3 to 600 corners for the polygon and 20 to 600 for
// the ellipse. A new limit for one module belongs in its own row, in both languages.
const std::vector<TextZeile>& TexteNEck()
{
    // Label_Neck1 also has two rows, told apart by the last number: 1 goes with the limits in
    // degrees and 0 with those in gon, matching the meaning of Vollkreis360Aktiv. Both describe
    // the same angle, since GradInGon turns 90 degrees into 90 * 10 / 9 = 100 gon. Changing one
    // row therefore calls for the matching change in the other.
    static const std::vector<TextZeile> z = {
        {"LabelAnzahl_N", C, "Anzahl der Ecken von 3 bis 600", "Number of corners 3 to 600", M(1)},
        {"LabelAnzahl_N", C, "Anzahl der Ecken von 20 bis 600", "Number of vertices from 20 to 600", M(24)},
        {"Label8", C, "Eingabe der Werte", "Input of the values"},
        {"Label_Neck1", C, "Winkel Chi von -90° bis 90°", "Chi angle of -90° bis 90°", 0, 1},
        {"Label_Neck1", C, "Winkel Chi von -100 bis 100", "Chi angle of -100 to 100", 0, 0},
        {"SpeedB_G3", H, "Gegen Uhrzeigersinn ( G3 )", "Counterclockwise ( G3 )"},
        {"SpeedB_G2", H, "Uhrzeigersinn ( G2 )", "Clockwise ( G2 )"},
        {"Label_nek_D", C, "Durchmesser D", "Diameter D"},
        {"Label_nek_1", C, "Schlüsselweite ( d )", "Width across flats ( d )"},
        {"Label_nek_2", C, "Winkel Alpha", "Angle alpha"},
        {"Label_nek_3", C, "Sehnenlänge S", "Chord length S"},
        {"Label_nek_4", C, "Fläche A", "Area A"},
        {"RadioButton2", C, "Nummerieren &EIN  -  N...", "Numbering &ON  -  N..."},
        {"RadioButton1", C, "Nummerieren &AUS", "Numbering &OFF"},
        {"Label_Lang_n", C, "Länge des Körpers", "Length of the body"},
        {"Label12", C, "Mittelpunkt X-Achse", "Centre X-axis"},
        {"Label13", C, "Mittelpunkt Y-Achse", "Centre Y-axis"},
        {"Label_elly1", C, "Durchmesser D", "Diameter D"},
        {"Label_elly2", C, "Durchmesser d", "Diameter d"},
        {"Label_elly3", C, "Umfang ca.", "Scope approx"},
        {"BitBtnNeck", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnNeck", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

// The range of 1 to 600 holes is plain text, written once per language. The table enforces
// nothing, so a changed limit must be entered in both texts and wherever the input is checked.
const std::vector<TextZeile>& TexteLochkreis()
{
    static const std::vector<TextZeile> z = {
        {"Label_GL_Anzahl", C, "Anzahl der Löcher von 1 bis 600", "Number of holes from 1 to 600"},
        {"Label3", C, "Mittelpunkt X-Achse", "Centre X-axis"},
        {"Label2", C, "Mittelpunkt Y-Achse", "Centre Y-axis"},
        {"Label15", C, "Durchmesser D", "Diameter D"},
        {"Label_GL_Alpha", C, "Teilung Alpha", "Pitch alpha"},
        {"RadioBut_GL_Ein", C, "Nummerieren &EIN  -  N...", "Numbering &ON  -  N..."},
        {"RadioBut_GL_Aus", C, "Nummerieren &AUS", "Numbering &OFF"},
        {"BitBtn_GL_in_POS", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtn_GL_in_POS", H, "Lochkreis in Viewer übertragen", "All data from regular bolt circle sent to Viewer"},
    };
    return z;
}

// Label_Abwik_Hoehe shows the circumference U, while the height H belongs to Label4, so go by the
// text and not by the name. The range of 6 to 400 cutting points is again plain text in both
// languages.
const std::vector<TextZeile>& TexteAbwicklung()
{
    static const std::vector<TextZeile> z = {
        {"Label7", C, "Durchmesser D", "Diameter D"},
        {"Label6", C, "Schnittwinkel Alpha", "Cutting angle alpha"},
        {"Label_Abwik_Hoehe", C, "Umfang U", "Circumference U"},
        {"Label4", C, "Höhe H", "Height H"},
        {"Label5", C, "Startpunkt Chi", "Starting point Chi"},
        {"Label_Anzahl_Abwik", C, "Anzahl Schnittpunkte auf den Umfang von 6 bis 400",
         "Number of cutting points on the circumference 6 to 400"},
        {"BitBtnAB_in_pos", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnAB_in_pos", H, "Zylinderabwicklung in Viewer übertragen",
         "All data from cylindrical development sent to Viewer"},
        {"RadioButton_Abwik_Ein", C, "Nummerieren &EIN  -  N...", "Numbering &ON  -  N..."},
        {"RadioButton_Abwik_Aus", C, "Nummerieren &AUS", "Numbering &OFF"},
    };
    return z;
}

}  // namespace cf
