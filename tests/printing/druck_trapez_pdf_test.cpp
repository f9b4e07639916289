// The trapeze print page through the real print path into a PDF (600 dpi,
// uneven margins): the five rows, the option group only with the option, the
// sketch at 50 mm with L1 80 mm long, in both languages.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck_trapez.h"
#include "pdf_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

namespace {

using namespace cf;
using cf::test::Abstand;
using cf::test::PdfDrucker;

struct Reihe {
    const char* en;  // caption as the set-up writes it
    const char* de;
    double xEn, xDe;
    const char* wert;
};

const Reihe kReihen[5] = {
    {"Large side length L1", "Große Seitenlänge L1", 138, 138, "10.000"},
    {"Small side length L2", "Kleine Seitenlänge L2", 138, 138, "6.000"},
    {"Middle side length Lm", "Mittlere Seitenlänge Lm", 132, 132, "8.000"},
    {"Width b", "Breite b", 144, 144, "4.000"},
    {"Area A", "Fläche A", 144, 143, "32.000"},
};

// The option group: label and its X/Y, value and its X/Y, box x1-x2 from top
// to bottom.
struct Option {
    const char* label;
    double lx, ly;
    const char* wert;
    double wx, wy;
    double x1, x2, oben, unten;
};

const Option kOptionen[] = {
    {"Alpha", 24, 96, "63.435", 15, 102, 10, 47, 95, 107},
    {"Beta", 25, 111, "63.436", 15, 117, 10, 47, 110, 123},
    {"Gamma", 65, 96, "116.565", 58, 102, 53, 90, 95, 107},
    {"Delta", 67, 111, "116.566", 58, 117, 53, 90, 110, 123},
    {"X1", 149, 91, "1.000", 115, 97, 110, 190, 90, 102},
    {"X2", 149, 106, "3.000", 115, 112, 110, 190, 105, 117},
    {"Perimeter", 43, 126, "24.944", 15, 132, 10, 90, 125, 137},
};

class TrapezDruckSeite : public ::testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = std::get<0>(GetParam());
        G.SchriftKorrektur = 2;
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
    }

    // A dark pixel at (x, y) mm from the printable corner, within 0.5 mm
    // up or down (horizontal) or left or right (vertical).
    bool Dunkel(const QImage& bild, double x, double y, bool waagerecht = true)
    {
        const double px = 300 / 25.4;
        const int ix = int(std::lround((cf::test::kRaender.left() + x) * px));
        const int iy = int(std::lround((cf::test::kRaender.top() + y) * px));
        for (int d = -6; d <= 6; ++d)
            if (qGray(bild.pixel(waagerecht ? ix : ix + d, waagerecht ? iy + d : iy)) < 128)
                return true;
        return false;
    }

    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

std::string ErstesWort(const char* text)
{
    const std::string t(text);
    return t.substr(0, t.find(' '));
}

TEST_P(TrapezDruckSeite, RowsOptionGroupAndSketch)
{
    const bool en = G.Sprache == "EN";
    const bool option = std::get<1>(GetParam());
    TrapezDruck e;
    for (int i = 0; i < 5; ++i) {
        e.label[i] = en ? kReihen[i].en : kReihen[i].de;
        e.text[i] = kReihen[i].wert;
    }
    // Distinct texts, so a value printed in a neighbour's place shows.
    e.alpha = "63.435";
    e.beta = "63.436";
    e.gamma = "116.565";
    e.delta = "116.566";
    e.x1 = "1.000";
    e.x2 = "3.000";
    e.umfang = "24.944";
    e.umfangLabel = "Perimeter";
    e.markierung = 5;  // a focused area is never hatched on paper
    ASSERT_EQ(TrapezDrucken(e, option).art, DruckAusgang::Gedruckt);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    EXPECT_NE(m_pdf->Info().indexOf("595 x 842 pts (A4)"), -1);
    EXPECT_EQ(G.DruckAktiv, 0);

    const auto woerter = m_pdf->Woerter();
    const QImage bild = m_pdf->Raster(1, 300);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Reihe& r = kReihen[i];
        const int T = 15 + 15 * i;
        EXPECT_LE(Abstand(woerter, ErstesWort(en ? r.en : r.de), en ? r.xEn : r.xDe, T + 1), 0.5);
        EXPECT_LE(Abstand(woerter, r.wert, 115, T + 7), 0.5);
        EXPECT_TRUE(Dunkel(bild, 150, T));
        EXPECT_TRUE(Dunkel(bild, 150, T + 12));
    }
    for (const Option& o : kOptionen) {
        SCOPED_TRACE(o.label);
        const double label = Abstand(woerter, o.label, o.lx, o.ly);
        const double wert = Abstand(woerter, o.wert, o.wx, o.wy);
        if (option) {
            EXPECT_LE(label, 0.5);
            EXPECT_LE(wert, 0.5);
            EXPECT_TRUE(Dunkel(bild, (o.x1 + o.x2) / 2, o.oben));
            EXPECT_TRUE(Dunkel(bild, (o.x1 + o.x2) / 2, o.unten));
            EXPECT_TRUE(Dunkel(bild, o.x1, (o.oben + o.unten) / 2, false));
        } else {
            EXPECT_GT(label, 5.0);
            EXPECT_GT(wert, 5.0);
            EXPECT_FALSE(Dunkel(bild, (o.x1 + o.x2) / 2, o.oben));
        }
    }

    // The sketch: L1 from 10 to 90 mm at 75 mm, the angle labels and runs
    // only with the option, nothing hatched inside.
    EXPECT_TRUE(Dunkel(bild, 10.3, 75));
    EXPECT_TRUE(Dunkel(bild, 50, 75));
    EXPECT_TRUE(Dunkel(bild, 89.7, 75));
    EXPECT_FALSE(Dunkel(bild, 9.2, 74));
    EXPECT_FALSE(Dunkel(bild, 50, 65));
    EXPECT_LE(Abstand(woerter, "L1", 50 - 8 / 2.9, 75 + 13 / 2.9), 0.5);
    const bool alphaImBild = Abstand(woerter, "Alpha", 12, 70) <= 0.5;
    EXPECT_EQ(alphaImBild, option);
    const bool x1ImBild = Abstand(woerter, "X1", 12.5, 25 - 47 / 2.9) <= 0.5;
    EXPECT_EQ(x1ImBild, option);
}

INSTANTIATE_TEST_SUITE_P(, TrapezDruckSeite,
                         ::testing::Combine(::testing::Values("EN", "DE"), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_MitOption" : "_OhneOption");
                         });

}  // namespace
