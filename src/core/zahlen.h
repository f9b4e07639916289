#pragma once
// Number kernel: the program's float formatting and text-to-number rules.
// Independent of the process locale; the decimal separator is always passed in.

#include <optional>
#include <string>

namespace cf {

// Decimals of a display mask "0." followed by n zeros ("0." gives 0).
int MaskenKommastellen(const std::string& maske);

// The mask for n decimals: "0." followed by n zeros ("0." for n <= 0).
std::string MaskeFuer(int kommastellen);

// Formats v with a fixed number of decimals and the given separator.
//
// The program's own rounding rule: the value is taken to the 18 significant
// digits the extended format carries, and that decimal number is rounded
// half away from zero at the last shown decimal (0.125 -> "0.13",
// 2.5 with no decimals -> "3", a typed 1.005 -> "1.01"). A result that rounds
// to zero is printed without a minus sign, so a coordinate list never shows
// "-0.000". With 0 decimals no separator is printed. NaN and infinities give
// an empty text: they must never be shown.
std::string FormatiereZahl(long double v, int kommastellen, char trenner);

// The same text appended to ziel (nothing for NaN and infinities), for
// writers that build a line from several numbers.
void FormatiereZahlAn(std::string& ziel, long double v, int kommastellen, char trenner);

// The same with a display mask "0." plus n zeros.
std::string FormatFloat(const std::string& maske, long double v, char trenner);

// Converts a number text with the given decimal separator. Accepted: optional
// blanks around, an optional sign, digits with at most one separator (at least
// one digit in all), an optional exponent "e"/"E" with optional sign and
// digits. Refused (no value): empty text, a lone "-" or separator, grouping,
// hex, "inf", "nan", values that overflow the extended range.
std::optional<long double> TextZuZahl(const std::string& text, char trenner);

// Like TextZuZahl, but a well-formed number beyond the extended range gives
// an infinity of its sign instead of no value: it is a number, only too
// large for any computation, and the module that reads it must refuse it
// the way it refuses every value it cannot compute.
std::optional<long double> TextZuZahlMitUeberlauf(const std::string& text, char trenner);

// The largest magnitude a module computes with, as input or as result. The
// fields show a value to 18 significant digits, so beyond 10^18 a shown
// number would carry made-up whole digits (10^150 would come back as
// 999999999999999981000...). Larger values take the module's refusal.
constexpr double GroessterRechenwert = 1e18;

// Finite and of a magnitude below GroessterRechenwert.
bool Rechenbar(long double v);

// Replaces the separator a number was formatted with by the one wanted for
// copies and coordinate lists. Each occurrence of 'von' becomes 'nach'.
std::string TrennerTauschen(std::string text, char von, char nach);

// The decimal separator of numeric fields. The program sets it once at start
// from the system locale; tests set "," or "." explicitly.
char SystemDezimalTrenner();
void SetzeSystemDezimalTrenner(char trenner);

}  // namespace cf
