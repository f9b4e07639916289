// The belt drive's print page through the real print path into a PDF
// (600 dpi, uneven margins): the five rows with the gap before the ratio,
// in both languages, and the sketch in the layout the diameters ask for,
// measured on a raster. The print starts from the scale a screen sketch
// leaves behind, so a page drawn with it would land far off.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck_riemen.h"
#include "pdf_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace cf;
using cf::test::Abstand;
using cf::test::PdfDrucker;

struct Reihe {
    int oben;
    const char* en;
    const char* de;
    double xEn, xDe;
};

const Reihe kReihen[] = {
    {30, "Diameter D1", "Durchmesser D1", 140, 137},
    {45, "Diameter D2", "Durchmesser D2", 140, 137},
    {60, "Length L", "Länge L", 143, 144},
    {75, "Belt length", "Riemenlänge", 142, 139},
    {105, "Gear ratio i:", "Übersetzungsverhältnis i:", 141, 130},
};

struct Fall {
    const char* name;
    const char* sprache;
    FeldStand d1, d2, l, laenge, i;
    double r1Mm, r2Mm;  // drawn pulley radii
};

// Radii at 600 dpi: 354 px each (layout 1), 224 and 537 px (2), 424 and
// 177 px (3).
constexpr double kPx = 600 / 25.4;
const Fall kFaelle[] = {
    {"OnlyD1EN", "EN", {"20.000", 20}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, 354 / kPx, 354 / kPx},
    {"OnlyD1DE", "DE", {"20.000", 20}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, 354 / kPx, 354 / kPx},
    {"D1SmallerEN", "EN", {"20.000", 20}, {"40.000", 40}, {"100.000", 100}, {"295.249", 295.249}, {"2.000", 2},
     224 / kPx, 537 / kPx},
    {"D1SmallerDE", "DE", {"20.000", 20}, {"40.000", 40}, {"100.000", 100}, {"295.249", 295.249}, {"2.000", 2},
     224 / kPx, 537 / kPx},
    {"D1LargerEN", "EN", {"40.000", 40}, {"20.000", 20}, {"100.000", 100}, {"295.249", 295.249}, {"0.500", 0.5},
     424 / kPx, 177 / kPx},
    {"D1LargerDE", "DE", {"40.000", 40}, {"20.000", 20}, {"100.000", 100}, {"295.249", 295.249}, {"0.500", 0.5},
     424 / kPx, 177 / kPx},
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class RiemenDruckSeite : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = GetParam().sprache;
        G.SchriftKorrektur = 2;
        G.DruckerPixelMmX = G.DruckerPixelMmY = 2.0;  // as the page's sketch leaves it
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
    }

    // A pixel darker than the paper within 'toleranz' mm of (x, y) mm from
    // the printable corner along the direction (dx, dy), on a whole page
    // rastered at 'dpi'.
    static bool Dunkel(const QImage& bild, int dpi, double x, double y, double dx, double dy, double toleranz)
    {
        const double px = dpi / 25.4;
        for (double t = -toleranz; t <= toleranz + 1e-9; t += 0.02) {
            const int ix = int((cf::test::kRaender.left() + x + t * dx) * px);
            const int iy = int((cf::test::kRaender.top() + y + t * dy) * px);
            if (bild.valid(ix, iy) && qGray(bild.pixel(ix, iy)) < 200)
                return true;
        }
        return false;
    }
    // A horizontal box edge crosses (x, y) within half a millimetre.
    static bool Kante(const QImage& bild, double x, double y) { return Dunkel(bild, 300, x, y, 0, 1, 0.5); }
    // The pulley's circle around (cx, 50) crosses the ray 40 degrees right of
    // straight up at r within 0.3 mm (its pen is one device pixel wide, so
    // the page is rastered at the printer's 600 dpi).
    static bool Kreis(const QImage& bild, double cx, double r)
    {
        const double a = 40 * M_PI / 180;
        return Dunkel(bild, 600, cx + r * std::sin(a), 50 - r * std::cos(a), std::sin(a), -std::cos(a), 0.3);
    }

    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

TEST_P(RiemenDruckSeite, FiveRowsAndTheSketchOfTheLayout)
{
    const Fall& f = GetParam();
    const bool en = G.Sprache == "EN";
    RiemenDruck e;
    std::string* labels[] = {&e.Label_R1, &e.Label_R2, &e.Label_R3, &e.Label_R4, &e.Label_R_I};
    for (int n = 0; n < 5; ++n)
        *labels[n] = en ? kReihen[n].en : kReihen[n].de;
    e.NumEdi_RiemD1 = f.d1;
    e.NumEdi_RiemD2 = f.d2;
    e.NumEdi_RiemL = f.l;
    e.NumEdi_riemlang = f.laenge;
    e.NumEdi_D1zu = f.i;
    ASSERT_EQ(RiemenDrucken(e).art, DruckAusgang::Gedruckt);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_EQ(G.SchriftKorrektur, 2);

    const auto woerter = m_pdf->Woerter();
    const QImage bild = m_pdf->Raster(1, 300);
    const FeldStand* werte[] = {&f.d1, &f.d2, &f.l, &f.laenge, &f.i};
    for (int n = 0; n < 5; ++n) {
        const Reihe& r = kReihen[n];
        SCOPED_TRACE(r.en);
        const std::string label = en ? r.en : r.de;
        EXPECT_LE(Abstand(woerter, label.substr(0, label.find(' ')), en ? r.xEn : r.xDe, r.oben + 1), 0.5);
        if (!werte[n]->Text.empty()) {
            EXPECT_LE(Abstand(woerter, werte[n]->Text, 115, r.oben + 7), 0.5);
        }
        EXPECT_TRUE(Kante(bild, 150, r.oben));
        EXPECT_TRUE(Kante(bild, 150, r.oben + 12));
    }
    // The row at 90 stays free.
    EXPECT_FALSE(Kante(bild, 150, 90));
    EXPECT_FALSE(Kante(bild, 150, 102));

    // The sketch: the dimension of L above, the pulleys at 30 and 65 mm on
    // the centre line at 50 mm, with the radii of the layout.
    EXPECT_LE(Abstand(woerter, en ? "Center" : "Länge", 40, 10), 0.5);
    // The sketch's corner of the page only: a whole page at 600 dpi is more
    // than an image may hold.
    const QImage fein = m_pdf->Raster(1, 600, QRect(0, 0, 2900, 2800));
    ASSERT_EQ(fein.size(), QSize(2900, 2800));
    EXPECT_TRUE(Kreis(fein, 30, f.r1Mm));
    EXPECT_TRUE(Kreis(fein, 65, f.r2Mm));
    for (double anderer : {354 / kPx, 224 / kPx, 424 / kPx})
        if (std::abs(anderer - f.r1Mm) > 1) {
            EXPECT_FALSE(Kreis(fein, 30, anderer)) << anderer;
        }
    EXPECT_TRUE(m_boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(Riemen, RiemenDruckSeite, ::testing::ValuesIn(kFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
