#include "core/gemeinsam.h"
#include "core/textpaar.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

TEST(Einsetzen, FillsNumberedGapsInTheirOwnOrder)
{
    EXPECT_EQ(Einsetzen("Es werden %1 Blatt benötigt: %2 mm auf %3 mm", {"3", "314", "90"}),
              "Es werden 3 Blatt benötigt: 314 mm auf 90 mm");
    // English puts the values in another order than German; the gaps say which.
    EXPECT_EQ(Einsetzen("%2 holes on %1", {"D 100", "6"}), "6 holes on D 100");
}

TEST(Einsetzen, LeavesOtherPercentSignsAndMissingValuesAlone)
{
    EXPECT_EQ(Einsetzen("100 % von %1, %2 fehlt", {"5"}), "100 % von 5, %2 fehlt");
    // A value that itself holds "%1" is not filled again.
    EXPECT_EQ(Einsetzen("%1 und %2", {"%2", "x"}), "%2 und x");
    EXPECT_EQ(Einsetzen("ende %", {}), "ende %");
}

TEST(TextPaar, FollowsTheLanguageOfTheMoment)
{
    ResetGemeinsam();
    const TextPaar t{"Kreis", "Circle"};
    G.Sprache = "EN";
    EXPECT_STREQ(t.Text(), "Circle");
    G.Sprache = "en";  // only "EN" selects English
    EXPECT_STREQ(t.Text(), "Kreis");
    ResetGemeinsam();
}

}  // namespace
}  // namespace cf
