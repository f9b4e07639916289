// A change of the rounding after a result, on every page that takes typed
// values beside the ones it computes (the bodies and the belt have their own
// tables): each typed value shows in the new format as typed, never a value
// the page computed in its place. The values carry more digits than the
// three shown while typing, and some sets hold one value more than the page
// needs (within the rounding of the others), so a computed value standing in
// for a typed one shows at eight decimals.

#include "app/seiten/schritte.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cf::test {
namespace {

// One page, one way to a result. The texts in getippt are turned into numbers without a check, so
// each has to be a plain number with a point as decimal sign. They should carry no more than three
// decimals, because the test first compares the fields at three: a text such as 12.3456 would
// already be expected there in rounded form.
struct GetipptFall {
    // Becomes the last part of the test's name through the generator at the end of the table, so
    // it must be unique and made of letters, digits and underscores only, as GoogleTest demands.
    const char* name;
    // Starts with the page's tool button, so a case needs nothing opened beforehand. Steps may
    // fill fields that getippt leaves out, such as the count 6 in Num_nAnzahl or the degrees,
    // minutes and seconds beside gon; the test makes no claim about those. The order of typing is
    // part of the case: the two Development cases with 100 and 314.159 differ only in which of the
    // two is typed first.
    std::vector<Schritt> schritte;
    // The typed fields and what was typed there.
    std::vector<std::pair<const char*, const char*>> getippt;
    // Must be a field that getippt does not list. A typed field is filled by the typing itself and
    // would prove nothing about a result; for CircleFromCircumference it is therefore the
    // diameter, NumEdit_Kreis_D.
    const char* ergebnis;  // a field the result fills
};

// SchrittTest already brings the GoogleTest base class, so only the parameter interface is added
// here; TestWithParam would bring that base in a second time.
class RundungGetippt : public SchrittTest, public ::testing::WithParamInterface<GetipptFall> {
protected:
    // GoogleTest builds a new fixture for each case, so every case has its own recorder and a box
    // from one cannot count against the next. As a member it exists before the test body runs and
    // lasts until after TearDown.
    FakeMeldungen boxen;
};

// Runs in three stages: type the set and make sure it gave a result, check the typed fields at the
// starting three decimals, then switch the rounding several times and compare again. The expected
// text is always made from the literal in the table, never from what the field showed before, so a
// digit lost in one pass cannot slip into the expectation of the next.
TEST_P(RundungGetippt, TypedValueShowsAsTypedInTheNewFormat)
{
    const GetipptFall& c = GetParam();
    // No rounding is chosen before this, so the steps run at the one the window starts with. The
    // comparison below counts on that being three decimals.
    Ausfuehren(c.schritte);
    // Without a result the page would have computed nothing that could replace a typed value, and
    // the rest of the test would pass for no reason. ASSERT leaves the test here, so the rounding
    // loop is not run on such a page.
    ASSERT_FALSE(Text(c.ergebnis).empty()) << "no result";
    // A set with one value more than needed must be accepted as well. The first box is read only
    // when the check fails, and then the list has at least one, so the index is valid.
    ASSERT_TRUE(boxen.boxen.empty()) << boxen.boxen[0].text.toStdString();
    // Each of them typed, as typed.
    for (const auto& [feld, text] : c.getippt)
        ASSERT_EQ(Text(feld), FormatiereZahl(*TextZuZahl(text, '.'), 3, '.')) << feld;
    for (int stellen : {8, 2, 4, 8}) {
        // Changes the rounding on the page with its result still standing, with nothing typed or
        // cleared in between. Each pass therefore starts from the state the one before left
        // behind.
        RundungWaehlen(f, stellen);
        Abarbeiten();
        // EXPECT rather than ASSERT, so one run reports every field that differs and at which
        // rounding. In the gon case 45 degrees, 30 minutes and 15 seconds make about 50.560185
        // gon, so a computed value would already differ from the typed 50.560 at four decimals.
        for (const auto& [feld, text] : c.getippt)
            EXPECT_EQ(Text(feld), FormatiereZahl(*TextZuZahl(text, '.'), stellen, '.'))
                << feld << " at " << stellen << " decimals";
    }
    // Checked once after all the switches, so it covers each of them. The typed values need to
    // agree only within the rounding they were typed at: 100 times pi is 314.159265 and no longer
    // equals 314.159 at eight decimals, yet the switch must not bring up a message about it.
    EXPECT_TRUE(boxen.boxen.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Seiten, RundungGetippt,
    ::testing::Values(
        GetipptFall{"CircleFromDiameter", {W("ToolButt_Kreis"), T("NumEdit_Kreis_D", "12.346")},
                    {{"NumEdit_Kreis_D", "12.346"}}, "NumEdit_Kreis_Flaeche"},
        GetipptFall{"CircleFromCircumference", {W("ToolButt_Kreis"), T("NumEdit_Kreis_Umfang", "38.786")},
                    {{"NumEdit_Kreis_Umfang", "38.786"}}, "NumEdit_Kreis_D"},
        GetipptFall{"CircleFromArea", {W("ToolButt_Kreis"), T("NumEdit_Kreis_Flaeche", "119.706")},
                    {{"NumEdit_Kreis_Flaeche", "119.706"}}, "NumEdit_Kreis_D"},
        GetipptFall{"AnnulusFromDiameters",
                    {W("ToolButt_Kreisring"), T("NumEdit_Kreis_D", "10.123"), T("NumEdit_Kreis_Umfang", "6.234")},
                    {{"NumEdit_Kreis_D", "10.123"}, {"NumEdit_Kreis_Umfang", "6.234"}}, "NumEdit_Kreis_Flaeche"},
        GetipptFall{"AnnulusFromInnerDiameterAndArea",
                    {W("ToolButt_Kreisring"), T("NumEdit_Kreis_Umfang", "6.234"), T("NumEdit_Kreis_Flaeche", "50.266")},
                    {{"NumEdit_Kreis_Umfang", "6.234"}, {"NumEdit_Kreis_Flaeche", "50.266"}}, "NumEdit_Kreis_D"},
        GetipptFall{"RectangleFromSides",
                    {W("ToolButt_Rechteck"), T("NumEditReck_a", "40.123"), T("NumEdit_Kreis_D", "25.766")},
                    {{"NumEditReck_a", "40.123"}, {"NumEdit_Kreis_D", "25.766"}}, "NumEdit_Kreis_Flaeche"},
        GetipptFall{"RectangleFromSideAndArea",
                    {W("ToolButt_Rechteck"), T("NumEditReck_a", "40.123"), T("NumEdit_Kreis_Flaeche", "1000.123")},
                    {{"NumEditReck_a", "40.123"}, {"NumEdit_Kreis_Flaeche", "1000.123"}}, "NumEdit_Kreis_D"},
        GetipptFall{"RectangleFromSideAndDiagonal",
                    {W("ToolButt_Rechteck"), T("NumEditReck_a", "40.123"), T("NumEdit_Kreis_Umfang", "50.987")},
                    {{"NumEditReck_a", "40.123"}, {"NumEdit_Kreis_Umfang", "50.987"}}, "NumEdit_Kreis_D"},
        GetipptFall{"RightTriangleFromLegs",
                    {W("ToolButt_RD"), O("NumEditSeiteA", "3.123"), O("NumEditSeiteB", "4.766"), B("NumEditSeiteC")},
                    {{"NumEditSeiteA", "3.123"}, {"NumEditSeiteB", "4.766"}}, "NumEditSeiteC"},
        GetipptFall{"RightTriangleFromLegAndAngle",
                    {W("ToolButt_RD"), O("NumEditSeiteA", "3.123"), O("NumEditBeta", "53.123"), B("NumEditSeiteB")},
                    {{"NumEditSeiteA", "3.123"}, {"NumEditBeta", "53.123"}}, "NumEditSeiteC"},
        GetipptFall{"AnyTriangleFromSides",
                    {W("ToolButt_SD"), O("NumEditSeiteA", "3.123"), O("NumEditSeiteB", "4.766"),
                     O("NumEditSeiteC", "5.234"), B("NumEditAlpha")},
                    {{"NumEditSeiteA", "3.123"}, {"NumEditSeiteB", "4.766"}, {"NumEditSeiteC", "5.234"}}, "NumEditAlpha"},
        GetipptFall{"AnyTriangleFromTwoSidesAndAngle",
                    {W("ToolButt_SD"), O("NumEditSeiteA", "2.123"), O("NumEditSeiteB", "3.766"),
                     O("NumEditGamma", "120.123"), B("NumEditSeiteC")},
                    {{"NumEditSeiteA", "2.123"}, {"NumEditSeiteB", "3.766"}, {"NumEditGamma", "120.123"}}, "NumEditSeiteC"},
        GetipptFall{"CircleSegmentFromRadiusAndAngle",
                    {W("ToolButt_Kreisab"), O("NumEditKA_Radius", "10.123"), T("NumEditKR_Alpha", "60.123")},
                    {{"NumEditKA_Radius", "10.123"}, {"NumEditKR_Alpha", "60.123"}}, "NumEditKR_Sehne"},
        GetipptFall{"CircleSegmentFromRadiusAndChord",
                    {W("ToolButt_Kreisab"), O("NumEditKA_Radius", "10.123"), T("NumEditKR_Sehne", "15.432")},
                    {{"NumEditKA_Radius", "10.123"}, {"NumEditKR_Sehne", "15.432"}}, "NumEditKR_Bogen"},
        GetipptFall{"RegularPolygonFromDiameter",
                    {W("ToolButt_gl_Vieleck"), T("Num_nAnzahl", "6"), T("Num_nDurchmesser", "100.123")},
                    {{"Num_nDurchmesser", "100.123"}}, "Num_nFlaeche"},
        GetipptFall{"RegularPolygonFromInscribedCircle",
                    {W("ToolButt_gl_Vieleck"), T("Num_nAnzahl", "6"), T("Num_nInnkreis", "86.123")},
                    {{"Num_nInnkreis", "86.123"}}, "Num_nFlaeche"},
        GetipptFall{"Ellipse",
                    {W("ToolButt_Ellipse"), T("Num_nAnzahl", "36"), T("Num_nInnkreis", "40.123"),
                     T("Num_nAlpha", "20.766")},
                    {{"Num_nInnkreis", "40.123"}, {"Num_nAlpha", "20.766"}}, "Num_nFlaeche"},
        GetipptFall{"BoltCircle",
                    {W("ToolButt_Lochkreis"), T("Num_GL_Chi", "0"), T("Num_GL_Anzahl", "6"), T("Num_GL_D", "100.123")},
                    {{"Num_GL_D", "100.123"}}, "Num_GL_Alpha"},
        GetipptFall{"DevelopmentFromDiameter",
                    {W("ToolButt_Abwicklung"), T("Num_ChiAbwik", "0"), T("NumEdit_Abwik_Teilung", "8"),
                     T("NumEdit_Abwik_D", "100.123"), T("NumEdit_Abwik_Alpha", "45.123")},
                    {{"NumEdit_Abwik_D", "100.123"}, {"NumEdit_Abwik_Alpha", "45.123"}}, "NumEdit_Abwik_Hoehe"},
        // Diameter and circumference both typed, within each other's rounding.
        GetipptFall{"DevelopmentFromDiameterAndCircumference",
                    {W("ToolButt_Abwicklung"), T("Num_ChiAbwik", "0"), T("NumEdit_Abwik_Teilung", "8"),
                     T("NumEdit_Abwik_D", "100"), T("NumEdit_Abwik_Umfang", "314.159"), T("NumEdit_Abwik_Alpha", "30")},
                    {{"NumEdit_Abwik_D", "100"}, {"NumEdit_Abwik_Umfang", "314.159"}, {"NumEdit_Abwik_Alpha", "30"}}, "NumEdit_Abwik_Hoehe"},
        GetipptFall{"DevelopmentFromCircumferenceAndDiameter",
                    {W("ToolButt_Abwicklung"), T("Num_ChiAbwik", "0"), T("NumEdit_Abwik_Teilung", "8"),
                     T("NumEdit_Abwik_Umfang", "314.159"), T("NumEdit_Abwik_D", "100"), T("NumEdit_Abwik_Alpha", "30")},
                    {{"NumEdit_Abwik_Umfang", "314.159"}, {"NumEdit_Abwik_D", "100"}, {"NumEdit_Abwik_Alpha", "30"}},
                    "NumEdit_Abwik_Hoehe"},
        GetipptFall{"DegreeMinuteFromDecimalDegrees", {W("ToolButt_GtoM"), T("NumEditGtoM_Dezi", "12.512")},
                    {{"NumEditGtoM_Dezi", "12.512"}}, "NumEditGtoM_400"},
        GetipptFall{"DegreeMinuteFromGon", {W("ToolButt_GtoM"), T("NumEditGtoM_400", "100.123")},
                    {{"NumEditGtoM_400", "100.123"}}, "NumEditGtoM_Dezi"},
        // Gon beside degrees, minutes and seconds, within their rounding.
        GetipptFall{"DegreeMinuteGonBesideDegreesMinutesSeconds",
                    {W("ToolButt_GtoM"), T("NumEditGtoM_Grad", "45"), T("NumEditGtoM_Minute", "30"),
                     T("NumEditGtoM_Sekunde", "15"), T("NumEditGtoM_400", "50.560")},
                    {{"NumEditGtoM_400", "50.560"}}, "NumEditGtoM_Dezi"},
        GetipptFall{"DensityFromAreaAndHeight",
                    {W("ToolButt_Dichte"), L("ListBoxDichte", 1), T("Num_Dichte_A", "10.123"), T("Num_Dichte_H", "2.766")},
                    {{"Num_Dichte_A", "10.123"}, {"Num_Dichte_H", "2.766"}}, "Num_Dichte_kg"},
        GetipptFall{"DensityFromVolume",
                    {W("ToolButt_Dichte"), L("ListBoxDichte", 1), T("Num_Dichte_V", "20.123")},
                    {{"Num_Dichte_V", "20.123"}}, "Num_Dichte_kg"},
        GetipptFall{"DensityFromKilograms",
                    {W("ToolButt_Dichte"), L("ListBoxDichte", 98), T("Num_Dichte_kg", "1.234")},
                    {{"Num_Dichte_kg", "1.234"}}, "Num_Dichte_V"},
        GetipptFall{"DensityFromGrams",
                    {W("ToolButt_Dichte"), L("ListBoxDichte", 98), T("Num_Dichte_gr", "1500.123")},
                    {{"Num_Dichte_gr", "1500.123"}}, "Num_Dichte_V"},
        GetipptFall{"UnitsFirstRow", {W("ToolButt_Einheiten"), T("NumEditEinheit1", "1.234")},
                    {{"NumEditEinheit1", "1.234"}}, "NumEditEinheit2"},
        GetipptFall{"UnitsFourthRow", {W("ToolButt_Einheiten"), T("NumEditEinheit4", "12.347")},
                    {{"NumEditEinheit4", "12.347"}}, "NumEditEinheit1"},
        GetipptFall{"Pressure", {W("ToolButt_Einheiten"), K("ButtonDruck"), T("NumEdi_D05", "1.234")},
                    {{"NumEdi_D05", "1.234"}}, "NumEdi_D13"},
        GetipptFall{"SteelProfileLength",
                    {W("ToolButt_Button_KG"), L("ListBox1", 8), L("ListBox2", 11), T("NumEditGewichtMeter", "2.123")},
                    {{"NumEditGewichtMeter", "2.123"}}, "NumEditGewichErgebniss"},
        // Lm beside both sides, within their rounding.
        GetipptFall{"TrapezeMeanSideBesideTheSides",
                    {W("ToolButt_Trapez"), T("Num_TR_L1", "10"), T("Num_TR_LM", "8"), T("Num_TR_L2", "6.001"),
                     T("Num_TR_Breit", "4")},
                    {{"Num_TR_L1", "10"}, {"Num_TR_LM", "8"}, {"Num_TR_L2", "6.001"}, {"Num_TR_Breit", "4"}}, "Num_TR_A"},
        // The area beside Lm and b, within their rounding.
        GetipptFall{"TrapezeAreaBesideMeanSideAndHeight",
                    {W("ToolButt_Trapez"), T("Num_TR_A", "32.004"), T("Num_TR_LM", "8"), T("Num_TR_Breit", "4"),
                     T("Num_TR_L1", "10")},
                    {{"Num_TR_A", "32.004"}, {"Num_TR_LM", "8"}, {"Num_TR_Breit", "4"}, {"Num_TR_L1", "10"}}, "Num_TR_L2"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace cf::test
