// A change of the rounding while the user is still typing a set: part of it
// typed at one rounding, the rounding lowered or raised, the rest typed. The
// rounding only chooses the decimals shown: every value keeps the digits it
// was typed with, in its field and in the carried position-list block, and a
// value typed before the change counts with the rounding it was typed at, so
// a true set is accepted whatever the order of typing and rounding.

#include "app/seiten/schritte.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace cf::test {
namespace {

struct TippFall {
    const char* name;
    int vorher;                       // the rounding the first part is typed at
    std::vector<Schritt> ersterTeil;
    int danach;                       // the rounding the rest is typed at
    std::vector<Schritt> zweiterTeil;
    // The typed fields and what was typed there.
    std::vector<std::pair<const char*, const char*>> getippt;
    const char* uebertrag;            // the carry button, enabled once a result stands
    // A computed field and what it reads at the end (nullptr: not checked).
    const char* ergebnisFeld = nullptr;
    const char* ergebnis = nullptr;
    // The page's inputs keep their text through a change of the rounding:
    // each reads in the format it was typed in.
    bool textBleibt = false;
};

// The rounding a field was typed at.
int GetipptBei(const TippFall& c, const char* feld)
{
    for (const Schritt& s : c.zweiterTeil)
        if (s.name && std::string(s.name) == feld)
            return c.danach;
    return c.vorher;
}

void PrintTo(const TippFall& c, std::ostream* os) { *os << c.name; }

// The number stands in the text on its own, not as part of a longer one.
bool ZahlSteht(const std::string& text, const std::string& zahl)
{
    const auto ziffer = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; };
    for (size_t p = text.find(zahl); p != std::string::npos; p = text.find(zahl, p + 1)) {
        const bool vorn = p == 0 || !ziffer(text[p - 1]);
        const bool hinten = p + zahl.size() == text.size() || !ziffer(text[p + zahl.size()]);
        if (vorn && hinten)
            return true;
    }
    return false;
}

class RundungBeimTippen : public SchrittTest, public ::testing::WithParamInterface<std::tuple<TippFall, bool>> {
protected:
    void TearDown() override { G.Sprache = "DE"; }
    FakeMeldungen boxen;
};

TEST_P(RundungBeimTippen, EveryTypedValueStaysAsTypedAndTheTrueSetIsAccepted)
{
    const auto& [c, englisch] = GetParam();
    englisch ? f->ENEnglisch1Click(nullptr) : f->DEDei1Click(nullptr);
    Abarbeiten();
    boxen.boxen.clear();  // the notice of the switch
    RundungWaehlen(f, c.vorher);
    Abarbeiten();
    Ausfuehren(c.ersterTeil);
    RundungWaehlen(f, c.danach);
    Abarbeiten();
    Ausfuehren(c.zweiterTeil);
    ASSERT_TRUE(boxen.boxen.empty()) << boxen.boxen[0].text.toStdString();
    ASSERT_TRUE(Frei(c.uebertrag)) << "no result";

    // Shown at the finer of the two roundings, every digit typed is back.
    const int ende = std::max(c.vorher, c.danach);
    RundungWaehlen(f, ende);
    Abarbeiten();
    const auto wieGetippt = [&](const char* feld, const char* text) {
        return FormatiereZahl(*TextZuZahl(text, '.'), c.textBleibt ? GetipptBei(c, feld) : ende, '.');
    };
    for (const auto& [feld, text] : c.getippt)
        EXPECT_EQ(Text(feld), wieGetippt(feld, text)) << feld;
    if (c.ergebnisFeld)
        EXPECT_EQ(Text(c.ergebnisFeld), c.ergebnis);

    // The block reads each value as typed: in the format of the end, or,
    // in worked formulas written before the rounding was raised, in the
    // format it was typed in; never cut to fewer digits than typed.
    Klick(c.uebertrag);
    const std::string block = f->Komp<QTextEdit>(QStringLiteral("RichEdi_POS"))->toPlainText().toStdString();
    for (const auto& [feld, text] : c.getippt) {
        const std::string getipptesFormat = FormatiereZahl(*TextZuZahl(text, '.'), GetipptBei(c, feld), '.');
        EXPECT_TRUE(ZahlSteht(block, wieGetippt(feld, text)) || ZahlSteht(block, getipptesFormat))
            << feld << " = " << wieGetippt(feld, text) << " in\n" << block;
        if (GetipptBei(c, feld) > c.danach) {
            const std::string gekuerzt = FormatiereZahl(*TextZuZahl(text, '.'), c.danach, '.');
            EXPECT_FALSE(ZahlSteht(block, gekuerzt)) << feld << " cut to " << gekuerzt << " in\n" << block;
        }
    }
    EXPECT_TRUE(boxen.boxen.empty());
}

// clang-format off
std::vector<TippFall> Faelle()
{
    return {
        // Lowered before the rest is typed: the four decimals typed stay.
        {"AnnulusLowered", 4, {W("ToolButt_Kreisring"), T("NumEdit_Kreis_D", "10.1234")},
         2, {T("NumEdit_Kreis_Umfang", "6.23")},
         {{"NumEdit_Kreis_D", "10.1234"}, {"NumEdit_Kreis_Umfang", "6.23"}}, "BitBtnKreis"},
        {"RectangleRaised", 2, {W("ToolButt_Rechteck"), T("NumEditReck_a", "40.12")},
         4, {T("NumEdit_Kreis_D", "25.7666")},
         {{"NumEditReck_a", "40.12"}, {"NumEdit_Kreis_D", "25.7666"}}, "BitBtnKreis"},
        {"RightTriangleLowered", 4, {W("ToolButt_RD"), O("NumEditSeiteA", "3.1234")},
         2, {O("NumEditSeiteB", "4.77"), B("NumEditSeiteC")},
         {{"NumEditSeiteA", "3.1234"}, {"NumEditSeiteB", "4.77"}}, "BitBtnDreieck"},
        {"AnyTriangleRaised", 2, {W("ToolButt_SD"), O("NumEditSeiteA", "3.12"), O("NumEditSeiteB", "4.77")},
         4, {O("NumEditSeiteC", "5.2345"), B("NumEditAlpha")},
         {{"NumEditSeiteA", "3.12"}, {"NumEditSeiteB", "4.77"}, {"NumEditSeiteC", "5.2345"}}, "BitBtnDreieck"},
        {"CircleSegmentLowered", 4, {W("ToolButt_Kreisab"), O("NumEditKA_Radius", "10.1234")},
         2, {T("NumEditKR_Alpha", "60.12")},
         {{"NumEditKA_Radius", "10.1234"}, {"NumEditKR_Alpha", "60.12"}}, "BitBtnKreisabschnitt"},
        {"EllipseLowered", 4, {W("ToolButt_Ellipse"), T("Num_nAnzahl", "36"), T("Num_nInnkreis", "40.1234")},
         2, {T("Num_nAlpha", "20.77")},
         {{"Num_nInnkreis", "40.1234"}, {"Num_nAlpha", "20.77"}}, "BitBtnNeck"},
        {"BoltCircleLowered", 4, {W("ToolButt_Lochkreis"), T("Num_GL_Chi", "12.3456"), T("Num_GL_Anzahl", "6")},
         2, {T("Num_GL_D", "100.12")},
         {{"Num_GL_Chi", "12.3456"}, {"Num_GL_D", "100.12"}}, "BitBtn_GL_in_POS"},
        {"DegreeMinuteRaised", 2, {W("ToolButt_GtoM"), T("NumEditGtoM_Grad", "45"), T("NumEditGtoM_Minute", "30")},
         4, {T("NumEditGtoM_Sekunde", "15"), T("NumEditGtoM_400", "50.5602")},
         {{"NumEditGtoM_400", "50.5602"}}, "BitBtn65"},
        {"DevelopmentLowered", 4,
         {W("ToolButt_Abwicklung"), T("Num_ChiAbwik", "0"), T("NumEdit_Abwik_Teilung", "8"),
          T("NumEdit_Abwik_D", "100.1234")},
         2, {T("NumEdit_Abwik_Alpha", "30.25")},
         {{"NumEdit_Abwik_D", "100.1234"}, {"NumEdit_Abwik_Alpha", "30.25"}}, "BitBtnAB_in_pos"},
        // D typed at two decimals stands for 99.995 to 100.005: a
        // circumference typed at four after the change fits some of them.
        {"DevelopmentDiameterRaisedThenCircumference", 2,
         {W("ToolButt_Abwicklung"), T("Num_ChiAbwik", "0"), T("NumEdit_Abwik_Teilung", "8"),
          T("NumEdit_Abwik_D", "100")},
         4, {T("NumEdit_Abwik_Umfang", "314.165"), T("NumEdit_Abwik_Alpha", "30")},
         {{"NumEdit_Abwik_D", "100"}, {"NumEdit_Abwik_Umfang", "314.165"}, {"NumEdit_Abwik_Alpha", "30"}},
         "BitBtnAB_in_pos"},
        {"DensityLowered", 4, {W("ToolButt_Dichte"), L("ListBoxDichte", 1), T("Num_Dichte_A", "10.1234")},
         2, {T("Num_Dichte_H", "2.77")},
         {{"Num_Dichte_A", "10.1234"}, {"Num_Dichte_H", "2.77"}}, "BitBtnDichte"},
        {"TrapezeLowered", 4, {W("ToolButt_Trapez"), T("Num_TR_L1", "10.1234")},
         2, {T("Num_TR_L2", "6.25"), T("Num_TR_Breit", "4")},
         {{"Num_TR_L1", "10.1234"}, {"Num_TR_L2", "6.25"}, {"Num_TR_Breit", "4"}}, "BitBtnTrapez"},
        {"CirclesAndLinesLowered", 4, {W("ToolButt_Riemen"), T("Num_Riem_D1", "40.1234")},
         2, {T("Num_Riem_D2", "20.25"), T("Num_Riem_L", "60.5")},
         {{"Num_Riem_D1", "40.1234"}, {"Num_Riem_D2", "20.25"}, {"Num_Riem_L", "60.5"}}, "BitBtnRiemen1",
         nullptr, nullptr, true},
        // The belt typed at two decimals, the rounding raised, the last
        // diameter typed at four: the pulleys of the two-decimal values
        // clear each other, and the four-decimal D2 lies among them.
        {"BeltRaisedBeforeTheLastDiameter", 2,
         {W("ToolButt_Riem"), T("NumEdi_RiemL", "368.26"), T("NumEdi_riemlang", "1891.43"), T("NumEdi_D1zu", "0.99")},
         4, {T("NumEdi_RiemD2", "366.52")},
         {{"NumEdi_RiemL", "368.26"}, {"NumEdi_riemlang", "1891.43"}, {"NumEdi_D1zu", "0.99"},
          {"NumEdi_RiemD2", "366.52"}}, "BitBtn63"},
        {"BeltLowered", 4, {W("ToolButt_Riem"), T("NumEdi_RiemD1", "100.1234")},
         2, {T("NumEdi_RiemD2", "200.25"), T("NumEdi_RiemL", "300")},
         {{"NumEdi_RiemD1", "100.1234"}, {"NumEdi_RiemD2", "200.25"}, {"NumEdi_RiemL", "300"}}, "BitBtn63"},
        // The volume from the diameter as typed, 50.1234, not from 50.12.
        {"TruncatedConeLowered", 4, {W("ToolButt_Kegelstumpf"), O("NumEdit_Koerper1", "50.1234")},
         2, {O("NumEdit_Koerper2", "30"), T("NumEdit_Koerper3", "40")},
         {{"NumEdit_Koerper1", "50.1234"}, {"NumEdit_Koerper2", "30"}, {"NumEdit_Koerper3", "40"}}, "BitBtnKoerper",
         "NumEdit_Koerper7", "51480.8309"},
    };
}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Seiten, RundungBeimTippen, ::testing::Combine(::testing::ValuesIn(Faelle()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_EN" : "_DE");
                         });

}  // namespace
}  // namespace cf::test
