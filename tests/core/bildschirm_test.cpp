/*
 * Checks how a screen resolution becomes a position factor and a font correction, and how the
 * shared state resets and shortens its texts. The resolution table feeds the correction into
 * KorrigierteSchrift, so both functions are tested as a chain. The remaining tests call the
 * helpers with fixed numbers or change the shared state and reset it.
 */
#include "core/bildschirm.h"
#include "core/gemeinsam.h"

#include <gtest/gtest.h>

namespace {

struct DpiFall {
    const char* name;
    int ppi;
    double faktor;
    int korrektur;
    int hauptschrift;  // 10 - correction, at least 1
};

class ScreenScale : public ::testing::TestWithParam<DpiFall> {};

TEST_P(ScreenScale, FactorCorrectionAndFont)
{
    const auto& f = GetParam();
    EXPECT_DOUBLE_EQ(cf::DpiFaktorFuer(f.ppi), f.faktor);
    EXPECT_EQ(cf::SchriftKorrekturFuer(f.ppi), f.korrektur);
    EXPECT_EQ(cf::KorrigierteSchrift(10, cf::SchriftKorrekturFuer(f.ppi)), f.hauptschrift);
}

// The cases sit on both sides of each step: the factor is 1 up to 96, divides by 95 from 97 to 121
// and by 92 from 122. At 300 the font would be 10 - 17 = -7 and is held at 1.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, ScreenScale,
    ::testing::Values(DpiFall{"Dpi72", 72, 1.0, 0, 10}, DpiFall{"Dpi96", 96, 1.0, 0, 10},
                      DpiFall{"Dpi97", 97, 97 / 95.0, 0, 10}, DpiFall{"Dpi120", 120, 120 / 95.0, 2, 8},
                      DpiFall{"Dpi121", 121, 121 / 95.0, 2, 8}, DpiFall{"Dpi122", 122, 122 / 92.0, 2, 8},
                      DpiFall{"Dpi144", 144, 144 / 92.0, 4, 6}, DpiFall{"Dpi216", 216, 216 / 92.0, 10, 1},
                      DpiFall{"Dpi300", 300, 300 / 92.0, 17, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenScale, SmallerFontsAlsoStayAtLeastOnePoint)
{
    EXPECT_EQ(cf::KorrigierteSchrift(9, 4), 5);
    EXPECT_EQ(cf::KorrigierteSchrift(9, 10), 1);
}

TEST(ScreenScale, PositionsTruncateTowardZero)
{
    EXPECT_EQ(cf::Skaliert(100, 120 / 95.0), 126);  // 126.3
    EXPECT_EQ(cf::Skaliert(-100, 120 / 95.0), -126);
    EXPECT_EQ(cf::Skaliert(57, 144 / 92.0), 89);    // 89.2
}

TEST(SharedState, ResetsToStartValues)
{
    cf::G.ModulNr = 7;
    cf::G.Rechenweg.Formel[3] = "x";
    cf::G.BVieleckEcken[401].X = 5;
    cf::ResetGemeinsam();
    EXPECT_EQ(cf::G.ModulNr, 0);
    EXPECT_EQ(cf::G.Rechenweg.Formel[3], "");
    EXPECT_EQ(cf::G.BVieleckEcken[401].X, 0.0);
}

TEST(SharedState, FixedLengthStringsCutByCharacters)
{
    EXPECT_EQ(cf::Begrenzt("ENGLISH", cf::SpracheMax), "EN");
    // Three characters are four bytes in UTF-8, so a cut by bytes would split the ö.
    EXPECT_EQ(cf::Begrenzt("Größe", 3), "Grö");
    EXPECT_EQ(cf::Begrenzt("abc", 20), "abc");
}

}  // namespace
