// The print session: whatever way a print ends, the shared state comes back
// and a failure reaches the user.

#include "core/gemeinsam.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"
#include "printing/pdf_hilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace cf {
namespace {

// Runs print jobs as scoped objects: constructing a PrintSession starts a job, and failing to
// start, aborting or leaving its scope ends it. A test picks the PDF target before it builds the
// session, because the target belongs to the shared Drucker() object and not to the job. SetUp
// gives the shared G and the printer recognisable values, and StateIsBack compares against them
// once the job is over. Messages collect in m_meldungen, where a test counts and reads them.
class Druck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no job runs without a
        // usable folder.
        ASSERT_TRUE(m_dir.isValid());
        ResetGemeinsam();
        G.Sprache = "EN";
        // 3 differs from the 0 a running job sets, so a missing restore shows.
        G.SchriftKorrektur = 3;
        G.DruckerPixelMmX = G.DruckerPixelMmY = 2.0;  // left by a screen sketch
        Drucker().Printer().setResolution(600);
        Drucker().Printer().setPageOrientation(QPageLayout::Portrait);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so a size source or target set by one test
        // does not reach the next.
        SetzeMassQuelle(nullptr);
        Drucker().SetzePdfDatei(QString());
        ResetGemeinsam();
    }
    // EXPECT instead of ASSERT reports every difference in one run. The 3 and Portrait must match
    // what SetUp writes. The pixel scale is not compared here;
    // PrinterWithoutSizeIsRefusedAndKeepsTheScale does that itself.
    void StateIsBack()
    {
        EXPECT_EQ(G.DruckAktiv, 0);
        EXPECT_EQ(G.SchriftKorrektur, 3);
        EXPECT_EQ(DruckCanvas(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Drucker().Printer().pageLayout().orientation(), QPageLayout::Portrait);
    }
    QTemporaryDir m_dir;
    test::FakeMeldungen m_meldungen;
};

TEST_F(Druck, UnwritablePathRestoresStateAndReportsFailure)
{
    test::UnbeschreibbaresPdfZiel ziel;
    ASSERT_TRUE(ziel.Ok());
    bool zustandBeimMelden = false;
    // Samples the state at the moment the message is raised. A check after the constructor returns
    // could not tell a restore before the box from one after it.
    m_meldungen.beimZeigen = [&](const auto&) {
        zustandBeimMelden = G.DruckAktiv == 0 && G.SchriftKorrektur == 3 && !QGuiApplication::overrideCursor();
    };
    {
        PrintSession job(QStringLiteral("Calcuform Ultro10.5"), Ausrichtung::Querformat);
        EXPECT_FALSE(job.Ok());
        EXPECT_FALSE(job.NeueSeite());
        // Checked while the failed job still exists: the restore belongs to the failed start. The
        // second call below shows that the destructor does not disturb it.
        StateIsBack();
    }
    StateIsBack();
    // Exactly one box: neither NeueSeite nor the destructor reports the same failure again.
    ASSERT_EQ(m_meldungen.boxen.size(), 1u);
    EXPECT_TRUE(m_meldungen.boxen[0].text.startsWith("The print could not be started:\n\r"));
    EXPECT_TRUE(m_meldungen.boxen[0].text.contains("heim/druck.pdf")) << "the file tried is named";
    // The home folder that took the target's place is a plain file.
    EXPECT_TRUE(m_meldungen.boxen[0].text.endsWith("\n\rPart of the path is not a folder."))
        << m_meldungen.boxen[0].text.toStdString();
    EXPECT_EQ(m_meldungen.boxen[0].flags, MB_ICONERROR);
    EXPECT_TRUE(zustandBeimMelden) << "the state must be back before the box shows";
}

// The failed-print message names the reason the system gives, in the
// user's language; a number without words of its own reads as the system
// says it.
TEST_F(Druck, WriteFailureReasonsInBothLanguages)
{
    struct Fall {
        int nr;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {EACCES, "Keine Berechtigung, in diesen Ordner oder diese Datei zu schreiben.",
         "No permission to write into this folder or file."},
        {ENOSPC, "Der Datenträger ist voll.", "The disk is full."},
        {EROFS, "Der Datenträger ist schreibgeschützt.", "The disk is read-only."},
        {ENOTDIR, "Ein Teil des Pfads ist kein Ordner.", "Part of the path is not a folder."},
    };
    for (const Fall& f : faelle) {
        // The language is switched between calls because the text is chosen from G.Sprache at the
        // time of each call.
        G.Sprache = "DE";
        EXPECT_EQ(SchreibFehlerGrund(f.nr).toStdString(), f.deutsch);
        G.Sprache = "EN";
        EXPECT_EQ(SchreibFehlerGrund(f.nr).toStdString(), f.englisch);
    }
    // EMFILE has no row in the table above. strerror answers in the encoding of the locale, hence
    // fromLocal8Bit.
    EXPECT_EQ(SchreibFehlerGrund(EMFILE), QString::fromLocal8Bit(std::strerror(EMFILE)));
}

// A name the system refuses: the German message names file and reason.
TEST_F(Druck, TooLongNameIsRefusedWithItsReasonInGerman)
{
    G.Sprache = "DE";
    // 300 characters plus ".pdf" make 304, above the 255 bytes that common file systems allow for
    // one name.
    Drucker().SetzePdfDatei(m_dir.filePath(QString(300, u'x') + QStringLiteral(".pdf")));
    {
        PrintSession job;
        EXPECT_FALSE(job.Ok());
    }
    ASSERT_EQ(m_meldungen.boxen.size(), 1u);
    EXPECT_TRUE(m_meldungen.boxen[0].text.startsWith("Der Druck konnte nicht gestartet werden:\n\r"));
    EXPECT_TRUE(m_meldungen.boxen[0].text.endsWith("xxx.pdf\n\rDer Name ist zu lang."))
        << m_meldungen.boxen[0].text.toStdString();
}

// A PDF cut off (a disk that filled up while writing) is no finished print.
TEST_F(Druck, PdfCutOffIsNotComplete)
{
    Drucker().SetzePdfDatei(m_dir.filePath("ganz.pdf"));
    {
        PrintSession job;
        ASSERT_TRUE(job.Ok());
        // Ends the job explicitly to get its result; the destructor that follows must not raise a
        // message, which the last line of the test checks.
        EXPECT_TRUE(job.Beenden());
    }
    const QString ganz = m_dir.filePath("ganz.pdf");
    EXPECT_TRUE(PdfVollstaendig(ganz));
    QFile datei(ganz);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    QFile halb(m_dir.filePath("halb.pdf"));
    ASSERT_TRUE(halb.open(QIODevice::WriteOnly));
    // A PDF closes with its trailer and an end mark, so the first half keeps the header but lacks
    // the end.
    halb.write(inhalt.left(inhalt.size() / 2));
    // Closing flushes the buffered bytes before the file is opened again by name.
    halb.close();
    EXPECT_FALSE(PdfVollstaendig(halb.fileName()));
    EXPECT_FALSE(PdfVollstaendig(m_dir.filePath("fehlt.pdf")));
    EXPECT_TRUE(m_meldungen.boxen.empty());
}

// A fresh account has no Documents folder: the print makes it. A folder
// that cannot be made (below a plain file) sends the file to the home folder.
TEST_F(Druck, MissingPdfFolderIsCreatedOrTheFileGoesHome)
{
    struct Fall {
        const char* name;
        const char* ziel;      // below the temporary folder
        const char* erwartet;  // where the file lands ("~/" the home folder)
    };
    const Fall faelle[] = {
        {"folder missing", "neu/tief/Calcuform.pdf", "neu/tief/Calcuform.pdf"},
        {"folder impossible", "datei/Calcuform.pdf", "~/Calcuform.pdf"},
    };
    // A plain file named "datei" makes "datei/Calcuform.pdf" impossible, since nothing can be
    // created below it.
    QFile datei(m_dir.filePath("datei"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("heim"));
    // HOME belongs to the whole process and is put back at the end. The loop uses only EXPECT, so
    // no failed check returns before that.
    const QByteArray heimVorher = qgetenv("HOME");
    qputenv("HOME", m_dir.filePath("heim").toUtf8());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Drucker().SetzePdfDatei(m_dir.filePath(f.ziel));
        // "~/Calcuform.pdf" loses its first two characters and becomes "heim/Calcuform.pdf" below
        // the temporary folder.
        const QString erwartet = QString::fromLatin1(f.erwartet).startsWith(QLatin1String("~/"))
                                     ? m_dir.filePath("heim/" + QString::fromLatin1(f.erwartet).mid(2))
                                     : m_dir.filePath(f.erwartet);
        // What the forms show before the print is where it goes; asking
        // makes no folder.
        EXPECT_EQ(Drucker().DruckerName(), erwartet);
        // Only the first row is really tested here. In the second the home folder already exists,
        // and the name comparison makes the condition false.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(erwartet).absolutePath()) && QString(f.name) == "folder missing");
        {
            PrintSession job(QStringLiteral("Calcuform Ultro10.5"));
            EXPECT_TRUE(job.Ok());
        }
        EXPECT_TRUE(QFileInfo(erwartet).size() > 0) << erwartet.toStdString();
        // The file of the next print stands beside it.
        EXPECT_EQ(Drucker().DruckerName(), QString(erwartet).replace("Calcuform.pdf", "Calcuform-2.pdf"));
    }
    qputenv("HOME", heimVorher);
    EXPECT_TRUE(m_meldungen.boxen.empty());
}

TEST_F(Druck, PrinterWithoutSizeIsRefusedAndKeepsTheScale)
{
    G.Sprache = "DE";
    Drucker().SetzePdfDatei(m_dir.filePath("nie.pdf"));
    // A default-constructed GeraeteMasse plays the printer that reports no page size.
    SetzeMassQuelle([] { return GeraeteMasse{}; });
    {
        PrintSession job;
        EXPECT_FALSE(job.Ok());
    }
    StateIsBack();
    // 2.0 is the value from SetUp: a refused job must not leave a scale taken from the unusable
    // size.
    EXPECT_EQ(G.DruckerPixelMmX, 2.0);
    EXPECT_EQ(G.DruckerPixelMmY, 2.0);
    ASSERT_EQ(m_meldungen.boxen.size(), 1u);
    EXPECT_EQ(m_meldungen.boxen[0].text, QString::fromUtf8("Der Drucker meldet keine Seitengröße.\n\rEs wird nicht gedruckt."));
    // The refusal must come before the target file is created.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("nie.pdf")));
}

TEST_F(Druck, RunningJobSetsStateAndEveryExitRestoresIt)
{
    Drucker().SetzePdfDatei(m_dir.filePath("ok.pdf"));
    {
        PrintSession job(QStringLiteral("Calcuform Ultro10.5"), Ausrichtung::Querformat);
        ASSERT_TRUE(job.Ok());
        EXPECT_EQ(G.DruckAktiv, 1);
        EXPECT_EQ(G.SchriftKorrektur, 0);
        // 600 dots per inch over 25.4 mm is about 23.62 pixels per mm, clearly apart from the 2.0
        // left by SetUp.
        EXPECT_NEAR(G.DruckerPixelMmX, 600 / 25.4, 1e-9);
        EXPECT_EQ(DruckCanvas(), &job.canvas());
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Drucker().Printer().pageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_GT(job.Masse().breitePx, job.Masse().hoehePx);
        job.canvas().TextOut(0, 0, "x");
    }
    StateIsBack();
    EXPECT_TRUE(QFile::exists(m_dir.filePath("ok.pdf")));
    EXPECT_TRUE(m_meldungen.boxen.empty());
}

TEST_F(Druck, ExceptionInsideTheJobRestoresState)
{
    Drucker().SetzePdfDatei(m_dir.filePath("wurf.pdf"));
    try {
        PrintSession job;
        ASSERT_TRUE(job.Ok());
        // Unwinding destroys job before the handler is entered, so the state must already be back
        // when the catch block ends.
        throw std::runtime_error("half way");
    } catch (const std::runtime_error&) {
    }
    StateIsBack();
}

TEST_F(Druck, AbortIsSilentAndRestores)
{
    Drucker().SetzePdfDatei(m_dir.filePath("ab.pdf"));
    // No inner scope here: job is alive during all checks, so Abbrechen itself has to restore the
    // state and not the destructor.
    PrintSession job;
    ASSERT_TRUE(job.Ok());
    job.Abbrechen();
    EXPECT_FALSE(job.Ok());
    StateIsBack();
    EXPECT_TRUE(m_meldungen.boxen.empty());
}

}  // namespace
}  // namespace cf
