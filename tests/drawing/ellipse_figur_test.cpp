// The ellipse's figure and sketch: recorded pens per marking, and pixel
// probes on an image that the marked dimension is red and the others are not.

#include "drawing/ellipse_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// Checks the ellipse figure in two ways: by the commands it records and by the pixels it leaves on
// a real image. Both ways read the expected colours from one table, kMarkFaelle. Further tests
// cover the line to the start point, inputs that suppress the drawing, axis names and the separate
// coordinate sketch. Expected points are written as offsets from the figure's centre, with y
// growing downwards. The fixture sets up the shared global state before each test and resets it
// afterwards.
class EllipseFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// ---------------------------------------------------------------- markings

struct MarkFall {
    const char* name;
    int markierung;
    // Expected colours in drawing order: large circle, ellipse, small circle.
    TColor grosserKreis, ellipse, kleinerKreis;
};

// Circumference and area both belong to the ellipse itself, so markings 3 and 4 expect the same
// picture.
const MarkFall kMarkFaelle[] = {
    {"Keine", 0, clBlack, clBlack, clBlack},
    {"GrosserDurchmesser", 1, clRed, clBlack, clBlack},
    {"KleinerDurchmesser", 2, clBlack, clBlack, clRed},
    {"Umfang", 3, clBlack, clRed, clBlack},
    {"Flaeche", 4, clBlack, clRed, clBlack},
};

class EllipseMarke : public EllipseFigur, public ::testing::WithParamInterface<MarkFall> {};

TEST_P(EllipseMarke, MarkedElementIsRed)
{
    const MarkFall& f = GetParam();
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    EllipseFigurEingabe e;
    e.markierung = f.markierung;
    EllipseGrafikZeichnen(a.z, e);

    // Centre (188, 164): large circle 130, ellipse 130 x 50, small circle 50.
    const auto ellipsen = a.Nur(CanvasOp::Ellipse);
    // The order is large circle, ellipse, small circle. Their boxes start at the centre minus the
    // half axes: 188 - 130 = 58 and 164 - 130 = 34, then 164 - 50 = 114, and 188 - 50 = 138.
    ASSERT_EQ(ellipsen.size(), 3u);
    EXPECT_EQ(ellipsen[0].punkte[0], QPoint(58, 34));
    EXPECT_EQ(ellipsen[0].pen, (TPen{f.grosserKreis, 1, psDot}));
    EXPECT_EQ(ellipsen[1].punkte[0], QPoint(58, 114));
    EXPECT_EQ(ellipsen[1].pen, (TPen{f.ellipse, 2, psSolid}));
    EXPECT_EQ(ellipsen[2].punkte[0], QPoint(138, 114));
    EXPECT_EQ(ellipsen[2].pen, (TPen{f.kleinerKreis, 1, psDot}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, EllipseMarke, ::testing::ValuesIn(kMarkFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- pixels

// Red pixels in a small window around a point of the figure.
int RotePixel(BildCanvas& b, int x0, int y0, int x1, int y1)
{
    // Both corners belong to the window: 168 to 178 by 31 to 37 covers 11 x 7 = 77 pixels. The
    // colour must equal clRed exactly, so blended shades do not count.
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += b.Pixel(x, y) == clRed ? 1 : 0;
    return n;
}

// Takes the same rows as EllipseMarke, so a new marking is checked on the record and on the image
// together.
class EllipsePixel : public EllipseFigur, public ::testing::WithParamInterface<MarkFall> {};

TEST_P(EllipsePixel, OnlyTheMarkedLineShowsRed)
{
    const MarkFall& f = GetParam();
    BildCanvas bild(377, 329, clWhite, 96);
    Zeichenflaeche z;
    // The drawing area just points to the canvas of bild, which has to stay alive while z is used.
    z.canvas = &bild.canvas();
    z.breite = 377;
    z.hoehe = 329;
    EllipseFigurEingabe e;
    e.markierung = f.markierung;
    EllipseGrafikZeichnen(z, e);

    // Windows on each line away from the others and from the axes.
    const int gross = RotePixel(bild, 168, 31, 178, 37);   // top of the large circle
    // At x = 278, 90 right of the centre, the ellipse is 50 x sqrt(1 - (90 / 130)²) = 36 high, so
    // its line passes y = 128, the middle of this window.
    const int ellipse = RotePixel(bild, 276, 125, 280, 131);  // right of the top of the ellipse
    const int klein = RotePixel(bild, 135, 154, 141, 160);   // left of the small circle
    // Compared as a yes or no in both directions: the marked line must show red and the windows on
    // the other two must show none.
    EXPECT_EQ(gross > 0, f.grosserKreis == clRed) << gross;
    EXPECT_EQ(ellipse > 0, f.ellipse == clRed) << ellipse;
    EXPECT_EQ(klein > 0, f.kleinerKreis == clRed) << klein;
    // The ellipse is there in any colour.
    int gezeichnet = 0;
    // Needed for the rows where the ellipse is not red, which an empty image would otherwise
    // satisfy. Any pixel in the column that differs from the background colour will do.
    for (int y = 125; y <= 131; ++y)
        gezeichnet += bild.Pixel(278, y) != clBtnFace ? 1 : 0;
    EXPECT_GT(gezeichnet, 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EllipsePixel, ::testing::ValuesIn(kMarkFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- start point

struct StartFall {
    const char* name;
    double chi;
    // When set, the expected end is that of 30 degrees and the value of chi plays no part.
    bool chiLeer;
    bool gon;
    QPoint ende;
};

// The angle is the ellipse parameter, not the direction of the line: 30 degrees gives 130 x cos 30
// = 112.6, cut to 112, and 50 x sin 30 = 25. Positive angles go up, so they are subtracted from y.
// 100 gon is a right angle and must end where 90 degrees does.
const StartFall kStartFaelle[] = {
    {"LeeresFeld30Grad", 0, true, false, {188 + 112, 164 - 25}},
    {"Grad90NachOben", 90, false, false, {188, 114}},
    {"Null", 0, false, false, {318, 164}},
    {"Minus90NachUnten", -90, false, false, {188, 214}},
    {"Gon100NachOben", 100, false, true, {188, 114}},
};

class EllipseStart : public EllipseFigur, public ::testing::WithParamInterface<StartFall> {};

TEST_P(EllipseStart, WhiteLineToTheStartPoint)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    EllipseFigurEingabe e;
    e.chi = GetParam().chi;
    e.chiLeer = GetParam().chiLeer;
    e.vollkreis360 = !GetParam().gon;
    EllipseGrafikZeichnen(a.z, e);
    // The line to the start point is the last one drawn, so it is found from the end of the
    // record.
    const CanvasBefehl linie = a.Nur(CanvasOp::LineTo).back();
    EXPECT_EQ(linie.punkte[0], QPoint(188, 164));
    EXPECT_EQ(linie.punkte[1], GetParam().ende);
    EXPECT_EQ(linie.pen, (TPen{clWhite, 2, psSolid}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, EllipseStart, ::testing::ValuesIn(kStartFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- nothing to draw

TEST_F(EllipseFigur, OutOfRangeShowsOnlyTheBackground)
{
    // Each pair breaks one limit: the counts 2 and 601 with a valid angle, then the angles 100 and
    // -91 with a valid count. The table above shows that 90 and -90 still draw. Spelling out the
    // type of the first pair is enough for the others.
    for (const auto& [anzahl, chi] : {std::pair{2.0, 0.0}, {601.0, 0.0}, {6.0, 100.0}, {6.0, -91.0}}) {
        Aufnahme a = Aufnahme::Bildschirm(377, 329);
        EllipseFigurEingabe e;
        e.anzahl = anzahl;
        e.chi = chi;
        // An empty field would replace chi by 30 degrees, and the two bad angles would go
        // untested.
        e.chiLeer = false;
        EllipseGrafikZeichnen(a.z, e);
        EXPECT_TRUE(a.NurHintergrund()) << anzahl << " " << chi;
    }
}

// Stricter than the range test: here not even the background may be filled, so the record has to
// be empty. On the printer this holds for the figure and for the sketch.
TEST_F(EllipseFigur, TextPageOrHiddenPageOrPrinterDrawNothing)
{
    EllipseFigurEingabe text;
    text.textSeiteSichtbar = true;
    EllipseFigurEingabe verdeckt;
    verdeckt.seiteSichtbar = false;
    for (const EllipseFigurEingabe& e : {text, verdeckt}) {
        Aufnahme a = Aufnahme::Bildschirm(377, 329);
        EllipseGrafikZeichnen(a.z, e);
        EXPECT_TRUE(a.rec.befehle.empty());
    }
    Aufnahme druck = Aufnahme::Drucker();
    EllipseGrafikZeichnen(druck.z, EllipseFigurEingabe{});
    EllipseKoordinatenSkizze(druck.z, KoordinatenSkizzeEingabe{});
    EXPECT_TRUE(druck.rec.befehle.empty());
}

TEST_F(EllipseFigur, AxisNamesFromThePlaneChoice)
{
    Aufnahme a = Aufnahme::Bildschirm(377, 329);
    EllipseFigurEingabe e;
    e.achseX = "Y+";
    e.achseY = "Z+";
    EllipseGrafikZeichnen(a.z, e);
    const auto x = testhilfe::Texte(a.rec, "Y+");
    const auto y = testhilfe::Texte(a.rec, "Z+");
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(y.size(), 1u);
    // The name sits 8 pixels beyond the right end of the ellipse at 188 + 130; the other stands 20
    // above the top of the large circle.
    EXPECT_EQ(x[0].punkte[0], QPoint(188 + 138, 164));
    EXPECT_EQ(y[0].punkte[0], QPoint(188 + 2, 164 - 150));
    EXPECT_EQ(x[0].font.Color, clBlue);
    EXPECT_EQ(x[0].font.Style, fsBold);
}

// ---------------------------------------------------------------- sketch

TEST_F(EllipseFigur, SketchStartPointConstructionInBothLanguages)
{
    for (const char* sprache : {"DE", "EN"}) {
        Aufnahme a = Aufnahme::Bildschirm(377, 321);
        KoordinatenSkizzeEingabe e;
        e.sprache = sprache;
        EllipseKoordinatenSkizze(a.z, e);

        // Centre (178, 160); the start point at 45 degrees: (178 + 88, 160 - 42).
        const QPoint punkt(266, 118);
        const auto linien = a.Nur(CanvasOp::LineTo);
        bool linieZumPunkt = false;
        // Searched among all lines because its place in the order is left open; start, end and pen
        // must match in one and the same command.
        for (const CanvasBefehl& b : linien)
            linieZumPunkt = linieZumPunkt || (b.punkte[0] == QPoint(178, 160) && b.punkte[1] == punkt &&
                                              b.pen == TPen{clWhite, 2, psSolid});
        EXPECT_TRUE(linieZumPunkt) << sprache;
        // The two construction lines meet at the point.
        EXPECT_EQ(linien[linien.size() - 2].punkte[0], QPoint(178 + 30, 118));
        // These two lines are the last ones recorded. The horizontal one runs at y = 118 from x =
        // 208 to 293 and the vertical one at x = 266 from y = 35 to 130, so they cross at (266,
        // 118).
        EXPECT_EQ(linien[linien.size() - 2].punkte[1], QPoint(178 + 115, 118));
        EXPECT_EQ(linien.back().punkte[0], QPoint(266, 160 - 125));
        EXPECT_EQ(linien.back().punkte[1], QPoint(266, 160 - 30));

        const bool en = std::string(sprache) == "EN";
        // Looking for the label in the chosen language shows that e.sprache reaches the text,
        // while the geometry is the same in both runs.
        const auto text = testhilfe::Texte(a.rec, en ? "Starting point" : "Anfangspunkt");
        ASSERT_EQ(text.size(), 1u) << sprache;
        EXPECT_EQ(text[0].punkte[0], QPoint(256, 160 - 138));
        EXPECT_EQ(text[0].font.Color, clWhite);

        const auto ellipsen = a.Nur(CanvasOp::Ellipse);
        // Same order as in the figure, but with fixed pens: the sketch has no marking, and its
        // ellipse is red in both languages.
        ASSERT_EQ(ellipsen.size(), 3u);
        EXPECT_EQ(ellipsen[0].pen, (TPen{clBlack, 1, psDashDotDot}));
        EXPECT_EQ(ellipsen[1].pen, (TPen{clRed, 2, psSolid}));
        EXPECT_EQ(ellipsen[2].pen, (TPen{clBlack, 1, psDot}));
        const auto chi = testhilfe::Texte(a.rec, "Chi");
        ASSERT_EQ(chi.size(), 1u);
        EXPECT_EQ(chi[0].font.Color, clAqua);
    }
}

}  // namespace
}  // namespace cf
