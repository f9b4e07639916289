// Page "GradMinute" through the live window: leaving a decimal or gon field
// converts, "Umwandeln" converts typed degrees, minutes and seconds; the
// fields disable each other while typing; the limits are refused field by
// field with German messages; NEU clears; a rounding change after a result
// re-formats the decimal fields only.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

// Checks the angle converter from both directions. A decimal or gon value converts as soon as its
// field is left, while degrees, minutes and seconds wait for the button or for a gon value typed
// beside them. Tests therefore choose between Tippen, which leaves the field, and
// TippenOhneVerlassen, which stays in it and shows what happens during typing alone. Results are
// read from the fields, the result line and G. Where a message box is expected, a FakeMeldungen
// object is created before the step that raises it, and its list is examined afterwards.
QString N(const char* s) { return QString::fromLatin1(s); }

class GradMinute : public SeitenTest {
protected:
    void Starten()
    {
        f->ToolKnopf(N("ToolButt_GtoM"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulGradMinute);
    }
    std::string Ergebnis() const { return f->Komp<QLineEdit>(N("Edi_GtoM"))->text().toStdString(); }
    QWidget* W(const char* name) const { return f->Widget(N(name)); }
};

TEST_F(GradMinute, LeavingTheDecimalFieldConverts)
{
    Starten();
    // 0.5 degrees are 30 minutes and no seconds, written with two digits as 00. A full circle of
    // 400 gon makes 12.5 / 0.9 = 13.889.
    Tippen("NumEditGtoM_Dezi", QStringLiteral("12.5"));
    EXPECT_EQ(Text("NumEditGtoM_Grad"), "12");
    EXPECT_EQ(Text("NumEditGtoM_Minute"), "30");
    EXPECT_EQ(Text("NumEditGtoM_Sekunde"), "00");
    EXPECT_EQ(Text("NumEditGtoM_400"), "13.889");
    EXPECT_EQ(Ergebnis(), "12° 30´ 00´´");
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_DOUBLE_EQ(G.GradDezimal, 12.5);
    EXPECT_TRUE(Feld("NumEditGtoM_Dezi")->isReadOnly());
    for (const char* n : {"NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde", "NumEditGtoM_400"})
        EXPECT_TRUE(Frei(n)) << n << ": enabled, read-only by the lock";
    EXPECT_EQ(QApplication::focusWidget(), W("ButtonGtoM_Neu"));
}

// English marks minutes and seconds with the prime and double prime; a
// change of language rewrites the result at once, and back.
TEST_F(GradMinute, MinutesAndSecondsMarksFollowTheLanguage)
{
    Starten();
    // Has to exist before the first language change and stay alive through the second, because
    // both raise a notice.
    FakeMeldungen boxen;  // the language items answer with a notice
    Tippen("NumEditGtoM_Dezi", QStringLiteral("45.5"));
    EXPECT_EQ(Ergebnis(), "45° 30´ 00´´");
    f->Aktion(N("ENEnglisch1"))->trigger();
    Abarbeiten();
    // Stops here if the switch did not take effect, so that the marks are not compared under the
    // wrong language.
    ASSERT_EQ(G.Sprache, "EN");
    EXPECT_EQ(Ergebnis(), "45° 30′ 00″");
    f->Aktion(N("DEDei1"))->trigger();
    Abarbeiten();
    EXPECT_EQ(Ergebnis(), "45° 30´ 00´´");
}

TEST_F(GradMinute, GonGivesDegrees)
{
    Starten();
    // 100 gon * 0.9 = 90 degrees, a value without minutes or seconds.
    Tippen("NumEditGtoM_400", QStringLiteral("100"));
    EXPECT_EQ(Text("NumEditGtoM_Dezi"), "90.000");
    EXPECT_EQ(Ergebnis(), "90° 00´ 00´´");
}

TEST_F(GradMinute, TypedDegreesMinutesSecondsConvertOnButton)
{
    Starten();
    // Leaving the degree field does not convert, because minutes and seconds may still follow. It
    // does shut the decimal field, so that two sources for one angle cannot be typed.
    Tippen("NumEditGtoM_Grad", QStringLiteral("45"));
    EXPECT_FALSE(Frei("NumEditGtoM_Dezi"));
    EXPECT_TRUE(Frei("NumEditGtoM_400")) << "gon keeps its state";
    Tippen("NumEditGtoM_Minute", QStringLiteral("30"));
    Tippen("NumEditGtoM_Sekunde", QStringLiteral("0"));
    Klick("ButtonUmwandeln");
    // 45 + 30 / 60 = 45.5 degrees, and 45.5 / 0.9 = 50.556 gon.
    EXPECT_EQ(Text("NumEditGtoM_Dezi"), "45.500");
    EXPECT_EQ(Text("NumEditGtoM_400"), "50.556");
    EXPECT_EQ(Ergebnis(), "45° 30´ 00´´");
    EXPECT_TRUE(Frei("NumEditGtoM_Dezi"));
}

TEST_F(GradMinute, DecimalValueDisablesTheWholeDegreeFields)
{
    Starten();
    // The focus stays in the field, so the disabling must come from the change of text and not
    // from leaving.
    TippenOhneVerlassen("NumEditGtoM_Dezi", QStringLiteral("5"));
    for (const char* n : {"NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde"})
        EXPECT_FALSE(Frei(n)) << n;
    // Emptying the text gives the three fields back at once, again without a change of focus.
    Feld("NumEditGtoM_Dezi")->setText(QString());
    for (const char* n : {"NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde"})
        EXPECT_TRUE(Frei(n)) << n;
}

TEST_F(GradMinute, FieldLengthsLimitTyping)
{
    Starten();
    TippenOhneVerlassen("NumEditGtoM_Grad", QStringLiteral("1234"));
    EXPECT_EQ(Text("NumEditGtoM_Grad"), "123");
    // The third key is dropped before the upper limit matters: 123 would be above 59, but 12
    // stands and is accepted.
    TippenOhneVerlassen("NumEditGtoM_Minute", QStringLiteral("123"));
    EXPECT_EQ(Text("NumEditGtoM_Minute"), "12");
}

TEST_F(GradMinute, SecondsRoundIntoTheNextDegreeAtEightDecimals)
{
    Starten();
    f->Runden8Click(nullptr);
    // 0.99999 degrees are 59.9994 minutes, and 0.9994 minutes are 59.96 seconds. These round to
    // 60, which has to carry through the minutes into 11 degrees instead of showing 60 seconds.
    Tippen("NumEditGtoM_Dezi", QStringLiteral("10.99999"));
    EXPECT_EQ(Ergebnis(), "11° 00´ 00´´");
}

TEST_F(GradMinute, NewClearsAndUnlocks)
{
    Starten();
    Tippen("NumEditGtoM_Dezi", QStringLiteral("12.5"));
    Klick("ButtonGtoM_Neu");
    for (const char* n : {"NumEditGtoM_Dezi", "NumEditGtoM_400", "NumEditGtoM_Grad", "NumEditGtoM_Minute",
                          "NumEditGtoM_Sekunde"}) {
        // Empty and enabled are both needed: a typed value had shut some of these fields, and NEU
        // must open the page for either way of input.
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_TRUE(Frei(n)) << n;
    }
    EXPECT_EQ(Ergebnis(), "");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(G.GradDezimal, 0);
    EXPECT_FALSE(Feld("NumEditGtoM_Dezi")->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), W("NumEditGtoM_Dezi"));
    // Nothing entered: the convert button does nothing.
    Klick("ButtonUmwandeln");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(Ergebnis(), "");
}

TEST_F(GradMinute, RoundingChangeAfterAResultReformatsTheDecimalFields)
{
    Starten();
    Tippen("NumEditGtoM_Dezi", QStringLiteral("12.5"));
    // 12.5 / 0.9 is 13.88889, so four decimals must show 13.8889. Formatting the displayed 13.889
    // again would give 13.8890, which is how this tells a kept value from a re-read text.
    f->Runden4Click(nullptr);
    Abarbeiten();
    EXPECT_EQ(Text("NumEditGtoM_Dezi"), "12.5000");
    EXPECT_EQ(Text("NumEditGtoM_400"), "13.8889");
    EXPECT_EQ(Text("NumEditGtoM_Sekunde"), "00");
    EXPECT_EQ(Ergebnis(), "12° 30´ 00´´");
    EXPECT_EQ(G.ModulBerechnet, 1);
}

TEST_F(GradMinute, CarryWritesTheDegreeMinuteBlock)
{
    Starten();
    Tippen("NumEditGtoM_Dezi", QStringLiteral("12.5"));
    Klick("BitBtn65");
    EXPECT_EQ(G.ModulNr, 100);
    EXPECT_EQ(f->Komp<QLineEdit>(N("Edi_POS_oben1"))->text().toStdString(), "Grad-Minuten-Grad");
    const QString text = f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText();
    // The degree and minute marks take several bytes in the source text, so these literals are
    // read as UTF-8 and not with N.
    EXPECT_TRUE(text.contains(QString::fromUtf8(" Winkel bei Vollkreis 360° = 12.500"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(" Grad = 12 | Minute = 30 | Sekunde = 00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(" Winkel = 12° 30´ 00´´"))) << text.toStdString();
}

// A gon value typed beside degrees, minutes and seconds: refused when no true
// angle rounds to both (the gon field, typed last, emptied and focused, the
// angle kept, nothing to carry), accepted as typed when one does.
struct GonNeben {
    const char* name;
    const char* sprache;
    // Decimals in force. Only 4 triggers a change of rounding in the test; 3 leaves the page as it
    // opened.
    int stellen;
    const char* grad;
    // An empty text here or in sekunde means the field is never touched, which differs from a
    // typed 0.
    const char* minute;
    const char* sekunde;
    const char* gon;
    const char* meldung;  // "" when accepted
};

class GradMinuteGonNeben : public GradMinute, public ::testing::WithParamInterface<GonNeben> {};

TEST_P(GradMinuteGonNeben, DisagreeingGonIsRefusedAgreeingGonStandsAsTyped)
{
    const GonNeben& c = GetParam();
    G.Sprache = c.sprache;
    Starten();
    if (c.stellen == 4)
        f->Runden4Click(nullptr);
    FakeMeldungen boxen;
    Tippen("NumEditGtoM_Grad", QString::fromLatin1(c.grad));
    if (*c.minute)
        Tippen("NumEditGtoM_Minute", QString::fromLatin1(c.minute));
    if (*c.sekunde)
        Tippen("NumEditGtoM_Sekunde", QString::fromLatin1(c.sekunde));
    // The gon value comes last because leaving its field starts the comparison with the angle
    // typed before.
    Tippen("NumEditGtoM_400", QString::fromLatin1(c.gon));
    if (*c.meldung == '\0') {
        EXPECT_TRUE(boxen.boxen.empty());
        EXPECT_EQ(G.ModulBerechnet, 1);
        // The gon field keeps the typed text even where the exact conversion differs from it
        // beyond the shown decimals.
        EXPECT_EQ(Text("NumEditGtoM_400"), c.gon) << "a typed value is never replaced";
        EXPECT_TRUE(Frei("BitBtn65"));
        return;
    }
    // Must stop the test on a missing box, since the lines below read the first entry.
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8(c.meldung))) << boxen.boxen[0].text.toStdString();
    EXPECT_EQ(boxen.boxen[0].caption, G.Sprache == "EN" ? "Error message" : "Fehlermeldung");
    EXPECT_EQ(Text("NumEditGtoM_400"), "");
    EXPECT_EQ(QApplication::focusWidget(), W("NumEditGtoM_400"));
    EXPECT_EQ(Text("NumEditGtoM_Grad"), c.grad);
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(Ergebnis(), "");
    EXPECT_FALSE(Frei("BitBtn65")) << "nothing to carry";
    EXPECT_FALSE(Feld("NumEditGtoM_Grad")->isReadOnly());
    // The angle converts on its own afterwards.
    Klick("ButtonUmwandeln");
    EXPECT_EQ(G.ModulBerechnet, 1);
}

// 45° 30´ 15´´ stands for any angle from 14.5 to 15.5 seconds, which is 50.56003 to 50.56034 gon.
// At four decimals 50.5600 covers values up to 50.56005 and 50.5603 covers those from 50.56025, so
// both overlap that range. 50.5604 starts at 50.56035 and just misses it. Without minutes and
// seconds, 45 degrees are exactly 50 gon, so 51 is refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GradMinuteGonNeben,
    ::testing::Values(
        GonNeben{"Dms45_30_15_Gon50", "DE", 3, "45", "30", "15", "50.000",
                 "Der Winkel in gon paßt nicht zum Winkel in Grad !"},
        GonNeben{"Dms45_30_15_Gon50_EN", "EN", 3, "45", "30", "15", "50.000",
                 "The angle in gon does not match the angle in degrees!"},
        GonNeben{"Dms45_Gon51", "DE", 3, "45", "", "", "51.000", "Der Winkel in gon paßt nicht zum Winkel in Grad !"},
        GonNeben{"Dms45_Gon50", "DE", 3, "45", "", "", "50.000", ""},
        GonNeben{"Dms45_30_15_Gon50_560", "EN", 3, "45", "30", "15", "50.560", ""},
        GonNeben{"Dms45_30_15_LowEdge", "DE", 4, "45", "30", "15", "50.5600", ""},
        GonNeben{"Dms45_30_15_HighEdge", "DE", 4, "45", "30", "15", "50.5603", ""},
        GonNeben{"Dms45_30_15_OneUnitOver_EN", "EN", 4, "45", "30", "15", "50.5604",
                 "The angle in gon does not match the angle in degrees!"}),
    [](const ::testing::TestParamInfo<GonNeben>& i) { return std::string(i.param.name); });

struct Grenze {
    const char* name;
    const char* sprache;
    // Name of the field typed into; the same field is expected to be emptied on a refusal.
    const char* feld;
    const char* getippt;
    const char* meldung;  // "" for none
};

class GradMinuteGrenze : public GradMinute, public ::testing::WithParamInterface<Grenze> {};

TEST_P(GradMinuteGrenze, RefusedFieldByFieldInTheLanguage)
{
    const Grenze& g = GetParam();
    G.Sprache = g.sprache;
    Starten();
    FakeMeldungen boxen;
    // The limit acts during typing, so the field is not left and no conversion mixes with the
    // check.
    TippenOhneVerlassen(g.feld, QString::fromLatin1(g.getippt));
    if (*g.meldung == '\0') {
        EXPECT_TRUE(boxen.boxen.empty());
        EXPECT_EQ(Text(g.feld), g.getippt);
        return;
    }
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen[0].text.contains(QString::fromUtf8(g.meldung))) << boxen.boxen[0].text.toStdString();
    // The whole entry goes, not just the digit that broke the limit: after 1000 the field does not
    // fall back to 100.
    EXPECT_EQ(Text(g.feld), "");
}

// The pairs sit on both sides of each limit: 999 and 1000 for decimal degrees, 59 and 60 for
// minutes. For whole degrees 999 is the largest entry that its three characters allow, so there is
// no refused partner.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GradMinuteGrenze,
    ::testing::Values(Grenze{"Decimal999", "DE", "NumEditGtoM_Dezi", "999", ""},
                      Grenze{"Decimal1000", "DE", "NumEditGtoM_Dezi", "1000", "Maximal 999 eingeben !"},
                      Grenze{"Decimal1000_EN", "EN", "NumEditGtoM_Dezi", "1000", "Enter at most 999!"},
                      Grenze{"Gon1000", "DE", "NumEditGtoM_400", "1000", "Maximal 999 eingeben !"},
                      Grenze{"Degrees999", "DE", "NumEditGtoM_Grad", "999", ""},
                      Grenze{"Minutes59", "DE", "NumEditGtoM_Minute", "59", ""},
                      Grenze{"Minutes60", "DE", "NumEditGtoM_Minute", "60", "Maximal 59 eingeben !"},
                      Grenze{"Seconds60_EN", "EN", "NumEditGtoM_Sekunde", "60", "Enter at most 59!"}),
    [](const ::testing::TestParamInfo<Grenze>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf::test
