// Stored options -> program state: defaults, bounds, corrections, malformed
// values, damaged files, the save/load round trip, and the window placement.

#include "app/fenster/optionen.h"

#include "core/gemeinsam.h"
#include "platform/einstellungen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>

using namespace cf;

namespace {

// The window passed to every load here as the fallback. Cases with no file, with unreadable
// numbers or with a garbage file expect exactly this rectangle back. The order is left, top,
// width, height, while the file names the height HOCH and the width BREIT, so the two are easily
// swapped.
const FensterRechteck Aktuell{250, 60, FensterDesignBreite, FensterDesignHoehe};

// Each object owns its own temporary directory, which QTemporaryDir removes on destruction. It
// must therefore outlive any store opened on its path, and no test can see the options of another.
class SpeicherDatei {
public:
    QTemporaryDir dir;
    QString pfad() const { return dir.path() + "/Orlin/Calcuform Ultro.ini"; }
    void schreibe(const QByteArray& inhalt) const
    {
        // QFile creates a missing file but not a missing directory. Without this step the write
        // would not happen and the case would run as if it were a first start.
        QDir().mkpath(dir.path() + "/Orlin");
        QFile f(pfad());
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt);
    }
    // A file that cannot be opened gives an empty array, so the content checks of the round trip
    // fail with a message.
    QByteArray lies() const
    {
        QFile f(pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// One file content with its own checks. A case states only the fields it is about, because the
// check is a function and not a complete expected Optionen.
struct LadeFall {
    const char* name;
    const char* inhalt;  // file content; nullptr: no file (first run)
    std::function<void(const Optionen&)> pruefe;
};

class OptionenLadenTest : public ::testing::TestWithParam<LadeFall> {};

TEST_P(OptionenLadenTest, GespeicherteWerteWerdenZumZustand)
{
    SpeicherDatei datei;
    // With nullptr not even the directory is created, so the store gets a path where nothing
    // exists. That is different from an empty file.
    if (GetParam().inhalt)
        datei.schreibe(GetParam().inhalt);
    SettingsStore speicher(datei.pfad());
    GetParam().pruefe(OptionenAusSpeicher(speicher, Aktuell));
}

// Adds the section header in front of the key lines. The result is a temporary, which is why texts
// built with it are stored in named constants before a case takes c_str().
std::string Optionen_(const std::string& zeilen) { return "[Calcuform Ultro\\Optionen]\n" + zeilen; }

// The check is variadic because its statements contain commas outside parentheses, as in a braced
// list, which the preprocessor would otherwise split into further arguments. The lambda captures
// nothing, so checks can use only their parameter o and names of namespace scope.
#define FALL(name, inhalt, ...) LadeFall{name, inhalt, [](const Optionen& o) { __VA_ARGS__; }}

// Kept alive for the cases below (gtest copies the parameters, not the texts).
const std::string Taste25 = "[Calcuform Ultro\\Tasten]\nF5=1234567890123456789012345\nF11=Öl 0,91 kg/dm³ Dichte xyz\n";
// F2 to F11 land in tasten[0] to tasten[9]. Only -0,5 (F9, index 7) and 12. (F10, index 8)
// survive: one leading minus and one separator are accepted, even with no digit after it. Words,
// nan, inf, an exponent, a second separator, a doubled or trailing minus and a lone minus all
// become "leer".
const std::string TastenOhneZahl =
    "[Calcuform Ultro\\Tasten]\nF2=nan\nF3=inf\nF4=1e308\nF5=Dichte\nF6=1,2,3\nF7=--4\nF8=4-\nF9=-0,5\nF10=12.\n"
    "F11=-\n";
// The two ends of a 32-bit int. The height is kept as it is, since loading has no upper bound,
// while the negative width is raised to the minimum of 150.
const std::string Riesig = Optionen_("HOCH=2147483647\nBREIT=-2147483648\n");
// Both sizes lie below the minimum of 150, the width by just one, so the bound is tested from
// directly beneath. Hoch150 sits exactly on it.
const std::string Hoch100 = Optionen_("HOCH=100\nBREIT=149\n");
const std::string Hoch150 = Optionen_("HOCH=150\nBREIT=150\n");
// An unreadable size must give the current window's size. Were it read as 0, the minimum would
// turn it into 150 and the comparison with Aktuell would fail. A fraction, a hexadecimal number
// and an empty value count as unreadable too.
const std::string Ungueltig = Optionen_("LINKS=abc\nOBEN=12.5\nHOCH=\nBREIT=0x400\nRUNDEN=vier\nWUNSCH=ja\nMAXI=x\nALT=\n");

// The decimals 2, 4, 8 and 10 are accepted, and the neighbours 1, 5, 9 and 11 fall back to 3. The
// language is cut to two characters but otherwise kept: ENGLISH gives EN, en stays en, and a
// present but empty key stays empty, whereas a missing key gives EN. Keys count only under the
// full section name, so the same key under either half of it changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, OptionenLadenTest,
    ::testing::Values(
        FALL("ErsterLauf", nullptr,
             EXPECT_EQ(o.fenster, Aktuell); EXPECT_EQ(o.runden, 3); EXPECT_TRUE(o.kommaFuerKopien);
             EXPECT_FALSE(o.maximiert); EXPECT_TRUE(o.vollkreis360); EXPECT_EQ(o.sprache, "EN");
             for (const auto& t : o.tasten) EXPECT_EQ(t, "leer")),
        FALL("AlleWerteGesetzt",
             "[Calcuform Ultro\\Optionen]\nLINKS=-20\nOBEN=30\nHOCH=500\nBREIT=700\nRUNDEN=10\nWUNSCH=0\n"
             "MAXI=1\nALT=0\nLanguage=DE\n[Calcuform Ultro\\Tasten]\nF2=2,5\nF11=-4\n",
             EXPECT_EQ(o.fenster, (FensterRechteck{-20, 30, 700, 500})); EXPECT_EQ(o.runden, 10);
             EXPECT_FALSE(o.kommaFuerKopien); EXPECT_TRUE(o.maximiert); EXPECT_FALSE(o.vollkreis360);
             EXPECT_EQ(o.sprache, "DE"); EXPECT_EQ(o.tasten[0], "2,5"); EXPECT_EQ(o.tasten[9], "-4");
             EXPECT_EQ(o.tasten[1], "leer")),
        FALL("Hoehe100WirdZu150", Hoch100.c_str(),
             EXPECT_EQ(o.fenster.hoehe, 150); EXPECT_EQ(o.fenster.breite, 150)),
        FALL("Hoehe150BleibtStehen", Hoch150.c_str(),
             EXPECT_EQ(o.fenster.hoehe, 150); EXPECT_EQ(o.fenster.breite, 150)),
        FALL("Runden2", "[Calcuform Ultro\\Optionen]\nRUNDEN=2\n", EXPECT_EQ(o.runden, 2)),
        FALL("Runden4", "[Calcuform Ultro\\Optionen]\nRUNDEN=4\n", EXPECT_EQ(o.runden, 4)),
        FALL("Runden8", "[Calcuform Ultro\\Optionen]\nRUNDEN=8\n", EXPECT_EQ(o.runden, 8)),
        FALL("Runden1Gibt3", "[Calcuform Ultro\\Optionen]\nRUNDEN=1\n", EXPECT_EQ(o.runden, 3)),
        FALL("Runden5Gibt3", "[Calcuform Ultro\\Optionen]\nRUNDEN=5\n", EXPECT_EQ(o.runden, 3)),
        FALL("Runden9Gibt3", "[Calcuform Ultro\\Optionen]\nRUNDEN=9\n", EXPECT_EQ(o.runden, 3)),
        FALL("Runden11Gibt3", "[Calcuform Ultro\\Optionen]\nRUNDEN=11\n", EXPECT_EQ(o.runden, 3)),
        FALL("RundenNegativGibt3", "[Calcuform Ultro\\Optionen]\nRUNDEN=-2\n", EXPECT_EQ(o.runden, 3)),
        FALL("SpracheDE", "[Calcuform Ultro\\Optionen]\nLanguage=DE\n", EXPECT_EQ(o.sprache, "DE")),
        FALL("SpracheKleinEn", "[Calcuform Ultro\\Optionen]\nLanguage=en\n", EXPECT_EQ(o.sprache, "en")),
        FALL("SpracheENGLISHWirdEN", "[Calcuform Ultro\\Optionen]\nLanguage=ENGLISH\n", EXPECT_EQ(o.sprache, "EN")),
        FALL("SpracheLeer", "[Calcuform Ultro\\Optionen]\nLanguage=\n", EXPECT_EQ(o.sprache, "")),
        FALL("Taste25ZeichenWird20", Taste25.c_str(),
             EXPECT_EQ(o.tasten[3], "12345678901234567890");
             EXPECT_EQ(o.tasten[9], "leer") << "a text is no value a field could hold"),
        FALL("TasteOhneZahlIstLeer", TastenOhneZahl.c_str(),
             for (int k : {0, 1, 2, 3, 4, 5, 6}) EXPECT_EQ(o.tasten[k], "leer") << "F" << k + 2;
             EXPECT_EQ(o.tasten[7], "-0,5"); EXPECT_EQ(o.tasten[8], "12."); EXPECT_EQ(o.tasten[9], "leer")),
        FALL("FensterMassAmGroesstenWert", Riesig.c_str(),
             EXPECT_EQ(o.fenster.hoehe, 2147483647) << "bounded by the screen when placed";
             EXPECT_EQ(o.fenster.breite, 150)),
        FALL("BoolAlsZahlUngleichNull", "[Calcuform Ultro\\Optionen]\nWUNSCH=5\nMAXI=-1\nALT=2\n",
             EXPECT_TRUE(o.kommaFuerKopien); EXPECT_TRUE(o.maximiert); EXPECT_TRUE(o.vollkreis360)),
        FALL("UngueltigeWerteGebenVorgaben", Ungueltig.c_str(),
             EXPECT_EQ(o.fenster, Aktuell); EXPECT_EQ(o.runden, 3); EXPECT_TRUE(o.kommaFuerKopien);
             EXPECT_FALSE(o.maximiert); EXPECT_TRUE(o.vollkreis360)),
        FALL("MuellDatei", "\x01\x02\xff\xfe\n[[[[\n==\nLINKS\n", EXPECT_EQ(o.fenster, Aktuell);
             EXPECT_EQ(o.runden, 3); EXPECT_EQ(o.sprache, "EN")),
        FALL("AbgeschnitteneDatei", "[Calcuform Ultro\\Optionen]\nRUNDEN=8\nLanguage=D",
             EXPECT_EQ(o.runden, 8); EXPECT_EQ(o.sprache, "D"); EXPECT_EQ(o.tasten[0], "leer")),
        FALL("FremderAbschnittZaehltNicht", "[Calcuform Ultro]\nRUNDEN=8\n[Optionen]\nRUNDEN=4\n",
             EXPECT_EQ(o.runden, 3))),
    [](const auto& info) { return std::string(info.param.name); });

#undef FALL

// OptionenAnwenden writes into the global G, which all tests of the process share. Resetting
// before and after keeps a test independent of its predecessors and leaves nothing behind for its
// successors.
class OptionenZustandTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGemeinsam(); }
    void TearDown() override { ResetGemeinsam(); }
};

TEST_F(OptionenZustandTest, SpracheWaehltEnglischNurBeiGenauEN)
{
    // EN comes first and nothing is reset in between, so the en after it must actively switch
    // English off again.
    for (const auto& [code, englisch] :
         std::initializer_list<std::pair<const char*, bool>>{{"EN", true}, {"en", false}, {"DE", false}, {"", false}, {"FR", false}}) {
        Optionen o;
        o.sprache = code;
        OptionenAnwenden(o);
        EXPECT_EQ(Englisch(), englisch) << code;
    }
}

TEST_F(OptionenZustandTest, AnwendenSetztGemeinsameWerte)
{
    Optionen o;
    o.kommaFuerKopien = false;
    o.vollkreis360 = false;
    o.runden = 8;
    // The options count the keys from 0 and G counts them from 1, so tasten[2] must arrive in
    // TastenBelegung[3].
    o.tasten[2] = "7,5";
    OptionenAnwenden(o);
    EXPECT_EQ(G.DezimalTrenner, ".");
    EXPECT_EQ(G.Vollkreis360Aktiv, 0);
    EXPECT_EQ(G.VollkreisText, "100 gon");
    EXPECT_EQ(G.RundungsMaske, "0.00000000");
    EXPECT_EQ(G.TastenBelegung[3], "7,5");
    EXPECT_EQ(G.TastenBelegung[1], "leer");
}

// Save at close, load at the next start: the same options, and a window of
// the same client size at the same place (it must not grow run by run).
TEST_F(OptionenZustandTest, SpeichernUndLadenGibtDenselbenZustand)
{
    SpeicherDatei datei;
    // The state is set directly in G, because OptionenAusZustand takes only the window and the
    // maximised flag as arguments and gets the rest from there.
    G.Sprache = "DE";
    G.DezimalTrenner = ".";
    G.Vollkreis360Aktiv = 0;
    G.RundungsMaske = "0.0000";
    for (int k = 1; k <= TastenAnzahl; ++k)
        G.TastenBelegung[k] = "leer";
    G.TastenBelegung[1] = "12,75";
    G.TastenBelegung[10] = "-3";
    // Left and top differ from Aktuell, so falling back to the current window could not pass for a
    // successful load. The negative left also shows that the sign survives the file.
    const FensterRechteck fenster{-40, 25, 900, 640};
    {
        // The inner scope destroys the store before the file is read back, so the text checked
        // below is what remains after closing.
        SettingsStore speicher(datei.pfad());
        ASSERT_TRUE(OptionenInSpeicher(speicher, OptionenAusZustand(fenster, false)));
    }
    const QByteArray text = datei.lies();
    // The line break belongs to the searched text: RUNDEN=4 alone would also match RUNDEN=40.
    EXPECT_TRUE(text.contains("WUNSCH=0\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("ALT=0\n"));
    EXPECT_TRUE(text.contains("MAXI=0\n"));
    EXPECT_TRUE(text.contains("RUNDEN=4\n"));

    // The first pass reads the file saved above, the second reads what the first pass wrote. A
    // frame added to the size on saving or loading would show up here.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SettingsStore speicher(datei.pfad());
        const Optionen o = OptionenAusSpeicher(speicher, Aktuell);
        EXPECT_EQ(o.fenster, fenster);
        const FensterStart start = StartFenster(o, 1.0);
        EXPECT_EQ(start.rechteck, fenster);
        // Without this reset the checks below could pass on values left over from before the load.
        ResetGemeinsam();
        OptionenAnwenden(o);
        EXPECT_EQ(G.Sprache, "DE");
        EXPECT_EQ(G.DezimalTrenner, ".");
        EXPECT_EQ(G.Vollkreis360Aktiv, 0);
        EXPECT_EQ(G.RundungsMaske, "0.0000");
        EXPECT_EQ(G.TastenBelegung[1], "12,75");
        EXPECT_EQ(G.TastenBelegung[10], "-3");
        // The next close writes what was loaded.
        ASSERT_TRUE(OptionenInSpeicher(speicher, OptionenAusZustand(start.rechteck, false)));
    }
}

TEST_F(OptionenZustandTest, RundungAusMaske)
{
    // The zeros after the point are counted, but only a number of decimals that loading accepts is
    // returned. Five decimals and an empty mask both give the default of 3.
    EXPECT_EQ(RundenAusMaske("0.00"), 2);
    EXPECT_EQ(RundenAusMaske("0.0000000000"), 10);
    EXPECT_EQ(RundenAusMaske("0.00000"), 3);
    EXPECT_EQ(RundenAusMaske(""), 3);
}

TEST(StartFensterTest, MaximiertOeffnetMitSkalierterNormalgroesse)
{
    Optionen o;
    o.fenster = {10, 20, 300, 200};
    o.maximiert = true;
    // While maximised, the stored 300 x 200 is ignored and only the position 10, 20 is kept.
    const FensterStart s = StartFenster(o, 1.25);
    EXPECT_TRUE(s.maximieren);
    EXPECT_EQ(s.rechteck, (FensterRechteck{10, 20, 1025, 793}));  // trunc(1.25 x 820), trunc(1.25 x 635)
    o.maximiert = false;
    // Without the maximised flag the stored rectangle comes back unscaled, even at a factor of
    // 1.25. Scaling it here would enlarge the window on each start.
    EXPECT_EQ(StartFenster(o, 1.25).rechteck, o.fenster);
}

struct BildschirmFall {
    const char* name;
    FensterRechteck fenster;
    std::vector<FensterRechteck> bildschirme;
    FensterRechteck erwartet;
    // Last and zero by default, so that cases without a frame can leave it out.
    FensterRahmen rahmen{};
};

class FensterAufBildschirmTest : public ::testing::TestWithParam<BildschirmFall> {};

TEST_P(FensterAufBildschirmTest, FensterPasstAufDenBildschirm)
{
    const BildschirmFall& fall = GetParam();
    const FensterRechteck r = FensterAufBildschirm(fall.fenster, fall.bildschirme, fall.rahmen);
    EXPECT_EQ(r, fall.erwartet);
}

const FensterRechteck Haupt{0, 0, 1920, 1080};
// Begins at x = 1920, exactly where Haupt ends, and is smaller, so the expected size reveals which
// screen was chosen.
const FensterRechteck Rechts{1920, 0, 1280, 1024};
const FensterRechteck Klein{0, 0, 1024, 768};
// A title bar of 24 pixels and borders of one.
const FensterRahmen Rahmen{1, 24, 1, 1};

// A window is first shrunk to its screen, then moved just far enough to fit: 1920 - 1020 = 900 for
// the left, 1080 - 716 = 364 for the top. The screen with the largest overlap wins, so the window
// at 3150 ends at 3200 - 1020 = 2180. With the frame, Klein leaves 1024 - 1 - 1 = 1022 by 768 - 24
// - 1 = 743. At the largest int, position plus size no longer fits an int. With no screens the
// rectangle is returned unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FensterAufBildschirmTest,
    ::testing::Values(
        BildschirmFall{"GanzSichtbar", {100, 100, 1020, 716}, {Haupt}, {100, 100, 1020, 716}},
        BildschirmFall{"RechtsUeberDenRand", {1800, 50, 1020, 716}, {Haupt}, {900, 50, 1020, 716}},
        BildschirmFall{"ZweiterBildschirmFehlt", {2200, 100, 1020, 716}, {Haupt}, {900, 100, 1020, 716}},
        BildschirmFall{"ZweiterBildschirmDa", {2100, 100, 1020, 716}, {Haupt, Rechts}, {2100, 100, 1020, 716}},
        BildschirmFall{"ObenAusserhalb", {100, -300, 1020, 716}, {Haupt}, {100, 0, 1020, 716}},
        BildschirmFall{"WeitLinksAusserhalb", {-5000, 400, 1020, 716}, {Haupt}, {0, 364, 1020, 716}},
        BildschirmFall{"NurRandSichtbar", {1880, 100, 1020, 716}, {Haupt}, {900, 100, 1020, 716}},
        BildschirmFall{"GroesserAlsBildschirm", {-100, -100, 3000, 2000}, {Haupt}, {0, 0, 1920, 1080}},
        BildschirmFall{"HoeheAmGroesstenWert", {100, 100, 1020, 2147483647}, {Haupt}, {100, 0, 1020, 1080}},
        BildschirmFall{"BreiteAmGroesstenWert", {100, 100, 2147483647, 716}, {Haupt}, {0, 100, 1920, 716}},
        BildschirmFall{"GroesseAufDemZweiten", {2000, 10, 5000, 5000}, {Haupt, Rechts}, {1920, 0, 1280, 1024}},
        BildschirmFall{"AmMeistenUeberlappt", {3150, -200, 1020, 716}, {Haupt, Rechts}, {2180, 0, 1020, 716}},
        BildschirmFall{"KeinBildschirm", {-5000, -5000, 1020, 716}, {}, {-5000, -5000, 1020, 716}},
        // Stored on a large screen, opened on a small one: whole, frame included.
        BildschirmFall{"GrossAufKleinem", {300, 200, 1600, 1200}, {Klein}, {0, 0, 1024, 768}},
        BildschirmFall{"GrossAufKleinemMitRahmen", {300, 200, 1600, 1200}, {Klein}, {1, 24, 1022, 743}, Rahmen},
        BildschirmFall{"TitelleisteUeberDemRand", {0, 0, 1000, 700}, {Klein}, {1, 24, 1000, 700}, Rahmen},
        BildschirmFall{"MitRahmenGanzDrin", {1, 24, 1022, 743}, {Klein}, {1, 24, 1022, 743}, Rahmen}),
    [](const auto& info) { return std::string(info.param.name); });

// An unbound key is "leer" in the state and an empty field on screen, and the two functions
// translate in opposite directions. Field text is cut to 20 characters, the same limit that
// loading applies.
TEST(FunktionstastenTest, AnzeigeUndSpeichernDerBelegung)
{
    EXPECT_EQ(TastenAnzeigeText("leer"), "");
    EXPECT_EQ(TastenAnzeigeText("2,5"), "2,5");
    EXPECT_EQ(TastenAnzeigeText("Leer"), "Leer") << "only exactly \"leer\" is unbound";
    EXPECT_EQ(TastenBelegungAusFeld(""), "leer");
    EXPECT_EQ(TastenBelegungAusFeld("-4"), "-4");
    EXPECT_EQ(TastenBelegungAusFeld("1234567890123456789012345"), "12345678901234567890");
}

struct VollkreisFall {
    const char* name;
    bool neu360, aktiv360;
    int modulNr;
    // In the cases this decides only for module 3: visible it asks, hidden it switches without
    // asking.
    bool notebookSichtbar;
    VollkreisSchritt erwartet;
};

class VollkreisTest : public ::testing::TestWithParam<VollkreisFall> {};

TEST_P(VollkreisTest, FrageNurWoWinkelStehenUndNurBeiWechsel)
{
    const auto& f = GetParam();
    EXPECT_EQ(VollkreisUmschaltenPruefen(f.neu360, f.aktiv360, f.modulNr, f.notebookSichtbar), f.erwartet);
}

// The same unit gives Nichts even for modules 10 and 1, which ask on a real change, so the
// comparison of units has to come before the module. Module 23 covers the change towards 360, the
// other changes go towards gon.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VollkreisTest,
    ::testing::Values(VollkreisFall{"GleicheEinheitDreieck", true, true, 10, true, VollkreisSchritt::Nichts},
                      VollkreisFall{"GleicheEinheitGon", false, false, 1, true, VollkreisSchritt::Nichts},
                      VollkreisFall{"DreieckFragt", false, true, 10, true, VollkreisSchritt::Fragen},
                      VollkreisFall{"VieleckFragt", false, true, 1, true, VollkreisSchritt::Fragen},
                      VollkreisFall{"TrapezFragt", true, false, 23, true, VollkreisSchritt::Fragen},
                      VollkreisFall{"EllipseFragt", false, true, 24, true, VollkreisSchritt::Fragen},
                      VollkreisFall{"LochkreisOhneFrage", false, true, 2, true, VollkreisSchritt::Umschalten},
                      VollkreisFall{"AbwicklungSichtbarFragt", false, true, 3, true, VollkreisSchritt::Fragen},
                      VollkreisFall{"AbwicklungVerstecktOhneFrage", false, true, 3, false, VollkreisSchritt::Umschalten},
                      VollkreisFall{"StartseiteOhneFrage", false, true, 50, false, VollkreisSchritt::Umschalten}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
