// The cylindrical development's figure and help sketch on the recording target.

#include "core/winkel.h"
#include "drawing/abwicklung_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// The drawing code reads the shared G, so each test starts from the same basic state and resets it
// afterwards. The parameterised fixtures below inherit this.
class AbwicklungFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }

    // Sets only the three values the tests vary; the pen width, the full circle flag and the rest
    // keep the defaults of the struct.
    static AbwicklungFigurEingabe Eingabe(double teilung, double alpha, double chi)
    {
        AbwicklungFigurEingabe e;
        e.teilung = teilung;
        e.alpha = alpha;
        e.chi = chi;
        return e;
    }
};

// Printer pixels per millimetre at 600 dpi: 600 / 25.4 = 23.622.
constexpr double kPxMm = 23.622;

// Alpha 45, Chi 0, 12 divisions on paper: the curve starts at the baseline's
// left end, peaks 2 x 12.73 mm above it 40 mm further right and returns to
// the baseline at 80 mm.
TEST_F(AbwicklungFigur, PrintedCurvePeaksAt25_46MmAt40Mm)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneAbwicklung(a.z, Eingabe(12, 45, 0));

    // Both are truncated: 20 x 23.622 = 472.44 and 60 x 23.622 = 1417.32.
    const int x0 = 472, y0 = 1417;  // 20 mm and 60 mm
    const auto linien = a.Nur(CanvasOp::LineTo);
    // Baseline, 13 curve points, the right edge, then the axis corner.
    ASSERT_EQ(linien.size(), 1u + 13u + 1u + 2u);
    // In a recorded LineTo, punkte[0] is the start and punkte[1] the end. The baseline runs from
    // right to left, so its end is the left corner where the curve begins.
    EXPECT_EQ(linien[0].punkte[1], QPoint(x0, y0));
    EXPECT_EQ(linien[0].pen, (TPen{clRed, 3, psSolid}));

    std::vector<QPoint> kurve;
    // Twelve divisions need 13 points, and the first of them lies on the start itself.
    for (size_t i = 1; i <= 13; ++i)
        kurve.push_back(linien[i].punkte[1]);
    EXPECT_EQ(kurve.front(), QPoint(x0, y0));
    // Canvas y grows downwards, so the highest point has the smallest y.
    const auto spitze = std::min_element(kurve.begin(), kurve.end(),
                                         [](QPoint p, QPoint q) { return p.y() < q.y(); });
    // Point 6 of 12 divisions is 180 degrees, half way along the 80 mm.
    EXPECT_EQ(spitze - kurve.begin(), 6);
    // The radius is 80 / (2 pi) = 12.73 mm, and tan 45 is 1, so the peak is twice that. The
    // tolerance of 0.05 mm is about 1.2 pixels, enough for the truncation.
    EXPECT_NEAR((y0 - spitze->y()) / kPxMm, 25.46, 0.05);
    EXPECT_NEAR((spitze->x() - x0) / kPxMm, 40.0, 0.05);
    EXPECT_EQ(kurve.back().y(), y0);
    EXPECT_NEAR((kurve.back().x() - x0) / kPxMm, 80.0, 0.05);
    // The right edge comes down where the baseline began.
    EXPECT_EQ(linien[14].punkte[1], linien[0].punkte[0]);
}

TEST_F(AbwicklungFigur, PrintedAxisLabelsAndCornerInRed)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneAbwicklung(a.z, Eingabe(12, 45, 0));
    const auto y = testhilfe::Texte(a.rec, "Y");
    const auto x = testhilfe::Texte(a.rec, "X");
    ASSERT_EQ(y.size(), 1u);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(y[0].punkte[0], QPoint(472 - 35, 1417 + 236));
    EXPECT_EQ(x[0].punkte[0], QPoint(472 - 307, 1417 - 70));
    EXPECT_EQ(x[0].font.Color, clRed);
    EXPECT_EQ(x[0].font.Style, fsBold);
    const auto linien = a.Nur(CanvasOp::LineTo);
    // 10 mm left of the left end, truncated as a whole: 472 - 236.22.
    EXPECT_EQ(linien.back().punkte[1], QPoint(235, 1417));
}

TEST_F(AbwicklungFigur, StartAt90BeginsAtHalfHeight)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneAbwicklung(a.z, Eingabe(12, 45, 90));
    const auto linien = a.Nur(CanvasOp::LineTo);
    ASSERT_GE(linien.size(), 2u);
    // The height follows r tan(alpha) (1 - cos): at 90 degrees the cosine is zero, which leaves
    // one radius of 12.73 mm instead of the two at the peak.
    EXPECT_NEAR((1417 - linien[1].punkte[1].y()) / kPxMm, 12.73, 0.05);
}

// ---------------------------------------------------------------- point counts

struct ZahlFall {
    const char* name;
    bool drucker;
    double teilung;
    double chi;
    size_t linien;  // every LineTo: baseline, curve, right edge (and the printed axis corner)
};

// The printer draws one point more than there are divisions. The screen draws as many points as
// divisions, so 2 divisions leave a single interval, and 300 are cut to 101 points. Chi of -360 is
// still accepted; -400 and 361 leave only the baseline, and on paper the axis corner goes as well.
const ZahlFall kZahlFaelle[] = {
    {"Bildschirm300Teilungen101Punkte", false, 300, 0, 1 + 101 + 1},
    {"Druck300Teilungen301Punkte", true, 300, 0, 1 + 301 + 1 + 2},
    {"BildschirmZwoelf", false, 12, 0, 1 + 12 + 1},
    {"BildschirmZweiTeilungenEinIntervall", false, 2, 0, 1 + 2 + 1},
    {"DruckZweiTeilungen", true, 2, 0, 1 + 3 + 1 + 2},
    {"BildschirmStartMinus400NurGrundlinie", false, 12, -400, 1},
    {"DruckStartMinus400NurGrundlinie", true, 12, -400, 1},
    {"StartUeber360NurGrundlinie", false, 12, 361, 1},
    {"StartMinus360", false, 12, -360, 1 + 12 + 1},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one inherited from AbwicklungFigur.
class AbwicklungZahl : public AbwicklungFigur, public ::testing::WithParamInterface<ZahlFall> {};

TEST_P(AbwicklungZahl, LinesDrawn)
{
    const ZahlFall& f = GetParam();
    Aufnahme a(f.drucker, f.drucker ? 4960 : 617, f.drucker ? 7015 : 340);
    ZeichneAbwicklung(a.z, Eingabe(f.teilung, 45, f.chi));
    EXPECT_EQ(a.Nur(CanvasOp::LineTo).size(), f.linien);
    // The screen background is filled once even if only the baseline follows; paper gets no fill.
    EXPECT_EQ(a.Nur(CanvasOp::FillRect).size(), f.drucker ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungZahl, ::testing::ValuesIn(kZahlFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- refusals

struct LeerFall {
    const char* name;
    double teilung;
    double alpha;
    bool gon;
};

// Alpha must lie strictly between zero and a right angle, and at least two divisions are needed.
// The NaN row matters because every ordered comparison with NaN is false: a check that only looks
// for values too small or too large would let it pass.
const LeerFall kLeerFaelle[] = {
    {"KeineTeilung", 0, 45, false},
    {"EineTeilung", 1, 45, false},
    {"AlphaNull", 12, 0, false},
    {"AlphaNegativ", 12, -10, false},
    {"Alpha90", 12, 90, false},
    {"Alpha95", 12, 95, false},
    {"Gon100", 12, 100, true},
    {"AlphaKeineZahl", 12, std::numeric_limits<double>::quiet_NaN(), false},
};

class AbwicklungLeer : public AbwicklungFigur, public ::testing::WithParamInterface<LeerFall> {
protected:
    AbwicklungFigurEingabe E() const
    {
        AbwicklungFigurEingabe e = Eingabe(GetParam().teilung, GetParam().alpha, 0);
        // Without vollkreis360 the angle counts in gon, where 100 is the right angle, so Gon100 is
        // the same refusal as Alpha90.
        e.vollkreis360 = !GetParam().gon;
        return e;
    }
};

TEST_P(AbwicklungLeer, ScreenShowsOnlyTheBackground)
{
    Aufnahme a = Aufnahme::Bildschirm(617, 340);
    ZeichneAbwicklung(a.z, E());
    EXPECT_TRUE(a.NurHintergrund());
}

TEST_P(AbwicklungLeer, PrinterDrawsNothing)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneAbwicklung(a.z, E());
    EXPECT_TRUE(a.rec.befehle.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungLeer, ::testing::ValuesIn(kLeerFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AbwicklungFigur, PrinterWithoutScaleDrawsNothing)
{
    // Zeroing the X scale alone must suppress the whole drawing. TearDown resets G for the tests
    // that follow.
    G.DruckerPixelMmX = 0;
    Aufnahme a = Aufnahme::Drucker();
    ZeichneAbwicklung(a.z, Eingabe(12, 45, 0));
    EXPECT_TRUE(a.rec.befehle.empty());
}

// ---------------------------------------------------------------- screen fit

// 80 degrees is far too tall for the box: shrunk until the height fits, the
// width by the same factor, centred both ways. 101 divisions put a screen
// point on the top of the cut.
TEST_F(AbwicklungFigur, TallDevelopmentShrinksToFitAndStaysCentred)
{
    Aufnahme a = Aufnahme::Bildschirm(617, 340);
    ZeichneAbwicklung(a.z, Eingabe(101, 80, 0));
    const auto linien = a.Nur(CanvasOp::LineTo);
    ASSERT_EQ(linien.size(), 1u + 101u + 1u);
    // The baseline is drawn from right to left, so its end is the left corner.
    const QPoint links = linien[0].punkte[1], rechts = linien[0].punkte[0];
    int oben = links.y();
    for (const CanvasBefehl& b : linien)
        oben = std::min(oben, b.punkte[1].y());
    EXPECT_GE(oben, 0);
    EXPECT_LE(links.y(), 339);
    // The last row of a box 340 high is 339; one pixel is allowed for truncation.
    EXPECT_NEAR(links.y() - oben, 339, 1) << "the height fills the box";
    // Equal margins left and right.
    EXPECT_NEAR(links.x(), 616 - rechts.x(), 1);
    // At full size the radius is 80 pixels and the height 160 x tan 80 = 907.4. The factor is then
    // 339 / 907.4 = 0.374, and the circumference of 502.65 shrinks to about 188 pixels.
    const double s = 339.0 / (TanGrad(80) * 160);
    EXPECT_NEAR(rechts.x() - links.x(), 2 * 3.141592653589793 * 80 * s, 1);
}

TEST_F(AbwicklungFigur, FlatDevelopmentKeepsFullSizeOnScreen)
{
    Aufnahme a = Aufnahme::Bildschirm(617, 340);
    ZeichneAbwicklung(a.z, Eingabe(12, 45, 0));
    const auto linien = a.Nur(CanvasOp::LineTo);
    // The height of 160 x tan 45 = 160 pixels and the width of 502.65 both fit, so the scale stays
    // 1. The 14 lines are the baseline, 12 points and the right edge.
    ASSERT_EQ(linien.size(), 14u);
    // Circumference 2 pi 80 = 502.65 pixels, never enlarged, centred in the
    // 616 pixels: the ends 56.67 and 559.33 truncate each by itself.
    EXPECT_EQ(linien[0].punkte[1].x(), 56);
    EXPECT_EQ(linien[0].punkte[0].x(), 559);
    EXPECT_EQ(linien[0].pen, (TPen{clRed, 1, psSolid}));
}

struct BreitenFall {
    const char* name;
    int spin;
    int breite;
};

// Widths from 1 to 10 are taken as they are. Others are not clamped to the nearer end but replaced
// by 3, so 11 does not give 10.
const BreitenFall kBreitenFaelle[] = {
    {"Fuenf", 5, 5}, {"Eins", 1, 1}, {"Zehn", 10, 10}, {"NullWirdDrei", 0, 3}, {"ElfWirdDrei", 11, 3},
};

class AbwicklungStift : public AbwicklungFigur, public ::testing::WithParamInterface<BreitenFall> {};

TEST_P(AbwicklungStift, PrintedPenWidthFromThePrintForm)
{
    Aufnahme a = Aufnahme::Drucker();
    AbwicklungFigurEingabe e = Eingabe(12, 45, 0);
    e.druckStiftBreite = GetParam().spin;
    ZeichneAbwicklung(a.z, e);
    const auto linien = a.Nur(CanvasOp::LineTo);
    ASSERT_FALSE(linien.empty());
    EXPECT_EQ(linien[0].pen.Width, GetParam().breite);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungStift, ::testing::ValuesIn(kBreitenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- help sketch

struct HilfeFall {
    const char* name;
    double chi;
    bool gon;
    QPoint punkt;  // relative to the top view's centre
    TPenStyle radiusStil;
};

// The start point lies 65 pixels from the centre, counted anticlockwise with y pointing down. At
// 45 degrees the offset is 45.96, and the sum with the centre is truncated, not the offset: 259 -
// 45.96 = 213.04 gives 213, or -46, while 259 + 45.96 = 304.96 gives 304, or +45. On an axis the
// radius is dashed, elsewhere solid.
const HilfeFall kHilfeFaelle[] = {
    {"Minus90LiegtBei270", -90, false, {0, 65}, psDash},
    {"Null", 0, false, {65, 0}, psDash},
    {"Grad45", 45, false, {45, -46}, psSolid},  // y: Trunc(259 - 45.96)
    {"Minus45", -45, false, {45, 45}, psSolid},
    {"Gon100NachOben", 100, true, {0, -65}, psDash},
};

class AbwicklungHilfe : public AbwicklungFigur, public ::testing::WithParamInterface<HilfeFall> {};

TEST_P(AbwicklungHilfe, StartPointAndRadiusWithoutTouchingTheSharedAngle)
{
    // A value that no row uses, so the check at the end would notice if the sketch wrote its own
    // angle here.
    G.AlphaWinkel = 33.5;  // another module's angle
    Aufnahme a = Aufnahme::Bildschirm(262, 346);
    AbwicklungHilfeEingabe e;
    e.chi = GetParam().chi;
    e.vollkreis360 = !GetParam().gon;
    ZeichneAbwicklungHilfe(a.z, e);

    // Top view centre: (131, 86 + 173).
    const QPoint mitte(131, 259);
    const QPoint p = mitte + GetParam().punkt;
    const auto ellipsen = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(ellipsen.size(), 2u);
    // The second ellipse marks the start point; its bounding box begins 3 pixels left of and above
    // that point.
    EXPECT_EQ(ellipsen[1].punkte[0], p - QPoint(3, 3));
    EXPECT_EQ(ellipsen[1].pen.Color, clWhite);
    // The radius must be the last line drawn, since back() is how the test finds it.
    const CanvasBefehl radius = a.Nur(CanvasOp::LineTo).back();
    EXPECT_EQ(radius.punkte[0], mitte);
    EXPECT_EQ(radius.punkte[1], p);
    EXPECT_EQ(radius.pen, (TPen{clBlack, 1, GetParam().radiusStil}));
    EXPECT_EQ(G.AlphaWinkel, 33.5);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbwicklungHilfe, ::testing::ValuesIn(kHilfeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AbwicklungFigur, HelpSketchLabelsInBothLanguages)
{
    for (const char* sprache : {"DE", "EN"}) {
        Aufnahme a = Aufnahme::Bildschirm(262, 346);
        AbwicklungHilfeEingabe e;
        e.sprache = sprache;
        ZeichneAbwicklungHilfe(a.z, e);
        // Going through std::string compares the characters; == on two const char pointers would
        // compare addresses.
        const bool en = std::string(sprache) == "EN";
        const auto d = testhilfe::Texte(a.rec, QString::fromUtf8(en ? "Ø  Diameter D" : "Ø  Durchmesser D"));
        const auto h = testhilfe::Texte(a.rec, QString::fromUtf8(en ? "Height" : "Höhe"));
        ASSERT_EQ(d.size(), 1u) << sprache;
        ASSERT_EQ(h.size(), 1u) << sprache;
        // The label positions are the same in both languages, measured from (131, 86); only the
        // wording changes.
        EXPECT_EQ(d[0].punkte[0], QPoint(131 - 46, 86 + 58));
        EXPECT_EQ(d[0].font.Color, clGray);
        EXPECT_EQ(d[0].font.Name, "Times New Roman");
        EXPECT_EQ(h[0].punkte[0], QPoint(131 - 111, 86 - 49));
        EXPECT_EQ(h[0].font.Color, clPurple);
        const auto x = testhilfe::Texte(a.rec, "X+");
        ASSERT_EQ(x.size(), 1u);
        EXPECT_EQ(x[0].font.Name, "Arial");
        EXPECT_EQ(x[0].font.Style, fsBold);
    }
}

}  // namespace
}  // namespace cf
