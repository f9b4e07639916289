// The regular polygon's figure and coordinate sketch on the recording target.

#include "drawing/lochkreis_figur.h"
#include "drawing/n_eck_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// The reset matters here because two tests below write to the shared G, one the printer scale and
// one the font correction. Without it those values would carry over into later tests.
class NEckFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// ---------------------------------------------------------------- corner 1

struct EckFall {
    const char* name;
    double anzahl;
    double chi;
    // An empty angle field is not the same as 0. With it set, the first case starts at 30 degrees
    // although chi is 0; with it clear, chi = 0 puts corner 1 on the X axis.
    bool chiLeer;
    bool gon;
    bool drucker;
    QPoint ecke1;
    // Green in the cases where corner 1 falls on an axis, black where the radius is slanted.
    TColor radiusFarbe;
};

// Screen box 377 x 329: centre (188, 164), radius 145. Printer at 23.622
// px/mm: centre 1299, radius 944.
const EckFall kEckFaelle[] = {
    {"LeereFelderSechseckAb30", 0, 0, true, false, false, {313, 91}, clBlack},
    {"QuadratAufEcke", 4, 0, false, false, false, {333, 164}, clGreen},
    {"QuadratAchsparallel", 4, 45, false, false, false, {290, 61}, clBlack},
    {"DreieckNachOben", 3, 90, false, false, false, {188, 19}, clGreen},
    {"FuenfeckNachUnten", 5, -90, false, false, false, {188, 309}, clGreen},
    {"Gon100IstSenkrecht", 6, 100, false, true, false, {188, 19}, clGreen},
    {"Gon50Ist45Grad", 4, 50, false, true, false, {290, 61}, clBlack},
    {"SechshundertEcken", 600, -30, false, false, false, {313, 236}, clBlack},
    {"AnzahlWirdAbgeschnitten", 4.9, 0, false, false, false, {333, 164}, clGreen},
    {"DruckQuadratAufEcke", 4, 0, false, false, true, {2243, 1299}, clGreen},
    {"DruckNachOben", 6, 90, false, false, true, {1299, 355}, clGreen},
};

// The expected corners are cut to whole pixels: at 45 degrees x = 188 + 102.5 = 290.5 gives 290,
// and y = 164 - 102.5 = 61.5 gives 61.
class NEckEcke : public NEckFigur, public ::testing::WithParamInterface<EckFall> {};

TEST_P(NEckEcke, FirstCornerOutlineAndRadius)
{
    const EckFall& f = GetParam();
    Aufnahme a(f.drucker, f.drucker ? 4960 : 377, f.drucker ? 7015 : 329);
    N_EckFigurEingabe e;
    e.anzahl = f.anzahl;
    e.chi = f.chi;
    e.chiLeer = f.chiLeer;
    e.vollkreis360 = !f.gon;

    ZeichneNEck(a.z, e);

    const QPoint mitte = f.drucker ? QPoint(1299, 1299) : QPoint(188, 164);
    // Repeats the expected count rule: 0 means six corners, and a fraction is dropped, so 4.9
    // gives 4.
    const int n = f.anzahl > 0 ? static_cast<int>(f.anzahl) : 6;
    std::vector<CanvasBefehl> umriss;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if (b.pen.Color == clRed)
            umriss.push_back(b);
    // A closed outline has as many edges as corners. Red is enough to select them, since the axes
    // are blue and the radius is green or black.
    ASSERT_EQ(static_cast<int>(umriss.size()), n);
    EXPECT_EQ(umriss.front().punkte[0], f.ecke1);
    EXPECT_EQ(umriss.back().punkte[1], f.ecke1) << "the outline closes at corner 1";
    EXPECT_EQ(umriss.front().pen, (TPen{clRed, f.drucker ? 3 : 1, psSolid}));

    // Holds as long as the radius is drawn after the outline and the axes; a line added later
    // would be tested in its place.
    const CanvasBefehl radius = a.Nur(CanvasOp::LineTo).back();
    EXPECT_EQ(radius.punkte[0], mitte);
    EXPECT_EQ(radius.punkte[1], f.ecke1);
    EXPECT_EQ(radius.pen, (TPen{f.radiusFarbe, 1, psSolid}));

    // Only the screen is filled; the printed page stays white.
    EXPECT_EQ(a.Nur(CanvasOp::FillRect).size(), f.drucker ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, NEckEcke, ::testing::ValuesIn(kEckFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Corner 2 lies one pitch counterclockwise: with n = 4 from 0 degrees straight up.
TEST_F(NEckFigur, CornersRunCounterclockwise)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    N_EckFigurEingabe e;
    e.anzahl = 4;
    e.chi = 0;
    e.chiLeer = false;
    ZeichneNEck(a.z, e);
    const auto linien = a.Nur(CanvasOp::LineTo);
    std::vector<QPoint> ecken;
    // Collects the end point of each edge. The first edge leaves corner 1, so ecken[0] is corner
    // 2, and the fourth entry is corner 1 again.
    for (const CanvasBefehl& b : linien)
        if (b.pen.Color == clRed)
            ecken.push_back(b.punkte[1]);
    ASSERT_EQ(ecken.size(), 4u);
    EXPECT_EQ(ecken[0], QPoint(188, 19));
    EXPECT_EQ(ecken[1], QPoint(43, 164));
    EXPECT_EQ(ecken[2], QPoint(188, 309));
}

// ---------------------------------------------------------------- refusals

struct LeerFall {
    const char* name;
    double anzahl;
    double chi;
    bool gon;
};

// Together with kEckFaelle this fixes the limits: 3 to 600 corners, and a start angle from -90 to
// 90 degrees. The angle limit holds after conversion, as -101 gon is -90.9 degrees. Infinity must
// be refused before the count is cut to an int, because that conversion is undefined in C++.
const LeerFall kLeerFaelle[] = {
    {"ZweiEcken", 2, 0, false},
    {"SechshundertEinsEcken", 601, 0, false},
    {"AnzahlUnterEins", 0.5, 0, false},
    {"ChiUeber90", 6, 91, false},
    {"ChiUnterMinus90", 6, -90.5, false},
    {"GonUnterMinus100", 6, -101, true},
    {"ChiKeineZahl", 6, std::numeric_limits<double>::quiet_NaN(), false},
    {"AnzahlKeineZahl", std::numeric_limits<double>::infinity(), 0, false},
};

class NEckLeer : public NEckFigur, public ::testing::WithParamInterface<LeerFall> {
protected:
    N_EckFigurEingabe Eingabe() const
    {
        N_EckFigurEingabe e;
        e.anzahl = GetParam().anzahl;
        e.chi = GetParam().chi;
        // Marks chi as entered, so that the angles in the table are really examined and not
        // replaced by the default start angle.
        e.chiLeer = false;
        e.vollkreis360 = !GetParam().gon;
        return e;
    }
};

TEST_P(NEckLeer, ScreenShowsOnlyTheBackground)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    ZeichneNEck(a.z, Eingabe());
    EXPECT_TRUE(a.NurHintergrund());
}

TEST_P(NEckLeer, PrinterDrawsNothing)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneNEck(a.z, Eingabe());
    // A refused figure leaves no trace on paper, whereas the screen still gets its background
    // painted over.
    EXPECT_TRUE(a.rec.befehle.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, NEckLeer, ::testing::ValuesIn(kLeerFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NEckFigur, HiddenPageLeavesScreenAloneButPrinterStillDraws)
{
    N_EckFigurEingabe e;
    // A hidden page differs from refused input: the screen does not even get its background. The
    // flag has no say over the printer, which must still draw its lines.
    e.seiteSichtbar = false;
    Aufnahme schirm = Aufnahme::Bildschirm(377, 329);
    ZeichneNEck(schirm.z, e);
    EXPECT_TRUE(schirm.rec.befehle.empty());
    Aufnahme druck = Aufnahme::Drucker();
    ZeichneNEck(druck.z, e);
    EXPECT_FALSE(druck.Nur(CanvasOp::LineTo).empty());
}

// ---------------------------------------------------------------- printed frame

// Before any printer was measured the scale is 0: the round figures of the
// polygon and the bolt circle draw nothing rather than a figure of size 0.
TEST_F(NEckFigur, PrinterWithoutScaleDrawsNoRoundFigure)
{
    // Both calls use default inputs, which do produce a figure in other tests, so the zero scale
    // is what keeps the recordings empty.
    G.DruckerPixelMmX = 0;
    Aufnahme neck = Aufnahme::Drucker();
    ZeichneNEck(neck.z, N_EckFigurEingabe{});
    EXPECT_TRUE(neck.rec.befehle.empty());
    Aufnahme loch = Aufnahme::Drucker();
    ZeichneLochkreis(loch.z, LochkreisFigurEingabe{});
    EXPECT_TRUE(loch.rec.befehle.empty());
}

TEST_F(NEckFigur, PrintedAxesAndLabelsScaleFromTheScreenLayout)
{
    Aufnahme a = Aufnahme::Drucker();
    N_EckFigurEingabe e;
    e.anzahl = 6;
    e.chiLeer = true;
    ZeichneNEck(a.z, e);

    // sX = 23.622 x 40 / 145: 20 screen pixels are 130 printer pixels.
    const auto linien = a.Nur(CanvasOp::LineTo);
    ASSERT_GE(linien.size(), 2u);
    // The first two lines are the axes, the X axis from left to right and the Y axis starting at
    // the top. Each extends 20 units beyond the circle: 20 x 6.516 = 130.3, cut to 130.
    EXPECT_EQ(linien[0].punkte[0], QPoint(1299 - 944 - 130, 1299));
    EXPECT_EQ(linien[0].punkte[1], QPoint(1299 + 944 + 130, 1299));
    EXPECT_EQ(linien[1].punkte[0], QPoint(1299, 1299 - 130 - 944));
    EXPECT_EQ(linien[1].pen, (TPen{clBlue, 1, psDash}));

    const auto x = testhilfe::Texte(a.rec, "X+");
    const auto y = testhilfe::Texte(a.rec, "Y+");
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(y.size(), 1u);
    // The label offsets scale by the same 6.516: 8 units give 52, 2 give 13 and 18 give 117.
    EXPECT_EQ(x[0].punkte[0], QPoint(1299 + 944 + 52, 1299));
    EXPECT_EQ(y[0].punkte[0], QPoint(1299 + 13, 1299 - 944 - 117));
    EXPECT_EQ(x[0].font.Style, fsBold);
    EXPECT_EQ(x[0].font.Color, clBlue);
    EXPECT_EQ(x[0].font.Name, "Arial");
    EXPECT_EQ(x[0].font.Punkte(), 12) << "no screen correction on paper";
}

TEST_F(NEckFigur, ScreenFontFollowsTheCorrection)
{
    G.SchriftKorrektur = 2;
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    ZeichneNEck(a.z, N_EckFigurEingabe{});
    const auto x = testhilfe::Texte(a.rec, "X+");
    ASSERT_EQ(x.size(), 1u);
    // With a correction of 2 the label has 10 points on screen, 2 fewer than the 12 it has on
    // paper.
    EXPECT_EQ(x[0].font.Punkte(), 10);
}

// ---------------------------------------------------------------- sketch

struct SkizzenFall {
    const char* name;
    const char* sprache;
    const char* erstesEck;
    const char* schluesselweite;
};

// The German text contains an umlaut and is read back with QString::fromUtf8, so this source has
// to stay UTF-8 encoded or the label will not be found.
const SkizzenFall kSkizzenFaelle[] = {
    {"Deutsch", "DE", "Erstes Eck", "d - oder Schlüsselweite"},
    {"Englisch", "EN", "First corner", "d - width across flats"},
};

class NEckSkizze : public NEckFigur, public ::testing::WithParamInterface<SkizzenFall> {};

TEST_P(NEckSkizze, HexagonFrom40DegreesWithItsLabels)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 321);
    KoordinatenSkizzeEingabe e;
    e.sprache = GetParam().sprache;
    // Swapped names show that the labels come from the input: "Z+" must appear at the right end of
    // the horizontal axis.
    e.achseX = "Z+";
    e.achseY = "X+";
    ZeichneNEckKoordinaten(a.z, e);

    // Centre (178, 142); corner 1 at 40 degrees on radius 100.
    const QPoint ecke1(254, 77);
    // Corner 1 follows from x = 178 + 76.6 = 254.6 and y = 142 - 64.3 = 77.7, both cut.
    const auto eck = testhilfe::Texte(a.rec, QString::fromUtf8(GetParam().erstesEck));
    ASSERT_EQ(eck.size(), 1u);
    EXPECT_EQ(eck[0].punkte[0], ecke1 - QPoint(10, 24));
    EXPECT_EQ(eck[0].font.Color, clRed);

    // The incircle of the hexagon has radius 86; its label starts 8 inside.
    const auto sw = testhilfe::Texte(a.rec, QString::fromUtf8(GetParam().schluesselweite));
    ASSERT_EQ(sw.size(), 1u);
    // The incircle's radius is 100 x cos 30 = 86.6, cut to 86, so the label starts at (100, 248).
    EXPECT_EQ(sw[0].punkte[0], QPoint(178 - 86 + 8, 142 + 106));
    const auto ellipsen = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(ellipsen.size(), 2u);
    EXPECT_EQ(ellipsen[1].punkte[0], QPoint(178 - 86, 142 - 86));

    // The axes are named after the plane of the list, in black.
    const auto achse = testhilfe::Texte(a.rec, "Z+");
    ASSERT_EQ(achse.size(), 1u);
    EXPECT_EQ(achse[0].punkte[0], QPoint(178 + 108, 142));
    EXPECT_EQ(achse[0].font.Color, clBlack);

    // The start angle's arc runs from the X axis to corner 1.
    const auto boegen = a.Nur(CanvasOp::Arc);
    ASSERT_EQ(boegen.size(), 2u);
    // The start point lies 50 pixels from the centre and corner 1 lies 100 away, so the two cannot
    // both be on the arc; they give the directions in which it starts and ends.
    EXPECT_EQ(boegen[0].punkte[2], QPoint(228, 142));
    EXPECT_EQ(boegen[0].punkte[3], ecke1);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, NEckSkizze, ::testing::ValuesIn(kSkizzenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NEckFigur, SketchIsScreenOnly)
{
    // Unlike ZeichneNEck, which also prints, the sketch must leave a printer target untouched even
    // with a valid scale.
    Aufnahme a = Aufnahme::Drucker();
    ZeichneNEckKoordinaten(a.z, KoordinatenSkizzeEingabe{});
    EXPECT_TRUE(a.rec.befehle.empty());
}

}  // namespace
}  // namespace cf
