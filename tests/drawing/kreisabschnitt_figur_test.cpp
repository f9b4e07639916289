// The circle segment's dimension sketch and its four small figures, on the
// recording target and on an image.

#include "drawing/kreisabschnitt_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <limits>

namespace cf {
namespace {

using testhilfe::Aufnahme;
using K = KreisabschnittKlein;

// The parameterised suites below derive from this fixture and inherit both calls, so each case
// starts from what Grundzustand sets up. A derived suite that defines its own SetUp or TearDown
// has to call these as well.
class KreisabschnittFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// ---------------------------------------------------------------- sketch

// The operations drawn in red.
std::vector<CanvasBefehl> Rot(const Aufnahme& a)
{
    // Matching goes by the pen. A text with a red font but another pen colour is not picked up,
    // which is why red labels are counted by font in OnlyTheMarkedDimensionIsRed. A FillRect is
    // left out even when the pen recorded with it is red.
    std::vector<CanvasBefehl> r;
    for (const CanvasBefehl& b : a.rec.befehle)
        if (b.pen.Color == clRed && b.op != CanvasOp::FillRect)
            r.push_back(b);
    return r;
}

TEST_F(KreisabschnittFigur, ScreenFrameOfTheSketch)
{
    // The expected frame follows from the box: 329 / 2 = 164 and 356 / 2 = 178 give the centre,
    // and the ellipse from (34, 48) to (294, 308) has radius 130 about it. The chord's ends lie 91
    // to either side of the centre and 91 above it, so the chord spans a right angle.
    Aufnahme a = Aufnahme::Bildschirm(329, 356);
    ZeichneKreisabschnitt(a.z, 0);
    const CanvasBefehl kreis = a.Nur(CanvasOp::Ellipse).front();
    EXPECT_EQ(kreis.punkte[0], QPoint(34, 48));
    EXPECT_EQ(kreis.punkte[1], QPoint(294, 308));
    EXPECT_EQ(kreis.pen, (TPen{clBlack, 3, psSolid}));
    // The chord, drawn from its left to its right end.
    bool sehne = false;
    // The end points are compared in drawing order, so the same chord drawn from right to left
    // would not count.
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        sehne = sehne || (b.punkte[0] == QPoint(73, 87) && b.punkte[1] == QPoint(255, 87));
    EXPECT_TRUE(sehne);
    EXPECT_TRUE(Rot(a).empty());
}

TEST_F(KreisabschnittFigur, PrinterFrameWithoutMarker)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneKreisabschnitt(a.z, 0);
    // 55 mm across, 65 mm down, radius 40 mm at 23.622 pixels per millimetre.
    const CanvasBefehl kreis = a.Nur(CanvasOp::Ellipse).front();
    // Millimetres are cut to whole pixels, not rounded: 55 x 23.622 = 1299.2 and 65 x 23.622 =
    // 1535.4, while the radius 40 x 23.622 = 944.88 becomes 944 and not 945.
    EXPECT_EQ(testhilfe::Mitte(kreis), QPoint(1299, 1535));
    EXPECT_EQ(kreis.punkte[1].x() - kreis.punkte[0].x(), 2 * 944);
    EXPECT_EQ(kreis.pen.Width, 4);
    EXPECT_TRUE(Rot(a).empty());
    EXPECT_TRUE(a.Nur(CanvasOp::FillRect).empty()) << "the page stays white";
}

struct MarkFall {
    const char* name;
    // Values 1 to 5 select a dimension; 0, used by the two frame tests above, leaves the sketch
    // without red.
    int markierung;
    CanvasOp op;      // the first red operation
    QString label;    // its label, drawn red too
};

class KreisabschnittMarke : public KreisabschnittFigur, public ::testing::WithParamInterface<MarkFall> {};

TEST_P(KreisabschnittMarke, OnlyTheMarkedDimensionIsRed)
{
    const MarkFall& f = GetParam();
    Aufnahme a = Aufnahme::Bildschirm(329, 356);
    ZeichneKreisabschnitt(a.z, f.markierung);
    const auto rot = Rot(a);
    ASSERT_FALSE(rot.empty());
    const auto texte = testhilfe::Texte(a.rec, f.label);
    // Has to be an ASSERT: with no matching text, texte[0] on the next line would read from an
    // empty list.
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].font.Color, clRed);
    // The wanted label is already known to be red, so a total of one over all texts means that the
    // other labels kept a different colour.
    int roteTexte = 0;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::TextOut))
        roteTexte += b.font.Color == clRed ? 1 : 0;
    EXPECT_EQ(roteTexte, 1);
    // The expected operation may stand anywhere among the red ones; their order is not tested.
    bool opGefunden = false;
    for (const CanvasBefehl& b : rot)
        opGefunden = opGefunden || b.op == f.op;
    EXPECT_TRUE(opGefunden);
}

// The first column ends up in the GoogleTest name. It must be unique within the table and hold
// just letters, digits and underscores, so no umlauts or decimal points; the same goes for the
// other case tables.
const MarkFall kMarken[] = {
    {"Radius", 1, CanvasOp::LineTo, QStringLiteral("r")},
    {"Winkel", 2, CanvasOp::Arc, QStringLiteral("a")},
    {"Sehne", 3, CanvasOp::LineTo, QStringLiteral("s")},
    {"Bogen", 4, CanvasOp::Arc, QStringLiteral("b")},
    {"Hoehe", 5, CanvasOp::LineTo, QStringLiteral("h")},
};

INSTANTIATE_TEST_SUITE_P(Faelle, KreisabschnittMarke, ::testing::ValuesIn(kMarken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KreisabschnittFigur, MarkedHeightStartsAtTheCentreLine)
{
    // (164, 87) is the middle of the chord that runs from 73 to 255 at y 87. The line must start
    // there with the marked width 2; where it ends is left open.
    Aufnahme mit = Aufnahme::Bildschirm(329, 356);
    ZeichneKreisabschnitt(mit.z, 5);
    const auto rot = Rot(mit);
    bool vonMitte = false;
    for (const CanvasBefehl& b : rot)
        vonMitte = vonMitte || (b.op == CanvasOp::LineTo && b.punkte[0] == QPoint(164, 87) && b.pen.Width == 2);
    EXPECT_TRUE(vonMitte);
}

// ---------------------------------------------------------------- small figures

struct KleinFall {
    const char* name;
    K art;
    double alpha;
    int fuellungen;
    TPen letzterStift;  // the last line drawn
    bool geloescht;     // a chord drawn in the background colour
};

class KreisabschnittKleinTest : public KreisabschnittFigur, public ::testing::WithParamInterface<KleinFall> {};

TEST_P(KreisabschnittKleinTest, HatchWidthsAndErasing)
{
    const KleinFall& f = GetParam();
    Aufnahme a = Aufnahme::Bildschirm(440, 440);
    ZeichneKreisabschnittKlein(a.z, f.art, f.alpha);
    const auto fuellungen = a.Nur(CanvasOp::FloodFill);
    EXPECT_EQ(static_cast<int>(fuellungen.size()), f.fuellungen);
    for (const CanvasBefehl& b : fuellungen)
        EXPECT_EQ(b.brush, (TBrush{clRed, bsDiagCross}));
    // This is the last recorded command, whatever its kind, so a new drawing step at the end of a
    // figure changes the expected pen. The operation is printed on failure to show what came last.
    const CanvasBefehl letzter = a.rec.befehle.back();
    EXPECT_EQ(letzter.pen, f.letzterStift) << static_cast<int>(letzter.op);
    bool geloescht = false;
    // An erased chord is a line in the background colour clBtnFace. In the table that is expected
    // for OhneAbschnitt at 5 degrees, but not at 10.
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        geloescht = geloescht || b.pen.Color == clBtnFace;
    EXPECT_EQ(geloescht, f.geloescht);
    // The circle: radius 195 around (220, 225).
    EXPECT_EQ(testhilfe::Mitte(a.Nur(CanvasOp::Ellipse).front()), QPoint(220, 225));
}

const TPen kSchwarz1{clBlack, 1, psSolid};
const TPen kSchwarz2{clBlack, 2, psSolid};
const TPen kRot1{clRed, 1, psSolid};
const TPen kMitte{clBlue, 1, psDashDot};

// Neighbouring angles bracket the points where the drawing changes. Abschnitt is hatched with a
// pen of width 2 at 21 degrees, but has no hatch and width 1 at 20; at 178 it is hatched with
// width 1. Ausschnitt drops from two fills at 10 degrees to one at 1.5, where the last pen stays
// red.
const KleinFall kKlein[] = {
    {"Abschnitt70", K::Abschnitt, 70, 1, kSchwarz2, false},
    {"Abschnitt21", K::Abschnitt, 21, 1, kSchwarz2, false},
    {"Abschnitt20OhneSchraffur", K::Abschnitt, 20, 0, kSchwarz1, false},
    {"Abschnitt178Duenn", K::Abschnitt, 178, 1, kSchwarz1, false},
    {"Abschnitt180", K::Abschnitt, 180, 1, kSchwarz1, false},
    {"Ausschnitt70", K::Ausschnitt, 70, 2, kSchwarz2, false},
    {"Ausschnitt10", K::Ausschnitt, 10, 2, kSchwarz2, false},
    {"Ausschnitt1_5BleibtRot", K::Ausschnitt, 1.5, 1, kRot1, false},
    {"Ausschnitt178", K::Ausschnitt, 178, 2, kSchwarz1, false},
    {"OhneAbschnitt70", K::OhneAbschnitt, 70, 2, kSchwarz1, false},
    {"OhneAbschnitt10", K::OhneAbschnitt, 10, 2, kSchwarz1, false},
    {"OhneAbschnitt5Geloescht", K::OhneAbschnitt, 5, 2, kSchwarz1, true},
    {"OhneAbschnitt180", K::OhneAbschnitt, 180, 2, kSchwarz1, false},
    {"OhneAusschnitt70", K::OhneAusschnitt, 70, 1, kMitte, false},
    {"OhneAusschnitt5", K::OhneAusschnitt, 5, 1, kMitte, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, KreisabschnittKleinTest, ::testing::ValuesIn(kKlein),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KreisabschnittFigur, RadiiWidthOfTheCircleWithoutSector)
{
    // Both pairs must deduce to the same type, pair<double, int>, or the braced list does not
    // compile; hence 70.0 and not 70.
    for (const auto& [alpha, breite] : {std::pair{70.0, 2}, std::pair{10.0, 1}}) {
        Aufnahme a = Aufnahme::Bildschirm(440, 440);
        ZeichneKreisabschnittKlein(a.z, K::OhneAusschnitt, alpha);
        // L, centre, R: the two lines after the circle.
        const auto linien = a.Nur(CanvasOp::LineTo);
        // The radii are taken from the front of the list because this figure finishes with the
        // blue centre line pen, as kKlein expects. The first line must end at the centre.
        EXPECT_EQ(linien[0].pen.Width, breite) << alpha;
        EXPECT_EQ(linien[0].punkte[1], QPoint(220, 225));
    }
}

TEST_F(KreisabschnittFigur, NoAngleLeavesOnlyTheBackground)
{
    // NaN needs its own case: every ordered comparison with it is false, so a test such as alpha
    // <= 0 alone would let it through.
    for (const K art : {K::Abschnitt, K::Ausschnitt, K::OhneAbschnitt, K::OhneAusschnitt})
        for (double alpha : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
            Aufnahme a = Aufnahme::Bildschirm(440, 440);
            ZeichneKreisabschnittKlein(a.z, art, alpha);
            EXPECT_TRUE(a.NurHintergrund()) << static_cast<int>(art) << " " << alpha;
        }
}

// ---------------------------------------------------------------- pixels

int RotePixel(BildCanvas& b, int x0, int y0, int x1, int y1)
{
    // Both corners belong to the window, so 200..240 by 40..60 covers 41 x 21 = 861 pixels. Just
    // exact clRed counts; a blended edge pixel does not.
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += b.Pixel(x, y) == clRed ? 1 : 0;
    return n;
}

struct PixelFall {
    const char* name;
    K art;
    bool imAbschnitt;    // red in the segment above the chord
    bool imAusschnitt;   // red in the sector below the chord
    bool unten;          // red in the lower half of the circle
};

class KreisabschnittPixel : public KreisabschnittFigur, public ::testing::WithParamInterface<PixelFall> {};

TEST_P(KreisabschnittPixel, RedHatchWhereTheAreaIs)
{
    const PixelFall& f = GetParam();
    // Drawn on a real image because the recorder shows that a flood fill was requested, but not
    // which area it reached. z holds a pointer into bild, so bild must outlive it.
    BildCanvas bild(440, 440, clWhite, 96);
    Zeichenflaeche z;
    z.canvas = &bild.canvas();
    z.breite = 440;
    z.hoehe = 440;
    ZeichneKreisabschnittKlein(z, f.art, 70);
    // 70 degrees: the chord lies at y 66, the top of the circle at y 30.
    EXPECT_EQ(RotePixel(bild, 200, 40, 240, 60) > 0, f.imAbschnitt);
    // The windows stay clear of outlines. This one lies between the chord at y 66 and the centre
    // at y 225, where the sector is still about 59 pixels wide to each side at y 140. The next
    // lies wholly inside the lower half of the circle.
    EXPECT_EQ(RotePixel(bild, 210, 100, 230, 140) > 0, f.imAusschnitt);
    EXPECT_EQ(RotePixel(bild, 150, 300, 290, 380) > 0, f.unten);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KreisabschnittPixel,
                         ::testing::Values(PixelFall{"Abschnitt", K::Abschnitt, true, false, false},
                                           PixelFall{"Ausschnitt", K::Ausschnitt, true, true, false},
                                           PixelFall{"OhneAbschnitt", K::OhneAbschnitt, false, true, true},
                                           PixelFall{"OhneAusschnitt", K::OhneAusschnitt, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cf
