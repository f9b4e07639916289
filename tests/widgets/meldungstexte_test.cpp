// The texts of the error box and the fixed boxes in both languages, read
// through the message-box fake. Only exactly "EN" is English.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "platform/testdienste.h"
#include "widgets/meldungstexte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the wording, caption and flags of the message boxes character by character. A row of the
// table pairs a call that raises a box with the texts expected in English and German; the rows are
// crossed with three language codes and run as parameterized tests. The fake message service
// records the box instead of showing it and can be given answers in advance, which the last tests
// use to check what the functions return. The language and the decimal separator are process-wide,
// so the tests that change them put them back.
const char* const EM = "Error message";
const char* const FM = "Fehlermeldung";

struct Box {
    // Becomes part of the test name, so it must be unique in the table and made of letters, digits
    // or underscores.
    const char* name;
    // A captureless lambda, which converts to a plain function pointer; a result of the box call
    // is dropped here.
    void (*zeigen)();
    const char* en;
    const char* de;
    const char* captionEN;
    const char* captionDE;
    // Compared as a plain number: 16 in the rows captioned as errors, 1 in the last row, the one
    // whose text offers Cancel.
    int flags;
};

// clang-format off
const Box kBoxen[] = {
    {"Fehlermeldung", [] { cf::Fehlermeldung(QStringLiteral("Der Radius fehlt.")); },
     "Sorry!\n\rDer Radius fehlt.\n\rPlease enter new values!",
     "ACHTUNG!\n\rDer Radius fehlt.\n\rBitte neue(n) Wert(e) eingeben !", EM, FM, 16},
    {"FehlermeldungLeer", [] { cf::Fehlermeldung(QString()); },
     "Sorry!\n\r\n\rPlease enter new values!",
     "ACHTUNG!\n\r\n\rBitte neue(n) Wert(e) eingeben !", EM, FM, 16},
    {"WerteFalsch", [] { cf::MeldungWerteFalsch(); },
     "Sorry!\n\rThe values entered do not fit together,\n\ror a result would be too large.\n\rPlease enter new values!",
     "ACHTUNG!\n\rEiner der eingegebenen Werte\n\rist falsch. Bitte neue Werte eingeben !", EM, FM, 16},
    // The limit named as a field shows it: three decimals, the system's separator.
    {"FlaecheZuKlein", [] { cf::MeldungFlaecheZuKlein(0.001L); },
     "Sorry!\n\rThe area is too small.\n\rIt must be at least 0.001.\n\rPlease enter a new value!",
     "ACHTUNG!\n\rDie Fläche ist zu klein.\n\rSie muss mindestens 0.001 sein.\n\rBitte einen neuen Wert eingeben !",
     EM, FM, 16},
    {"WertZuKlein", [] { cf::MeldungWertZuKlein(0.003L); },
     "Sorry!\n\rThe value is too small.\n\rIt must be at least 0.003.\n\rPlease enter a new value!",
     "ACHTUNG!\n\rDer Wert ist zu klein.\n\rEr muss mindestens 0.003 sein.\n\rBitte einen neuen Wert eingeben !",
     EM, FM, 16},
    {"WertZuKleinNurBox", [] { cf::MeldungWertZuKleinNurBox(0.001L); },
     "Sorry!\n\rThe value is too small.\n\rIt must be at least 0.001.\n\rPlease enter a new value!",
     "ACHTUNG!\n\rDer Wert ist zu klein.\n\rEr muss mindestens 0.001 sein.\n\rBitte einen neuen Wert eingeben !",
     EM, FM, 16},
    {"KeinParallelogramm", [] { cf::MeldungKeinParallelogramm(); },
     "Sorry!\n\rNo parallelogram can be calculated from the values entered.\n\rPlease enter new values!",
     "ACHTUNG!\n\rMit den eingegebenen Werten\n\rkann kein Parallelogramm berechnet werden.\n\rBitte neue Werte eingeben !",
     EM, FM, 16},
    {"KeinEindeutigesDreieck", [] { cf::MeldungKeinEindeutigesDreieck(QStringLiteral("Beta")); },
     "Sorry!\n\rNo unique triangle can be determined from these values! With two sides\n\rand an angle, the angle given must be the included angle ( Beta ). Please enter new values!",
     "ACHTUNG!\n\rMit diesen Angaben läßt sich kein eindeutiges Dreieck bestimmen!\n\r"
     "Bei der Konstellation zwei Seiten und ein Winkel, muß der angegebene\n\r"
     "Winkel der eingeschlossene Winkel ( Beta ) sein.", EM, FM, 16},
    {"DreieckAusserhalb", [] { cf::MeldungDreieckAusserhalb(); },
     "Sorry!\n\rThe values of the triangle are outside the valid range.\n\rPlease enter new values!",
     "ACHTUNG!\n\rDie Werte von dem Dreieck liegen außerhalb des\n\rgültigen Wertebereichs.\n\rBitte neue Werte eingeben.",
     EM, FM, 16},
    {"MindestensDreiWerte", [] { cf::MeldungMindestensDreiWerte(); },
     "Sorry!\n\rAt least 3 values must be entered.\n\rPlease enter more values!",
     "ACHTUNG!\n\rEs müssen mindestens 3 Werte\n\reingegeben sein. Bitte noch Werte eingeben !", EM, FM, 16},
    {"DoppelteWerte", [] { cf::MeldungDoppelteWerte(); },
     "Sorry!\n\rYou entered the same values twice.\n\rPlease enter new values!",
     "ACHTUNG!\n\rSie haben zweimal die gleichen Werte\n\reingegeben. Bitte neue Werte eingeben !", EM, FM, 16},
    {"WertZuGross", [] { cf::MeldungWertZuGross(); },
     "Sorry!\n\rThe value you entered is too large.\n\rIt must not be greater than 100,000,000 or less than -100,000,000.\n\rPlease enter new values!",
     "ACHTUNG!\n\rIhr eingegebener Wert ist zu groß.\n\rDieser sollte nicht größer 100.000.000 sein bzw.\n\r"
     "nicht kleiner -100.000.000 sein. Bitte neue Werte eingeben !", EM, FM, 16},
    {"LinienKreuzen", [] { cf::MeldungLinienKreuzen(); },
     "Sorry!\n\rTwo lines of your input cross each other.",
     "ACHTUNG!\n\rBei Ihrer Eingabe trat eine Unregelmäßigkeit auf.\n\rZwei Linien überkreuzen sich.", EM, FM, 16},
    {"StartpunktFehlt", [] { cf::MeldungStartpunktFehlt(); },
     "Sorry!\n\rYou must set the starting point first,\n\rfor example X=0 Y=0.",
     "ACHTUNG!\n\rSie müssen erst den Startpunkt bestimmen.\n\rz.B. X=0 Y=0", EM, FM, 16},
    {"VieleckGeschlossen", [] { cf::MeldungVieleckGeschlossen(); },
     "Sorry!\n\rThe polygon is closed and calculated.\n\rThis menu item is not available.",
     "ACHTUNG!\n\rDas N-Eck wurde geschlossen\n\rund berechnet. Dieser Menüpunkt ist gesperrt.", EM, FM, 16},
    {"VollkreisUmschalten", [] { cf::MeldungVollkreisUmschalten(); },
     "Changing the angle unit deletes all input values.\n\r"
     "Press OK to change the unit and delete them, or Cancel to keep them.",
     "ACHTUNG!\n\rIhre Umschaltung wird erst wirksam, wenn\n\ralle eingegebenen Werte gelöscht werden.\n\r"
     "Wenn sie einverstanden sind drücken Sie OK, ansonsten Abbrechen !", "Note", "Hinweis", 1},
};
// clang-format on

struct Param {
    Box box;
    const char* sprache;
};

// GoogleTest finds this by the argument's type and prints it on failure; without it the struct
// would appear as raw bytes.
void PrintTo(const Param& p, std::ostream* os) { *os << p.box.name << " '" << p.sprache << "'"; }

class Meldungstext : public ::testing::TestWithParam<Param> {
protected:
    // Runs after a failed assertion too, so a language set by one case does not reach the next.
    void TearDown() override { cf::G.Sprache.clear(); }
    cf::test::FakeMeldungen meldungen;
};

TEST_P(Meldungstext, WortlautCaptionUndFlags)
{
    const Param& p = GetParam();
    cf::G.Sprache = p.sprache;
    // Compared as std::string, because == on two const char* would compare addresses. The code
    // "en" falls to the German side here, as the match is case-sensitive.
    const bool englisch = std::string(p.sprache) == "EN";
    // The limits in the table are written with a point, 0.001 for example, so the case needs '.'
    // as the system separator when it runs.
    p.box.zeigen();
    // Fatal, since front() on an empty list would be undefined. It also catches a message that
    // raises two boxes.
    ASSERT_EQ(meldungen.boxen.size(), 1u);
    const auto& b = meldungen.boxen.front();
    // toStdString() gives UTF-8, the encoding of the literals, so umlauts compare byte for byte.
    EXPECT_EQ(b.text.toStdString(), englisch ? p.box.en : p.box.de);
    EXPECT_EQ(b.caption.toStdString(), englisch ? p.box.captionEN : p.box.captionDE);
    EXPECT_EQ(b.flags, p.box.flags);
}

std::vector<Param> AlleParameter()
{
    std::vector<Param> p;
    // Each row gives three cases: WertZuKlein runs with EN, DE and en, the last two expecting the
    // same German text.
    for (const Box& b : kBoxen)
        for (const char* s : {"EN", "DE", "en"})
            p.push_back({b, s});
    return p;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Meldungstext, ::testing::ValuesIn(AlleParameter()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             // A std::string again, so that == compares characters. The row
                             // WertZuKlein gives WertZuKlein_EN, WertZuKlein_DE and
                             // WertZuKlein_en_deutsch.
                             const std::string s = info.param.sprache;
                             return std::string(info.param.box.name) + "_"
                                    + (s == "EN" ? "EN" : s == "en" ? "en_deutsch" : "DE");
                         });

// The limit reads as the field the user types into shows a number.
TEST(ZuKleinGrenze, FolgtDemTrennerDesSystems)
{
    cf::test::FakeMeldungen meldungen;
    const char alt = cf::SystemDezimalTrenner();
    cf::SetzeSystemDezimalTrenner(',');
    cf::G.Sprache = "DE";
    cf::MeldungWertZuKlein(0.003L);
    cf::G.Sprache = "EN";
    cf::MeldungFlaecheZuKlein(0.001L);
    // Restored before the first ASSERT, which returns from the test on failure and would otherwise
    // leave the comma to later tests.
    cf::SetzeSystemDezimalTrenner(alt);
    cf::G.Sprache.clear();
    ASSERT_EQ(meldungen.boxen.size(), 2u);
    // The breaks on both sides pin the line as a whole: 0.003 must read 0,003, with three decimals
    // and no further digits.
    EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("\n\rEr muss mindestens 0,003 sein.\n\r")))
        << meldungen.boxen[0].text.toStdString();
    EXPECT_TRUE(meldungen.boxen[1].text.contains(QStringLiteral("\n\rIt must be at least 0,001.\n\r")))
        << meldungen.boxen[1].text.toStdString();
}

TEST(VollkreisUmschalten, NurAbbrechenGibtFalsch)
{
    cf::test::FakeMeldungen meldungen;
    // The answers are used in order: the first box gets Cancel and yields false, the second gets
    // OK and yields true.
    meldungen.antworten = {cf::ID_CANCEL, cf::ID_OK};
    EXPECT_FALSE(cf::MeldungVollkreisUmschalten());
    EXPECT_TRUE(cf::MeldungVollkreisUmschalten());
}

TEST(LinienKreuzen, GibtDenKnopfZurueck)
{
    cf::test::FakeMeldungen meldungen;
    // One answer for two boxes: the second has none of its own queued and is still expected to
    // return ID_OK.
    meldungen.antworten = {cf::ID_OK};
    EXPECT_EQ(cf::MeldungLinienKreuzen(), cf::ID_OK);
    EXPECT_EQ(cf::MeldungStartpunktFehlt(), cf::ID_OK);
}

}  // namespace
