// The two help files built beside the program: every context number the
// program can ask for has a topic in both, in the file's own language.

#include "help/hilfe_datei.h"
#include "hilfe_test_hilfen.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

using namespace cf;

QString Datei(const char* name) { return test::BauOrdner() + QLatin1Char('/') + QLatin1String(name); }

QString Seite(const QUrl& url)
{
    QFile f(QLatin1Char(':') + url.path());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The list is data: the window's own collection of contexts can be fed to
// the same check.
class HilfeAbdeckungTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HilfeAbdeckungTest, JederKontextHatEinThema)
{
    const QString pfad = Datei(GetParam());
    ASSERT_TRUE(QFileInfo::exists(pfad)) << pfad.toStdString();
    const QList<int> fehlend = KontexteOhneThema(pfad, ProgrammHilfeKontexte());
    QStringList text;
    for (int k : fehlend)
        text << QString::number(k);
    EXPECT_TRUE(fehlend.isEmpty()) << "no topic for: " << text.join(QStringLiteral(", ")).toStdString();
}

TEST_P(HilfeAbdeckungTest, PruefungFindetFehlendeThemen)
{
    // The check itself must fail for a context without a topic and for a
    // file that is not there.
    const QString pfad = Datei(GetParam());
    EXPECT_EQ(KontexteOhneThema(pfad, {1003, 4711, 1000, 0}), QList<int>({4711, 0}));
    EXPECT_EQ(KontexteOhneThema(pfad + QStringLiteral(".fehlt"), {1003}), QList<int>({1003}));
}

INSTANTIATE_TEST_SUITE_P(Dateien, HilfeAbdeckungTest, ::testing::Values("Calcuform.rcc", "EN_Calcuform.rcc"),
                         [](const auto& info) {
                             return info.param[0] == 'E' ? std::string("English") : std::string("German");
                         });

TEST(HilfeDatei, ListeDecktDieKontexteDesProgramms)
{
    const QList<int> k = ProgrammHilfeKontexte();
    for (int kontext : {1, 2, 19, 20, 21, 28, 32, 33, 1000, 1001, 1003, 1027, 1028, 1033})
        EXPECT_TRUE(k.contains(kontext)) << kontext;
}

TEST(HilfeDatei, SpracheUndThemaJeDatei)
{
    const auto de = HilfeDatei::Laden(Datei("Calcuform.rcc"));
    const auto en = HilfeDatei::Laden(Datei("EN_Calcuform.rcc"));
    ASSERT_TRUE(de && en);
    EXPECT_EQ(de->Sprache(), QStringLiteral("DE"));
    EXPECT_EQ(en->Sprache(), QStringLiteral("EN"));
    EXPECT_TRUE(Seite(de->ThemaUrl(1003)).contains(QStringLiteral("<h1>Lochkreis</h1>")));
    EXPECT_TRUE(Seite(en->ThemaUrl(1003)).contains(QStringLiteral("<h1>Regular bolt circle</h1>")));
    EXPECT_TRUE(Seite(de->ThemaUrl(1033)).contains(QStringLiteral("<h1>Drucken</h1>")));
    EXPECT_TRUE(Seite(en->ThemaUrl(1033)).contains(QStringLiteral("<h1>Printing</h1>")));
    // Both registered at once, under different roots.
    EXPECT_NE(de->ThemaUrl(1003), en->ThemaUrl(1003));
    // Loading again reuses the registration.
    EXPECT_EQ(HilfeDatei::Laden(Datei("Calcuform.rcc"))->ThemaUrl(1003), de->ThemaUrl(1003));
}

TEST(HilfeDatei, JedeSeiteHatTitelUndLinksFuehrenZuSeitenDerDatei)
{
    for (const char* name : {"Calcuform.rcc", "EN_Calcuform.rcc"}) {
        const auto datei = HilfeDatei::Laden(Datei(name));
        ASSERT_TRUE(datei) << name;
        for (int k : datei->Kontexte()) {
            const QUrl url = datei->ThemaUrl(k);
            const QString html = Seite(url);
            EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << name << " " << k;
            const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
            for (auto m = link.globalMatch(html); m.hasNext();) {
                const QString ziel = url.resolved(QUrl(m.next().captured(1))).path();
                EXPECT_TRUE(QFileInfo::exists(QLatin1Char(':') + ziel)) << name << " " << ziel.toStdString();
            }
        }
    }
}

TEST(HilfeDatei, KeineResourceDateiWirdAbgelehnt)
{
    QTemporaryFile kaputt;
    ASSERT_TRUE(kaputt.open());
    kaputt.write("keine Ressource");
    kaputt.close();
    EXPECT_FALSE(HilfeDatei::Laden(kaputt.fileName()));
}

}  // namespace
