// Page "Riem" through the live window: set-up and NEW, results written back
// and locked, every refusal with what it clears and focuses in both
// languages, the focus rule after the last field and the sketch's layout.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "app/seiten/riemen/seite_riemen.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/riemen.h"
#include "modules/riemen_eine_figur.h"
#include "platform/hilfekontext.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

constexpr const char* kFelder[] = {"NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_riemlang",
                                   "NumEdi_D1zu"};

class RiemenSeite : public SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        f->ToolKnopf(N("ToolButt_Riem"))->click();
        Abarbeiten();
    }
    bool Gesperrt(const char* name) const { return Feld(name)->isReadOnly(); }
    bool HatFokus(const char* name) const { return QApplication::focusWidget() == f->Widget(N(name)); }
    void Enter(const char* name)
    {
        Feld(name)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        QTest::keyClick(Feld(name), Qt::Key_Return);
        Abarbeiten();
    }

    FakeMeldungen boxen;
};

TEST_F(RiemenSeite, SetUpShowsThePageWithHelpContext1027AndEmptyFields)
{
    EXPECT_EQ(G.ModulNr, ModulRiemen);
    EXPECT_EQ(f->NotebookHaupt->ActivePage(), QStringLiteral("Riem"));
    EXPECT_EQ(HelpContext(f->NotebookHaupt), 1027);
    for (const char* n : kFelder) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    EXPECT_TRUE(HatFokus("NumEdi_RiemD1"));
}

TEST_F(RiemenSeite, CentreDistanceFromBeltLengthIsWrittenBackAndLocked)
{
    Tippen("NumEdi_RiemD1", QStringLiteral("100"));
    Tippen("NumEdi_RiemD2", QStringLiteral("200"));
    EXPECT_EQ(G.ModulBerechnet, 0) << "two diameters determine nothing";
    Tippen("NumEdi_riemlang", QStringLiteral("1500"));
    EXPECT_EQ(Text("NumEdi_RiemL"), "511.937");
    EXPECT_EQ(Text("NumEdi_D1zu"), "2.000");
    EXPECT_EQ(Text("NumEdi_riemlang"), "1500.000");
    EXPECT_NEAR(G.Wert3, 511.937, 5e-4);
    EXPECT_EQ(G.ModulBerechnet, 1);
    for (const char* n : kFelder)
        EXPECT_TRUE(Gesperrt(n)) << n;
    EXPECT_TRUE(HatFokus("ButtonRiemNeu"));
    EXPECT_TRUE(boxen.boxen.empty());

    // A second exit computes nothing, even over a value changed by code.
    Feld("NumEdi_RiemD2")->SetWert(300);
    Feld("NumEdi_RiemD2")->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    QTest::keyClick(Feld("NumEdi_RiemD2"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdi_RiemL"), "511.937");
    EXPECT_NEAR(G.Wert2, 200, 1e-12);
}

TEST_F(RiemenSeite, NewClearsTheFiveValuesAndUnlocks)
{
    Tippen("NumEdi_RiemD1", QStringLiteral("100"));
    Tippen("NumEdi_RiemD2", QStringLiteral("100"));
    Tippen("NumEdi_RiemL", QStringLiteral("300"));
    ASSERT_EQ(Text("NumEdi_riemlang"), "914.159");
    ASSERT_EQ(Text("NumEdi_D1zu"), "1.000");
    Klick("ButtonRiemNeu");
    for (const char* n : kFelder) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    for (double w : {G.Wert1, G.Wert2, G.Wert3, G.Wert4, G.Wert5})
        EXPECT_EQ(w, 0.0);
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_TRUE(HatFokus("NumEdi_RiemD1"));
    // The next computation runs.
    Tippen("NumEdi_RiemD1", QStringLiteral("10"));
    Tippen("NumEdi_RiemD2", QStringLiteral("20"));
    Tippen("NumEdi_RiemL", QStringLiteral("50"));
    EXPECT_EQ(Text("NumEdi_riemlang"), "147.624");
}

TEST_F(RiemenSeite, MissingDiameterFollowsFromTheRatio)
{
    Tippen("NumEdi_RiemD2", QStringLiteral("200"));
    Tippen("NumEdi_D1zu", QStringLiteral("2"));
    EXPECT_EQ(Text("NumEdi_RiemD1"), "100.000");
    EXPECT_EQ(Text("NumEdi_D1zu"), "2.000");
    EXPECT_EQ(G.ModulBerechnet, 0) << "no length yet";
    EXPECT_TRUE(HatFokus("NumEdi_RiemL")) << "both diameters stand, L is open";
}

// ---- Refusals ----------------------------------------------------------------------

struct AblehnFall {
    const char* name;
    const char* sprache;
    const char* eingaben[5];  // D1, D2, L, belt length, i in that order of typing
    const char* geleert;
};

class RiemenAblehnung : public RiemenSeite, public ::testing::WithParamInterface<AblehnFall> {};

TEST_P(RiemenAblehnung, BoxClearsAndFocusesL)
{
    const AblehnFall& c = GetParam();
    if (std::string(c.sprache) == "EN")
        f->ENEnglisch1Click(nullptr);
    boxen.boxen.clear();  // the language switch's own notice
    const char* reihe[] = {"NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_riemlang", "NumEdi_D1zu"};
    for (int n = 0; n < 5; ++n)
        if (c.eingaben[n])
            Tippen(reihe[n], QString::fromLatin1(c.eingaben[n]));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    const auto& b = boxen.boxen.front();
    if (std::string(c.sprache) == "EN") {
        EXPECT_EQ(b.text.toStdString(), "Sorry!\n\rWith these inputs the circles touch or overlap.\n\rThe center distance L must be greater than (D1 + D2) / 2!");
        EXPECT_EQ(b.caption.toStdString(), "Error message");
    } else {
        EXPECT_EQ(b.text.toStdString(), "ACHTUNG!\n\rMit diesen Eingaben lässt sich\n\rkein Riemen berechnen !");
        EXPECT_EQ(b.caption.toStdString(), "Fehlermeldung");
    }
    EXPECT_EQ(Text(c.geleert), "");
    EXPECT_EQ(std::string(c.geleert) == "NumEdi_RiemL" ? G.Wert3 : G.Wert4, 0.0);
    EXPECT_TRUE(HatFokus("NumEdi_RiemL"));
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Gesperrt("NumEdi_RiemD1"));
}

INSTANTIATE_TEST_SUITE_P(
    Riemen, RiemenAblehnung,
    ::testing::Values(
        AblehnFall{"PulleysTouchDE", "DE", {"100", "200", "150", nullptr, nullptr}, "NumEdi_RiemL"},
        AblehnFall{"PulleysTouchEN", "EN", {"100", "200", "150", nullptr, nullptr}, "NumEdi_RiemL"},
        AblehnFall{"EqualBeltTooShortDE", "DE", {"100", "100", nullptr, "400", nullptr}, "NumEdi_riemlang"},
        AblehnFall{"UnequalBeltTooShortEN", "EN", {"100", "200", nullptr, "700", nullptr}, "NumEdi_riemlang"}),
    [](const auto& info) { return std::string(info.param.name); });

// A diameter from the ratio whose pulleys touch at L, or need a longer belt
// than the typed one, whatever the rounding of the typed values: the message
// names the ratio and the length, the field typed last is emptied and keeps
// the focus, a diameter derived from the emptied field goes with it.
struct VerhaeltnisAblehnFall {
    const char* name;
    const char* sprache;
    int stellen;
    std::vector<std::pair<const char*, const char*>> eingaben;  // typed in this order, the last one emptied
    const char* text;
    const char* abgeleitet;  // the derived diameter's field
    const char* abgeleitetText;
};

void PrintTo(const VerhaeltnisAblehnFall& c, std::ostream* os) { *os << c.name; }

class RiemenVerhaeltnisAblehnung : public RiemenSeite, public ::testing::WithParamInterface<VerhaeltnisAblehnFall> {};

TEST_P(RiemenVerhaeltnisAblehnung, NamesTheValuesAndEmptiesTheFieldTypedLast)
{
    const VerhaeltnisAblehnFall& c = GetParam();
    if (std::string(c.sprache) == "EN")
        f->ENEnglisch1Click(nullptr);
    RundungWaehlen(f, c.stellen);
    Abarbeiten();
    boxen.boxen.clear();
    for (const auto& [feld, text] : c.eingaben)
        Tippen(feld, QString::fromLatin1(text));
    const char* letzter = c.eingaben.back().first;
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text.toStdString(), c.text);
    EXPECT_EQ(Text(letzter), "");
    EXPECT_TRUE(HatFokus(letzter));
    for (const auto& [feld, text] : c.eingaben)
        if (feld != letzter) {
            EXPECT_EQ(Text(feld), text) << feld;
        }
    EXPECT_EQ(Text(c.abgeleitet), c.abgeleitetText);
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Frei("BitBtn63"));
}

const char* const kBeruehrenDe =
    "ACHTUNG!\n\rMit dem Durchmesser und dem Übersetzungsverhältnis i\n\rberühren sich die Scheiben beim Achsabstand L !";
const char* const kBeruehrenEn =
    "Sorry!\n\rWith the diameter and the speed ratio i\n\rthe pulleys touch at the center distance L!";

INSTANTIATE_TEST_SUITE_P(
    Riemen, RiemenVerhaeltnisAblehnung,
    ::testing::Values(
        VerhaeltnisAblehnFall{"RatioAfterLDE", "DE", 3,
                              {{"NumEdi_RiemD1", "100.000"}, {"NumEdi_RiemL", "120.000"}, {"NumEdi_D1zu", "2.000"}},
                              kBeruehrenDe, "NumEdi_RiemD2", ""},
        VerhaeltnisAblehnFall{"RatioFarInsideEN", "EN", 3,
                              {{"NumEdi_RiemD1", "100.000"}, {"NumEdi_RiemL", "150.000"}, {"NumEdi_D1zu", "5.000"}},
                              kBeruehrenEn, "NumEdi_RiemD2", ""},
        VerhaeltnisAblehnFall{"LAfterRatioDE", "DE", 3,
                              {{"NumEdi_RiemD1", "100.000"}, {"NumEdi_D1zu", "2.000"}, {"NumEdi_RiemL", "120.000"}},
                              kBeruehrenDe, "NumEdi_RiemD2", "200.000"},
        // At two decimals D1 from 366.52 and 0.99 is at least 368.36 within
        // the rounding: at L = 366.00 the pulleys touch whatever it is.
        VerhaeltnisAblehnFall{"D2AfterRatioAndLAtTwoDecimalsEN", "EN", 2,
                              {{"NumEdi_D1zu", "0.99"}, {"NumEdi_RiemL", "366.00"}, {"NumEdi_RiemD2", "366.52"}},
                              kBeruehrenEn, "NumEdi_RiemD1", ""},
        VerhaeltnisAblehnFall{"BeltAfterRatioEN", "EN", 3,
                              {{"NumEdi_RiemD1", "100.000"}, {"NumEdi_D1zu", "2.000"}, {"NumEdi_riemlang", "700.000"}},
                              "Sorry!\n\rFor the diameter and the speed ratio i\n\rthe belt length is too short!",
                              "NumEdi_RiemD2", "200.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// At two decimals: i = 0.99, L = 368.26 and the belt length 1891.43, then
// D2 = 366.52 belong to the belt 368.7134 / 366.52 / 368.26 (i = 0.99405,
// belt 1891.4252), whose pulleys do not touch: the set agrees. The ratio
// would give D1 = 370.2222, which overlaps D2 at L; D1 comes from the
// lengths instead, clear of D2, and each typed value stays as typed.
TEST_F(RiemenSeite, RatioAtTwoDecimalsBesideNearlyTouchingPulleysIsAccepted)
{
    f->ENEnglisch1Click(nullptr);
    RundungWaehlen(f, 2);
    Abarbeiten();
    boxen.boxen.clear();
    Tippen("NumEdi_D1zu", QStringLiteral("0.99"));
    Tippen("NumEdi_RiemL", QStringLiteral("368.26"));
    TippenOhneVerlassen("NumEdi_riemlang", QStringLiteral("1891.43"));
    Tippen("NumEdi_RiemD2", QStringLiteral("366.52"));
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(G.ModulBerechnet, 1);
    const long double d1 = *TextZuZahl(Text("NumEdi_RiemD1"), '.');
    EXPECT_LT(d1 / 2 + 366.52L / 2, 368.26L);
    EXPECT_EQ(RiemenWiderspruch({d1, 366.52L, 368.26L, 1891.43L, 0.99L, 0.005L, 0.005L, 0.005L, 0.005L, 0.005L}),
              "");
    EXPECT_EQ(Text("NumEdi_RiemD2"), "366.52");
    EXPECT_EQ(Text("NumEdi_RiemL"), "368.26");
    EXPECT_EQ(Text("NumEdi_riemlang"), "1891.43");
    EXPECT_EQ(Text("NumEdi_D1zu"), "0.99");
    EXPECT_EQ(G.Wert5, 0.99);
    EXPECT_EQ(G.Wert4, 1891.43);
}

// A change of the rounding shows the typed ratio in the new format, in its
// field, on the print and in the carried block, never the ratio the
// diameters give.
TEST_F(RiemenSeite, TypedRatioReadsAsTypedAfterARoundingChange)
{
    Tippen("NumEdi_RiemD1", QStringLiteral("64"));
    Tippen("NumEdi_RiemD2", QStringLiteral("130"));
    Tippen("NumEdi_D1zu", QStringLiteral("2.031"));
    Tippen("NumEdi_RiemL", QStringLiteral("200"));
    ASSERT_EQ(G.ModulBerechnet, 1);
    ASSERT_EQ(Text("NumEdi_D1zu"), "2.031");
    RundungWaehlen(f, 4);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdi_D1zu"), "2.0310");
    EXPECT_EQ(Text("NumEdi_RiemD1"), "64.0000");
    EXPECT_EQ(Text("NumEdi_RiemL"), "200.0000");
    EXPECT_EQ(Text("NumEdi_riemlang"), FormatiereZahl(RiemenLaengeAusAbstand(64, 130, 200), 4, '.'));
    DruckDaten druck;
    RiemenDruckSammeln(*f, druck);
    EXPECT_EQ(druck.riemen.NumEdi_D1zu.Text, "2.0310");
    Klick("BitBtn63");
    const std::string block = f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText().toStdString();
    EXPECT_NE(block.find("\nÜbersetzungsverhältnis i: = 2.0310"), std::string::npos) << block;
    EXPECT_NE(block.find("\nDurchmesser D2 = 130.0000\n"), std::string::npos) << block;
}

// ---- Typed and derived values ---------------------------------------------------------

// Typing over the derived diameter makes it typed; with D1, D2 and i all typed
// the ratio must agree, else the field being left is emptied and focused and
// the other typed values stay.
struct UebertippFall {
    const char* name;
    const char* sprache;
    std::vector<std::pair<const char*, const char*>> eingaben;  // typed in this order
    const char* geleert;
    const char* text;
    const char* verhaeltnisDanach;  // the ratio once a length computes the belt
};

void PrintTo(const UebertippFall& c, std::ostream* os) { *os << c.name; }

class RiemenUebertippen : public RiemenSeite, public ::testing::WithParamInterface<UebertippFall> {};

TEST_P(RiemenUebertippen, DisagreeingRatioIsRefused)
{
    const UebertippFall& c = GetParam();
    if (std::string(c.sprache) == "EN")
        f->ENEnglisch1Click(nullptr);
    boxen.boxen.clear();
    for (const auto& [feld, text] : c.eingaben)
        Tippen(feld, QString::fromLatin1(text));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text.toStdString(), c.text);
    EXPECT_EQ(Text(c.geleert), "");
    EXPECT_TRUE(HatFokus(c.geleert));
    EXPECT_EQ(G.ModulBerechnet, 0);
    for (const auto& [feld, text] : c.eingaben) {
        if (std::string(feld) != c.geleert) {
            EXPECT_EQ(Text(feld), std::string(text) + ".000") << feld;
        }
    }

    // A length now computes from the two typed diameters.
    Tippen("NumEdi_RiemL", QStringLiteral("500"));
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(Text("NumEdi_D1zu"), c.verhaeltnisDanach);
}

const char* const kVerhaeltnisDe = "ACHTUNG!\n\rDie Durchmesser D1 und D2 ergeben nicht\n\rdas Übersetzungsverhältnis i !";
const char* const kVerhaeltnisEn = "Sorry!\n\rThe diameters D1 and D2 do not give\n\rthe speed ratio i!";

INSTANTIATE_TEST_SUITE_P(
    Riemen, RiemenUebertippen,
    ::testing::Values(
        UebertippFall{"OverDerivedD2DE", "DE", {{"NumEdi_RiemD1", "100"}, {"NumEdi_D1zu", "2"}, {"NumEdi_RiemD2", "300"}},
                      "NumEdi_RiemD2", kVerhaeltnisDe, "2.000"},
        UebertippFall{"RatioAfterDiametersEN", "EN",
                      {{"NumEdi_RiemD1", "100"}, {"NumEdi_RiemD2", "300"}, {"NumEdi_D1zu", "2"}}, "NumEdi_D1zu",
                      kVerhaeltnisEn, "3.000"}),
    [](const auto& info) { return std::string(info.param.name); });

// L and a belt length typed over the same pulleys: one value too many. Typed
// in every order whose last value completes the pulleys (a diameter or the
// ratio; with both diameters and one length the belt stands at once). When
// the two do not belong together to the shown decimals, the value typed
// last goes and keeps the focus, the rest stays and no result stands;
// when they do, the belt stands.
struct LaengenFall {
    const char* name;
    const char* sprache;
    std::vector<std::pair<const char*, const char*>> satz;
    std::vector<const char*> letzte;
    const char* text;  // nullptr: they agree
    std::vector<std::pair<const char*, const char*>> erwartet = {};
};

void PrintTo(const LaengenFall& c, std::ostream* os) { *os << c.name; }

class RiemenLaengen : public RiemenSeite, public ::testing::WithParamInterface<LaengenFall> {};

TEST_P(RiemenLaengen, DisagreeingLengthsRefuseTheValueTypedLast)
{
    const LaengenFall& c = GetParam();
    if (std::string(c.sprache) == "EN")
        f->ENEnglisch1Click(nullptr);
    std::vector<size_t> folge(c.satz.size());
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    int reihenfolgen = 0;
    do {
        const std::string letzter = c.satz[folge.back()].first;
        if (std::find(c.letzte.begin(), c.letzte.end(), letzter) == c.letzte.end())
            continue;
        Klick("ButtonRiemNeu");
        boxen.boxen.clear();
        std::string name;
        for (size_t i : folge) {
            // Tab from the belt length walks into the ratio field, whose exit
            // moves the focus by the page's own rule: a belt length typed
            // before the last value is left by a click into the next field.
            if (std::string(c.satz[i].first) == "NumEdi_riemlang" && i != folge.back())
                TippenOhneVerlassen(c.satz[i].first, QString::fromLatin1(c.satz[i].second));
            else
                Tippen(c.satz[i].first, QString::fromLatin1(c.satz[i].second));
            name += std::string(c.satz[i].first) + " ";
        }
        if (c.text) {
            ASSERT_EQ(boxen.boxen.size(), 1u) << name;
            EXPECT_EQ(boxen.boxen[0].text.toStdString(), c.text) << name;
            EXPECT_EQ(Text(letzter.c_str()), "") << name;
            EXPECT_TRUE(HatFokus(letzter.c_str())) << name;
            for (const auto& [feld, text] : c.satz)
                if (feld != letzter) {
                    EXPECT_EQ(Text(feld), std::string(text) + (std::strchr(text, '.') ? "" : ".000"))
                        << feld << " typed as " << name;
                }
            // Nothing derived stays beside the emptied field: a diameter
            // from the ratio went with the field it came from.
            for (const char* feld : kFelder)
                if (std::none_of(c.satz.begin(), c.satz.end(), [&](const auto& z) { return std::string(z.first) == feld; })) {
                    EXPECT_EQ(Text(feld), "") << feld << " typed as " << name;
                }
            EXPECT_EQ(G.ModulBerechnet, 0) << name;
        } else {
            EXPECT_TRUE(boxen.boxen.empty()) << name;
            EXPECT_EQ(G.ModulBerechnet, 1) << name;
            EXPECT_TRUE(Frei("BitBtn63")) << name;
            for (const auto& [feld, text] : c.erwartet)
                EXPECT_EQ(Text(feld), text) << feld << " typed as " << name;
        }
        ++reihenfolgen;
    } while (std::next_permutation(folge.begin(), folge.end()));
    EXPECT_GT(reihenfolgen, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Riemen, RiemenLaengen,
    ::testing::Values(
        LaengenFall{"BeltTooShortForLDE", "DE",
                    {{"NumEdi_RiemD1", "100"}, {"NumEdi_RiemD2", "200"}, {"NumEdi_RiemL", "500"},
                     {"NumEdi_riemlang", "1400"}},
                    {"NumEdi_RiemD1", "NumEdi_RiemD2"},
                    "ACHTUNG!\n\rAchsabstand L und Riemenlänge passen nicht zu den Durchmessern !"},
        LaengenFall{"DerivedDiameterEN", "EN",
                    {{"NumEdi_RiemD1", "100"}, {"NumEdi_D1zu", "2"}, {"NumEdi_RiemL", "500"},
                     {"NumEdi_riemlang", "1400"}},
                    {"NumEdi_RiemD1", "NumEdi_D1zu"},
                    "Sorry!\n\rThe center distance L and the belt length do not fit the diameters!"},
        // 500 gives 1476.2430...; 1400 gives L = 461.6703..., whose own belt
        // shows 1399.999: either way round is enough.
        LaengenFall{"BeltFromL", "DE",
                    {{"NumEdi_RiemD1", "100"}, {"NumEdi_RiemD2", "200"}, {"NumEdi_RiemL", "500"},
                     {"NumEdi_riemlang", "1476.243"}},
                    {"NumEdi_RiemD1", "NumEdi_RiemD2"}, nullptr,
                    {{"NumEdi_RiemL", "500.000"}, {"NumEdi_riemlang", "1476.243"}, {"NumEdi_D1zu", "2.000"}}},
        // The rounded values of the belt 44.7850661 / 154.1352795 /
        // 146.3434777 / 625.8255927, in every order that types all four.
        LaengenFall{"RoundedTrueBeltDE", "DE",
                    {{"NumEdi_RiemL", "146.343"}, {"NumEdi_riemlang", "625.826"}, {"NumEdi_RiemD1", "44.785"},
                     {"NumEdi_RiemD2", "154.135"}},
                    {"NumEdi_RiemD1", "NumEdi_RiemD2"}, nullptr,
                    {{"NumEdi_riemlang", "625.826"}, {"NumEdi_RiemL", "146.343"}, {"NumEdi_D1zu", "3.442"}}},
        // The belt 90 / 200 / 500 with its ratio rounded: 2.222 gives 199.98
        // from 90, its rounding reaches the belt, so the set agrees; D2 is
        // what the typed D1, L and belt length give, whose ratio reads
        // 2.222.
        LaengenFall{"RatioNotAShortDecimalEN", "EN",
                    {{"NumEdi_D1zu", "2.222"}, {"NumEdi_RiemL", "500"}, {"NumEdi_riemlang", "1461.587"},
                     {"NumEdi_RiemD1", "90"}},
                    {"NumEdi_RiemD1", "NumEdi_D1zu"}, nullptr,
                    {{"NumEdi_RiemD2", "200.000"}, {"NumEdi_riemlang", "1461.587"}, {"NumEdi_D1zu", "2.222"}}},
        LaengenFall{"LFromBelt", "EN",
                    {{"NumEdi_RiemD1", "100"}, {"NumEdi_RiemD2", "200"}, {"NumEdi_RiemL", "461.670"},
                     {"NumEdi_riemlang", "1400"}},
                    {"NumEdi_RiemD1", "NumEdi_RiemD2"}, nullptr,
                    {{"NumEdi_RiemL", "461.670"}, {"NumEdi_riemlang", "1400.000"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// True belts from fixed seeds, their values rounded to the decimals of the
// rounding menu and typed in two orders each: the four lengths; the ratio
// with D1, L and the belt length; and, beside pulleys that nearly touch, the
// ratio with D2, L and the belt length, or D1, the ratio and L alone. There
// the ratio's rounding decides: the diameter it gives as typed may touch the
// other pulley where the true one does not. With the belt length one or two
// units of its last digit off (still agreeing), the four lengths and the
// ratio set are typed in every order whose last value completes the pulleys.
//
// A true belt is accepted: every typed value reads exactly as typed in its
// field and its slot, a derived diameter beside L alone is the typed one
// times (or over) the typed ratio, one beside both lengths makes the values
// shown one belt, a derived ratio or belt length what the typed values
// give, and after a change of the rounding each typed value reads as typed
// in the new format, in its field and in the carried block.
// A belt length at the very edge of the range the other values give within
// their rounding, or the smallest L at which pulleys from the ratio clear
// each other, is accepted too; three units of the last digit beyond it the
// set is refused: the value typed last goes and keeps the focus, the rest
// stays, nothing derived from the emptied value stays beside it, nothing
// can be carried.
enum class Satz { VierLaengen, MitVerhaeltnis, NaheMitLaengen, NaheOhneRiemen };
enum class Lage { Gerundet, Daneben, Rand, Jenseits };

struct ZufallsFall {
    Satz satz;
    int stellen;
    unsigned saat;
    Lage lage;
};

std::string FallName(const ZufallsFall& c)
{
    const char* satz[] = {"FourLengths", "WithRatio", "NearlyTouchingWithBelt", "NearlyTouchingWithoutBelt"};
    const char* lage[] = {"Rounded", "UnitsOff", "AtTheEdge", "BeyondTheEdge"};
    return std::string(satz[static_cast<int>(c.satz)]) + std::to_string(c.stellen) + "Decimals" + "Seed"
           + std::to_string(c.saat) + lage[static_cast<int>(c.lage)];
}

void PrintTo(const ZufallsFall& c, std::ostream* os) { *os << FallName(c); }

class RiemenZufall : public RiemenSeite, public ::testing::WithParamInterface<ZufallsFall> {
protected:
    void Runden(int stellen)
    {
        RundungWaehlen(f, stellen);
        Abarbeiten();
    }
};

TEST_P(RiemenZufall, RoundedTrueBeltIsAcceptedAndOneBeyondItsRoundingRefused)
{
    const ZufallsFall& c = GetParam();
    const bool englisch = c.saat % 2 == 0;
    if (englisch)
        f->ENEnglisch1Click(nullptr);
    Runden(c.stellen);
    const bool nahe = c.satz == Satz::NaheMitLaengen || c.satz == Satz::NaheOhneRiemen;

    // The true belt: mt19937's output is fixed by the standard.
    std::mt19937 zufall(c.saat * 7919u + static_cast<unsigned>(c.stellen));
    const auto u = [&] { return static_cast<long double>(zufall()) / 4294967296.0L; };
    const long double einheit = std::pow(10.0L, -c.stellen), halb = einheit / 2;
    long double d1, d2, l;
    if (!nahe) {
        d1 = 20 + 180 * u();
        d2 = 20 + 380 * u();
        if (std::fabs(d2 - d1) < 1)
            d2 += 5;
        l = (d1 + d2) / 2 * (1.1L + 2 * u());
    } else {
        // Pulleys one to thirty units of the last digit from touching.
        d1 = 40 + 300 * u();
        d2 = d1 * (0.5L + 1.5L * u());
        l = (d1 + d2) / 2 + einheit * (1 + 29 * u());
    }
    const long double t = RiemenLaengeAusAbstand(d1, d2, l);

    const auto gerundet = [&](long double v) { return FormatiereZahl(v, c.stellen, '.'); };
    const auto zahl = [](const std::string& s) { return *TextZuZahl(s, '.'); };
    const std::string d1Text = gerundet(d1), d2Text = gerundet(d2), iText = gerundet(d2 / d1);
    std::string lText = gerundet(l);
    const long double d1r = zahl(d1Text), d2r = zahl(d2Text), ir = zahl(iText);
    long double lr = zahl(lText);

    // Odd seeds go to the upper end of the range, even ones to the lower.
    const int seite = c.saat % 2 == 1 ? 1 : -1;
    const auto jenseits = [&](long double max, long double min) {
        const long double rand = seite > 0 ? std::floor((max + halb) / einheit) * einheit
                                           : std::ceil((min - halb) / einheit) * einheit;
        return c.lage == Lage::Rand ? rand : rand + seite * 3 * einheit;
    };
    long double tTyp = t;
    // The range of the belt length over the box of the other values: it
    // grows with each of them, so its ends lie at the box's corners; D2 from
    // the ratio carries the ratio's rounding.
    const auto ecke = [&](int s) {
        const long double e1 = d1r + s * halb;
        const long double e2 = c.satz == Satz::VierLaengen ? d2r + s * halb : e1 * (ir + s * halb);
        return RiemenLaengeAusAbstand(e1, e2, lr + s * halb);
    };
    if (c.lage == Lage::Daneben) {
        // Two units off the rounded true length where that still agrees,
        // else one; towards the seed's side first.
        const long double gerundetT = zahl(gerundet(t));
        for (int k : {1, 2})
            for (int s : {-seite, seite}) {
                const long double x = gerundetT + s * k * einheit;
                if (x >= ecke(-1) - 0.4L * einheit && x <= ecke(1) + 0.4L * einheit)
                    tTyp = x;
            }
        ASSERT_NE(tTyp, t) << "no belt length one or two units off agrees";
    } else if (c.lage != Lage::Gerundet && (c.satz == Satz::VierLaengen || c.satz == Satz::MitVerhaeltnis)) {
        tTyp = jenseits(ecke(1), ecke(-1));
    } else if (c.lage != Lage::Gerundet && c.satz == Satz::NaheMitLaengen) {
        // The same range, D1 from D2 and the ratio, sought over a fine grid
        // of D2 and L: the belt grows with D1, so it is longest at the
        // largest D1 the ratio allows short of touching pulleys (which carry
        // no belt) and shortest at the smallest.
        long double min = INFINITY, max = -INFINITY;
        for (int a = -10; a <= 10; ++a)
            for (int b = -10; b <= 10; ++b) {
                const long double e2 = d2r + a * halb / 10, el = lr + b * halb / 10;
                const long double klein = e2 / (ir + halb);
                const long double gross = std::min(e2 / (ir - halb), 2 * el - e2);
                if (!(klein < gross))
                    continue;
                min = std::min(min, RiemenLaengeAusAbstand(klein, e2, el));
                max = std::max(max, RiemenLaengeAusAbstand(gross, e2, el));
            }
        tTyp = jenseits(max, min);
    } else if (c.lage != Lage::Gerundet && c.satz == Satz::NaheOhneRiemen) {
        // The smallest L at which D2 from D1 and the ratio, each within its
        // rounding, clears D1.
        const long double grenze = ((d1r - halb) * (ir - halb) + d1r - halb) / 2 - halb;
        lr = c.lage == Lage::Rand ? (std::floor(grenze / einheit) + 1) * einheit
                                  : (std::floor(grenze / einheit) - 2) * einheit;
        lText = gerundet(lr);
    }
    const std::string tText = gerundet(tTyp);
    const long double tr = zahl(tText);

    using Eingabe = std::pair<const char*, std::string>;
    std::vector<std::vector<Eingabe>> reihenfolgen;
    switch (c.satz) {
    case Satz::VierLaengen:
        reihenfolgen = {{{"NumEdi_RiemL", lText}, {"NumEdi_riemlang", tText}, {"NumEdi_RiemD1", d1Text},
                         {"NumEdi_RiemD2", d2Text}},
                        {{"NumEdi_riemlang", tText}, {"NumEdi_RiemD2", d2Text}, {"NumEdi_RiemL", lText},
                         {"NumEdi_RiemD1", d1Text}}};
        break;
    case Satz::MitVerhaeltnis:
        reihenfolgen = {{{"NumEdi_D1zu", iText}, {"NumEdi_RiemL", lText}, {"NumEdi_riemlang", tText},
                         {"NumEdi_RiemD1", d1Text}},
                        {{"NumEdi_RiemL", lText}, {"NumEdi_riemlang", tText}, {"NumEdi_RiemD1", d1Text},
                         {"NumEdi_D1zu", iText}}};
        break;
    case Satz::NaheMitLaengen:
        reihenfolgen = {{{"NumEdi_D1zu", iText}, {"NumEdi_RiemL", lText}, {"NumEdi_riemlang", tText},
                         {"NumEdi_RiemD2", d2Text}},
                        {{"NumEdi_RiemD2", d2Text}, {"NumEdi_riemlang", tText}, {"NumEdi_RiemL", lText},
                         {"NumEdi_D1zu", iText}}};
        break;
    case Satz::NaheOhneRiemen:
        reihenfolgen = {{{"NumEdi_RiemD1", d1Text}, {"NumEdi_D1zu", iText}, {"NumEdi_RiemL", lText}},
                        {{"NumEdi_RiemL", lText}, {"NumEdi_D1zu", iText}, {"NumEdi_RiemD1", d1Text}}};
        break;
    }
    if (c.lage == Lage::Daneben) {
        // Every order whose last value completes the pulleys: with both
        // pulleys and one length the belt stands at once.
        std::vector<Eingabe> satz = reihenfolgen[0];
        std::sort(satz.begin(), satz.end());
        reihenfolgen.clear();
        do {
            const std::string letzter = satz.back().first;
            if (letzter == "NumEdi_RiemD1" || letzter == "NumEdi_RiemD2" || letzter == "NumEdi_D1zu")
                reihenfolgen.push_back(satz);
        } while (std::next_permutation(satz.begin(), satz.end()));
    }
    // The field that follows, and the value the ratio gives it as typed.
    const char* abgeleitet = c.satz == Satz::VierLaengen ? "NumEdi_D1zu"
                             : c.satz == Satz::NaheMitLaengen ? "NumEdi_RiemD1"
                                                              : "NumEdi_RiemD2";
    const char* quelle = c.satz == Satz::NaheMitLaengen ? "NumEdi_RiemD2" : "NumEdi_RiemD1";
    const std::string ausVerhaeltnis = c.satz == Satz::NaheMitLaengen ? gerundet(d2r / ir) : gerundet(d1r * ir);

    // What follows from the typed values as typed: the field derived and,
    // without a typed belt length, the belt length.
    const long double ausDenGetippten = c.satz == Satz::VierLaengen     ? d2r / d1r
                                        : c.satz == Satz::NaheMitLaengen ? d2r / ir
                                                                         : d1r * ir;

    struct Beschriftet {
        const char* feld;
        double SharedState::*wert;
        const char* de;
        const char* en;
    };
    static const Beschriftet kBeschriftet[] = {
        {"NumEdi_RiemD1", &SharedState::Wert1, "Durchmesser D1", "Diameter D1"},
        {"NumEdi_RiemD2", &SharedState::Wert2, "Durchmesser D2", "Diameter D2"},
        {"NumEdi_RiemL", &SharedState::Wert3, "Länge L", "Center distance L"},
        {"NumEdi_riemlang", &SharedState::Wert4, "Riemenlänge", "Belt length"},
        {"NumEdi_D1zu", &SharedState::Wert5, "Übersetzungsverhältnis i:", "Speed ratio i:"},
    };
    const auto beschriftet = [](const char* feld) -> const Beschriftet& {
        for (const Beschriftet& b : kBeschriftet)
            if (std::string(b.feld) == feld)
                return b;
        return kBeschriftet[0];
    };
    const int neueStellen = c.stellen == 4 ? 3 : 4;

    for (const auto& reihe : reihenfolgen) {
        Klick("ButtonRiemNeu");
        boxen.boxen.clear();
        std::string name = FallName(c) + " typed as";
        const char* letzter = reihe.back().first;
        for (const auto& [feld, text] : reihe) {
            // Tab from the belt length walks into the ratio field, whose
            // exit moves the focus by the page's own rule: a belt length
            // typed before the last value is left by a click into the next
            // field.
            if (c.lage == Lage::Daneben && std::string(feld) == "NumEdi_riemlang" && std::string(feld) != letzter)
                TippenOhneVerlassen(feld, QString::fromStdString(text));
            else
                Tippen(feld, QString::fromStdString(text));
            name += std::string(" ") + feld + "=" + text;
        }
        if (c.lage != Lage::Jenseits) {
            EXPECT_TRUE(boxen.boxen.empty()) << name;
            EXPECT_EQ(G.ModulBerechnet, 1) << name;
            EXPECT_TRUE(Frei("BitBtn63")) << name;
            for (const auto& [feld, text] : reihe) {
                EXPECT_EQ(Text(feld), text) << name;
                EXPECT_EQ(G.*beschriftet(feld).wert, static_cast<double>(zahl(text))) << feld << " in " << name;
            }
            const double wert = G.*beschriftet(abgeleitet).wert;
            EXPECT_EQ(Text(abgeleitet), gerundet(wert)) << name;
            if (c.satz == Satz::MitVerhaeltnis || c.satz == Satz::NaheMitLaengen) {
                // Beside both lengths the diameter comes from them: the
                // values shown are one belt.
                const long double h = halb;
                const auto w = [&](const char* feld) { return zahl(Text(feld)); };
                EXPECT_EQ(RiemenWiderspruch({w("NumEdi_RiemD1"), w("NumEdi_RiemD2"), w("NumEdi_RiemL"),
                                             w("NumEdi_riemlang"), w("NumEdi_D1zu"), h, h, h, h, h}),
                          "")
                    << name;
            } else {
                EXPECT_EQ(wert, static_cast<double>(ausDenGetippten)) << abgeleitet << " in " << name;
            }
            if (c.satz == Satz::NaheOhneRiemen) {
                EXPECT_EQ(G.Wert4, static_cast<double>(RiemenLaengeAusAbstand(d1r, d1r * ir, lr))) << name;
            } else {
                EXPECT_EQ(G.Wert4, static_cast<double>(tr)) << name;
            }

            // The rounding changes: each typed value in the new format, in
            // its field and in the carried block, from the value as typed (a
            // typed 735.6155 shows 735.616, although the 64-bit slot holds
            // 735.61549999...).
            const auto neuerText = [&](const std::string& text) {
                return FormatiereZahl(zahl(text), neueStellen, '.');
            };
            Runden(neueStellen);
            for (const auto& [feld, text] : reihe) {
                const std::string neu = neuerText(text);
                EXPECT_EQ(Text(feld), neu) << feld << " after the rounding change in " << name;
                EXPECT_EQ(G.*beschriftet(feld).wert, static_cast<double>(zahl(text))) << feld << " in " << name;
            }
            Klick("BitBtn63");
            const std::string block = f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText().toStdString();
            for (const auto& [feld, text] : reihe) {
                const Beschriftet& b = beschriftet(feld);
                // The English list drops the caption's colon before " = ".
                std::string name = englisch ? b.en : b.de;
                if (englisch && !name.empty() && name.back() == ':')
                    name.pop_back();
                const std::string zeile = std::string("\n") + name + " = " + neuerText(text) + "\n";
                EXPECT_NE((block + "\n").find(zeile), std::string::npos) << zeile << " in " << block << " of " << name;
            }
            Runden(c.stellen);
            f->ToolKnopf(N("ToolButt_Riem"))->click();
            Abarbeiten();
            continue;
        }
        ASSERT_EQ(boxen.boxen.size(), 1u) << name;
        const bool beruehren = c.satz == Satz::NaheOhneRiemen;
        EXPECT_EQ(boxen.boxen[0].text.toStdString(),
                  beruehren ? (englisch ? kBeruehrenEn : kBeruehrenDe)
                  : englisch ? "Sorry!\n\rThe center distance L and the belt length do not fit the diameters!"
                             : "ACHTUNG!\n\rAchsabstand L und Riemenlänge passen nicht zu den Durchmessern !")
            << name;
        EXPECT_EQ(boxen.boxen[0].caption.toStdString(), englisch ? "Error message" : "Fehlermeldung") << name;
        EXPECT_EQ(Text(letzter), "") << name;
        EXPECT_TRUE(HatFokus(letzter)) << name;
        for (const auto& [feld, text] : reihe)
            if (feld != letzter) {
                EXPECT_EQ(Text(feld), text) << name;
            }
        // A diameter from the ratio stays beside an emptied length only.
        const bool bleibt = c.satz != Satz::VierLaengen && std::string(letzter) != quelle
                            && std::string(letzter) != "NumEdi_D1zu";
        EXPECT_EQ(Text(abgeleitet), bleibt ? ausVerhaeltnis : "") << name;
        EXPECT_EQ(G.ModulBerechnet, 0) << name;
        EXPECT_FALSE(Frei("BitBtn63")) << name;
    }
}

std::vector<ZufallsFall> ZufallsFaelle()
{
    std::vector<ZufallsFall> faelle;
    for (Satz satz : {Satz::VierLaengen, Satz::MitVerhaeltnis})
        for (int stellen : {2, 3, 4, 8})
            for (unsigned saat : {1u, 2u})
                for (Lage lage : {Lage::Gerundet, Lage::Daneben, Lage::Rand, Lage::Jenseits})
                    if (lage != Lage::Daneben || stellen != 8)
                        faelle.push_back({satz, stellen, saat, lage});
    // Pulleys that nearly touch, the ratio at two and three decimals: in
    // about a third of these belts the diameter from the ratio as typed
    // touches the other pulley (at two decimals seeds 2 and 4 with the belt
    // length, 7 without). With the belt length the range of the belt is
    // sought on a grid, so no row stands at its very edge.
    for (Satz satz : {Satz::NaheMitLaengen, Satz::NaheOhneRiemen})
        for (int stellen : {2, 3})
            for (unsigned saat = 1; saat <= 8; ++saat)
                for (Lage lage : {Lage::Gerundet, Lage::Rand, Lage::Jenseits})
                    if (!(satz == Satz::NaheMitLaengen && lage == Lage::Rand))
                        faelle.push_back({satz, stellen, saat, lage});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Riemen, RiemenZufall, ::testing::ValuesIn(ZufallsFaelle()),
                         [](const auto& info) { return FallName(info.param); });

// True belts from fixed seeds at 2, 3 and 4 decimals, in English for even
// seeds and German for odd ones, typed as every set with one value more than
// a belt needs, in every order the page lets complete it (the set's last
// value is the first that fixes a belt). Each is accepted with every typed
// value as typed, and the five values the fields show are one belt: each
// typed value, recomputed from the others, agrees within half a unit of its
// last digit, and the pulleys are clear of each other. Half the belts have
// pulleys two to thirty units of the last digit from touching.
struct UeberFall {
    int stellen;
    unsigned saat;
};

class RiemenUeberbestimmt : public RiemenSeite, public ::testing::WithParamInterface<UeberFall> {};

TEST_P(RiemenUeberbestimmt, EveryTypingOrderShowsOneBelt)
{
    const UeberFall& c = GetParam();
    if (c.saat % 2 == 0)
        f->ENEnglisch1Click(nullptr);
    RundungWaehlen(f, c.stellen);
    Abarbeiten();
    std::mt19937 zufall(c.saat * 104729u + static_cast<unsigned>(c.stellen));
    const auto u = [&] { return static_cast<long double>(zufall()) / 4294967296.0L; };
    const long double einheit = std::pow(10.0L, -c.stellen);
    const long double d1 = 20 + 380 * u();
    const long double d2 = d1 * (0.3L + 3 * u());
    const long double l = c.saat % 2 == 0 ? (d1 + d2) / 2 + einheit * (2 + 28 * u())
                                          : (d1 + d2) / 2 * (1.05L + 2 * u());
    const long double wahr[5] = {d1, d2, l, RiemenLaengeAusAbstand(d1, d2, l), d2 / d1};
    const auto zahl = [](const std::string& s) { return *TextZuZahl(s, '.'); };

    enum { D1, D2, L, T, I };
    // The sets that fix a belt: both diameters, or one with the ratio; and a
    // length.
    const auto bestimmt = [](unsigned satz) {
        const auto da = [satz](int n) { return (satz >> n & 1u) != 0; };
        const bool scheiben = (da(D1) && da(D2)) || ((da(D1) || da(D2)) && da(I));
        return scheiben && (da(L) || da(T));
    };
    const auto bits = [](unsigned satz) {
        int n = 0;
        for (; satz; satz &= satz - 1)
            ++n;
        return n;
    };
    int reihen = 0;
    for (unsigned satz = 1; satz < 32; ++satz) {
        if (!bestimmt(satz) || bits(satz) != 4)
            continue;
        std::vector<int> reihe;
        for (int n = 0; n < 5; ++n)
            if (satz >> n & 1u)
                reihe.push_back(n);
        do {
            // Reachable: no value before the last one fixes a belt.
            unsigned vorher = 0;
            bool frueher = false;
            for (size_t k = 0; k + 1 < reihe.size(); ++k) {
                vorher |= 1u << reihe[k];
                frueher = frueher || bestimmt(vorher);
            }
            if (frueher)
                continue;
            ++reihen;
            Klick("ButtonRiemNeu");
            boxen.boxen.clear();
            std::string name = std::to_string(c.stellen) + " decimals, seed " + std::to_string(c.saat) + ":";
            for (size_t k = 0; k < reihe.size(); ++k) {
                const int n = reihe[k];
                const std::string text = FormatiereZahl(wahr[n], c.stellen, '.');
                name += std::string(" ") + kFelder[n] + "=" + text;
                if (n == T && k + 1 < reihe.size())
                    TippenOhneVerlassen(kFelder[n], QString::fromStdString(text));
                else
                    Tippen(kFelder[n], QString::fromStdString(text));
            }
            EXPECT_TRUE(boxen.boxen.empty()) << name;
            EXPECT_EQ(G.ModulBerechnet, 1) << name;
            long double gezeigt[5];
            for (int n = 0; n < 5; ++n) {
                const std::string text = Text(kFelder[n]);
                if (satz >> n & 1u)
                    EXPECT_EQ(text, FormatiereZahl(wahr[n], c.stellen, '.')) << kFelder[n] << " in " << name;
                ASSERT_FALSE(text.empty()) << kFelder[n] << " in " << name;
                gezeigt[n] = zahl(text);
            }
            const long double h = einheit / 2;
            EXPECT_EQ(RiemenWiderspruch({gezeigt[D1], gezeigt[D2], gezeigt[L], gezeigt[T], gezeigt[I], h, h, h, h, h}),
                      "")
                << name;
        } while (std::next_permutation(reihe.begin(), reihe.end()));
    }
    // Every four-value set: L or the belt length last beside both
    // diameters and the ratio (6 orders each), a diameter last beside the
    // four lengths (12), the diameter or the ratio last beside one diameter,
    // the ratio and both lengths (12 each).
    EXPECT_EQ(reihen, 48);
}

std::vector<UeberFall> UeberFaelle()
{
    std::vector<UeberFall> faelle;
    for (int stellen : {2, 3, 4})
        for (unsigned saat = 1; saat <= 8; ++saat)
            faelle.push_back({stellen, saat});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Riemen, RiemenUeberbestimmt, ::testing::ValuesIn(UeberFaelle()),
                         [](const auto& info) {
                             return std::to_string(info.param.stellen) + "DecimalsSeed"
                                    + std::to_string(info.param.saat);
                         });

TEST_F(RiemenSeite, DerivedDiameterFollowsTheTypedValues)
{
    Tippen("NumEdi_RiemD1", QStringLiteral("100"));
    Tippen("NumEdi_D1zu", QStringLiteral("2"));
    ASSERT_EQ(Text("NumEdi_RiemD2"), "200.000");
    // A new D1 derives D2 again.
    Tippen("NumEdi_RiemD1", QStringLiteral("50"));
    EXPECT_EQ(Text("NumEdi_RiemD2"), "100.000");
    // Without the ratio nothing gives D2 any more.
    Feld("NumEdi_D1zu")->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    Feld("NumEdi_D1zu")->selectAll();
    QTest::keyClick(Feld("NumEdi_D1zu"), Qt::Key_Backspace);
    QTest::keyClick(Feld("NumEdi_D1zu"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdi_RiemD2"), "");
    EXPECT_EQ(G.Wert2, 0.0);
    EXPECT_TRUE(boxen.boxen.empty());
}

// ---- Focus rule after the last field ---------------------------------------------------

struct RegelFall {
    const char* name;
    const char* d1;
    const char* d2;
    const char* l;
    const char* ziel;
};

class RiemenFokusRegelTest : public RiemenSeite, public ::testing::WithParamInterface<RegelFall> {};

TEST_P(RiemenFokusRegelTest, EnterInBeltLengthFocuses)
{
    const RegelFall& c = GetParam();
    // Set by code: the exits would compute and move the focus themselves.
    for (auto [feld, text] : {std::pair{"NumEdi_RiemD1", c.d1}, {"NumEdi_RiemD2", c.d2}, {"NumEdi_RiemL", c.l}})
        if (text)
            Feld(feld)->setText(QString::fromLatin1(text));
    G.ModulBerechnet = 1;  // the exit of the belt length computes nothing here
    Enter("NumEdi_riemlang");
    EXPECT_TRUE(HatFokus(c.ziel)) << QApplication::focusWidget()->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Riemen, RiemenFokusRegelTest,
                         ::testing::Values(RegelFall{"BothDiametersNoL", "100", "200", nullptr, "NumEdi_RiemL"},
                                           RegelFall{"NoD1", nullptr, "200", "300", "NumEdi_RiemD1"},
                                           RegelFall{"NoD2", "100", nullptr, "300", "NumEdi_RiemD2"},
                                           RegelFall{"AllThree", "100", "200", "300", "ButtonRiemNeu"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sketch layout and marking ----------------------------------------------------------

struct LayoutFall {
    const char* name;
    const char* d1;
    const char* d2;
    int layout;
};

class RiemenLayoutTest : public RiemenSeite, public ::testing::WithParamInterface<LayoutFall> {};

TEST_P(RiemenLayoutTest, FromTheDiameterFields)
{
    const LayoutFall& c = GetParam();
    Feld("NumEdi_RiemD1")->setText(QString::fromLatin1(c.d1));
    Feld("NumEdi_RiemD2")->setText(QString::fromLatin1(c.d2));
    EXPECT_EQ(RiemenSkizzenLayout(), c.layout);
}

INSTANTIATE_TEST_SUITE_P(Riemen, RiemenLayoutTest,
                         ::testing::Values(LayoutFall{"D1LargerIsThree", "100", "50", 3},
                                           LayoutFall{"EqualIsOne", "100", "100", 1},
                                           LayoutFall{"EmptyD2IsOne", "100", "", 1},
                                           LayoutFall{"EmptyD1IsOne", "", "50", 1},
                                           LayoutFall{"D2LargerIsTwo", "100", "200", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiemenSeite, EntersMarkTheDimensionAndNewClearsTheMark)
{
    const std::pair<const char*, int> marken[] = {
        {"NumEdi_RiemD1", 1}, {"NumEdi_RiemD2", 2}, {"NumEdi_RiemL", 3}, {"NumEdi_riemlang", 4}};
    for (auto [feld, nr] : marken) {
        Feld(feld)->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        EXPECT_EQ(G.RiemenEingabeFokus, nr) << feld;
    }
    f->Widget(N("ButtonRiemNeu"))->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    EXPECT_EQ(G.RiemenEingabeFokus, 0);
}

TEST_F(RiemenSeite, TransferWritesTheBlockOfTheResult)
{
    Tippen("NumEdi_RiemD1", QStringLiteral("100"));
    Tippen("NumEdi_D1zu", QStringLiteral("2"));
    Tippen("NumEdi_riemlang", QStringLiteral("1500"));
    ASSERT_EQ(Text("NumEdi_RiemD2"), "200.000");
    ASSERT_EQ(Text("NumEdi_RiemL"), "511.937");
    Klick("BitBtn63");
    const QString block = f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText();
    EXPECT_EQ(block.toStdString(),
              "Riemen\n\n\nDurchmesser D1 = 100.000\nDurchmesser D2 = 200.000\nLänge L = 511.937\n"
              "Riemenlänge = 1500.000\n\nÜbersetzungsverhältnis i: = 2.000");
}

}  // namespace
}  // namespace cf::test
