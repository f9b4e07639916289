/*
 * Prints the pages of eight solids from one table instead of eight routines. Each Seite entry
 * names a module, its figure function and the places of its rows; KoerperDrucken looks the entry
 * up by module number, draws the figure and pairs the rows with the labels and texts the window
 * has gathered. The DruckModul constants give the dialog its title and option, and each points to
 * a form method. Those methods all run through KoerperSeiteDrucken, so the page is chosen by the
 * module number in the gathered data and not by the method called.
 */
#include "printing/druck_koerper.h"

#include "core/gemeinsam.h"
#include "drawing/koerper_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"
#include "printing/druck_modul.h"

#include <QCheckBox>

#include <vector>

namespace cf {

namespace {

// A row of the main column: its number (top 10 + 15 n, or 15 n on the
// truncated pyramid) and the caption's X in English and in German, placed so
// that both end near the box.
struct Zeile {
    // Counts from 1 and does two jobs: it sets the height on the page and selects slot nr - 1 of
    // the labels and texts. A body may leave numbers out, as the cylinder does with 1.
    int nr;
    int xEn;
    int xDe;
};

// Layout of one solid's page. A new solid needs an entry here with its module number, or
// KoerperDrucken reports failure for it.
struct Seite {
    int32_t modulNr;
    // The int is the marking; printing passes 0.
    void (*figur)(const Zeichenflaeche&, int);
    std::vector<Zeile> zeilen;
    // Holds the label X of each surface row, so its length is also the number of such rows; empty
    // means that the option changes nothing.
    std::vector<int> flaechenX;  // surface rows 1 and 2 shown with the option
    // Only the truncated pyramid sets 0: its eighth row then starts at 120 instead of 130.
    int obenBasis = 10;          // top of row n: obenBasis + 15 n
};

// The table is built on the first call and lives until the program ends, so the pointers SeiteFuer
// returns into it stay valid.
const std::vector<Seite>& Seiten()
{
    static const std::vector<Seite> s = {
        {ModulPrisma, &ZeichnePrisma, {{1, 143, 144}, {2, 143, 144}, {3, 143, 145}, {4, 141, 141}, {5, 144, 143}}, {43}},
        {ModulZylinder, &ZeichneZylinder, {{2, 141, 140}, {3, 143, 145}, {4, 138, 140}, {5, 144, 144}}, {43, 43}},
        {ModulHohlzylinder, &ZeichneHohlzylinder, {{2, 141, 138}, {3, 141, 138}, {4, 143, 144}, {5, 143, 143}}, {}},
        {ModulPyramide,
         &ZeichnePyramide,
         {{1, 144, 144}, {2, 144, 144}, {3, 144, 145}, {4, 141, 140}, {5, 138, 143}, {6, 144, 143}},
         {43}},
        {ModulKegel, &KegelZeichnen, {{1, 141, 138}, {2, 143, 144}, {3, 140, 140}, {4, 139, 139}, {5, 144, 143}}, {40, 40}},
        {ModulKugel, &KugelZeichnen, {{2, 141, 138}, {3, 140, 140}, {4, 144, 143}}, {}},
        // The truncated bodies place their captions alike in both languages.
        {ModulKegelstumpf,
         &KegelstumpfZeichnen,
         {{1, 138, 138}, {2, 138, 138}, {3, 145, 145}, {4, 141, 141}, {5, 142, 142}, {6, 142, 142}, {7, 144, 144}},
         {43, 37}},
        {ModulPyramidenstumpf,
         &PyramidenstumpfZeichnen,
         {{1, 143, 143},
          {2, 143, 143},
          {3, 142, 142},
          {4, 142, 142},
          {5, 142, 142},
          {6, 142, 142},
          {7, 144, 144},
          {8, 143, 143}},
         {43},
         0},
    };
    return s;
}

// Returns null for a module without an entry; the caller has to test for it.
const Seite* SeiteFuer(int32_t modulNr)
{
    for (const Seite& s : Seiten())
        if (s.modulNr == modulNr)
            return &s;
    return nullptr;
}

}  // namespace

DruckAusgang KoerperDrucken(const KoerperDruck& e, bool mitOberflaeche)
{
    // Looked up before the session is opened, so an unknown module starts no print job.
    const Seite* seite = SeiteFuer(e.modulNr);
    if (!seite)
        return Fehlgeschlagen();
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    // Printed with nothing marked: the whole body black.
    seite->figur(DruckFlaeche(s), 0);
    const bool en = Englisch();
    std::vector<BoxZeile> zeilen;
    // Example: the cylinder's first entry is {2, 141, 140}. Its top is 10 + 15 * 2 = 40, it takes
    // label[1] and text[1], and its caption stands at 141 in English or 140 in German. The highest
    // number is 8, on the truncated pyramid, so label and text must have at least eight slots.
    for (const Zeile& z : seite->zeilen)
        zeilen.push_back(
            StandardZeile(seite->obenBasis + 15 * z.nr, e.label[z.nr - 1], en ? z.xEn : z.xDe, e.text[z.nr - 1]));
    std::vector<BoxZeile> flaechen;
    // The list is tested along with the option because hollow cylinder and sphere have no surface
    // rows; a box that is still checked has no effect on them.
    if (mitOberflaeche && !seite->flaechenX.empty()) {
        for (size_t i = 0; i < seite->flaechenX.size(); ++i) {
            // The first surface row has its top at 95, the second at 110, whatever obenBasis is.
            // plusLabel and plusText are filled in the same order as flaechenX, so two slots are
            // enough.
            BoxZeile z = StandardZeile(95 + 15 * static_cast<int>(i), e.plusLabel[i], seite->flaechenX[i], e.plusText[i]);
            // StandardZeile places a row in the main column; these three values move box and text
            // to the left side, and the label X comes from the table.
            z.x1 = 15;
            z.x2 = 95;
            z.wertX = 20;
            flaechen.push_back(z);
        }
    }
    if (seite->modulNr == ModulPyramidenstumpf) {
        // Its surface row is printed with the main rows, before their boxes.
        zeilen.insert(zeilen.end(), flaechen.begin(), flaechen.end());
        BoxZeilenDrucken(s.canvas(), zeilen);
    } else {
        // The main column is finished before the surface rows start; without any, the second call
        // is left out.
        BoxZeilenDrucken(s.canvas(), zeilen);
        if (!flaechen.empty())
            BoxZeilenDrucken(s.canvas(), flaechen);
    }
    return Abschliessen(s, true);
}

// The option text belongs to the one surface row in the prism's table entry. Text and table must
// be changed together, since KoerperDrucken prints by the table alone.
const DruckModul DruckPrisma = {
    {"Prisma", "Prism"},
    {"Mit Oberfläche ausdrucken", "Print with surface area"},
    {"Wenn Sie die Oberfläche ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     "If you want the surface area printed, you must turn on this option."},
    &TForm2::PrismaDrucken};
const DruckModul DruckZylinder = {{"Zylinder", "Cylinder"},
                                  {"Oberfläche + Mantel", "Surface area + lateral surface"},
                                  {"Wenn Sie den Zylinder mit Oberfläche und Mantel ausgedruckt haben möchten, so "
                                   "müssen Sie diese Option einschalten.",
                                   "If you want the cylinder printed with surface area and lateral surface, you "
                                   "must turn on this option."},
                                  &TForm2::ZylinderDrucken};
// No option or hint text, matching the empty surface list in the table; the sphere is set up the
// same way.
const DruckModul DruckHohlzylinder = {{"Hohlzylinder", "Hollow cylinder"}, {}, {}, &TForm2::HohlzylinderDrucken};
const DruckModul DruckPyramide = {
    {"Pyramide", "Pyramid"},
    {"Mit Mantel ausdrucken", "Print with lateral surface"},
    {"Wenn Sie die Pyramide mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     "If you want the pyramid printed with lateral surface, you must turn on this option."},
    &TForm2::PyramideDrucken};
const DruckModul DruckKegel = {
    {"Kegel", "Cone"},
    {"Oberfläche + Mantel", "Surface area + lateral surface"},
    {"Wenn Sie den Kegel mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     "If you want the cone printed with surface area and lateral surface, you must turn on this option."},
    &TForm2::KegelDrucken};
const DruckModul DruckKugel = {{"Kugel", "Sphere"}, {}, {}, &TForm2::KugelDrucken};
const DruckModul DruckKegelstumpf = {{"Kegelstumpf", "Truncated cone"},
                                     {"Mit Mantel + Oberfläche", "Surface area + lateral surface"},
                                     {"Wenn Sie den Kegelstumpf mit Mantel + Oberfläche ausgedruckt haben möchten, so "
                                      "müssen Sie diese Option einschalten.",
                                      "If you want the truncated cone printed with lateral surface and surface area, "
                                      "you must turn on this option."},
                                     &TForm2::KegelabschnittDrucken};
const DruckModul DruckPyramidenstumpf = {
    {"Pyramidenstumpf", "Truncated pyramid"},
    {"Mit Mantel ausdrucken", "Print with lateral surface"},
    {"Wenn Sie den Pyramidenstumpf mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     "If you want the truncated pyramid printed with lateral surface, you must turn on this option."},
    &TForm2::PyramidenstumpfDrucken};

}  // namespace cf

using namespace cf;

namespace {
// Shared by the eight methods below. It reads CheckBoxDrucker1 from outside the class, so that
// member must stay accessible. The page printed follows from d.koerper.modulNr.
DruckAusgang KoerperSeiteDrucken(TForm2& form, const DruckDaten& d)
{
    return cf::KoerperDrucken(d.koerper, form.CheckBoxDrucker1->isChecked());
}
}  // namespace

// The eight bodies are alike; they are separate so that each DruckModul above has a method of its
// own to point to.
DruckAusgang TForm2::PrismaDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
DruckAusgang TForm2::ZylinderDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
DruckAusgang TForm2::HohlzylinderDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
DruckAusgang TForm2::PyramideDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
DruckAusgang TForm2::KegelDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
DruckAusgang TForm2::KugelDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
DruckAusgang TForm2::KegelabschnittDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
DruckAusgang TForm2::PyramidenstumpfDrucken() { return KoerperSeiteDrucken(*this, Daten(DruckAnlass::Drucken, 0)); }
