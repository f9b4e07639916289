/*
 * Holds the shared state and its reset, and provides a character-wise cut for UTF-8 text and an
 * n-th root.
 */
#include "core/gemeinsam.h"

#include <cmath>

namespace cf {

SharedState G;

void ResetGemeinsam() { G = SharedState{}; }

std::string Begrenzt(const std::string& s, size_t max)
{
    if (s.size() <= max)
        return s;
    // Cut by characters, not bytes: never leave half a UTF-8 sequence behind.
    size_t bytes = 0, zeichen = 0;
    while (bytes < s.size() && zeichen < max) {
        const unsigned char c = static_cast<unsigned char>(s[bytes]);
        // The lead byte gives the sequence length: "Ü" starts with 0xC3, and 0xC3 >> 5 is 6, so 2
        // bytes.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        bytes += len;
        ++zeichen;
    }
    return s.substr(0, std::min(bytes, s.size()));
}

double NteWurzel(double x, double n)
{
    return static_cast<double>(std::exp(std::log(static_cast<long double>(x)) / n));
}

}  // namespace cf
