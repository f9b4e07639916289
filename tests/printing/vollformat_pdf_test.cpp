// Full-size templates through the real print path into a PDF, rasterised
// with pdftoppm: every sheet stays on the printable area, the pieces add up
// to the circumference, the axes to the diameters, and the join numbers sit
// where the sheets meet.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck_abwicklung.h"
#include "printing/druck_n_eck.h"
#include "printing/druck_seite.h"
#include "pdf_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace cf;
using cf::test::PdfDrucker;

// Bands that are measured get rasterised at this resolution, so that one raster pixel is one
// device pixel and offsets in device pixels can be used as image coordinates unchanged.
constexpr int kDpi = 600;
constexpr double kPi = 3.14159265358979323846;

// Grey runs from 0 (black) to 255. The limit of 160 leaves out the lighter pixels at the edge of a
// line, which would otherwise widen the measured lengths.
bool Dunkel(const QImage& bild, int x, int y) { return qGray(bild.pixel(x, y)) < 160; }

// The printable area's offset on the paper in the given orientation, in
// device pixels, read without changing the user's settings.
QPoint Versatz(Ausrichtung a)
{
    QPrinter& p = Drucker().Printer();
    // The whole layout is kept, since the orientation has to be switched on the shared printer to
    // read its paint rectangle. Without putting it back, later geometry calls and the check for
    // the user's orientation would see the switched one.
    const QPageLayout vorher = p.pageLayout();
    p.setPageOrientation(a == Ausrichtung::Querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRect r = p.pageLayout().paintRectPixels(kDpi);
    p.setPageLayout(vorher);
    return r.topLeft();
}

// Leftmost and rightmost dark pixel of a row band (first: -1 when none).
std::pair<int, int> Ausdehnung(const QImage& bild, bool waagerecht)
{
    // With waagerecht the scan goes column by column and yields left and right; otherwise it goes
    // row by row and yields top and bottom. Both ends stay -1 for a band without a dark pixel.
    int von = -1, bis = -1;
    const int laenge = waagerecht ? bild.width() : bild.height();
    const int quer = waagerecht ? bild.height() : bild.width();
    for (int i = 0; i < laenge; ++i)
        for (int j = 0; j < quer; ++j)
            if (waagerecht ? Dunkel(bild, i, j) : Dunkel(bild, j, i)) {
                // The start is set once and the end moves on with each dark column or row, so gaps
                // in between do not matter: dark at 5, 6 and 9 gives {5, 9}.
                if (von < 0)
                    von = i;
                bis = i;
                break;
            }
    return {von, bis};
}

class FullSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp at once, so m_pdf stays empty and the test body does not run.
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = "DE";
        // 1 means angles in degrees; the gon test sets it to 0 after this.
        G.Vollkreis360Aktiv = 1;
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
    }

    // Every dark pixel of every sheet lies on the printable area.
    void AllesAufDemDruckbereich(Ausrichtung a, int seiten)
    {
        const int dpi = 72;
        const SeitenGeometrie g = DruckerGeometrie(a);
        const QPoint v = Versatz(a);
        // Geometry and offset are in 600 dpi pixels, the raster has 72 dpi: the factor is 0.12, so
        // an offset of 300 pixels becomes 36. The rectangle is then widened by one raster pixel
        // (0.35 mm) on each side for rounding.
        const double s = double(dpi) / kDpi;
        const QRectF bereich(v.x() * s - 1, v.y() * s - 1, g.breiteMm * g.pixelMmX * s + 2,
                             g.hoeheMm * g.pixelMmY * s + 2);
        for (int seite = 1; seite <= seiten; ++seite) {
            const QImage bild = m_pdf->Raster(seite, dpi);
            ASSERT_FALSE(bild.isNull());
            int dunkel = 0, draussen = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (Dunkel(bild, x, y)) {
                        ++dunkel;
                        draussen += bereich.contains(x + 0.5, y + 0.5) ? 0 : 1;
                    }
            // A blank sheet would pass the check for pixels outside, so it has to fail here.
            EXPECT_GT(dunkel, 0) << "sheet " << seite << " is blank";
            EXPECT_EQ(draussen, 0) << "sheet " << seite;
        }
    }

    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

// ---------------------------------------------------------------- development
struct AbwicklungFall {
    const char* name;
    double D;
    int blaetter;
};

class DevelopmentTemplate : public FullSize, public ::testing::WithParamInterface<AbwicklungFall> {};

TEST_P(DevelopmentTemplate, PiecesAddUpToTheCircumference)
{
    const auto& f = GetParam();
    const double alpha = 10;
    // The choice starts from the portrait geometry, but may answer with another orientation. From
    // here on offsets and sheets must be taken in format.ausrichtung.
    const AbwicklungFormat format = AbwicklungFormatWaehlen(f.D, alpha, DruckerGeometrie(Ausrichtung::Hochformat));
    ASSERT_EQ(format.blaetter, f.blaetter);
    ASSERT_EQ(AbwicklungOriginalDrucken(f.D, alpha, 0, 3).art, DruckAusgang::Gedruckt);
    ASSERT_EQ(m_pdf->Seiten(), f.blaetter);
    EXPECT_EQ(m_pdf->Titel(), "Calcuform Ultro10.5");
    EXPECT_EQ(Drucker().Printer().pageLayout().orientation(), QPageLayout::Portrait)
        << "the user's orientation comes back after the job";
    AllesAufDemDruckbereich(format.ausrichtung, f.blaetter);

    const SeitenGeometrie g = DruckerGeometrie(format.ausrichtung);
    // The sheets are computed again with the geometry of the chosen orientation. Their coordinates
    // count from the corner of the printable area, so the offset v is added wherever they are
    // compared with the paper.
    const auto blaetter = AbwicklungBlaetter(f.blaetter, f.D, alpha, 0, g);
    ASSERT_EQ(static_cast<int>(blaetter.size()), f.blaetter);
    const QPoint v = Versatz(format.ausrichtung);
    const auto woerter = m_pdf->Woerter();
    double summe = 0;
    for (int s = 0; s < f.blaetter; ++s) {
        const auto& b = blaetter[s];
        // The base line, measured in a band of rows around it.
        const QImage band = m_pdf->Raster(s + 1, kDpi, QRect(0, v.y() + b.y0 - 1, 8000, 3));
        ASSERT_FALSE(band.isNull());
        const auto [von, bis] = Ausdehnung(band, true);
        const int stift = 3;
        // The stroke reaches half its width past both ends of the line. Dark from 100 to 1102 is
        // 1003 pixels, less 3 for the stroke a piece of 1000.
        const int stueck = bis - von + 1 - stift;
        EXPECT_NEAR(stueck, b.xR - b.xL, 1) << "sheet " << s + 1;
        EXPECT_NEAR(von + stift / 2.0, v.x() + b.xL, 1.5) << "sheet " << s + 1;
        // The pieces are added without their stroke width, or each sheet would lengthen the sum by
        // three pixels.
        summe += stueck;

        // Join numbers: sheet k ends with "k", sheet k + 1 starts with it.
        const double yMm = (v.y() + b.y0) / g.pixelMmY;
        // Takes x in printable-area pixels and compares it with the left edge of the word, in
        // millimetres from the paper's edge.
        auto nummerBei = [&](int x, int nummer) {
            for (const auto& w : woerter)
                if (w.seite == s + 1 && w.text == QString::number(nummer) &&
                    std::abs(w.xMm - (v.x() + x) / g.pixelMmX) < 1.0 && std::abs(w.yMm - yMm) < 1.5)
                    return true;
            return false;
        };
        if (s + 1 < f.blaetter) {
            EXPECT_TRUE(nummerBei(b.xR, s + 1)) << "right end of sheet " << s + 1;
        }
        // s counts from 0, so it is also the number of the join to the sheet before. The second of
        // four sheets has 1 on its left and 2 on its right.
        if (s > 0) {
            EXPECT_TRUE(nummerBei(b.xL, s)) << "left end of sheet " << s + 1;
        }
    }
    // For D = 100 the pieces must add up to 314.16 mm. One pixel of error on each of eight sheets
    // is 0.34 mm, still inside the tolerance.
    EXPECT_NEAR(summe / g.pixelMmX, kPi * f.D, 0.5);
    int zahlen = 0;
    for (const auto& w : woerter)
        zahlen += w.text.toInt() > 0 ? 1 : 0;
    // Each join is numbered on both sheets that meet there: four sheets have three joins and six
    // numbers, a single sheet has none. Words that are not numbers convert to 0 and are not
    // counted.
    EXPECT_EQ(zahlen, 2 * (f.blaetter - 1)) << "no number on the outer ends";
}

INSTANTIATE_TEST_SUITE_P(Sheets, DevelopmentTemplate,
                         ::testing::Values(AbwicklungFall{"one", 50, 1}, AbwicklungFall{"two", 100, 2},
                                           AbwicklungFall{"four", 300, 4}, AbwicklungFall{"eight", 600, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullSize, DevelopmentInGonUsesTheAngleInDegrees)
{
    G.Vollkreis360Aktiv = 0;
    AbwicklungDruck e;
    e.NumEdit_Abwik_D = {"10", 10};
    // 95 gon are 85.5 degrees: printable, where taken as degrees it was not.
    e.NumEdit_Abwik_Alpha = {"95", 95};
    EXPECT_EQ(AbwicklungDrucken(e, Vollformat, 3).art, DruckAusgang::Gedruckt);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    // 100 gon are a right angle: nothing is printed, and the hint says why.
    e.NumEdit_Abwik_Alpha = {"100", 100};
    // The first job has already written the PDF, so the refusal shows only in the returned result.
    const DruckAusgang a = AbwicklungDrucken(e, MitKoordinaten, 3);
    EXPECT_EQ(a.art, DruckAusgang::Abgelehnt);
    EXPECT_EQ(a.hinweis, "Der Winkel Alpha muss kleiner als 90 Grad sein.");
}

// ---------------------------------------------------------------- ellipse
struct EllipseFall {
    const char* name;
    double D, d;
    int blaetter;
};

class EllipseTemplate : public FullSize, public ::testing::WithParamInterface<EllipseFall> {};

TEST_P(EllipseTemplate, AxesMeasureTheDiameters)
{
    const auto& f = GetParam();
    const SeitenGeometrie g = DruckerGeometrie(Ausrichtung::Querformat);
    ASSERT_EQ(EllipseBlattzahl(f.D, f.d, g), f.blaetter);
    ASSERT_EQ(EllipseOriginalDrucken(f.D, f.d, 3).art, DruckAusgang::Gedruckt);
    ASSERT_EQ(m_pdf->Seiten(), f.blaetter);
    AllesAufDemDruckbereich(Ausrichtung::Querformat, f.blaetter);

    const auto blaetter = EllipseBlaetter(f.D, f.d, g);
    const QPoint v = Versatz(Ausrichtung::Querformat);
    std::vector<double> waagerecht, senkrecht;
    for (int s = 0; s < f.blaetter; ++s) {
        const auto& b = blaetter[s];
        // Two strips through the centre of the ellipse, five pixels wide, give its extent along
        // each axis. A length of 8000 pixels exceeds the long side of A4 at 600 dpi (7016), so
        // each strip crosses the whole sheet.
        const QImage zeile = m_pdf->Raster(s + 1, kDpi, QRect(0, v.y() + b.mitteY - 2, 8000, 5));
        const QImage spalte = m_pdf->Raster(s + 1, kDpi, QRect(v.x() + b.mitteX - 2, 0, 5, 8000));
        const auto [x1, x2] = Ausdehnung(zeile, true);
        const auto [y1, y2] = Ausdehnung(spalte, false);
        // An empty strip gives -1 for both ends, which the formula below would turn into a length
        // of one pixel.
        ASSERT_GE(x1, 0);
        ASSERT_GE(y1, 0);
        // The stroke width is not taken off here. Three pixels are 0.13 mm, and even twice that,
        // with an axis put together from two sheets, stays under the 0.3 mm allowed.
        waagerecht.push_back((x2 - x1 + 1) / g.pixelMmX);
        senkrecht.push_back((y2 - y1 + 1) / g.pixelMmY);
    }
    // An axis that is not divided is measured on the first sheet alone; the cases below replace
    // only those that run over two sheets.
    double achseD = waagerecht[0], achsed = senkrecht[0];
    if (f.blaetter == 2 && blaetter[0].startWinkel == 0)
        achsed = senkrecht[0] + senkrecht[1];  // upper and lower half
    // With two sheets the start angle of the first tells which axis is cut: 0 divides d, 270
    // divides D.
    if (f.blaetter == 2 && blaetter[0].startWinkel == 270)
        achseD = waagerecht[0] + waagerecht[1];  // right and left half
    // Sheet index 2 is not needed, as the three others already hold both halves of each axis.
    if (f.blaetter == 4) {
        achseD = waagerecht[0] + waagerecht[1];  // bottom left, bottom right
        achsed = senkrecht[0] + senkrecht[3];    // bottom left, top left
    }
    EXPECT_NEAR(achseD, f.D, 0.3);
    EXPECT_NEAR(achsed, f.d, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Sheets, EllipseTemplate,
                         ::testing::Values(EllipseFall{"one", 200, 120, 1}, EllipseFall{"upperAndLower", 200, 250, 2},
                                           EllipseFall{"rightAndLeft", 400, 120, 2},
                                           EllipseFall{"smallAxisLarger", 120, 200, 2},
                                           EllipseFall{"four", 400, 250, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullSize, EllipseWithAMissingDiameterPrintsNothing)
{
    EllipseDruck e;
    // Only one diameter is entered; the other field keeps its initial state, and each variant must
    // refuse that.
    e.Num_nInnkreis = {"120", 120};
    for (int variante : {MitKoordinaten, Vollformat, NurGrafik}) {
        const DruckAusgang a = EllypseDrucken(e, variante, 3);
        EXPECT_EQ(a.art, DruckAusgang::Abgelehnt);
        EXPECT_EQ(a.hinweis, "Es müssen beide Durchmesser angegeben sein.");
    }
    // The file must not exist after three refusals, so none of them may have begun a job on the
    // printer.
    EXPECT_FALSE(QFile::exists(m_pdf->Pfad()));
}

}  // namespace
