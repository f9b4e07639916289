// The position-list print through the form and the real print path into a
// PDF (A4, 600 dpi, uneven margins), read back with poppler's tools.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck_richedi.h"
#include "pdf_hilfe.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace cf;
using cf::test::kRaender;
using cf::test::PdfDrucker;

constexpr double kToleranzMm = 0.5;
// Liberation Mono advances every character by 0.6 em.
double ZeichenBreiteMm(int punkte) { return 0.6 * punkte * 25.4 / 72; }
// The middle of the printable width from the paper's edge.
const double kMitte = kRaender.left() + (210 - kRaender.left() - kRaender.right()) / 2;

class PositionListPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = "DE";
        G.DpiFaktor = 1;
        G.SchriftKorrektur = 2;
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
        form.datenQuelle = [this] { return daten; };
        daten.schriftName = "Liberation Mono";
    }
    void TearDown() override { form.hide(); }

    // Shows the form at the font-size item given and prints.
    void Drucken(int schriftWahl, bool nummern)
    {
        G.SchriftgroesseWahl = schriftWahl;
        form.show();
        form.CheckBox_NumON->setChecked(nummern);
        ASSERT_TRUE(form.ButtonbeginDrucken->isEnabled());
        form.ButtonbeginDruckenClick();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(G.SchriftKorrektur, 2);
        EXPECT_EQ(G.DruckAktiv, 0);
        EXPECT_TRUE(boxen.boxen.empty());
    }
    std::optional<PdfDrucker::Wort> Wort(const QString& text, int seite = 1) const
    {
        for (const auto& w : m_woerter)
            if (w.seite == seite && w.text == text)
                return w;
        return std::nullopt;
    }

    std::optional<PdfDrucker> m_pdf;
    std::vector<PdfDrucker::Wort> m_woerter;
    PositionslisteDaten daten;
    TForm3 form;
    cf::test::FakeMeldungen boxen;
};

// ---------------------------------------------------------------- one page
class PositionListPdfPitch : public PositionListPdf, public ::testing::WithParamInterface<int> {};

TEST_P(PositionListPdfPitch, TitleCentredBodyAtTheMarginsPitchByFontSize)
{
    const int punkte = GetParam();
    daten.zeilen = {"Positionsliste", "", "", "Regelmaessiges N-Eck", "Durchmesser 100.000", "Anzahl 6"};
    Drucken(punkte / 2 - 4, false);
    EXPECT_EQ(m_pdf->Seiten(), 1);
    EXPECT_EQ(m_pdf->Titel(), "Calcuform Ultro10.5");
    m_woerter = m_pdf->Woerter();

    const auto titel = Wort("Positionsliste");
    ASSERT_TRUE(titel);
    EXPECT_NEAR((titel->xMm + titel->xEndeMm) / 2, kMitte, kToleranzMm) << "centred on the printable width";
    EXPECT_NEAR(titel->yMm, kRaender.top(), kToleranzMm) << "at the top margin";
    const double teilung = punkte / 2.5;
    // The first module line is line 3: three pitches below the title.
    const char* koerper[] = {"Regelmaessiges", "Durchmesser", "Anzahl"};
    for (int i = 0; i < 3; ++i) {
        const auto w = Wort(koerper[i]);
        ASSERT_TRUE(w) << koerper[i];
        EXPECT_NEAR(w->xMm, kRaender.left(), kToleranzMm) << koerper[i];
        EXPECT_NEAR(w->yMm - titel->yMm, (3 + i) * teilung, kToleranzMm) << koerper[i];
    }
}

INSTANTIATE_TEST_SUITE_P(FontSizes, PositionListPdfPitch, ::testing::Values(8, 10, 12),
                         [](const auto& info) { return std::to_string(info.param) + "pt"; });

// ---------------------------------------------------------------- long lines
// The truncated pyramid's lateral-area formula line: wider than the
// printable width (190 mm) at every font size.
const char* const kFormel =
    " Formel: ( L1 + L2 ) * Sqrt(((( B1 - B2 ) * ( B1 - B2 )) / 4 ) + ( h * h )) + ( B1 + B2 ) * "
    "Sqrt(((( L1 - L2 ) * ( L1 - L2 )) / 4 ) + ( h * h ))";

class PositionListPdfLongLine : public PositionListPdfPitch {};

TEST_P(PositionListPdfLongLine, ContinuesInsideThePrintableAreaWithEveryCharacter)
{
    const int punkte = GetParam();
    const double teilung = punkte / 2.5;
    daten.zeilen = {"Positionsliste", "", "", "vorher", kFormel, "danach"};
    Drucken(punkte / 2 - 4, false);
    ASSERT_EQ(m_pdf->Seiten(), 1);
    m_woerter = m_pdf->Woerter();
    const auto vorher = Wort("vorher");
    const auto danach = Wort("danach");
    ASSERT_TRUE(vorher && danach);

    // The words between the two neighbours, line by line, make the line.
    std::vector<PdfDrucker::Wort> formel;
    for (const auto& w : m_woerter)
        if (w.yMm > vorher->yMm + teilung / 2 && w.yMm < danach->yMm - teilung / 2)
            formel.push_back(w);
    std::sort(formel.begin(), formel.end(), [](const auto& a, const auto& b) {
        return std::abs(a.yMm - b.yMm) > 0.1 ? a.yMm < b.yMm : a.xMm < b.xMm;
    });
    QStringList gedruckt;
    std::vector<double> zeilenY;
    for (const auto& w : formel) {
        gedruckt << w.text;
        if (zeilenY.empty() || std::abs(w.yMm - zeilenY.back()) > 0.1) {
            zeilenY.push_back(w.yMm);
            // Each line starts at the margin, a continuation five characters in.
            const double x = kRaender.left() + (zeilenY.size() == 1 ? 1 : 5) * ZeichenBreiteMm(punkte);
            EXPECT_NEAR(w.xMm, x, kToleranzMm) << w.text.toStdString();
        }
        EXPECT_LE(w.xEndeMm, 210 - kRaender.right() + 0.1) << w.text.toStdString() << " leaves the printable area";
    }
    EXPECT_EQ(gedruckt.join(' '), QString::fromLatin1(kFormel).simplified());
    ASSERT_GE(zeilenY.size(), 2u);
    for (size_t i = 0; i < zeilenY.size(); ++i)
        EXPECT_NEAR(zeilenY[i] - vorher->yMm, (i + 1) * teilung, kToleranzMm) << "piece " << i;
    EXPECT_NEAR(danach->yMm - vorher->yMm, (zeilenY.size() + 1) * teilung, kToleranzMm)
        << "the next line follows the last piece";
}

INSTANTIATE_TEST_SUITE_P(FontSizes, PositionListPdfLongLine, ::testing::Values(8, 10, 12),
                         [](const auto& info) { return std::to_string(info.param) + "pt"; });

TEST_F(PositionListPdf, AContinuedLineAtThePageEndOpensTheNextPageWhole)
{
    // 10 points, 4 mm pitch: the page is full below 234 mm from the top
    // margin (the printable height 257 mm less the bottom margin). The
    // formula starts at 232 mm, its continuation would lie at 236 mm.
    daten.zeilen = {"Positionsliste", ""};
    for (int i = 1; i <= 56; ++i)
        daten.zeilen.push_back("Z" + std::to_string(i));
    daten.zeilen.push_back(kFormel);
    daten.zeilen.push_back("Ende");
    Drucken(1, false);
    ASSERT_EQ(m_pdf->Seiten(), 2);
    m_woerter = m_pdf->Woerter();
    const auto letzte = Wort("Z56");
    ASSERT_TRUE(letzte);
    EXPECT_NEAR(letzte->yMm, kRaender.top() + 57 * 4, kToleranzMm);
    for (const auto& w : m_woerter)
        EXPECT_FALSE(w.seite == 1 && w.yMm > letzte->yMm + 1) << w.text.toStdString() << " left on sheet 1";
    const auto formel = Wort("Formel:", 2);
    ASSERT_TRUE(formel);
    EXPECT_NEAR(formel->yMm, kRaender.top(), kToleranzMm);
    const auto ende = Wort("Ende", 2);
    ASSERT_TRUE(ende);
    EXPECT_GE(ende->yMm, kRaender.top() + 2 * 4 - kToleranzMm) << "after the formula's pieces";
}

// ---------------------------------------------------------------- two pages
TEST_F(PositionListPdf, TwoPagesWithCentredSheetNumbersAndNothingOffThePrintableArea)
{
    daten.zeilen = {"Positionsliste", "Auftrag 4711", ""};
    daten.zeilen.push_back(std::string(70, 'W'));
    for (int i = 1; i <= 80; ++i)
        daten.zeilen.push_back("Z" + std::to_string(i));
    Drucken(1, true);
    ASSERT_EQ(m_pdf->Seiten(), 2);
    m_woerter = m_pdf->Woerter();

    // The user's line under the title is printed one pitch below it.
    const auto auftrag = Wort("Auftrag");
    ASSERT_TRUE(auftrag);
    EXPECT_NEAR(auftrag->yMm, kRaender.top() + 4, kToleranzMm);

    // "- n - " centred: its digit, the third of six characters, lies half a
    // character left of the middle.
    const double ziffer = kMitte - ZeichenBreiteMm(10) / 2;
    for (int seite = 1; seite <= 2; ++seite) {
        const auto nummer = Wort(QString::number(seite), seite);
        ASSERT_TRUE(nummer) << "sheet " << seite;
        EXPECT_NEAR((nummer->xMm + nummer->xEndeMm) / 2, ziffer, kToleranzMm);
        // The number starts the unprintable bottom margin above the printable bottom.
        EXPECT_NEAR(nummer->yMm, 297 - 2 * kRaender.bottom(), kToleranzMm);
        int striche = 0;
        for (const auto& w : m_woerter)
            if (w.seite == seite && w.text == "-" && std::abs(w.yMm - nummer->yMm) < 0.1)
                ++striche;
        EXPECT_EQ(striche, 2) << "sheet " << seite;
        // Every line ends above the number (a 10-point cell is 4 mm high).
        for (const auto& w : m_woerter) {
            if (w.seite == seite && w.text.startsWith('Z')) {
                EXPECT_LE(w.yMm + 4, nummer->yMm + 0.1) << w.text.toStdString();
            }
        }
    }
    int zeilen = 0;
    for (const auto& w : m_woerter)
        zeilen += w.text.startsWith('Z') ? 1 : 0;
    EXPECT_EQ(zeilen, 80);
    ASSERT_TRUE(Wort("Z80", 2));

    // Nothing lies outside the printable area (a pixel of 0.35 mm spared).
    constexpr int dpi = 72;
    auto px = [](double mm) { return mm * dpi / 25.4; };
    const QRectF bereich(px(kRaender.left()) - 1, px(kRaender.top()) - 1,
                         px(210 - kRaender.left() - kRaender.right()) + 2,
                         px(297 - kRaender.top() - kRaender.bottom()) + 2);
    for (int seite = 1; seite <= 2; ++seite) {
        const QImage bild = m_pdf->Raster(seite, dpi);
        ASSERT_FALSE(bild.isNull());
        int schwarz = 0, aussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 200) {
                    ++schwarz;
                    aussen += bereich.contains(x + 0.5, y + 0.5) ? 0 : 1;
                }
        EXPECT_GT(schwarz, 0) << "sheet " << seite;
        EXPECT_EQ(aussen, 0) << "sheet " << seite;
    }
}

TEST_F(PositionListPdf, UnwritablePathRestoresReportsAndStaysOpen)
{
    cf::test::UnbeschreibbaresPdfZiel ziel;
    ASSERT_TRUE(ziel.Ok());
    daten.zeilen = {"Positionsliste", "", "", "Zeile"};
    form.show();
    form.ButtonbeginDruckenClick();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].flags & MB_ICONERROR, MB_ICONERROR);
    EXPECT_EQ(G.SchriftKorrektur, 2);
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
