#pragma once
// Page "Koerper": the frame the bodies share (recording inputs, computing,
// showing a result, clearing) and what each body gives it through the
// `koerper` column of its module-table row. A body with no entry there gets
// the page's clearing and nothing else.

#include <array>
#include <string>

class QObject;
class TForm1;

namespace cf {

namespace seite {
class GetippteFelder;
}

struct DruckDaten;
struct Zeichenflaeche;

struct KoerperModul {
    // The check routine (PrismaPruefen ...): tests module, result and
    // BerechnungAktiv itself, then solves or refuses.
    void (*pruefen)(QObject* Sender);
    // The truncated bodies are checked again even while a result stands.
    bool auchMitErgebnis;
    // The figure with the dimension 'markierung' in red (0: none).
    void (*zeichnen)(const Zeichenflaeche& z, int markierung);
    // The worked formulas of case 'fall' (nullptr: the check routine writes
    // its own lines).
    void (*rechenweg)(int fall);
    // Entertaste of NumEdit_Koerper4 to NumEdit_Koerper7 after clearing.
    std::array<bool, 4> entertaste;
    // The row focused after clearing when the clearing came from row 2 (0:
    // the page's rule, which focuses row 1, or row 2 when row 1 is hidden).
    int fokusNachZeile2;
};

// The bodies' entries.
extern const KoerperModul KoerperPrisma;
extern const KoerperModul KoerperZylinder;
extern const KoerperModul KoerperHohlzylinder;
extern const KoerperModul KoerperPyramide;
extern const KoerperModul KoerperKegel;
extern const KoerperModul KoerperKugel;
extern const KoerperModul KoerperKegelstumpf;
extern const KoerperModul KoerperPyramidenstumpf;

// Which of rows 1 to 8 (indices 0 to 7) the user typed; forgotten whenever
// the page is cleared. A body that computes from these alone never reads a
// value the page wrote back as if it had been typed.
seite::GetippteFelder& KoerperGetippt();

// A typed value in row 'zeile' that the other typed values contradict: the
// message names the row with both values, the row typed last is emptied and
// focused, every other typed value stays, and the input is not checked again
// until the next change.
void KoerperWiderspruchAblehnen(int zeile, double getippt, double berechnet);

// The typed row 'index' (0 the first, as KoerperGetippt counts) is refused
// after its message: emptied and focused, every other typed value kept, the
// input not checked again until the next change.
void KoerperZeileAblehnen(int index);

// The decimals the rows show.
int KoerperKommastellen();

// The decimals the value of row 'index' (0 the first) was typed at, whatever
// the rounding shows now: it is exact to half a unit of its last digit
// there. -1 for a row that holds nothing typed.
int KoerperTippStellen(int index);

// Row 'zeile' (1 to 8) as the worked formulas and the messages read it: a
// typed value as it was typed, at the decimals it was typed with whatever
// the rounding shows now; any other row as its field shows it. The print
// reads the fields.
std::string KoerperZeilenText(int zeile);
// A value beside row 'zeile' in a message: at the decimals its text has.
std::string KoerperZeilenZahl(int zeile, double wert);

// Computes the active body when its entry allows: the check routine with
// Sender.
void KoerperBerechnen(QObject* Sender);

// Shows a standing result: inputs locked, slots written to the shown fields
// the user did not type, worked formulas, NEW focused.
void KoerperRechenwegZeigen();

// The check routines.
void PrismaPruefen(QObject* Sender);
void ZylinderPruefen(QObject* Sender);
void HohlzylinderPruefen(QObject* Sender);
void PyramidePruefen(QObject* Sender);
void KegelPruefen(QObject* Sender);
void KugelRechnen(QObject* Sender);
void KegelstumpfBerechnen(QObject* Sender);
void PyramidenstumpfBerechnen(QObject* Sender);

// The worked formulas of case 'Fall', from the page as it stands.
void PrismaRechenweg(int Fall);
void ZylinderRechenweg(int Fall);
void HohlzylinderRechenweg(int Fall);
void PyramideRechenweg(int Fall);
void KegelRechenweg(int Fall);
void KugelRechenweg(int Fall);
void KegelstumpfRechenweg(int Fall);

// What a body's print page reads of the page (the print row of every body).
void KoerperDruckSammeln(const TForm1& f, DruckDaten& d);

}  // namespace cf
