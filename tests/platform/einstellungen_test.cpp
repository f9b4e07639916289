// The options file: key layout, text encoding of values, lenient reading of
// damaged files, and a failed write that leaves the old file intact.

#include "platform/einstellungen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>
#include <string>

using cf::AbschnittOptionen;
using cf::AbschnittTasten;
using cf::SettingsStore;

namespace {

// Checks the options store against files in a temporary folder, and the text-to-integer conversion
// against a table. Values are written through one store and saved with Speichern, then read from
// the file's bytes or through a second store on the same path, so a value still held in memory
// cannot pass for a saved one. Damaged or hand-made contents must be in place before the store
// that reads them is constructed.
class EinstellungenTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Names the file without creating it or its folder, so a test can start from nothing.
    QString pfad() const { return dir.path() + "/Orlin/Calcuform Ultro.ini"; }

    void schreibeDatei(const QByteArray& inhalt) const
    {
        // QFile does not create folders, so the parent must exist before the file is opened.
        QDir().mkpath(dir.path() + "/Orlin");
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // A file that is missing or cannot be opened gives an empty array, not a failure.
    QByteArray liesDatei() const
    {
        QFile f(pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(EinstellungenTest, StandardPfadLiegtImKonfigurationsordnerUnterOrlin)
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Only the path is compared. No store is opened on it, so the user's real options stay
    // untouched.
    EXPECT_EQ(SettingsStore::StandardPfad(), ordner + "/Orlin/Calcuform Ultro.ini");
}

TEST_F(EinstellungenTest, OhneDateiGibtJederWertSeineVorgabe)
{
    SettingsStore s(pfad());
    // ReadText takes no default: nullopt tells a missing key from one that is present.
    EXPECT_EQ(s.ReadText(AbschnittOptionen, "LINKS"), std::nullopt);
    EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "RUNDEN", 3), 3);
    EXPECT_TRUE(s.ReadBool(AbschnittOptionen, "WUNSCH", true));
    EXPECT_EQ(s.ReadString(AbschnittTasten, "F2", "leer"), "leer");
    EXPECT_FALSE(QFile::exists(pfad())) << "reading must not create the file";
}

TEST_F(EinstellungenTest, DateiHatDieAbschnitteDerRegistryUndWerteAlsText)
{
    {
        SettingsStore s(pfad());
        s.WriteInteger(AbschnittOptionen, "LINKS", -12);
        s.WriteBool(AbschnittOptionen, "WUNSCH", true);
        s.WriteBool(AbschnittOptionen, "MAXI", false);
        s.WriteString(AbschnittOptionen, "Language", "DE");
        s.WriteString(AbschnittTasten, "F2", "2,5");
        s.WriteString(AbschnittTasten, "F11", "leer");
        ASSERT_TRUE(s.Speichern());
    }
    const QString text = QString::fromUtf8(liesDatei());
    EXPECT_TRUE(text.contains("[Calcuform Ultro\\Optionen]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Calcuform Ultro\\Tasten]\n"));
    // The line ends on both sides prove that the key fills its line, with no quotes and no blanks
    // round the equals sign.
    EXPECT_TRUE(text.contains("\nLINKS=-12\n"));
    EXPECT_TRUE(text.contains("\nWUNSCH=1\n"));
    EXPECT_TRUE(text.contains("\nMAXI=0\n"));
    EXPECT_TRUE(text.contains("\nLanguage=DE\n"));
    // The comma must stay unquoted, since an INI writer such as QSettings would put quotes round
    // this value.
    EXPECT_TRUE(text.contains("\nF2=2,5\n"));

    // A new store has to read everything back from the file.
    SettingsStore wieder(pfad());
    EXPECT_EQ(wieder.ReadInteger(AbschnittOptionen, "LINKS", 0), -12);
    EXPECT_EQ(wieder.ReadString(AbschnittTasten, "F2", ""), "2,5");
    EXPECT_EQ(wieder.ReadString(AbschnittTasten, "F11", ""), "leer");
}

TEST_F(EinstellungenTest, SchaeltWerteAusDerHandGeschriebenenDatei)
{
    // Mixes a comment line, both kinds of line end and blanks round key and value. "  OBEN = 40 "
    // must still give 40, and "en" keeps its small letters.
    schreibeDatei("; von Hand\n[Calcuform Ultro\\Optionen]\r\n  OBEN = 40 \r\nLanguage=en\n");
    SettingsStore s(pfad());
    EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "OBEN", 0), 40);
    EXPECT_EQ(s.ReadString(AbschnittOptionen, "Language", "EN"), "en");
}

// A damaged file never stops the program: readable lines count, the rest
// reads as defaults, and the next save writes a clean file.
TEST_F(EinstellungenTest, MuellUndAbgeschnitteneDateiWerdenNachsichtigGelesen)
{
    // The length is given because the text starts with a zero byte; without it the array would end
    // before its first character.
    QByteArray muell("\x00\xff\xfe garbage [[[ ==\n?? = ??\n", 27);
    muell += "[Calcuform Ultro\\Optionen]\nLINKS=17\nnur text ohne gleich\nRUNDEN=8\nHOCH=7";
    schreibeDatei(muell);
    {
        SettingsStore s(pfad());
        EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "LINKS", 0), 17);
        EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "RUNDEN", 3), 8);
        EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "HOCH", 0), 7) << "last line without line end";
        EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "BREIT", 555), 555);
        // Changing one value must keep the others that were readable: LINKS is still 17 after the
        // save.
        s.WriteInteger(AbschnittOptionen, "BREIT", 800);
        ASSERT_TRUE(s.Speichern());
    }
    SettingsStore wieder(pfad());
    EXPECT_EQ(wieder.ReadInteger(AbschnittOptionen, "BREIT", 0), 800);
    EXPECT_EQ(wieder.ReadInteger(AbschnittOptionen, "LINKS", 0), 17);
    EXPECT_FALSE(QString::fromUtf8(liesDatei()).contains("garbage"));
}

TEST_F(EinstellungenTest, AbgeschnittenerAbschnittskopfVerliertNurSeineWerte)
{
    // The last section head has no closing bracket. F2 stands in the complete section before it
    // and must survive, while RUNDEN falls back to its default.
    schreibeDatei("[Calcuform Ultro\\Tasten]\nF2=5\n[Calcuform Ultro\\Opti");
    SettingsStore s(pfad());
    EXPECT_EQ(s.ReadString(AbschnittTasten, "F2", "leer"), "5");
    EXPECT_EQ(s.ReadInteger(AbschnittOptionen, "RUNDEN", 3), 3);
}

// The temporary file of a safe write is the file name plus 7 characters; with
// a name of 249 characters it exceeds the 255 the file system allows while
// the file itself (and its lock file) can exist. The write must fail and the
// old file must be left exactly as it was. Works as root too, unlike a
// read-only folder.
TEST_F(EinstellungenTest, FehlgeschlagenesSchreibenLaesstDieAlteDateiStehen)
{
    // 245 characters plus ".ini" make 249; with the 7 added for the temporary file that is 256,
    // one more than allowed.
    const QString name = QString(245, QChar('a')) + ".ini";
    const QString langerPfad = dir.path() + "/" + name;
    {
        QFile f(langerPfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << "file system refuses 249-character names";
        f.write("[Calcuform Ultro\\Optionen]\nRUNDEN=4\n");
    }
    {
        SettingsStore s(langerPfad);
        // 10 differs from the stored 4, so even a partial overwrite would show in the comparison
        // below.
        s.WriteInteger(AbschnittOptionen, "RUNDEN", 10);
        EXPECT_FALSE(s.Speichern());
    }
    QFile f(langerPfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as raw bytes, because a store would also accept a file that had merely been rewritten
    // in another form.
    EXPECT_EQ(f.readAll(), QByteArray("[Calcuform Ultro\\Optionen]\nRUNDEN=4\n"));
}

TEST_F(EinstellungenTest, OrdnerNichtAnlegbarMeldetFehlerOhneAbsturz)
{
    QFile sperre(dir.path() + "/Orlin");
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));  // a file where the folder should be
    sperre.close();
    // Constructing the store and setting a value must work even with this path; the failure
    // appears only as the result of Speichern.
    SettingsStore s(pfad());
    s.WriteInteger(AbschnittOptionen, "LINKS", 1);
    EXPECT_FALSE(s.Speichern());
}

// An empty erwartet means the text must be refused, not read as 0.
struct ZahlFall {
    const char* name;
    const char* text;
    std::optional<int> erwartet;
};

class GanzzahlTest : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(GanzzahlTest, NurGanzeZahlenIm32BitBereich)
{
    EXPECT_EQ(cf::GanzzahlAusText(GetParam().text), GetParam().erwartet);
}

// Blanks outside the number are accepted, inside it they are not. 2147483648 is one above the
// largest int and must be refused instead of wrapping. The smallest value is written as
// -2147483647 - 1 because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texte, GanzzahlTest,
    ::testing::Values(ZahlFall{"Ziffern", "1020", 1020}, ZahlFall{"Negativ", "-35", -35},
                      ZahlFall{"Plus", "+8", 8}, ZahlFall{"BlanksAussen", " 12\t", 12},
                      ZahlFall{"Groesste", "2147483647", 2147483647},
                      ZahlFall{"Kleinste", "-2147483648", -2147483647 - 1},
                      ZahlFall{"Ueberlauf", "2147483648", std::nullopt},
                      ZahlFall{"SehrLang", "99999999999999999999999", std::nullopt},
                      ZahlFall{"Dezimal", "12.5", std::nullopt}, ZahlFall{"Komma", "12,5", std::nullopt},
                      ZahlFall{"Hex", "0x10", std::nullopt}, ZahlFall{"Leer", "", std::nullopt},
                      ZahlFall{"NurVorzeichen", "-", std::nullopt}, ZahlFall{"ZifferUndText", "3a", std::nullopt},
                      ZahlFall{"BlankInnen", "1 0", std::nullopt}, ZahlFall{"Wort", "true", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EinstellungenTest, BoolIstJedeZahlUngleichNull)
{
    // Covers both signs, zero, a word and an empty value.
    schreibeDatei("[Calcuform Ultro\\Optionen]\nA=1\nB=0\nC=7\nD=-1\nE=ja\nF=\n");
    SettingsStore s(pfad());
    const std::string o = AbschnittOptionen;
    EXPECT_TRUE(s.ReadBool(o, "A", false));
    EXPECT_FALSE(s.ReadBool(o, "B", true));
    EXPECT_TRUE(s.ReadBool(o, "C", false));
    EXPECT_TRUE(s.ReadBool(o, "D", false));
    // E is read with both defaults: getting each one back shows that the word itself decides
    // nothing.
    EXPECT_TRUE(s.ReadBool(o, "E", true)) << "malformed reads as the default";
    EXPECT_FALSE(s.ReadBool(o, "E", false));
    EXPECT_FALSE(s.ReadBool(o, "F", false));
}

}  // namespace
