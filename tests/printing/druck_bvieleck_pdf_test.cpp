// The arbitrary polygon's print page through the real print path into a PDF
// (600 dpi, uneven margins): the five labels and values, the corner list
// only with the first variant, the figure in its square or scaled to the
// page.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/bvieleck.h"
#include "platform/testdienste.h"
#include "printing/druck_bvieleck.h"
#include "pdf_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace cf;
using cf::test::Abstand;
using cf::test::Kante;
using cf::test::PdfDrucker;

struct Reihe {
    const char* en;
    const char* de;
    double xEn, xDe;
    int oben;
    double wertY;
    const char* wert;
};

const Reihe kReihen[] = {
    {"Area", "Fläche", 146, 145, 20, 27, "50.000"},
    {"Perimeter", "Gesamtumfang", 144, 138, 35, 42, "30.000"},
    {"Number", "Anzahl", 136, 136, 50, 57, "4"},
    // The rectangle around the polygon, named as on the page and in the list.
    {"Width", "Breite", 123, 123, 65, 70, "10.000"},
    {"Height", "Höhe", 122, 125, 80, 87, "5.000"},
};

struct Fall {
    const char* name;
    const char* sprache;
    int variante;
};

const Fall kFaelle[] = {
    {"MitListeEN", "EN", MitKoordinaten}, {"MitListeDE", "DE", MitKoordinaten},
    {"NurBoxenEN", "EN", Vollformat},     {"NurBoxenDE", "DE", Vollformat},
    {"NurGrafikDE", "DE", NurGrafik},
};

class BVieleckDruckSeite : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = GetParam().sprache;
        SetzeSystemDezimalTrenner('.');
        ListenFormat f;
        for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 5}, {0, 5}})
            BVieleckEckeNehmen(G, x, y, false, 0, f);
        BVieleckSchliessen(G, true, f);
        e.NumEdit_Flaeche = "50.000";
        e.NumEdit_Gesmtumfang = "30.000";
        e.Label_Anzahl_punkte = "4";
        e.NumEdit_BL_Laenge = "10.000";
        e.NumEdit_BL_Hoehe = "5.000";
        e.Memo_Be = {"N1 X0.000 Y0.000", "N2 X10.000 Y0.000", "N3 X10.000 Y5.000", "N4 X0.000 Y5.000",
                     "END  X0.000 Y0.000"};
        m_pdf.emplace();
    }

    BVieleckDruck e;
    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

TEST_P(BVieleckDruckSeite, LabelsValuesListAndFigure)
{
    const Fall& c = GetParam();
    const bool en = G.Sprache == "EN";
    ASSERT_EQ(BL_NECKDrucken(e, c.variante, 3).art, DruckAusgang::Gedruckt);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    EXPECT_NE(m_pdf->Info().indexOf("595 x 842 pts (A4)"), -1);
    EXPECT_EQ(G.DruckAktiv, 0);
    const auto woerter = m_pdf->Woerter();
    const QImage bild = m_pdf->Raster(1, 300);

    if (c.variante == NurGrafik) {
        EXPECT_TRUE(woerter.empty()) << "the figure alone";
        // 176 by 88 mm (the printable width less 7 mm each side), centred on
        // the printable area (190 x 257 mm).
        EXPECT_TRUE(Kante(bild, 95, 84.5));
        EXPECT_TRUE(Kante(bild, 95, 172.5));
        EXPECT_FALSE(Kante(bild, 55, 32.5));
        return;
    }
    for (const Reihe& r : kReihen) {
        SCOPED_TRACE(r.wert);
        EXPECT_LE(Abstand(woerter, en ? r.en : r.de, en ? r.xEn : r.xDe, r.oben + 1), 0.5);
        EXPECT_LE(Abstand(woerter, r.wert, 115, r.wertY), 0.5);
        EXPECT_TRUE(Kante(bild, 150, r.oben));
        EXPECT_TRUE(Kante(bild, 150, r.oben + 12));
    }
    // The figure: 90 by 45 mm in the 90 mm square about (55, 55).
    EXPECT_TRUE(Kante(bild, 55, 32.5));
    EXPECT_TRUE(Kante(bild, 55, 77.5));
    const double liste = Abstand(woerter, "N1", 10, 105);
    if (c.variante == MitKoordinaten) {
        EXPECT_LE(liste, 0.5);
        bool ende = false;
        for (const auto& w : woerter)
            ende = ende || (w.text == "END" && std::abs(w.xMm - cf::test::kRaender.left() - 10) < 0.5 &&
                            w.yMm - cf::test::kRaender.top() > 105);
        EXPECT_TRUE(ende) << "the closing line ends the list";
    } else {
        EXPECT_GT(liste, 100.0) << "no corner list";
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckDruckSeite, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- scaled to the page

struct Umriss {
    const char* name;
    std::vector<std::pair<double, double>> ecken;
};

// Tall, wide, and one whose corner 1 lies a fraction of a unit from the
// box's edges; one just narrower than the usable width, in millimetres.
const Umriss kUmrisse[] = {
    {"Hoch", {{0, 0}, {5, 0}, {5, 10}, {0, 10}}},
    {"Breit", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}},
    {"Bruchteile", {{0, 0}, {3.5, -2.5}, {7.3, 4.1}, {-1.7, 6.2}}},
    {"FastNutzbreite", {{0, 0}, {4100, 0}, {4100, 100}, {0, 100}}},
};

class BVieleckSkaliert : public ::testing::TestWithParam<Umriss> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = "DE";
        SetzeSystemDezimalTrenner('.');
        ListenFormat f;
        for (auto [x, y] : GetParam().ecken)
            BVieleckEckeNehmen(G, x, y, false, 0, f);
        BVieleckSchliessen(G, true, f);
        m_pdf.emplace();
    }
    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

// The figure alone, scaled to the page: it keeps the 7 mm band free on every
// side, sits in the middle of the printable area (190 x 257 mm) and fills
// the usable width or height.
TEST_P(BVieleckSkaliert, CentredWithAMarginOfSevenMillimetres)
{
    ASSERT_EQ(BL_NECKDrucken(BVieleckDruck{}, NurGrafik, 3).art, DruckAusgang::Gedruckt);
    const int dpi = 150;
    const QImage bild = m_pdf->Raster(1, dpi);
    ASSERT_FALSE(bild.isNull());
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                links = std::min(links, x), rechts = std::max(rechts, x);
                oben = std::min(oben, y), unten = std::max(unten, y);
            }
    ASSERT_GE(rechts, 0) << "nothing printed";
    const double mm = 25.4 / dpi;
    const double x1 = links * mm - cf::test::kRaender.left(), x2 = (rechts + 1) * mm - cf::test::kRaender.left();
    const double y1 = oben * mm - cf::test::kRaender.top(), y2 = (unten + 1) * mm - cf::test::kRaender.top();
    // The pen's half width may reach a little into the band.
    EXPECT_GE(x1, 6.7);
    EXPECT_LE(x2, 190 - 6.7);
    EXPECT_GE(y1, 6.7);
    EXPECT_LE(y2, 257 - 6.7);
    EXPECT_NEAR((x1 + x2) / 2, 95, 0.5);
    EXPECT_NEAR((y1 + y2) / 2, 128.5, 0.5);
    EXPECT_GE(std::max((x2 - x1) / 176, (y2 - y1) / 243), 0.9);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BVieleckSkaliert, ::testing::ValuesIn(kUmrisse),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
