// Page "Trapez" through the live window: the exits compute and lock, the two
// focus jumps, NEW, refusals with what they keep, the runs locked beside a
// result, the unit switch, and the polygon's length field kept out of it.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/trapez.h"
#include "modules/trapez_passt.h"
#include "modules/ueberbestimmt.h"
#include "platform/meldung.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

const char* const kEingaben[] = {"Num_TR_L1",    "Num_TR_L2",   "Num_TR_LM",    "Num_TR_Breit",
                                 "Num_TR_A",     "Num_TR_Alpha", "Num_TR_Beta", "Num_TR_Gamma",
                                 "Num_TR_Delta", "Num_TR_X1",   "Num_TR_X2"};

// What the page's cases compute from a typed set (angles in degrees): the
// sides from the typed ones or from the typed Lm, Lm and the area from the
// typed values where they were not typed, the height from the area and Lm,
// the angles from the typed ones, the typed runs or (with none) the
// isosceles trapeze, each run from its angle, the other angle at L1 from
// what the sides leave its leg. Typed values are taken as typed.
TrapezWerte AusGetipptem(std::map<TrapezFeld, long double> t)
{
    using F = TrapezFeld;
    const long double grad = 180 / std::acos(-1.0L);
    const auto kot = [&](long double w) { return w >= 90 ? 0.0L : 1 / std::tan(w / grad); };
    const auto hat = [&](F f) { return t.count(f) > 0; };
    TrapezWerte w;
    for (const auto& [f, v] : t)
        w[f] = v;
    if (!hat(F::Alpha) && hat(F::Delta))
        w[F::Alpha] = 180 - w[F::Delta];
    if (!hat(F::Beta) && hat(F::Gamma))
        w[F::Beta] = 180 - w[F::Gamma];
    const bool beideWinkel = w[F::Alpha] > 0 && w[F::Beta] > 0;
    if (beideWinkel && !hat(F::L1) && !hat(F::L2)) {
        if (!hat(F::Lm))
            w[F::Lm] = w[F::A] / w[F::B];
        if (!hat(F::B))
            w[F::B] = w[F::A] / w[F::Lm];
        w[F::L1] = w[F::B] / 2 * (kot(w[F::Alpha]) + kot(w[F::Beta])) + w[F::Lm];
        w[F::L2] = 2 * w[F::Lm] - w[F::L1];
    } else {
        if (!hat(F::L2) && hat(F::Lm))
            w[F::L2] = 2 * w[F::Lm] - w[F::L1];
        if (!hat(F::L1) && hat(F::Lm))
            w[F::L1] = 2 * w[F::Lm] - w[F::L2];
        if (!hat(F::L2) && !hat(F::Lm))
            w[F::L2] = 2 * w[F::A] / w[F::B] - w[F::L1];
        if (!hat(F::L1) && !hat(F::Lm))
            w[F::L1] = 2 * w[F::A] / w[F::B] - w[F::L2];
        if (!hat(F::Lm))
            w[F::Lm] = (w[F::L1] + w[F::L2]) / 2;
        if (!hat(F::B))
            w[F::B] = w[F::A] / w[F::Lm];
    }
    if (!hat(F::A))
        w[F::A] = w[F::Lm] * w[F::B];
    const long double b = w[F::B], ueber = w[F::L1] - w[F::L2];
    const auto winkel = [&](long double lauf) { return lauf > 0 ? std::atan(b / lauf) * grad : 90.0L; };
    if (hat(F::X1))
        w[F::Alpha] = winkel(w[F::X1]);
    if (hat(F::X2))
        w[F::Beta] = winkel(w[F::X2]);
    if (w[F::Alpha] == 0 && w[F::Beta] == 0)
        w[F::Alpha] = w[F::Beta] = winkel(ueber / 2);
    if (w[F::Beta] == 0)
        w[F::Beta] = winkel(ueber - b * kot(w[F::Alpha]));
    if (w[F::Alpha] == 0)
        w[F::Alpha] = winkel(ueber - b * kot(w[F::Beta]));
    if (!hat(F::X1))
        w[F::X1] = b * kot(w[F::Alpha]);
    if (!hat(F::X2))
        w[F::X2] = b * kot(w[F::Beta]);
    if (!hat(F::Delta))
        w[F::Delta] = 180 - w[F::Alpha];
    if (!hat(F::Gamma))
        w[F::Gamma] = 180 - w[F::Beta];
    const auto schenkel = [&](long double x) { return std::sqrt(x * x + b * b); };
    w[F::U] = w[F::L1] + w[F::L2] + schenkel(w[F::X1]) + schenkel(w[F::X2]);
    return w;
}

class TrapezSeite : public SeitenTest {
protected:
    void Starten()
    {
        f->ToolKnopf(N("ToolButt_Trapez"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulTrapez);
    }
    void Gleichschenklig()
    {
        Tippen("Num_TR_L1", QStringLiteral("10"));
        Tippen("Num_TR_L2", QStringLiteral("6"));
        Tippen("Num_TR_Breit", QStringLiteral("4"));
    }
    bool Gesperrt(const char* name) const { return Feld(name)->isReadOnly(); }
    bool HatFokus(const char* name) const { return QApplication::focusWidget() == f->Widget(N(name)); }
    void Betreten(const char* name)
    {
        f->Widget(N(name))->setFocus(Qt::TabFocusReason);
        Abarbeiten();
    }
    std::string BoxText(size_t i = 0) const { return boxen.boxen.at(i).text.toStdString(); }

    // Every value the page computes follows from the typed values as typed
    // (`getippt`: the text typed and the decimals it was typed at; angles
    // in degrees), by the formulas of the page's cases: from all of them, or
    // with one value too many from all but the one left over, which stands
    // as typed; or, where the typed values lie at the edges of their
    // rounding so that no such way keeps the rest within it, the values are
    // one trapeze within the rounding of every typed value. In its slot at
    // full precision, in its field within half a unit of the digits shown;
    // and each typed value, recomputed from the values as the fields show
    // them, agrees with its own within half a unit of its last digit: what
    // the page shows is one trapeze.
    using Getippt = std::map<std::string, std::pair<std::string, int>>;
    void FolgtAusGetipptem(const Getippt& getippt, const std::string& name) const
    {
        const double* const slots[] = {&G.Wert1,      &G.Wert2,      &G.Wert3,      &G.Wert4,
                                       &G.FlaecheA,   &G.AlphaWinkel, &G.BetaWinkel, &G.GammaWinkel,
                                       &G.DeltaWinkel, &G.Wert5,     &G.Wert6,       &G.Wert7};
        std::map<TrapezFeld, long double> typ;
        for (int i = 0; i < 11; ++i)
            if (const auto t = getippt.find(kEingaben[i]); t != getippt.end())
                typ[static_cast<TrapezFeld>(i)] = *TextZuZahl(t->second.first, '.');
        const auto stimmt = [&](const TrapezWerte& soll) {
            for (int i = 0; i < 12; ++i) {
                const double wert = static_cast<double>(soll.w[static_cast<size_t>(i)]);
                if (!(std::fabs(*slots[i] - wert) <= 1e-9 * std::max(1.0, std::fabs(wert))))
                    return false;
            }
            return true;
        };
        bool gefunden = stimmt(AusGetipptem(typ));
        for (const auto& [uebrig, wert] : typ) {
            std::map<TrapezFeld, long double> ohne = typ;
            ohne.erase(uebrig);
            TrapezWerte soll = AusGetipptem(ohne);
            soll[uebrig] = wert;
            gefunden = gefunden || stimmt(soll);
        }
        TrapezWerte slotWerte, typHalb;
        for (int i = 0; i < 12; ++i) {
            slotWerte.w[static_cast<size_t>(i)] = *slots[i];
            if (i < 11)
                if (const auto t = getippt.find(kEingaben[i]); t != getippt.end())
                    typHalb.w[static_cast<size_t>(i)] = HalbeEinheit(t->second.second);
        }
        const std::string widersprueche = cf::test::TrapezWidersprueche(slotWerte, typHalb);
        if (!gefunden && !widersprueche.empty()) {
            std::string slotText = " (" + widersprueche + ")";
            for (int i = 0; i < 12; ++i)
                slotText += std::string(" ") + (i < 11 ? kEingaben[i] : "Num_TR_U") + "=" + std::to_string(*slots[i]);
            ADD_FAILURE() << "no typed set gives the slots" << slotText << ", " << name;
        }
        TrapezWerte gezeigt, halb;
        for (int i = 0; i < 12; ++i) {
            const auto f = static_cast<TrapezFeld>(i);
            const char* feld = i < 11 ? kEingaben[i] : "Num_TR_U";
            if (i < 11)
                if (const auto t = getippt.find(feld); t != getippt.end()) {
                    // its text: as typed, in the format of the rounding (the callers check)
                    gezeigt[f] = typ[f];
                    halb[f] = HalbeEinheit(t->second.second);
                    continue;
                }
            const std::string t = Text(feld);
            const size_t punkt = t.find('.');
            const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(t.size() - punkt - 1);
            if (t.empty() && *slots[i] == 0 && (f == TrapezFeld::X1 || f == TrapezFeld::X2))
                continue;  // the run of an upright leg: 0, left empty
            ASSERT_FALSE(t.empty()) << feld << ", " << name;
            gezeigt[f] = *TextZuZahl(t, '.');
            halb[f] = HalbeEinheit(stellen);
            EXPECT_NEAR(static_cast<double>(gezeigt[f]), *slots[i], HalbeEinheit(stellen) + 1e-9)
                << feld << " shows " << t << ", " << name;
        }
        EXPECT_EQ(cf::test::TrapezWidersprueche(gezeigt, halb), "") << name;
    }

    // The carried block states the volume as the area times the body length:
    // on the numbers it shows, within their rounding.
    void VolumenZeileStimmt(const std::string& block, const std::string& name) const
    {
        const auto zahl = [&](const std::vector<std::string>& anfaenge) -> std::pair<long double, int> {
            for (const std::string& a : anfaenge) {
                const size_t p = block.find(a);
                if (p == std::string::npos)
                    continue;
                const size_t ende = block.find('\n', p);
                const std::string t = block.substr(p + a.size(), ende - p - a.size());
                const size_t punkt = t.find('.');
                return {*TextZuZahl(t, '.'), punkt == std::string::npos ? 0 : static_cast<int>(t.size() - punkt - 1)};
            }
            ADD_FAILURE() << "no line " << anfaenge[0] << " in " << block << ", " << name;
            return {0, 0};
        };
        const auto [flaeche, fs] = zahl({"Fläche A = ", "Area A = "});
        const auto [laenge, ls] = zahl({"Länge des Körpers = ", "Length of the body = "});
        const auto [volumen, vs] = zahl({"Volumen des Körpers = ", "Volume of the body = "});
        EXPECT_NEAR(static_cast<double>(volumen), static_cast<double>(flaeche * laenge),
                    HalbeEinheit(vs) + HalbeEinheit(fs) * static_cast<double>(laenge)
                        + HalbeEinheit(ls) * static_cast<double>(flaeche) + 1e-9)
            << name;
    }

    FakeMeldungen boxen;
};

TEST_F(TrapezSeite, ExitsComputeTheIsoscelesTrapezeAndLock)
{
    Starten();
    EXPECT_FALSE(Frei("BitBtnTrapez"));
    EXPECT_TRUE(Gesperrt("Num_TR_U"));
    Gleichschenklig();
    EXPECT_EQ(Text("Num_TR_LM"), "8.000");
    EXPECT_EQ(Text("Num_TR_A"), "32.000");
    EXPECT_EQ(Text("Num_TR_Alpha"), "63.435");
    EXPECT_EQ(Text("Num_TR_Beta"), "63.435");
    EXPECT_EQ(Text("Num_TR_Gamma"), "116.565");
    EXPECT_EQ(Text("Num_TR_Delta"), "116.565");
    EXPECT_EQ(Text("Num_TR_X1"), "2.000");
    EXPECT_EQ(Text("Num_TR_X2"), "2.000");
    EXPECT_EQ(Text("Num_TR_U"), "24.944");
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(G.SkizzenArt, 1);
    EXPECT_DOUBLE_EQ(G.Wert1, 10);
    EXPECT_NEAR(G.DeltaWinkel, 116.56505117707799, 1e-9);
    EXPECT_NEAR(G.Wert7, 16 + 2 * std::sqrt(20.0), 1e-9);
    for (const char* n : kEingaben)
        EXPECT_TRUE(Gesperrt(n)) << n;
    // The perimeter stays a result; the body length opens as an input.
    EXPECT_TRUE(Gesperrt("Num_TR_U"));
    EXPECT_FALSE(Gesperrt("Num_Tr_lang"));
    EXPECT_TRUE(Frei("BitBtnTrapez"));
    EXPECT_TRUE(Frei("Label_Tr_lang"));
    EXPECT_TRUE(HatFokus("Button_NEU_Trapez"));
    EXPECT_TRUE(boxen.boxen.empty());
}

// The paint box shows the marking of the field being typed: the left
// extension line of X1, the hatch of the area, nothing red on NEW; and the
// isosceles variant after a result.
TEST_F(TrapezSeite, SketchMarksTheFocusedFieldInRed)
{
    Starten();
    TPaintBox* box = f->Komp<TPaintBox>(N("PaintBoxTrapez"));
    ASSERT_NE(box, nullptr);
    const int cx = box->width() / 2, cy = box->height() / 2;
    auto rot = [box](int x, int y) { return box->Bild().pixel(x, y) == qRgb(255, 0, 0); };

    Betreten("Num_TR_X1");
    EXPECT_EQ(G.MarkierungNr, 10);
    EXPECT_TRUE(rot(cx - 110, cy));
    Betreten("Num_TR_A");
    EXPECT_EQ(G.MarkierungNr, 5);
    EXPECT_FALSE(rot(cx - 110, cy));
    int schraffiert = 0;
    for (int x = cx - 30; x <= cx + 30; ++x)
        schraffiert += rot(x, cy + 20) ? 1 : 0;
    EXPECT_GT(schraffiert, 5);
    Betreten("Button_NEU_Trapez");
    EXPECT_EQ(G.MarkierungNr, 0);
    for (int x = cx - 30; x <= cx + 30; ++x)
        EXPECT_FALSE(rot(x, cy + 20)) << x;

    // The top side's left end: 82 left of the centre, 77 when isosceles.
    auto schwarz = [box](int x, int y) { return box->Bild().pixel(x, y) == qRgb(0, 0, 0); };
    EXPECT_TRUE(schwarz(cx - 82, cy - 70));
    Gleichschenklig();
    ASSERT_EQ(G.ModulBerechnet, 1);
    EXPECT_FALSE(schwarz(cx - 82, cy - 70));
    EXPECT_TRUE(schwarz(cx - 77, cy - 70));
}

TEST_F(TrapezSeite, CarryWritesTheFieldsAndTheVolume)
{
    Starten();
    Gleichschenklig();
    Tippen("Num_Tr_lang", QStringLiteral("100"));
    Klick("BitBtnTrapez");
    const QString liste = f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString();
    for (const char* zeile : {"Trapez\n", "Große Seitenlänge L1 = 10.000\n", "X2 = 2.000\n", "Delta = 116.565\n",
                              "Umfang = 24.944\n", "Länge des Körpers = 100.000\n", "Volumen des Körpers = 3200.000"})
        EXPECT_TRUE(liste.contains(QString::fromUtf8(zeile))) << zeile << "\n" << liste.toStdString();
}

TEST_F(TrapezSeite, NewClearsAndFreesTheRunsAgain)
{
    Starten();
    Gleichschenklig();
    ASSERT_EQ(G.ModulBerechnet, 1);
    Klick("Button_NEU_Trapez");
    for (const char* n : kEingaben) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    EXPECT_EQ(Text("Num_TR_U"), "");
    EXPECT_TRUE(Gesperrt("Num_TR_U"));
    EXPECT_TRUE(Gesperrt("Num_Tr_lang"));
    EXPECT_FALSE(Frei("BitBtnTrapez"));
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(G.SkizzenArt, 0);
    EXPECT_EQ(G.Wert1, 0);
    EXPECT_TRUE(HatFokus("Num_TR_L1"));
}

TEST_F(TrapezSeite, FocusJumpsOnlyWhileNothingIsComputed)
{
    Starten();
    Tippen("Num_TR_L1", QStringLiteral("10"));
    Tippen("Num_TR_L2", QStringLiteral("6"));
    Betreten("Num_TR_LM");
    EXPECT_TRUE(HatFokus("Num_TR_Breit")) << "Lm follows from L1 and L2";
    Tippen("Num_TR_Breit", QStringLiteral("4"));
    ASSERT_EQ(G.ModulBerechnet, 1);
    Betreten("Num_TR_LM");
    EXPECT_TRUE(HatFokus("Num_TR_LM"));
    Betreten("Num_TR_A");
    EXPECT_TRUE(HatFokus("Num_TR_A"));
}

TEST_F(TrapezSeite, AreaJumpsToAlphaOnceLmAndHeightAreKnown)
{
    Starten();
    Tippen("Num_TR_LM", QStringLiteral("8"));
    Tippen("Num_TR_Breit", QStringLiteral("4"));
    ASSERT_EQ(G.ModulBerechnet, 0);
    Betreten("Num_TR_A");
    EXPECT_TRUE(HatFokus("Num_TR_Alpha"));
}

TEST_F(TrapezSeite, EnterInDeltaGoesBackToL1)
{
    Starten();
    Betreten("Num_TR_Delta");
    QTest::keyClick(Feld("Num_TR_Delta"), Qt::Key_Return);
    Abarbeiten();
    EXPECT_TRUE(HatFokus("Num_TR_L1"));
}

TEST_F(TrapezSeite, L2AboveL1ClearsThePageButKeepsL1)
{
    Starten();
    Tippen("Num_TR_L1", QStringLiteral("5"));
    Tippen("Num_TR_L2", QStringLiteral("8"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_NE(BoxText().find("Die Seite L2 ist größer wie die Seite L1 !"), std::string::npos) << BoxText();
    EXPECT_EQ(Text("Num_TR_L1"), "5.000");
    EXPECT_EQ(Text("Num_TR_L2"), "");
    EXPECT_EQ(G.ModulBerechnet, 0);
}

TEST_F(TrapezSeite, AlphaBelowItsMinimumNamesTheLimit)
{
    Starten();
    Tippen("Num_TR_L1", QStringLiteral("10"));
    Tippen("Num_TR_L2", QStringLiteral("6"));
    Tippen("Num_TR_Alpha", QStringLiteral("40"));
    EXPECT_EQ(Text("Num_TR_Delta"), "140.000");
    EXPECT_TRUE(Gesperrt("Num_TR_X1")) << "the run follows from the angle";
    Tippen("Num_TR_Breit", QStringLiteral("4"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_NE(BoxText().find("Der Winkel Alpha ist zu klein. Er kann zwischen 45"), std::string::npos)
        << BoxText();
    EXPECT_NE(BoxText().find("0001 und 90° liegen !"), std::string::npos) << BoxText();
    EXPECT_EQ(Text("Num_TR_Alpha"), "");
    EXPECT_EQ(Text("Num_TR_Delta"), "");
    EXPECT_EQ(Text("Num_TR_L1"), "10.000");
    EXPECT_EQ(Text("Num_TR_Breit"), "4.000");
    EXPECT_TRUE(HatFokus("Num_TR_Alpha"));
    EXPECT_EQ(G.ModulBerechnet, 0);
}

TEST_F(TrapezSeite, EnglishRefusalInGon)
{
    f->ENEnglisch1Click(nullptr);
    f->Aktion(N("Vollkreis400"))->trigger();
    Abarbeiten();
    Starten();
    boxen.boxen.clear();  // the switch's own notice
    Tippen("Num_TR_Alpha", QStringLiteral("105"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_NE(BoxText().find("The angle Alpha must be less than or equal to 100 gon!"), std::string::npos)
        << BoxText();
    EXPECT_TRUE(HatFokus("Num_TR_Alpha"));
}

// A run typed over its derived value gives one value too many: when the sides
// do not add up, that value goes and is asked for again, the rest stays and
// the next exit computes from it.
TEST_F(TrapezSeite, RunsThatDoNotAddUpRefuseTheValueJustTyped)
{
    Starten();
    Tippen("Num_TR_L1", QStringLiteral("10"));
    Tippen("Num_TR_L2", QStringLiteral("6"));
    Tippen("Num_TR_X1", QStringLiteral("1"));
    EXPECT_EQ(Text("Num_TR_X2"), "3.000");
    Tippen("Num_TR_X2", QStringLiteral("1"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_NE(BoxText().find("Die Seiten L2 + X1 + X2 muß gleich der Seite L1 sein !"), std::string::npos)
        << BoxText();
    EXPECT_EQ(Text("Num_TR_X2"), "");
    EXPECT_TRUE(HatFokus("Num_TR_X2"));
    EXPECT_EQ(Text("Num_TR_L1"), "10.000");
    EXPECT_EQ(Text("Num_TR_L2"), "6.000");
    EXPECT_EQ(Text("Num_TR_X1"), "1.000");
    EXPECT_EQ(G.ModulBerechnet, 0);

    Tippen("Num_TR_Breit", QStringLiteral("4"));
    EXPECT_EQ(boxen.boxen.size(), 1u) << BoxText(boxen.boxen.size() - 1);
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(Text("Num_TR_X2"), "3.000");
    EXPECT_EQ(Text("Num_TR_A"), "32.000");
}

TEST_F(TrapezSeite, RightTrapezeFromAlphaAtItsMinimum)
{
    Starten();
    Tippen("Num_TR_L1", QStringLiteral("10"));
    Tippen("Num_TR_L2", QStringLiteral("6"));
    Tippen("Num_TR_Alpha", QStringLiteral("45"));
    Tippen("Num_TR_Breit", QStringLiteral("4"));
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(Text("Num_TR_Beta"), "90.000");
    EXPECT_EQ(Text("Num_TR_X1"), "4.000");
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(G.SkizzenArt, 0);
}

TEST_F(TrapezSeite, UnitSwitchClearsThePage)
{
    Starten();
    Gleichschenklig();
    ASSERT_EQ(G.ModulBerechnet, 1);
    f->Aktion(N("Vollkreis400"))->trigger();
    Abarbeiten();
    EXPECT_EQ(G.ModulBerechnet, 0);
    for (const char* n : kEingaben)
        EXPECT_EQ(Text(n), "") << n;
}

TEST_F(TrapezSeite, PolygonLengthFieldLeavesTheTrapezeAlone)
{
    Starten();
    Tippen("Num_TR_L1", QStringLiteral("10"));
    f->ToolKnopf(N("ToolButt_beliebigVieleck"))->click();
    Abarbeiten();
    ASSERT_EQ(G.ModulNr, ModulBVieleck);
    G.Wert1 = 7;
    G.Wert3 = 1;
    G.Wert4 = 1;
    G.ModulBerechnet = 0;
    TNumEdit* bneck = Feld("NumEdi_Bneck");
    if (!bneck->isVisible())
        GTEST_SKIP() << "the polygon's length field is not shown in this view";
    Tippen("NumEdi_Bneck", QStringLiteral("3"));
    EXPECT_EQ(G.Wert1, 7);
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(G.ModulNr, ModulBVieleck);
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_FALSE(HatFokus("Num_TR_Alpha"));
    // The trapeze page kept what was typed there.
    EXPECT_EQ(Text("Num_TR_L1"), "10.000");
}

// ---- One trapeze on the screen ------------------------------------------------------

// Sets typed as a user would, whose last value completes them: the result
// stands with no box, NEW has the focus, and what the fields show is one
// trapeze with the typed values. The run left between sides typed to four
// decimals comes from them, not from b over the tangent of the angle typed
// to three (20.7379); a Beta below the smallest angle the rounded area,
// height and short side seem to allow is a right trapeze within their
// rounding, not a refusal.
struct EineFigurFall {
    const char* name;
    int stellen;
    std::vector<std::vector<std::pair<const char*, const char*>>> reihenfolgen;
    std::vector<std::pair<const char*, const char*>> erwartet;
};

class TrapezEineFigurSeite : public TrapezSeite, public ::testing::WithParamInterface<EineFigurFall> {};

TEST_P(TrapezEineFigurSeite, ResultShowsOneTrapeze)
{
    const EineFigurFall& c = GetParam();
    Starten();
    RundungWaehlen(f, c.stellen);
    Abarbeiten();
    for (const auto& reihe : c.reihenfolgen) {
        Klick("Button_NEU_Trapez");
        boxen.boxen.clear();
        std::string name = std::string(c.name) + " typed as";
        Getippt getippt;
        for (const auto& [feld, text] : reihe) {
            Tippen(feld, QString::fromLatin1(text));
            name += std::string(" ") + feld;
            const std::string n = feld;
            const bool winkel = n == "Num_TR_Alpha" || n == "Num_TR_Beta" || n == "Num_TR_Gamma" || n == "Num_TR_Delta";
            getippt[feld] = {text, winkel ? 3 : c.stellen};
        }
        ASSERT_TRUE(boxen.boxen.empty()) << name << ": " << BoxText();
        EXPECT_EQ(G.ModulBerechnet, 1) << name;
        EXPECT_TRUE(HatFokus("Button_NEU_Trapez")) << name;
        for (const auto& [feld, text] : c.erwartet)
            EXPECT_EQ(Text(feld), text) << feld << ", " << name;
        FolgtAusGetipptem(getippt, name);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezEineFigurSeite,
    ::testing::Values(
        EineFigurFall{"RunFromTheSidesBesideTheRoughAngle", 4,
                      {{{"Num_TR_Beta", "76.594"}, {"Num_TR_X1", "94.0130"}, {"Num_TR_L1", "164.7744"},
                        {"Num_TR_L2", "50.0227"}, {"Num_TR_Breit", "87.0082"}},
                       {{"Num_TR_L1", "164.7744"}, {"Num_TR_L2", "50.0227"}, {"Num_TR_X1", "94.0130"},
                        {"Num_TR_Beta", "76.594"}, {"Num_TR_Breit", "87.0082"}}},
                      {{"Num_TR_X2", "20.7387"}, {"Num_TR_Alpha", "42.784"}, {"Num_TR_Beta", "76.594"}}},
        EineFigurFall{"BetaBelowTheSeemingMinimum", 2,
                      {{{"Num_TR_Breit", "46.44"}, {"Num_TR_A", "11926.56"}, {"Num_TR_Beta", "20.122"},
                        {"Num_TR_L2", "193.46"}},
                       {{"Num_TR_L2", "193.46"}, {"Num_TR_Beta", "20.122"}, {"Num_TR_A", "11926.56"},
                        {"Num_TR_Breit", "46.44"}}},
                      {{"Num_TR_Alpha", "90.000"}, {"Num_TR_Delta", "90.000"}, {"Num_TR_Beta", "20.122"},
                       {"Num_TR_L1", "320.20"}, {"Num_TR_X2", "126.74"}}}),
    [](const ::testing::TestParamInfo<EineFigurFall>& i) { return std::string(i.param.name); });

// One run typed that fits between the sides (60 + 20 < 100) beside an angle
// at the other end whose run b does not allow: the box names the runs and
// the angles beside b, not the sides; b typed last goes and keeps the focus.
TEST_F(TrapezSeite, RunThatFitsTheSidesIsNotCalledTooLong)
{
    for (bool englisch : {false, true}) {
        if (englisch)
            f->ENEnglisch1Click(nullptr);
        Starten();
        Klick("Button_NEU_Trapez");
        boxen.boxen.clear();
        Tippen("Num_TR_L1", QStringLiteral("100"));
        Tippen("Num_TR_L2", QStringLiteral("60"));
        Tippen("Num_TR_X1", QStringLiteral("20"));
        Tippen("Num_TR_Beta", QStringLiteral("80"));
        Tippen("Num_TR_Breit", QStringLiteral("40"));
        ASSERT_EQ(boxen.boxen.size(), 1u);
        EXPECT_EQ(BoxText().find("L2 + X1"), std::string::npos) << BoxText();
        EXPECT_NE(BoxText().find(englisch ? "X1 and X2" : "Die Strecken X1 und X2 passen nicht"), std::string::npos)
            << BoxText();
        EXPECT_EQ(Text("Num_TR_Breit"), "");
        EXPECT_TRUE(HatFokus("Num_TR_Breit"));
        EXPECT_EQ(Text("Num_TR_X1"), "20.000");
        EXPECT_EQ(Text("Num_TR_Beta"), "80.000");
        EXPECT_EQ(G.ModulBerechnet, 0);
    }
}

// ---- Any typing order -------------------------------------------------------------

// A sufficient set of inputs, no part of which computes on its own, typed in
// every order: the page computes from what was typed, never from values it
// wrote after an earlier exit, so every order ends with the same texts.
struct ReihenfolgeFall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> eingaben;  // field, text typed
    bool ergebnis;                                              // a result stands at the end
    std::vector<std::pair<const char*, const char*>> erwartet;  // some of the texts every order shows
    // A field typed last in every order (the others in every order before
    // it), where a set typed in full earlier would already stand.
    const char* zuletzt = nullptr;
};

class TrapezReihenfolge : public TrapezSeite, public ::testing::WithParamInterface<ReihenfolgeFall> {};

TEST_P(TrapezReihenfolge, EveryOrderGivesTheSameFields)
{
    const ReihenfolgeFall& c = GetParam();
    Starten();
    std::vector<size_t> folge;
    size_t letzter = c.eingaben.size();
    for (size_t i = 0; i < c.eingaben.size(); ++i) {
        if (c.zuletzt && std::string(c.eingaben[i].first) == c.zuletzt)
            letzter = i;
        else
            folge.push_back(i);
    }
    std::map<std::string, std::string> erstes;
    int reihenfolgen = 0;
    do {
        std::string name;
        std::vector<size_t> reihe = folge;
        if (letzter < c.eingaben.size())
            reihe.push_back(letzter);
        for (size_t i : reihe) {
            Tippen(c.eingaben[i].first, QString::fromLatin1(c.eingaben[i].second));
            name += std::string(c.eingaben[i].first) + " ";
        }
        EXPECT_TRUE(boxen.boxen.empty()) << name << (boxen.boxen.empty() ? "" : BoxText());
        boxen.boxen.clear();
        EXPECT_EQ(G.ModulBerechnet, c.ergebnis ? 1 : 0) << name;
        std::map<std::string, std::string> texte;
        for (const char* n : kEingaben)
            texte[n] = Text(n);
        texte["Num_TR_U"] = Text("Num_TR_U");
        if (erstes.empty()) {
            erstes = texte;
            for (const auto& [feld, text] : c.erwartet)
                EXPECT_EQ(texte[feld], text) << feld;
        } else {
            for (const auto& [feld, text] : erstes)
                EXPECT_EQ(texte[feld], text) << feld << " typed as " << name;
        }
        ++reihenfolgen;
        Klick("Button_NEU_Trapez");
    } while (std::next_permutation(folge.begin(), folge.end()));
    EXPECT_GT(reihenfolgen, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezReihenfolge,
    ::testing::Values(
        ReihenfolgeFall{"ZweiWinkelHoeheFlaeche",
                        {{"Num_TR_Alpha", "60"}, {"Num_TR_Beta", "45"}, {"Num_TR_Breit", "3"}, {"Num_TR_A", "24"}},
                        true,
                        {{"Num_TR_L1", "10.366"}, {"Num_TR_L2", "5.634"}, {"Num_TR_LM", "8.000"},
                         {"Num_TR_X1", "1.732"}, {"Num_TR_X2", "3.000"}, {"Num_TR_U", "23.707"}}},
        ReihenfolgeFall{"ZweiWinkelHoeheMittlere",
                        {{"Num_TR_Alpha", "60"}, {"Num_TR_Beta", "45"}, {"Num_TR_Breit", "3"}, {"Num_TR_LM", "8"}},
                        true,
                        {{"Num_TR_L1", "10.366"}, {"Num_TR_L2", "5.634"}, {"Num_TR_A", "24.000"},
                         {"Num_TR_U", "23.707"}}},
        ReihenfolgeFall{"GegenwinkelHoeheFlaeche",
                        {{"Num_TR_Delta", "120"}, {"Num_TR_Gamma", "135"}, {"Num_TR_Breit", "3"}, {"Num_TR_A", "24"}},
                        true,
                        {{"Num_TR_L1", "10.366"}, {"Num_TR_Alpha", "60.000"}, {"Num_TR_Beta", "45.000"},
                         {"Num_TR_U", "23.707"}}},
        ReihenfolgeFall{"ZweiWinkelKurzeSeiteHoehe",
                        {{"Num_TR_Alpha", "60"}, {"Num_TR_Beta", "45"}, {"Num_TR_L2", "5"}, {"Num_TR_Breit", "3"}},
                        true,
                        {{"Num_TR_L1", "9.732"}, {"Num_TR_A", "22.098"}}},
        ReihenfolgeFall{"EinWinkelHoeheFlaeche",
                        {{"Num_TR_Alpha", "60"}, {"Num_TR_Breit", "3"}, {"Num_TR_A", "24"}},
                        false,
                        {{"Num_TR_X1", "1.732"}, {"Num_TR_Delta", "120.000"}, {"Num_TR_L1", ""},
                         {"Num_TR_X2", ""}}},
        ReihenfolgeFall{"Seiten",
                        {{"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_Breit", "4"}},
                        true,
                        {{"Num_TR_A", "32.000"}, {"Num_TR_Alpha", "63.435"}, {"Num_TR_U", "24.944"}}},
        ReihenfolgeFall{"LangeSeiteMittlereHoehe",
                        {{"Num_TR_L1", "10"}, {"Num_TR_LM", "8"}, {"Num_TR_Breit", "4"}},
                        true,
                        {{"Num_TR_L2", "6.000"}, {"Num_TR_X1", "2.000"}, {"Num_TR_U", "24.944"}}},
        ReihenfolgeFall{"KurzeSeiteHoeheFlaeche",
                        {{"Num_TR_L2", "6"}, {"Num_TR_Breit", "4"}, {"Num_TR_A", "32"}},
                        true,
                        {{"Num_TR_L1", "10.000"}, {"Num_TR_U", "24.944"}}},
        // A run typed before the sides waits for them; b last, since the
        // sides and b alone give the isosceles trapeze.
        ReihenfolgeFall{"LaufVorDenSeiten",
                        {{"Num_TR_X1", "1"}, {"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_Breit", "4"}},
                        true,
                        {{"Num_TR_X2", "3.000"}, {"Num_TR_Alpha", "75.964"}, {"Num_TR_Beta", "53.130"},
                         {"Num_TR_A", "32.000"}},
                        "Num_TR_Breit"}),
    [](const ::testing::TestParamInfo<ReihenfolgeFall>& i) { return std::string(i.param.name); });

// ---- One value too many ------------------------------------------------------------

// Typed values that over-determine the trapeze, typed in every order whose
// last value completes the set (an order that completes a sufficient set
// earlier stands as a result before the last value can be typed, and a jump
// rule keeps Lm and A from coming last after what gives them). A set that
// disagrees beyond the shown decimals is refused: the value typed last goes
// and keeps the focus, the rest stays, nothing is carried. One that agrees
// stands, and with `dazu` typed after it gives its result.
struct UeberbestimmtFall {
    const char* name;
    const char* sprache;
    std::vector<std::pair<const char*, const char*>> satz;
    std::vector<const char*> letzte;  // the fields that may come last
    const char* meldung;              // nullptr: the set agrees
    std::vector<std::pair<const char*, const char*>> dazu = {};
    std::vector<std::pair<const char*, const char*>> erwartet = {};
};

class TrapezUeberbestimmt : public TrapezSeite, public ::testing::WithParamInterface<UeberbestimmtFall> {};

TEST_P(TrapezUeberbestimmt, DisagreeingSetRefusesTheValueTypedLast)
{
    const UeberbestimmtFall& c = GetParam();
    if (std::string(c.sprache) == "EN")
        f->ENEnglisch1Click(nullptr);
    Starten();
    std::vector<size_t> folge(c.satz.size());
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    int reihenfolgen = 0;
    do {
        const char* letzter = c.satz[folge.back()].first;
        if (std::find_if(c.letzte.begin(), c.letzte.end(), [&](const char* n) { return std::string(n) == letzter; })
            == c.letzte.end())
            continue;
        Klick("Button_NEU_Trapez");
        boxen.boxen.clear();
        std::string name;
        for (size_t i : folge) {
            Tippen(c.satz[i].first, QString::fromLatin1(c.satz[i].second));
            name += std::string(c.satz[i].first) + " ";
        }
        if (c.meldung) {
            ASSERT_EQ(boxen.boxen.size(), 1u) << name;
            EXPECT_NE(BoxText().find(c.meldung), std::string::npos) << name << BoxText();
            EXPECT_EQ(Text(letzter), "") << name;
            EXPECT_TRUE(HatFokus(letzter)) << name;
            for (const auto& [feld, text] : c.satz)
                if (feld != letzter) {
                    EXPECT_FALSE(Text(feld).empty()) << feld << " typed as " << name;
                    EXPECT_DOUBLE_EQ(static_cast<double>(Feld(feld)->Wert()), std::stod(text)) << feld;
                }
            EXPECT_EQ(G.ModulBerechnet, 0) << name;
            EXPECT_FALSE(Frei("BitBtnTrapez")) << name;
        } else {
            EXPECT_TRUE(boxen.boxen.empty()) << name << (boxen.boxen.empty() ? "" : BoxText());
            for (const auto& [feld, text] : c.dazu)
                Tippen(feld, QString::fromLatin1(text));
            EXPECT_TRUE(boxen.boxen.empty()) << name;
            EXPECT_EQ(G.ModulBerechnet, 1) << name;
            EXPECT_TRUE(Frei("BitBtnTrapez")) << name;
            for (const auto& [feld, text] : c.erwartet)
                EXPECT_EQ(Text(feld), text) << feld << " typed as " << name;
        }
        ++reihenfolgen;
    } while (std::next_permutation(folge.begin(), folge.end()));
    EXPECT_GT(reihenfolgen, 1);
}

const char* const kLmDe = "Die mittlere Seitenlänge Lm muß die Hälfte von L1 + L2 sein !";
const char* const kLmEn = "The middle side Lm must be half of L1 + L2!";
const char* const kFlaecheDe = "Die Fläche A muß Lm * b sein !";
const char* const kFlaecheEn = "The area A must be Lm * b!";

INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezUeberbestimmt,
    ::testing::Values(
        UeberbestimmtFall{"MittlereSeiteDE", "DE",
                          {{"Num_TR_L1", "10"}, {"Num_TR_LM", "8"}, {"Num_TR_L2", "5"}},
                          {"Num_TR_L1", "Num_TR_L2"}, kLmDe},
        UeberbestimmtFall{"MittlereSeiteEN", "EN",
                          {{"Num_TR_L1", "10"}, {"Num_TR_LM", "8"}, {"Num_TR_L2", "5"}},
                          {"Num_TR_L1", "Num_TR_L2"}, kLmEn},
        UeberbestimmtFall{"MittlereSeiteAufDieStellen", "DE",
                          {{"Num_TR_L1", "10"}, {"Num_TR_LM", "8"}, {"Num_TR_L2", "6.001"}},
                          {"Num_TR_L1", "Num_TR_L2"}, nullptr,
                          {{"Num_TR_Breit", "4"}},
                          {{"Num_TR_LM", "8.000"}, {"Num_TR_L2", "6.001"}, {"Num_TR_A", "32.002"}}},
        UeberbestimmtFall{"FlaecheDE", "DE",
                          {{"Num_TR_LM", "8"}, {"Num_TR_Breit", "4"}, {"Num_TR_A", "30"}},
                          {"Num_TR_LM", "Num_TR_Breit"}, kFlaecheDe},
        UeberbestimmtFall{"FlaecheEN", "EN",
                          {{"Num_TR_LM", "8"}, {"Num_TR_Breit", "4"}, {"Num_TR_A", "30"}},
                          {"Num_TR_LM", "Num_TR_Breit"}, kFlaecheEn},
        // The area four units of its last digit beside Lm b agrees within
        // the rounding of all three and stays as typed; L2 is 2 Lm - L1 from
        // the typed values, and the height A / Lm = 4.0005 (which the typed
        // 4 fits, where Lm b = 32 leaves the area eight half units off)
        // gives the isosceles angle atan(4.0005 / 2).
        UeberbestimmtFall{"FlaecheAufDieStellen", "DE",
                          {{"Num_TR_LM", "8"}, {"Num_TR_Breit", "4"}, {"Num_TR_A", "32.004"}},
                          {"Num_TR_LM", "Num_TR_Breit"}, nullptr,
                          {{"Num_TR_L1", "10"}},
                          {{"Num_TR_A", "32.004"}, {"Num_TR_LM", "8.000"}, {"Num_TR_L2", "6.000"},
                           {"Num_TR_Breit", "4.000"}, {"Num_TR_Alpha", "63.438"}}},
        UeberbestimmtFall{"StreckenEN", "EN",
                          {{"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_X1", "1"}, {"Num_TR_X2", "1"}},
                          {"Num_TR_L1", "Num_TR_L2", "Num_TR_X1", "Num_TR_X2"},
                          "The sides L2 + X1 + X2 must be equal to the side L1!"},
        UeberbestimmtFall{"StreckenPassen", "DE",
                          {{"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_X1", "1"}, {"Num_TR_X2", "3"}},
                          {"Num_TR_L1", "Num_TR_L2", "Num_TR_X1", "Num_TR_X2"}, nullptr,
                          {{"Num_TR_Breit", "4"}},
                          {{"Num_TR_Alpha", "75.964"}, {"Num_TR_Beta", "53.130"}, {"Num_TR_A", "32.000"}}}),
    [](const ::testing::TestParamInfo<UeberbestimmtFall>& i) { return std::string(i.param.name); });

// True trapezes from fixed seeds, their values rounded to the decimals of
// the rounding menu (the angles to the three their fields always show) and
// typed in two orders, each with one value too many: Lm beside both sides,
// the area beside Lm and b (also with both angles), both runs beside both
// sides, an angle beside its supplement (Alpha and Delta, Beta and Gamma).
// The value compared is the true one rounded, one or two units of its last
// digit off that (as far as the range the others give allows), or the last
// value at the very edge of that range, while each of the others lies within
// half a unit of its last digit: the set stands, the value still missing
// gives the result, and every typed value reads as typed, in its field and
// in the carried position-list block, also after a change of the rounding
// (then in the new format). Every value the page computes (L1, L2, Lm, A, b,
// X1, X2, the angles and U) is the formula of its case on the typed values
// as typed, at full precision and as shown, before and after the change; the
// block's volume is the area it shows times the length it shows. Three
// units beyond that edge the value typed last of the set is refused: it goes
// and keeps the focus, the rest stays, nothing can be carried.
enum class TrapezSatz { MittlereSeite, Flaeche, Strecken, AlphaDelta, BetaGamma, WinkelFlaeche };
enum class Lage { Gerundet, Daneben, Rand, Jenseits };

struct TrapezZufallsFall {
    TrapezSatz satz;
    int stellen;
    unsigned saat;
    Lage lage;
};

std::string FallName(const TrapezZufallsFall& c)
{
    const char* satz[] = {"MeanSide", "Area", "Runs", "AlphaDelta", "BetaGamma", "AnglesArea"};
    const char* lage[] = {"Rounded", "UnitsOff", "AtTheEdge", "BeyondTheEdge"};
    return std::string(satz[static_cast<int>(c.satz)]) + std::to_string(c.stellen) + "DecimalsSeed"
           + std::to_string(c.saat) + lage[static_cast<int>(c.lage)];
}

void PrintTo(const TrapezZufallsFall& c, std::ostream* os) { *os << FallName(c); }

class TrapezZufall : public TrapezSeite, public ::testing::WithParamInterface<TrapezZufallsFall> {
protected:
    // The caption of each input field, as the position list names it.
    static const char* Beschriftungsfeld(const std::string& feld)
    {
        static const std::map<std::string, const char*> labels = {
            {"Num_TR_L1", "Label_TR_L1"},       {"Num_TR_L2", "Label_Tr_L2"},       {"Num_TR_LM", "Label_Tr_Lm"},
            {"Num_TR_Breit", "Label_Tr_b"},     {"Num_TR_A", "Label_Tr_A"},         {"Num_TR_X1", "LabelX1"},
            {"Num_TR_X2", "LabelX2"},           {"Num_TR_Alpha", "Label_Tr_Alpha"}, {"Num_TR_Beta", "Label_Tr_Beta"},
            {"Num_TR_Gamma", "Label_Tr_Gamma"}, {"Num_TR_Delta", "Label_Tr_Delta"}};
        return labels.at(feld);
    }
    // Carries the page (the position list comes up) and returns the block
    // just carried.
    std::string Uebertragen()
    {
        Klick("BitBtnTrapez");
        const std::string liste =
            f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString().toStdString();
        const size_t titel = std::max(liste.rfind("Trapez\n"), liste.rfind("Trapezoid\n") == std::string::npos
                                                                   ? 0
                                                                   : liste.rfind("Trapezoid\n"));
        return titel == std::string::npos ? liste : liste.substr(titel);
    }
    std::string Zeile(const std::string& feld, const std::string& text) const
    {
        return seite::Beschriftung(*f, Beschriftungsfeld(feld)) + " = " + text + "\n";
    }
};

TEST_P(TrapezZufall, RoundedTrueTrapezeIsAcceptedAndOneBeyondItsRoundingRefused)
{
    const TrapezZufallsFall& c = GetParam();
    const bool englisch = c.saat % 2 == 0;
    if (englisch)
        f->ENEnglisch1Click(nullptr);
    Starten();
    RundungWaehlen(f, c.stellen);
    Abarbeiten();

    std::mt19937 zufall(c.saat * 104729u + static_cast<unsigned>(c.stellen) * 31u + static_cast<unsigned>(c.satz));
    const auto u = [&] { return static_cast<long double>(zufall()) / 4294967296.0L; };
    const long double l1 = 20 + 80 * u();
    const long double l2 = l1 * (0.2L + 0.6L * u());
    const long double b = 5 + 45 * u();
    const long double x1 = (l1 - l2) * (0.1L + 0.8L * u());
    const long double x2 = l1 - l2 - x1, lm = (l1 + l2) / 2, a = lm * b;
    const long double grad = 180 / std::acos(-1.0L);
    const long double alpha = std::atan(b / x1) * grad, beta = std::atan(b / x2) * grad;

    // The angle fields show three decimals whatever the rounding.
    const bool winkelSatz = c.satz == TrapezSatz::AlphaDelta || c.satz == TrapezSatz::BetaGamma;
    const int stellenWert = winkelSatz ? 3 : c.stellen;
    const long double einheit = std::pow(10.0L, -stellenWert), halb = einheit / 2;
    const auto text = [&](long double v) { return FormatiereZahl(v, c.stellen, '.'); };
    const auto winkel = [&](long double v) { return FormatiereZahl(v, 3, '.'); };
    const auto r = [&](long double v) { return *TextZuZahl(text(v), '.'); };
    const long double l1r = r(l1), l2r = r(l2), lmr = r(lm), br = r(b), x1r = r(x1);
    const long double alphar = *TextZuZahl(winkel(alpha), '.'), betar = *TextZuZahl(winkel(beta), '.');

    // The range the compared value takes over the box of the others, and its
    // true value.
    long double wahr = 0, unten = 0, oben = 0;
    switch (c.satz) {
    case TrapezSatz::MittlereSeite:
        wahr = lm, unten = (l1r + l2r) / 2 - halb, oben = (l1r + l2r) / 2 + halb;
        break;
    case TrapezSatz::Flaeche:
    case TrapezSatz::WinkelFlaeche:
        wahr = a, unten = (lmr - halb) * (br - halb), oben = (lmr + halb) * (br + halb);
        break;
    case TrapezSatz::Strecken:
        wahr = x2, unten = l1r - l2r - x1r - 3 * halb, oben = l1r - l2r - x1r + 3 * halb;
        break;
    case TrapezSatz::AlphaDelta:
        wahr = 180 - alpha, unten = 180 - alphar - halb, oben = 180 - alphar + halb;
        break;
    case TrapezSatz::BetaGamma:
        wahr = 180 - beta, unten = 180 - betar - halb, oben = 180 - betar + halb;
        break;
    }
    // Odd seeds go to the upper end, even ones to the lower.
    const int seite = c.saat % 2 == 1 ? 1 : -1;
    long double wert = wahr;
    if (c.lage == Lage::Daneben) {
        // One or two units off the rounded true value, within the range.
        const long double gerundet = std::round(wahr / einheit) * einheit;
        const long double weg = gerundet + seite * static_cast<long double>(c.saat) * einheit;
        wert = std::clamp(weg, std::ceil((unten - halb) / einheit) * einheit,
                          std::floor((oben + halb) / einheit) * einheit);
    } else if (c.lage != Lage::Gerundet) {
        const long double rand =
            seite > 0 ? std::floor((oben + halb) / einheit) * einheit : std::ceil((unten - halb) / einheit) * einheit;
        wert = c.lage == Lage::Rand ? rand : rand + seite * 3 * einheit;
    }

    using Eingabe = std::pair<const char*, std::string>;
    std::vector<std::vector<Eingabe>> reihenfolgen;  // the set, in two orders
    Eingabe dazu;                                    // the value that gives the result
    const char* meldung = nullptr;
    // Lm and the area jump on once the values that give them stand, so they
    // come before those; the angles come before b, which with both sides
    // gives the isosceles trapeze.
    switch (c.satz) {
    case TrapezSatz::MittlereSeite:
        reihenfolgen = {{{"Num_TR_L1", text(l1)}, {"Num_TR_LM", text(wert)}, {"Num_TR_L2", text(l2)}},
                        {{"Num_TR_LM", text(wert)}, {"Num_TR_L2", text(l2)}, {"Num_TR_L1", text(l1)}}};
        dazu = {"Num_TR_Breit", text(b)};
        meldung = englisch ? "The middle side Lm must be half of L1 + L2!"
                           : "Die mittlere Seitenlänge Lm muß die Hälfte von L1 + L2 sein !";
        break;
    case TrapezSatz::Flaeche:
        reihenfolgen = {{{"Num_TR_A", text(wert)}, {"Num_TR_LM", text(lm)}, {"Num_TR_Breit", text(b)}},
                        {{"Num_TR_LM", text(lm)}, {"Num_TR_A", text(wert)}, {"Num_TR_Breit", text(b)}}};
        dazu = {"Num_TR_L1", text(l1)};
        meldung = englisch ? "The area A must be Lm * b!" : "Die Fläche A muß Lm * b sein !";
        break;
    case TrapezSatz::WinkelFlaeche:
        // The area beside Lm and b with both angles: the sides follow from
        // the angles, the height and the mean side.
        reihenfolgen = {{{"Num_TR_A", text(wert)}, {"Num_TR_LM", text(lm)}, {"Num_TR_Alpha", winkel(alpha)},
                         {"Num_TR_Breit", text(b)}},
                        {{"Num_TR_Alpha", winkel(alpha)}, {"Num_TR_LM", text(lm)}, {"Num_TR_A", text(wert)},
                         {"Num_TR_Breit", text(b)}}};
        dazu = {"Num_TR_Beta", winkel(beta)};
        meldung = englisch ? "The area A must be Lm * b!" : "Die Fläche A muß Lm * b sein !";
        break;
    case TrapezSatz::Strecken:
        reihenfolgen = {{{"Num_TR_L1", text(l1)}, {"Num_TR_L2", text(l2)}, {"Num_TR_X1", text(x1)},
                         {"Num_TR_X2", text(wert)}},
                        {{"Num_TR_X2", text(wert)}, {"Num_TR_L1", text(l1)}, {"Num_TR_X1", text(x1)},
                         {"Num_TR_L2", text(l2)}}};
        dazu = {"Num_TR_Breit", text(b)};
        meldung = englisch ? "The sides L2 + X1 + X2 must be equal to the side L1!"
                           : "Die Seiten L2 + X1 + X2 muß gleich der Seite L1 sein !";
        break;
    case TrapezSatz::AlphaDelta:
        reihenfolgen = {{{"Num_TR_L1", text(l1)}, {"Num_TR_L2", text(l2)}, {"Num_TR_Alpha", winkel(alpha)},
                         {"Num_TR_Delta", winkel(wert)}},
                        {{"Num_TR_Delta", winkel(wert)}, {"Num_TR_L2", text(l2)}, {"Num_TR_L1", text(l1)},
                         {"Num_TR_Alpha", winkel(alpha)}}};
        dazu = {"Num_TR_Breit", text(b)};
        meldung = englisch ? "The angles Alpha and Delta must add up to 180°!"
                           : "Die Winkel Alpha und Delta müssen zusammen 180° ergeben !";
        break;
    case TrapezSatz::BetaGamma:
        reihenfolgen = {{{"Num_TR_L1", text(l1)}, {"Num_TR_L2", text(l2)}, {"Num_TR_Beta", winkel(beta)},
                         {"Num_TR_Gamma", winkel(wert)}},
                        {{"Num_TR_Gamma", winkel(wert)}, {"Num_TR_L1", text(l1)}, {"Num_TR_L2", text(l2)},
                         {"Num_TR_Beta", winkel(beta)}}};
        dazu = {"Num_TR_Breit", text(b)};
        meldung = englisch ? "The angles Beta and Gamma must add up to 180°!"
                           : "Die Winkel Beta und Gamma müssen zusammen 180° ergeben !";
        break;
    }
    // Another rounding after the result: 2 to 4, 3 to 8, 4 to 2, 8 to 3.
    const int neu = c.stellen == 2 ? 4 : c.stellen == 3 ? 8 : c.stellen == 4 ? 2 : 3;

    for (size_t nr = 0; nr < reihenfolgen.size(); ++nr) {
        const auto& reihe = reihenfolgen[nr];
        Starten();
        RundungWaehlen(f, c.stellen);
        Klick("Button_NEU_Trapez");
        boxen.boxen.clear();
        std::string name = FallName(c) + " typed as";
        for (const auto& [feld, t] : reihe) {
            Tippen(feld, QString::fromStdString(t));
            name += std::string(" ") + feld + "=" + t;
        }
        const char* letzter = reihe.back().first;
        if (c.lage == Lage::Jenseits) {
            ASSERT_EQ(boxen.boxen.size(), 1u) << name;
            EXPECT_NE(BoxText().find(meldung), std::string::npos) << name << BoxText();
            EXPECT_EQ(boxen.boxen[0].caption.toStdString(), englisch ? "Error message" : "Fehlermeldung") << name;
            EXPECT_EQ(Text(letzter), "") << name;
            EXPECT_TRUE(HatFokus(letzter)) << name;
            for (const auto& [feld, t] : reihe)
                if (feld != letzter) {
                    EXPECT_EQ(Text(feld), t) << name;
                }
            EXPECT_EQ(G.ModulBerechnet, 0) << name;
            EXPECT_FALSE(Frei("BitBtnTrapez")) << name;
            continue;
        }
        EXPECT_TRUE(boxen.boxen.empty()) << name << (boxen.boxen.empty() ? "" : BoxText());
        Tippen(dazu.first, QString::fromStdString(dazu.second));
        name += std::string(" then ") + dazu.first;
        EXPECT_TRUE(boxen.boxen.empty()) << name << (boxen.boxen.empty() ? "" : BoxText());
        EXPECT_EQ(G.ModulBerechnet, 1) << name;
        ASSERT_TRUE(Frei("BitBtnTrapez")) << name;
        std::vector<Eingabe> getippt = reihe;
        getippt.push_back(dazu);
        // A typed value's slot holds it as typed, and every value the page
        // computes follows from the typed values as typed, by the formulas
        // of its cases: the extra value only had to agree.
        if (c.satz == TrapezSatz::Flaeche || c.satz == TrapezSatz::WinkelFlaeche) {
            EXPECT_NEAR(G.FlaecheA, static_cast<double>(*TextZuZahl(text(wert), '.')), 1e-9) << name;
        }
        Getippt getipptStellen;
        for (const auto& [feld, t] : getippt) {
            const std::string n = feld;
            const bool istWinkel = n.find("Alpha") != std::string::npos || n.find("Beta") != std::string::npos
                                   || n.find("Gamma") != std::string::npos || n.find("Delta") != std::string::npos;
            getipptStellen[n] = {t, istWinkel ? 3 : c.stellen};
        }
        FolgtAusGetipptem(getipptStellen, name);

        // Every typed value as typed in its field; the first order carries
        // the page as it stands.
        for (const auto& [feld, t] : getippt)
            EXPECT_EQ(Text(feld), t) << feld << ", " << name;
        if (nr == 0) {
            Tippen("Num_Tr_lang", QStringLiteral("12.5"));
            const std::string block = Uebertragen();
            for (const auto& [feld, t] : getippt)
                EXPECT_NE(block.find(Zeile(feld, t)), std::string::npos) << Zeile(feld, t) << block;
            VolumenZeileStimmt(block, name);
            continue;
        }
        // The other order changes the rounding first: every typed value in
        // the new format (the angles keep their three decimals), then carried.
        RundungWaehlen(f, neu);
        Abarbeiten();
        const std::string block = Uebertragen();
        for (const auto& [feld, t] : getippt) {
            const bool istWinkel = std::string(feld).find("Alpha") != std::string::npos
                                   || std::string(feld).find("Beta") != std::string::npos
                                   || std::string(feld).find("Gamma") != std::string::npos
                                   || std::string(feld).find("Delta") != std::string::npos;
            const std::string erwartet = istWinkel ? t : FormatiereZahl(*TextZuZahl(t, '.'), neu, '.');
            EXPECT_EQ(Text(feld), erwartet) << feld << " at " << neu << " decimals, " << name;
            EXPECT_NE(block.find(Zeile(feld, erwartet)), std::string::npos) << Zeile(feld, erwartet) << block;
        }
        EXPECT_TRUE(boxen.boxen.empty()) << name;
        // The derived values in the new format as well.
        FolgtAusGetipptem(getipptStellen, name + " at " + std::to_string(neu) + " decimals");
    }
}

std::vector<TrapezZufallsFall> TrapezZufallsFaelle()
{
    std::vector<TrapezZufallsFall> faelle;
    for (TrapezSatz satz : {TrapezSatz::MittlereSeite, TrapezSatz::Flaeche, TrapezSatz::Strecken,
                            TrapezSatz::AlphaDelta, TrapezSatz::BetaGamma, TrapezSatz::WinkelFlaeche})
        for (int stellen : {2, 3, 4, 8})
            for (unsigned saat : {1u, 2u})
                for (Lage lage : {Lage::Gerundet, Lage::Daneben, Lage::Rand, Lage::Jenseits})
                    faelle.push_back({satz, stellen, saat, lage});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Trapez, TrapezZufall, ::testing::ValuesIn(TrapezZufallsFaelle()),
                         [](const auto& info) { return FallName(info.param); });

// ---- A change of the rounding while typing ------------------------------------------

// Part of a set typed at one rounding, the rounding lowered or raised, the
// rest typed: each value is judged over the rounding it was typed at, so a
// true trapeze stands (Lm typed at two decimals beside sides typed at four
// that give it to the fourth is refused when all are judged at four). Every
// typed value reads as typed at the end, in the rounding then and at eight
// decimals (a value typed at four and shown at two comes back whole), and
// every value the page computes is its case's formula on the typed values.
struct TippSchritt {
    int runden;        // above 0: the rounding chosen here
    const char* feld;  // else the field typed, and its text
    const char* text;
};

struct RundungsWechselFall {
    const char* name;
    bool englisch;
    std::vector<TippSchritt> schritte;
};

TippSchritt R(int stellen) { return {stellen, nullptr, nullptr}; }
TippSchritt T(const char* feld, const char* text) { return {0, feld, text}; }

bool IstWinkelFeld(const std::string& n)
{
    return n == "Num_TR_Alpha" || n == "Num_TR_Beta" || n == "Num_TR_Gamma" || n == "Num_TR_Delta";
}

class TrapezRundungsWechsel : public TrapezSeite, public ::testing::WithParamInterface<RundungsWechselFall> {};

TEST_P(TrapezRundungsWechsel, TrueTrapezeStandsAndTypedValuesReadAsTyped)
{
    const RundungsWechselFall& c = GetParam();
    if (c.englisch)
        f->ENEnglisch1Click(nullptr);
    Starten();
    boxen.boxen.clear();
    int stellen = 0;
    Getippt getippt;
    for (const TippSchritt& s : c.schritte) {
        if (s.runden > 0) {
            RundungWaehlen(f, s.runden);
            Abarbeiten();
            stellen = s.runden;
            continue;
        }
        Tippen(s.feld, N(s.text));
        getippt[s.feld] = {s.text, IstWinkelFeld(s.feld) ? 3 : stellen};
        ASSERT_TRUE(boxen.boxen.empty()) << s.feld << " = " << s.text << ": " << BoxText();
    }
    ASSERT_EQ(G.ModulBerechnet, 1);
    for (int runden : {stellen, 8}) {
        RundungWaehlen(f, runden);
        Abarbeiten();
        for (const auto& [feld, typ] : getippt) {
            const long double wert = *TextZuZahl(typ.first, '.');
            EXPECT_EQ(Text(feld.c_str()), FormatiereZahl(wert, IstWinkelFeld(feld) ? 3 : runden, '.'))
                << feld << " at " << runden << " decimals";
        }
        FolgtAusGetipptem(getippt, std::string(c.name) + " at " + std::to_string(runden) + " decimals");
    }
    EXPECT_TRUE(boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezRundungsWechsel,
    ::testing::Values(
        RundungsWechselFall{"RaisedBeforeTheSides", false,
                            {R(2), T("Num_TR_LM", "8.00"), R(4), T("Num_TR_L1", "10.0040"),
                             T("Num_TR_L2", "6.0040"), T("Num_TR_Breit", "4.0000")}},
        RundungsWechselFall{"LoweredAndRaisedBeforeTheSides", true,
                            {R(4), T("Num_TR_LM", "8.0040"), R(2), R(4), T("Num_TR_L1", "10.0040"),
                             T("Num_TR_L2", "6.0040"), T("Num_TR_Breit", "4.0000")}},
        RundungsWechselFall{"LoweredBeforeTheSides", false,
                            {R(4), T("Num_TR_LM", "8.0040"), R(2), T("Num_TR_L1", "10.00"), T("Num_TR_L2", "6.00"),
                             T("Num_TR_Breit", "4.00")}},
        // The area beside Lm and b with both angles: b typed at four
        // decimals after Lm and the area at two.
        RundungsWechselFall{"AnglesAndAreaRaisedBeforeTheHeight", true,
                            {R(2), T("Num_TR_A", "1000.25"), T("Num_TR_LM", "50"), T("Num_TR_Alpha", "45"), R(4),
                             T("Num_TR_Breit", "20.0050"), T("Num_TR_Beta", "60")}},
        // No change at all: A / b = 50.0125 beside Lm = 50.00.
        RundungsWechselFall{"AnglesAndAreaAtTwoDecimals", false,
                            {R(2), T("Num_TR_A", "1000.25"), T("Num_TR_LM", "50"), T("Num_TR_Alpha", "45"),
                             T("Num_TR_Breit", "20"), T("Num_TR_Beta", "60")}}),
    [](const auto& info) { return std::string(info.param.name); });

// An angle typed beside its typed supplement, in degrees and in gon: one that
// agrees over the rounding of both stands beside the other and both read as
// typed with the result; one that does not is refused with the message, the
// angle typed last emptied and focused, the other typed angle kept.
struct WinkelPaarFall {
    const char* name;
    bool gon;
    const char* erster;
    const char* wert1;
    const char* zweiter;
    const char* wert2;
    const char* meldung;  // nullptr: agrees
};

class TrapezWinkelPaar : public TrapezSeite, public ::testing::WithParamInterface<WinkelPaarFall> {};

TEST_P(TrapezWinkelPaar, LaterAngleAgreesOrIsRefused)
{
    const WinkelPaarFall& c = GetParam();
    if (c.gon) {
        f->Aktion(N("Vollkreis400"))->trigger();
        Abarbeiten();
    }
    Starten();
    boxen.boxen.clear();
    Tippen("Num_TR_L1", QStringLiteral("10"));
    Tippen("Num_TR_L2", QStringLiteral("6"));
    Tippen(c.erster, N(c.wert1));
    Tippen(c.zweiter, N(c.wert2));
    if (c.meldung) {
        ASSERT_EQ(boxen.boxen.size(), 1u);
        EXPECT_NE(BoxText().find(c.meldung), std::string::npos) << BoxText();
        EXPECT_EQ(Text(c.zweiter), "");
        EXPECT_TRUE(HatFokus(c.zweiter));
        EXPECT_EQ(Text(c.erster), c.wert1);
        return;
    }
    EXPECT_TRUE(boxen.boxen.empty()) << (boxen.boxen.empty() ? "" : BoxText());
    Tippen("Num_TR_Breit", QStringLiteral("4"));
    EXPECT_TRUE(boxen.boxen.empty()) << (boxen.boxen.empty() ? "" : BoxText());
    ASSERT_EQ(G.ModulBerechnet, 1);
    // In the fields and on the print, also after a change of the rounding.
    auto gedruckt = [this](const std::string& feld) {
        DruckDaten d;
        TrapezDruckSammeln(*f, d);
        const std::map<std::string, std::string> winkel = {{"Num_TR_Alpha", d.trapez.alpha},
                                                           {"Num_TR_Beta", d.trapez.beta},
                                                           {"Num_TR_Gamma", d.trapez.gamma},
                                                           {"Num_TR_Delta", d.trapez.delta}};
        return feld == "Num_TR_L1" ? d.trapez.text[0] : winkel.at(feld);
    };
    for (const char* runden : {"3", "8"}) {
        if (std::string(runden) == "8") {
            f->Runden8Click(nullptr);
            Abarbeiten();
        }
        EXPECT_EQ(Text(c.erster), c.wert1) << runden;
        EXPECT_EQ(Text(c.zweiter), c.wert2) << runden;
        EXPECT_EQ(gedruckt(c.erster), c.wert1) << runden;
        EXPECT_EQ(gedruckt(c.zweiter), c.wert2) << runden;
    }
    EXPECT_EQ(Text("Num_TR_L1"), "10.00000000");
    EXPECT_EQ(gedruckt("Num_TR_L1"), "10.00000000");
}

INSTANTIATE_TEST_SUITE_P(
    Trapez, TrapezWinkelPaar,
    ::testing::Values(
        WinkelPaarFall{"DeltaFarOff", false, "Num_TR_Alpha", "70.513", "Num_TR_Delta", "109.600",
                       "Die Winkel Alpha und Delta müssen zusammen 180° ergeben !"},
        WinkelPaarFall{"DeltaAgrees", false, "Num_TR_Alpha", "70.513", "Num_TR_Delta", "109.486", nullptr},
        WinkelPaarFall{"AlphaAfterDeltaADigitOff", false, "Num_TR_Delta", "109.486", "Num_TR_Alpha", "70.511",
                       "Die Winkel Alpha und Delta müssen zusammen 180° ergeben !"},
        WinkelPaarFall{"GammaAgrees", false, "Num_TR_Beta", "70.000", "Num_TR_Gamma", "110.001", nullptr},
        WinkelPaarFall{"GonGammaOff", true, "Num_TR_Beta", "70.000", "Num_TR_Gamma", "110.000",
                       "Die Winkel Beta und Gamma müssen zusammen 200 gon ergeben !"},
        WinkelPaarFall{"GonDeltaAgrees", true, "Num_TR_Alpha", "78.348", "Num_TR_Delta", "121.652", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Typing over a derived value makes it typed, and what followed from it is
// derived again: the run X1 that Alpha gave goes when Alpha is emptied.
TEST_F(TrapezSeite, TypingOverAndEmptyingRedrivesTheRest)
{
    Starten();
    Tippen("Num_TR_Alpha", QStringLiteral("60"));
    Tippen("Num_TR_Breit", QStringLiteral("3"));
    ASSERT_EQ(Text("Num_TR_X1"), "1.732");
    ASSERT_EQ(Text("Num_TR_Delta"), "120.000");
    TippenOhneVerlassen("Num_TR_Alpha", QString());
    QTest::keyClick(Feld("Num_TR_Alpha"), Qt::Key_Backspace);
    QTest::keyClick(Feld("Num_TR_Alpha"), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("Num_TR_X1"), "");
    EXPECT_EQ(Text("Num_TR_Delta"), "");
    EXPECT_FALSE(Gesperrt("Num_TR_X1"));
    // Delta typed over its derived value: Alpha follows from it again.
    Tippen("Num_TR_Delta", QStringLiteral("120"));
    EXPECT_EQ(Text("Num_TR_Alpha"), "60.000");
    EXPECT_EQ(Text("Num_TR_X1"), "1.732");
    EXPECT_TRUE(boxen.boxen.empty());
}


// ---- Every refusal, and the way out of it -------------------------------------------

// Each refusal of the page, typed as a user would, in both languages. After
// the box: the message names a value the user typed (or the one computed
// that does not fit), the focus is in a field that takes input, and leaving
// it unchanged brings no box back. A click on NEW then clears the page with
// no box on the way, and a true trapeze typed next gives its result.
struct AblehnungsFall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> eingaben;  // field, text, in this order
    const char* nennt;    // what the message names ("" : the area, named in the language)
    bool getipptGenannt;  // the name is that of a typed field
    bool geleert;         // the page is cleared (else the named or last value goes)
};

struct AblehnungsParameter {
    AblehnungsFall fall;
    bool englisch;
};

class TrapezAblehnung : public TrapezSeite, public ::testing::WithParamInterface<AblehnungsParameter> {
protected:
    bool FokusNimmtEingabe() const
    {
        for (const char* n : kEingaben)
            if (HatFokus(n))
                return !Gesperrt(n);
        return false;
    }
};

TEST_P(TrapezAblehnung, MessageNamesWhatWasTypedAndNothingTraps)
{
    const AblehnungsFall& c = GetParam().fall;
    if (GetParam().englisch)
        f->ENEnglisch1Click(nullptr);
    Starten();
    boxen.boxen.clear();
    for (const auto& [feld, text] : c.eingaben)
        Tippen(feld, N(text));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    // Named in either case ("alpha or beta" in the English of two right angles).
    const auto klein = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char z) { return static_cast<char>(std::tolower(z)); });
        return t;
    };
    const std::string nennt = *c.nennt ? c.nennt : GetParam().englisch ? "area" : "Fläche";
    EXPECT_NE(klein(BoxText()).find(klein(nennt)), std::string::npos) << BoxText();
    if (c.getipptGenannt && *c.nennt) {
        const bool getippt = std::any_of(c.eingaben.begin(), c.eingaben.end(), [&](const auto& e) {
            return std::string(e.first).find(c.nennt) != std::string::npos
                   || (std::string(c.nennt) == "Lm" && std::string(e.first) == "Num_TR_LM");
        });
        EXPECT_TRUE(getippt) << c.nennt << " was not typed";
    }
    EXPECT_EQ(G.ModulBerechnet, 0);
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_TRUE(FokusNimmtEingabe()) << "focus in " << fokus->objectName().toStdString();
    if (c.geleert) {
        EXPECT_TRUE(HatFokus("Num_TR_L1"));
    }

    // Leaving the field unchanged: the message does not come back.
    QTest::keyClick(fokus, Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(boxen.boxen.size(), 1u) << BoxText(boxen.boxen.size() - 1);

    // Back into a field the refusal left, then NEW: its exit runs on the way
    // and brings no box either.
    Betreten("Num_TR_L1");
    Klick("Button_NEU_Trapez");
    EXPECT_EQ(boxen.boxen.size(), 1u) << BoxText(boxen.boxen.size() - 1);
    for (const char* n : kEingaben) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_TRUE(HatFokus("Num_TR_L1"));

    Gleichschenklig();
    EXPECT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(Text("Num_TR_A"), "32.000");
}

const AblehnungsFall kAblehnungen[] = {
    {"AlphaAbove90", {{"Num_TR_Alpha", "95"}}, "Alpha", true, false},
    {"BetaAbove90", {{"Num_TR_Beta", "95"}}, "Beta", true, false},
    {"GammaBelow90", {{"Num_TR_Gamma", "45"}}, "Gamma", true, false},
    {"GammaAbove180", {{"Num_TR_Gamma", "190"}}, "Gamma", true, false},
    {"DeltaBelow90", {{"Num_TR_Delta", "45"}}, "Delta", true, false},
    {"DeltaAbove180", {{"Num_TR_Delta", "190"}}, "Delta", true, false},
    {"TwoRightAngles", {{"Num_TR_L1", "10"}, {"Num_TR_Breit", "4"}, {"Num_TR_Alpha", "90"}, {"Num_TR_Beta", "90"}},
     "Beta", true, true},
    {"AlphaTooSmall", {{"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_Alpha", "40"}, {"Num_TR_Breit", "4"}},
     "Alpha", true, false},
    {"BetaTooSmall", {{"Num_TR_Beta", "10"}, {"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_Breit", "4"}},
     "Beta", true, false},
    // The run from the area's sides too long: the message names the run,
    // never the angle that follows from it.
    {"RunTooLongForTheSidesFromTheArea",
     {{"Num_TR_A", "8620.993"}, {"Num_TR_Breit", "43.053"}, {"Num_TR_X1", "217.383"}, {"Num_TR_L2", "91.784"}},
     "X1", true, false},
    {"L2AboveL1", {{"Num_TR_L1", "5"}, {"Num_TR_L2", "8"}}, "L2", true, true},
    {"LmAboveL1", {{"Num_TR_L1", "5"}, {"Num_TR_LM", "8"}}, "Lm", true, true},
    {"LmBelowL2", {{"Num_TR_L2", "5"}, {"Num_TR_LM", "4"}}, "Lm", true, true},
    {"EqualSides", {{"Num_TR_L1", "5"}, {"Num_TR_L2", "5"}}, "L1", true, true},
    {"LmEqualToL1", {{"Num_TR_L1", "10"}, {"Num_TR_LM", "10"}}, "Lm", true, false},
    {"LmEqualToL2", {{"Num_TR_L2", "5"}, {"Num_TR_LM", "5"}}, "Lm", true, false},
    {"LmTooSmall", {{"Num_TR_L1", "10"}, {"Num_TR_LM", "4"}}, "Lm", true, false},
    {"L2PlusX1AboveL1", {{"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_X1", "5"}}, "X1", true, true},
    {"L2PlusX2AboveL1", {{"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_X2", "5"}}, "X2", true, true},
    {"RunsDoNotAddUp", {{"Num_TR_L1", "10"}, {"Num_TR_L2", "6"}, {"Num_TR_X1", "1"}, {"Num_TR_X2", "1"}}, "X2", true,
     false},
    {"L1FromZeroRunsTooSmall", {{"Num_TR_L2", "6"}, {"Num_TR_X1", "0"}, {"Num_TR_X2", "0"}}, "L1", false, true},
    {"L2FromRunsTooSmall", {{"Num_TR_L1", "6"}, {"Num_TR_X1", "3"}, {"Num_TR_X2", "3"}}, "L2", false, true},
    {"AreaTooLargeForTheAngles",
     {{"Num_TR_L1", "10"}, {"Num_TR_Alpha", "60"}, {"Num_TR_Beta", "60"}, {"Num_TR_A", "50"}}, "", true, false},
    // L2 follows from the angles and was never typed: the value typed last
    // goes, not L2.
    {"L2TooSmallForTheAngles",
     {{"Num_TR_Alpha", "45"}, {"Num_TR_Beta", "45"}, {"Num_TR_L1", "10"}, {"Num_TR_Breit", "6"}}, "L2", false,
     false},
    {"L2BelowZeroFromLm", {{"Num_TR_LM", "2"}, {"Num_TR_Breit", "4"}, {"Num_TR_Alpha", "45"}, {"Num_TR_Beta", "45"}},
     "L2", false, true},
    {"L2BelowZeroFromTheArea",
     {{"Num_TR_Breit", "4"}, {"Num_TR_A", "8"}, {"Num_TR_Alpha", "45"}, {"Num_TR_Beta", "45"}}, "L2", false, true},
    {"LmNotHalfOfTheSides", {{"Num_TR_L1", "10"}, {"Num_TR_LM", "8"}, {"Num_TR_L2", "5"}}, "Lm", true, false},
    {"AreaNotLmTimesB", {{"Num_TR_A", "30"}, {"Num_TR_LM", "8"}, {"Num_TR_Breit", "4"}}, "Lm", true, false},
    {"AlphaDeltaDoNotAddUp", {{"Num_TR_Alpha", "60"}, {"Num_TR_Delta", "100"}}, "Delta", true, false},
};

std::vector<AblehnungsParameter> AblehnungsParameterListe()
{
    std::vector<AblehnungsParameter> v;
    for (const AblehnungsFall& c : kAblehnungen)
        for (bool englisch : {false, true})
            v.push_back({c, englisch});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Trapez, TrapezAblehnung, ::testing::ValuesIn(AblehnungsParameterListe()),
                         [](const auto& i) {
                             return std::string(i.param.fall.name) + (i.param.englisch ? "English" : "German");
                         });

// The trap of the run from the area's sides: after the box the short side
// typed last is emptied and focused, the rest stays typed, and a corrected
// short side gives the trapeze.
TEST_F(TrapezSeite, RunTooLongForTheAreaEmptiesTheSideTypedLast)
{
    Starten();
    Tippen("Num_TR_A", QStringLiteral("8620.993"));
    Tippen("Num_TR_Breit", QStringLiteral("43.053"));
    Tippen("Num_TR_X1", QStringLiteral("217.383"));
    Tippen("Num_TR_L2", QStringLiteral("91.784"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_NE(BoxText().find("Die Seiten L2 + X1 ist größer wie die Seite L1 !"), std::string::npos) << BoxText();
    EXPECT_TRUE(HatFokus("Num_TR_L2"));
    EXPECT_EQ(Text("Num_TR_L2"), "");
    EXPECT_EQ(Text("Num_TR_X1"), "217.383");
    EXPECT_EQ(Text("Num_TR_A"), "8620.993");
    EXPECT_TRUE(Gesperrt("Num_TR_Alpha"));
    // A short side that leaves the run its room: A = Lm b gives L1, the
    // run gives Alpha, Beta follows.
    Tippen("Num_TR_L2", QStringLiteral("80"));
    EXPECT_EQ(boxen.boxen.size(), 1u) << BoxText(boxen.boxen.size() - 1);
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_NEAR(G.Wert1, 2 * 8620.993 / 43.053 - 80, 1e-9);
    EXPECT_EQ(Text("Num_TR_X1"), "217.383");
}

// After L2 too small for the angles, the height typed last is asked for
// again; a short side typed instead gives the trapeze from the angles, and
// no message blames runs nobody typed.
TEST_F(TrapezSeite, L2TooSmallThenTheShortSideTyped)
{
    Starten();
    Tippen("Num_TR_Alpha", QStringLiteral("45"));
    Tippen("Num_TR_Beta", QStringLiteral("45"));
    Tippen("Num_TR_L1", QStringLiteral("10"));
    Tippen("Num_TR_Breit", QStringLiteral("6"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(HatFokus("Num_TR_Breit"));
    EXPECT_EQ(Text("Num_TR_Breit"), "");
    EXPECT_EQ(Text("Num_TR_L2"), "");
    Tippen("Num_TR_L2", QStringLiteral("2"));
    EXPECT_EQ(boxen.boxen.size(), 1u) << BoxText(boxen.boxen.size() - 1);
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(Text("Num_TR_Breit"), "4.000");
}

}  // namespace
}  // namespace cf::test
