// The steel profile sketches on the recording target, against the published
// drawing paths of each family, and on an image for the colours a user sees.

#include "drawing/traeger_figur.h"
#include "koordinatenfiguren_hilfe.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace cf {
namespace {

using testhilfe::Aufnahme;

// PaintBoxKg: 169 x 161, centre (84, 80).
constexpr int kBreite = 169;
constexpr int kHoehe = 161;
// Half of each side in integers, 169 / 2 = 84 and 161 / 2 = 80. Path strings, prompt positions and
// pixel probes in these tests are offsets from this point, so a change of the box size has to be
// carried over here.
const QPoint kMitte(84, 80);

// Base of the profile tests. It brackets each test with a known shared state, which matters
// because the prompt test switches G.Sprache and leaves the cleaning up to TearDown.
class TraegerFigur : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Grundzustand(); }
    void TearDown() override { ResetGemeinsam(); }
};

// The outline operations as a path relative to the centre: M(x,y) for a move,
// L(x,y) for a line to the point, A[(x1,y1)-(x2,y2):(x3,y3)>(x4,y4)] for an
// arc, separated by one blank.
std::string Pfad(const std::vector<CanvasBefehl>& befehle)
{
    // Takes the point by value, so moving it to the centre leaves the recorded command alone. A
    // recorded (84, 23) becomes "(0,-57)", the top of the axis in most rows.
    auto p = [](QPoint q) {
        q -= kMitte;
        return "(" + std::to_string(q.x()) + "," + std::to_string(q.y()) + ")";
    };
    std::string s;
    for (const CanvasBefehl& b : befehle) {
        // The index of the point differs by command: a move keeps its target in punkte[0], a line
        // keeps its start there and its end in punkte[1], and an arc holds two box corners
        // followed by its start and end points. The start of a line is not written out, so the
        // path shows it through the move or line before it.
        std::string teil;
        if (b.op == CanvasOp::MoveTo)
            teil = "M" + p(b.punkte[0]);
        else if (b.op == CanvasOp::LineTo)
            teil = "L" + p(b.punkte[1]);
        else if (b.op == CanvasOp::Arc)
            teil = "A[" + p(b.punkte[0]) + "-" + p(b.punkte[1]) + ":" + p(b.punkte[2]) + ">" + p(b.punkte[3]) + "]";
        else
            continue;
        // The blank goes in front of every part except the first. Fills and texts have left the
        // loop body by then and add no blank, so the result can be compared with the table
        // character by character.
        s += (s.empty() ? "" : " ") + teil;
    }
    return s;
}

struct PfadFall {
    const char* name;
    // Number handed to StahlprofilFamilieZeichnen. The table runs from 0 to 12 without gaps, and
    // UnknownFamiliesDrawNothing uses 13 as the first number past its end.
    int familie;
    bool achse;  // the first move and line are the blue axis
    // Written in exactly the format of Pfad. Long paths are split into adjacent literals which the
    // compiler joins without a separator, so each piece but the last has to end in a blank.
    const char* pfad;
};

// The published drawing of each family.
const PfadFall kPfade[] = {
    {"I", 0, true,
     "M(0,-57) L(0,57) A[(-35,-54)-(-21,-40):(-35,-47)>(-28,-40)] M(-28,-40) L(-12,-35) "
     "A[(-19,-35)-(-5,-21):(-5,-28)>(-12,-35)] M(-5,-28) L(-5,28) A[(-19,21)-(-5,35):(-12,35)>(-5,28)] "
     "M(-28,40) L(-12,35) A[(-35,40)-(-21,54):(-28,40)>(-35,47)] M(-35,47) L(36,47) "
     "A[(22,40)-(36,54):(36,47)>(29,40)] A[(6,21)-(20,35):(6,28)>(13,42)] M(6,-28) L(6,28) "
     "A[(6,-35)-(20,-21):(13,-35)>(6,-28)] M(29,40) L(13,35) A[(22,-54)-(36,-40):(29,-40)>(36,-47)] "
     "M(29,-40) L(13,-35) M(-35,-47) L(36,-47)"},
    {"IPE", 1, true,
     "M(0,-57) L(0,57) M(-13,-38) L(-35,-38) L(-35,-47) L(36,-47) L(36,-38) L(14,-38) M(7,-31) L(7,31) "
     "M(14,38) L(36,38) L(36,47) L(-35,47) L(-35,38) L(-13,38) M(-6,-31) L(-6,31) "
     "A[(-20,-38)-(-6,-24):(-6,-31)>(-13,-38)] A[(-20,24)-(-6,38):(-13,38)>(-6,31)] "
     "A[(7,24)-(21,38):(7,31)>(14,45)] A[(7,-38)-(21,-24):(14,-38)>(7,-31)]"},
    {"IPB", 2, true,
     "M(0,-57) L(0,57) M(-12,-38) L(-55,-38) L(-55,-47) L(56,-47) L(56,-38) L(13,-38) M(6,-31) L(6,31) "
     "M(13,38) L(56,38) L(56,47) L(-55,47) L(-55,38) L(-12,38) M(-5,-31) L(-5,31) "
     "A[(-19,-38)-(-5,-24):(-5,-31)>(-12,-38)] A[(-19,24)-(-5,38):(-12,38)>(-5,31)] "
     "A[(6,24)-(20,38):(6,31)>(13,45)] A[(6,-38)-(20,-24):(13,-38)>(6,-31)]"},
    {"IPBi", 3, true,
     "M(0,-57) L(0,57) M(-11,-38) L(-55,-38) L(-55,-47) L(56,-47) L(56,-38) L(12,-38) M(5,-31) L(5,31) "
     "M(12,38) L(56,38) L(56,47) L(-55,47) L(-55,38) L(-11,38) M(-4,-31) L(-4,31) "
     "A[(-18,-38)-(-4,-24):(-4,-31)>(-11,-38)] A[(-18,24)-(-4,38):(-11,38)>(-4,31)] "
     "A[(5,24)-(19,38):(5,31)>(12,45)] A[(5,-38)-(19,-24):(12,-38)>(5,-31)]"},
    {"IPBv", 4, true,
     "M(0,-57) L(0,57) M(-13,-34) L(-55,-34) L(-55,-47) L(56,-47) L(56,-34) L(14,-34) M(7,-27) L(7,27) "
     "M(14,34) L(56,34) L(56,47) L(-55,47) L(-55,34) L(-13,34) M(-6,-27) L(-6,27) "
     "A[(-20,-34)-(-6,-20):(-6,-27)>(-13,-34)] A[(-20,20)-(-6,34):(-13,34)>(-6,27)] "
     "A[(7,20)-(21,34):(7,27)>(14,41)] A[(7,-34)-(21,-20):(14,-34)>(7,-27)]"},
    {"TPS", 5, true,
     "M(0,-57) L(0,57) M(-55,-47) L(56,-47) L(56,-38) L(6,-38) L(6,47) L(-5,47) L(-5,-38) L(-55,-38) "
     "L(-55,-47)"},
    {"Z", 6, true,
     "M(0,-57) L(0,57) M(-55,-47) L(6,-47) L(6,32) M(13,39) L(49,39) M(56,47) L(-5,47) L(-5,-32) "
     "M(-12,-39) L(-48,-39) A[(-19,-39)-(-5,-25):(-5,-32)>(-12,-39)] A[(6,25)-(20,39):(6,32)>(13,46)] "
     "A[(-55,-53)-(-41,-39):(-55,-47)>(-48,-39)] A[(42,40)-(56,54):(56,47)>(49,40)]"},
    {"LUngleich", 7, false,
     "M(-11,-47) L(-15,-47) L(-15,47) L(25,47) L(25,43) M(19,37) L(3,37) M(-5,29) L(-5,-41) "
     "A[(-17,-47)-(-5,-35):(-5,-41)>(-11,-47)] A[(13,37)-(25,49):(25,49)>(19,37)] "
     "A[(-5,21)-(11,37):(-5,29)>(3,37)]"},
    {"LGleich", 8, false,
     "M(-16,-47) L(-20,-47) L(-20,47) L(74,47) L(74,43) M(68,37) L(-2,37) M(-10,29) L(-10,-41) "
     "A[(-22,-47)-(-10,-35):(-10,-41)>(-16,-47)] A[(62,37)-(74,49):(74,49)>(68,37)] "
     "A[(-10,21)-(6,37):(-10,29)>(-2,37)]"},
    {"LS", 9, false, "M(-10,-47) L(-20,-47) L(-20,47) L(74,47) L(74,37) L(-10,37) L(-10,-47)"},
    {"T", 10, true,
     "M(0,-66) L(0,50) A[(-65,-62)-(-47,-44):(-65,-53)>(-56,-44)] A[(-25,-42)-(-7,-24):(-7,-33)>(-16,-42)] "
     "A[(-6,34)-(6,46):(-6,40)>(0,46)] A[(-5,34)-(7,46):(1,46)>(7,40)] A[(8,-42)-(26,-24):(17,-42)>(7,-33)] "
     "A[(48,-62)-(66,-44):(57,-44)>(65,-53)] M(-65,-53) L(-65,-56) L(66,-56) L(66,-53) M(-56,-45) "
     "L(-16,-42) M(57,-45) L(17,-42) M(8,-33) L(7,40) M(-7,-33) L(-6,40)"},
    {"TB", 11, true,
     "M(0,-61) L(0,20) A[(-65,-57)-(-47,-39):(-65,-48)>(-56,-39)] A[(-25,-37)-(-7,-19):(-7,-28)>(-16,-37)] "
     "A[(-5,5)-(5,15):(-5,10)>(0,15)] A[(-4,5)-(6,15):(1,15)>(6,10)] A[(8,-37)-(26,-19):(17,-37)>(7,-28)] "
     "A[(48,-57)-(66,-39):(57,-39)>(65,-48)] M(-65,-48) L(-65,-51) L(66,-51) L(66,-48) M(-56,-40) "
     "L(-16,-37) M(57,-40) L(17,-37) M(8,-28) L(6,10) M(-7,-28) L(-5,10)"},
    {"C", 12, false,
     "M(39,-54) L(39,-57) L(-39,-57) L(-39,57) L(39,57) L(39,54) M(-27,-36) L(-27,36) M(-19,-44) L(31,-46) "
     "M(-19,44) L(31,46) A[(23,-61)-(39,-45):(31,-49)>(39,-53)] A[(-27,-44)-(-11,-28):(-19,-44)>(-27,-36)] "
     "A[(-27,29)-(-11,45):(-27,36)>(-19,45)] A[(23,46)-(39,62):(39,57)>(31,46)]"},
};

// Runs the one path test for each row of kPfade.
class TraegerSkizze : public TraegerFigur, public ::testing::WithParamInterface<PfadFall> {};

TEST_P(TraegerSkizze, PathAxisAndOutline)
{
    const PfadFall& f = GetParam();
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    // Calls the family sketch directly rather than through ZeichneStahlprofilFeld, so no prompt is
    // among the commands.
    StahlprofilFamilieZeichnen(a.z, f.familie);

    ASSERT_FALSE(a.rec.befehle.empty());
    // The background has to come first, as a later fill would cover the strokes. The check above
    // keeps front() from being called on an empty list.
    const CanvasBefehl& grund = a.rec.befehle.front();
    EXPECT_EQ(grund.op, CanvasOp::FillRect);
    EXPECT_EQ(grund.brush, (TBrush{clBtnFace, bsSolid}));
    // The second point is the lower right corner of the fill, here (169, 161), so the fill reaches
    // the full width and height of the box.
    EXPECT_EQ(grund.punkte[1], QPoint(kBreite, kHoehe));

    // Sensitive to order and direction: the same picture drawn with its strokes in another
    // sequence fails.
    EXPECT_EQ(Pfad(a.rec.befehle), f.pfad);

    // Everything after the axis is the red outline of width 2.
    std::vector<CanvasBefehl> linien;
    // Moves are left out because they draw nothing. The index in this list therefore counts
    // visible strokes, and the message below names that index.
    for (const CanvasBefehl& b : a.rec.befehle)
        if (b.op == CanvasOp::LineTo || b.op == CanvasOp::Arc)
            linien.push_back(b);
    ASSERT_FALSE(linien.empty());
    // With an axis the first stroke is the blue line, so the outline starts at index 1. The angle
    // sections and C have no axis and are checked from index 0.
    const size_t ersteUmrisslinie = f.achse ? 1 : 0;
    if (f.achse) {
        EXPECT_EQ(linien[0].pen, (TPen{clBlue, 1, psDashDot}));
    }
    for (size_t i = ersteUmrisslinie; i < linien.size(); ++i)
        EXPECT_EQ(linien[i].pen, (TPen{clRed, 2, psSolid})) << "line " << i;
    EXPECT_TRUE(a.Nur(CanvasOp::TextOut).empty());
}

// The row name becomes the last part of the test name, so it must be unique and made of letters,
// digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Familien, TraegerSkizze, ::testing::ValuesIn(kPfade),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the box

// German where it always stood; English in English, each line centred.
TEST_F(TraegerFigur, WithoutAFamilyOnlyThePromptShows)
{
    for (const char* sprache : {"DE", "EN"}) {
        // The language is read from the shared state while drawing, so it has to be set before the
        // call. Both languages run in one test, and each gets a fresh recording.
        G.Sprache = sprache;
        Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
        ZeichneStahlprofilFeld(a.z, -1);
        // One background fill and two lines of text, with no move or stroke besides. Fatal,
        // because the entries are indexed afterwards.
        ASSERT_EQ(a.rec.befehle.size(), 3u) << sprache;
        EXPECT_EQ(a.rec.befehle[0].op, CanvasOp::FillRect);
        const auto texte = a.Nur(CanvasOp::TextOut);
        ASSERT_EQ(texte.size(), 2u);
        if (Englisch()) {
            EXPECT_EQ(texte[0].text, QStringLiteral("Select a"));
            EXPECT_EQ(texte[1].text, QStringLiteral("steel profile!"));
            for (const CanvasBefehl& t : texte) {
                const int breite = a.z.c().TextWidth(t.text);
                // Without a real width the centring check below would compare just the left edge
                // of the text with the centre.
                EXPECT_GT(breite, 0);
                // One pixel of tolerance absorbs the integer halving: a text 101 wide counts as
                // 50, so its computed middle can lie one beside x 84.
                EXPECT_LE(std::abs(t.punkte[0].x() + breite / 2 - kMitte.x()), 1) << t.text.toStdString();
            }
            // The two lines start at y 60 and y 85, the same heights as in German.
            EXPECT_EQ(texte[0].punkte[0].y(), kMitte.y() - 20);
            EXPECT_EQ(texte[1].punkte[0].y(), kMitte.y() + 5);
        } else {
            EXPECT_EQ(texte[0].text, QString::fromUtf8("Wählen Sie einen"));
            // German uses fixed offsets instead of centring: the first line starts at (84 - 78, 80
            // - 20) = (6, 60), the second at (9, 85).
            EXPECT_EQ(texte[0].punkte[0], kMitte + QPoint(-78, -20));
            EXPECT_EQ(texte[1].text, QString::fromUtf8("Stahlträger aus !"));
            EXPECT_EQ(texte[1].punkte[0], kMitte + QPoint(-75, 5));
        }
        for (const CanvasBefehl& t : texte) {
            EXPECT_EQ(t.font.Name, "MS Sans Serif");
            EXPECT_EQ(t.font.Punkte(), 12);
            EXPECT_EQ(t.font.Style, fsBold);
            // The olive that the pixel tests count to tell whether the prompt is visible.
            EXPECT_EQ(t.font.Color, RGBFarbe(128, 128, 0));
        }
    }
}

TEST_F(TraegerFigur, AFamilysSketchCoversThePrompt)
{
    Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
    // The box first draws its background and the prompt, then the sketch of family 8 on top.
    ZeichneStahlprofilFeld(a.z, 8);
    // The sketch starts with the box in the button face again.
    std::vector<CanvasBefehl> fuellungen = a.Nur(CanvasOp::FillRect);
    ASSERT_EQ(fuellungen.size(), 2u);
    size_t letzterText = 0, zweiteFuellung = 0;
    // Later hits overwrite earlier ones, so after the loop both variables hold the index of the
    // last command of their kind.
    for (size_t i = 0; i < a.rec.befehle.size(); ++i) {
        if (a.rec.befehle[i].op == CanvasOp::TextOut)
            letzterText = i;
        if (a.rec.befehle[i].op == CanvasOp::FillRect)
            zweiteFuellung = i;
    }
    // A fill recorded after the last text paints over it. Together with the full size checked
    // next, that hides the prompt completely.
    EXPECT_GT(zweiteFuellung, letzterText);
    EXPECT_EQ(fuellungen[1].punkte[1], QPoint(kBreite, kHoehe));
}

TEST_F(TraegerFigur, UnknownFamiliesDrawNothing)
{
    // One below the first family, one past the last, and one far outside.
    for (int familie : {-1, 13, 100}) {
        Aufnahme a = Aufnahme::Bildschirm(kBreite, kHoehe);
        StahlprofilFamilieZeichnen(a.z, familie);
        // Not even the background may be recorded. A fill here would wipe out the prompt if the
        // box passed on its -1.
        EXPECT_TRUE(a.rec.befehle.empty()) << familie;
    }
}

// ---------------------------------------------------------------- pixels

class TraegerBild : public TraegerFigur {
protected:
    // Draws the box into a real image, to show what remains visible after overpainting, which a
    // list of commands cannot. The target works on the image and the canvas on the target, so they
    // are created in this order and destroyed in reverse.
    QImage Zeichnen(int familie)
    {
        QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
        BildZiel ziel(bild, 96);
        Canvas canvas(ziel);
        Zeichenflaeche z;
        z.canvas = &canvas;
        z.breite = kBreite;
        z.hoehe = kHoehe;
        canvas.Grundzustand("MS Sans Serif", 12);
        ZeichneStahlprofilFeld(z, familie);
        // The drawing is finished before the image is handed back, so the caller does not get an
        // image that is still being painted.
        ziel.Abschliessen();
        return bild;
    }
    // Takes the offset from the centre, as in the path table: (-5, 20) reads the pixel (79, 100).
    static QColor Farbe(const QImage& b, QPoint relativ) { return b.pixelColor(kMitte + relativ); }
    static int Zaehlen(const QImage& b, const QColor& farbe)
    {
        int n = 0;
        // Compares the exact colour, so a blended pixel at the edge of a stroke or letter is not
        // counted. The comparison adds 1 or 0.
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixelColor(x, y) == farbe;
        return n;
    }
};

TEST_F(TraegerBild, RedOutlineBlueAxisAndNoPrompt)
{
    const QImage b = Zeichnen(5);  // TPS
    // The flange's top face, half way out, and the web's left face.
    EXPECT_EQ(Farbe(b, {-30, -47}), QColor(255, 0, 0));
    // The path of TPS runs down this side from (-5,47) to (-5,-38), so y 20 lies well within the
    // stroke.
    EXPECT_EQ(Farbe(b, {-5, 20}), QColor(255, 0, 0));
    // The axis above the section (its first dash starts at the top).
    EXPECT_EQ(Farbe(b, {0, -56}), QColor(0, 0, 255));
    // Olive occurs in neither the outline nor the axis, so a single such pixel would mean the
    // prompt shows through.
    EXPECT_EQ(Zaehlen(b, QColor(128, 128, 0)), 0) << "the sketch covers the prompt";
    // Outside the section the button face remains.
    EXPECT_EQ(Farbe(b, {-70, 0}), QtFarbe(clBtnFace));
}

TEST_F(TraegerBild, PromptInOlive)
{
    const QImage b = Zeichnen(-1);
    // A lower bound rather than an exact number, because the pixels of the letters depend on the
    // font and its rendering.
    EXPECT_GT(Zaehlen(b, QColor(128, 128, 0)), 100);
    // Without a family neither the red outline nor the blue axis may appear.
    EXPECT_EQ(Zaehlen(b, QColor(255, 0, 0)), 0);
    EXPECT_EQ(Zaehlen(b, QColor(0, 0, 255)), 0);
}

}  // namespace
}  // namespace cf
