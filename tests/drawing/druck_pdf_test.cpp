// A printed page checked from the outside: a 600-dpi PDF with framed boxes,
// texts in every substituted font, a second page and a landscape page, read
// back with the poppler tools. Positions must land within 0.5 mm; a 100 mm
// line must measure 100 mm on the raster.

#include "core/gemeinsam.h"
#include "drawing/zeichenrahmen.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf {
namespace {

// Prints a three-page PDF through PrintSession before each test and lets external tools report
// page sizes, fonts, word positions and raster pixels. SetUp configures the shared printer and
// redirects it to a file in a temporary directory, then Drucken draws the table kTexte, two frames
// and a measuring line. While the job is open it also notes the offset of the drawing origin from
// the paper edge in millimetres. The tests need that offset because the tools measure from the
// paper edge, whereas DruckX and DruckY take positions relative to the origin.
constexpr double kPtProMm = 72.0 / 25.4;

struct Wort {
    int seite;  // 1-based
    QString text;
    // Upper left corner of the word box, measured from the paper edge.
    double xMm, yMm;
};

// Rows must be grouped by ascending page, because Drucken starts a new page when the number
// changes. The expected text has to be one word without characters that HTML encodes, since
// Woerter compares whole words and decodes nothing. It differs from the drawn text for Symbol,
// where the letters abg come back as Greek ones.
struct TextZeile {
    int seite;
    const char* schrift;
    int punkte;
    TFontStyles stil;
    int xMm, yMm;
    const char* text;      // as drawn
    const char* gelesen;   // as pdftotext reads it back
};

// The texts of the test page, one per substituted font.
const TextZeile kTexte[] = {
    {1, "MS Serif", 10, 0, 15, 25, "Durchmesser", "Durchmesser"},
    {1, "Arial", 12, fsBold, 120, 25, "123.45", "123.45"},
    {1, "Times New Roman", 12, 0, 15, 40, "Kreisring", "Kreisring"},
    {1, "Courier New", 10, 0, 15, 50, "X100.000", "X100.000"},
    {1, "Verdana", 12, 0, 120, 50, "Verdana", "Verdana"},
    {1, "System", 12, 0, 15, 75, "Koordinaten", "Koordinaten"},
    {1, "Symbol", 14, 0, 120, 75, "abg", "αβγ"},
    {2, "Arial", 10, 0, 80, 10, "Seite", "Seite"},
    {3, "Times New Roman", 14, 0, 20, 20, "Querformat", "Querformat"},
};

class DruckPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the tools nothing can be checked, so the test is skipped, not failed. The skip
        // leaves SetUp at once and the test body does not run.
        for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " not installed (poppler-utils)";
        ASSERT_TRUE(m_dir.isValid());
        ResetGemeinsam();
        G.Sprache = "DE";
        QPrinter& p = Drucker().Printer();
        // The same resolution is used when the page is rasterised later, so one raster pixel
        // corresponds to one printer pixel.
        p.setResolution(600);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        m_pdf = m_dir.filePath("probe.pdf");
        // Has to be set before Drucken opens the job, or the output would not go to the file the
        // tests read.
        Drucker().SetzePdfDatei(m_pdf);
        Drucken();
    }
    // Runs after a skipped or failed SetUp too. The printer object outlives the fixture, so it
    // must not keep a path into the deleted directory.
    void TearDown() override
    {
        Drucker().SetzePdfDatei(QString());
        ResetGemeinsam();
    }

    // Returns void because the ASSERT macros leave the function with a plain return.
    void Drucken()
    {
        PrintSession job;
        ASSERT_TRUE(job.Ok());
        // Pixels divided by pixels per millimetre: an offset of 118 at 23.622 per millimetre would
        // be 5.0 mm.
        m_versatzMm = job.Masse().versatzXPx / G.DruckerPixelMmX;
        m_versatzYMm = job.Masse().versatzYPx / G.DruckerPixelMmY;
        Canvas& c = job.canvas();
        DruckRahmen(10, 20, 200, 60, 5);
        DruckRahmen(10, 70, 200, 90, 5);
        // The raster probe: a 100 mm line, pen width 1.
        c.Pen = TPen{clBlack, 1, psSolid};
        // Drawn at 110 mm, well below the last text of page 1 at 75 mm, so nothing else enters the
        // strip that is measured later.
        c.MoveTo(DruckX(20), DruckY(110));
        c.LineTo(DruckX(120), DruckY(110));
        int seite = 1;
        for (const TextZeile& t : kTexte) {
            // One step per change of number: a row that jumped from page 1 to 3 would still add a
            // single page, and the expected positions would no longer match.
            if (t.seite != seite) {
                ASSERT_TRUE(job.NeueSeite(t.seite == 3 ? Ausrichtung::Querformat : Ausrichtung::WieEingestellt));
                seite = t.seite;
                // Inside the page change, so the frame is drawn once and not again for further
                // rows of page 3.
                if (seite == 3)
                    DruckRahmen(10, 10, 270, 100, 5);
            }
            // A clear brush draws the letters without a filled background. Font name, size and
            // style are set for each row, so none carries over from the row before.
            c.Brush.Style = bsClear;
            c.Font.Name = t.schrift;
            c.Font.SetSize(t.punkte);
            c.Font.Style = t.stil;
            c.TextOut(DruckX(t.xMm), DruckY(t.yMm), t.text);
        }
        EXPECT_EQ(job.Seite(), 3);
        // The job must be finished before a tool opens the PDF; this happens inside SetUp, ahead
        // of the test body.
        EXPECT_TRUE(job.Beenden());
    }

    // Waits up to 60 seconds and returns standard output. Failures are recorded but do not stop
    // the test, so the caller may get an empty or partial text. Tools that write to a file return
    // nothing of use here.
    QString Laufen(const QString& tool, const QStringList& args)
    {
        QProcess p;
        p.start(tool, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << qPrintable(tool);
        EXPECT_EQ(p.exitCode(), 0) << qPrintable(tool) << ": " << p.readAllStandardError().constData();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    std::vector<Wort> Woerter()
    {
        const QString bbox = m_dir.filePath("bbox.html");
        Laufen("pdftotext", {"-bbox", m_pdf, bbox});
        QFile f(bbox);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        std::vector<Wort> woerter;
        // Raised at each page tag, so words after the first tag belong to page 1.
        int seite = 0;
        // Matches either a page start or a word, in document order. This is how a word gets its
        // page number, which its own tag does not carry.
        static const QRegularExpression re(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0).startsWith("<page")) {
                ++seite;
                continue;
            }
            // The tool reports points: 56.69 / 2.8346 gives 20.0 mm.
            woerter.push_back({seite, m.captured(3), m.captured(1).toDouble() / kPtProMm,
                               m.captured(2).toDouble() / kPtProMm});
        }
        return woerter;
    }

    QTemporaryDir m_dir;
    QString m_pdf;
    double m_versatzMm = 0, m_versatzYMm = 0;
    test::FakeMeldungen m_meldungen;
};

TEST_F(DruckPdf, ThreePagesWithTitleAndLandscapeThird)
{
    // With a page range pdfinfo prints one size line per page, which is what the pattern below
    // relies on.
    const QString info = Laufen("pdfinfo", {"-f", "1", "-l", "3", m_pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+3\n)"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Title:\s+Calcuform Ultro10.5\n)"))) << qPrintable(info);
    static const QRegularExpression groesse(R"(Page\s+(\d) size:\s+([\d.]+) x ([\d.]+) pts)");
    int gesehen = 0;
    for (auto it = groesse.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        const int seite = m.captured(1).toInt();
        const double b = m.captured(2).toDouble(), h = m.captured(3).toDouble();
        ++gesehen;
        // A4 is 595.3 x 841.9 points; the landscape page must show the two values swapped.
        if (seite == 3) {
            EXPECT_NEAR(b, 297 * kPtProMm, 1.0);
            EXPECT_NEAR(h, 210 * kPtProMm, 1.0);
        } else {
            EXPECT_NEAR(b, 210 * kPtProMm, 1.0);
            EXPECT_NEAR(h, 297 * kPtProMm, 1.0);
        }
    }
    // Without this count the loop would pass even if the pattern matched nothing.
    EXPECT_EQ(gesehen, 3) << qPrintable(info);
    EXPECT_TRUE(m_meldungen.boxen.empty());
}

TEST_F(DruckPdf, OnlySubstitutedFontsAreEmbedded)
{
    const QString fonts = Laufen("pdffonts", {m_pdf});
    for (const char* familie :
         {"LiberationSerif", "LiberationSans-Bold", "LiberationMono", "DejaVuSans"})
        EXPECT_TRUE(fonts.contains(QLatin1String(familie))) << familie << "\n" << qPrintable(fonts);
    // The header is two lines, the column titles and a row of dashes.
    const QStringList zeilen = fonts.split('\n', Qt::SkipEmptyParts).mid(2);  // after the header
    for (const QString& z : zeilen) {
        // An embedded subset carries a prefix before a plus sign, as in ABCDEF+LiberationSerif;
        // only the part after it is the font name.
        const QString name = z.section(' ', 0, 0).section('+', -1);
        EXPECT_TRUE(name.startsWith("Liberation") || name.startsWith("DejaVuSans")) << qPrintable(z);
        // Columns emb, sub, uni, object, generation: the first must be "yes".
        EXPECT_TRUE(z.contains(QRegularExpression(R"(\syes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)")))
            << "not embedded: " << qPrintable(z);
    }
}

TEST_F(DruckPdf, TextsLandWithinHalfAMillimetre)
{
    const std::vector<Wort> woerter = Woerter();
    for (const TextZeile& t : kTexte) {
        // Stays null if the word is missing, and the ASSERT then ends the test before w is used.
        // Among equal words on one page the last one wins.
        const Wort* w = nullptr;
        for (const Wort& k : woerter)
            if (k.seite == t.seite && k.text == QString::fromUtf8(t.gelesen))
                w = &k;
        ASSERT_NE(w, nullptr) << t.gelesen << " not found on page " << t.seite;
        // Stores the deviation from the expected position in the test report, so drift shows up
        // while still within the limit.
        RecordProperty(t.text, (std::to_string(w->xMm - t.xMm - m_versatzMm) + " " +
                                std::to_string(w->yMm - t.yMm - m_versatzYMm)));
        // Page 3 is turned; its printable area starts at the same margins.
        EXPECT_NEAR(w->xMm, t.xMm + m_versatzMm, 0.5) << t.text;
        // With an offset of 5 mm, a text drawn at 25 mm is expected at 30 mm from the paper edge.
        EXPECT_NEAR(w->yMm, t.yMm + m_versatzYMm, 0.5) << t.text;
    }
}

TEST_F(DruckPdf, HundredMillimetreLineMeasuresHundredMillimetres)
{
    // Rows around the line at 600 dpi, without smoothing, so dark is dark.
    const int zeile = static_cast<int>((110 + m_versatzYMm) * 600 / 25.4);
    const QString prefix = m_dir.filePath("raster");
    // Cuts a strip of 21 rows, ten above and ten below the expected row, about 0.4 mm either way.
    // 4960 pixels is the width of A4 at 600 dpi, and -singlefile keeps a page number out of the
    // file name.
    Laufen("pdftoppm", {"-r", "600", "-gray", "-aa", "no", "-aaVector", "no", "-f", "1", "-l", "1", "-x", "0",
                        "-y", QString::number(zeile - 10), "-W", "4960", "-H", "21", "-singlefile", m_pdf, prefix});
    QFile f(prefix + ".pgm");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray daten = f.readAll();
    // "P5\n<w> <h>\n255\n" then one byte per pixel.
    const QList<QByteArray> kopf = daten.left(40).split('\n');
    ASSERT_GE(kopf.size(), 3);
    ASSERT_EQ(kopf[0], "P5");
    const int breite = kopf[1].split(' ')[0].toInt(), hoehe = kopf[1].split(' ')[1].toInt();
    // The 3 counts the line breaks. For "P5", "4960 21" and "255" the pixels start at 2 + 7 + 3 +
    // 3 = 15.
    const int start = kopf[0].size() + kopf[1].size() + kopf[2].size() + 3;
    // Confirms that the header was split correctly and that the index used below stays inside the
    // data.
    ASSERT_EQ(daten.size(), start + breite * hoehe);
    int laengste = 0;
    for (int y = 0; y < hoehe; ++y) {
        // Reset for each row, so a run cannot continue from the end of one row into the next.
        int lauf = 0;
        for (int x = 0; x < breite; ++x) {
            // The cast matters where char is signed: white, 255, would read as -1 and count as
            // dark.
            const bool dunkel = static_cast<unsigned char>(daten[start + y * breite + x]) < 128;
            lauf = dunkel ? lauf + 1 : 0;
            laengste = std::max(laengste, lauf);
        }
    }
    RecordProperty("gemessenMm", std::to_string(laengste * 25.4 / 600));
    // 100 mm is 2362.2 pixels, and the tolerance of 0.1 mm is a little over two of them.
    EXPECT_NEAR(laengste * 25.4 / 600, 100.0, 0.1);
}

}  // namespace
}  // namespace cf
