// The body print pages through the real print path into a PDF (600 dpi,
// uneven margins): labels and values where the page puts them, the surface
// boxes only with the option, the boxes themselves on a raster.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck_koerper.h"
#include "pdf_hilfe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace cf;
using cf::test::Abstand;
using cf::test::Kante;
using cf::test::PdfDrucker;

// An expected row of the main column. nr counts from 1 and does two jobs: it picks slot nr - 1 of
// the label and text handed to the print call, and it fixes the row's height on the page. A body
// may therefore start at 2, as the cylinder does; its first row then lies at 10 + 15 * 2 = 40 mm.
struct Reihe {
    int nr;
    const char* en;  // caption as the set-up writes it
    const char* de;
    double xEn, xDe;
    // Must not be null; an empty string drops only the check of the value.
    const char* wert;
};

// A surface box. Its height on the page comes from its index in the body's list, so the order of
// the entries matters: the first lies at 95 mm, the second at 110 mm. One x serves both languages.
struct Flaeche {
    const char* en;
    const char* de;
    double x;
    const char* wert;
};

// reihen must not be empty and must start with its lowest nr, because the test reads front() to
// decide whether the first place stays blank.
struct KoerperSeite {
    const char* name;
    int32_t modul;
    std::vector<Reihe> reihen;
    std::vector<Flaeche> flaechen;
    // With 10, row 1 starts at 25 mm. With 0 it starts at 15 mm and row 8 at 120 mm instead of 130
    // mm.
    int basis = 10;  // top of row n: basis + 15 n
};

// The values are ready-made texts that the test feeds in and looks for again, so nothing here
// checks the calculation. They still fit together: a 3 x 4 x 12 prism has the diagonal 13, the
// volume 144 and the surface 2 * (12 + 36 + 48) = 192.
const KoerperSeite kSeiten[] = {
    {"Prisma",
     ModulPrisma,
     {{1, "Length a", "Länge a", 143, 144, "3.000"},
      {2, "Length b", "Länge b", 143, 144, "4.000"},
      {3, "Height h", "Höhe h", 143, 145, "12.000"},
      {4, "Diagonal D", "Diagonale D", 141, 141, "13.000"},
      {5, "Volume", "Volumen", 144, 143, "144.000"}},
     {{"The lateral surface is :", "Die Oberfläche beträgt :", 43, "192.000"}}},
    {"Zylinder",
     ModulZylinder,
     {{2, "Diameter D", "Durchmesser D", 141, 140, "2.000"},
      {3, "Height h", "Höhe h", 143, 145, "3.000"},
      {4, "Ground area A", "Grundfläche A", 138, 140, "3.142"},
      {5, "Volume", "Volumen", 144, 144, "9.425"}},
     {{"Lateral surface :", "Mantelfläche :", 43, "18.850"}, {"Surface area :", "Oberfläche :", 43, "25.133"}}},
    {"Hohlzylinder",
     ModulHohlzylinder,
     {{2, "Diameter D", "Durchmesser D", 141, 138, "4.000"},
      {3, "Diameter d", "Durchmesser d", 141, 138, "2.000"},
      {4, "Height h", "Höhe h", 143, 144, "1.000"},
      {5, "Volume", "Volumen", 143, 143, "9.425"}},
     {}},
    {"Pyramide",
     ModulPyramide,
     {{1, "Length a", "Länge a", 144, 144, "6.000"},
      {2, "Length b", "Länge b", 144, 144, "8.000"},
      {3, "Height h", "Höhe h", 144, 145, "12.000"},
      {4, "Side edge s", "Seitenkante s", 141, 140, "13.000"},
      {5, "Ground area A", "Fläche A", 138, 143, "48.000"},
      {6, "Volume", "Volumen", 144, 143, ""}},  // an empty field: label and box only
     {{"The lateral surface is :", "Der Mantel beträgt :", 43, "174.849"}}},
    {"Kegel",
     ModulKegel,
     {{1, "Diameter D", "Durchmesser D", 141, 138, "10.000"},
      {2, "Height h", "Höhe h", 143, 144, "12.000"},
      {3, "Side edge s", "Seitenkante s", 140, 140, "13.000"},
      {4, "Ground area A", "Grundfläche A", 139, 139, "78.540"},
      {5, "Volume", "Volumen", 144, 143, "314.159"}},
     {{"Lateral surface :", "Mantelfläche :", 40, "204.204"}, {"Surface area :", "Oberfläche :", 40, "282.743"}}},
    {"Kugel",
     ModulKugel,
     {{2, "Diameter D", "Durchmesser D", 141, 138, "2.000"},
      {3, "Surface area", "Oberfläche O", 140, 140, "12.566"},
      {4, "Volume", "Volumen", 144, 143, "4.189"}},
     {}},
    // The truncated bodies: one label X for both languages.
    {"Kegelstumpf",
     ModulKegelstumpf,
     {{1, "Diameter D", "Durchmesser D", 138, 138, "10.000"},
      {2, "Diameter d", "Durchmesser d", 138, 138, "6.000"},
      {3, "Height h", "Höhe h", 145, 145, "3.000"},
      {4, "Side edge s", "Seitenkante s", 141, 141, "3.606"},
      {5, "Area A1", "Fläche A1", 142, 142, "78.540"},
      {6, "Area A2", "Fläche A2", 142, 142, "28.274"},
      {7, "Volume", "Volumen", 144, 144, "153.938"}},
     {{"Lateral surface :", "Mantelfläche :", 43, "90.617"}, {"Surface area :", "Oberfläche :", 37, "197.432"}}},
    // Rows 15 mm apart from 15 mm: the column ends at 132 mm.
    {"Pyramidenstumpf",
     ModulPyramidenstumpf,
     {{1, "Length L1", "Länge L1", 143, 143, "4.000"},
      {2, "Width B1", "Breite B1", 143, 143, "3.000"},
      {3, "Area A1", "Fläche A1", 142, 142, "12.000"},
      {4, "Length L2", "Länge L2", 142, 142, "2.000"},
      {5, "Width B2", "Breite B2", 142, 142, "1.500"},
      {6, "Area A2", "Fläche A2", 142, 142, "3.000"},
      {7, "Height h", "Höhe h", 144, 144, "6.000"},
      {8, "Volume", "Volumen", 143, 143, "42.000"}},
     {{"The lateral surface is :", "Der Mantel beträgt :", 43, "63.653"}},
     0},
};

struct Fall {
    const KoerperSeite* seite;
    const char* sprache;
    bool option;
};

// Crosses 8 bodies with 2 languages and 2 option states, giving 32 cases. Bodies without surfaces
// run with the option too, and the same rows are expected.
std::vector<Fall> Faelle()
{
    std::vector<Fall> f;
    // The reference matters: its address goes into the case, and a copy would be gone after the
    // loop.
    for (const KoerperSeite& s : kSeiten)
        for (const char* sprache : {"EN", "DE"})
            for (bool option : {false, true})
                f.push_back({&s, sprache, option});
    return f;
}

// Captions are looked up by their first word: "Höhe h" gives "Höhe". Without a blank, find returns
// npos and the whole text comes back, as for "Volume".
std::string ErstesWort(const char* text)
{
    const std::string t(text);
    return t.substr(0, t.find(' '));
}

class KoerperDruckSeite : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        // The reset comes before the settings, since G is shared by the tests and would otherwise
        // carry over values from the previous case.
        ResetGemeinsam();
        G.Sprache = GetParam().sprache;
        G.SchriftKorrektur = 2;
        SetzeSystemDezimalTrenner('.');
        // Built only here, so a skipped case never creates a printer.
        m_pdf.emplace();
    }

    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

TEST_P(KoerperDruckSeite, LabelsValuesAndBoxes)
{
    const Fall& f = GetParam();
    const bool en = G.Sprache == "EN";
    KoerperDruck e;
    e.modulNr = f.seite->modul;
    for (const Reihe& r : f.seite->reihen) {
        e.label[r.nr - 1] = en ? r.en : r.de;
        e.text[r.nr - 1] = r.wert;
    }
    // The surfaces are filled in whatever the option says, so only the option passed to
    // KoerperDrucken can keep them off the page.
    for (size_t i = 0; i < f.seite->flaechen.size(); ++i) {
        e.plusLabel[i] = en ? f.seite->flaechen[i].en : f.seite->flaechen[i].de;
        e.plusText[i] = f.seite->flaechen[i].wert;
    }
    // ASSERT ends the case here, as there is no page to read back unless printing succeeded.
    ASSERT_EQ(KoerperDrucken(e, f.option).art, DruckAusgang::Gedruckt);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    EXPECT_NE(m_pdf->Info().indexOf("595 x 842 pts (A4)"), -1);
    EXPECT_EQ(G.DruckAktiv, 0);

    const auto woerter = m_pdf->Woerter();
    const QImage bild = m_pdf->Raster(1, 300);
    for (const Reihe& r : f.seite->reihen) {
        SCOPED_TRACE(r.nr);
        // Top edge of the row's box in mm. The caption is expected 1 mm below it, the value 7 mm
        // and the bottom edge 12 mm, which leaves 3 mm before the next row.
        const int T = f.seite->basis + 15 * r.nr;
        EXPECT_LE(Abstand(woerter, ErstesWort(en ? r.en : r.de), en ? r.xEn : r.xDe, T + 1), 0.5);
        if (*r.wert) {
            EXPECT_LE(Abstand(woerter, r.wert, 115, T + 7), 0.5);
        }
        EXPECT_TRUE(Kante(bild, 150, T));
        EXPECT_TRUE(Kante(bild, 150, T + 12));
    }
    // Bodies without a first row leave its place empty.
    if (f.seite->reihen.front().nr == 2) {
        // 25 mm is the top of row 1 for basis 10; a body with another basis that starts at row 2
        // would need a different number.
        EXPECT_FALSE(Kante(bild, 150, 25));
    }
    for (size_t i = 0; i < f.seite->flaechen.size(); ++i) {
        SCOPED_TRACE(i);
        const Flaeche& fl = f.seite->flaechen[i];
        const int T = 95 + 15 * static_cast<int>(i);
        const double label = Abstand(woerter, ErstesWort(en ? fl.en : fl.de), fl.x, T + 1);
        const double wert = Abstand(woerter, fl.wert, 20, T + 7);
        if (f.option) {
            EXPECT_LE(label, 0.5);
            EXPECT_LE(wert, 0.5);
            EXPECT_TRUE(Kante(bild, 55, T));
        } else {
            // The caption merely has to be missing from its place, while the value must be more
            // than 10 mm away. Abstand must therefore return more than 10 for a word that is not
            // on the page.
            EXPECT_GT(label, 0.5);
            EXPECT_GT(wert, 10.0) << "no surface value without the option";
            EXPECT_FALSE(Kante(bild, 55, T));
        }
    }
    EXPECT_TRUE(m_boxen.boxen.empty());
}

// Builds names such as PrismaENMitOption. GoogleTest needs them unique and made of letters and
// digits, which also binds the name of each new body in kSeiten.
INSTANTIATE_TEST_SUITE_P(Koerper, KoerperDruckSeite, ::testing::ValuesIn(Faelle()), [](const auto& i) {
    return std::string(i.param.seite->name) + i.param.sprache + (i.param.option ? "MitOption" : "OhneOption");
});

}  // namespace
