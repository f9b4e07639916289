// The offscreen test driver itself: a step that a user could not do fails
// with a message naming the control and a non-zero exit; the print form's
// controls are reached by their names; a damaged settings file cannot make a
// page crash while it paints.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Ergebnis {
    int status = -1;
    QString aus;
    QString fehler;
};

QString Treiber() { return QCoreApplication::applicationDirPath() + QStringLiteral("/snapshot"); }

// One run of the driver; 'heim' becomes its HOME when given.
Ergebnis Lauf(const QStringList& argumente, const QString& heim = QString())
{
    QProcess p;
    p.setProgram(Treiber());
    p.setArguments(argumente);
    if (!heim.isEmpty()) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim);
        p.setProcessEnvironment(umgebung);
    }
    p.start();
    Ergebnis e;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        e.fehler = QStringLiteral("TIMEOUT");
        return e;
    }
    e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.aus = QString::fromUtf8(p.readAllStandardOutput());
    e.fehler = QString::fromUtf8(p.readAllStandardError());
    return e;
}

std::string Zeigen(const Ergebnis& e)
{
    return ("status " + QString::number(e.status) + "\nstdout: " + e.aus + "\nstderr: " + e.fehler).toStdString();
}

class TreiberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(Treiber())) << "build the snapshot driver";
    }
};

struct Verweigert {
    const char* name;
    const char* schritte;  // blank-separated
    const char* meldung;   // part of the message on stderr
};

class UnerreichbarerSchritt : public TreiberTest, public ::testing::WithParamInterface<Verweigert> {};

TEST_P(UnerreichbarerSchritt, ScheitertMitNameUndStatus)
{
    const Verweigert& c = GetParam();
    const Ergebnis e = Lauf(QString::fromUtf8(c.schritte).split(QLatin1Char(' ')));
    EXPECT_EQ(e.status, 1) << Zeigen(e);
    EXPECT_TRUE(e.fehler.contains(QString::fromUtf8(c.meldung))) << Zeigen(e);
    EXPECT_FALSE(e.fehler.contains(QStringLiteral("Recursive call"))) << Zeigen(e);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UnerreichbarerSchritt,
    ::testing::Values(
        // Module 25 hides its row 8; the keys must not land in row 7.
        Verweigert{"VerstecktesFeld", "--module 25 --type NumEdit_Koerper8=6 --dump NumEdit_Koerper7",
                   "--type: NumEdit_Koerper8 is hidden"},
        Verweigert{"GesperrtesFeld", "--module 1 --type Num_nFlaeche=5", "--type: Num_nFlaeche is disabled"},
        Verweigert{"NurLesbaresFeld",
                   "--module 1 --type Num_nAnzahl=6 --type Num_nDurchmesser=10 --type Num_nDurchmesser=5",
                   "--type: Num_nDurchmesser is read-only"},
        Verweigert{"UnbekanntesFeld", "--module 1 --type Num_gibtEsNicht=5", "unknown component Num_gibtEsNicht"},
        Verweigert{"VerstecktesFeldFokus", "--module 25 --focus NumEdit_Koerper8",
                   "--focus: NumEdit_Koerper8 is hidden"},
        Verweigert{"SeiteAusserhalb", "--module 1 --select NotebookN_Eck=7", "NotebookN_Eck has no row or page 7"},
        Verweigert{"SeiteNegativ", "--module 1 --select NotebookN_Eck=-1", "NotebookN_Eck has no row or page -1"},
        // The main window behind the open print form is out of reach.
        Verweigert{"MenueHinterDemDruckformular", "--click Drucken1 --click Drucken1",
                   "--click: Drucken1 is blocked by the open form Form2"},
        Verweigert{"FeldHinterDemDruckformular", "--module 1 --click Drucken1 --type Num_nAnzahl=6",
                   "--type: Num_nAnzahl is blocked by the open form Form2"}),
    [](const auto& info) { return std::string(info.param.name); });

// --help and -h print the steps and run nothing, even after other steps; a
// step left without its value still fails and points to the usage.
TEST_F(TreiberTest, HilfeNenntDieSchritte)
{
    for (const QStringList& argumente : {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")},
                                         QStringList{QStringLiteral("--module"), QStringLiteral("1"),
                                                     QStringLiteral("--help")}}) {
        const Ergebnis e = Lauf(argumente);
        EXPECT_EQ(e.status, 0) << Zeigen(e);
        EXPECT_TRUE(e.aus.startsWith(QStringLiteral("usage: snapshot"))) << Zeigen(e);
        for (const char* schritt : {"--lang", "--dpi", "--module", "--type", "--focus", "--click", "--key",
                                    "--select", "--dump", "--size", "--config", "--png", "--separator"})
            EXPECT_TRUE(e.aus.contains(QLatin1String(schritt))) << schritt;
        EXPECT_TRUE(e.fehler.isEmpty()) << Zeigen(e);
    }
    const Ergebnis ohneWert = Lauf({QStringLiteral("--module")});
    EXPECT_EQ(ohneWert.status, 2) << Zeigen(ohneWert);
    EXPECT_TRUE(ohneWert.fehler.contains(QStringLiteral("--module needs a value"))) << Zeigen(ohneWert);
    EXPECT_TRUE(ohneWert.fehler.contains(QStringLiteral("snapshot --help"))) << Zeigen(ohneWert);
}

// The program on a system whose decimal separator is ",": a value typed
// with "." shows with ","; the separator is asked for before anything else.
TEST_F(TreiberTest, KommaAlsSystemTrenner)
{
    const Ergebnis e = Lauf({"--separator", ",", "--module", "5", "--type", "NumEdit_Kreis_D=12.5", "--dump",
                             "NumEdit_Kreis_D", "--dump", "NumEdit_Kreis_Umfang"});
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    EXPECT_EQ(e.aus, QStringLiteral("12,500\n39,270\n")) << Zeigen(e);
    const Ergebnis falsch = Lauf({"--separator", ";"});
    EXPECT_EQ(falsch.status, 2) << Zeigen(falsch);
    EXPECT_TRUE(falsch.fehler.contains(QStringLiteral("--separator"))) << Zeigen(falsch);
}

// A fresh account: no Documents folder. The print form is reached by its
// controls' names, its title read, and the print lands in a new folder.
TEST_F(TreiberTest, DruckformularDrucktOhneDokumentenordner)
{
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    const Ergebnis e = Lauf({"--module", "1", "--type", "Num_nAnzahl=6", "--type", "Num_nDurchmesser=10",
                             "--click", "Drucken1", "--dump", "LabelDruck", "--dump", "ButtonbeginDrucken",
                             "--click", "ButtonbeginDrucken", "--dump", "Num_nFlaeche"},
                            heim.path());
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    EXPECT_FALSE(e.aus.contains(QStringLiteral("BOX:"))) << Zeigen(e);
    const QStringList zeilen = e.aus.split(QLatin1Char('\n'));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Regular polygon"))) << Zeigen(e);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Print"))) << Zeigen(e);
    // The form closed after printing: the main window's field is read again.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("64.952"))) << Zeigen(e);
    const QFileInfo pdf(heim.filePath(QStringLiteral("Documents/Calcuform.pdf")));
    ASSERT_TRUE(pdf.exists()) << Zeigen(e);
    QFile f(pdf.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

// Printing the position list twice in a row: the second opening of the print
// form comes after the first form's loop has returned, and shows the font
// size and margin chosen for the first print.
TEST_F(TreiberTest, PositionslisteZweimalDrucken)
{
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    const Ergebnis e = Lauf({"--module", "5", "--type", "NumEdit_Kreis_D=10", "--click", "BitBtnKreis",
                             "--click", "Drucken1", "--dump", "RadioGr_Schriftgr", "--dump", "NumEdit_Links",
                             "--click", "RadioGr_Schriftgr_12", "--type", "NumEdit_Links=30",
                             "--click", "ButtonbeginDrucken",
                             "--click", "Drucken1", "--dump", "RadioGr_Schriftgr", "--dump", "NumEdit_Links",
                             "--click", "ButtonbeginDrucken",
                             // Reached only when the second print closed its form.
                             "--click", "Drucken1", "--click", "ButtonABBRUCH"},
                            heim.path());
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    EXPECT_FALSE(e.fehler.contains(QStringLiteral("Recursive call"))) << Zeigen(e);
    EXPECT_FALSE(e.aus.contains(QStringLiteral("BOX:"))) << Zeigen(e);
    const QStringList zeilen = e.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 4) << Zeigen(e);
    // The first opening shows other choices than the ones made for the print.
    EXPECT_NE(zeilen[0], QStringLiteral("12"));
    EXPECT_NE(zeilen[1], QStringLiteral("30.0"));
    EXPECT_EQ(zeilen[2], QStringLiteral("12"));
    EXPECT_EQ(zeilen[3], QStringLiteral("30.0"));
    EXPECT_TRUE(QFileInfo::exists(heim.filePath(QStringLiteral("Documents/Calcuform.pdf")))) << Zeigen(e);
}

// The print form's angle page after a 5-5-6 triangle: alpha and beta are
// the same angle, and the text names the one chosen.
TEST_F(TreiberTest, WinkelseiteNenntDenGewaehltenWinkel)
{
    const Ergebnis e = Lauf({"--lang", "EN", "--module", "10", "--type", "NumEditSeiteA=5", "--type",
                             "NumEditSeiteB=5", "--type", "NumEditSeiteC=6", "--click", "Dreieck_GMG",
                             "--dump", "Edi_GTM", "--click", "Butt_GTM2", "--dump", "Label_GMG", "--dump",
                             "Edi_GTM", "--click", "ButtonABBRUCH"});
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    EXPECT_EQ(e.aus, QString::fromUtf8("Alpha = 53° 7′ 48″\nDecimal value of angle beta\nBeta = 53° 7′ 48″\n"))
        << Zeigen(e);
}

// Circle segment: NEW leaves nothing to carry and no body length for the
// next segment.
TEST_F(TreiberTest, KreisabschnittNachNeuOhneUebertrag)
{
    const Ergebnis e = Lauf({"--module", "11", "--type", "NumEditKA_Radius=10", "--type", "NumEditKR_Alpha=73.4",
                             "--type", "NumEdi_lang_kreisab=1000", "--click", "ButtonKrNeu", "--dump",
                             "NumEdi_lang_kreisab", "--click", "BitBtnKreisabschnitt"});
    EXPECT_EQ(e.status, 1) << Zeigen(e);
    EXPECT_EQ(e.aus, QStringLiteral("\n")) << Zeigen(e);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("button not clickable: BitBtnKreisabschnitt"))) << Zeigen(e);
}

// The English segment block names its two "without" areas apart, and its
// volumes are the full-precision areas times the length.
TEST_F(TreiberTest, KreisabschnittBlockEnglisch)
{
    const Ergebnis e = Lauf({"--lang", "EN", "--module", "11", "--type", "NumEditKA_Radius=10", "--type",
                             "NumEditKR_Alpha=73.4", "--type", "NumEdi_lang_kreisab=1000", "--click",
                             "BitBtnKreisabschnitt", "--dump", "RichEdi_POS"});
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    const QStringList z = e.aus.split(QLatin1Char('\n'));
    for (const char* zeile : {"Area without the circular segment:", "Volume without the circular segment:",
                              "Area without the circular sector:", "Volume without the circular sector:",
                              " Volume of the body = 16137.455", " Volume of the body = 298021.811",
                              " Volume of the body = 64053.584", " Volume of the body = 250105.682"})
        EXPECT_EQ(z.count(QString::fromUtf8(zeile)), 1) << zeile << "\n" << Zeigen(e);
}

// An obtuse angle at C puts the circumcentre below side c: its height is
// shown with its sign.
TEST_F(TreiberTest, UmkreisStumpferWinkelUnterDerSeite)
{
    const Ergebnis e = Lauf({"--module", "10", "--click", "Runden8", "--type", "NumEditSeiteA=2", "--type",
                             "NumEditGamma=120", "--type", "NumEditSeiteB=3", "--click", "Butt_Real_Umkreis",
                             "--dump", "NumEdi_Real1", "--dump", "NumEdi_Real3"});
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    EXPECT_EQ(e.aus, QStringLiteral("2.51661148\n-1.25830574\n")) << Zeigen(e);
}

// The up arrow of the print form's line width, as a user steps it.
TEST_F(TreiberTest, SpinEditMitPfeiltasteUndFokus)
{
    const Ergebnis e = Lauf({"--module", "24", "--type", "Num_nAnzahl=36", "--type", "Num_nInnkreis=40",
                             "--type", "Num_nAlpha=20", "--click", "Drucken1", "--focus", "SpinEdit_Druck",
                             "--key", "Up", "--key", "Up", "--dump", "SpinEdit_Druck", "--key", "Down", "--dump",
                             "SpinEdit_Druck", "--click", "ButtonABBRUCH"});
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    EXPECT_TRUE(e.aus.endsWith(QStringLiteral("5\n4\n"))) << Zeigen(e);
}

// Window measures from a damaged settings file: the window fits the
// driver's screen (1920 x 1200), a page with fields paints, and the next
// close stores a size in range.
struct Fenstermass {
    const char* name;
    const char* zeilen;
};

class FenstermassAusDatei : public TreiberTest, public ::testing::WithParamInterface<Fenstermass> {};

TEST_P(FenstermassAusDatei, FenstermassPasstAufDenBildschirm)
{
    QTemporaryDir konfig;
    ASSERT_TRUE(konfig.isValid());
    ASSERT_TRUE(QDir(konfig.path()).mkpath(QStringLiteral("Orlin")));
    const QString ini = konfig.filePath(QStringLiteral("Orlin/Calcuform Ultro.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Calcuform Ultro\\Optionen]\n") + GetParam().zeilen);
    }
    const QString bild = konfig.filePath(QStringLiteral("seite.png"));
    const Ergebnis e = Lauf({"--config", konfig.path(), "--module", "1", "--type", "Num_nAnzahl=6", "--png", bild,
                             "--dump", "Optionen"});
    ASSERT_EQ(e.status, 0) << Zeigen(e);
    EXPECT_TRUE(QFileInfo(bild).size() > 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Fenster=(\\d+)x(\\d+)")).match(e.aus);
    ASSERT_TRUE(m.hasMatch()) << Zeigen(e);
    const int breite = m.captured(1).toInt(), hoehe = m.captured(2).toInt();
    EXPECT_GE(breite, 150);
    EXPECT_GE(hoehe, 150);
    EXPECT_LE(breite, 1920);
    EXPECT_LE(hoehe, 1200);

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString gespeichert = QString::fromUtf8(f.readAll());
    for (const char* schluessel : {"HOCH", "BREIT"}) {
        const QRegularExpressionMatch w =
            QRegularExpression(QString::fromLatin1(schluessel) + QStringLiteral("=(-?\\d+)")).match(gespeichert);
        ASSERT_TRUE(w.hasMatch()) << schluessel << "\n" << gespeichert.toStdString();
        EXPECT_GE(w.captured(1).toInt(), 150) << schluessel;
        EXPECT_LE(w.captured(1).toInt(), 1920) << schluessel;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FenstermassAusDatei,
                         ::testing::Values(Fenstermass{"HochGroessterWert", "HOCH=2147483647\n"},
                                           Fenstermass{"BreitGroessterWert", "BREIT=2147483647\n"},
                                           Fenstermass{"BeideGroessterWert", "HOCH=2147483647\nBREIT=2147483647\n"},
                                           Fenstermass{"Negativ", "HOCH=-5\nBREIT=-2147483648\n"},
                                           Fenstermass{"Null", "HOCH=0\nBREIT=0\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
