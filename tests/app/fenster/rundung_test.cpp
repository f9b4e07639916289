// The rounding rewrite: which fields, from which stored values, and the text
// each gets. System separator pinned to "," here to show that the field texts
// keep the system separator.

#include "app/fenster/rundung.h"

#include "app/fenster/komponenten.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>

using namespace cf;

namespace {

// A field can have several rows that apply under different conditions, as NumEdit_Kreis_D does, so
// the name alone does not identify a row. Both must match, and Immer is assumed when no condition
// is given.
const RundungsFeld& FeldFuer(const char* name, RundungWann wann = RundungWann::Immer)
{
    for (const auto& f : RundungsFelder())
        if (std::strcmp(f.feld, name) == 0 && f.wann == wann)
            return f;
    // A misspelt name or wrong condition fails the test with the field's name instead of testing
    // some other row.
    throw std::runtime_error(std::string("no rounding row ") + name);
}

class RundungTest : public ::testing::Test {
protected:
    char alterTrenner = '.';
    void SetUp() override
    {
        ResetGemeinsam();
        G.Vollkreis360Aktiv = 1;
        // The separator is a setting outside G, so ResetGemeinsam is not relied on for it. It must
        // be read before it is overwritten, and TearDown puts it back for the tests that follow.
        alterTrenner = SystemDezimalTrenner();
        SetzeSystemDezimalTrenner(',');
    }
    void TearDown() override
    {
        SetzeSystemDezimalTrenner(alterTrenner);
        ResetGemeinsam();
    }
};

struct TextFall {
    const char* name;
    const char* feld;
    RundungWann wann;
    double gespeichert;     // written into the row's stored value (if it has one)
    bool gon;
    const char* alterText;
    const char* maske;
    // nullopt means that the rewrite supplies no new text, which is not the same as supplying an
    // empty one.
    std::optional<std::string> erwartet;
};

class RundungTextTest : public RundungTest, public ::testing::WithParamInterface<TextFall> {};

void SetzeGespeichert(const char* feld, double wert)
{
    // The rows read G; set the member behind the few fields the cases use.
    const std::string f = feld;
    // Fields not listed here leave G as it was reset. Their cases carry 0.0, and their result
    // comes from the old text alone.
    if (f == "Num_GL_D") G.LochkreisD = wert;
    else if (f == "Num_GL_Alpha") G.LochkreisAlpha = wert;
    else if (f == "NumEditAlpha") G.AlphaWinkel = wert;
    else if (f == "Num_TR_L1") G.Wert1 = wert;
    else if (f == "NumEdit_Kreis_D") G.KreisD = wert;
    else if (f == "NumEditGtoM_400") G.GradDezimal = wert;
}

TEST_P(RundungTextTest, NeuerText)
{
    const auto& c = GetParam();
    SetzeGespeichert(c.feld, c.gespeichert);
    // The flag in G means 360 degrees, so gon is its inverse.
    G.Vollkreis360Aktiv = c.gon ? 0 : 1;
    // A result must be present, because the gon field uses its stored value only then. The test
    // without a result follows below.
    G.ModulBerechnet = 1;
    EXPECT_EQ(RundungNeuerText(FeldFuer(c.feld, c.wann), c.alterText, c.maske, ','), c.erwartet);
}

using W = RundungWann;
// A stored value above zero wins over the text: 1/3 shown as 0,33 becomes 0,33333333, with digits
// the text no longer had. Zero or a negative value leaves the text as source, so 7,5 becomes
// 7,500. Stored angles are degrees and are multiplied by 400/360 for gon: 36 gives 40,000 and 60
// gives 66,6667.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RundungTextTest,
    ::testing::Values(
        TextFall{"GespeicherterWertGewinnt", "Num_GL_D", W::Immer, 12.3456789, false, "12,35", "0.0000", "12,3457"},
        TextFall{"Von2Auf8StellenAusGespeichert", "Num_TR_L1", W::Immer, 1.0 / 3.0, false, "0,33", "0.00000000",
                 "0,33333333"},
        TextFall{"NullUeberschreibtNicht", "Num_TR_L1", W::Immer, 0.0, false, "7,5", "0.000", "7,500"},
        TextFall{"NullUndLeerBleibtLeer", "Num_TR_L1", W::Immer, 0.0, false, "", "0.000", std::nullopt},
        TextFall{"NegativUeberschreibtNicht", "Num_TR_L1", W::Immer, -4.0, false, "2,25", "0.00", "2,25"},
        TextFall{"NullPolstertAuf8", "Num_TR_L1", W::Immer, 0.0, false, "2,25", "0.00000000", "2,25000000"},
        TextFall{"WinkelInGradBleibt", "NumEditAlpha", W::Modul9oder10, 36.0, false, "", "0.000", "36,000"},
        TextFall{"WinkelInGonUmgerechnet", "NumEditAlpha", W::Modul9oder10, 36.0, true, "40,000", "0.000", "40,000"},
        TextFall{"LochkreisTeilungInGon", "Num_GL_Alpha", W::Immer, 60.0, true, "66,67", "0.0000", "66,6667"},
        TextFall{"ChiVierStellenAb8", "Num_nChi", W::Immer, 0.0, false, "12,5", "0.00000000", "12,5000"},
        TextFall{"ChiMitMaskeUnter8", "Num_nChi", W::Immer, 0.0, false, "12,5", "0.00", "12,50"},
        TextFall{"NurTextNichtZahl", "NumEdit_nXmitte", W::Immer, 0.0, false, "abc", "0.00", std::nullopt},
        TextFall{"NurStellenBehaeltText", "NumEdi_Real1", W::Immer, 0.0, false, "1,2", "0.0000", std::nullopt},
        TextFall{"GonFeldAusGradDezimal", "NumEditGtoM_400", W::Modul19, 90.0, false, "", "0.000", "100,000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RundungTest, GonFeldOhneErgebnisFormatiertNurSeinenText)
{
    G.GradDezimal = 90.0;
    // With a result the stored 90 degrees would give 100,00. Without one the typed 12,5 is only
    // reformatted.
    G.ModulBerechnet = 0;
    EXPECT_EQ(RundungNeuerText(FeldFuer("NumEditGtoM_400", W::Modul19), "12,5", "0.00", ','), "12,50");
}

TEST_F(RundungTest, KreisfelderNachModul)
{
    // Two rows for one field, kept apart by the module, so that each module rounds from its own
    // stored value.
    const auto& kreis = FeldFuer("NumEdit_Kreis_D", W::Modul5);
    const auto& reck = FeldFuer("NumEdit_Kreis_D", W::Modul7oder8);
    EXPECT_TRUE(RundungGilt(kreis, 5, false));
    EXPECT_FALSE(RundungGilt(kreis, 6, false));
    EXPECT_TRUE(RundungGilt(reck, 8, false));
    EXPECT_FALSE(RundungGilt(reck, 5, false));
    // This row needs both module 18 and the last argument set. Module 18 alone is not enough.
    const auto& druck = FeldFuer("NumEdi_D12", W::Modul18Druck);
    EXPECT_TRUE(RundungGilt(druck, 18, true));
    EXPECT_FALSE(RundungGilt(druck, 18, false));
    EXPECT_TRUE(RundungGilt(FeldFuer("Num_TR_L1"), 50, false));
}

TEST_F(RundungTest, ChiFelderHoechstensVierStellenAb8)
{
    // The limit only lowers the count: 8 becomes 4, while 4 and 2 stay. Ordinary fields take all
    // 10.
    const auto& chi = FeldFuer("Num_GL_Chi");
    EXPECT_EQ(RundungKommastellen(chi, 4), 4);
    EXPECT_EQ(RundungKommastellen(chi, 8), 4);
    EXPECT_EQ(RundungKommastellen(chi, 2), 2);
    EXPECT_EQ(RundungKommastellen(FeldFuer("Num_TR_L1"), 10), 10);
}

TEST_F(RundungTest, MenuePunkteUndMasken)
{
    // Stops the test here if the entry is missing, since the next line dereferences the pointer.
    ASSERT_NE(RundungsPunktFuer(8), nullptr);
    EXPECT_STREQ(RundungsPunktFuer(8)->maske, "0.00000000");
    EXPECT_STREQ(RundungsPunktFuer(10)->menuePunkt, "Runden10");
    EXPECT_EQ(RundungsPunktFuer(5), nullptr);
    // Each entry holds its decimals twice, as a number and as a mask, and the two must agree.
    for (const auto& p : RundungsPunkte())
        EXPECT_EQ(MaskenKommastellen(p.maske), p.stellen) << p.menuePunkt;
}

// Every field the rewrite names is a numeric field of the window.
TEST_F(RundungTest, JedesFeldIstEinNumEditDesFensters)
{
    // A set, because fields with several rows must count once in the total below.
    std::set<std::string> felder;
    for (const auto& f : RundungsFelder()) {
        felder.insert(f.feld);
        const Komponente* k = FindeKomponente(f.feld);
        if (!k) {
            ADD_FAILURE() << f.feld << " is not in the component table";
            continue;
        }
        EXPECT_EQ(k->art, KompArt::NumEdit) << f.feld;
        // A row has a reader for a stored value exactly when its kind is Wert or Gon. The other
        // kinds work from the text alone.
        EXPECT_EQ(f.wert != nullptr, f.art == RundungArt::Wert || f.art == RundungArt::Gon) << f.feld;
    }
    // Counts distinct fields, not rows. Adding or removing a field in the table means changing
    // this number as well.
    EXPECT_EQ(felder.size(), 123u) << "result fields that take the decimals";
}

}  // namespace
