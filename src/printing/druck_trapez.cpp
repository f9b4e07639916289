/*
 * Prints the trapezoid page. The form method collects the window's texts and the option's state;
 * the free function opens a job, draws the sketch, gathers the box rows in one list and prints
 * them in a single call. The option flag reaches the sketch as well and adds seven rows. A job
 * that cannot start ends the routine before anything is drawn.
 */
#include "printing/druck_trapez.h"

#include "core/gemeinsam.h"
#include "drawing/trapez_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"
#include "printing/druck_modul.h"

#include <QCheckBox>

#include <vector>

namespace cf {

const DruckModul DruckTrapez = {
    {"Trapez", "Trapezoid"},
    {"Winkel, Umfang, X1 und X2 ", "Angles, perimeter, X1 and X2"},
    {"Wenn Sie die Winkel, Umfang und die Längen X1 + X2 ausdrucken möchten, so müssen Sie diese Option einschalten.",
     "If you want to print the angles, the perimeter and the lengths X1 + X2, you must turn on this option."},
    &TForm2::TrapezDrucken};

namespace {

// A box of the option group left of the main column: value at X + 5.
BoxZeile Feld(int x1, int x2, int oben, int hoehe, const std::string& label, int labelX, const std::string& wert)
{
    BoxZeile z = StandardZeile(oben, label, labelX, wert);
    z.x1 = x1;
    z.x2 = x2;
    // StandardZeile leaves the value at X 115, inside the main column, so it has to move with the
    // box: x1 = 53 gives 58.
    z.wertX = x1 + 5;
    z.hoehe = hoehe;
    return z;
}

}  // namespace

DruckAusgang TrapezDrucken(const TrapezDruck& e, bool optionen)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    TrapezZeichnen(DruckFlaeche(s), {e.skizzenArt, e.markierung, optionen});

    const bool en = Englisch();
    // Caption X in English and German per row; the rows 15 mm apart from 15.
    const int labelX[5][2] = {{138, 138}, {138, 138}, {132, 132}, {144, 144}, {144, 143}};
    std::vector<BoxZeile> zeilen;
    for (int i = 0; i < 5; ++i)
        zeilen.push_back(StandardZeile(15 + 15 * i, e.label[i], labelX[i][en ? 0 : 1], e.text[i]));
    if (optionen) {
        // The lower angle boxes are 13 mm high; the runs are main-column rows.
        zeilen.push_back(Feld(10, 47, 95, 12, "Alpha", 24, e.alpha));
        zeilen.push_back(Feld(10, 47, 110, 13, "Beta", 25, e.beta));
        zeilen.push_back(Feld(53, 90, 95, 12, "Gamma", 65, e.gamma));
        zeilen.push_back(Feld(53, 90, 110, 13, "Delta", 67, e.delta));
        zeilen.push_back(Feld(10, 90, 125, 12, e.umfangLabel, 43, e.umfang));
        // These two continue the 15 mm grid of the main rows, whose last box starts at 15 + 15 * 4
        // = 75.
        zeilen.push_back(StandardZeile(90, "X1", 149, e.x1));
        zeilen.push_back(StandardZeile(105, "X2", 149, e.x2));
    }
    BoxZeilenDrucken(s.canvas(), zeilen);
    return Abschliessen(s, true);
}

}  // namespace cf

using namespace cf;

DruckAusgang TForm2::TrapezDrucken()
{
    // The cf:: is needed: inside this method the plain name finds the method itself, which takes
    // no arguments.
    return cf::TrapezDrucken(Daten(DruckAnlass::Drucken, 0).trapez, CheckBoxDrucker1->isChecked());
}
