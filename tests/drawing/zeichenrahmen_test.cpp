// The drawing frame: target choice, printer scale, the page frame, and the
// start page, checked on the recording and image targets.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "drawing/startseite.h"
#include "drawing/zeichenrahmen.h"
#include "platform/canvas_ziele.h"
#include "platform/drucker.h"
#include "platform/paintbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cf {
namespace {

// The fixture clears the shared globals in G before and after a test and takes the print canvas
// away, so a test starts without a print job and sets up just the state it needs.
class Rahmen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the language is set, so it cannot overwrite that choice.
        ResetGemeinsam();
        G.Sprache = "DE";
        // The call returns the canvas that was installed until now; it is kept so that TearDown
        // can put it back.
        m_vorher = SetzeDruckCanvas(nullptr);
    }
    void TearDown() override
    {
        // Tests install a Canvas that lives on their own stack. It is gone by the time TearDown
        // runs, so the pointer has to be replaced here before anything else draws through it.
        SetzeDruckCanvas(m_vorher);
        // Withdraws the lambda a test may have installed as its source of printer measures, which
        // would otherwise answer for the next test too.
        SetzeMassQuelle(nullptr);
        ResetGemeinsam();
    }
    Canvas* m_vorher = nullptr;
};

TEST_F(Rahmen, DruckRahmenDrawsClosedOutlineInTruncatedPixels)
{
    // This is 600 / 25.4 rounded to three places. Fractions are cut off, not rounded: 10 mm gives
    // 236.22 and so 236, 20 mm gives 472, 200 mm gives 4724 and 60 mm gives 1417.
    G.DruckerPixelMmX = G.DruckerPixelMmY = 23.622;
    AufzeichnungsZiel rec(600);
    Canvas c(rec);
    // Colour, width and style all differ from the pen expected below, so the comparison shows that
    // DruckRahmen sets all three itself.
    c.Pen = TPen{clRed, 1, psDot};
    SetzeDruckCanvas(&c);

    DruckRahmen(10, 20, 200, 60, 5);

    // One move and four lines. The assertion stops the test here if commands are lacking, because
    // the code below indexes them directly.
    ASSERT_EQ(rec.befehle.size(), 5u);
    EXPECT_EQ(rec.befehle[0].op, CanvasOp::MoveTo);
    EXPECT_EQ(rec.befehle[0].punkte[0], QPoint(236, 472));
    // Corners in drawing order, with the first repeated at the end to close the outline. Line i
    // runs from ecken[i - 1] to ecken[i], and a recorded LineTo holds both its start and its end
    // point.
    const QPoint ecken[5] = {{236, 472}, {4724, 472}, {4724, 1417}, {236, 1417}, {236, 472}};
    for (int i = 1; i < 5; ++i) {
        const CanvasBefehl& b = rec.befehle[i];
        EXPECT_EQ(b.op, CanvasOp::LineTo);
        EXPECT_EQ(b.punkte[0], ecken[i - 1]);
        EXPECT_EQ(b.punkte[1], ecken[i]);
        EXPECT_EQ(b.pen, (TPen{clBlack, 5, psSolid}));
    }
    EXPECT_EQ(c.PenPos(), QPoint(236, 472));
    // The frame's pen stays on the canvas afterwards; the red dotted one is not brought back, so
    // later drawing code must set its own.
    EXPECT_EQ(c.Pen, (TPen{clBlack, 5, psSolid}));
}

TEST_F(Rahmen, DruckRahmenWithoutPrintJobDrawsNothing)
{
    G.DruckerPixelMmX = G.DruckerPixelMmY = 23.622;
    DruckRahmen(10, 20, 200, 60, 5);  // must not crash
    EXPECT_EQ(DruckCanvas(), nullptr);
}

struct MassFall {
    // It becomes part of the test's name, so it must be unique within its suite and consist of
    // ASCII letters, digits and underscores.
    const char* name;
    GeraeteMasse masse;
    bool gueltig;
    // Expected pixels per millimetre; they are read just for cases with a valid result, so the
    // invalid ones carry zeros.
    double x, y;
};

class PixelProMmTabelle : public ::testing::TestWithParam<MassFall> {};

TEST_P(PixelProMmTabelle, FromResolution)
{
    const MassFall& f = GetParam();
    const auto s = PixelProMmAus(f.masse);
    // Ends the test on a mismatch. After it, an empty result can only be an expected one, and the
    // scale below is dereferenced only when present.
    ASSERT_EQ(s.has_value(), f.gueltig);
    if (s) {
        EXPECT_NEAR(s->x, f.x, 1e-9);
        EXPECT_NEAR(s->y, f.y, 1e-9);
    }
}

// A4 at 600 dpi with a printable area of 4800 x 6814 px in 203 x 288 whole
// mm: the old quotient gives 23.645 and 23.660 instead of 23.622.
INSTANTIATE_TEST_SUITE_P(
    Geraete, PixelProMmTabelle,
    ::testing::Values(MassFall{"A4At600", {4800, 6814, 203, 288, 600, 600}, true, 600 / 25.4, 600 / 25.4},
                      MassFall{"DifferentAxes", {2400, 6814, 203, 288, 300, 600}, true, 300 / 25.4, 600 / 25.4},
                      MassFall{"NoWidthMm", {4800, 6814, 0, 288, 600, 600}, false, 0, 0},
                      MassFall{"NoHeightMm", {4800, 6814, 203, 0, 600, 600}, false, 0, 0},
                      MassFall{"NoPixels", {0, 0, 203, 288, 600, 600}, false, 0, 0},
                      MassFall{"NoResolution", {4800, 6814, 203, 288, 0, 0}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A printer without usable measures must not wipe out the scale that is already set, while the
// next usable one must replace it.
TEST_F(Rahmen, DruckerPixelProMmKeepsPreviousScaleOnPrinterWithoutSize)
{
    G.DruckerPixelMmX = G.DruckerPixelMmY = 2.0;
    SetzeMassQuelle([] { return GeraeteMasse{}; });
    DruckerPixelProMm();
    // An exact comparison is fine here, since 2.0 has an exact binary form and the value must not
    // have been touched at all.
    EXPECT_EQ(G.DruckerPixelMmX, 2.0);
    EXPECT_EQ(G.DruckerPixelMmY, 2.0);
    SetzeMassQuelle([] { return GeraeteMasse{4800, 6814, 203, 288, 600, 600}; });
    DruckerPixelProMm();
    EXPECT_NEAR(G.DruckerPixelMmX, 23.6220472, 1e-6);
}

TEST_F(Rahmen, TargetIsPaintBoxOnScreen)
{
    TPaintBox box;
    box.resize(329, 305);
    // Must be set before the target is requested: the size 12 less the correction of 2 gives the
    // 10 points checked below.
    G.SchriftKorrektur = 2;
    const Zeichenflaeche z = ZeichenZiel(box, "Times New Roman", FigurSchrift(12));
    EXPECT_EQ(z.canvas, &box.Canvas());
    EXPECT_FALSE(z.drucker);
    EXPECT_EQ(z.breite, 329);
    EXPECT_EQ(z.hoehe, 305);
    EXPECT_EQ(z.c().Font.Punkte(), 10);
    HintergrundFuellen(z);
    // The last pixel of a 329 x 305 box is (328, 304), so this shows that the fill reaches the far
    // corner. The mask drops the alpha byte and compares colour alone.
    EXPECT_EQ(box.Bild().pixel(328, 304) & 0xFFFFFF, QtFarbe(clBtnFace).rgb() & 0xFFFFFF);
}

TEST_F(Rahmen, TargetIsPrintCanvasWhilePrinting)
{
    TPaintBox box;
    // Deliberately far from the printer's 4800 pixels, so the width checked below can only come
    // from the printer measures.
    box.resize(100, 100);
    AufzeichnungsZiel rec(600);
    Canvas c(rec);
    SetzeDruckCanvas(&c);
    SetzeMassQuelle([] { return GeraeteMasse{4800, 6814, 203, 288, 600, 600}; });
    // The flag and the installed canvas together make the printer the target; the next test sets
    // the flag alone.
    G.DruckAktiv = 1;
    c.Pen.Color = clRed;  // left over from a previous drawing
    const Zeichenflaeche z = ZeichenZiel(box, "Arial", 12);
    EXPECT_EQ(z.canvas, &c);
    EXPECT_TRUE(z.drucker);
    EXPECT_EQ(z.breite, 4800);
    EXPECT_EQ(c.Pen.Color, clBlack);
    HintergrundFuellen(z);
    EXPECT_TRUE(rec.befehle.empty()) << "the printer page is never filled";
}

TEST_F(Rahmen, PrintFlagWithoutJobNeverDrawsOnTheScreen)
{
    TPaintBox box;
    box.resize(50, 50);
    // The fixture has left the print canvas empty, so the flag claims a print job that does not
    // exist.
    G.DruckAktiv = 1;
    const Zeichenflaeche z = ZeichenZiel(box, "Arial", 12);
    EXPECT_NE(z.canvas, &box.Canvas());
    // The returned canvas must still accept drawing. The red fill has to end up somewhere other
    // than the box, which keeps its own background colour.
    z.c().Brush.Color = clRed;
    z.c().FillRect(0, 0, 50, 50);
    EXPECT_EQ(box.Bild().pixel(10, 10) & 0xFFFFFF, QtFarbe(clBtnFace).rgb() & 0xFFFFFF);
}

struct TruncFall {
    const char* name;
    double wert;
    int erwartet;
};

class TruncTabelle : public ::testing::TestWithParam<TruncFall> {};

// The fraction is dropped toward zero, so -1.9 gives -1 where rounding down would give -2. NaN,
// infinity and 1e300 do not fit an int, and converting them directly would be undefined behaviour,
// so 0 is expected for them.
TEST_P(TruncTabelle, TowardZeroAndSafe) { EXPECT_EQ(Trunc(GetParam().wert), GetParam().erwartet); }

INSTANTIATE_TEST_SUITE_P(
    Werte, TruncTabelle,
    ::testing::Values(TruncFall{"Positive", 1299.9, 1299}, TruncFall{"Negative", -1.9, -1},
                      TruncFall{"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
                      TruncFall{"Infinite", std::numeric_limits<double>::infinity(), 0},
                      TruncFall{"TooLarge", 1e300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- start page
class Startseite : public Rahmen {
protected:
    void SetUp() override
    {
        // The base set-up resets G, so it has to run before the start page's own values are
        // written.
        Rahmen::SetUp();
        G.ModulNr = ModulStartseite;
        G.DpiFaktor = 1.0;
        SetzeSystemDezimalTrenner('.');
    }
    // Collects the texts in drawing order; the tests rely on that order when they index the
    // result.
    std::vector<QString> Texte(const AufzeichnungsZiel& rec)
    {
        std::vector<QString> t;
        for (const CanvasBefehl& b : rec.Nur(CanvasOp::TextOut))
            t.push_back(b.text);
        return t;
    }
};

TEST_F(Startseite, PaintsNothingWhileAModuleIsActive)
{
    // Any number other than that of the start page stands for an open module, and then not even
    // the panels may be drawn.
    G.ModulNr = 5;
    AufzeichnungsZiel rec(96);
    Canvas c(rec);
    ZeichneStartseite(c, StartseiteEingaben{});
    EXPECT_TRUE(rec.befehle.empty());
}

TEST_F(Startseite, PanelsCoverTheirBevels)
{
    BildCanvas bild(640, 400, clBtnFace);
    ZeichneStartseite(bild.canvas(), StartseiteEingaben{});
    // Navy: Bevelbox4 less 3 pixels at the right.
    EXPECT_EQ(bild.Pixel(57, 78), clNavy);
    // Each edge is checked from both sides: columns 57 to 576 are navy, while 56 and 577 still
    // show the window colour.
    EXPECT_EQ(bild.Pixel(576, 381), clNavy);
    EXPECT_EQ(bild.Pixel(577, 200), clBtnFace);
    EXPECT_EQ(bild.Pixel(56, 200), clBtnFace);
    // The light inner panel, one pixel larger than Bevelbox1 all round.
    EXPECT_EQ(bild.Pixel(111, 144), clBtnFace);
    EXPECT_EQ(bild.Pixel(110, 200), clNavy);
    // The inner panel spans columns 111 to 532 and rows 144 to 337, so it is 422 x 194 pixels, and
    // its neighbours at 110 and 533 are navy again.
    EXPECT_EQ(bild.Pixel(532, 337), clBtnFace);
    EXPECT_EQ(bild.Pixel(533, 338), clNavy);
}

TEST_F(Startseite, NameWithShadowAndVersionLine)
{
    AufzeichnungsZiel rec(96);
    Canvas c(rec);
    ZeichneStartseite(c, StartseiteEingaben{});
    const auto texte = rec.Nur(CanvasOp::TextOut);
    ASSERT_GE(texte.size(), 3u);
    // The shadow is drawn first so that the white name, 5 pixels further right and 2 higher, lies
    // on top of it.
    const CanvasBefehl& schatten = texte[0];
    const CanvasBefehl& name = texte[1];
    EXPECT_EQ(schatten.text, "Calcuform Ultro");
    EXPECT_EQ(schatten.font.Color, clSilver);
    EXPECT_EQ(name.font.Color, clWhite);
    EXPECT_EQ(name.punkte[0] - schatten.punkte[0], QPoint(5, -2));
    EXPECT_EQ(schatten.font.Name, "Verdana");
    EXPECT_EQ(schatten.schriftPixel, 48);
    // A clear brush leaves the ground behind the letters alone; a filled one would paint over the
    // panel.
    EXPECT_EQ(schatten.brush.Style, bsClear);
    EXPECT_EQ(texte[2].text, "Version 10.5");
    EXPECT_EQ(texte[2].font.Color, clGray);
    EXPECT_EQ(texte[2].schriftPixel, 37);
}

TEST_F(Startseite, DiagnosticsLineReplacesVersion)
{
    G.DiagnoseAnzeige = 1;
    G.SchriftKorrektur = 2;
    // 120 / 95 is 1.2631..., which the line shows with two decimals as 1.26.
    G.DpiFaktor = 120.0 / 95.0;
    StartseiteEingaben e;
    e.pixelProZoll = 120;
    e.fensterBreite = 800;
    e.fensterHoehe = 600;
    EXPECT_EQ(StartseiteTexteFuer(e).version, "#120-800-600-S2-P1.26");
    SetzeSystemDezimalTrenner(',');
    EXPECT_EQ(DiagnoseZeile(e), "#120-800-600-S2-P1,26");
    // Put back by hand, because the fixture's TearDown has no call of its own for the separator.
    SetzeSystemDezimalTrenner('.');
}

TEST_F(Startseite, NoticesFollowTheLanguage)
{
    AufzeichnungsZiel rec(96);
    Canvas c(rec);
    ZeichneStartseite(c, StartseiteEingaben{});
    const auto deutsch = Texte(rec);
    // Without this the second list would hold the German texts as well, twelve instead of six.
    rec.befehle.clear();
    G.Sprache = "EN";
    ZeichneStartseite(c, StartseiteEingaben{});
    const auto englisch = Texte(rec);
    ASSERT_EQ(deutsch.size(), 6u);
    ASSERT_EQ(englisch.size(), 6u);
    EXPECT_EQ(deutsch[0], englisch[0]);
    EXPECT_EQ(deutsch[2], englisch[2]);
    // The name and the version line do not depend on the language; the three notices from index 3
    // on do.
    for (size_t i = 3; i < 6; ++i)
        EXPECT_NE(deutsch[i], englisch[i]);
    EXPECT_EQ(englisch[4], "All rights reserved.");
}

TEST_F(Startseite, WindowLabelsLeaveOnlyThePanels)
{
    AufzeichnungsZiel rec(96);
    Canvas c(rec);
    StartseiteEingaben e;
    e.texteMalen = false;
    ZeichneStartseite(c, e);
    EXPECT_TRUE(rec.Nur(CanvasOp::TextOut).empty());
    // The two fills are the navy panel and the light one inside it.
    EXPECT_EQ(rec.Nur(CanvasOp::FillRect).size(), 2u);
}

}  // namespace
}  // namespace cf
