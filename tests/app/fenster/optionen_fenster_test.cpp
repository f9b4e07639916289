// The options file through the live window: what one window leaves behind at
// close, the next one starts with; a stored place on no screen is moved onto
// one; a maximised window opens maximised; a file that cannot be written
// does not stop the window from closing. And the same through two runs of
// the offscreen driver sharing one configuration folder.

#include "app/fenster/dienste.h"
#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "help/hh.h"
#include "help/hilfe_backend.h"
#include "platform/einstellungen.h"
#include "platform/testdienste.h"
#include "widgets/fokus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

namespace cf::test {
namespace {

void Warten()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        fokus::Abarbeiten();
    }
}

// Windows that share one options file, as two runs of the program do.
class OptionenUmgebung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        SetzeSystemDezimalTrenner('.');
        SetzeOptionenDatei(Datei());
        SetzeHilfeOrdner(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
        m_vorherHilfe = SetzeHilfeBackend(&m_hilfe);
        TForm1::SetzePixelProZollFuerTests(96);
    }
    void TearDown() override
    {
        m_form.reset();
        SetzeHilfeBackend(m_vorherHilfe);
        SetzeHilfeOrdner(QString());
        SetzeOptionenDatei(QString());
        TForm1::SetzePixelProZollFuerTests(0);
    }
    QString Datei() const { return m_ordner.filePath(QStringLiteral("Calcuform Ultro.ini")); }

    // A new run: fresh shared state, a new window reading the file.
    TForm1* Starten()
    {
        m_form.reset();
        ResetGemeinsam();
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        Warten();
        return m_form.get();
    }
    void Schliessen()
    {
        m_form->close();
        Warten();
    }
    void Schreiben(const char* name, const std::string& wert)
    {
        SettingsStore s(Datei());
        s.WriteString(AbschnittOptionen, name, wert);
        ASSERT_TRUE(s.Speichern());
    }
    bool Haken(const char* name) const { return m_form->Aktion(QString::fromLatin1(name))->isChecked(); }

    FakeMeldungen m_boxen;
    QTemporaryDir m_ordner;
    HilfeBackendAttrappe m_hilfe;
    HilfeBackend* m_vorherHilfe = nullptr;
    std::unique_ptr<TForm1> m_form;
};

TEST_F(OptionenUmgebung, ErsterStartMitVorgaben)
{
    TForm1* f = Starten();
    EXPECT_EQ(G.Sprache, "EN");
    EXPECT_TRUE(Haken("ENEnglisch1"));
    EXPECT_FALSE(Haken("DEDei1"));
    EXPECT_EQ(f->Aktion(QStringLiteral("Runden2"))->text(), QStringLiteral("Round &2 - 0.00"));
    EXPECT_TRUE(Haken("Runden3"));
    EXPECT_EQ(G.RundungsMaske, "0.000");
    EXPECT_TRUE(Haken("KommaAlsDezi"));
    EXPECT_FALSE(Haken("PunktAlsDezi"));
    EXPECT_EQ(G.DezimalTrenner, ",");
    EXPECT_TRUE(Haken("Vollkreis360"));
    EXPECT_FALSE(Haken("Vollkreis400"));
    EXPECT_EQ(G.VollkreisText, "90°");
    for (const char* taste : {"F02", "F07", "F011"}) {
        QAction* a = f->Aktion(QString::fromLatin1(taste));
        EXPECT_TRUE(a->text().isEmpty()) << taste;
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << taste;
    }
    EXPECT_EQ(f->Zentrum()->size(), QSize(1020, 716));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcuform Ultro 10.5"));
    EXPECT_TRUE(m_boxen.boxen.empty()) << m_boxen.boxen.front().text.toStdString();
}

TEST_F(OptionenUmgebung, ZweiLaeufeBehaltenDieOptionen)
{
    TForm1* f = Starten();
    f->Aktion(QStringLiteral("DEDei1"))->trigger();
    f->Aktion(QStringLiteral("Runden4"))->trigger();
    f->Aktion(QStringLiteral("PunktAlsDezi"))->trigger();
    f->Aktion(QStringLiteral("Vollkreis400"))->trigger();
    G.TastenBelegung[2] = "2.5";
    G.TastenBelegung[10] = "-12.75";
    f->resize(900, 650);
    Warten();
    Schliessen();
    ASSERT_TRUE(QFileInfo::exists(Datei()));

    f = Starten();
    EXPECT_EQ(G.Sprache, "DE");
    EXPECT_TRUE(Haken("DEDei1"));
    EXPECT_EQ(f->Aktion(QStringLiteral("Runden2"))->text(), QStringLiteral("Runden &2 - 0.00"));
    EXPECT_TRUE(Haken("Runden4"));
    EXPECT_FALSE(Haken("Runden3"));
    EXPECT_EQ(G.RundungsMaske, "0.0000");
    EXPECT_EQ(G.DezimalTrenner, ".");
    EXPECT_TRUE(Haken("PunktAlsDezi"));
    EXPECT_FALSE(Haken("KommaAlsDezi"));
    EXPECT_EQ(G.Vollkreis360Aktiv, 0);
    EXPECT_TRUE(Haken("Vollkreis400"));
    EXPECT_EQ(G.VollkreisText, "100 gon");
    EXPECT_EQ(f->size(), QSize(900, 650));
    EXPECT_EQ(f->Aktion(QStringLiteral("F03"))->text(), QStringLiteral("2.5"));
    EXPECT_EQ(f->Aktion(QStringLiteral("F011"))->text(), QStringLiteral("-12.75"));
    EXPECT_TRUE(f->Aktion(QStringLiteral("F02"))->text().isEmpty());

    // A second close writes the same size: the window does not grow by its
    // frame or menu bar from run to run.
    Schliessen();
    SettingsStore s(Datei());
    EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "BREIT", 0), 900);
    EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "HOCH", 0), 650);
    EXPECT_EQ(s.ReadString(AbschnittOptionen, "RUNDEN", ""), "4");
    EXPECT_EQ(s.ReadString(AbschnittOptionen, "WUNSCH", ""), "0");
    EXPECT_EQ(s.ReadString(AbschnittOptionen, "ALT", ""), "0");
    EXPECT_EQ(s.ReadString(AbschnittTasten, "F3", ""), "2.5");
    EXPECT_EQ(s.ReadString(AbschnittTasten, "F2", ""), "leer");
}

TEST_F(OptionenUmgebung, PlatzAufKeinemBildschirmWirdVerschoben)
{
    Schreiben("LINKS", "40000");
    Schreiben("OBEN", "-30000");
    Schreiben("BREIT", "400");
    Schreiben("HOCH", "100");
    TForm1* f = Starten();
    // The height is raised to 150 as stored heights always are.
    EXPECT_EQ(f->size(), QSize(400, 150));
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(f->geometry())) << f->x() << "," << f->y();
}

// Stored on a larger screen (1600 x 1200 against 1024 x 768, in proportion
// to this screen): the window opens whole on this one, its frame included,
// and is as large as the screen lets it be.
TEST_F(OptionenUmgebung, GrosserGespeichertPasstAufDenKleinerenBildschirm)
{
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    Schreiben("LINKS", std::to_string(schirm.width() * 300 / 1024));
    Schreiben("OBEN", std::to_string(schirm.height() * 200 / 768));
    Schreiben("BREIT", std::to_string(schirm.width() * 1600 / 1024));
    Schreiben("HOCH", std::to_string(schirm.height() * 1200 / 768));
    TForm1* f = Starten();
    const QRect aussen = f->frameGeometry();
    EXPECT_TRUE(schirm.contains(aussen))
        << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x" << aussen.height();
    EXPECT_EQ(aussen.size(), schirm.size());
}

TEST_F(OptionenUmgebung, MaximiertGespeichertOeffnetMaximiert)
{
    Schreiben("MAXI", "1");
    Schreiben("BREIT", "300");
    Schreiben("HOCH", "200");
    TForm1* f = Starten();
    EXPECT_TRUE(f->isMaximized());
}

TEST_F(OptionenUmgebung, MaximiertGeschlossenBehaeltDieNormaleGroesse)
{
    TForm1* f = Starten();
    const QSize normal = f->size();
    f->showMaximized();
    Warten();
    ASSERT_TRUE(f->isMaximized());
    Schliessen();
    const SettingsStore s(Datei());
    EXPECT_EQ(s.ReadString(AbschnittOptionen, "MAXI", ""), "1");
    EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "BREIT", 0), normal.width());
    EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "HOCH", 0), normal.height());
}

TEST_F(OptionenUmgebung, UnschreibbareDateiHaeltDasSchliessenNichtAuf)
{
    // The options file's folder is an ordinary file: nothing can be written.
    const QString sperre = m_ordner.filePath(QStringLiteral("kein-ordner"));
    {
        QFile f(sperre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SetzeOptionenDatei(sperre + QStringLiteral("/Calcuform Ultro.ini"));
    TForm1* f = Starten();
    f->close();
    Warten();
    EXPECT_EQ(f->FormCloseAnzahl(), 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(m_boxen.boxen.empty());
}

// ---- Two runs of the offscreen driver ---------------------------------------

QString Lauf(const QStringList& argumente)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/snapshot"));
    p.setArguments(argumente);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start();
    if (!p.waitForFinished(60000)) {
        p.kill();
        return QStringLiteral("TIMEOUT");
    }
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    if (p.exitCode() != 0)
        return QStringLiteral("EXIT %1: %2").arg(p.exitCode()).arg(fehler);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString OptionenZeile(const QString& ausgabe)
{
    for (const QString& z : ausgabe.split(QLatin1Char('\n')))
        if (z.startsWith(QLatin1String("OPTIONS:")))
            return z;
    return ausgabe;
}

TEST(OptionenSnapshot, ZweiLaeufeMitEinemKonfigurationsordner)
{
    ASSERT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/snapshot")))
        << "build the snapshot driver";
    QTemporaryDir konfig;
    ASSERT_TRUE(konfig.isValid());
    const QString ordner = konfig.path();

    // A fresh folder: the defaults, the window as designed.
    const QString erster = OptionenZeile(Lauf({"--config", ordner, "--dump", "Optionen"}));
    EXPECT_TRUE(erster.startsWith(QStringLiteral(
        "OPTIONS: Language=EN Runden=3 Trenner=, Vollkreis=360 Fenster=1020x")))
        << erster.toStdString();
    EXPECT_TRUE(erster.endsWith(QStringLiteral(" F2= F3= F11="))) << erster.toStdString();

    // The keys through the print form's assignment page (its fields show the
    // rounding's decimals), then the menus and the window size.
    const QString zweiter = Lauf({"--config", ordner, "--click", "FTastenbelegungeinstellen1", "--type",
                                  "NumEdit_F3=2.5", "--type", "NumEdit_F11=-4", "--click", "But_F_OK", "--click",
                                  "DEDei1", "--click", "Runden8", "--click", "PunktAlsDezi", "--click",
                                  "Vollkreis400", "--size", "880x640"});
    ASSERT_FALSE(zweiter.startsWith(QLatin1String("EXIT"))) << zweiter.toStdString();
    EXPECT_TRUE(zweiter.contains(QStringLiteral("BOX: Calcuform wurde auf \"DEUTSCH\" eingestellt.")))
        << zweiter.toStdString();

    const QString dritter = Lauf({"--config", ordner, "--dump", "Optionen"});
    EXPECT_EQ(OptionenZeile(dritter).toStdString(),
              "OPTIONS: Language=DE Runden=8 Trenner=. Vollkreis=400 Fenster=880x640 F2= F3=2.500 F11=-4.000")
        << dritter.toStdString();
}

}  // namespace
}  // namespace cf::test
