// Page "Dichte" through the live window: set-up in both languages, the list
// choice, the forward and the reverse computation with their recomputes, the
// unit captions, the key and Enter rules of the volume field, NEW, the
// rounding change and the carry.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/hilfekontext.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace cf::test {
namespace {

// Works the density page as a user would: a material is picked from the list, values are typed,
// and the fields are compared with hand-worked figures. Area and height give the volume and the
// weights, a weight alone gives the volume back; G.ModulBerechnet tells which way was taken, and
// the fields are locked until NEW is clicked. Starten must come first, since it opens the page,
// and a switch to English usually precedes it. Message boxes go to the fixture's fake service,
// which several tests empty so that only later refusals count.
QString N(const char* s) { return QString::fromLatin1(s); }

// The fields that are cleared by NEW and locked by a result. The density field NumEdit_Vorschlag
// is left out because it stays open beside a result and survives NEW.
constexpr const char* kFelder[] = {"Num_Dichte_A",  "Num_Dichte_H",  "Num_Dichte_V",
                                   "Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr"};
// The order has to match the caption lists below, from metre to millimetre, because Einheiten() is
// compared with them entry by entry.
constexpr const char* kEinheiten[] = {"Radio_M", "Radio_dm", "Radio_cm", "Radio_mm"};

class DichteSeite : public SeitenTest {
protected:
    // Can be called again within a test to enter the page a second time after another module was
    // open.
    void Starten()
    {
        f->ToolKnopf(N("ToolButt_Dichte"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulDichte);
    }
    TListBox* Liste() const { return f->Komp<TListBox>(N("ListBoxDichte")); }
    // Rows count from 0 and follow the order of the current language, so a number can mean another
    // material after a switch.
    void Waehlen(int zeile)
    {
        Liste()->KlickAufZeile(zeile);
        Abarbeiten();
    }
    std::string Label() const { return f->Komp<QLabel>(N("Lbl_Dichte"))->text().toStdString(); }
    bool Gesperrt(const char* name) const { return Feld(name)->isReadOnly(); }
    bool HatFokus(const char* name) const { return QApplication::focusWidget() == f->Widget(N(name)); }
    // Moves only the focus and types nothing. The field left behind still runs its leaving code,
    // which some tests use to provoke a recompute.
    void Betreten(const char* name)
    {
        f->Widget(N(name))->setFocus(Qt::TabFocusReason);
        Abarbeiten();
    }
    std::vector<std::string> Einheiten() const
    {
        std::vector<std::string> z;
        for (const char* n : kEinheiten)
            z.push_back(f->Komp<QAbstractButton>(N(n))->text().toStdString());
        return z;
    }
    // The result appears with the second value: 10 x 2 gives the volume 20 in whichever unit is
    // chosen. Tests that need another unit click it beforehand.
    void Aluminium()
    {
        Waehlen(1);
        Tippen("Num_Dichte_A", QStringLiteral("10"));
        Tippen("Num_Dichte_H", QStringLiteral("2"));
    }
    // A weight is enough on its own. The steel in row 98 has the density 7.85, so 1 kg gives 1 /
    // 7.85 = 0.127 dm³.
    void EinKiloStahl()
    {
        Waehlen(98);
        Tippen("Num_Dichte_kg", QStringLiteral("1"));
    }
    // Uses at(), which throws when the box is not there, so a missing message fails the test
    // instead of reading past the end.
    std::string BoxText(size_t i = 0) const { return boxen.boxen.at(i).text.toStdString(); }

    FakeMeldungen boxen;
};

const std::vector<std::string> kLaengeDe = {"m² und m", "dm² und dm", "cm² und cm", "mm² und mm"};
const std::vector<std::string> kVolumenDe = {"Volumen in m³", "Volumen in dm³", "Volumen in cm³", "Volumen in mm³"};

struct EinrichtFall {
    const char* name;
    bool englisch;
    const char* zeile0, *zeile159, *label;
    std::vector<std::string> einheiten;
};

class DichteEinrichten : public DichteSeite, public ::testing::WithParamInterface<EinrichtFall> {};

TEST_P(DichteEinrichten, FirstMaterialChosenAndThePageOpen)
{
    const EinrichtFall& c = GetParam();
    // The language is switched before the page opens, so this checks the set-up in that language
    // and not a later translation.
    if (c.englisch)
        f->ENEnglisch1Click(nullptr);
    Starten();
    EXPECT_EQ(f->NotebookHaupt->ActivePage(), QStringLiteral("Dichte"));
    EXPECT_EQ(HelpContext(f->NotebookHaupt), 1023);
    ASSERT_EQ(Liste()->count(), 160);
    EXPECT_EQ(Liste()->item(0)->text().toStdString(), c.zeile0);
    EXPECT_EQ(Liste()->item(159)->text().toStdString(), c.zeile159);
    EXPECT_EQ(Liste()->ItemIndex(), 0);
    EXPECT_EQ(Label(), c.label);
    // The field shows three decimals, while the label writes the density as short as it is listed,
    // 1.06.
    EXPECT_EQ(Text("NumEdit_Vorschlag"), "1.060");
    // An exact comparison of long double: the page must hold the decimal value in full precision,
    // not one that went through a double.
    EXPECT_EQ(Feld("NumEdit_Vorschlag")->Wert(), 1.06L);
    EXPECT_EQ(Feld("NumEdit_Vorschlag")->MaxLaenge(), 7);
    for (const char* n : kFelder) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    EXPECT_TRUE(f->Komp<QAbstractButton>(N("Radio_dm"))->isChecked());
    EXPECT_EQ(Einheiten(), c.einheiten);
    EXPECT_FALSE(Frei("BitBtnDichte"));
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_TRUE(HatFokus("Num_Dichte_A"));
}

INSTANTIATE_TEST_SUITE_P(
    Sprachen, DichteEinrichten,
    ::testing::Values(EinrichtFall{"German", false, "ABS-Copolymere(ABS)", "Spanplatten",
                                   "Die Dichte beträgt 1.06 kg/dm³", kLaengeDe},
                      // English sorts each part by name: plywood ends the list.
                      EinrichtFall{"English", true, "ABS copolymer (ABS)", "Plywood",
                                   "The density is 1.06 kg/dm³", {"m² and m", "dm² and dm", "cm² and cm", "mm² and mm"}}),
    [](const auto& i) { return std::string(i.param.name); });

// A change of language lists the materials in the new language's order; the
// material chosen stays chosen, its sentence in the new language.
TEST_F(DichteSeite, TheChosenMaterialStaysChosenAcrossASwitch)
{
    Starten();
    Waehlen(6);  // Beton
    ASSERT_EQ(Liste()->currentItem()->text().toStdString(), "Beton");
    f->ENEnglisch1Click(nullptr);
    Abarbeiten();
    EXPECT_EQ(Liste()->currentItem()->text().toStdString(), "Concrete");
    EXPECT_NE(Liste()->ItemIndex(), 6) << "English sorts concrete elsewhere";
    EXPECT_EQ(Label(), "The density is between 1.8 ... 2.2 kg/dm³");
    // Back in German the row is 6 again, so the choice is tied to the material and not to the row
    // number it had in English.
    f->DEDei1Click(nullptr);
    Abarbeiten();
    EXPECT_EQ(Liste()->ItemIndex(), 6);
    EXPECT_EQ(Label(), "Die Dichte liegt zwischen 1.8 ... 2.2 kg/dm³");
}

TEST_F(DichteSeite, ForwardResultFollowsTheUnitTheMaterialAndTheDensityField)
{
    Starten();
    Aluminium();
    // In dm the volume is 10 x 2 = 20 dm³. At 2.7 kg/dm³ that is 54 kg, 0.054 t or 54000 g.
    EXPECT_EQ(Text("Num_Dichte_V"), "20.000");
    EXPECT_EQ(Text("Num_Dichte_to"), "0.054");
    EXPECT_EQ(Text("Num_Dichte_kg"), "54.000");
    EXPECT_EQ(Text("Num_Dichte_gr"), "54000.000");
    // The value 1 stands for a result from area and height, 2 for one from a weight, 0 for none.
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_DOUBLE_EQ(G.DichteVolumen, 20);
    EXPECT_EQ(G.DichteTonnen, 0) << "no weight was typed";
    for (const char* n : kFelder)
        EXPECT_TRUE(Gesperrt(n)) << n;
    EXPECT_TRUE(Frei("BitBtnDichte"));
    EXPECT_TRUE(HatFokus("Button_NeuDichte"));

    // The typed numbers stay and are now read in metres: 20 m³ x 2.7 = 54 t. Nothing has to be
    // typed again.
    Klick("Radio_M");
    EXPECT_EQ(Text("Num_Dichte_to"), "54.000");
    EXPECT_EQ(Text("Num_Dichte_kg"), "54000.000");
    EXPECT_EQ(Text("Num_Dichte_gr"), "54000000.000");

    // For a range the calculation takes the lower end, 20 x 7.4 = 148 t, while the label shows
    // both ends.
    Waehlen(17);  // a range: its lower bound
    EXPECT_EQ(Label(), "Die Dichte liegt zwischen 7.4 ... 7.7 kg/dm³");
    EXPECT_EQ(Text("Num_Dichte_to"), "148.000");
    EXPECT_TRUE(HatFokus("ListBoxDichte"));

    // An own density replaces that of the material at once: 20 x 3 = 60 t.
    Tippen("NumEdit_Vorschlag", QStringLiteral("3"));  // overtyped beside the result
    EXPECT_EQ(Text("Num_Dichte_to"), "60.000");
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(DichteSeite, ReverseResultAndTheRoundedTonnesNeverReadBack)
{
    Starten();
    EinKiloStahl();
    EXPECT_EQ(Text("Num_Dichte_V"), "0.127");
    EXPECT_EQ(Text("Num_Dichte_to"), "0.001");
    EXPECT_EQ(Text("Num_Dichte_kg"), "1.000");
    EXPECT_EQ(Text("Num_Dichte_gr"), "1000.000");
    EXPECT_EQ(G.ModulBerechnet, 2);
    // The carry stays shut although there is a result; with area and height it was open.
    EXPECT_FALSE(Frei("BitBtnDichte"));
    for (const char* n : kFelder)
        EXPECT_TRUE(Gesperrt(n)) << n;
    EXPECT_TRUE(HatFokus("Button_NeuDichte"));

    // 1500 g in cm shows 0.002 t; in mm the volume stays that of 1500 g.
    Klick("Button_NeuDichte");
    Klick("Radio_cm");
    Tippen("Num_Dichte_gr", QStringLiteral("1500"));
    EXPECT_EQ(Text("Num_Dichte_V"), "191.083");
    EXPECT_EQ(Text("Num_Dichte_to"), "0.002");
    Klick("Radio_mm");
    // Read back from the shown 0.002 t, the weight would be 2000 g and the volume 254777.070 mm³.
    // The expected figure proves that the typed 1500 g is used.
    EXPECT_EQ(Text("Num_Dichte_V"), "191082.803");
    EXPECT_EQ(Text("Num_Dichte_gr"), "1500.000");
    EXPECT_EQ(Text("Num_Dichte_kg"), "1.500");
    Betreten("Num_Dichte_to");
    Betreten("Num_Dichte_kg");  // a weight field's exit recomputes too
    EXPECT_EQ(Text("Num_Dichte_V"), "191082.803");
    EXPECT_EQ(Text("Num_Dichte_gr"), "1500.000");
}

TEST_F(DichteSeite, DensityZeroLeavesNoVolumeUntilAMaterialIsChosen)
{
    Starten();
    EinKiloStahl();
    // The heading has no density, so the label has a gap where the number would stand. A division
    // by zero must not reach the field: the volume is emptied, while the typed weight and the
    // direction 2 are kept.
    Waehlen(118);  // the heading "Massivholz:"
    EXPECT_EQ(Label(), "Die Dichte beträgt  kg/dm³");
    EXPECT_EQ(Text("Num_Dichte_V"), "");
    EXPECT_EQ(G.DichteVolumen, 0);
    EXPECT_EQ(Text("Num_Dichte_kg"), "1.000");
    EXPECT_EQ(G.ModulBerechnet, 2);
    // Because weight and direction were kept, choosing a real material is enough to bring the
    // volume back.
    Waehlen(98);
    EXPECT_EQ(Text("Num_Dichte_V"), "0.127");
}

TEST_F(DichteSeite, UnitCaptionsFollowTheFieldEnteredAndTheResult)
{
    Starten();
    // Without a result the entered field decides the captions: the volume field asks for cubic
    // units, the area field for square and plain ones.
    Betreten("Num_Dichte_V");
    EXPECT_EQ(Einheiten(), kVolumenDe) << "a typed volume is in unit³";
    Betreten("Num_Dichte_A");
    EXPECT_EQ(Einheiten(), kLaengeDe);

    Aluminium();
    // Once there is a result its direction decides instead, so the weight field shows the same
    // captions as the area field.
    for (const char* n : {"Num_Dichte_A", "Num_Dichte_kg"}) {
        Betreten(n);
        EXPECT_EQ(Einheiten(), kLaengeDe) << "forward, " << n;
    }
    // The result has locked the fields, so NEW has to come before the weight can be typed.
    Klick("Button_NeuDichte");
    EinKiloStahl();
    for (const char* n : {"Num_Dichte_A", "Num_Dichte_V", "Num_Dichte_gr"}) {
        Betreten(n);
        EXPECT_EQ(Einheiten(), kVolumenDe) << "backward, " << n;
    }
    // Entering a field after the switch must keep the volume captions of the backward result, now
    // in English.
    f->ENEnglisch1Click(nullptr);
    Betreten("Num_Dichte_H");
    EXPECT_EQ(Einheiten(), (std::vector<std::string>{"Volume in m³", "Volume in dm³", "Volume in cm³",
                                                     "Volume in mm³"}));
}

// A volume beside a typed area or height is one value too many, whether
// typed key by key (refused at the key) or put in whole by a paste or a
// function key (refused on leaving the field): the volume goes, the focus
// goes to the value still missing, the area or height stays, nothing is
// carried; the value still missing then gives the body.
struct MeldungsFall {
    const char* name;
    bool englisch;
    const char* neben;    // Num_Dichte_A or Num_Dichte_H, typed first
    bool eingefuegt;      // the volume pasted rather than typed
    const char* text, *caption;
};

class DichteVolumenTaste : public DichteSeite, public ::testing::WithParamInterface<MeldungsFall> {};

TEST_P(DichteVolumenTaste, VolumeBesideAnAreaOrHeightIsRefused)
{
    const MeldungsFall& c = GetParam();
    if (c.englisch)
        f->ENEnglisch1Click(nullptr);
    Starten();
    // Empties the record so that the count of one below covers only the refusal.
    boxen.boxen.clear();
    Tippen(c.neben, QStringLiteral("5"));
    ASSERT_EQ(G.ModulBerechnet, 0);
    if (c.eingefuegt) {
        Betreten("Num_Dichte_V");
        // Puts the whole value in at once. No key reaches the field, so nothing is refused yet;
        // the Tab key then leaves the field and triggers the check.
        ASSERT_TRUE(Feld("Num_Dichte_V")->Einfuegen(QStringLiteral("7"), true));
        QTest::keyClick(Feld("Num_Dichte_V"), Qt::Key_Tab);
        Abarbeiten();
    } else {
        TippenOhneVerlassen("Num_Dichte_V", QStringLiteral("7"));
    }
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(BoxText(), c.text);
    EXPECT_EQ(boxen.boxen[0].caption.toStdString(), c.caption);
    EXPECT_EQ(boxen.boxen[0].flags, 16);
    EXPECT_EQ(Text("Num_Dichte_V"), "");
    // The expected focus depends on what was typed first: beside an area the height is missing,
    // beside a height the area.
    const bool flaeche = std::string(c.neben) == "Num_Dichte_A";
    EXPECT_TRUE(HatFokus(flaeche ? "Num_Dichte_H" : "Num_Dichte_A")) << "the focus goes to the value missing";
    EXPECT_EQ(Text(c.neben), "5.000");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Frei("BitBtnDichte"));

    // The refused 7 leaves no trace: 5 x 2 = 10 is computed as if it had never been typed, and no
    // second box appears.
    Tippen(flaeche ? "Num_Dichte_H" : "Num_Dichte_A", QStringLiteral("2"));
    EXPECT_EQ(G.ModulBerechnet, 1);
    EXPECT_EQ(Text("Num_Dichte_V"), "10.000");
    EXPECT_EQ(Text(c.neben), "5.000");
    EXPECT_EQ(boxen.boxen.size(), 1u);
}

const char* const kFlaecheOderVolumenDe = "ACHTUNG!\n\rEntweder Fläche und Höhe\n\roder nur Volumen eingeben !";
const char* const kFlaecheOderVolumenEn = "Sorry!\n\rEnter either area and height\n\ror only the volume!";

INSTANTIATE_TEST_SUITE_P(
    Sprachen, DichteVolumenTaste,
    ::testing::Values(
        MeldungsFall{"German", false, "Num_Dichte_A", false, kFlaecheOderVolumenDe, "Fehlermeldung"},
        MeldungsFall{"English", true, "Num_Dichte_A", false, kFlaecheOderVolumenEn, "Error message"},
        MeldungsFall{"GermanPastedBesideArea", false, "Num_Dichte_A", true, kFlaecheOderVolumenDe, "Fehlermeldung"},
        MeldungsFall{"EnglishPastedBesideHeight", true, "Num_Dichte_H", true, kFlaecheOderVolumenEn,
                     "Error message"}),
    [](const auto& i) { return std::string(i.param.name); });

// Bodies from fixed seeds, their area, height and weight rounded to the
// decimals of the rounding menu. Area and height in either order give the
// volume and the weights of the values as typed; a weight typed alone gives
// the volume back. The page asks for area and height or the volume alone: a
// volume typed beside the area or the height is refused even when it is the
// true one, in either order of the two (the volume goes, the focus goes to
// the value missing, the other stays, nothing can be carried).
struct DichteZufallsFall {
    int stellen;
    // Besides the numbers the seed picks the surroundings: an even one runs in English and in cm,
    // an odd one in German and in dm.
    unsigned saat;
};

// Serves as test name and as hint in failure messages, so it has to differ for each pair of
// decimals and seed.
std::string FallName(const DichteZufallsFall& c)
{
    return std::to_string(c.stellen) + "DecimalsSeed" + std::to_string(c.saat);
}

class DichteZufall : public DichteSeite, public ::testing::WithParamInterface<DichteZufallsFall> {};

TEST_P(DichteZufall, TypedBodiesGiveTheirWeightsAndAVolumeBesideThemIsRefused)
{
    const DichteZufallsFall& c = GetParam();
    const bool englisch = c.saat % 2 == 0;
    if (englisch)
        f->ENEnglisch1Click(nullptr);
    Starten();
    RundungWaehlen(f, c.stellen);
    Waehlen(1);  // aluminium, 2.7 kg/dm³
    const bool cm = c.saat % 2 == 0;
    Klick(cm ? "Radio_cm" : "Radio_dm");

    // The number of decimals goes into the seed, so that runs with the same seed get different
    // bodies. The generator is used without a standard distribution, whose results may differ
    // between libraries; its own sequence is fixed by the standard.
    std::mt19937 zufall(c.saat * 65537u + static_cast<unsigned>(c.stellen));
    // Dividing a 32-bit number by 2 to the power of 32 gives a value from 0 up to but not
    // including 1.
    const auto u = [&] { return static_cast<long double>(zufall()) / 4294967296.0L; };
    // The offsets keep the values away from zero even after rounding to two decimals: the area is
    // at least 1, the height 0.5 and the weight 0.1.
    const long double a = 1 + 999 * u(), h = 0.5L + 99 * u(), kg = 0.1L + 500 * u();
    const auto text = [&](long double v) { return FormatiereZahl(v, c.stellen, '.'); };
    // Gives the value the page really receives: formatted to the chosen decimals and parsed again.
    // Expected results are built from this and not from the raw random number, which was never
    // typed.
    const auto r = [&](long double v) { return *TextZuZahl(text(v), '.'); };
    // Half a unit of the last shown decimal, 0.005 for two decimals: the most that correct
    // rounding can shift a field.
    const long double halb = std::pow(10.0L, -c.stellen) / 2;
    // Allows that half unit plus a tiny share of the value, so that large gram figures do not fail
    // on floating-point noise.
    const auto gezeigt = [&](const char* feld, long double soll, const std::string& name) {
        EXPECT_NEAR(static_cast<double>(Feld(feld)->Wert()), static_cast<double>(soll),
                    static_cast<double>(halb * (1 + 1e-9L) + 1e-12L * std::fabs(soll)))
            << feld << " " << name;
    };
    // Kilograms per unit³ at 2.7 kg/dm³.
    const long double kgJe = cm ? 2.7L / 1000 : 2.7L;

    const std::vector<std::pair<const char*, const char*>> ordnungen = {{"Num_Dichte_A", "Num_Dichte_H"},
                                                                        {"Num_Dichte_H", "Num_Dichte_A"}};
    for (const auto& [erst, dann] : ordnungen) {
        // Unlocks the fields that the previous order left locked; material and unit stay chosen.
        Klick("Button_NeuDichte");
        boxen.boxen.clear();
        const std::string name = FallName(c) + " " + erst + " then " + dann;
        const auto wert = [&](const char* feld) { return std::string(feld) == "Num_Dichte_A" ? a : h; };
        Tippen(erst, QString::fromStdString(text(wert(erst))));
        Tippen(dann, QString::fromStdString(text(wert(dann))));
        EXPECT_TRUE(boxen.boxen.empty()) << name;
        EXPECT_EQ(G.ModulBerechnet, 1) << name;
        EXPECT_TRUE(Frei("BitBtnDichte")) << name;
        // The typed values must stand unchanged beside the result and not be recalculated from the
        // volume.
        EXPECT_EQ(Text("Num_Dichte_A"), text(a)) << name;
        EXPECT_EQ(Text("Num_Dichte_H"), text(h)) << name;
        const long double v = r(a) * r(h);
        gezeigt("Num_Dichte_V", v, name);
        gezeigt("Num_Dichte_kg", v * kgJe, name);
        gezeigt("Num_Dichte_to", v * kgJe / 1000, name);
        gezeigt("Num_Dichte_gr", v * kgJe * 1000, name);

        // The true volume beside one of the two is still one value the page
        // does not take.
        Klick("Button_NeuDichte");
        boxen.boxen.clear();
        Tippen(erst, QString::fromStdString(text(wert(erst))));
        // Pasted whole (a key is refused at once, with the first digit).
        Betreten("Num_Dichte_V");
        // This is the product of area and height, so the refusal cannot come from a contradiction
        // between the values; it comes from there being one value too many.
        ASSERT_TRUE(Feld("Num_Dichte_V")->Einfuegen(QString::fromStdString(text(a * h)), true));
        QTest::keyClick(Feld("Num_Dichte_V"), Qt::Key_Tab);
        Abarbeiten();
        ASSERT_EQ(boxen.boxen.size(), 1u) << name;
        EXPECT_EQ(BoxText(), englisch ? "Sorry!\n\rEnter either area and height\n\ror only the volume!"
                                      : "ACHTUNG!\n\rEntweder Fläche und Höhe\n\roder nur Volumen eingeben !")
            << name;
        EXPECT_EQ(Text("Num_Dichte_V"), "") << name;
        EXPECT_TRUE(HatFokus(std::string(erst) == "Num_Dichte_A" ? "Num_Dichte_H" : "Num_Dichte_A")) << name;
        EXPECT_EQ(Text(erst), text(wert(erst))) << name;
        EXPECT_EQ(G.ModulBerechnet, 0) << name;
        EXPECT_FALSE(Frei("BitBtnDichte")) << name;
    }

    // A weight alone gives the volume back.
    Klick("Button_NeuDichte");
    boxen.boxen.clear();
    Tippen("Num_Dichte_kg", QString::fromStdString(text(kg)));
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(G.ModulBerechnet, 2);
    EXPECT_EQ(Text("Num_Dichte_kg"), text(kg));
    // The way back divides by the same factor: 54 kg in dm would give 54 / 2.7 = 20 dm³.
    gezeigt("Num_Dichte_V", r(kg) / kgJe, FallName(c) + " weight");
    gezeigt("Num_Dichte_gr", r(kg) * 1000, FallName(c) + " weight");
}

INSTANTIATE_TEST_SUITE_P(Dichte, DichteZufall,
                         ::testing::Values(DichteZufallsFall{2, 1}, DichteZufallsFall{2, 2}, DichteZufallsFall{3, 1},
                                           DichteZufallsFall{3, 2}, DichteZufallsFall{4, 1}, DichteZufallsFall{4, 2},
                                           DichteZufallsFall{8, 1}, DichteZufallsFall{8, 2}),
                         [](const auto& info) { return FallName(info.param); });

// Digits typed on into the volume beside an area: one box, and the keys
// after it go to the height, a field that takes them.
TEST_F(DichteSeite, DigitsTypedIntoTheVolumeBesideAnAreaGiveOneBox)
{
    Starten();
    Tippen("Num_Dichte_A", QStringLiteral("10"));
    boxen.boxen.clear();
    Betreten("Num_Dichte_V");
    for (char taste : {'1', '2', '3'}) {
        // Each key goes to whichever widget has the focus at that moment, as on a real keyboard.
        // The 1 is refused in the volume field and moves the focus, so the 2 and the 3 land in the
        // height.
        QTest::keyClick(QApplication::focusWidget(), taste);
        Abarbeiten();
    }
    EXPECT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(Text("Num_Dichte_V"), "");
    EXPECT_TRUE(HatFokus("Num_Dichte_H"));
    EXPECT_FALSE(Feld("Num_Dichte_H")->isReadOnly());
}

TEST_F(DichteSeite, ComputedVolumeStaysWhenAKeyReachesTheLockedField)
{
    Starten();
    Aluminium();
    Betreten("Num_Dichte_V");
    // The key is sent straight to the computed volume. As the field is locked the digit is
    // dropped, and the check for one value too many must not fire and wipe the result.
    QTest::keyClick(Feld("Num_Dichte_V"), Qt::Key_7);
    Abarbeiten();
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_EQ(Text("Num_Dichte_V"), "20.000");
    // The carry is the second proof: the list receives the same 20.000 that the field shows.
    Klick("BitBtnDichte");
    const QString liste = f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString();
    EXPECT_TRUE(liste.contains(QStringLiteral("Volumen V = 20.000 dm³"))) << liste.toStdString();
}

struct EnterFall {
    const char* name;
    // An empty entry means that the field is not typed in at all.
    const char* a, *h, *v;
    const char* ziel;
};

class DichteEnter : public DichteSeite, public ::testing::WithParamInterface<EnterFall> {};

TEST_P(DichteEnter, EnterInTheVolumeGoesToWhatIsMissing)
{
    const EnterFall& c = GetParam();
    Starten();
    if (*c.a)
        Tippen("Num_Dichte_A", QString::fromLatin1(c.a));
    if (*c.h)
        Tippen("Num_Dichte_H", QString::fromLatin1(c.h));
    // The volume is typed without leaving the field, so that the Enter key itself is what
    // completes the input.
    if (*c.v)
        TippenOhneVerlassen("Num_Dichte_V", QString::fromLatin1(c.v));
    else
        Betreten("Num_Dichte_V");
    QTest::keyClick(Feld("Num_Dichte_V"), Qt::Key_Return);
    Abarbeiten();
    // Enter looks for the first value still missing. With a volume typed nothing is missing, and
    // the focus goes on to the NEW button.
    EXPECT_TRUE(HatFokus(c.ziel));
    EXPECT_TRUE(boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, DichteEnter,
                         ::testing::Values(EnterFall{"AreaOnly", "5", "", "", "Num_Dichte_H"},
                                           EnterFall{"HeightOnly", "", "2", "", "Num_Dichte_A"},
                                           EnterFall{"Nothing", "", "", "", "Num_Dichte_A"},
                                           EnterFall{"Volume", "", "", "3", "Button_NeuDichte"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DichteSeite, NewClearsAndUnlocksButKeepsMaterialAndUnit)
{
    Starten();
    // The unit is changed from the default dm first; otherwise the last check could not tell a
    // kept unit from a reset one.
    Klick("Radio_cm");
    Aluminium();
    Klick("Button_NeuDichte");
    for (const char* n : kFelder) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    // The stored values have to go too, not only the texts, or a later recompute could bring the
    // old body back.
    EXPECT_EQ(G.DichteVolumen, 0);
    EXPECT_EQ(G.DichteFlaeche, 0);
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Frei("BitBtnDichte"));
    EXPECT_TRUE(HatFokus("Num_Dichte_A"));
    EXPECT_EQ(Liste()->ItemIndex(), 1);
    EXPECT_EQ(Text("NumEdit_Vorschlag"), "2.700");
    EXPECT_TRUE(f->Komp<QAbstractButton>(N("Radio_cm"))->isChecked());
}

TEST_F(DichteSeite, EnteringBesideAnotherModulesResultGivesTheCleanPage)
{
    Starten();
    Aluminium();
    f->ToolKnopf(N("ToolButt_Trapez"))->click();
    Abarbeiten();
    Tippen("Num_TR_L1", QStringLiteral("10"));
    Tippen("Num_TR_L2", QStringLiteral("6"));
    Tippen("Num_TR_Breit", QStringLiteral("4"));
    // The trapezoid leaves the same 1 that a forward result of this page would leave. On return
    // the page must not mistake it for its own and show the fields locked.
    ASSERT_EQ(G.ModulBerechnet, 1);
    Starten();
    EXPECT_EQ(G.ModulBerechnet, 0);
    for (const char* n : kFelder) {
        EXPECT_EQ(Text(n), "") << n;
        EXPECT_FALSE(Gesperrt(n)) << n;
    }
    EXPECT_FALSE(Frei("BitBtnDichte"));
    // Unlike NEW, entering the page afresh also puts the material back to the first row.
    EXPECT_EQ(Liste()->ItemIndex(), 0);
    EXPECT_EQ(Label(), "Die Dichte beträgt 1.06 kg/dm³");
    EXPECT_TRUE(HatFokus("Num_Dichte_A"));
}

TEST_F(DichteSeite, RoundingChangeRewritesForwardWeightsFromTheVolume)
{
    Starten();
    Aluminium();
    f->Runden2Click(nullptr);
    EXPECT_EQ(Text("Num_Dichte_to"), "0.05");
    EXPECT_EQ(Text("Num_Dichte_V"), "20.00");
    f->Runden8Click(nullptr);
    // Starting from the shown 0.05 the field would read 0.05000000; it is worked out again from
    // the volume, 20 x 2.7 = 54 kg.
    EXPECT_EQ(Text("Num_Dichte_to"), "0.05400000") << "not the two decimals shown before";
    EXPECT_EQ(Text("Num_Dichte_gr"), "54000.00000000");
}

TEST_F(DichteSeite, RoundingChangeDuringAReverseResultKeepsTheTypedWeight)
{
    Starten();
    Waehlen(98);
    Klick("Radio_cm");
    Tippen("Num_Dichte_gr", QStringLiteral("1500"));
    f->Runden2Click(nullptr);
    // 0.0015 t vanishes completely at two decimals. If this field were read back, weight and
    // volume would both be lost.
    EXPECT_EQ(Text("Num_Dichte_to"), "0.00");
    EXPECT_EQ(Text("Num_Dichte_V"), "191.08");
    f->Runden8Click(nullptr);
    EXPECT_EQ(Text("Num_Dichte_to"), "0.00150000");
    EXPECT_EQ(Text("Num_Dichte_gr"), "1500.00000000");
    EXPECT_EQ(Text("Num_Dichte_V"), "191.08280255");
    Klick("Radio_mm");
    // The shown 191.08280255 times 1000 would end in .80255000. The digits .80254777 come only
    // from dividing the typed weight again.
    EXPECT_EQ(Text("Num_Dichte_V"), "191082.80254777");
}

TEST_F(DichteSeite, ListKeepsItsOneSelectedRow)
{
    Starten();
    Waehlen(2);
    TListBox* l = Liste();
    // In a list with multiple selection Ctrl and a click would deselect the row; here it has to
    // stay chosen, because the page needs a material.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(2)).center());
    Abarbeiten();
    EXPECT_EQ(l->ItemIndex(), 2);
    EXPECT_EQ(l->selectedItems().size(), 1);
    EXPECT_TRUE(l->item(2)->isSelected());
    // Below the last row.
    l->scrollToBottom();
    Abarbeiten();
    const QRect letzte = l->visualItemRect(l->item(159));
    // The click needs free space under the last row. Where the rows fill the view there is none,
    // and this part is left out.
    if (letzte.bottom() + 3 < l->viewport()->height()) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, letzte.bottom() + 3));
        Abarbeiten();
        EXPECT_EQ(l->ItemIndex(), 2);
        EXPECT_EQ(l->selectedItems().size(), 1);
    }
    EXPECT_EQ(Label(), "Die Dichte beträgt 6.69 kg/dm³");
}

TEST_F(DichteSeite, CarryWritesTheBlockWithTheUnitAsItStands)
{
    Starten();
    Klick("Radio_cm");
    Aluminium();
    Klick("BitBtnDichte");
    EXPECT_EQ(G.ModulNr, ModulPositionsliste);
    const QString liste = f->Komp<QWidget>(N("RichEdi_POS"))->property("plainText").toString();
    // With cm chosen, 20 cm³ x 2.7 gives 54 g or 0.054 kg. The tonnes, 0.000054, appear as 0.000
    // at three decimals.
    for (const char* zeile : {"Dichte\n\n\nAusgewählter Stoff = Aluminium\nDie Dichte beträgt 2.7 kg/dm³\n"
                              "Gerechnet wurde mit Dichte = 2.700\nEinheiten = cm² und cm\n",
                              "Fläche A = 10.000 cm²\nHöhe h = 2.000 cm\nVolumen V = 20.000 cm³\n",
                              "Tonnen = 0.000\nKilogramm = 0.054\nGramm = 54.000\n"})
        EXPECT_TRUE(liste.contains(QString::fromUtf8(zeile))) << zeile << "\n" << liste.toStdString();
}

}  // namespace
}  // namespace cf::test
