// The body-length volume of every module that lists one, through the live
// window: the listed volume is the area as computed times the length,
// formatted at the chosen decimals, never the product of the area as its
// field rounds it. Each case picks values whose area the field cannot show
// exactly, so a volume from the rounded area differs in the shown digits.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/notebook.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The volume as the list must show it: three decimals, "." as separator.
std::string Volumen(long double v)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.3Lf", v);
    return puffer;
}

class KoerperVolumen;

struct VolumenFall {
    const char* name;
    const char* werkzeug;  // the module's tool button
    std::function<void(KoerperVolumen&)> eingeben;
    const char* laengenFeld;
    const char* uebertrag;  // the carry button
    std::function<std::vector<long double>()> flaechen;  // the areas at full precision, in list order
};

class KoerperVolumen : public SeitenTest, public ::testing::WithParamInterface<VolumenFall> {
public:
    using SeitenTest::Klick;
    using SeitenTest::Tippen;
    using SeitenTest::TippenOhneVerlassen;
    using SeitenTest::TabKlick;
    using SeitenTest::Ecke;

    FakeMeldungen boxen;
};

// The values the lists show behind "Volume of the body = ".
std::vector<std::string> GelisteteVolumen()
{
    const std::string kopf = "Volumen des Körpers = ";
    std::vector<std::string> werte;
    for (const std::string& z : PositionslisteZeilen())
        if (const auto p = z.find(kopf); p != std::string::npos)
            werte.push_back(z.substr(p + kopf.size()));
    return werte;
}

TEST_P(KoerperVolumen, VolumeIsTheFullPrecisionAreaTimesTheLength)
{
    const VolumenFall& c = GetParam();
    f->ToolKnopf(N(c.werkzeug))->click();
    Abarbeiten();
    c.eingeben(*this);
    Tippen(c.laengenFeld, QStringLiteral("1000"));
    Klick(c.uebertrag);
    ASSERT_EQ(G.ModulNr, ModulPositionsliste);

    std::vector<std::string> soll;
    for (long double a : c.flaechen())
        soll.push_back(Volumen(a * 1000));
    EXPECT_EQ(GelisteteVolumen(), soll);
}

std::vector<long double> Kreisabschnitt(long double r, long double alphaGrad)
{
    const long double alpha = alphaGrad * kPi / 180;
    const long double s = 2 * r * std::sin(alpha / 2);
    const long double h = r - std::sqrt(r * r - s * s / 4);
    const long double b = r * alpha;
    const long double abschnitt = r * r * alpha / 2 - (r - h) * s / 2;
    const long double kreis = kPi * r * r;
    const long double ausschnitt = r * b / 2;
    return {abschnitt, kreis - abschnitt, ausschnitt, kreis - ausschnitt};
}

// clang-format off
const VolumenFall kFaelle[] = {
    {"Circle", "ToolButt_Kreis",
     [](KoerperVolumen& t) { t.Tippen("NumEdit_Kreis_D", QStringLiteral("10")); },
     "NumEdi_uni_lang", "BitBtnKreis", [] { return std::vector<long double>{kPi * 25}; }},
    {"Annulus", "ToolButt_Kreisring",
     [](KoerperVolumen& t) {
         t.Tippen("NumEdit_Kreis_D", QStringLiteral("10"));
         t.Tippen("NumEdit_Kreis_Umfang", QStringLiteral("4"));
     },
     "NumEdi_uni_lang", "BitBtnKreis", [] { return std::vector<long double>{kPi / 4 * (100 - 16)}; }},
    {"Rectangle", "ToolButt_Rechteck",
     [](KoerperVolumen& t) {
         t.Tippen("NumEditReck_a", QStringLiteral("1.111"));
         t.Tippen("NumEdit_Kreis_D", QStringLiteral("2.222"));
     },
     "NumEdi_uni_lang", "BitBtnKreis", [] { return std::vector<long double>{1.111L * 2.222L}; }},
    {"Parallelogram", "ToolButt_Parallelo",
     [](KoerperVolumen& t) {
         t.Tippen("NumEditReck_a", QStringLiteral("1.111"));
         t.Tippen("NumEdit_Kreis_Umfang", QStringLiteral("2.222"));
     },
     "NumEdi_uni_lang", "BitBtnKreis", [] { return std::vector<long double>{1.111L * 2.222L}; }},
    {"Trapeze", "ToolButt_Trapez",
     [](KoerperVolumen& t) {
         t.Tippen("Num_TR_L1", QStringLiteral("10"));
         t.Tippen("Num_TR_L2", QStringLiteral("6.5"));
         t.Tippen("Num_TR_Breit", QStringLiteral("3.333"));
     },
     "Num_Tr_lang", "BitBtnTrapez", [] { return std::vector<long double>{(10 + 6.5L) / 2 * 3.333L}; }},
    {"RegularHexagon", "ToolButt_gl_Vieleck",
     [](KoerperVolumen& t) {
         t.Tippen("Num_nAnzahl", QStringLiteral("6"));
         t.Tippen("Num_nDurchmesser", QStringLiteral("10"));
     },
     "NumEdi_Lang_Neck", "BitBtnNeck",
     [] { return std::vector<long double>{6 * 25 * std::sin(kPi / 3) / 2}; }},
    {"Ellipse", "ToolButt_Ellipse",
     [](KoerperVolumen& t) {
         t.Tippen("Num_nAnzahl", QStringLiteral("36"));
         t.Tippen("Num_nInnkreis", QStringLiteral("10"));
         t.Tippen("Num_nAlpha", QStringLiteral("4"));
     },
     "NumEdi_Lang_Neck", "BitBtnNeck", [] { return std::vector<long double>{kPi * 5 * 2}; }},
    {"ArbitraryPolygon", "ToolButt_beliebigVieleck",
     [](KoerperVolumen& t) {
         t.TabKlick(1);
         t.Ecke("0", "0");
         t.Ecke("1.111", "0");
         t.Ecke("1.111", "2.222");
         t.Ecke("0", "2.222");
         t.Klick("Button_B_eck_rechnen");
         t.TabKlick(0);
     },
     "NumEdi_Bneck", "BitBtn_inPOSListe1", [] { return std::vector<long double>{1.111L * 2.222L}; }},
    {"CircleSegment", "ToolButt_Kreisab",
     [](KoerperVolumen& t) {
         t.TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
         t.Tippen("NumEditKR_Alpha", QStringLiteral("73.4"));
     },
     "NumEdi_lang_kreisab", "BitBtnKreisabschnitt", [] { return Kreisabschnitt(10, 73.4L); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JedeListe, KoerperVolumen, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The worked example: the four volumes of r = 10, alpha = 73.4, length 1000
// are the segment's true ones, not 16137.000, 298022.000, 64054.000, 250106.000.
TEST(KoerperVolumenBeispiel, SegmentAreasMatchTheHandComputedVolumes)
{
    std::vector<std::string> v;
    for (long double a : Kreisabschnitt(10, 73.4L))
        v.push_back(Volumen(a * 1000));
    EXPECT_EQ(v, (std::vector<std::string>{"16137.455", "298021.811", "64053.584", "250105.682"}));
}

}  // namespace
}  // namespace cf::test
