/*
 * Picks a text by the current language and fills numbered gaps in one left-to-right pass over the
 * pattern.
 */
#include "core/textpaar.h"

#include "core/gemeinsam.h"

#include <vector>

namespace cf {

const char* TextPaar::Text() const { return Text(Englisch()); }

std::string Einsetzen(const std::string& muster, std::initializer_list<std::string> werte)
{
    const std::vector<std::string> w(werte);
    std::string aus;
    aus.reserve(muster.size() + 16 * w.size());
    for (size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        if (c == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9') {
            // Gaps count from 1 and the values from 0, so %2 takes w[1].
            const size_t n = static_cast<size_t>(muster[i + 1] - '1');
            if (n < w.size()) {
                aus += w[n];
                // Steps over the digit; the loop's own increment then moves past the gap.
                ++i;
                continue;
            }
        }
        aus += c;
    }
    return aus;
}

}  // namespace cf
