// The body sketches: their coordinates on the 353 x 273 paint box and at
// 23.622 pixels per millimetre on the printer, every marker's red group and
// labels, and the hatching and fills on an image.

#include "drawing/koerper_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include "platform/canvas_ziele.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace cf {
namespace {

using testhilfe::Aufnahme;
using Figur = void (*)(const Zeichenflaeche&, int);

// Runs each body sketch against a surface that records the canvas operations, then searches that
// record for exact lines, outlines, labels and pens. Most tests are driven by tables: a row names
// the drawing function, the marker to pass and the geometry to expect, so a new case is usually a
// new row. Marker 0 stands for an unmarked sketch, and higher numbers turn one group red. The last
// group draws on a real image instead, because only pixels show where a flood fill stops. The
// shared state G is set before each test and reset after it, since the sketches take their printer
// scale from there.
class KoerperFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

Aufnahme Box() { return Aufnahme::Bildschirm(353, 273); }

// A straight line drawn from a to b (either way), with its pen.
const CanvasBefehl* Strecke(const Aufnahme& a, QPoint p, QPoint q)
{
    // Both end points must match exactly, but their order does not matter, so a table row need not
    // know which way the pen moved. The first match in drawing order wins; a second stroke over
    // the same points with another pen goes unnoticed.
    for (const CanvasBefehl& b : a.rec.befehle)
        if (b.op == CanvasOp::LineTo &&
            ((b.punkte[0] == p && b.punkte[1] == q) || (b.punkte[0] == q && b.punkte[1] == p)))
            return &b;
    return nullptr;
}

// ---- Coordinates ---------------------------------------------------------------------

struct StreckenFall {
    // Becomes the test's name through the generator at INSTANTIATE_TEST_SUITE_P, so it must be
    // unique in its table and hold only letters, digits and underscores.
    const char* name;
    Figur figur;
    // Selects the surface: the 4960 x 7015 page at 600 dpi, or the paint box at 96 dpi.
    bool drucker;
    QPoint von, bis;
    // Compared as a whole, so colour, width and style must all agree.
    TPen pen;
};

// Slanted lines show the rounding best. On screen the truncated cone has radius 70 and 180 pixels
// from base to tip, so 20 across rises Trunc(7.78) = 7. Its s line therefore runs from (246 + 20,
// 216 - 7) = (266, 209) to (212 + 20, 131 - 7) = (232, 124). On paper D's extension line ends at
// 1652 + 177 + 236 = 2065, with 236 = Trunc(10 * 23.622), and its dimension line lies at 1652 +
// 177 + 212 = 2041.
const StreckenFall kStrecken[] = {
    // Pyramid: F1 (82, 206), F2 (222, 206), B2 (270, 158), apex (176, 18).
    {"PyramideVorderkante", &ZeichnePyramide, false, {82, 206}, {222, 206}, {clBlack, 3, psSolid}},
    {"PyramideSeitenkante", &ZeichnePyramide, false, {270, 158}, {176, 18}, {clBlack, 2, psSolid}},
    {"PyramideDruckVorderkante", &ZeichnePyramide, true, {666, 1889}, {1610, 1889}, {clBlack, 4, psSolid}},
    // Prism: F1 (56, 221), top back left (96, 71), the diagonal from F2.
    {"PrismaDiagonale", &ZeichnePrisma, false, {256, 221}, {96, 71}, {clBlack, 1, psDot}},
    {"PrismaVorneLinks", &ZeichnePrisma, false, {56, 221}, {56, 111}, {clBlack, 3, psSolid}},
    {"PrismaDruckVorderkante", &ZeichnePrisma, true, {664, 1852}, {1845, 1852}, {clBlack, 4, psSolid}},
    // Cylinder: x0 116, centre lines at 186 and 66.
    {"ZylinderMittellinieUnten", &ZeichneZylinder, false, {116, 186}, {236, 186}, {clBlue, 1, psDashDot}},
    {"ZylinderMantellinie", &ZeichneZylinder, false, {116, 186}, {116, 66}, {clBlack, 2, psSolid}},
    {"ZylinderDruckMantellinie", &ZeichneZylinder, true, {827, 1613}, {827, 629}, {clBlack, 3, psSolid}},
    // Hollow cylinder: x0 106, inner side lines at 136 and 216.
    {"HohlzylinderInnenlinie", &ZeichneHohlzylinder, false, {136, 186}, {136, 66}, {clBlack, 1, psDot}},
    {"HohlzylinderAussenlinie", &ZeichneHohlzylinder, false, {106, 186}, {106, 66}, {clBlack, 2, psSolid}},
    // Ball: axes through (176, 136).
    {"KugelAchse", &KugelZeichnen, false, {96, 136}, {256, 136}, {clBlue, 1, psDashDot}},
    // Cone: x0 106, yb 201, apex (176, 51).
    {"KegelSeite", &KegelZeichnen, false, {106, 201}, {176, 51}, {clBlack, 2, psSolid}},
    {"KegelHoeheOben", &KegelZeichnen, false, {86, 51}, {176, 51}, {clBlack, 1, psSolid}},
    // Truncated cone: yb 216, yt 131, top radius 36, tip (176, 36).
    {"KegelstumpfSeite", &KegelstumpfZeichnen, false, {106, 216}, {140, 131}, {clBlack, 2, psSolid}},
    {"KegelstumpfSpitzeLinks", &KegelstumpfZeichnen, false, {140, 131}, {176, 36}, {clBlack, 1, psDashDot}},
    {"KegelstumpfSpitzeRechts", &KegelstumpfZeichnen, false, {176, 36}, {212, 131}, {clBlack, 1, psDashDot}},
    {"KegelstumpfMittellinieOben", &KegelstumpfZeichnen, false, {136, 131}, {216, 131}, {clBlue, 1, psDashDot}},
    // s: at right angles to the side, 22 across rise Trunc(22 * 70 / 180).
    {"KegelstumpfHilfslinieS", &KegelstumpfZeichnen, false, {246, 216}, {268, 208}, {clBlack, 1, psSolid}},
    {"KegelstumpfMassS", &KegelstumpfZeichnen, false, {266, 209}, {232, 124}, {clBlack, 1, psSolid}},
    {"KegelstumpfMassD", &KegelstumpfZeichnen, false, {106, 258}, {246, 258}, {clBlack, 1, psSolid}},
    // On paper by millimetres: D's extension lines start 10 mm below the
    // bottom ellipse (yb 1652, e 177), its dimension line 9 mm.
    {"KegelstumpfDruckHilfslinieD", &KegelstumpfZeichnen, true, {827, 2065}, {827, 1652}, {clBlack, 1, psSolid}},
    {"KegelstumpfDruckMassD", &KegelstumpfZeichnen, true, {827, 2041}, {2007, 2041}, {clBlack, 1, psSolid}},
    {"KegelstumpfDruckSeite", &KegelstumpfZeichnen, true, {827, 1652}, {1181, 944}, {clBlack, 3, psSolid}},
    {"KegelstumpfDruckHilfslinieS", &KegelstumpfZeichnen, true, {2007, 1652}, {2195, 1558}, {clBlack, 1, psSolid}},
    {"KegelstumpfDruckMassH", &KegelstumpfZeichnen, true, {662, 944}, {662, 1652}, {clBlack, 1, psSolid}},
    // Truncated pyramid: F1 (81, 231), the top 50 pixels right of it at
    // yt 131 and 67 long, B2 60, tip (176, 41).
    {"PyramidenstumpfVorderkante", &PyramidenstumpfZeichnen, false, {81, 231}, {221, 231}, {clBlack, 3, psSolid}},
    {"PyramidenstumpfKanteLinks", &PyramidenstumpfZeichnen, false, {81, 231}, {131, 131}, {clBlack, 2, psSolid}},
    {"PyramidenstumpfOberkante", &PyramidenstumpfZeichnen, false, {131, 131}, {198, 131}, {clBlack, 2, psSolid}},
    {"PyramidenstumpfOberkanteRechts", &PyramidenstumpfZeichnen, false, {198, 131}, {222, 107}, {clBlack, 2, psSolid}},
    {"PyramidenstumpfKanteHinten", &PyramidenstumpfZeichnen, false, {131, 181}, {155, 107}, {clBlack, 1, psDot}},
    {"PyramidenstumpfSpitze", &PyramidenstumpfZeichnen, false, {131, 131}, {176, 41}, {clBlack, 1, psDot}},
    {"PyramidenstumpfSpitzeHinten", &PyramidenstumpfZeichnen, false, {222, 107}, {176, 41}, {clBlack, 1, psDot}},
    {"PyramidenstumpfMassB2", &PyramidenstumpfZeichnen, false, {263, 131}, {287, 107}, {clBlack, 1, psSolid}},
    {"PyramidenstumpfDruckVorderkante", &PyramidenstumpfZeichnen, true, {666, 1919}, {1610, 1919}, {clBlack, 4, psSolid}},
    {"PyramidenstumpfDruckOberkante", &PyramidenstumpfZeichnen, true, {955, 1245}, {1468, 1245}, {clBlack, 2, psSolid}},
    {"PyramidenstumpfDruckSpitze", &PyramidenstumpfZeichnen, true, {955, 1245}, {1299, 443}, {clBlack, 1, psDot}},
};

// Joins the fixture, whose SetUp and TearDown still run around every row, with gtest's access to
// the row through GetParam.
class KoerperStrecke : public KoerperFigur, public ::testing::WithParamInterface<StreckenFall> {};

TEST_P(KoerperStrecke, LiesWhereTheSketchPutsIt)
{
    const StreckenFall& f = GetParam();
    Aufnahme a = f.drucker ? Aufnahme::Drucker() : Box();
    // Marker 0 keeps every group unmarked, so the pens in the table are the plain ones: black for
    // the body and blue for centre lines.
    f.figur(a.z, 0);
    const CanvasBefehl* s = Strecke(a, f.von, f.bis);
    // Must be an ASSERT, because the next check reads through the pointer, and Strecke returns
    // nullptr when the line was not drawn.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pen, f.pen);
}

// Without the name generator gtest would number the cases, and a failure would not tell which edge
// moved.
INSTANTIATE_TEST_SUITE_P(Koerper, KoerperStrecke, ::testing::ValuesIn(kStrecken),
                         [](const auto& i) { return std::string(i.param.name); });

struct EllipsenFall {
    const char* name;
    Figur figur;
    bool drucker;
    CanvasOp op;
    // Opposite corners of the bounding box, upper left first. Unlike the line search, the
    // comparison below depends on this order.
    QPoint ecke1, ecke2;
    int breite;  // pen width of the first such box
};

// Each box is centre plus and minus the half axes. The hollow cylinder's bottom is centred at y
// 186: the outer arc has half height 17 and gives 169 to 203, the inner one 10 and gives 176 to
// 196. The ball on paper has radius 708 = Trunc(30 * 23.622) around (1299, 1464).
const EllipsenFall kEllipsen[] = {
    {"KugelUmriss", &KugelZeichnen, false, CanvasOp::Ellipse, {96, 56}, {256, 216}, 2},
    {"KugelDruckUmriss", &KugelZeichnen, true, CanvasOp::Ellipse, {1299 - 708, 1464 - 708}, {1299 + 708, 1464 + 708}, 3},
    {"HohlzylinderAussenUnten", &ZeichneHohlzylinder, false, CanvasOp::Arc, {106, 169}, {246, 203}, 1},
    {"HohlzylinderInnenUnten", &ZeichneHohlzylinder, false, CanvasOp::Arc, {136, 176}, {216, 196}, 1},
    {"ZylinderDruckBoden", &ZeichneZylinder, true, CanvasOp::Arc, {827, 1613 - 147}, {2007, 1613 + 147}, 1},
    {"KegelBoden", &KegelZeichnen, false, CanvasOp::Arc, {106, 184}, {246, 218}, 1},
    {"KegelstumpfBoden", &KegelstumpfZeichnen, false, CanvasOp::Arc, {106, 199}, {246, 233}, 1},
    {"KegelstumpfDeckel", &KegelstumpfZeichnen, false, CanvasOp::Ellipse, {140, 122}, {212, 140}, 2},
    {"KegelstumpfDruckDeckel", &KegelstumpfZeichnen, true, CanvasOp::Ellipse, {1181, 944 - 59}, {1653, 944 + 59}, 2},
};

class KoerperEllipse : public KoerperFigur, public ::testing::WithParamInterface<EllipsenFall> {};

TEST_P(KoerperEllipse, BoxOfTheOutline)
{
    const EllipsenFall& f = GetParam();
    Aufnahme a = f.drucker ? Aufnahme::Drucker() : Box();
    f.figur(a.z, 0);
    // Several arcs can share one bounding box, for example the front and back of a base. Only the
    // first one drawn is compared, so the drawing order matters for the expected width.
    for (const CanvasBefehl& b : a.Nur(f.op))
        if (b.punkte[0] == f.ecke1 && b.punkte[1] == f.ecke2) {
            EXPECT_EQ(b.pen.Width, f.breite);
            return;
        }
    // Reached only when no operation of the wanted kind has the box, since a match returns from
    // the loop above.
    ADD_FAILURE() << "no outline with that box";
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperEllipse, ::testing::ValuesIn(kEllipsen),
                         [](const auto& i) { return std::string(i.param.name); });

// The top ellipse is centred at y 629 with half height 147, so its arcs are recognised by the box
// corner (827, 482). The table above checks only the first arc of a box, so this test collects the
// widths of all of them.
TEST_F(KoerperFigur, CylinderTopPrintsItsUpperHalfHeavier)
{
    Aufnahme a = Aufnahme::Drucker();
    ZeichneZylinder(a.z, 0);
    std::vector<int> breiten;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::Arc))
        if (b.punkte[0] == QPoint(827, 629 - 147))
            breiten.push_back(b.pen.Width);
    // Comparing the whole vector fixes the number of arcs and their order as well as the widths: a
    // missing arc, an extra one or a swap fails.
    EXPECT_EQ(breiten, (std::vector<int>{3, 2}));
}

// ---- Markers ------------------------------------------------------------------------------

struct MarkerFall {
    const char* name;
    Figur figur;
    // Every text the sketch may write must be listed. The key "O" of the ball is the exception: it
    // has a marker but is never written, and the label count below leaves it out.
    std::map<std::string, int> labels;  // label -> its marker
    int volumen;                        // the marker that turns the body edges red
    // The test tries markers from 0 upwards, so -1 can never match and switches the check off. The
    // same holds for the second area below, whose default lets most rows omit it.
    int flaeche;                        // the marker that hatches an area (-1: none)
    bool achse;                         // blue axis or centre lines
    int flaeche2 = -1;                  // the marker that hatches a second area
};

// The numbers follow no common order between the bodies: h is marker 3 on the pyramid, 2 on the
// cone and 7 on the truncated pyramid. Bodies with fewer groups leave the upper numbers free, and
// the test uses these to check that an unused marker changes nothing.
const MarkerFall kMarker[] = {
    {"Pyramide", &ZeichnePyramide, {{"a", 1}, {"b", 2}, {"h", 3}, {"s", 4}}, 6, 5, true},
    {"Prisma", &ZeichnePrisma, {{"a", 1}, {"b", 2}, {"h", 3}, {"D", 4}}, 5, -1, false},
    {"Zylinder", &ZeichneZylinder, {{"D", 1}, {"h", 2}}, 4, 3, true},
    {"Hohlzylinder", &ZeichneHohlzylinder, {{"D", 1}, {"d", 2}, {"h", 3}}, 4, -1, true},
    // The ball's surface marker turns the outline and the equator red.
    {"Kugel", &KugelZeichnen, {{"D", 1}, {"O", 2}}, 3, -1, true},
    {"Kegel", &KegelZeichnen, {{"D", 1}, {"h", 2}, {"s", 3}}, 5, 4, true},
    {"Kegelstumpf", &KegelstumpfZeichnen, {{"D", 1}, {"d", 6}, {"h", 2}, {"s", 3}}, 5, 4, true, 7},
    {"Pyramidenstumpf", &PyramidenstumpfZeichnen, {{"L1", 1}, {"B1", 2}, {"L2", 4}, {"B2", 5}, {"h", 7}}, 8, 3, true, 6},
};

class KoerperMarker : public KoerperFigur, public ::testing::WithParamInterface<MarkerFall> {};

// Draws each body once per marker and sorts the record into labels, red strokes and fills. Each
// check compares with what the row says about that marker, so it covers the groups that must stay
// black as well as the one that must turn red.
TEST_P(KoerperMarker, EachMarkerTurnsItsOwnGroupRed)
{
    const MarkerFall& f = GetParam();
    // 8 is the highest marker in the table, the volume of the truncated pyramid. A body with a
    // ninth group would need a higher limit here.
    for (int m = 0; m <= 8; ++m) {
        SCOPED_TRACE("marker " + std::to_string(m));
        // A fresh recording for every marker, since the counts below would otherwise include the
        // strokes of the earlier ones.
        Aufnahme a = Box();
        f.figur(a.z, m);
        int rot = 0;
        for (const CanvasBefehl& b : a.rec.befehle) {
            if (b.op == CanvasOp::TextOut) {
                const auto it = f.labels.find(b.text.toStdString());
                // An unlisted text ends the test here, before the iterator is used on the next
                // line.
                ASSERT_NE(it, f.labels.end()) << b.text.toStdString();
                EXPECT_EQ(b.font.Color, it->second == m ? clRed : clBlack) << b.text.toStdString();
                EXPECT_EQ(b.font.Style, fsBold);
                EXPECT_EQ(b.font.Name, "Arial");
            } else if ((b.op == CanvasOp::LineTo || b.op == CanvasOp::Arc || b.op == CanvasOp::Ellipse) &&
                       b.pen.Color == clRed) {
                // Labels are not counted, so a marker that reddened only its text and not its
                // lines would fail the check on rot below.
                ++rot;
            } else if (b.op == CanvasOp::FloodFill && b.brush.Color == clRed) {
                ++rot;  // the cone's base is hatched inside its black outline
            }
        }
        // The ball lists "D" and "O" but writes only "D", so one text is expected there. For the
        // other bodies the count equals the size of the map.
        size_t labels = 0;
        for (const auto& l : f.labels)
            labels += l.first == "O" ? 0 : 1;
        EXPECT_EQ(a.Nur(CanvasOp::TextOut).size(), labels);
        // A marker counts as used if it belongs to the volume, to one of the areas or to any
        // label, \"O\" included. For the prism that makes 1 to 5 used, while 0 and 6 to 8 must
        // leave no red.
        bool benutzt = m == f.volumen || m == f.flaeche || m == f.flaeche2;
        for (const auto& [text, marker] : f.labels)
            benutzt = benutzt || marker == m;
        if (benutzt)
            EXPECT_GT(rot, 0);
        else
            EXPECT_EQ(rot, 0) << "an unused marker draws the sketch black";
        // One flood fill belongs to each hatched area. The ball is named separately because its
        // marker 3 is the volume, not an area in the table, yet it also fills.
        EXPECT_EQ(a.Nur(CanvasOp::FloodFill).size(),
                  m == f.flaeche || m == f.flaeche2 || (m == 3 && f.figur == &KugelZeichnen) ? 1u : 0u);
        // Axes stay blue whatever is marked.
        bool blau = false;
        // Only straight lines with the blue dash-dot pen count as axes. The check runs for every
        // marker, and the prism, with achse false, must never draw one.
        for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
            blau = blau || (b.pen.Color == clBlue && b.pen.Style == psDashDot);
        EXPECT_EQ(blau, f.achse);
        // The labels were recorded as bold, so this proves that the sketch sets the canvas font
        // back. Text drawn later on the same canvas would otherwise be bold too.
        EXPECT_EQ(a.canvas.Font.Style, 0) << "the font style is plain after the call";
    }
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperMarker, ::testing::ValuesIn(kMarker),
                         [](const auto& i) { return std::string(i.param.name); });

// Marker 6 is the pyramid's volume. The marker test only asks for some red, so this one names
// single lines on both sides of the border between body and dimensions.
TEST_F(KoerperFigur, TheVolumeMarkerLeavesLabelsAndDimensionsBlack)
{
    Aufnahme a = Box();
    ZeichnePyramide(a.z, 6);
    // The dotted back edges and base diagonals are body edges too.
    ASSERT_NE(Strecke(a, {82, 206}, {270, 158}), nullptr);
    // Only the colour changes under the marker: width 1 and the dots stay, so a hidden edge still
    // reads as hidden.
    EXPECT_EQ(Strecke(a, {82, 206}, {270, 158})->pen, (TPen{clRed, 1, psDot}));
    // Dimension line of a and extension lines of h stay black.
    EXPECT_EQ(Strecke(a, {82, 228}, {222, 228})->pen.Color, clBlack);
    // This line runs left from the apex at the height of h's upper end. It touches the body but
    // belongs to the dimension.
    EXPECT_EQ(Strecke(a, {176, 18}, {57, 18})->pen.Color, clBlack);
}

TEST_F(KoerperFigur, LabelsStandAtTheirCorners)
{
    Aufnahme k = Box();
    KugelZeichnen(k.z, 0);
    ASSERT_EQ(testhilfe::Texte(k.rec, QStringLiteral("D")).size(), 1u);
    EXPECT_EQ(testhilfe::Texte(k.rec, QStringLiteral("D"))[0].punkte[0], QPoint(281, 124));
    Aufnahme p = Aufnahme::Drucker();
    ZeichnePyramide(p.z, 0);
    // a at (x0 + a div 2, y0 + Y(4)) with Y(4) = Trunc(6.749 * 4).
    EXPECT_EQ(testhilfe::Texte(p.rec, QStringLiteral("a"))[0].punkte[0], QPoint(666 + 472, 1889 + 26));
    EXPECT_EQ(p.Nur(CanvasOp::FillRect).size(), 0u) << "nothing is cleared on the printer";
}

TEST_F(KoerperFigur, ConeSideDimensionRisesByTheRatioOfRadiusToHeight)
{
    Aufnahme a = Box();
    // Marker 3 is s. The base radius is 70 and the height 201 - 51 = 150. The dimension line is
    // the side from (246, 201) to (176, 51) moved 20 right and 9 up, which gives (266, 192) and
    // (196, 42).
    KegelZeichnen(a.z, 3);
    // t = 70 / 150: 22 across rise Trunc(10.27) = 10, 20 across rise 9.
    const CanvasBefehl* s = Strecke(a, {266, 192}, {196, 42});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pen.Color, clRed);
    // The extension line goes 2 pixels further out than the dimension line, 22 against 20, so it
    // ends at (246 + 22, 201 - 10) = (268, 191).
    ASSERT_NE(Strecke(a, {246, 201}, {268, 191}), nullptr);
}

TEST_F(KoerperFigur, TruncatedBodiesLabelsStandWhereTheirDimensionsAre)
{
    struct Fall {
        Figur figur;
        bool drucker;
        const char* text;
        QPoint ort;
    };
    // The printed h follows from its millimetres: 827 - Trunc(236.22) = 591 and 1652 -
    // Trunc(377.95) = 1275. Each text must be unique within its sketch, because the loop expects
    // exactly one hit.
    const Fall faelle[] = {
        {&KegelstumpfZeichnen, false, "h", {78, 163}},
        {&KegelstumpfZeichnen, false, "s", {254, 146}},
        {&KegelstumpfZeichnen, false, "D", {171, 242}},
        {&KegelstumpfZeichnen, false, "d", {171, 79}},
        // h 10 mm left of the base and 16 mm above it.
        {&KegelstumpfZeichnen, true, "h", {591, 1275}},
        {&PyramidenstumpfZeichnen, false, "L2", {153, 135}},
        {&PyramidenstumpfZeichnen, false, "L1", {151, 235}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Aufnahme a = f.drucker ? Aufnahme::Drucker() : Box();
        f.figur(a.z, 0);
        const auto texte = testhilfe::Texte(a.rec, QString::fromLatin1(f.text));
        // Guards the index on the next line. As an ASSERT it ends the whole test, so the rows
        // after a failing one are not tried.
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0].punkte[0], f.ort);
    }
}

// Here the volume marker is 8. In contrast to the plain pyramid, whose dotted base diagonals turn
// red too, the hidden base lines stay black in this sketch.
TEST_F(KoerperFigur, TruncatedPyramidVolumeMarksEveryBodyEdgeOnly)
{
    Aufnahme a = Box();
    PyramidenstumpfZeichnen(a.z, 8);
    // Body edges, the hidden side edge included, turn red.
    EXPECT_EQ(Strecke(a, {131, 181}, {155, 107})->pen, (TPen{clRed, 1, psDot}));
    EXPECT_EQ(Strecke(a, {81, 231}, {221, 231})->pen.Color, clRed);
    EXPECT_EQ(Strecke(a, {198, 131}, {222, 107})->pen.Color, clRed);
    // Hidden base lines, the lines to the tip and the dimensions stay black.
    EXPECT_EQ(Strecke(a, {81, 231}, {131, 181})->pen, (TPen{clBlack, 1, psDot}));
    EXPECT_EQ(Strecke(a, {131, 131}, {176, 41})->pen.Color, clBlack);
    // The dimension line of L1 lies 22 pixels below the front edge, at 231 + 22 = 253, and has the
    // same length, so only its height tells the two apart.
    EXPECT_EQ(Strecke(a, {81, 253}, {221, 253})->pen.Color, clBlack);
    for (const CanvasBefehl& b : a.Nur(CanvasOp::TextOut))
        EXPECT_EQ(b.font.Color, clBlack) << b.text.toStdString();
}

TEST_F(KoerperFigur, TruncatedPyramidLeavesTheSharedAngleAlone)
{
    // A value the sketch would hardly produce itself, so any write to the shared angle shows up.
    // 12.5 has an exact binary form, which allows the plain comparison at the end. Screen and
    // printer are both drawn, as either could take its own path.
    G.AlphaWinkel = 12.5;
    Aufnahme a = Box();
    PyramidenstumpfZeichnen(a.z, 0);
    Aufnahme d = Aufnahme::Drucker();
    PyramidenstumpfZeichnen(d.z, 0);
    EXPECT_EQ(G.AlphaWinkel, 12.5);
}

// ---- Hatching and fills on an image ----------------------------------------------------------

struct FuellFall {
    const char* name;
    Figur figur;
    int marker;
    // The test reads a block of 6 pixels to each side and 3 up and down around this point. The
    // whole block must lie inside the area, not just the point.
    QPoint innen;     // a point of the area
    bool massiv;      // filled solid red (else hatched: red and background pixels)
};

// The ball's point is about 51 pixels from the centre (176, 136), well within the radius of 80.
// The truncated cone's top is only 18 pixels high, from 122 to 140, so its point sits close to the
// middle to keep the block inside.
const FuellFall kFuellungen[] = {
    {"PyramideGrundflaeche", &ZeichnePyramide, 5, {140, 190}, false},
    {"ZylinderGrundflaeche", &ZeichneZylinder, 3, {150, 190}, false},
    {"KegelGrundflaeche", &KegelZeichnen, 4, {150, 205}, false},
    {"KugelVolumen", &KugelZeichnen, 3, {140, 100}, true},
    {"KegelstumpfGrundflaeche", &KegelstumpfZeichnen, 4, {150, 222}, false},
    {"KegelstumpfDeckflaeche", &KegelstumpfZeichnen, 7, {160, 133}, false},
    {"PyramidenstumpfGrundflaeche", &PyramidenstumpfZeichnen, 3, {140, 222}, false},
    {"PyramidenstumpfDeckflaeche", &PyramidenstumpfZeichnen, 6, {170, 124}, false},
};

class KoerperFuellung : public KoerperFigur, public ::testing::WithParamInterface<FuellFall> {};

TEST_P(KoerperFuellung, FillsOnlyItsArea)
{
    const FuellFall& f = GetParam();
    // The image starts in the button face colour, the one counted below as background between the
    // hatch lines.
    BildCanvas bild(353, 273, clBtnFace);
    Zeichenflaeche z;
    z.canvas = &bild.canvas();
    z.breite = 353;
    z.hoehe = 273;
    f.figur(z, f.marker);
    int rot = 0, grund = 0;
    // The block has 13 x 7 = 91 pixels. A single pixel could fall on a hatch line or between two,
    // so only a block can show both colours.
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -3; dy <= 3; ++dy) {
            const TColor p = bild.Pixel(f.innen.x() + dx, f.innen.y() + dy);
            rot += p == clRed ? 1 : 0;
            grund += p == clBtnFace ? 1 : 0;
        }
    EXPECT_GT(rot, 0);
    // Pixels of other colours, such as a black edge or a blue centre line, count in neither sum. A
    // solid fill must therefore leave no background, but need not be red at every pixel.
    if (f.massiv)
        EXPECT_EQ(grund, 0);
    else
        EXPECT_GT(grund, 0) << "a hatching leaves the background between its lines";
    // Two spots near the edges of the image stand for the outside. A gap in an outline would let
    // the flood fill run out and colour them.
    EXPECT_EQ(bild.Pixel(3, 3), clBtnFace) << "nothing outside the area";
    EXPECT_EQ(bild.Pixel(340, 20), clBtnFace);
}

INSTANTIATE_TEST_SUITE_P(Koerper, KoerperFuellung, ::testing::ValuesIn(kFuellungen),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf
