// The order of typing never changes a result: each sufficient set of inputs
// is typed through the live page in every order (each field clicked and
// typed over, then the next; after the last the user moves on), and every
// order leaves the same field texts. One table per page; the first order is
// also checked against values worked out by hand.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/meldung.h"
#include "platform/testdienste.h"
#include "widgets/numedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

struct Wert {
    const char* feld;
    const char* text;
};

struct Seite {
    const char* werkzeug;  // the module's tool button
    const char* neu;       // the page's NEW button, pressed before each order
    // Where the user goes after the last value: the first of the two that
    // does not hold the focus already.
    const char* weiter[2];
    std::vector<const char*> felder;  // every field whose text is compared
    const char* uebertrag = nullptr;  // the carry button
};

struct Fall {
    const char* name;
    const Seite* seite;
    std::vector<Wert> getippt;
    std::vector<Wert> erwartet;  // a few fields worked out by hand
    // A question some orders ask on the way (by a part of its text); it is
    // answered Cancel, and the remaining values complete the set.
    const char* frage = nullptr;
};

class Reihenfolge : public SeitenTest, public ::testing::WithParamInterface<Fall> {
protected:
    std::string Reihe(const std::vector<Wert>& werte) const
    {
        std::string s;
        for (const Wert& w : werte)
            s += std::string(s.empty() ? "" : ", ") + w.feld + " " + w.text;
        return s;
    }

    // Types one order; false when a field could not take its value.
    bool Durchlauf(const Seite& s, const std::vector<Wert>& werte, FakeMeldungen& boxen)
    {
        Klick(s.neu);
        boxen.boxen.clear();
        boxen.antworten.clear();
        for (const Wert& w : werte) {
            // A page may send the focus elsewhere when it is entered or the
            // field before is left; the user then clicks into it again.
            TNumEdit* e = Feld(w.feld);
            for (int i = 0; i < 3 && QApplication::focusWidget() != e; ++i) {
                e->setFocus(Qt::MouseFocusReason);
                Abarbeiten();
            }
            if (!e->isEnabled() || e->isReadOnly()) {
                ADD_FAILURE() << w.feld << " does not take input in the order " << Reihe(werte);
                return false;
            }
            boxen.antworten.assign(3, ID_CANCEL);
            e->selectAll();
            QTest::keyClicks(e, N(w.text));
            Abarbeiten();
        }
        QWidget* ziel = f->Widget(N(s.weiter[0]));
        if (ziel == QApplication::focusWidget())
            ziel = f->Widget(N(s.weiter[1]));
        ziel->setFocus(Qt::MouseFocusReason);
        Abarbeiten();
        return true;
    }

    std::vector<std::string> Texte(const Seite& s) const
    {
        std::vector<std::string> t;
        for (const char* n : s.felder)
            t.push_back(Text(n));
        return t;
    }
};

TEST_P(Reihenfolge, EveryOrderOfTypingGivesTheSameFields)
{
    const Fall& c = GetParam();
    const Seite& s = *c.seite;
    FakeMeldungen boxen;
    f->ToolKnopf(N(s.werkzeug))->click();
    Abarbeiten();

    std::vector<size_t> folge(c.getippt.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::vector<std::string> erste;
    int reihenfolgen = 0;
    do {
        std::vector<Wert> werte;
        for (size_t i : folge)
            werte.push_back(c.getippt[i]);
        if (!Durchlauf(s, werte, boxen))
            continue;
        for (const auto& b : boxen.boxen)
            EXPECT_TRUE(c.frage && b.text.contains(QString::fromUtf8(c.frage)))
                << "box \"" << b.text.toStdString() << "\" in the order " << Reihe(werte);
        EXPECT_NE(G.ModulBerechnet, 0) << "no result in the order " << Reihe(werte);
        const std::vector<std::string> texte = Texte(s);
        if (erste.empty()) {
            erste = texte;
            for (const Wert& w : c.erwartet)
                EXPECT_EQ(Text(w.feld), w.text) << w.feld;
        } else {
            for (size_t i = 0; i < texte.size(); ++i)
                EXPECT_EQ(texte[i], erste[i]) << s.felder[i] << " in the order " << Reihe(werte);
        }
        ++reihenfolgen;
    } while (std::next_permutation(folge.begin(), folge.end()));
    EXPECT_GT(reihenfolgen, 0);
}

void PrintTo(const Fall& c, std::ostream* os) { *os << c.name; }

std::vector<Fall> Tabelle(const Seite& s, std::vector<Fall> faelle)
{
    for (Fall& c : faelle)
        c.seite = &s;
    return faelle;
}

std::string Name(const ::testing::TestParamInfo<Fall>& i) { return i.param.name; }

// ---- Bodies ------------------------------------------------------------------------------

constexpr const char* K1 = "NumEdit_Koerper1";
constexpr const char* K2 = "NumEdit_Koerper2";
constexpr const char* K3 = "NumEdit_Koerper3";
constexpr const char* K4 = "NumEdit_Koerper4";
constexpr const char* K5 = "NumEdit_Koerper5";
constexpr const char* K6 = "NumEdit_Koerper6";
constexpr const char* KP1 = "NumEditKoerperplus1";
constexpr const char* KP2 = "NumEditKoerperplus2";

Seite Koerper(const char* werkzeug, std::vector<const char*> felder)
{
    return {werkzeug, "ButtonKoerperNeu", {"ButtonKoerperNeu", "ButtonKoerperNeu"}, std::move(felder),
            "BitBtnKoerper"};
}

// Rows a, b, h, D, V; surface.
const Seite kPrisma = Koerper("ToolButt_Prisma", {K1, K2, K3, K4, K5, KP1});

INSTANTIATE_TEST_SUITE_P(
    Prisma, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kPrisma,
        {
            {"abh", nullptr, {{K1, "2.5"}, {K2, "3.7"}, {K3, "4.1"}}, {{K4, "6.062"}, {K5, "37.925"}, {KP1, "69.340"}}},
            {"abD", nullptr, {{K1, "2.5"}, {K2, "3.7"}, {K4, "6.5"}}, {{K3, "4.723"}, {K5, "43.691"}, {KP1, "77.069"}}},
            {"abV", nullptr, {{K1, "2.5"}, {K2, "3.7"}, {K5, "40"}}, {{K3, "4.324"}, {K4, "6.216"}, {KP1, "72.122"}}},
            {"bhD", nullptr, {{K2, "3.7"}, {K3, "4.1"}, {K4, "7"}}, {{K1, "4.301"}, {K5, "65.249"}, {KP1, "97.438"}}},
            {"bhV", nullptr, {{K2, "3.7"}, {K3, "4.1"}, {K5, "50"}}, {{K1, "3.296"}, {K4, "6.431"}, {KP1, "81.757"}}},
            {"ahD", nullptr, {{K1, "2.5"}, {K3, "4.1"}, {K4, "7"}}, {{K2, "5.093"}, {K5, "52.205"}, {KP1, "87.729"}}},
            {"ahV", nullptr, {{K1, "2.5"}, {K3, "4.1"}, {K5, "50"}}, {{K2, "4.878"}, {K4, "6.845"}, {KP1, "84.890"}}},
        })),
    Name);

// Rows D, h, A, V; curved surface, surface.
const Seite kZylinder = Koerper("ToolButt_Zylinder", {K2, K3, K4, K5, KP1, KP2});

INSTANTIATE_TEST_SUITE_P(
    Zylinder, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kZylinder,
        {
            {"Dh", nullptr, {{K2, "2.3"}, {K3, "4.7"}}, {{K4, "4.155"}, {K5, "19.527"}, {KP1, "33.961"}, {KP2, "42.270"}}},
            {"DV", nullptr, {{K2, "2.3"}, {K5, "20"}}, {{K3, "4.814"}, {KP1, "34.783"}, {KP2, "43.092"}}},
            {"hA", nullptr, {{K3, "4.7"}, {K4, "5"}}, {{K2, "2.523"}, {K5, "23.500"}, {KP2, "47.255"}}},
            {"hV", nullptr, {{K3, "4.7"}, {K5, "20"}}, {{K2, "2.328"}, {K4, "4.255"}, {KP2, "42.880"}}},
            {"AV", nullptr, {{K4, "5"}, {K5, "20"}}, {{K2, "2.523"}, {K3, "4.000"}, {KP1, "31.707"}}},
        })),
    Name);

// Rows D, d, h, V.
const Seite kHohlzylinder = Koerper("ToolButt_Hohlzylinder", {K2, K3, K4, K5});

INSTANTIATE_TEST_SUITE_P(Hohlzylinder, Reihenfolge,
                         ::testing::ValuesIn(Tabelle(
                             kHohlzylinder,
                             {
                                 {"Ddh", nullptr, {{K2, "5.3"}, {K3, "2.1"}, {K4, "4.7"}}, {{K5, "87.412"}}},
                                 {"DdV", nullptr, {{K2, "5.3"}, {K3, "2.1"}, {K5, "80"}}, {{K4, "4.301"}}},
                                 {"DhV", nullptr, {{K2, "5.3"}, {K4, "4.7"}, {K5, "80"}}, {{K3, "2.533"}}},
                                 {"dhV", nullptr, {{K3, "2.1"}, {K4, "4.7"}, {K5, "80"}}, {{K2, "5.107"}}},
                             })),
                         Name);

// Rows a, b, h, s, A, V; lateral area. Height and area alone ask whether the
// base is a square; answered Cancel, the side typed afterwards decides.
const Seite kPyramide = Koerper("ToolButt_Pyramide", {K1, K2, K3, K4, K5, K6, KP1});
const char* const kQuadrat = "Wenn Sie mit einer quadratischen";

INSTANTIATE_TEST_SUITE_P(
    Pyramide, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kPyramide,
        {
            {"abh", nullptr, {{K1, "2.5"}, {K2, "3.7"}, {K3, "4.1"}}, {{K4, "4.669"}, {K6, "12.642"}, {KP1, "27.105"}}},
            {"abs", nullptr, {{K1, "2.5"}, {K2, "3.7"}, {K4, "5"}}, {{K3, "4.474"}, {K6, "13.794"}, {KP1, "29.290"}}},
            {"abV", nullptr, {{K1, "2.5"}, {K2, "3.7"}, {K6, "15"}}, {{K3, "4.865"}, {K4, "5.353"}, {KP1, "31.597"}}},
            {"ahs", nullptr, {{K1, "2.5"}, {K3, "4.1"}, {K4, "5"}}, {{K2, "5.149"}, {K6, "17.592"}, {KP1, "34.172"}}},
            {"ahA", nullptr, {{K1, "2.5"}, {K3, "4.1"}, {K5, "9"}}, {{K2, "3.600"}, {K4, "4.649"}, {KP1, "26.625"}},
             kQuadrat},
            {"bhA", nullptr, {{K2, "3.7"}, {K3, "4.1"}, {K5, "9"}}, {{K1, "2.432"}, {K4, "4.660"}, {KP1, "26.765"}},
             kQuadrat},
            {"ahV", nullptr, {{K1, "2.5"}, {K3, "4.1"}, {K6, "15"}}, {{K2, "4.390"}, {K4, "4.816"}, {KP1, "30.445"}}},
            {"asA", nullptr, {{K1, "2.5"}, {K4, "5"}, {K5, "9"}}, {{K3, "4.494"}, {K6, "13.482"}, {KP1, "28.896"}}},
            {"aAV", nullptr, {{K1, "2.5"}, {K5, "9"}, {K6, "15"}}, {{K3, "5.000"}, {K4, "5.459"}, {KP1, "31.839"}}},
            {"bhs", nullptr, {{K2, "3.7"}, {K3, "4.1"}, {K4, "5"}}, {{K1, "4.367"}, {K6, "22.082"}, {KP1, "36.830"}}},
            {"bhV", nullptr, {{K2, "3.7"}, {K3, "4.1"}, {K6, "15"}}, {{K1, "2.966"}, {K4, "4.736"}, {KP1, "29.475"}}},
            {"bsA", nullptr, {{K2, "3.7"}, {K4, "5"}, {K5, "9"}}, {{K3, "4.483"}, {K6, "13.449"}, {KP1, "28.984"}}},
            {"bAV", nullptr, {{K2, "3.7"}, {K5, "9"}, {K6, "15"}}, {{K1, "2.432"}, {K4, "5.468"}, {KP1, "32.007"}}},
        })),
    Name);

// Rows D, h, s, A, V; curved surface, surface.
const Seite kKegel = Koerper("ToolButt_Kegel", {K1, K2, K3, K4, K5, KP1, KP2});

INSTANTIATE_TEST_SUITE_P(
    Kegel, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kKegel,
        {
            {"Dh", nullptr, {{K1, "2.3"}, {K2, "4.7"}}, {{K3, "4.839"}, {K5, "6.509"}, {KP1, "17.481"}, {KP2, "21.636"}}},
            {"Ds", nullptr, {{K1, "2.3"}, {K3, "5"}}, {{K2, "4.866"}, {K5, "6.739"}, {KP1, "18.064"}}},
            {"DV", nullptr, {{K1, "2.3"}, {K5, "8"}}, {{K2, "5.777"}, {K3, "5.890"}, {KP2, "25.434"}}},
            {"hs", nullptr, {{K2, "4.7"}, {K3, "5"}}, {{K1, "3.412"}, {K5, "14.323"}, {KP2, "35.938"}}},
            {"hA", nullptr, {{K2, "4.7"}, {K4, "5"}}, {{K1, "2.523"}, {K3, "4.866"}, {K5, "7.833"}}},
            {"hV", nullptr, {{K2, "4.7"}, {K5, "8"}}, {{K1, "2.550"}, {K4, "5.106"}, {KP1, "19.505"}}},
            {"sA", nullptr, {{K3, "5"}, {K4, "5"}}, {{K1, "2.523"}, {K2, "4.838"}, {K5, "8.064"}}},
            {"AV", nullptr, {{K4, "5"}, {K5, "8"}}, {{K1, "2.523"}, {K2, "4.800"}, {KP2, "24.670"}}},
        })),
    Name);

// Rows D, O, V: one value is a set.
const Seite kKugel = Koerper("ToolButt_Kugel", {K2, K3, K4});

INSTANTIATE_TEST_SUITE_P(Kugel, Reihenfolge,
                         ::testing::ValuesIn(Tabelle(kKugel,
                                                     {
                                                         {"D", nullptr, {{K2, "2.3"}}, {{K3, "16.619"}, {K4, "6.371"}}},
                                                         {"O", nullptr, {{K3, "20"}}, {{K2, "2.523"}, {K4, "8.410"}}},
                                                         {"V", nullptr, {{K4, "8"}}, {{K2, "2.481"}, {K3, "19.344"}}},
                                                     })),
                         Name);

// Rows L1, B1, A1, L2, B2, A2, h, V; lateral area.
constexpr const char* K7 = "NumEdit_Koerper7";
constexpr const char* K8 = "NumEdit_Koerper8";
const Seite kPyramidenstumpf = Koerper("ToolButt_Pyramidenstumpf", {K1, K2, K3, K4, K5, K6, K7, K8, KP1});
// Rows D, d, h, s, A1, A2, V; curved surface, surface.
const Seite kKegelstumpf = Koerper("ToolButt_Kegelstumpf", {K1, K2, K3, K4, K5, K6, K7, KP1, KP2});

// ---- Over-determined sets ------------------------------------------------------------------

// A set that holds more values than the solving case uses, typed in orders
// that leave the page waiting until the last value. Agreeing within the
// shown decimals, it is accepted and shows its result; disagreeing, it is
// refused in the page's language with the values named, the field typed
// last is emptied and focused, every other typed value stays, and there is
// nothing to carry.
struct Ueberbestimmt {
    const char* name;
    const Seite* seite;
    const char* sprache;
    std::vector<std::vector<Wert>> reihenfolgen;
    const char* meldung;         // nullptr: accepted
    std::vector<Wert> erwartet;  // accepted: a few fields of the result
};

void PrintTo(const Ueberbestimmt& c, std::ostream* os) { *os << c.name; }

class UeberbestimmteEingabe : public SeitenTest, public ::testing::WithParamInterface<Ueberbestimmt> {
protected:
    void TearDown() override
    {
        G.Sprache = "DE";
        SeitenTest::TearDown();
    }
};

TEST_P(UeberbestimmteEingabe, AgreeingIsAcceptedDisagreeingRefusesTheFieldTypedLast)
{
    const Ueberbestimmt& c = GetParam();
    const Seite& s = *c.seite;
    FakeMeldungen boxen;
    G.Sprache = c.sprache;
    f->ToolKnopf(N(s.werkzeug))->click();
    Abarbeiten();
    for (const std::vector<Wert>& werte : c.reihenfolgen) {
        std::string reihe;
        for (const Wert& w : werte)
            reihe += std::string(reihe.empty() ? "" : ", ") + w.feld + " " + w.text;
        SCOPED_TRACE("typed as " + reihe);
        Klick(s.neu);
        boxen.boxen.clear();
        for (const Wert& w : werte) {
            TNumEdit* e = Feld(w.feld);
            e->setFocus(Qt::MouseFocusReason);
            Abarbeiten();
            ASSERT_TRUE(e->isEnabled() && !e->isReadOnly()) << w.feld;
            e->selectAll();
            QTest::keyClicks(e, N(w.text));
            Abarbeiten();
        }
        f->Widget(N(s.weiter[0]))->setFocus(Qt::MouseFocusReason);
        Abarbeiten();
        if (!c.meldung) {
            EXPECT_TRUE(boxen.boxen.empty());
            EXPECT_EQ(G.ModulBerechnet, 1);
            for (const Wert& w : c.erwartet)
                EXPECT_EQ(Text(w.feld), w.text) << w.feld;
            continue;
        }
        ASSERT_EQ(boxen.boxen.size(), 1u);
        EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8(c.meldung))) << boxen.boxen[0].text.toStdString();
        EXPECT_EQ(G.ModulBerechnet, 0);
        EXPECT_FALSE(f->Widget(N(s.uebertrag))->isEnabled());
        const Wert& zuletzt = werte.back();
        EXPECT_EQ(Text(zuletzt.feld), "");
        EXPECT_EQ(QApplication::focusWidget(), f->Widget(N(zuletzt.feld)));
        for (const Wert& w : werte)
            if (&w != &zuletzt) {
                EXPECT_EQ(Feld(w.feld)->Wert(), std::stold(w.text)) << w.feld;
            }
        // Moving on without a change does not refuse again.
        f->Widget(N(s.weiter[0]))->setFocus(Qt::MouseFocusReason);
        Abarbeiten();
        EXPECT_EQ(boxen.boxen.size(), 1u);
    }
}

std::string UeberName(const ::testing::TestParamInfo<Ueberbestimmt>& i) { return i.param.name; }

// The truncated pyramid L1 4, B1 3, L2 2, B2 1.5, h 6 has V 42; a side typed
// last completes the set. The truncated cone D 10, d 6, s 5 has
// V = 49 pi sqrt(21) / 3 = 235.144; D 10, d 6, h 3 has s 3.606, V 153.938.
const std::vector<std::vector<Wert>> kStumpfV40{
    {{K8, "40"}, {K7, "6"}, {K1, "4"}, {K2, "3"}, {K4, "2"}, {K5, "1.5"}},
    {{K7, "6"}, {K4, "2"}, {K5, "1.5"}, {K8, "40"}, {K2, "3"}, {K1, "4"}},
};
const std::vector<std::vector<Wert>> kKegelstumpfSV{
    {{K4, "5"}, {K7, "100"}, {K1, "10"}, {K2, "6"}},
    {{K7, "100"}, {K4, "5"}, {K2, "6"}, {K1, "10"}},
};
// Height and area alone give the pyramid's volume before the base is known.
const std::vector<std::vector<Wert>> kPyramideV{
    {{K6, "250"}, {K5, "64"}, {K3, "12"}},
    {{K3, "12"}, {K6, "250"}, {K5, "64"}},
};

INSTANTIATE_TEST_SUITE_P(
    Koerper, UeberbestimmteEingabe,
    ::testing::Values(
        Ueberbestimmt{"PyramidenstumpfVolumenDe", &kPyramidenstumpf, "DE", kStumpfV40,
                      "Volumen = 40.000 paßt nicht zu den übrigen Werten,\n\rdiese ergeben 42.000 !", {}},
        Ueberbestimmt{"PyramidenstumpfVolumenEn", &kPyramidenstumpf, "EN", kStumpfV40,
                      "Volume = 40.000 does not fit the other values,\n\rthey give 42.000!", {}},
        Ueberbestimmt{"PyramidenstumpfVolumenGerundet", &kPyramidenstumpf, "DE",
                      {{{K8, "42.001"}, {K7, "6"}, {K1, "4"}, {K2, "3"}, {K4, "2"}, {K5, "1.5"}},
                       {{K5, "1.5"}, {K8, "42.001"}, {K4, "2"}, {K7, "6"}, {K1, "4"}, {K2, "3"}}},
                      nullptr,
                      {{K3, "12.000"}, {K6, "3.000"}, {K8, "42.001"}, {KP1, "63.653"}}},
        Ueberbestimmt{"KegelstumpfVolumenDe", &kKegelstumpf, "DE", kKegelstumpfSV,
                      "Volumen = 100.000 paßt nicht zu den übrigen Werten,\n\rdiese ergeben 235.144 !", {}},
        Ueberbestimmt{"KegelstumpfVolumenEn", &kKegelstumpf, "EN", kKegelstumpfSV,
                      "Volume = 100.000 does not fit the other values,\n\rthey give 235.144!", {}},
        Ueberbestimmt{"KegelstumpfKanteGerundet", &kKegelstumpf, "EN",
                      {{{K3, "3"}, {K4, "3.606"}, {K1, "10"}, {K2, "6"}},
                       {{K4, "3.606"}, {K7, "153.938"}, {K3, "3"}, {K2, "6"}, {K1, "10"}}},
                      nullptr,
                      {{K4, "3.606"}, {K5, "78.540"}, {K7, "153.938"}}},
        Ueberbestimmt{"PyramideVolumenDe", &kPyramide, "DE", kPyramideV,
                      "Volumen = 250.000 paßt nicht zu den übrigen Werten,\n\rdiese ergeben 256.000 !", {}},
        Ueberbestimmt{"PyramideVolumenEn", &kPyramide, "EN", kPyramideV,
                      "Volume = 250.000 does not fit the other values,\n\rthey give 256.000!", {}}),
    UeberName);


// ---- Triangles -------------------------------------------------------------------------------

constexpr const char* SA = "NumEditSeiteA";
constexpr const char* SB = "NumEditSeiteB";
constexpr const char* SC = "NumEditSeiteC";
constexpr const char* WA = "NumEditAlpha";
constexpr const char* WB = "NumEditBeta";
constexpr const char* WG = "NumEditGamma";
constexpr const char* FL = "NumEditFlaeche";

// Entering a field computes: after the last value the user clicks into a.
const Seite kRechtwDreieck{
    "ToolButt_RD", "ButtonDreiNeu", {SA, SB}, {SA, SB, SC, WA, WB, "NumEditRDhoehe", FL}};

INSTANTIATE_TEST_SUITE_P(
    RechtwDreieck, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kRechtwDreieck,
        {
            {"ab", nullptr, {{SA, "2.5"}, {SB, "3.7"}}, {{SC, "4.465"}, {WA, "34.046"}, {FL, "4.625"}}},
            {"bc", nullptr, {{SB, "3.7"}, {SC, "5.3"}}, {{SA, "3.795"}, {WB, "44.276"}, {FL, "7.020"}}},
            {"ac", nullptr, {{SA, "2.5"}, {SC, "5.3"}}, {{SB, "4.673"}, {WA, "28.145"}, {FL, "5.842"}}},
            {"aAlpha", nullptr, {{SA, "2.5"}, {WA, "31.7"}}, {{SB, "4.048"}, {SC, "4.758"}, {WB, "58.300"}}},
            {"bAlpha", nullptr, {{SB, "3.7"}, {WA, "31.7"}}, {{SA, "2.285"}, {SC, "4.349"}, {FL, "4.228"}}},
            {"cAlpha", nullptr, {{SC, "5.3"}, {WA, "31.7"}}, {{SA, "2.785"}, {SB, "4.509"}, {FL, "6.279"}}},
            {"aBeta", nullptr, {{SA, "2.5"}, {WB, "58.3"}}, {{SB, "4.048"}, {SC, "4.758"}, {WA, "31.700"}}},
            {"bBeta", nullptr, {{SB, "3.7"}, {WB, "58.3"}}, {{SA, "2.285"}, {SC, "4.349"}, {FL, "4.228"}}},
            {"cBeta", nullptr, {{SC, "5.3"}, {WB, "58.3"}}, {{SA, "2.785"}, {SB, "4.509"}, {FL, "6.279"}}},
        })),
    Name);

const Seite kBelDreieck{"ToolButt_SD", "ButtonDreiNeu", {SA, SB}, {SA, SB, SC, WA, WB, WG, FL}};

// Sides 4.3, 5.1, 6.2 and their enclosed angles; the angles 41.7, 53.9 and
// 84.4 with each side.
INSTANTIATE_TEST_SUITE_P(
    BelDreieck, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kBelDreieck,
        {
            {"abc", nullptr, {{SA, "4.3"}, {SB, "5.1"}, {SC, "6.2"}}, {{WA, "43.385"}, {WB, "54.557"}, {FL, "10.860"}}},
            {"abGamma", nullptr, {{SA, "4.3"}, {SB, "5.1"}, {WG, "71.3"}}, {{SC, "5.517"}, {WA, "47.583"}, {FL, "10.386"}}},
            {"acBeta", nullptr, {{SA, "4.3"}, {SC, "6.2"}, {WB, "53.9"}}, {{SB, "5.051"}, {WG, "82.641"}, {FL, "10.771"}}},
            {"bcAlpha", nullptr, {{SB, "5.1"}, {SC, "6.2"}, {WA, "41.7"}}, {{SA, "4.151"}, {WB, "54.813"}, {FL, "10.517"}}},
            {"aAlphaBeta", nullptr, {{SA, "4.3"}, {WA, "41.7"}, {WB, "53.9"}}, {{SB, "5.223"}, {SC, "6.433"}, {FL, "11.175"}}},
            {"aAlphaGamma", nullptr, {{SA, "4.3"}, {WA, "41.7"}, {WG, "84.4"}}, {{SB, "5.223"}, {SC, "6.433"}, {WB, "53.900"}}},
            {"aBetaGamma", nullptr, {{SA, "4.3"}, {WB, "53.9"}, {WG, "84.4"}}, {{SB, "5.223"}, {SC, "6.433"}, {WA, "41.700"}}},
            {"bAlphaBeta", nullptr, {{SB, "5.1"}, {WA, "41.7"}, {WB, "53.9"}}, {{SA, "4.199"}, {SC, "6.282"}, {FL, "10.656"}}},
            {"bAlphaGamma", nullptr, {{SB, "5.1"}, {WA, "41.7"}, {WG, "84.4"}}, {{SA, "4.199"}, {SC, "6.282"}, {WB, "53.900"}}},
            {"bBetaGamma", nullptr, {{SB, "5.1"}, {WB, "53.9"}, {WG, "84.4"}}, {{SA, "4.199"}, {SC, "6.282"}, {WA, "41.700"}}},
            {"cAlphaBeta", nullptr, {{SC, "6.2"}, {WA, "41.7"}, {WB, "53.9"}}, {{SA, "4.144"}, {SB, "5.034"}, {FL, "10.380"}}},
            {"cAlphaGamma", nullptr, {{SC, "6.2"}, {WA, "41.7"}, {WG, "84.4"}}, {{SA, "4.144"}, {SB, "5.034"}, {WB, "53.900"}}},
            {"cBetaGamma", nullptr, {{SC, "6.2"}, {WB, "53.9"}, {WG, "84.4"}}, {{SA, "4.144"}, {SB, "5.034"}, {WA, "41.700"}}},
        })),
    Name);

// ---- Circle segment -----------------------------------------------------------------------

constexpr const char* KR = "NumEditKA_Radius";
constexpr const char* KW = "NumEditKR_Alpha";
constexpr const char* KS = "NumEditKR_Sehne";
constexpr const char* KB = "NumEditKR_Bogen";
constexpr const char* KH = "NumEditKR_Hoehe";

const Seite kKreisabschnitt{"ToolButt_Kreisab", "ButtonKrNeu", {KR, KW}, {KR, KW, KS, KB, KH}};

INSTANTIATE_TEST_SUITE_P(
    Kreisabschnitt, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kKreisabschnitt,
        {
            {"rAlpha", nullptr, {{KR, "10.3"}, {KW, "63.7"}}, {{KS, "10.871"}, {KB, "11.451"}, {KH, "1.551"}}},
            {"alphaS", nullptr, {{KW, "63.7"}, {KS, "9.1"}}, {{KR, "8.622"}, {KB, "9.586"}, {KH, "1.298"}}},
            {"alphaH", nullptr, {{KW, "63.7"}, {KH, "1.7"}}, {{KR, "11.291"}, {KS, "11.916"}, {KB, "12.553"}}},
            {"hS", nullptr, {{KH, "1.7"}, {KS, "9.1"}}, {{KR, "6.939"}, {KW, "81.948"}, {KB, "9.925"}}},
            {"hR", nullptr, {{KH, "1.7"}, {KR, "10.3"}}, {{KW, "66.778"}, {KS, "11.337"}, {KB, "12.005"}}},
            {"rS", nullptr, {{KR, "10.3"}, {KS, "9.1"}}, {{KW, "52.431"}, {KB, "9.425"}, {KH, "1.059"}}},
            {"bAlpha", nullptr, {{KB, "12.3"}, {KW, "63.7"}}, {{KR, "11.063"}, {KS, "11.676"}, {KH, "1.666"}}},
            {"bR", nullptr, {{KB, "12.3"}, {KR, "10.3"}}, {{KW, "68.421"}, {KS, "11.582"}, {KH, "1.782"}}},
        })),
    Name);

// ---- Belt ------------------------------------------------------------------------------------

constexpr const char* R1 = "NumEdi_RiemD1";
constexpr const char* R2 = "NumEdi_RiemD2";
constexpr const char* RL = "NumEdi_RiemL";
constexpr const char* RT = "NumEdi_riemlang";
constexpr const char* RI = "NumEdi_D1zu";

// Leaving a field computes. D1 x i = 234.497655 shows as 234.498, and
// D2 / i = 123.456750... as 123.457: a diameter derived from the ratio enters
// the belt at its own value.
const Seite kRiemen{"ToolButt_Riem", "ButtonRiemNeu", {"ButtonRiemNeu", "ButtonRiemNeu"}, {R1, R2, RL, RT, RI}};

INSTANTIATE_TEST_SUITE_P(
    Riemen, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kRiemen,
        {
            {"D1D2L", nullptr, {{R1, "99.999"}, {R2, "234.498"}, {RL, "300"}}, {{RT, "1140.566"}, {RI, "2.345"}}},
            {"D1D2T", nullptr, {{R1, "99.999"}, {R2, "234.498"}, {RT, "1000"}}, {{RL, "227.262"}, {RI, "2.345"}}},
            {"D1iL", nullptr, {{R1, "99.999"}, {RI, "2.345"}, {RL, "300"}}, {{R2, "234.498"}, {RT, "1140.565"}}},
            {"D1iT", nullptr, {{R1, "99.999"}, {RI, "2.345"}, {RT, "1000"}}, {{R2, "234.498"}, {RL, "227.262"}}},
            {"D2iL", nullptr, {{R2, "152.716"}, {RI, "1.237"}, {RL, "300"}}, {{R1, "123.457"}, {RT, "1034.525"}}},
            {"D2iT", nullptr, {{R2, "152.716"}, {RI, "1.237"}, {RT, "1000"}}, {{R1, "123.457"}, {RL, "282.716"}}},
        })),
    Name);

// ---- Density ---------------------------------------------------------------------------------

constexpr const char* DR = "NumEdit_Vorschlag";
constexpr const char* DA = "Num_Dichte_A";
constexpr const char* DH = "Num_Dichte_H";
constexpr const char* DV = "Num_Dichte_V";
constexpr const char* DT = "Num_Dichte_to";
constexpr const char* DK = "Num_Dichte_kg";
constexpr const char* DG = "Num_Dichte_gr";

// The density typed before or after the body: a standing result follows it.
// Unit dm, so the weight in kg is the volume times the density.
const Seite kDichte{
    "ToolButt_Dichte", "Button_NeuDichte", {"Button_NeuDichte", "Button_NeuDichte"}, {DR, DA, DH, DV, DT, DK, DG}};

INSTANTIATE_TEST_SUITE_P(
    Dichte, Reihenfolge,
    ::testing::ValuesIn(Tabelle(
        kDichte,
        {
            {"rhoAh", nullptr, {{DR, "7.777"}, {DA, "2.345"}, {DH, "3.21"}}, {{DV, "7.527"}, {DK, "58.541"}, {DT, "0.059"}}},
            {"rhoV", nullptr, {{DR, "7.777"}, {DV, "7.52"}}, {{DK, "58.483"}, {DG, "58483.040"}}},
            {"rhoT", nullptr, {{DR, "7.777"}, {DT, "0.012"}}, {{DV, "1.543"}, {DK, "12.000"}, {DG, "12000.000"}}},
            {"rhoKg", nullptr, {{DR, "7.777"}, {DK, "1.234"}}, {{DV, "0.159"}, {DT, "0.001"}, {DG, "1234.000"}}},
            {"rhoG", nullptr, {{DR, "7.777"}, {DG, "1234.5"}}, {{DV, "0.159"}, {DT, "0.001"}, {DK, "1.235"}}},
        })),
    Name);

}  // namespace
}  // namespace cf::test
