// The triangle sketches and true-shape views on the recording target.

#include "drawing/dreieck_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// Runs the triangle drawing functions against a recording canvas and checks the commands they
// leave behind: number and colour of lines, exact corner points, label positions. A drawing test
// builds an Aufnahme of a given size, hands its z to the drawing function and filters the record
// with Linien, TextBei or TextFarbe. Sketches take an input record with layout and marking, while
// true-shape views first need a DreieckLage computed from sides and angles. Tests on this fixture
// share the global G, so it is put into a known state before the body and reset afterwards.
class DreieckFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// Filters by the pen colour stored with the command and keeps drawing order, so r[0] is the first
// line drawn in that colour. In a LineTo record punkte[0] is the start and punkte[1] the end.
std::vector<CanvasBefehl> Linien(const Aufnahme& a, TColor farbe)
{
    std::vector<CanvasBefehl> r;
    for (const CanvasBefehl& b : a.Nur(CanvasOp::LineTo))
        if (b.pen.Color == farbe)
            r.push_back(b);
    return r;
}

// Gives the position of the first match. A missing text yields (-1, -1), which also lets a test
// prove that a label was not drawn.
QPoint TextBei(const Aufnahme& a, const char* text)
{
    const auto t = testhilfe::Texte(a.rec, QString::fromUtf8(text));
    return t.empty() ? QPoint(-1, -1) : t.front().punkte[0];
}

// A missing text gives 0x123456, which is neither clRed nor clBlack, so a label that was not drawn
// fails the colour check either way.
TColor TextFarbe(const Aufnahme& a, const char* text)
{
    const auto t = testhilfe::Texte(a.rec, QString::fromUtf8(text));
    return t.empty() ? 0x123456 : t.front().font.Color;
}

// ---- Sketches: screen and printer in one table --------------------------------------------------

struct SkizzenFall {
    const char* name;
    bool rechtwinklig;
    bool drucker;
    // Order in the rows: box, layout, marking (1 to 3 a side, 4 to 6 an angle, 7 to 9 a height),
    // two switches that decide about the height line, and degrees (true) or gon (false).
    DreieckSkizzeEingabe e;
    int roteLinien;  // LineTo in red
    int blaueLinien;  // the height line
    // Null when no angle name is expected in red.
    const char* rotesWort;
};

// Marking 6 reddens Gamma in the scalene sketch but nothing in the right-angled one. With the
// fifth value true the right-angled printout loses its height line, while BelDruckHoehe8 still
// expects one with marking 8.
const SkizzenFall kSkizzen[] = {
    {"RechtLayout1Leer", true, false, {SkizzenBox::Seite, 1, 0, false, false, true}, 0, 0, nullptr},
    {"RechtLayout1SeiteA", true, false, {SkizzenBox::Seite, 1, 1, false, false, true}, 1, 0, nullptr},
    {"RechtLayout2SeiteB", true, false, {SkizzenBox::Seite, 2, 2, false, false, true}, 1, 0, nullptr},
    {"RechtLayout3SeiteC", true, false, {SkizzenBox::Seite, 3, 3, false, false, true}, 1, 0, nullptr},
    {"RechtAlpha", true, false, {SkizzenBox::Seite, 1, 4, false, false, true}, 0, 0, "Alpha"},
    {"RechtBeta", true, false, {SkizzenBox::Seite, 3, 5, false, false, true}, 0, 0, "Beta"},
    {"RechtGammaMarkiertNichts", true, false, {SkizzenBox::Seite, 1, 6, false, false, true}, 0, 0, nullptr},
    {"RechtHoeheNachErgebnis", true, false, {SkizzenBox::Seite, 1, 0, true, false, true}, 0, 1, nullptr},
    {"RechtHoeheLayout2", true, false, {SkizzenBox::Seite, 2, 0, true, false, true}, 0, 1, nullptr},
    {"RechtKeineHoeheBeiDruckform", true, false, {SkizzenBox::Formular, 1, 5, true, true, true}, 0, 0, "Beta"},
    {"RechtDruckOhneHoehe", true, true, {SkizzenBox::Seite, 1, 0, true, true, true}, 0, 0, nullptr},
    {"RechtDruckMitHoehe", true, true, {SkizzenBox::Seite, 1, 0, true, false, true}, 0, 1, nullptr},
    {"BelSeiteA", false, false, {SkizzenBox::Seite, 1, 1, false, false, true}, 1, 0, nullptr},
    {"BelSeiteC", false, false, {SkizzenBox::Seite, 1, 3, false, false, true}, 1, 0, nullptr},
    {"BelGamma", false, false, {SkizzenBox::Seite, 1, 6, false, false, true}, 0, 0, "Gamma"},
    {"BelHoehe7", false, false, {SkizzenBox::Seite, 1, 7, true, false, true}, 0, 1, nullptr},
    {"BelHoehe9", false, false, {SkizzenBox::Seite, 1, 9, true, false, true}, 0, 1, nullptr},
    {"BelDruckMarkiertKeinFeld", false, true, {SkizzenBox::Seite, 1, 2, true, true, true}, 0, 0, nullptr},
    {"BelDruckHoehe8", false, true, {SkizzenBox::Seite, 1, 8, true, true, true}, 0, 1, nullptr},
};

// A row runs as its own test with a fresh SetUp, so it does not depend on globals left by the row
// before.
class DreieckSkizze : public DreieckFigur, public ::testing::WithParamInterface<SkizzenFall> {};

TEST_P(DreieckSkizze, MarksAndHeight)
{
    const SkizzenFall& f = GetParam();
    // The printer target brings its own size; on screen the form box is 455 x 205 and the page box
    // 361 x 273.
    Aufnahme a = f.drucker ? Aufnahme::Drucker()
                           : Aufnahme::Bildschirm(f.e.box == SkizzenBox::Formular ? 455 : 361,
                               f.e.box == SkizzenBox::Formular ? 205 : 273);
    if (f.rechtwinklig)
        ZeichneRechtwinkligesDreieck(a.z, f.e);
    else
        ZeichneBeliebigesDreieck(a.z, f.e);
    EXPECT_EQ(static_cast<int>(Linien(a, clRed).size()), f.roteLinien);
    EXPECT_EQ(static_cast<int>(Linien(a, clBlue).size()), f.blaueLinien);
    // A marked side is recoloured, not drawn twice: with one red line two black ones must remain,
    // with none all three. The blue height stays out of this sum.
    EXPECT_EQ(static_cast<int>(Linien(a, clBlack).size()), 3 - f.roteLinien);
    for (const char* wort : {"Alpha", "Beta", "Gamma"}) {
        // Gamma is looked up in the scalene sketch only; the right-angled one labels that corner
        // with 90° or 100.
        if (!f.rechtwinklig || std::strcmp(wort, "Gamma") != 0) {
            // The null test has to come first, since strcmp must not be given a null pointer.
            const bool rot = f.rotesWort && std::strcmp(f.rotesWort, wort) == 0;
            EXPECT_EQ(TextFarbe(a, wort), rot ? clRed : clBlack) << wort;
        }
    }
    // The letter h goes with the height line: one line, one label; no line, no label.
    EXPECT_EQ(testhilfe::Texte(a.rec, QStringLiteral("h")).size(), static_cast<size_t>(f.blaueLinien));
}

// Row names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, DreieckSkizze, ::testing::ValuesIn(kSkizzen),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DreieckFigur, LayoutOneOnThePageBox)
{
    Aufnahme a = Aufnahme::Bildschirm(361, 273);
    ZeichneRechtwinkligesDreieck(a.z, {SkizzenBox::Seite, 1, 0, false, false, true});
    // The outline runs from B to A to C, so l[1] starts where l[0] ended.
    const auto l = a.Nur(CanvasOp::LineTo);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].punkte[0], QPoint(280, 26));  // B
    EXPECT_EQ(l[0].punkte[1], QPoint(60, 176));  // hypotenuse to A
    EXPECT_EQ(l[1].punkte[1], QPoint(280, 176));  // the right angle C
    EXPECT_EQ(TextBei(a, "90°"), QPoint(253, 157));

    // In gon the right angle reads "100", eight pixels further left.
    Aufnahme gon = Aufnahme::Bildschirm(361, 273);
    ZeichneRechtwinkligesDreieck(gon.z, {SkizzenBox::Seite, 1, 0, false, false, false});
    EXPECT_EQ(TextBei(gon, "100"), TextBei(a, "90°") - QPoint(8, 0));
    // (-1, -1) means not found: the gon sketch must not carry the degree label as well.
    EXPECT_EQ(TextBei(gon, "90°"), QPoint(-1, -1));
}

TEST_F(DreieckFigur, UnknownLayoutFillsOnly)
{
    Aufnahme a = Aufnahme::Bildschirm(361, 273);
    // Layout 0 is none of the drawn ones. A marked side and the height are requested too, to show
    // that neither appears without a triangle.
    ZeichneRechtwinkligesDreieck(a.z, {SkizzenBox::Seite, 0, 1, true, false, true});
    EXPECT_TRUE(a.NurHintergrund());
}

TEST_F(DreieckFigur, HeightOntoTheHypotenuseOfLayoutOne)
{
    Aufnahme a = Aufnahme::Bildschirm(361, 273);
    ZeichneRechtwinkligesDreieck(a.z, {SkizzenBox::Seite, 1, 0, true, false, true});
    const auto h = Linien(a, clBlue);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].punkte[0], QPoint(280, 176));
    // The foot lies on the hypotenuse from (60, 176) to (280, 26).
    const QPoint fuss = h[0].punkte[1];
    // Vertical distance between the foot and the hypotenuse, which rises 150 over a run of 220.
    // The ideal foot is near (210, 74): 150 x 150 / 220 = 102.3 against a real rise of 102 leaves
    // 0.3. The limit of 2 allows for whole-pixel rounding.
    const double aufHypotenuse = (fuss.x() - 60) * 150.0 / 220.0 - (176 - fuss.y());
    EXPECT_LE(std::fabs(aufHypotenuse), 2.0);
    EXPECT_EQ(h[0].pen.Width, 2);
}

// ---- True shape ---------------------------------------------------------------------------------

TEST(DreieckMassstab, ClosedFormFit)
{
    // 3-4-5 grows in 0.1 steps until its height reaches 273 - 50.
    EXPECT_NEAR(*DreieckMassstab(4, 3, 361, 273, true), 74.4, 1e-9);
    // A triangle wider than the box: a whole divisor, one more than needed.
    EXPECT_DOUBLE_EQ(*DreieckMassstab(1000, 500, 361, 273, true), 0.25);
    // Sides of 1e-8 come out at once.
    const double s = *DreieckMassstab(1e-8, 1e-8, 361, 273, true);
    // The two checks bracket the scale: it is the first 0.1 step that reaches 273 - 50 = 223. For
    // the 3-4-5 triangle above, 3 x 74.3 = 222.9 falls short and 3 x 74.4 = 223.2 gets there.
    EXPECT_GE(1e-8 * s, 223);
    EXPECT_LT(1e-8 * (s - 0.1), 223);
    // A circumcircle far larger than the triangle fits whole.
    const double k = *DreieckMassstab(10, 0.01, 361, 273, false, 5000);
    // A zero scale would pass the upper bound too, so it is ruled out here.
    EXPECT_GT(k, 0);
    EXPECT_LT(5000 * k, 273);
    // A NaN side gives an empty result, so a caller has to test it before dereferencing.
    EXPECT_FALSE(DreieckMassstab(std::nan(""), 1, 361, 273, true));
}

TEST_F(DreieckFigur, ThreeFourFiveTrueShapeIsCentred)
{
    Aufnahme a = Aufnahme::Bildschirm(361, 273);
    // The arguments have to agree with each other: the height is 3 x 4 / 5 = 2.4, and 36.87 and
    // 53.13 degrees are the acute angles of 3-4-5.
    const auto l = RechtwDreieckLage(1, 3, 4, 5, 2.4, 36.87, 53.13);
    ASSERT_TRUE(l);
    const DreieckLage vorher = *l;
    // Taken before drawing, like vorher, to show at the end that scaling to pixels changes neither
    // the global corners nor the caller's position.
    const auto ecken = G.BVieleckEcken;
    DreieckZeichnen(a.z, *l);
    const auto r = Linien(a, clRed);
    ASSERT_EQ(r.size(), 3u);
    // 4 x 74.4 wide, 3 x 74.4 high about the centre (180, 136).
    EXPECT_EQ(r[0].punkte[0], QPoint(31, 247));
    // Half the width is 4 x 74.4 / 2 = 148.8, so the base runs from 180 - 148.8 = 31.2 to 328.8,
    // with the fractions dropped. Its height is 136 + 111.6 = 247.6, drawn at 247.
    EXPECT_EQ(r[0].punkte[1], QPoint(328, 247));
    EXPECT_EQ(r[1].punkte[1], QPoint(328, 23));
    EXPECT_EQ(r[0].pen.Width, 1);
    EXPECT_EQ(std::memcmp(&ecken, &G.BVieleckEcken, sizeof ecken), 0);
    EXPECT_EQ(l->x3, vorher.x3);
}

TEST_F(DreieckFigur, ObtuseCircumcircleCentreBelowTheBase)
{
    const double a = 3, b = 5, c = 7;
    const double al = std::acos((b * b + c * c - a * a) / (2 * b * c)) * 180 / M_PI;
    const double be = std::acos((a * a + c * c - b * b) / (2 * a * c)) * 180 / M_PI;
    // The law of cosines gives about 21.8 and 38.2 degrees, which leaves 120 for the third angle,
    // so the triangle must be flagged as obtuse.
    const auto l = BelDreieckLage(a, b, c, al, be, 180 - al - be);
    ASSERT_TRUE(l && l->stumpf);
    Aufnahme auf = Aufnahme::Bildschirm(361, 273);
    UmkreisZeichnen(auf.z, *l, *DreieckFlaecheHeron(c, b, a));
    const auto kreis = auf.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(kreis.size(), 1u);
    // It is the circle that sits in the middle of the box here, not the triangle. Since y grows
    // downwards, a base above the centre has the smaller y.
    const QPoint m = testhilfe::Mitte(kreis[0]);
    EXPECT_NEAR(m.x(), 180, 1);
    EXPECT_NEAR(m.y(), 136, 1);
    const auto r = Linien(auf, clRed);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_LT(r[0].punkte[0].y(), m.y());  // the base lies above the centre
    EXPECT_LT(kreis[0].punkte[1].y() - kreis[0].punkte[0].y(), 273);
}

TEST_F(DreieckFigur, TinyAndUndrawableTriangles)
{
    Aufnahme klein = Aufnahme::Bildschirm(361, 273);
    const auto l = RechtwDreieckLage(1, 3e-8, 4e-8, 5e-8, 2.4e-8, 36.87, 53.13);
    DreieckZeichnen(klein.z, *l);
    EXPECT_EQ(Linien(klein, clRed).size(), 3u);

    Aufnahme innen = Aufnahme::Bildschirm(361, 273);
    InnkreisZeichnen(innen.z, *RechtwDreieckLage(3, 3, 4, 5, 2.4, 36.87, 53.13));
    EXPECT_EQ(innen.Nur(CanvasOp::Ellipse).size(), 1u);

    DreieckLage kaputt = *l;
    // A NaN has no valid conversion to a pixel position, so one bad corner must suppress the whole
    // figure.
    kaputt.x3 = std::nan("");
    Aufnahme leer = Aufnahme::Bildschirm(361, 273);
    DreieckZeichnen(leer.z, kaputt);
    EXPECT_TRUE(leer.NurHintergrund());
}

struct PrismaFall {
    const char* name;
    bool rechtwinklig;
    // Goes to DPrismaZeichnen only; the scalene rows carry 0 because DPrismaBeschriften takes no
    // layout.
    int fall;
    bool drucker;
};

class DreieckPrismaSkizze : public DreieckFigur, public ::testing::WithParamInterface<PrismaFall> {};

TEST_P(DreieckPrismaSkizze, FrontBackAndEdges)
{
    const PrismaFall& f = GetParam();
    Aufnahme a = f.drucker ? Aufnahme::Drucker() : Aufnahme::Bildschirm(533, 483);
    if (f.rechtwinklig)
        DPrismaZeichnen(a.z, f.fall, 250, 110);
    else
        DPrismaBeschriften(a.z, 250, 110);
    const auto linien = a.Nur(CanvasOp::LineTo);
    ASSERT_EQ(linien.size(), 9u);  // three front sides, three edges, three back sides
    // Each edge runs from a front corner to its copy shifted back and up.
    const int tx = f.drucker ? Trunc(250 * 23.622 * 40 / 110) : 250;
    // On screen the shift is 250 pixels; on the printer it is 250 x 23.622 x 40 / 110 = 2147.45,
    // cut to 2147.
    int kanten = 0;
    for (const auto& l : linien) {
        const QPoint d = l.punkte[1] - l.punkte[0];
        // An edge is recognised by its horizontal run alone, in either direction. This works
        // because no side of the triangle is that wide: in layout 1 the base spans 220 pixels, not
        // 250.
        if (std::abs(d.x()) == tx)
            ++kanten;
        EXPECT_NE(l.pen.Color, clRed);
    }
    EXPECT_EQ(kanten, 3);
    int gepunktet = 0;
    for (const auto& l : linien)
        gepunktet += l.pen.Style == psDot;
    // Three lines are dotted in the other cases; right-angled layout 3 has two more.
    EXPECT_EQ(gepunktet, f.rechtwinklig && f.fall == 3 ? 5 : 3);
    EXPECT_EQ(testhilfe::Texte(a.rec, QStringLiteral("L")).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DreieckPrismaSkizze,
                         ::testing::Values(PrismaFall{"Recht1", true, 1, false}, PrismaFall{"Recht2", true, 2, false},
                                           PrismaFall{"Recht3", true, 3, false},
                                           PrismaFall{"Beliebig", false, 0, false},
                                           PrismaFall{"Recht1Drucker", true, 1, true},
                                           PrismaFall{"BeliebigDrucker", false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DreieckFigur, PrismLayoutOneBackCorner)
{
    Aufnahme a = Aufnahme::Bildschirm(533, 483);
    DPrismaZeichnen(a.z, 1, 250, 110);
    const auto l = a.Nur(CanvasOp::LineTo);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0].punkte[0], QPoint(251, 171));  // B
    EXPECT_EQ(l[0].punkte[1], QPoint(31, 321));   // A
    EXPECT_EQ(l[1].punkte[1], QPoint(251, 321));  // C
    bool cHinten = false;
    // Front corner C at (251, 321) moves 250 right and 110 up to (501, 211). Either end of a line
    // counts, so the test does not fix the order in which the back is drawn.
    for (const auto& b : l)
        cHinten = cHinten || b.punkte[0] == QPoint(501, 211) || b.punkte[1] == QPoint(501, 211);
    EXPECT_TRUE(cHinten);

    Aufnahme flach = Aufnahme::Bildschirm(533, 483);
    DPrismaZeichnen(flach.z, 2, 250, 110);
    const auto f = flach.Nur(CanvasOp::LineTo);
    EXPECT_EQ(f[0].punkte[0].y(), f[0].punkte[1].y());         // B and A on the bottom
    EXPECT_EQ(f[0].punkte[0].y() - f[1].punkte[1].y(), 120);  // the apex 2 x 60 above

    Aufnahme leer = Aufnahme::Bildschirm(533, 483);
    DPrismaZeichnen(leer.z, 0, 250, 110);
    EXPECT_TRUE(leer.NurHintergrund());
}

TEST_F(DreieckFigur, CircumcircleSketchOfThePrintForm)
{
    Aufnahme a = Aufnahme::Bildschirm(337, 281);
    ZeichneUmkreisSkizze(a.z);
    const auto kreis = a.Nur(CanvasOp::Ellipse);
    ASSERT_EQ(kreis.size(), 1u);
    const QPoint m = testhilfe::Mitte(kreis[0]);
    // 168 is half of the width 337, but the circle sits 15 pixels below the middle row 140.
    EXPECT_EQ(m, QPoint(168, 155));
    const int r = (kreis[0].punkte[1].x() - kreis[0].punkte[0].x()) / 2;
    EXPECT_EQ(r, 119);
    // Every corner lies on the circle to within a pixel.
    for (const CanvasBefehl& l : Linien(a, clBlack)) {
        // The end point of each black line is a corner; its distance from the centre can miss the
        // radius by a fraction because corners are whole pixels.
        const QPoint d = l.punkte[1] - m;
        EXPECT_NEAR(std::hypot(d.x(), d.y()), r, 1.0);
    }
    EXPECT_EQ(TextFarbe(a, "r"), clRed);
}

}  // namespace
}  // namespace cf
