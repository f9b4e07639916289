// Set-ups of the bodies on page "Koerper": each shows its own copy buttons and
// writes its own captions over the page's.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"

#include <initializer_list>

namespace cf {

using namespace seite;

namespace {

// Sets up one body on the shared page: the module number, the copy buttons to show and the caption
// routine go into a closure that ModulEinrichtenGemeinsam receives, and the functions below differ
// only in these three. The number in a copy button's name is the row it belongs to, so each list
// has to name the same rows as the body's caption routine; the cylinder, for example, has rows 2,
// 3, 4, 5, 9 and 10 in both.
void KoerperEinrichten(int nr, QObject* Sender, std::initializer_list<const char*> kopie, void (*beschriften)())
{
    // An initializer_list does not own its elements, so the names are copied into a vector that
    // the closure can keep by value, whenever it is run.
    const std::vector<const char*> knoepfe(kopie);
    ModulEinrichtenGemeinsam(nr, Sender, {[knoepfe, beschriften] {
                                 // Hiding comes first: the loop only ever shows buttons, so those
                                 // of the body shown before would otherwise stay visible.
                                 KoerperKnoepfeVerbergen();
                                 for (const char* k : knoepfe)
                                     Zeige(k, true);
                                 beschriften();
                                 // The ball's carry button waits on the segment page's.
                                 Frei(G.ModulNr == ModulKugel ? "BitBtnKreisabschnitt" : "BitBtnKoerper", false);
                                 RechenwegLoeschen();
                             }});
}

}  // namespace

void PrismaEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulPrisma, Sender,
                      {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko09"},
                      &PrismaBeschriften);
}

void ZylinderEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulZylinder, Sender,
                      {"BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko09", "BitBtnko10"},
                      &ZylinderBeschriften);
}

void HohlzylinderEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulHohlzylinder, Sender, {"BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05"},
                      &HohlzylinderBeschriften);
}

void PyramideEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulPyramide, Sender,
                      {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko06", "BitBtnko09"},
                      &PyramideBeschriften);
}

void KegelEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulKegel, Sender,
                      {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko09", "BitBtnko10"},
                      &KegelBeschriften);
}

// The ball has no result rows 9 and 10, hence no copy buttons for them.
void KugelEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulKugel, Sender, {"BitBtnko02", "BitBtnko03", "BitBtnko04"}, &KugelBeschriften);
}

void KegelstumpfEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulKegelstumpf, Sender,
                      {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko06",
                       "BitBtnko07", "BitBtnko09", "BitBtnko10"},
                      &KegelstumpfBeschriften);
}

void PyramidenstumpfEinrichten(QObject* Sender)
{
    KoerperEinrichten(ModulPyramidenstumpf, Sender,
                      {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko06",
                       "BitBtnko07", "BitBtnko08", "BitBtnko09"},
                      &PyramidenstumpfBeschriften);
}

}  // namespace cf
