// The print page of circles and lines through the real print path into a PDF
// (600 dpi, uneven margins): labels and values where the page puts them in
// both languages, the points of contact with their boxes only with the
// option, the sketch's L label and the job's title.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck_kreis_gerade.h"
#include "pdf_hilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace cf;
using cf::test::Abstand;
using cf::test::Kante;
using cf::test::PdfDrucker;

struct Fall {
    const char* name;
    const char* sprache;
    bool option;
};

class KreisGeradeDruckSeite : public ::testing::TestWithParam<Fall> {
protected:
    // The shared state G outlives a single test, so it is reset first and then given the language,
    // text correction and decimal separator this print starts from.
    void SetUp() override
    {
        // A skip in SetUp keeps googletest from running the test body, so the body may dereference
        // m_pdf without asking whether it was filled.
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = GetParam().sprache;
        G.SchriftKorrektur = 2;
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
    }

    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

TEST_P(KreisGeradeDruckSeite, LabelsValuesAndPoints)
{
    const Fall& f = GetParam();
    const bool en = G.Sprache == "EN";
    KreisGeradeDruck e;
    e.Label_Riemen1 = en ? "Length L" : "Länge L";
    e.Label_Riemen2 = en ? "Diameter D1" : "Durchmesser D1";
    e.Label_Riemen3 = en ? "Diameter D2" : "Durchmesser D2";
    e.Label_P1 = en ? "Point P1 to the center of D1" : "Punkt P1 zum Mittelpunkt von D1";
    e.Label_P2 = en ? "Point P2 to the center of D1" : "Punkt P2 zum Mittelpunkt von D1";
    e.Num_Riem_D1 = {"40.000", 40};
    e.Num_Riem_D2 = {"20.000", 20};
    e.Num_Riem_L = {"60.000", 60};
    // The points fit a tangent that crosses between the circles, with D1's centre as the origin.
    // The radii 20 and 10 over the distance 60 give cos = (20 + 10) / 60 = 0.5, so 60 degrees; P1
    // is then (20 * 0.5, -20 * 0.866) = (10, -17.321) and P2 is (60 - 10 * 0.5, 10 * 0.866) = (55,
    // 8.660).
    e.Edi_P1 = "X10,000 Y-17,321";
    e.Edi_P2 = "X55,000 Y8,660";
    e.p1Oben = false;
    // A print that fails ends the test here, because the checks below read the finished PDF.
    ASSERT_EQ(GeradKreisDrucken(e, f.option).art, DruckAusgang::Gedruckt);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    EXPECT_EQ(m_pdf->Titel(), "Calcuform Ultro10.5");
    EXPECT_EQ(G.DruckAktiv, 0);

    const auto woerter = m_pdf->Woerter();
    const QImage bild = m_pdf->Raster(1, 300);
    struct Reihe {
        // Top edge of the row's box in mm, from which the other heights follow: a row at 30 has
        // its label at 31, its value at 37 and its lower edge at 42.
        int oben;
        const char* label;
        double x;
        const char* wert;
    };
    const Reihe reihen[] = {{30, en ? "Diameter" : "Durchmesser", en ? 140.0 : 137.0, "40.000"},
                            {45, en ? "Diameter" : "Durchmesser", en ? 140.0 : 137.0, "20.000"},
                            {60, en ? "Length" : "Länge", en ? 143.0 : 144.0, "60.000"}};
    for (const Reihe& r : reihen) {
        SCOPED_TRACE(r.oben);
        EXPECT_LE(Abstand(woerter, r.label, r.x, r.oben + 1), 0.5);
        EXPECT_LE(Abstand(woerter, r.wert, 115, r.oben + 7), 0.5);
        EXPECT_TRUE(Kante(bild, 150, r.oben));
        EXPECT_TRUE(Kante(bild, 150, r.oben + 12));
    }
    // The sketch's L label: 14 mm left of 50 mm, 4.5 mm above a third of 50 mm.
    EXPECT_LE(Abstand(woerter, en ? "Length" : "Länge", 50 - 14, 50 / 3.0 - 4.5), 0.5);

    // Both labels begin with the same word, so the height tells them apart. The boxes start at 95
    // and 110, with the label 1 mm and the value 7 mm below the top edge.
    const double p1Label = Abstand(woerter, en ? "Point" : "Punkt", 70, 96);
    const double p2Label = Abstand(woerter, en ? "Point" : "Punkt", 70, 111);
    const double p1Wert = Abstand(woerter, "X10,000", 40, 102);
    const double p2Wert = Abstand(woerter, "X55,000", 40, 117);
    bool punktMarke = false;
    for (const auto& w : woerter)
        punktMarke = punktMarke || w.text == "P2";
    if (f.option) {
        EXPECT_LE(p1Label, 0.5);
        EXPECT_LE(p2Label, 0.5);
        EXPECT_LE(p1Wert, 0.5);
        EXPECT_LE(p2Wert, 0.5);
        EXPECT_TRUE(Kante(bild, 45, 95));
        EXPECT_TRUE(Kante(bild, 45, 107));
        EXPECT_TRUE(Kante(bild, 45, 110));
        EXPECT_TRUE(Kante(bild, 45, 123)) << "the second box is 13 mm high";
        EXPECT_TRUE(punktMarke) << "the sketch labels its points";
    } else {
        // Without the option the same places must be empty: no matching word within 10 mm, and no
        // edge where the first box would begin or the second would end.
        EXPECT_GT(p1Label, 10.0);
        EXPECT_GT(p1Wert, 10.0);
        EXPECT_GT(p2Wert, 10.0);
        EXPECT_FALSE(Kante(bild, 45, 95));
        EXPECT_FALSE(Kante(bild, 45, 123));
        EXPECT_FALSE(punktMarke) << "only the tangent without the option";
    }
    EXPECT_TRUE(m_boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(KreisGerade, KreisGeradeDruckSeite,
                         ::testing::Values(Fall{"EnglishWithPoints", "EN", true},
                                           Fall{"EnglishWithoutPoints", "EN", false},
                                           Fall{"GermanWithPoints", "DE", true},
                                           Fall{"GermanWithoutPoints", "DE", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
