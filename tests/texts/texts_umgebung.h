#pragma once
// Pins everything the text builders read of the shared state: language,
// rounding mask, the fields' decimal separator and the copy separator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gemeinsam.h"
#include "core/zahlen.h"

namespace cf::test {

struct TextUmgebung {
    const char* Sprache;  // "EN" or "DE"
    char Trenner;         // system separator and copy separator alike
    int Kommastellen;     // 2 or 8
};

inline void SetzeUmgebung(const TextUmgebung& u)
{
    ResetGemeinsam();
    G.Sprache = u.Sprache;
    G.RundungsMaske = MaskeFuer(u.Kommastellen);
    G.DezimalTrenner = std::string(1, u.Trenner);
    SetzeSystemDezimalTrenner(u.Trenner);
}

class TextTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ResetGemeinsam();
        SetzeSystemDezimalTrenner('.');
    }
};

// Compares two blocks line by line so a failure names the first differing line.
inline void ErwarteZeilen(const std::vector<std::string>& ist, const std::vector<std::string>& soll)
{
    const size_t n = ist.size() < soll.size() ? ist.size() : soll.size();
    for (size_t k = 0; k < n; ++k)
        ASSERT_EQ(ist[k], soll[k]) << "line " << k;
    ASSERT_EQ(ist.size(), soll.size()) << "line count";
}

}  // namespace cf::test
