#pragma once
// Numbers that stand inside fixed texts.

#include <string>

namespace cf {

// A number written into a fixed text ("3,14159", "1,06", "2.1 ... 2.8") in
// the separator wanted: each "," or "." that stands between two digits
// becomes 'trenner'. Other commas and points stay.
std::string ZahlenMitTrenner(std::string text, char trenner);

}  // namespace cf
