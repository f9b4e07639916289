// The triangles' print pages through the real print path into a PDF (600
// dpi, uneven margins), read back with pdftotext: labels and values at their
// millimetres, the height-and-area block only with the option.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck_dreieck.h"
#include "pdf_hilfe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace {

using namespace cf;
using cf::test::PdfDrucker;

struct Erwartet {
    const char* text;
    double x, y;  // mm from the printable area's corner
};

// Language, option, right (else any) triangle.
class DreieckDruckSeite : public ::testing::TestWithParam<std::tuple<const char*, bool, bool>> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = std::get<0>(GetParam());
        G.Vollkreis360Aktiv = 1;
        G.SchriftKorrektur = 2;
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
    }

    bool Gefunden(const char* text, double xMm, double yMm) const
    {
        const double x = cf::test::kRaender.left() + xMm;
        const double y = cf::test::kRaender.top() + yMm;
        for (const auto& w : m_woerter)
            if (w.seite == 1 && w.text == QString::fromUtf8(text) && std::abs(w.xMm - x) <= 0.5 &&
                std::abs(w.yMm - y) <= 0.5)
                return true;
        return false;
    }
    bool Irgendwo(const char* text) const
    {
        for (const auto& w : m_woerter)
            if (w.text == QString::fromUtf8(text))
                return true;
        return false;
    }

    // Ink within 0.3 mm of (x, y) mm from the printable corner, on a page
    // rastered at 300 dpi.
    static bool Tinte(const QImage& bild, double x, double y)
    {
        const double px = 300 / 25.4;
        const int ix = int((cf::test::kRaender.left() + x) * px), iy = int((cf::test::kRaender.top() + y) * px);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (qGray(bild.pixel(ix + dx, iy + dy)) < 128)
                    return true;
        return false;
    }

    std::optional<PdfDrucker> m_pdf;
    std::vector<PdfDrucker::Wort> m_woerter;
    cf::test::FakeMeldungen m_boxen;
};

TEST_P(DreieckDruckSeite, LabelsValuesAndHeightBlock)
{
    const bool en = G.Sprache == "EN";
    const bool mit = std::get<1>(GetParam());
    const bool recht = std::get<2>(GetParam());
    DreieckDruck e;
    e.LabelSeiteA = "SeiteA";
    e.LabelSeiteB = "SeiteB";
    e.LabelSeiteC = "SeiteC";
    e.LabelAlpha = "Alpha";
    e.LabelBeta = "Beta";
    e.LabelGamma = "Gamma";
    e.LabelRDhoehe = "Hoehe";
    e.LabelFlaeche = "Flaeche";
    e.NumEditSeiteA = {"3.000", 3};
    e.NumEditSeiteB = {"4.000", 4};
    e.NumEditSeiteC = {"5.000", 5};
    e.NumEditAlpha = {"36.870", 36.87};
    e.NumEditBeta = {"53.130", 53.13};
    e.NumEditGamma = {"90.000", 90};
    e.NumEditRDhoehe = {"2.400", 2.4};
    e.NumEditFlaeche = {"6.000", 6};
    e.figur.skizze = 1;
    e.figur.markierung = 8;
    e.figur.berechnet = true;
    const DruckAusgang a = recht ? RechtwinkligesD_Drucken(e, mit) : BeliebigesD_Drucken(e, mit);
    ASSERT_EQ(a.art, DruckAusgang::Gedruckt);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    m_woerter = m_pdf->Woerter();

    const double seiteX = en ? 145 : (recht ? 144 : 145);
    const Erwartet immer[] = {{"SeiteA", seiteX, 26}, {"SeiteB", seiteX, 41}, {"SeiteC", seiteX, 56},
                              {"Alpha", 140, 71},     {"Beta", 141, 86},      {"3.000", 115, 32},
                              {"5.000", 115, 62},     {"53.130", 115, 92}};
    for (const Erwartet& w : immer)
        EXPECT_TRUE(Gefunden(w.text, w.x, w.y)) << w.text;
    EXPECT_EQ(Gefunden("Gamma", en ? 138 : 139, 101), !recht);
    EXPECT_EQ(Gefunden("90.000", 115, 107), !recht);

    EXPECT_EQ(Gefunden("Hoehe", en ? 45 : 47, 96), mit);
    EXPECT_EQ(Gefunden("2.400", 15, 102), mit);
    EXPECT_EQ(Gefunden("Flaeche", en ? 46 : 44, 111), mit);
    EXPECT_EQ(Gefunden("6.000", 15, 117), mit);
    // The sketch names its corners; the height line and its "h" print with
    // the height's box: the right triangle's as the page draws it after a
    // result, the any triangle's chosen height.
    EXPECT_TRUE(Irgendwo("A"));
    EXPECT_EQ(Irgendwo("h"), mit);
    if (recht) {
        // Layout 1 in its 80 x 50 mm frame: C (95, 80) at the right angle,
        // the hypotenuse from A (15, 80) to B (95, 30); the height runs from
        // C to its foot (72.5, 44.0). Inside the triangle nothing else is
        // drawn there.
        const QImage bild = m_pdf->Raster(1, 300);
        for (double t : {0.25, 0.5, 0.75}) {
            const double x = 95 + t * (72.53 - 95), y = 80 + t * (44.04 - 80);
            EXPECT_EQ(Tinte(bild, x, y), mit) << "height line at " << t;
        }
    }
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_TRUE(m_boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(Seiten, DreieckDruckSeite,
                         ::testing::Combine(::testing::Values("DE", "EN"), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<2>(info.param) ? "Recht" : "Beliebig") +
                                    (std::get<1>(info.param) ? "MitHoehe" : "Ohne") + std::get<0>(info.param);
                         });

}  // namespace
