// The circles-and-lines sketch on the recording target: the circle sizes of
// the three cases on screen and on the 600 dpi printer page, the tangent and
// its points in both settings, the marked dimension, the point circles on
// paper only with the option, and the axis arrows of the X/Y view.

#include "drawing/kreis_gerade_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cf {
namespace {

using testhilfe::Aufnahme;
using testhilfe::Mitte;
using testhilfe::Texte;

// PBox_Riemen at 96 dpi.
constexpr int kBreite = 358, kHoehe = 220;

class KreisGeradeFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

int Radius(const CanvasBefehl& e) { return (e.punkte[1].x() - e.punkte[0].x()) / 2; }

// The strokes drawn in the given pen.
std::vector<CanvasBefehl> Striche(const Aufnahme& a, const TPen& pen)
{
    std::vector<CanvasBefehl> r;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if (b.pen == pen)
            r.push_back(b);
    return r;
}

double Abstand(QPoint a, QPoint b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

struct FigurFall {
    const char* name;
    bool drucker;
    KreisGeradeSkizze skizze;
    int x1, x2, yc;
    int r1, r2;
    QPoint p1, p2;  // the tangent's ends
};

// Screen: x1 = 358 div 4, x2 = 3 * that, yc = 220 div 2. Print at 23.622
// px/mm: 30, 65 and 50 mm; radii Trunc(12 * sx) and Trunc(7 * sx) with
// sx = 15 * 23.622 / 12.
const FigurFall kFiguren[] = {
    {"ScreenEqualAbove", false, {true, 40, 40, 0, false}, 89, 267, 110, 50, 50, {117, 69}, {239, 151}},
    {"ScreenEqualBelow", false, {false, 40, 40, 0, false}, 89, 267, 110, 50, 50, {117, 151}, {239, 69}},
    {"ScreenEmptyIsEqual", false, {true, 0, 0, 0, false}, 89, 267, 110, 50, 50, {117, 69}, {239, 151}},
    {"ScreenD1Smaller", false, {true, 20, 40, 0, false}, 89, 267, 110, 30, 50, {102, 84}, {245, 154}},
    {"ScreenD1Larger", false, {true, 40, 20, 0, false}, 89, 267, 110, 50, 30, {111, 66}, {254, 136}},
    {"PrintEqual", true, {true, 40, 40, 0, true}, 708, 1535, 1181, 354, 354, {1011, 999}, {1232, 1363}},
    {"PrintD1Smaller", true, {true, 20, 40, 0, true}, 708, 1535, 1181, 206, 354, {847, 1030}, {1296, 1441}},
    {"PrintD1LargerBelow", true, {false, 40, 20, 0, true}, 708, 1535, 1181, 354, 206, {947, 1441}, {1396, 1030}},
};

class KreisGeradeFigurTest : public KreisGeradeFigur, public ::testing::WithParamInterface<FigurFall> {};

TEST_P(KreisGeradeFigurTest, CirclesAndTangent)
{
    const FigurFall& c = GetParam();
    Aufnahme a = c.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(kBreite, kHoehe);
    KreisGeradeZeichnen(a.z, c.skizze, "DE");
    const auto e = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(e.size(), 4u) << "two circles and two point circles";
    EXPECT_EQ(Mitte(e[0]), QPoint(c.x1, c.yc));
    EXPECT_EQ(Mitte(e[1]), QPoint(c.x2, c.yc));
    EXPECT_EQ(Radius(e[0]), c.r1);
    EXPECT_EQ(Radius(e[1]), c.r2);
    EXPECT_EQ(e[0].pen, (TPen{c.drucker ? clBlack : clTeal, c.drucker ? 3 : 1, psSolid}));

    const TPen tangente{c.drucker ? clBlack : clNavy, c.drucker ? 3 : 1, psSolid};
    const auto t = Striche(a, tangente);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].punkte[0], c.p1);
    EXPECT_EQ(t[0].punkte[1], c.p2);
    // The ends lie on the drawn circles, one above and one below the centre line.
    EXPECT_NEAR(Abstand(c.p1, {c.x1, c.yc}), c.r1, 1.5);
    EXPECT_NEAR(Abstand(c.p2, {c.x2, c.yc}), c.r2, 1.5);
    EXPECT_EQ(c.p1.y() < c.yc, c.skizze.p1Oben);
    EXPECT_EQ(c.p2.y() > c.yc, c.skizze.p1Oben);
    if (c.r1 == c.r2) {
        // Equal circles: the tangent runs through the midpoint between them.
        EXPECT_NEAR((c.p1.x() + c.p2.x()) / 2.0, (c.x1 + c.x2) / 2.0, 1);
        EXPECT_NEAR((c.p1.y() + c.p2.y()) / 2.0, c.yc, 1);
    }
    // The point circles sit on the ends.
    EXPECT_EQ(Mitte(e[2]), c.p1);
    EXPECT_EQ(Mitte(e[3]), c.p2);
    EXPECT_EQ(Texte(a.rec, QStringLiteral("P1")).size(), 1u);
    EXPECT_EQ(Texte(a.rec, QStringLiteral("P2")).size(), 1u);
    // Centre lines: one horizontal, one vertical per circle, dashed blue.
    EXPECT_EQ(Striche(a, TPen{clBlue, 1, psDash}).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(KreisGerade, KreisGeradeFigurTest, ::testing::ValuesIn(kFiguren),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KreisGeradeFigur, ScreenStoresItsOwnScale)
{
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    KreisGeradeZeichnen(a.z, {}, "DE");
    EXPECT_EQ(G.DruckerPixelMmX, 2.0);
    EXPECT_EQ(G.DruckerPixelMmY, 2.0);
}

TEST_F(KreisGeradeFigur, PrintWithoutTheOptionDrawsOnlyTheTangent)
{
    Aufnahme a = Aufnahme::Drucker();
    KreisGeradeZeichnen(a.z, {true, 40, 20, 0, false}, "EN");
    EXPECT_EQ(a.Nur(CanvasOp::Ellipse).size(), 2u);
    EXPECT_TRUE(Texte(a.rec, QStringLiteral("P1")).empty());
    EXPECT_TRUE(Texte(a.rec, QStringLiteral("P2")).empty());
    EXPECT_EQ(Striche(a, TPen{clBlack, 3, psSolid}).size(), 1u);
}

// Labels and their places: D1's text on paper has one blank, on screen two.
struct TextFall {
    const char* name;
    bool drucker;
    const char* sprache;
    const char* text;
    QPoint ort;
};

const TextFall kTexte[] = {
    {"ScreenD1", false, "DE", "Ø  D1", {71, 110 + 50 + 27}},
    {"ScreenD2", false, "DE", "Ø  D2", {249, 110 + 30 + 27}},
    {"ScreenLengthEN", false, "EN", "Length L", {164, 2}},
    {"ScreenLengthDE", false, "DE", "Länge L", {164, 2}},
    {"ScreenP1", false, "DE", "P1", {111, 66 - 18}},
    {"ScreenP2", false, "DE", "P2", {254 - 6, 136 + 6}},
    {"PrintD1", true, "DE", "Ø D1", {708 - 118, 1181 + 354 + 295}},
    {"PrintD2", true, "DE", "Ø  D2", {1535 - 94, 1181 + 206 + 295}},
    {"PrintLengthEN", true, "EN", "Length L", {1181 - 330, 393 - 106}},
    {"PrintP1", true, "DE", "P1", {947 - 14, 1441 + 29}},
};

class KreisGeradeText : public KreisGeradeFigur, public ::testing::WithParamInterface<TextFall> {};

TEST_P(KreisGeradeText, AtItsPlace)
{
    const TextFall& c = GetParam();
    Aufnahme a = c.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(kBreite, kHoehe);
    // D1 larger; on paper P1 below, so its label sits one unit (29 px)
    // below and half a unit (14 px) left of the point.
    KreisGeradeZeichnen(a.z, {!c.drucker, 40, 20, 0, true}, c.sprache);
    const auto t = Texte(a.rec, QString::fromUtf8(c.text));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].punkte[0], c.ort);
    EXPECT_EQ(t[0].font.Name, "Times New Roman");
}

INSTANTIATE_TEST_SUITE_P(KreisGerade, KreisGeradeText, ::testing::ValuesIn(kTexte),
                         [](const auto& info) { return std::string(info.param.name); });

struct MarkeFall {
    const char* name;
    bool drucker;
    int markierung;
};

class KreisGeradeMarke : public KreisGeradeFigur, public ::testing::WithParamInterface<MarkeFall> {};

TEST_P(KreisGeradeMarke, OnlyTheMarkedDimensionIsRed)
{
    const MarkeFall& c = GetParam();
    Aufnahme a = c.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(kBreite, kHoehe);
    KreisGeradeZeichnen(a.z, {true, 20, 40, c.markierung, true}, "EN");
    auto farbe = [&](int nr, TColor sonst) { return c.drucker ? clBlack : c.markierung == nr ? clRed : sonst; };
    const auto e = a.Nur(CanvasOp::Ellipse);
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[0].pen.Color, farbe(1, clTeal));
    EXPECT_EQ(e[1].pen.Color, farbe(2, clTeal));
    const auto d1 = Texte(a.rec, QString::fromUtf8(c.drucker ? "Ø D1" : "Ø  D1"));
    ASSERT_EQ(d1.size(), 1u);
    EXPECT_EQ(d1[0].font.Color, farbe(1, clTeal));
    const auto l = Texte(a.rec, QStringLiteral("Length L"));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].font.Color, farbe(3, clGray));
    // Dimension lines: three per diameter and three for L, in their colour.
    const int breite = c.drucker ? 2 : 1;
    const TColor lFarbe = farbe(3, clGray);
    EXPECT_EQ(Striche(a, TPen{lFarbe, breite, psSolid}).size(), c.drucker ? 9u : 3u);
}

INSTANTIATE_TEST_SUITE_P(KreisGerade, KreisGeradeMarke,
                         ::testing::Values(MarkeFall{"ScreenNone", false, 0}, MarkeFall{"ScreenD1", false, 1},
                                           MarkeFall{"ScreenD2", false, 2}, MarkeFall{"ScreenL", false, 3},
                                           MarkeFall{"PrintL", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KreisGeradeFigur, PrintWithoutScaleDrawsNothing)
{
    G.DruckerPixelMmX = G.DruckerPixelMmY = 0;
    Aufnahme a = Aufnahme::Drucker();
    KreisGeradeZeichnen(a.z, {}, "DE");
    EXPECT_TRUE(a.rec.befehle.empty());
}

TEST_F(KreisGeradeFigur, TooNarrowABoxDrawsNoTangent)
{
    // 100 px wide: the circles would overlap, the sketch angle has no value.
    Aufnahme a = Aufnahme::Bildschirm(100, 220);
    KreisGeradeZeichnen(a.z, {}, "DE");
    EXPECT_EQ(a.Nur(CanvasOp::Ellipse).size(), 2u);
    EXPECT_TRUE(Striche(a, TPen{clNavy, 1, psSolid}).empty());
}

TEST_F(KreisGeradeFigur, AxisArrows)
{
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    KreisGeradeAchsenZeichnen(a.z);
    const auto x = Texte(a.rec, QStringLiteral("X+"));
    const auto y = Texte(a.rec, QStringLiteral("Y+"));
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_EQ(x[0].punkte[0], QPoint(238 + 3, 205));
    EXPECT_EQ(y[0].punkte[0], QPoint(10, 5));
    EXPECT_EQ(x[0].font.Name, "Arial");
    const auto l = a.Nur(CanvasOp::LineTo);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0].punkte[0], QPoint(0, 210));
    EXPECT_EQ(l[0].punkte[1], QPoint(238, 210));
    EXPECT_EQ(l[3].punkte[1], QPoint(238, 210)) << "the X arrow head closes at its tip";
    EXPECT_EQ(l[4].punkte[0], QPoint(10, 220));
    EXPECT_EQ(l[4].punkte[1], QPoint(10, 20));
    EXPECT_EQ(l[7].punkte[1], QPoint(10, 20));
    for (const auto& b : l)
        EXPECT_EQ(b.pen, (TPen{clBlack, 1, psSolid}));

    Aufnahme d = Aufnahme::Drucker();
    KreisGeradeAchsenZeichnen(d.z);
    EXPECT_TRUE(d.rec.befehle.empty()) << "screen only";
}

}  // namespace
}  // namespace cf
