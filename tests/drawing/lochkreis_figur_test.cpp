// The bolt circle's figure and coordinate sketch on the recording target.

#include "drawing/lochkreis_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <limits>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// Shared by the hole, refusal and sketch suites below, which inherit the setup and the reset of
// the common state.
class LochkreisFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// The hole circles: every red ellipse after the pitch circle.
std::vector<CanvasBefehl> Loecher(const Aufnahme& a)
{
    // Colour tells the holes from the pitch circle, which is purple on screen and green on paper.
    // The recorded order is kept, so index 0 is hole 1.
    std::vector<CanvasBefehl> r;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::Ellipse))
        if (b.pen.Color == clRed)
            r.push_back(b);
    return r;
}

// ---------------------------------------------------------------- hole 1

struct LochFall {
    const char* name;
    // 0 stands for an empty field and gives six holes, as the first case shows; 0.5 is refused
    // further down.
    double anzahl;
    double chi;
    bool gon;
    bool drucker;
    int loecher;
    QPoint loch1;
    // The radius to hole 1 is dashed in the cases where it falls on an axis (0, 90, 180 or -90
    // degrees) and solid at the slanted angles.
    TPenStyle radiusStil;
};

// Screen box 377 x 329: centre (188, 164), radius 145.
const LochFall kLochFaelle[] = {
    {"LeereFelderSechsAbNull", 0, 0, false, false, 6, {333, 164}, psDash},
    {"EinLochMinus180LiegtBei180", 1, -180, false, false, 1, {43, 164}, psDash},
    {"EinLochMinus360LiegtBeiNull", 1, -360, false, false, 1, {333, 164}, psDash},
    {"EinLoch300", 1, 300, false, false, 1, {260, 289}, psSolid},
    {"VierAb30", 4, 30, false, false, 4, {313, 91}, psSolid},
    {"DreiAb100GonNachOben", 3, 100, true, false, 3, {188, 19}, psDash},
    {"ZweiAbMinus90", 2, -90, false, false, 2, {188, 309}, psDash},
    {"SechshundertLoecher", 600, 10, false, false, 600, {330, 138}, psSolid},
    {"DruckSechsAbNull", 6, 0, false, true, 6, {2243, 1299}, psDash},
    {"DruckEinLochMinus180", 1, -180, false, true, 1, {355, 1299}, psDash},
};

// Coordinates are cut after the offset is applied to the centre. For chi = 10: x = 188 + 142.8 =
// 330.8 gives 330, and y = 164 - 25.2 = 138.8 gives 138. Cutting the offset first would give y =
// 139.
class LochkreisLoch : public LochkreisFigur, public ::testing::WithParamInterface<LochFall> {};

TEST_P(LochkreisLoch, FirstHoleAndItsRadius)
{
    const LochFall& f = GetParam();
    Aufnahme a(f.drucker, f.drucker ? 4960 : 377, f.drucker ? 7015 : 329);
    LochkreisFigurEingabe e;
    e.anzahl = f.anzahl;
    e.chi = f.chi;
    // The table flags gon while the input flags the 360 degree circle, so the value is inverted.
    // With gon set, 100 means a right angle and hole 1 lands at the top, (188, 19).
    e.vollkreis360 = !f.gon;

    ZeichneLochkreis(a.z, e);

    const auto loecher = Loecher(a);
    ASSERT_EQ(static_cast<int>(loecher.size()), f.loecher);
    EXPECT_EQ(testhilfe::Mitte(loecher[0]), f.loch1);

    const QPoint mitte = f.drucker ? QPoint(1299, 1299) : QPoint(188, 164);
    // Relies on the radius being the last line drawn, after the axes and the crosses of the holes.
    // Another line added behind it would be picked up here instead.
    const CanvasBefehl radius = a.Nur(CanvasOp::LineTo).back();
    EXPECT_EQ(radius.punkte[0], mitte);
    EXPECT_EQ(radius.punkte[1], f.loch1);
    EXPECT_EQ(radius.pen, (TPen{clRed, 1, f.radiusStil}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, LochkreisLoch, ::testing::ValuesIn(kLochFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- refusals

struct LeerFall {
    const char* name;
    double anzahl;
    double chi;
};

// Read together with kLochFaelle, these cases fix the limits: 600 holes are drawn and 601 are not;
// two holes accept -90 degrees but not -91. A single hole has a wider range, with -360 and 300
// accepted, -361 and 360.5 refused.
const LeerFall kLeerFaelle[] = {
    {"AnzahlUnterEins", 0.5, 0},
    {"SechshundertEins", 601, 0},
    {"ZweiAb120", 2, 120},
    {"ZweiAbMinus91", 2, -91},
    {"EinLochUnterMinus360", 1, -361},
    {"EinLochUeber360", 1, 360.5},
    {"ChiKeineZahl", 6, std::numeric_limits<double>::quiet_NaN()},
};

class LochkreisLeer : public LochkreisFigur, public ::testing::WithParamInterface<LeerFall> {
protected:
    // Fields that are not set here keep their defaults, so the screen and the printer test refuse
    // exactly the same input.
    LochkreisFigurEingabe Eingabe() const
    {
        LochkreisFigurEingabe e;
        e.anzahl = GetParam().anzahl;
        e.chi = GetParam().chi;
        return e;
    }
};

TEST_P(LochkreisLeer, ScreenShowsOnlyTheBackground)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    ZeichneLochkreis(a.z, Eingabe());
    EXPECT_TRUE(a.NurHintergrund());
}

TEST_P(LochkreisLeer, PrinterDrawsNothing)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneLochkreis(a.z, Eingabe());
    // Stricter than the screen test: on paper not even a background may be recorded.
    EXPECT_TRUE(a.rec.befehle.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, LochkreisLeer, ::testing::ValuesIn(kLeerFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- printed

// Radius 40 mm (944 px) about (55 mm, 55 mm); holes 4 mm across with crosses
// 6 mm each way, all at 23.622 px/mm.
TEST_F(LochkreisFigur, PrintedPitchCircleHolesAndCrosses)
{
    Aufnahme a = Aufnahme::Drucker();
    LochkreisFigurEingabe e;
    e.anzahl = 4;
    e.chi = 0;
    ZeichneLochkreis(a.z, e);

    const auto ellipsen = a.Nur(CanvasOp::Ellipse);
    // One pitch circle and four holes. Index 0 is the pitch circle, so hole k stands at index k.
    ASSERT_EQ(ellipsen.size(), 5u);
    EXPECT_EQ(ellipsen[0].punkte[0], QPoint(355, 355));
    EXPECT_EQ(ellipsen[0].punkte[1], QPoint(2243, 2243));
    EXPECT_EQ(ellipsen[0].pen, (TPen{clGreen, 1, psDashDot}));

    // Hole 2 lies straight up.
    EXPECT_EQ(ellipsen[2].punkte[0], QPoint(1299 - 47, 355 - 47));
    // The hole's radius is 2 mm x 23.622 = 47.2, cut to 47. With four holes the pitch is 90
    // degrees, which puts hole 2 at (1299, 1299 - 944).
    EXPECT_EQ(ellipsen[2].punkte[1], QPoint(1299 + 47, 355 + 47));
    EXPECT_EQ(ellipsen[2].pen, (TPen{clRed, 1, psSolid}));

    // The cross of hole 1: 70 px each way, black.
    std::vector<CanvasBefehl> kreuz;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if (b.pen.Color == clBlack)
            kreuz.push_back(b);
    // Four holes with two strokes each, the horizontal one first. The colour filter keeps out the
    // red radius, which is a LineTo as well.
    ASSERT_EQ(kreuz.size(), 8u);
    // Half a cross is 3 mm x 23.622 = 70.9, cut to 70, so the whole stroke measures 140 pixels.
    EXPECT_EQ(kreuz[0].punkte[0], QPoint(2243 - 70, 1299));
    EXPECT_EQ(kreuz[0].punkte[1], QPoint(2243 + 70, 1299));
    EXPECT_EQ(kreuz[1].punkte[0], QPoint(2243, 1299 - 70));
    EXPECT_EQ(kreuz[1].punkte[1], QPoint(2243, 1299 + 70));

    // "Y+" stands 20 units above the circle.
    const auto y = testhilfe::Texte(a.rec, "Y+");
    ASSERT_EQ(y.size(), 1u);
    // One screen unit is 23.622 x 40 / 145 = 6.516 printer pixels: 20 units make 130 and the 2
    // units to the right make 13.
    EXPECT_EQ(y[0].punkte[0], QPoint(1299 + 13, 355 - 130));
}

TEST_F(LochkreisFigur, ScreenPitchCircleIsPurpleAndHolesHideItsLine)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    ZeichneLochkreis(a.z, LochkreisFigurEingabe{});
    const auto ellipsen = a.Nur(CanvasOp::Ellipse);
    // A default input draws the pitch circle and six holes. Covering the line works because the
    // holes come after the pitch circle in the recording.
    ASSERT_EQ(ellipsen.size(), 7u);
    EXPECT_EQ(ellipsen[0].pen, (TPen{clPurple, 1, psDashDot}));
    EXPECT_EQ(ellipsen[0].punkte[0], QPoint(43, 19));
    // Holes are filled with the background, so nothing runs through them.
    EXPECT_EQ(ellipsen[1].brush, (TBrush{clBtnFace, bsSolid}));
    EXPECT_EQ(ellipsen[1].punkte[0], QPoint(333 - 6, 164 - 6));
}

// ---------------------------------------------------------------- sketch

struct SkizzenFall {
    const char* name;
    const char* sprache;
    const char* erstesLoch;
    const char* durchmesser;
};

const SkizzenFall kSkizzenFaelle[] = {
    {"Deutsch", "DE", "Erstes Loch", "Lochkreisdurchmesser - D"},
    {"Englisch", "EN", "First hole", "Bolt circle diameter D"},
};

class LochkreisSkizze : public LochkreisFigur, public ::testing::WithParamInterface<SkizzenFall> {};

TEST_P(LochkreisSkizze, SixHolesFrom40DegreesWithLabels)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    LochkreisSkizzeEingabe e;
    e.sprache = GetParam().sprache;
    ZeichneLochkreisKoordinaten(a.z, e);

    // Centre (178, 121); hole 1 at 40 degrees on radius 100.
    const QPoint loch1(254, 56);
    // Hole 1 follows from x = 178 + 76.6 = 254.6 and y = 121 - 64.3 = 56.7, both cut to whole
    // pixels.
    const auto loecher = Loecher(a);
    ASSERT_EQ(loecher.size(), 6u);
    EXPECT_EQ(testhilfe::Mitte(loecher[0]), loch1);

    const auto text = testhilfe::Texte(a.rec, QString::fromUtf8(GetParam().erstesLoch));
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].punkte[0], loch1 - QPoint(15, 24));
    EXPECT_EQ(text[0].font.Color, clRed);

    const auto d = testhilfe::Texte(a.rec, QString::fromUtf8(GetParam().durchmesser));
    ASSERT_EQ(d.size(), 1u);
    // The caption starts 126 below the centre, which is 26 below the circle of radius 100.
    EXPECT_EQ(d[0].punkte[0], QPoint(178 - 80, 121 + 126));
    EXPECT_EQ(d[0].font.Color, clGray);

    // The pitch angle between holes 3 and 4.
    const auto boegen = a.Nur(CanvasOp::Arc);
    ASSERT_EQ(boegen.size(), 2u);
    // Points 2 and 3 of a recorded arc are its start and end. Holes 3 and 4 lie at 40 + 2 x 60 =
    // 160 and at 220 degrees, so the arc spans one pitch.
    EXPECT_EQ(boegen[1].punkte[2], testhilfe::Mitte(loecher[2]));
    EXPECT_EQ(boegen[1].punkte[3], testhilfe::Mitte(loecher[3]));
    EXPECT_EQ(boegen[1].pen.Color, clTeal);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, LochkreisSkizze, ::testing::ValuesIn(kSkizzenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cf
