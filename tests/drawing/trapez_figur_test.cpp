// The trapeze sketch on the recording target: corners of both variants on
// screen and on a 300 dpi page, the red elements of each marking, the hatch
// of the area, and the paper without red and with or without the option.

#include "drawing/trapez_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// PaintBoxTrapez at 96 dpi.
constexpr int kBreite = 331, kHoehe = 250;

class TrapezFigur : public ::testing::Test {
protected:
    void SetUp() override
    {
        testhilfe::Grundzustand();
        // 300 dpi divided by 25.4 mm per inch gives 11.811 pixels per mm, matching the 300 dpi
        // recorder used for the paper cases.
        G.DruckerPixelMmX = G.DruckerPixelMmY = 11.811;
    }
    void TearDown() override { ResetGemeinsam(); }
};

using Strecke = std::pair<QPoint, QPoint>;

// Finds the four sides by their pen: they are wider than one pixel, while extension and dimension
// lines are thin. The start and end of a stroke are both kept, so its direction counts in
// comparisons.
std::vector<Strecke> Umriss(const Aufnahme& a)
{
    std::vector<Strecke> r;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if (b.pen.Width > 1)
            r.push_back({b.punkte[0], b.punkte[1]});
    return r;
}

// A set, so the order of drawing does not matter and a label drawn twice appears once. With nurRot
// set, labels in other colours are dropped.
std::set<std::string> Texte(const Aufnahme& a, bool nurRot)
{
    std::set<std::string> r;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::TextOut))
        if (!nurRot || b.font.Color == clRed)
            r.insert(b.text.toStdString());
    return r;
}

QPoint TextBei(const Aufnahme& a, const char* text)
{
    const auto t = testhilfe::Texte(a.rec, QString::fromLatin1(text));
    // A label that is missing or drawn more than once gives (-1, -1), which equals none of the
    // expected positions. The comparison then fails plainly instead of reading past the end.
    return t.size() == 1 ? t[0].punkte[0] : QPoint(-1, -1);
}

// ---------------------------------------------------------------- corners

struct EckenFall {
    const char* name;
    bool drucker;
    // 0 is the general trapeze. Any other value is expected to give the isosceles one, which the
    // row with 7 checks.
    int art;
    // A is bottom left, B bottom right, C top right and D top left. In the general screen case A =
    // (165 - 110, 125 + 70) = (55, 195) and C = (165 + 55, 125 - 70) = (220, 55).
    QPoint A, B, C, D;
};

// Screen: centre (165, 125), W 110, H 70, top side 82/55 or 77/77 off the
// centre. Paper at 11.811 px/mm: W 472, H 295, centre (591, 591), top side
// 354/236 or 330/330.
const EckenFall kEcken[] = {
    {"BildschirmAllgemein", false, 0, {55, 195}, {275, 195}, {220, 55}, {83, 55}},
    {"BildschirmGleichschenklig", false, 1, {55, 195}, {275, 195}, {242, 55}, {88, 55}},
    {"BildschirmJedeAndereArtGleichschenklig", false, 7, {55, 195}, {275, 195}, {242, 55}, {88, 55}},
    {"PapierAllgemein", true, 0, {119, 886}, {1063, 886}, {827, 296}, {237, 296}},
    {"PapierGleichschenklig", true, 1, {119, 886}, {1063, 886}, {921, 296}, {261, 296}},
};

class TrapezEcken : public TrapezFigur, public ::testing::WithParamInterface<EckenFall> {};

TEST_P(TrapezEcken, OutlineRunsDABCD)
{
    const EckenFall& f = GetParam();
    // The page is A4 at 300 dpi: 210 mm * 11.811 gives 2480 and 297 mm gives 3508.
    Aufnahme a(f.drucker, f.drucker ? 2480 : kBreite, f.drucker ? 3508 : kHoehe);
    if (f.drucker)
        a.rec = AufzeichnungsZiel(300);
    // No marking is set, and the option is on to show that the thin run lines do not get into the
    // outline.
    TrapezZeichnen(a.z, {f.art, 0, true});
    // A closed run that ends where it began. The flood fill of the marked area depends on such a
    // gap-free border.
    const std::vector<Strecke> soll = {{f.D, f.A}, {f.A, f.B}, {f.B, f.C}, {f.C, f.D}};
    EXPECT_EQ(Umriss(a), soll);
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo)) {
        if (b.pen.Width > 1) {
            // The outline pen is 4 on paper and 3 on screen. Thin lines are passed over by the
            // condition above.
            EXPECT_EQ(b.pen.Width, f.drucker ? 4 : 3);
        }
    }
    // The background only on screen.
    EXPECT_EQ(a.Nur(CanvasOp::FillRect).size(), f.drucker ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TrapezEcken, ::testing::ValuesIn(kEcken),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- markings

struct MarkenFall {
    const char* name;
    int markierung;
    // Empty for the area, which has no label of its own, although its four sides turn red.
    std::set<std::string> roteTexte;
    // For L1 these are the bottom side, two extension lines down to y 227 and the dimension line
    // at y 225, so the extension lines overshoot by 2.
    std::vector<Strecke> roteLinien;  // in drawing order
};

// Screen, general variant: top at y 55, bottom at y 195, C (220, 55),
// D (83, 55).
const MarkenFall kMarken[] = {
    {"Keine", 0, {}, {}},
    {"L1", 1, {"L1"}, {{{55, 195}, {275, 195}}, {{55, 195}, {55, 227}}, {{275, 195}, {275, 227}}, {{275, 225}, {55, 225}}}},
    {"L2", 2, {"L2"}, {{{220, 55}, {83, 55}}, {{220, 25}, {83, 25}}, {{220, 55}, {220, 23}}, {{83, 55}, {83, 23}}}},
    {"Lm", 3, {"Lm"}, {{{69, 125}, {247, 125}}}},
    {"b", 4, {"b"}, {{{220, 55}, {302, 55}}, {{275, 195}, {302, 195}}, {{300, 55}, {300, 195}}}},
    {"Flaeche", 5, {}, {{{83, 55}, {55, 195}}, {{55, 195}, {275, 195}}, {{275, 195}, {220, 55}}, {{220, 55}, {83, 55}}}},
    {"Alpha", 6, {"Alpha"}, {}},
    {"Beta", 7, {"Beta"}, {}},
    {"Gamma", 8, {"Gamma"}, {}},
    {"Delta", 9, {"Delta"}, {}},
    {"X1", 10, {"X1"}, {{{83, 55}, {83, 23}}, {{55, 23}, {55, 195}}, {{83, 25}, {55, 25}}}},
    {"X2", 11, {"X2"}, {{{220, 55}, {220, 23}}, {{275, 57}, {275, 195}}, {{275, 23}, {275, 53}}, {{220, 25}, {275, 25}}}},
};

class TrapezMarke : public TrapezFigur, public ::testing::WithParamInterface<MarkenFall> {};

TEST_P(TrapezMarke, RedElementsOfTheFocusedField)
{
    const MarkenFall& f = GetParam();
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    // The option is off, yet the angles and the runs X1 and X2 are expected below: on screen they
    // do not depend on it.
    TrapezZeichnen(a.z, {0, f.markierung, false});

    EXPECT_EQ(Texte(a, true), f.roteTexte);
    std::vector<Strecke> rot;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if (b.pen.Color == clRed)
            rot.push_back({b.punkte[0], b.punkte[1]});
    // The full list is compared, so an extra red line fails just as a missing one does.
    EXPECT_EQ(rot, f.roteLinien);
    // A label has the colour of its lines.
    for (const CanvasBefehl& b : a.Nur(CanvasOp::TextOut))
        EXPECT_EQ(b.font.Color, b.pen.Color) << b.text.toStdString();

    const bool flaeche = f.markierung == 5;
    const auto fuellung = a.Nur(CanvasOp::FloodFill);
    // A flood fill may occur for the marked area and for nothing else.
    ASSERT_EQ(fuellung.size(), flaeche ? 1u : 0u);
    if (flaeche) {
        // The fill starts 10 below the centre (165, 125), inside the outline of the general
        // variant.
        EXPECT_EQ(fuellung[0].punkte[0], QPoint(165, 135));
        // fsBorder spreads until it meets this colour. The outline therefore has to be red and
        // closed before the fill starts, or the hatch would run out into the box.
        EXPECT_EQ(fuellung[0].fuellGrenze, clRed);
        EXPECT_EQ(fuellung[0].fuellArt, fsBorder);
        EXPECT_EQ(fuellung[0].brush, (TBrush{clRed, bsDiagCross}));
    }
    // The area hides the angle labels and the mean line.
    const std::set<std::string> alle = Texte(a, false);
    // Marking 5 makes room for the hatch, so these five must be gone then and present in the other
    // cases.
    for (const char* w : {"Alpha", "Beta", "Gamma", "Delta", "Lm"})
        EXPECT_EQ(alle.count(w), flaeche ? 0u : 1u) << w;
    // The outer dimensions lie outside the area and stay in place with every marking.
    for (const char* w : {"L1", "L2", "b", "X1", "X2"})
        EXPECT_EQ(alle.count(w), 1u) << w;
}

INSTANTIATE_TEST_SUITE_P(Faelle, TrapezMarke, ::testing::ValuesIn(kMarken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrapezFigur, ScreenLabelPositionsAndFonts)
{
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    // Set before drawing, as the positions and point sizes below are expected for this value.
    G.SchriftKorrektur = 1;
    TrapezZeichnen(a.z, {1, 0, false});
    // Positions hang on the corners of the isosceles variant: Alpha is A (55, 195) plus (6, -17),
    // Delta is D (88, 55) plus (3, 1).
    EXPECT_EQ(TextBei(a, "Alpha"), QPoint(61, 178));
    EXPECT_EQ(TextBei(a, "Beta"), QPoint(240, 178));
    EXPECT_EQ(TextBei(a, "Gamma"), QPoint(195, 56));
    EXPECT_EQ(TextBei(a, "Delta"), QPoint(91, 56));
    EXPECT_EQ(TextBei(a, "Lm"), QPoint(157, 110));
    EXPECT_EQ(TextBei(a, "L1"), QPoint(157, 208));
    EXPECT_EQ(TextBei(a, "L2"), QPoint(159, 8));
    EXPECT_EQ(TextBei(a, "b"), QPoint(305, 119));
    EXPECT_EQ(TextBei(a, "X1"), QPoint(63, 8));
    EXPECT_EQ(TextBei(a, "X2"), QPoint(254, 8));
    for (const CanvasBefehl& b : a.Nur(CanvasOp::TextOut)) {
        // Angle names are longer than two characters and get 9 points, as does Lm, which needs its
        // own test because it is as short as L1. The remaining labels get 11.
        const bool klein = b.text.size() > 2 || b.text == QLatin1String("Lm");
        EXPECT_EQ(b.font.Punkte(), klein ? 9 : 11) << b.text.toStdString();
        EXPECT_EQ(b.font.Name, "Arial");
    }
    // The mean line dashed and black while Lm is not focused.
    const auto linien = a.Nur(CanvasOp::LineTo);
    // Looks for the stroke with both ends at y 125, half way up. The upright dimension line of b
    // crosses this height but has its ends at 55 and 195.
    const auto lm = std::find_if(linien.begin(), linien.end(), [](const CanvasBefehl& b) {
        return b.punkte[0].y() == 125 && b.punkte[1].y() == 125;
    });
    // Fatal, because the iterator is dereferenced right after.
    ASSERT_NE(lm, linien.end());
    EXPECT_EQ(lm->pen, (TPen{clBlack, 1, psDash}));
    // In kMarken the right end in the general variant is (110 + 55) / 2 = 82.5, which goes down to
    // 82 and gives x 247. Both results fit rounding halves to the even neighbour.
    EXPECT_EQ(lm->punkte[0], QPoint(165 - 94, 125));  // (110 + 77) / 2 = 93.5 rounds to 94
}

// ---------------------------------------------------------------- paper

struct PapierFall {
    const char* name;
    int markierung;
    // Decides on paper whether the four angles and the runs X1 and X2 are drawn.
    bool optionen;
};

// The marked rows show that the focused field has no effect on paper: the area is not hatched, and
// X1 stays away while the option is off.
const PapierFall kPapier[] = {
    {"OhneOption", 0, false},
    {"MitOption", 0, true},
    {"FlaecheMarkiertMitOption", 5, true},
    {"X1MarkiertOhneOption", 10, false},
};

class TrapezPapier : public TrapezFigur, public ::testing::WithParamInterface<PapierFall> {};

TEST_P(TrapezPapier, NothingRedAnglesAndRunsOnlyWithTheOption)
{
    const PapierFall& f = GetParam();
    Aufnahme a(true, 2480, 3508);
    a.rec = AufzeichnungsZiel(300);
    TrapezZeichnen(a.z, {0, f.markierung, f.optionen});
    // Checks every recorded command, whatever its kind, since a pen or font could be left red
    // without a red stroke following.
    for (const CanvasBefehl& b : a.rec.befehle) {
        EXPECT_NE(b.pen.Color, clRed);
        EXPECT_NE(b.font.Color, clRed);
        EXPECT_NE(b.op, CanvasOp::FloodFill);
        EXPECT_NE(b.op, CanvasOp::FillRect);
    }
    // These four appear on paper in each row, Lm even with the area marked, unlike on screen.
    const std::set<std::string> ohne = {"L1", "L2", "Lm", "b"};
    std::set<std::string> soll = ohne;
    if (f.optionen)
        soll.insert({"Alpha", "Beta", "Gamma", "Delta", "X1", "X2"});
    EXPECT_EQ(Texte(a, false), soll);
    // The run lines: the left extension line at x = cx - W exists only with them.
    bool links = false;
    // The extension line of L1 also stands at x 119 but starts at the bottom side, y 886. Asking
    // for a start above y 296, the top side, leaves the line that belongs to the run X1.
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        links = links || (b.punkte[0].x() == 119 && b.punkte[1].x() == 119 && b.punkte[0].y() < 296);
    EXPECT_EQ(links, f.optionen);
    // In pixels, 2 mm * 11.811 = 23.6 gives 24 and 5 mm gives 59, while 3 / 2.9 mm gives 12.
    if (f.optionen) {
        // 2 mm and 5 mm off the corners; Delta 3 units of 1/2.9 mm right of D.
        EXPECT_EQ(TextBei(a, "Alpha"), QPoint(119 + 24, 886 - 59));
        EXPECT_EQ(TextBei(a, "Beta"), QPoint(1063 - 124, 886 - 59));
        EXPECT_EQ(TextBei(a, "Gamma"), QPoint(827 - 154, 296 + 12));
        EXPECT_EQ(TextBei(a, "Delta"), QPoint(237 + 12, 296 + 12));
        EXPECT_EQ(TextBei(a, "X1"), QPoint(119 + 29, 296 - 191));
    }
    // Outside the condition, because L1 is placed at (558, 939) with or without the option.
    EXPECT_EQ(TextBei(a, "L1"), QPoint(591 - 33, 886 + 53));
}

INSTANTIATE_TEST_SUITE_P(Faelle, TrapezPapier, ::testing::ValuesIn(kPapier),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the hatch

TEST_F(TrapezFigur, AreaHatchStaysInsideTheOutline)
{
    for (int art : {0, 1}) {
        // Starts white, so a button face pixel found later must come from the sketch's own
        // background.
        BildCanvas bild(kBreite, kHoehe, clWhite);
        Zeichenflaeche z;
        z.canvas = &bild.canvas();
        z.breite = kBreite;
        z.hoehe = kHoehe;
        TrapezZeichnen(z, {art, 5, false});
        int rot = 0, grund = 0;
        // Samples 81 columns by 21 rows, 1701 points in x 125 to 205 and y 75 to 175. This block
        // lies inside the legs of both variants.
        for (int dx = -40; dx <= 40; ++dx)
            for (int dy = -50; dy <= 50; dy += 5) {
                const TColor p = bild.Pixel(165 + dx, 125 + dy);
                rot += p == clRed ? 1 : 0;
                grund += p == clBtnFace ? 1 : 0;
            }
        // Both bounds are needed: a solid red fill would pass this one but fail the next, and a
        // missing hatch the other way round.
        EXPECT_GT(rot, 200) << art;
        EXPECT_GT(grund, 200) << "a hatch leaves the background between its lines";
        // (60, 60) lies left of the left leg, which is near x 82 or more at that height, and (270,
        // 60) right of the other. (165, 210) lies between the bottom side at y 195 and the
        // dimension line at y 225. Red at one of them would mean the fill has leaked.
        EXPECT_EQ(bild.Pixel(60, 60), clBtnFace) << "nothing outside the legs";
        EXPECT_EQ(bild.Pixel(270, 60), clBtnFace);
        EXPECT_EQ(bild.Pixel(165, 210), clBtnFace);
    }
}

}  // namespace
}  // namespace cf
