/*
 * Pins the wording of the user messages in both languages, the kind of box each belongs to, and
 * the limits that some messages quote. The table test looks up each id once for its kind and once
 * per language and compares the text character by character. A second test walks through the ids
 * by number and searches the English texts for unwanted spellings, which also reaches messages
 * without a table row. The Grenzen tests cover the clamping and stepping of values and the texts
 * built from a pair of limits.
 */
#include "modules/meldung_id.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cf::MeldungArt;
using cf::MeldungId;

// One message with everything the lookup must return for it. A changed wording has to be changed
// here too, since no part of the text is left out of the comparison.
struct TextFall {
    // Usually repeats the enumerator, so a failing test names its message. It must be unique in
    // the table and a valid test name.
    const char* name;
    MeldungId id;
    // The kind of box. In this table InfoBox and Hinweis texts bring their own first line,
    // "Sorry!" or "ACHTUNG!", while Fehlermeldung texts start directly with the sentence.
    MeldungArt art;
    // English stands before German here. Both are plain strings, so a swapped pair compiles and
    // shows up only as a failing test.
    const char* englisch;
    const char* deutsch;
};
class MeldungTextTest : public ::testing::TestWithParam<TextFall> {};
TEST_P(MeldungTextTest, BothLanguages)
{
    const auto& c = GetParam();
    // Kind and text are fetched through separate calls, so a right text in the wrong kind of box
    // still fails.
    EXPECT_EQ(cf::MeldungSuchen(c.id).art, c.art);
    EXPECT_EQ(cf::MeldungText(c.id, "EN"), c.englisch);
    // German is also what the lookup falls back to, so the same expected text serves the check
    // with the lower-case code below.
    EXPECT_EQ(cf::MeldungText(c.id, "DE"), c.deutsch);
    // Only exactly "EN" selects English.
    EXPECT_EQ(cf::MeldungText(c.id, "en"), c.deutsch);
    EXPECT_EQ(cf::MeldungText(c.id, ""), c.deutsch);
}
// The two languages are independent wordings and not always translations: for
// RiemenNichtBerechenbar the English text gives the condition L > (D1 + D2) / 2, while the German
// one only says that no belt can be calculated. Neither may be derived from the other when a row
// changes. Lines are separated by \n\r in that order, and blanks before a break count as well.
// Some ids, such as KoerperZahlFalsch and StumpfZahlFalsch, share their texts but keep separate
// rows, because each id is looked up on its own.
INSTANTIATE_TEST_SUITE_P(
    Alle, MeldungTextTest,
    ::testing::Values(
        // The diameters are swapped, so the English box asks for nothing
        // new; the German one reads as the framed error box did.
        TextFall{"EllipseDurchmesserTausch", MeldungId::EllipseDurchmesserTausch, MeldungArt::InfoBox,
                 "Sorry!\n\rThe diameter D must be greater than the diameter d.\n\rThe two diameters have been swapped.",
                 "ACHTUNG!\n\rDer Durchmesser D muß größer\n\rDurchmesser d sein !\n\rWerte werden ausgetauscht "
                 "!\n\rBitte neue(n) Wert(e) eingeben !"},
        TextFall{"AbwicklungAlphaNichtPositiv", MeldungId::AbwicklungAlphaNichtPositiv, MeldungArt::InfoBox,
                 "Sorry!\n\rThe value of alpha must be greater than 0.\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDer Wert von Alpha muß größer 0 sein.\n\rBitte einen neuen Wert eingeben !"},
        TextFall{"AbwicklungAlphaZuGross", MeldungId::AbwicklungAlphaZuGross, MeldungArt::InfoBox,
                 "Sorry!\n\rThe value of alpha is too large.\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDer Wert von Alpha ist zu groß.\n\rBitte einen neuen Wert eingeben !"},
        TextFall{"AbwicklungAlphaFehlt", MeldungId::AbwicklungAlphaFehlt, MeldungArt::InfoBox,
                 "Sorry!\n\rYou must enter a value in the input field\n\rAngle alpha!",
                 "ACHTUNG!\n\rSie müssen in dem Eingabefeld \n\rWinkel Alpha \n\reinen Wert eingegeben !"},
        TextFall{"AbwicklungDurchmesserZuKlein", MeldungId::AbwicklungDurchmesserZuKlein, MeldungArt::InfoBox,
                 "Sorry!\n\rThe diameter is too small.\n\rIt should be larger than 0.001.\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDer Durchmesser ist zu klein.\n\rEr sollte größer wie 0,001 sein.\n\rBitte einen neuen "
                 "Wert eingeben !"},
        TextFall{"AbwicklungUmfangZuKlein", MeldungId::AbwicklungUmfangZuKlein, MeldungArt::InfoBox,
                 "Sorry!\n\rThe circumference is too small.\n\rIt should be larger than 0.001.\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDer Umfang  ist zu klein.\n\rsollte größer wie 0,001 sein.\n\rBitte einen neuen Wert "
                 "eingeben !"},
        TextFall{"KreisringInnenZuGross", MeldungId::KreisringInnenZuGross, MeldungArt::InfoBox,
                 "Sorry!\n\rThe inner diameter is too large.\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDer Innendurchmesser ist zu groß.\n\rBitte neuen Wert eingeben !"},
        TextFall{"HohlzylinderInnenZuGross", MeldungId::HohlzylinderInnenZuGross, MeldungArt::Fehlermeldung,
                 "The inner diameter is too large.", "Der Innendurchmesser ist zu groß !"},
        TextFall{"RauteNurUmfang", MeldungId::RauteNurUmfang, MeldungArt::Hinweis,
                 "Sorry!\n\rWith the values entered only the perimeter\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!",
                 "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur der Umfang berechnen. Für eine "
                 "neue\n\rBerechnung bitte NEU-Button drücken !"},
        TextFall{"RauteNurFlaeche", MeldungId::RauteNurFlaeche, MeldungArt::Hinweis,
                 "Sorry!\n\rWith the values entered only the area\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!",
                 "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Fläche berechnen. Für eine "
                 "neue\n\rBerechnung bitte NEU-Button drücken !"},
        TextFall{"RauteNurBreite", MeldungId::RauteNurBreite, MeldungArt::Hinweis,
                 "Sorry!\n\rWith the values entered only the width\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!",
                 "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Breite berechnen. Für eine "
                 "neue\n\rBerechnung bitte NEU-Button drücken !"},
        TextFall{"RauteNurL1", MeldungId::RauteNurL1, MeldungArt::Hinweis,
                 "Sorry!\n\rWith the values entered only the side length L1\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!",
                 "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Seitenlänge L1 berechnen. Für "
                 "eine neue\n\rBerechnung bitte NEU-Button drücken !"},
        TextFall{"RauteNurL", MeldungId::RauteNurL, MeldungArt::Hinweis,
                 "Sorry!\n\rWith the values entered only the length L\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!",
                 "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Länge L berechnen. Für eine "
                 "neue\n\rBerechnung bitte NEU-Button drücken !"},
        // The right triangle's boxes carry their own first and last lines.
        TextFall{"RDreieckSeiteCZuKlein", MeldungId::RDreieckSeiteCZuKlein, MeldungArt::InfoBox,
                 "Sorry!\n\rThe side C is too small.\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDie Seite C ist zu klein.\n\rBitte neuen Wert eingeben !"},
        TextFall{"RDreieckZweiWinkel", MeldungId::RDreieckZweiWinkel, MeldungArt::InfoBox,
                 "Sorry!\n\rNo right triangle can be calculated\n\rfrom two angles.\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rMit zwei Winkeln kann man kein\n\rRechtwinkliges Dreieck berechnen.\n\rBitte neuen "
                 "Wert eingeben !"},
        TextFall{"RDreieckAlphaZuGross", MeldungId::RDreieckAlphaZuGross, MeldungArt::InfoBox,
                 "Sorry!\n\rThe angle alpha is too large!\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDer Winkel Alpha ist zu groß!\n\rBitte neuen Wert eingeben !"},
        TextFall{"RDreieckBetaZuGross", MeldungId::RDreieckBetaZuGross, MeldungArt::InfoBox,
                 "Sorry!\n\rThe angle beta is too large!\n\rPlease enter a new value!",
                 "ACHTUNG!\n\rDer Winkel Beta ist zu groß!\n\rBitte neuen Wert eingeben !"},
        // The any triangle's sentences go into the standard error box.
        TextFall{"DreieckGammaFalsch", MeldungId::DreieckGammaFalsch, MeldungArt::Fehlermeldung,
                 "The angle gamma was entered incorrectly.", "Der Winkel Gamma wurde falsch eingegeben."},
        TextFall{"DreieckWinkelsummeGon", MeldungId::DreieckWinkelsummeGon, MeldungArt::Fehlermeldung,
                 "The sum of all angles in a triangle is 200 gon.",
                 "Die Summe aller Winkel ist im Dreieck 200 Grad."},
        // Shown by the belt and by the circles and lines: the circles touch
        // or overlap.
        TextFall{"RiemenNichtBerechenbar", MeldungId::RiemenNichtBerechenbar, MeldungArt::InfoBox,
                 "Sorry!\n\rWith these inputs the circles touch or overlap.\n\rThe center distance L must be greater "
                 "than (D1 + D2) / 2!",
                 "ACHTUNG!\n\rMit diesen Eingaben lässt sich\n\rkein Riemen berechnen !"},
        TextFall{"RiemenVerhaeltnisPasstNicht", MeldungId::RiemenVerhaeltnisPasstNicht, MeldungArt::InfoBox,
                 "Sorry!\n\rThe diameters D1 and D2 do not give\n\rthe speed ratio i!",
                 "ACHTUNG!\n\rDie Durchmesser D1 und D2 ergeben nicht\n\rdas Übersetzungsverhältnis i !"},
        // A result out of range says why, not that a typed number was wrong.
        TextFall{"KoerperZahlFalsch", MeldungId::KoerperZahlFalsch, MeldungArt::Fehlermeldung,
                 "These values give no body that can be calculated: a result would be zero, negative or too "
                 "large!",
                 "Eine der eingegebenen Zahlen ist falsch !"},
        TextFall{"StumpfZahlFalsch", MeldungId::StumpfZahlFalsch, MeldungArt::Fehlermeldung,
                 "These values give no body that can be calculated: a result would be zero, negative or too "
                 "large!",
                 "Eine der eingegebenen Zahlen ist falsch !"},
        TextFall{"EinheitZahlFalsch", MeldungId::EinheitZahlFalsch, MeldungArt::Fehlermeldung,
                 "The value entered is too large to convert!", "Eine der eingegebenen Zahlen ist falsch !"},
        // The truncated cone has a slant height s, no chord.
        TextFall{"KegelstumpfHoehe", MeldungId::KegelstumpfHoehe, MeldungArt::Fehlermeldung,
                 "The height h must be smaller\n\rthan the slant height s!",
                 "Die Höhe h muß kleiner\n\rwie die Sehnenlänge S sein !"},
        TextFall{"KegelSeitenkanteVolumen", MeldungId::KegelSeitenkanteVolumen, MeldungArt::Fehlermeldung,
                 "No cone can be calculated from the slant height and the volume!",
                 "Mit Seitenkante und Volumen läßt sich kein Kegel berechnen !"},
        TextFall{"KegelstumpfDurchmesserUndA1", MeldungId::KegelstumpfDurchmesserUndA1, MeldungArt::Fehlermeldung,
                 "Enter either the diameter D\n\ror the area A1!", "Entweder Durchmesser D\n\roder Fläche A1 eingeben !"},
        TextFall{"PyramideNichtEindeutig", MeldungId::PyramideNichtEindeutig, MeldungArt::Fehlermeldung,
                 "No unique pyramid can be calculated from these values!",
                 "Mit diesen Werten lässt sich keine eindeutige Pyramide berechnen !"},
        TextFall{"HohlzylinderNichtBerechenbar", MeldungId::HohlzylinderNichtBerechenbar, MeldungArt::Fehlermeldung,
                 "No hollow cylinder can be calculated from these values!",
                 "Mit diesen Werten läßt sich kein Hohlzylinder berechnen !"},
        TextFall{"GradMinuteMax59", MeldungId::GradMinuteMax59, MeldungArt::Fehlermeldung, "Enter at most 59!",
                 "Maximal 59 eingeben !"},
        TextFall{"TrapezKeinErgebnis", MeldungId::TrapezKeinErgebnis, MeldungArt::Fehlermeldung,
                 "No trapezoid could be calculated from your input values!",
                 "Bei Ihren eingegebenen Werten \n\rkonnte kein Trapez berechnet werden!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The captions are separate from the message texts and follow the same language codes.
TEST(Meldung, CaptionsAndUnknownId)
{
    // The two captions fit the kinds of message above: one for errors, one for notes. Mixing them
    // up would leave the text right but present a note as an error.
    EXPECT_EQ(cf::FehlerTitel("EN"), "Error message");
    EXPECT_EQ(cf::FehlerTitel("DE"), "Fehlermeldung");
    EXPECT_EQ(cf::HinweisTitel("EN"), "Note");
    EXPECT_EQ(cf::HinweisTitel("DE"), "Hinweis");
    // Asking for the text of "no message" is a valid call and must not fail, so a caller may pass
    // on an id without testing it first.
    EXPECT_EQ(cf::MeldungText(MeldungId::Keine, "EN"), "");
    // The cast produces a number far beyond the ids walked through below. The lookup must answer
    // it just as it answers Keine, and must not use the number as an unchecked index.
    EXPECT_EQ(cf::MeldungText(static_cast<MeldungId>(9999), "DE"), "");
}

// No English message puts a blank before "!" or ":", writes ": =", or
// uses the words the workshop does not: trapeze, side edge, gear ratio.
TEST(Meldung, EnglishTypographyAndTerms)
{
    // Goes through the ids by their numbers, from 0 up to and including ChiAusserhalb. The bound
    // has to be the last enumerator for the search to cover them all: an id added behind it would
    // not be looked at. A number without a message does no harm, since its text contains none of
    // the fragments.
    for (int i = 0; i <= static_cast<int>(MeldungId::ChiAusserhalb); ++i) {
        // Only English is fetched. The German texts do use a blank before the exclamation mark,
        // for example "Maximal 59 eingeben !", and would fail this search.
        const std::string en = cf::MeldungText(static_cast<MeldungId>(i), "EN");
        // The first letter is left off "rapeze" and "ide edge" so that one fragment finds both the
        // capitalised and the small spelling. "trapezoid" stays allowed, because an "o" follows
        // its "z". The number and the text are added to the failure output, as the loop has no
        // test name to tell which message was hit.
        for (const char* falsch : {" !", " :", ": =", "rapeze", "ide edge", "gear ratio", "can not"})
            EXPECT_EQ(en.find(falsch), std::string::npos) << i << ": " << en;
    }
}

// Begrenzen and SpinSchritt work on any pair of limits. The modules supply the pair, so the rules
// checked here hold for angles and for counts alike.
TEST(Grenzen, ClampAndSpin)
{
    // Lower limit first, then upper. Both belong to the permitted range.
    const cf::Grenzen g{-90, 90};
    // Every comparison with NaN is false, so a plain "below lower, above upper" test would let it
    // through unchanged. It has to end at the lower limit instead, so that a usable number comes
    // back.
    EXPECT_EQ(cf::Begrenzen(NAN, g), -90);
    // A value inside the range comes back unchanged, without being rounded or moved.
    EXPECT_EQ(cf::Begrenzen(45, g), 45);
    // One step up from 89.5 would give 90.5, which is beyond the range; the result is held at 90.
    // The limit is therefore reachable even from a value that lies less than one step away.
    EXPECT_EQ(cf::SpinSchritt(89.5, true, g), 90);
    // The flag gives the direction, true for up and false for down, and the step is 1. Zero is no
    // barrier: stepping down goes on into the negative range.
    EXPECT_EQ(cf::SpinSchritt(0, false, g), -1);
}

// A limit message names both limits, each with the unit of the field.
TEST(Grenzen, LimitTextNamesBothLimitsWithTheirUnit)
{
    // The unit is placed behind each number exactly as passed, so " gon" has to bring its own
    // blank. The limits are whole numbers here and appear without decimals.
    EXPECT_EQ(cf::GrenzenText(MeldungId::ChiAusserhalb, {-100, 100}, " gon", "EN"),
              "Sorry!\n\rThe start angle Chi must be between -100 gon and 100 gon.\n\rPlease enter a new value!");
    // The limits come from the caller and not from the message, so one sentence serves any range;
    // here the count of corners shows 3 and 600.
    EXPECT_EQ(cf::GrenzenText(MeldungId::N_EckAnzahlAusserhalb, {3, 600}, "", "DE"),
              "ACHTUNG!\n\rDie Anzahl der Ecken muss zwischen 3 und 600 liegen.\n\rBitte einen neuen Wert eingeben !");
    // The same id as in the first check with other limits and another unit. The degree sign
    // follows the number directly, as it does in the captions of the angle fields, so it is passed
    // without a blank.
    EXPECT_EQ(cf::GrenzenText(MeldungId::ChiAusserhalb, {-90, 90}, "°", "DE"),
              "ACHTUNG!\n\rDer Winkel Chi muss zwischen -90° und 90° liegen.\n\rBitte einen neuen Wert eingeben !");
}

}  // namespace
