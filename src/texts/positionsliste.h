#pragma once
// The text of the position list: one titled block per transfer, built as plain
// lines. The window code writes Titel into the title edit, reads it back and
// puts the lines into the rich-text page; these functions only make the text.
//
// Every block starts with its title line and two empty lines. The rest is made
// of field lines (caption " = " field text), the worked-formula headings and
// lines, the separator of 34 underscores, the short rule of 16 underscores
// before a legend, the volume line, and coordinate lines copied verbatim from a
// module's list.
//
// Language comes from cf::G.Sprache ("EN" English, anything else German);
// numbers the block formats itself (volumes, polygon line lengths and angles)
// use cf::G.RundungsMaske with the system's decimal separator, as the fields
// show their numbers. Field texts are taken as the fields show them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cf {

// What the window reads of one numeric field: the text it shows and its value
// (0 for an empty field). A field that shows a derived result also carries
// that result at full precision: the field's own value is rounded to its
// decimals, and a product of rounded values would state a false number.
struct FeldStand {
    FeldStand() = default;
    FeldStand(std::string text, long double wert) : Text(std::move(text)), Wert(wert) {}

    std::string Text;
    long double Wert = 0;
    std::optional<long double> Voll;

    // The value to compute with: the full-precision result where there is one.
    long double Genau() const { return Voll ? *Voll : Wert; }
};

// One block of the position list. Zeilen[0] is the title line, equal to Titel;
// the window must keep the title whole even where its edit limits typing to 70
// characters.
struct PosBlock {
    std::string Titel;
    std::vector<std::string> Zeilen;
};

// Fixed texts of the block.
inline constexpr const char* PosTrenner = "__________________________________";  // 34 underscores
inline constexpr const char* PosKurzerStrich = "________________";                 // 16 underscores

enum class PosUeberschrift {
    Gegeben,            // "Given:" / "Gegeben:"
    Gesucht,            // "Searched:" / "Gesucht:"
    Rechenweg,          // "Calculating method:" / "Rechenweg:"
    Zeichenerklaerung,  // "Explanation of symbols:" / "Zeichenerklärung:"
};
std::string PosUeberschriftText(PosUeberschrift u);

// caption + " = " + text
std::string PosFeldZeile(const std::string& caption, const std::string& text);

// The product laenge x flaeche formatted with cf::G.RundungsMaske and the
// system's decimal separator (empty text if it cannot be shown).
std::string PosVolumenWert(long double laenge, long double flaeche);

// "Volume of the body = " / "Volumen des Körpers = " + PosVolumenWert(..).
std::string PosVolumenZeile(long double laenge, long double flaeche);

// A count for a title, formatted "0" (rounded half away from zero, no separator).
std::string PosAnzahlText(long double wert);

// The text of a centre-offset line: the field's text, "0" when it is empty.
std::string PosMitteText(const std::string& feldText);

// Appends the lines of a block in order; starts with title, blank, blank.
class PosBlockBau {
public:
    explicit PosBlockBau(std::string titel);

    PosBlockBau& Zeile(const std::string& zeile);
    PosBlockBau& Leer(int anzahl = 1);
    PosBlockBau& Feld(const std::string& caption, const std::string& text);
    PosBlockBau& Feld(const std::string& caption, const FeldStand& feld) { return Feld(caption, feld.Text); }
    PosBlockBau& Trenner() { return Zeile(PosTrenner); }
    PosBlockBau& KurzerStrich() { return Zeile(PosKurzerStrich); }
    PosBlockBau& Ueberschrift(PosUeberschrift u) { return Zeile(PosUeberschriftText(u)); }
    PosBlockBau& Volumen(const FeldStand& laenge, const FeldStand& flaeche)
    {
        return Zeile(PosVolumenZeile(laenge.Genau(), flaeche.Genau()));
    }
    PosBlockBau& Zeilen(const std::vector<std::string>& zeilen);

    const PosBlock& Block() const { return block_; }
    PosBlock Fertig() { return std::move(block_); }

private:
    PosBlock block_;
};

// The whole block as the page's text, lines joined by "\n" (no trailing break).
std::string PosBlockText(const PosBlock& block);

// What the page does on every key release in the title edit: the first line is
// replaced by the edit's whole text, the rest of the block is untouched. An
// empty page gets the title as its only line; an empty title leaves an empty
// first line.
void PosTitelZeileErsetzen(std::vector<std::string>& zeilen, const std::string& titel);

// Caption of the main window while the position list shows (both languages).
std::string ViewerFensterTitel();

// Title of the page before the first transfer, with its trailing blank:
// "There are no data! " / "Es liegen keine Daten vor! ".
std::string ViewerKeineDatenTitel();

}  // namespace cf
