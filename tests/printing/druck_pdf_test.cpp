// The coordinate modules' print pages through the real print path into a
// PDF (600 dpi, uneven margins), read back with pdfinfo and pdftotext.

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "modules/koordinatenliste.h"
#include "platform/testdienste.h"
#include "printing/druck_abwicklung.h"
#include "printing/druck_kreisabschnitt.h"
#include "printing/druck_flaechen.h"
#include "printing/druck_einheiten.h"
#include "printing/druck_lochkreis.h"
#include "printing/druck_n_eck.h"
#include "printing/druck_seite.h"
#include "pdf_hilfe.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

using namespace cf;
using cf::test::PdfDrucker;

// Pairs a field's text with its number. The tests search the page for the text, so an empty text
// stands for a box without a value.
FeldStand Feld(const char* text, long double wert) { return {text, wert}; }

// A label or value expected at (x, y) mm from the printable area's corner.
struct Erwartet {
    const char* text;  // its first word
    double x, y;
};

// The parameter is the language, so every test of this fixture runs once in English and once in
// German, and En() picks the label positions that differ.
class PrintPage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = GetParam();
        // 1 selects degrees; the ellipse fixture further down sets 0 for its gon case.
        G.Vollkreis360Aktiv = 1;
        // Some tests compare this with 2 again after printing, to see that the print path puts
        // back what it changes.
        G.SchriftKorrektur = 2;
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
    }
    bool En() const { return G.Sprache == "EN"; }

    // Every expected word is found on page 1 within 0.5 mm.
    void PositionenPruefen(const std::vector<Erwartet>& erwartet)
    {
        const auto woerter = m_pdf->Woerter();
        for (const Erwartet& e : erwartet) {
            // Expected positions count from the printable corner while the words are compared in
            // paper coordinates, so the margins are added first.
            const double x = cf::test::kRaender.left() + e.x;
            const double y = cf::test::kRaender.top() + e.y;
            bool gefunden = false;
            // Stays at 1e9 if the word does not occur on page 1 at all, which lets the failure
            // message tell a missing word from a misplaced one.
            double naechster = 1e9;
            for (const auto& w : woerter) {
                // The expected strings hold umlauts as UTF-8, hence the explicit conversion before
                // comparing.
                if (w.seite != 1 || w.text != QString::fromUtf8(e.text))
                    continue;
                // The larger of the two axis offsets counts, so a word may be off by 0.5 mm in x
                // and in y at the same time.
                const double abstand = std::max(std::abs(w.xMm - x), std::abs(w.yMm - y));
                naechster = std::min(naechster, abstand);
                // One match is enough, since a word can stand on the page more than once: the
                // German polygon page expects "Winkel" at (140, 41) and at (120, 86).
                gefunden = gefunden || abstand <= 0.5;
            }
            EXPECT_TRUE(gefunden) << e.text << " expected at " << e.x << ", " << e.y << " mm; nearest off by "
                                  << naechster << " mm";
        }
    }
    void KopfPruefen(int seiten)
    {
        EXPECT_EQ(m_pdf->Seiten(), seiten);
        EXPECT_EQ(m_pdf->Titel(), "Calcuform Ultro10.5");
        // pdfinfo reports the paper size as text; the whole report goes into the failure message.
        EXPECT_NE(m_pdf->Info().indexOf("595 x 842 pts (A4)"), -1) << m_pdf->Info().toStdString();
    }

    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

TEST_P(PrintPage, RegularPolygonLabelsValuesAndList)
{
    N_EckDruck e;
    // These captions stay German in both runs and are expected as given. The words that change
    // with the language, such as "Chi" or "Number", come from the page itself.
    e.Label_nek_D = "Durchmesser";
    e.Label_nek_1 = "Schluesselweite";
    e.Label_nek_2 = "Winkel";
    e.Label_nek_3 = "Sehne";
    e.Label_nek_4 = "Flaeche";
    // The numbers belong to a hexagon in a circle of 100: across flats 100 * cos 30 = 86.60, side
    // 100 * sin 30 = 50, area 3 * 50 * 50 * sin 60 = 6495.19.
    e.Num_nDurchmesser = Feld("100.00", 100);
    e.Num_nInnkreis = Feld("86.60", 86.6);
    e.Num_nAlpha = Feld("60.00", 60);
    e.Num_nSehne = Feld("50.00", 50);
    e.Num_nFlaeche = Feld("6495.19", 6495.19);
    e.Num_nChi = Feld("30.00", 30);
    e.Num_nAnzahl = Feld("6", 6);
    e.Memo1 = {"Ecke1", "N10 X86.603 Y50.000"};
    // The sketch takes its corner count and start angle from here and not from the text fields, so
    // both are kept equal to Num_nAnzahl and Num_nChi.
    e.figur.anzahl = 6;
    e.figur.chi = 30;
    e.figur.chiLeer = false;
    ASSERT_EQ(N_ECKDrucken(e, true).art, DruckAusgang::Gedruckt);
    KopfPruefen(1);
    // Rows lie 15 mm apart, with the value 6 mm below its label. Angle and count share the row at
    // 86, and the list begins at 105 with 4 mm per line.
    PositionenPruefen({{"Durchmesser", En() ? 139. : 138., 11},
                       {"Schluesselweite", En() ? 131. : 134., 26},
                       {"Winkel", 140, 41},
                       {"Sehne", En() ? 140. : 138., 56},
                       {"Flaeche", En() ? 144. : 143., 71},
                       {En() ? "Chi" : "Winkel", 120, 86},
                       {En() ? "Number" : "Anzahl", En() ? 158. : 157., 86},
                       {"100.00", 115, 17},
                       {"86.60", 115, 32},
                       {"60.00", 115, 47},
                       {"50.00", 115, 62},
                       {"6495.19", 115, 77},
                       {"30.00", 115, 92},
                       {"6", 169, 92},
                       {"Ecke1", 10, 105},
                       {"N10", 10, 109}});
    EXPECT_EQ(G.SchriftKorrektur, 2);
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_TRUE(m_boxen.boxen.empty());
}

TEST_P(PrintPage, BoltCircleWithoutTextPrintsNoList)
{
    LochkreisDruck e;
    e.Label15 = "Lochkreis";
    e.Label_GL_Alpha = "Teilung";
    e.Num_GL_D = Feld("80.00", 80);
    e.Num_GL_Alpha = Feld("45.00", 45);
    e.Num_GL_Chi = Feld("", 0);  // empty: box and label, no value
    e.Num_GL_Anzahl = Feld("8", 8);
    // Filled although the option is off, so that the search for "Liste" below would find it if the
    // page printed the list anyway.
    e.Memo_GL = {"Liste", "N1 X40.000 Y0.000"};
    e.figur.anzahl = 8;
    ASSERT_EQ(LochkreisDrucken(e, false).art, DruckAusgang::Gedruckt);
    KopfPruefen(1);
    PositionenPruefen({{"Lochkreis", En() ? 141. : 138., 36},
                       {"Teilung", 140, 51},
                       {En() ? "Chi" : "Winkel", 120, 66},
                       {En() ? "Number" : "Anzahl", En() ? 158. : 157., 66},
                       {"80.00", 115, 42},
                       {"45.00", 115, 57},
                       {"8", 169, 72}});
    for (const auto& w : m_pdf->Woerter())
        EXPECT_NE(w.text, "Liste") << "the list is printed only with the option";
}

TEST_P(PrintPage, CircleSegmentFiveBoxesUnderTheSketch)
{
    KreisabschnittDruck e;
    // The label numbers run downwards as the rows go down the page: Label20 is expected at 26,
    // Label16 at 86.
    e.Label20 = "Radius r";
    e.Label19 = En() ? "Angle alpha" : "Winkel Alpha";
    e.Label18 = En() ? "Chord length s" : "Sehnenlänge s";
    e.Label17 = En() ? "Arc length b" : "Bogenlänge b";
    e.Label16 = En() ? "Height h" : "Höhe h";
    e.NumEditKA_Radius = Feld("10.000", 10);
    e.NumEditKR_Alpha = Feld("60.000", 60);
    // At radius 10 and 60 degrees the chord is exactly 10. The 10.001 keeps its word different
    // from the radius "10.000", so swapping the two rows cannot go unnoticed. Arc 10 * pi / 3 =
    // 10.472 and height 10 * (1 - cos 30) = 1.340 are the real values.
    e.NumEditKR_Sehne = Feld("10.001", 10.001);
    e.NumEditKR_Bogen = Feld("10.472", 10.472);
    e.NumEditKR_Hoehe = Feld("1.340", 1.34);
    ASSERT_EQ(KreisabschnittDrucken(e).art, DruckAusgang::Gedruckt);
    KopfPruefen(1);
    PositionenPruefen({{"Radius", En() ? 143. : 144., 26},
                       {En() ? "Angle" : "Winkel", 140, 41},
                       {En() ? "Chord" : "Sehnenlänge", 139, 56},
                       {En() ? "Arc" : "Bogenlänge", En() ? 135. : 140., 71},
                       {En() ? "Height" : "Höhe", En() ? 143. : 144., 86},
                       {"10.000", 115, 32},
                       {"60.000", 115, 47},
                       {"10.001", 115, 62},
                       {"10.472", 115, 77},
                       {"1.340", 115, 92}});
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_TRUE(m_boxen.boxen.empty());
}

// ---- Page "Kreis": the same window labels print another quantity per module.

FlaechenDruck Flaechen(bool en, const char* d, const char* u, const char* reck)
{
    // Serves the four page tests below. They differ in the captions for the two circle fields and
    // in the text of the first side, while the numbers stay the same.
    FlaechenDruck e;
    e.LabelReck_A = en ? "Length L" : "Länge L";
    e.LabelKreis_D = d;
    e.LabelKreis_Umfang = u;
    e.LabelKreis_Flaeche = en ? "Area" : "Fläche";
    e.LabelUmfang = en ? "Perimeter" : "Umfang";
    // The number is 4 even when the text is empty, as it is for the circle and annulus pages.
    e.NumEditReck_a = Feld(reck, 4);
    e.NumEdit_Kreis_D = Feld("10.000", 10);
    e.NumEdit_Kreis_Umfang = Feld("31.416", 31.416);
    e.NumEdit_Kreis_Flaeche = Feld("78.540", 78.54);
    e.NumEditUmfang = Feld("14.000", 14);
    return e;
}

TEST_P(PrintPage, CirclePage)
{
    // Three rows are expected here, the first label at 31, where the five-row pages below begin at
    // 26.
    ASSERT_EQ(KreisDrucken(Flaechen(En(), En() ? "Diameter D" : "Durchmesser", En() ? "Circumference" : "Umfang", ""))
                  .art,
              DruckAusgang::Gedruckt);
    KopfPruefen(1);
    PositionenPruefen({{En() ? "Diameter" : "Durchmesser", En() ? 140. : 137., 31},
                       {En() ? "Circumference" : "Umfang", En() ? 147. : 144., 46},
                       {En() ? "Area" : "Fläche", En() ? 144. : 143., 61},
                       {"10.000", 115, 37},
                       {"31.416", 115, 52},
                       {"78.540", 115, 67}});
    EXPECT_EQ(G.DruckAktiv, 0);
}

// The inner diameter's German label stands 6 mm right of the English one.
TEST_P(PrintPage, AnnulusPage)
{
    // The circumference field's label carries the inner diameter on this page and is expected in
    // the second row.
    ASSERT_EQ(KreisringDrucken(Flaechen(En(), En() ? "Outer" : "Außendurchmesser", En() ? "Inner" : "Innendurchmesser",
                                        ""))
                  .art,
              DruckAusgang::Gedruckt);
    KopfPruefen(1);
    PositionenPruefen({{En() ? "Outer" : "Außendurchmesser", En() ? 137. : 134., 31},
                       {En() ? "Inner" : "Innendurchmesser", En() ? 128. : 134., 46},
                       {En() ? "Area" : "Fläche", En() ? 148. : 147., 61},
                       {"10.000", 115, 37},
                       {"78.540", 115, 67}});
}

// The figures come from the shared helper and do not describe one real rectangle. What matters is
// that the five texts differ, so a value printed in the wrong row is noticed.
TEST_P(PrintPage, RectanglePage)
{
    ASSERT_EQ(RechteckDrucken(Flaechen(En(), En() ? "Width" : "Breite", En() ? "Diagonal" : "Eckenmaß", "4.000")).art,
              DruckAusgang::Gedruckt);
    KopfPruefen(1);
    PositionenPruefen({{En() ? "Length" : "Länge", En() ? 143. : 144., 26},
                       {En() ? "Width" : "Breite", En() ? 146. : 144., 41},
                       {En() ? "Diagonal" : "Eckenmaß", En() ? 139. : 140., 56},
                       {En() ? "Area" : "Fläche", En() ? 146. : 145., 71},
                       {En() ? "Perimeter" : "Umfang", En() ? 145. : 146., 86},
                       {"4.000", 115, 32},
                       {"10.000", 115, 47},
                       {"31.416", 115, 62},
                       {"78.540", 115, 77},
                       {"14.000", 115, 92}});
}

TEST_P(PrintPage, ParallelogramPage)
{
    ASSERT_EQ(RauteDrucken(Flaechen(En(), En() ? "Side" : "Seitenlänge", En() ? "Width" : "Breite", "4.000")).art,
              DruckAusgang::Gedruckt);
    KopfPruefen(1);
    PositionenPruefen({{En() ? "Length" : "Länge", 143, 26},
                       {En() ? "Side" : "Seitenlänge", 139, 41},
                       {En() ? "Width" : "Breite", 144, 56},
                       {En() ? "Area" : "Fläche", En() ? 146. : 145., 71},
                       {En() ? "Perimeter" : "Umfang", En() ? 145. : 144., 86},
                       {"4.000", 115, 32},
                       {"14.000", 115, 92}});
}

TEST_P(PrintPage, DevelopmentPageWithRebuiltList)
{
    AbwicklungDruck e;
    e.Label7 = "Durchmesser";
    e.Label6 = "Winkel";
    // This label captions the circumference: its text is expected at 56, above 157.08, while
    // Label4 captions the height in the row below.
    e.Label_Abwik_Hoehe = "Umfang";
    e.Label4 = "Hoehe";
    e.NumEdit_Abwik_D = Feld("50.00", 50);
    e.NumEdit_Abwik_Alpha = Feld("30.00", 30);
    // The values fit a cylinder of 50 cut at 30 degrees: circumference pi * 50 = 157.08, height 50
    // * tan 30 = 28.87, and the list's Y14.434 is half that height.
    e.NumEdit_Abwik_Umfang = Feld("157.08", 157.08);
    e.NumEdit_Abwik_Hoehe = Feld("28.87", 28.87);
    e.NumEdit_Abwik_Teilung = Feld("12", 12);
    e.Num_ChiAbwik = Feld("90.00", 90);
    e.Memo_Abwik = {"Abwicklung", "X0.000 Y14.434", "END"};
    ASSERT_EQ(AbwicklungDrucken(e, MitKoordinaten, 3).art, DruckAusgang::Gedruckt);
    KopfPruefen(1);
    // "END" is the third list line, so 105 + 2 * 4 = 113 also proves that the line between them
    // takes up its space.
    PositionenPruefen({{"Durchmesser", En() ? 141. : 139., 26},
                       {"Winkel", 140, 41},
                       {"Umfang", En() ? 123. : 132., 56},
                       {"Hoehe", En() ? 125. : 134., 71},
                       {En() ? "Number" : "Anzahl", En() ? 134. : 133., 86},
                       {"50.00", 115, 32},
                       {"157.08", 115, 62},
                       {"12", 115, 92},
                       {"Abwicklung", 10, 105},
                       {"END", 10, 113}});
}

// The third value stands 4 mm below its label, at 60, where the other rows keep 6 mm.
TEST_P(PrintPage, EllipsePageThirdValueSitsHigher)
{
    EllipseDruck e;
    e.Label_elly1 = "Durchmesser";
    e.Label_elly2 = "Nebenachse";
    e.Label_elly3 = "Umfang";
    e.Label_nek_4 = "Flaeche";
    // Num_nInnkreis holds the long axis here and Num_nAlpha the short one; the area is pi / 4 *
    // 120 * 60 = 5654.87.
    e.Num_nInnkreis = Feld("120.00", 120);
    e.Num_nAlpha = Feld("60.00", 60);
    e.Num_nSehne = Feld("290.65", 290.65);
    e.Num_nFlaeche = Feld("5654.87", 5654.87);
    e.Num_nChi = Feld("-30.00", -30);
    e.Memo1 = {"Ellipse", "N1 X60.000 Y0.000"};
    ASSERT_EQ(EllypseDrucken(e, MitKoordinaten, 3).art, DruckAusgang::Gedruckt);
    KopfPruefen(1);
    // One set of positions for both languages.
    PositionenPruefen({{"Durchmesser", 138, 26},
                       {"Nebenachse", 138, 41},
                       {"Umfang", 142, 56},
                       {"Flaeche", 144, 71},
                       {"120.00", 115, 32},
                       {"60.00", 115, 47},
                       {"290.65", 115, 60},
                       {"5654.87", 115, 77},
                       {"Ellipse", 10, 105}});
}

TEST_P(PrintPage, LongMemoPagesOnWithPageNumbers)
{
    N_EckDruck e;
    e.figur.anzahl = 6;
    // Each line is a single word with its own number, so counting words that begin with Z counts
    // the printed lines.
    for (int i = 1; i <= 900; ++i)
        e.Memo1.push_back("Z" + std::to_string(i));
    // Sheet 1 takes 67 lines; seven further sheets reach 67 + 7 * 114 = 865, which is too few, and
    // the eighth brings room for 979.
    ASSERT_EQ(N_ECKDrucken(e, true).art, DruckAusgang::Gedruckt);
    // Printable height 257 mm: 34 + 33 lines on sheet 1, 114 on every further
    // one, so 900 lines need 9 sheets; the old limit of 7 would drop lines.
    EXPECT_EQ(m_pdf->Seiten(), 9);
    const auto woerter = m_pdf->Woerter();
    const QString seiteWort = En() ? QStringLiteral("Page") : QStringLiteral("Seite");
    for (int seite = 2; seite <= 9; ++seite) {
        bool nummer = false;
        // The page number is two neighbouring words, "Page" and "2" for instance. Writing the
        // bound as i + 1 < size keeps it from wrapping around when no words were found.
        for (size_t i = 0; i + 1 < woerter.size(); ++i)
            nummer = nummer || (woerter[i].seite == seite && woerter[i].text == seiteWort &&
                                woerter[i + 1].text == QString::number(seite));
        EXPECT_TRUE(nummer) << seiteWort.toStdString() << " " << seite;
    }
    int letzteSeite = 0;
    int zeilen = 0;
    for (const auto& w : woerter) {
        // Holds as a line count because the labels are left empty here, so no caption adds a word
        // with this initial.
        if (w.text.startsWith('Z'))
            ++zeilen;
        if (w.text == "Z900")
            letzteSeite = w.seite;
        // Every line stays on the paper, above the bottom margin.
        EXPECT_LT(w.yMm, 297 - cf::test::kRaender.bottom()) << w.text.toStdString();
    }
    // The exact count catches lines lost at a page break as well as lines printed twice.
    EXPECT_EQ(zeilen, 900);
    EXPECT_EQ(letzteSeite, 9);
}

TEST_P(PrintPage, UnwritablePdfRestoresStateAndReportsFailure)
{
    // Takes effect on top of the printer from SetUp, and its own setup can fail, so Ok() is
    // asserted before anything is printed.
    cf::test::UnbeschreibbaresPdfZiel ziel;
    ASSERT_TRUE(ziel.Ok());
    G.DruckAktiv = 0;
    N_EckDruck e;
    const DruckAusgang a = N_ECKDrucken(e, false);
    EXPECT_EQ(a.art, DruckAusgang::Fehlgeschlagen);
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_EQ(G.SchriftKorrektur, 2);
    // Exactly one message box may appear; the assertion also protects the access to element 0
    // below.
    ASSERT_EQ(m_boxen.boxen.size(), 1u);
    // The flags can carry button bits besides the icon, so the icon bit is masked out before
    // comparing.
    EXPECT_EQ(m_boxen.boxen[0].flags & MB_ICONERROR, MB_ICONERROR);
}

// The lowest dark pixel row of page 1, in mm from the paper's top edge.
double UntersteLinieMm(const cf::test::PdfDrucker& pdf)
{
    constexpr int dpi = 300;
    const QImage bild = pdf.Raster(1, dpi);
    // Rows are scanned from the bottom up, so the first dark pixel found is already the lowest. At
    // 300 dpi a row is 0.085 mm high; row 1500, for example, gives 127 mm.
    for (int y = bild.height() - 1; y >= 0; --y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                return y * 25.4 / dpi;
    // A blank page yields 0, far from the positions the callers expect, so their comparison fails.
    return 0;
}

TEST_P(PrintPage, UnitConversionOneColumnOfSevenBoxes)
{
    EinheitenDruck e;
    e.LabelEinheit = {"Km", "m", "dm", "cm", "mm", "µm", "Inch"};
    // The six filled rows are one metre in each unit, from 0.001 km to 1000000 µm.
    e.NumEditEinheit = {FeldStand{"0.001", 0.001L}, {"1.000", 1}, {"10.000", 10}, {"100.000", 100},
                        {"1000.000", 1000}, {"1000000.000", 1e6L}, {"", 0}};  // an empty row keeps box and label
    ASSERT_EQ(EinheitDrucken(e).art, DruckAusgang::Gedruckt);
    KopfPruefen(1);
    // Seven boxes at 15 mm spacing put the last label at 11 + 6 * 15 = 101.
    PositionenPruefen({{"Km", 30, 11},
                       {"m", 30, 26},
                       {"Inch", 30, 101},
                       {"0.001", 25, 17},
                       {"1.000", 25, 32},
                       {"1000000.000", 25, 92}});
    // The lowest box ends 112 mm below the printable area's top.
    EXPECT_NEAR(UntersteLinieMm(*m_pdf), cf::test::kRaender.top() + 112, 0.5);
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_TRUE(m_boxen.boxen.empty());
}

TEST_P(PrintPage, PressureConversionTwoColumnsOfTen)
{
    EinheitenDruck e;
    const char* namen[20] = {"kp/m2", "kp/dm2", "kp/cm2", "kp/mm2", "MN/m2", "MN/dm2", "MN/cm2",
                             "MN/mm2", "kN/m2", "kN/dm2", "kN/cm2", "kN/mm2", "N/m2", "N/dm2",
                             "N/cm2", "N/mm2", "atm", "at", "bar", "Torr"};
    for (size_t i = 0; i < 20; ++i) {
        // Entries 0 to 9 fill the left column and 10 to 19 the right one, 100 mm further on. Entry
        // 16, "atm", is the seventh on the right and is expected at 11 + 6 * 15 = 101.
        e.LabelD[i] = namen[i];
        // The made-up texts W1 to W20 are unique, so a value in the wrong box is found out by its
        // position.
        e.NumEdi_D[i] = {"W" + std::to_string(i + 1), static_cast<long double>(i + 1)};
    }
    ASSERT_EQ(DruckumrechnungDrucken(e).art, DruckAusgang::Gedruckt);
    KopfPruefen(1);
    PositionenPruefen({{"kp/m2", 40, 11},
                       {"kN/dm2", 40, 146},
                       {"kN/cm2", 140, 11},
                       {"atm", 140, 101},
                       {"at", 141, 116},
                       {"bar", 140, 131},
                       {"Torr", 140, 146},
                       {"W1", 10, 17},
                       {"W10", 10, 152},
                       {"W11", 110, 17},
                       {"W20", 110, 152}});
    // The tenth box starts at 10 + 9 * 15 = 145 and is 12 mm high, which gives 157.
    EXPECT_NEAR(UntersteLinieMm(*m_pdf), cf::test::kRaender.top() + 157, 0.5);
    EXPECT_TRUE(m_boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintPage, ::testing::Values("EN", "DE"),
                         [](const auto& info) { return std::string(info.param); });

// ---------------------------------------------------------------- ellipse start

struct StartFall {
    const char* name;
    double chi;  // the field's value
    // Selects the unit chi is given in: -50 gon is a quarter turn's half, -45 degrees.
    bool gon;
};

const StartFall kStartFaelle[] = {
    {"MinusDreissig", -30, false},
    {"PlusDreissig", 30, false},
    {"MinusFuenfzigGon", -50, true},
    {"Null", 0, false},
};

class EllipseStartMark : public ::testing::TestWithParam<StartFall> {
protected:
    void SetUp() override
    {
        if (!cf::test::PopplerDa())
            GTEST_SKIP() << "poppler-utils not installed";
        ResetGemeinsam();
        G.Sprache = "EN";
        G.Vollkreis360Aktiv = GetParam().gon ? 0 : 1;
        SetzeSystemDezimalTrenner('.');
        m_pdf.emplace();
    }

    // How many of twelve sectors of the ring 0.6 to 1.4 mm about (x, y) mm
    // from the printable corner hold ink: a start mark fills them all, the
    // curve running through the point two, an axis ending there one more.
    int Sektoren(double x, double y) const
    {
        const double px = 600 / 25.4;
        const int mx = int((cf::test::kRaender.left() + x) * px), my = int((cf::test::kRaender.top() + y) * px);
        // 2 mm are 47 whole pixels at 600 dpi, so the cut-out is 95 pixels square with the
        // examined point in its middle pixel, and the ring up to 1.4 mm fits inside.
        const int r = int(2 * px);
        const QImage bild = m_pdf->Raster(1, 600, QRect(mx - r, my - r, 2 * r + 1, 2 * r + 1));
        bool tinte[12] = {};
        for (int j = 0; j < bild.height(); ++j)
            for (int i = 0; i < bild.width(); ++i) {
                const double dx = i - r, dy = j - r, d = std::hypot(dx, dy) / px;
                if (d < 0.6 || d > 1.4 || qGray(bild.pixel(i, j)) >= 128)
                    continue;
                // atan2 returns -pi to pi; adding pi gives 0 to a full turn. A pixel straight to
                // the right of the point lands at pi, in sector 6.
                const double w = std::atan2(dy, dx) + 3.14159265358979;
                // A full turn exactly would give index 12, one past the array, so it is counted
                // with sector 11.
                tinte[std::min(11, int(w / (2 * 3.14159265358979) * 12))] = true;
            }
        return int(std::count(std::begin(tinte), std::end(tinte), true));
    }

    std::optional<PdfDrucker> m_pdf;
    cf::test::FakeMeldungen m_boxen;
};

// Ellipse 40 x 20 with the list of 36 corners: the page figure (90 mm wide,
// 45 mm high about (55, 55)) marks its start where the printed list starts.
TEST_P(EllipseStartMark, StartMarkSitsAtTheListsFirstCorner)
{
    const StartFall& f = GetParam();
    EllipseDruck e;
    e.Num_nInnkreis = Feld("40.000", 40);
    e.Num_nAlpha = Feld("20.000", 20);
    // The text stays empty and the start angle is passed as a number alone.
    e.Num_nChi = Feld("", f.chi);
    // The list is built with the same axes, start angle and number format as the page, so its
    // first corner tells where the mark belongs.
    e.Memo1 = EllipseListenZeilen(0, 36, GonInGrad(f.chi), 40, 20, 0, 0, ListenFormatAktuell(3, true));
    ASSERT_GE(e.Memo1.size(), 2u);
    const QRegularExpressionMatch m =
        QRegularExpression("^N1 X(-?[0-9.]+) Y(-?[0-9.]+)$").match(QString::fromStdString(e.Memo1[1]));
    ASSERT_TRUE(m.hasMatch()) << e.Memo1[1];
    // The figure is 90 mm wide for an axis of 40, hence the factor 2.25 below. Y is subtracted
    // because it counts downwards on paper: corner (20, 0) lands at (100, 55).
    const double X = m.captured(1).toDouble(), Y = m.captured(2).toDouble();
    ASSERT_EQ(EllypseDrucken(e, MitKoordinaten, 3).art, DruckAusgang::Gedruckt);

    // 2.25 mm on paper per mm of the ellipse.
    const double x = 55 + 2.25 * X, y = 55 - 2.25 * Y;
    // One of the twelve sectors may miss the threshold without failing the test.
    EXPECT_GE(Sektoren(x, y), 11) << "no start mark at " << x << ", " << y << " mm";
    // The corner mirrored about the long axis, and 0 degrees unless the list
    // starts there, are plain curve.
    if (std::abs(Y) > 1) {
        // A start angle drawn with the wrong sign would put the mark here. Curve and axis fill
        // about three sectors, so 4 leaves one to spare.
        EXPECT_LE(Sektoren(x, 55 + 2.25 * Y), 4);
        EXPECT_LE(Sektoren(100, 55), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, EllipseStartMark, ::testing::ValuesIn(kStartFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
