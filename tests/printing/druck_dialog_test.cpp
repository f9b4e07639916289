// The print dialog's state for every module's print row, the variant modules
// at and around their sheet-count limits, and the form itself: print mode,
// the dispatch, the function-key page and snapshots.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/fokus.h"
#include "widgets/hinweis.h"
#include "widgets/numedit.h"
#include "pdf_hilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using namespace cf;

// A 200 x 280 mm printable area at 10 pixels per mm: usable 186 x 266 mm in
// portrait, 266 x 186 mm in landscape.
const SeitenGeometrie kHoch{200, 280, 10, 10};

// Gives the part of the input that every case shares; the caller adds the list lines or dimensions
// its module needs.
DruckDialogEingabe Eingabe(const DruckModul* modul)
{
    DruckDialogEingabe e;
    e.modul = modul;
    e.hoch = kHoch;
    // Derived from the portrait page, so both orientations describe the same sheet: 200 x 280 mm
    // becomes 280 x 200 mm.
    e.quer = kHoch.gedreht();
    return e;
}

// ---------------------------------------------------------------- every module
// The routine the print button calls; nullptr: none yet.
using Routine = DruckAusgang (TForm2::*)();

struct ModulFall {
    const char* name;
    const DruckModul* modul;  // nullptr: the module has no print row
    const char* sprache;
    // Lines in the module's result list. For polygon and bolt circle they decide whether the text
    // option is offered: with two lines it is, with one or none it is not.
    size_t memoZeilen;
    const char* titel;
    const char* option;  // nullptr: no check box
    bool hinweis;        // LabelDruck2 shown
    // Compared with the routine stored in the module's row, so a row wired to another module's
    // print routine fails here.
    Routine routine;
};

class DialogPerModule : public ::testing::TestWithParam<ModulFall> {
protected:
    void SetUp() override
    {
        // The dialog's state depends on the global G, so each case starts from the defaults and
        // not from what an earlier test left. The angle unit is then set to degrees and the
        // separator to a point.
        ResetGemeinsam();
        G.Vollkreis360Aktiv = 1;
        SetzeSystemDezimalTrenner('.');
    }
};

TEST_P(DialogPerModule, TitleOptionAndHint)
{
    const auto& f = GetParam();
    G.Sprache = f.sprache;
    DruckDialogEingabe e = Eingabe(f.modul);
    e.memoZeilen = f.memoZeilen;
    const DruckDialogZustand z = DruckDialogBerechnen(e);
    EXPECT_EQ(z.titel, f.titel);
    EXPECT_EQ(z.optionSichtbar, f.option != nullptr);
    // Needed because a null option means no check box, and comparing a string with a null char
    // pointer is undefined.
    if (f.option) {
        EXPECT_EQ(z.option, f.option);
    }
    EXPECT_EQ(z.hinweisSichtbar, f.hinweis);
    EXPECT_EQ(z.modul, f.modul);
    // The row without a module has no drucken to read, so null stands in and matches the null
    // routine of that case.
    EXPECT_TRUE((z.modul ? z.modul->drucken : nullptr) == f.routine);
    // These modules have a single print form: no variant radio buttons and no line width field.
    EXPECT_EQ(z.radioSichtbar, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(z.strichstaerke);
}

constexpr const char* kKein = "Es liegt kein Objekt zum Drucken vor.";

// The pairs around the list limit matter most: m1_twoLines offers the text option, while
// m1_oneLine hides it but keeps the hint. m27 likewise has a hint without an option, so the two
// flags cannot be derived from each other.
INSTANTIATE_TEST_SUITE_P(
    Modules, DialogPerModule,
    ::testing::Values(
        ModulFall{"none", nullptr, "DE", 0, kKein, nullptr, false, nullptr},
        ModulFall{"none_en", nullptr, "EN", 0, "There is nothing to print.", nullptr, false, nullptr},
        ModulFall{"m1_twoLines", &DruckN_Eck, "DE", 2, "Regelmäßiges N-Eck", "Mit Text Ausdrucken", true,
                  &TForm2::N_ECKDrucken},
        ModulFall{"m1_oneLine", &DruckN_Eck, "DE", 1, "Regelmäßiges N-Eck", nullptr, true, &TForm2::N_ECKDrucken},
        ModulFall{"m1_en", &DruckN_Eck, "EN", 5, "Regular polygon", "Print with text", true, &TForm2::N_ECKDrucken},
        ModulFall{"m2_twoLines", &DruckLochkreis, "DE", 2, "Lochkreis", "Mit Text Ausdrucken", true,
                  &TForm2::LochkreisDrucken},
        ModulFall{"m2_empty_en", &DruckLochkreis, "EN", 0, "Regular bolt circle calculation", nullptr, true,
                  &TForm2::LochkreisDrucken},
        ModulFall{"m5", &DruckKreis, "DE", 0, "Kreis", nullptr, false, &TForm2::KreisDrucken},
        ModulFall{"m6", &DruckKreisring, "EN", 0, "Annulus", nullptr, false, &TForm2::KreisringDrucken},
        ModulFall{"m7", &DruckRechteck, "DE", 0, "Rechteck", nullptr, false, &TForm2::RechteckDrucken},
        ModulFall{"m8", &DruckParallelogramm, "EN", 0, "Parallelogram", nullptr, false,
                  &TForm2::RauteDrucken},
        ModulFall{"m9", &DruckRechtwinkligesDreieck, "DE", 0, "Rechtwinkliges Dreieck", "Mit Höhe und Fläche", true,
                  &TForm2::RechtwinkligesD_Drucken},
        ModulFall{"m10", &DruckBeliebigesDreieck, "EN", 0, "Any triangle", "With height and area", true,
                  &TForm2::BeliebigesD_Drucken},
        ModulFall{"m11", &DruckKreisabschnitt, "DE", 0, "Kreisabschnitt", nullptr, false,
                  &TForm2::KreisabschnittDrucken},
        ModulFall{"m12", &DruckPrisma, "DE", 0, "Prisma", "Mit Oberfläche ausdrucken", true, &TForm2::PrismaDrucken},
        ModulFall{"m13", &DruckZylinder, "EN", 0, "Cylinder", "Surface area + lateral surface", true, &TForm2::ZylinderDrucken},
        ModulFall{"m14", &DruckHohlzylinder, "DE", 0, "Hohlzylinder", nullptr, false, &TForm2::HohlzylinderDrucken},
        ModulFall{"m15", &DruckPyramide, "EN", 0, "Pyramid", "Print with lateral surface", true, &TForm2::PyramideDrucken},
        ModulFall{"m16", &DruckKegel, "DE", 0, "Kegel", "Oberfläche + Mantel", true, &TForm2::KegelDrucken},
        ModulFall{"m17", &DruckKugel, "EN", 0, "Sphere", nullptr, false, &TForm2::KugelDrucken},
        ModulFall{"m18", &DruckEinheitenumrechnung, "DE", 0, "Einheitenumrechnung", nullptr, false,
                  &TForm2::EinheitenumrechnungDrucken},
        ModulFall{"m21", &DruckKreisGerade, "EN", 0, "Circles and lines",
                  "Coordinates of \"P1\" + \"P2\"", true, &TForm2::GeradKreisDrucken},
        ModulFall{"m23", &DruckTrapez, "DE", 0, "Trapez", "Winkel, Umfang, X1 und X2 ", true, &TForm2::TrapezDrucken},
        ModulFall{"m25", &DruckKegelstumpf, "EN", 0, "Truncated cone", "Surface area + lateral surface", true,
                  &TForm2::KegelabschnittDrucken},
        ModulFall{"m26", &DruckPyramidenstumpf, "DE", 0, "Pyramidenstumpf", "Mit Mantel ausdrucken", true,
                  &TForm2::PyramidenstumpfDrucken},
        ModulFall{"m27", &DruckRiemen, "EN", 0, "Belt", nullptr, true, &TForm2::RiemenDrucken}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogHints, OddRowsOfTheHintTable)
{
    ResetGemeinsam();
    G.Sprache = "EN";
    // Circles and lines have an English hint of their own.
    EXPECT_EQ(DruckDialogBerechnen(Eingabe(&DruckPyramide)).hinweis,
              "If you want the pyramid printed with lateral surface, you must turn on this option.");
    EXPECT_EQ(DruckDialogBerechnen(Eingabe(&DruckKreisGerade)).hinweis, "If you want the points \"P1\" + \"P2\" printed with your inputs, you must turn on this option.");
    // rfind with position 0 looks only at the start of the string, so this is a prefix test; the
    // rest of the hint quotes a button caption.
    EXPECT_EQ(DruckDialogBerechnen(Eingabe(&DruckN_Eck))
                  .hinweis.rfind("To print the text of the regular polygon as well, calculate first", 0),
              0u);
    // The bolt circle without a list says how to get one, with one what the
    // option does.
    EXPECT_EQ(DruckDialogBerechnen(Eingabe(&DruckLochkreis)).hinweis,
              "To print the text of the bolt circle as well, calculate first and show the text with the button Show "
              "text.");
    // Read straight from the module's row, because the dialog above had no list and so showed the
    // other text.
    EXPECT_EQ(std::string(DruckLochkreis.hinweis.englisch),
              "If you want the text of the bolt circle printed with the graphic, you must turn on this option.");
    DruckDialogEingabe e = Eingabe(&DruckEinheitenumrechnung);
    // With the pressure page visible the same module gets a title of its own and sets
    // druckumrechnung.
    e.druckSeiteSichtbar = true;
    const auto z = DruckDialogBerechnen(e);
    EXPECT_EQ(z.titel, "Pressure Conversion");
    EXPECT_TRUE(z.druckumrechnung);
}

// ---------------------------------------------------------------- variants
struct VariantenFall {
    const char* name;
    const DruckModul* modul;
    double D, d;  // development: D and alpha; ellipse: both diameters; polygon: memo lines in D
    // The radio button chosen at an earlier showing, 0 for none. It is kept as long as that
    // variant can still be printed; see radio2Aktiv and wahl.
    int vorherWahl;
    int blaetter;
    bool radio2Aktiv;
    int wahl;
    std::array<bool, 3> radios;
    // Only the start of the hint is compared, and an empty string matches any hint.
    const char* hinweisAnfang;
};

class DialogVariants : public ::testing::TestWithParam<VariantenFall> {};

TEST_P(DialogVariants, SheetsRadiosAndHint)
{
    const auto& f = GetParam();
    ResetGemeinsam();
    G.Sprache = "DE";
    G.Vollkreis360Aktiv = 1;
    SetzeSystemDezimalTrenner('.');
    DruckDialogEingabe e = Eingabe(f.modul);
    e.radioWahl = f.vorherWahl;
    // Rows are told apart by address, so the table must point at the global rows themselves and
    // not at copies.
    if (f.modul == &DruckAbwicklung) {
        e.abwikD = f.D;
        e.abwikAlpha = f.d;
    } else if (f.modul == &DruckEllipse) {
        e.ellipseD = f.D;
        e.ellipsed = f.d;
    } else {
        // The polygon case carries its line count in D, a double, hence the cast.
        e.memoZeilen = static_cast<size_t>(f.D);
    }
    const DruckDialogZustand z = DruckDialogBerechnen(e);
    EXPECT_EQ(z.blaetter, f.blaetter);
    EXPECT_EQ(z.radio2Aktiv, f.radio2Aktiv);
    EXPECT_EQ(z.radioWahl, f.wahl);
    EXPECT_EQ(z.radioSichtbar, f.radios);
    EXPECT_TRUE(z.strichstaerke);
    EXPECT_EQ(z.hinweis.rfind(f.hinweisAnfang, 0), 0u) << z.hinweis;
}

// The development has two variants, ellipse and polygon have three. With unusable input no radio
// button is shown.
constexpr std::array<bool, 3> kZwei{true, true, false}, kDrei{true, true, true}, kKeine{false, false, false};

// The development's length is D times pi: 677 gives 2126.9 mm and fits in 8 widths of 266 mm, 678
// gives 2130.0 mm and needs a ninth, which disables full size and moves choice 2 back to 1. The
// ellipse may take 2 by 2 sheets: 532 x 372 mm fits exactly, while 533 mm would need a third
// column and is reported as 5 sheets, one above the limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, DialogVariants,
    ::testing::Values(
        // Development, landscape run 266 mm: 8 widths are 2128 mm (D 677.36).
        VariantenFall{"dev_one", &DruckAbwicklung, 50, 30, 0, 1, true, 1, kZwei, "Es werden 1 Blatt"},
        VariantenFall{"dev_eight", &DruckAbwicklung, 677, 5, 2, 8, true, 2, kZwei, "Es werden 8 Blatt"},
        VariantenFall{"dev_nine_fullSizeChosen", &DruckAbwicklung, 678, 5, 2, 9, false, 1, kZwei,
                      "Die zu druckende Abwicklung ist zu groß"},
        VariantenFall{"dev_noAngle", &DruckAbwicklung, 50, 0, 2, 0, true, 2,
                      kKeine, "Es müssen Durchmesser und Winkel Alpha"},
        VariantenFall{"dev_rightAngle", &DruckAbwicklung, 50, 90, 1, 0, true, 1,
                      kKeine, "Der Winkel Alpha muss kleiner als 90"},
        VariantenFall{"dev_noDiameter", &DruckAbwicklung, 0, 30, 0, 0, true, 0, kKeine, "Es müssen Durchmesser"},
        // Ellipse on landscape sheets of 266 x 186 mm usable.
        VariantenFall{"ell_oneExact", &DruckEllipse, 266, 186, 0, 1, true, 1, kDrei, "Es werden 1 Blatt"},
        VariantenFall{"ell_twoWider", &DruckEllipse, 267, 186, 3, 2, true, 3, kDrei, "Es werden 2 Blatt"},
        VariantenFall{"ell_fourExact", &DruckEllipse, 532, 372, 2, 4, true, 2, kDrei, "Es werden 4 Blatt"},
        VariantenFall{"ell_tooLarge", &DruckEllipse, 533, 372, 2, 5, false, 1,
                      kDrei, "Die zu druckende Ellipse ist zu groß"},
        VariantenFall{"ell_missing", &DruckEllipse, 100, 0, 0, 0, true, 0, kKeine, "Es müssen beide Durchmesser"},
        // Arbitrary polygon: the middle variant is preselected.
        VariantenFall{"poly_twoLines", &DruckBeliebigesN_Eck, 2, 0, 0, 0, true, 0,
                      kKeine, "Es liegen zu wenig Koordinaten"},
        VariantenFall{"poly_threeLines", &DruckBeliebigesN_Eck, 3, 0, 0, 0, true, 2, kDrei, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogVariantsText, SizeOfThePrintInWholeMillimetres)
{
    ResetGemeinsam();
    G.Vollkreis360Aktiv = 1;
    SetzeSystemDezimalTrenner('.');
    G.Sprache = "EN";
    DruckDialogEingabe e = Eingabe(&DruckAbwicklung);
    e.abwikD = 100;
    e.abwikAlpha = 45;
    // 100 times pi is 314.16 mm, more than one usable width of 266 mm, hence two sheets and the
    // rounded 314 mm.
    EXPECT_EQ(DruckDialogBerechnen(e).hinweis,
              "2 sheet(s) are needed to print the development in original size. The size of the print would be approximately:\n\r314 mm by 100 mm");
    e = Eingabe(&DruckEllipse);
    // Chosen to show rounding to whole millimetres: 100.4 becomes 100 and 50.5 becomes 51.
    e.ellipseD = 100.4;
    e.ellipsed = 50.5;
    EXPECT_EQ(DruckDialogBerechnen(e).hinweis,
              "1 sheet(s) are needed to print the ellipse in original size. The size of the print would be approximately:\n\r100 mm by 51 mm");
    EXPECT_EQ(DruckDialogBerechnen(e).titel, "Ellipse\n\rPlease select options to print");
    // In gon the angle is converted before the sheets are counted.
    G.Vollkreis360Aktiv = 0;
    e = Eingabe(&DruckAbwicklung);
    e.abwikD = 100;
    // 50 gon are 45 degrees, so the size must come out as in the first case. Taken as degrees, the
    // same number would give another height.
    e.abwikAlpha = 50;
    EXPECT_NE(DruckDialogBerechnen(e).hinweis.find("314 mm by 100 mm"), std::string::npos);
}

// ---------------------------------------------------------------- the form
class PrintForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGemeinsam();
        G.Sprache = "DE";
        G.Vollkreis360Aktiv = 1;
        G.DpiFaktor = 1;
        // Three decimals, which is why values read as "12.500" or "3.000" in the tests below.
        G.RundungsMaske = "0.000";
        SetzeSystemDezimalTrenner('.');
        // Stands in for the main window: it logs every request and returns a copy of daten as it
        // is at that moment. A test therefore has to fill daten before the show or the print that
        // is meant to see it.
        form.datenQuelle = [this](const DruckAnfrage& a) {
            anfragen.push_back(a);
            return daten;
        };
    }
    // Hides the form while the members its callbacks use still exist; a failed check may have left
    // it open.
    void TearDown() override { form.hide(); }

    // The form asks for the row of the active module; any other number would
    // find none.
    void Zeigen(int32_t nr, const DruckModul& zeile)
    {
        // Has to be set before show(), since the form looks up its module while it is being shown.
        G.ModulNr = nr;
        // The row is captured by reference and must outlive the form's use of it. The global rows
        // do, and a test with its own row makes it static.
        form.druckModul = [nr, &zeile](int32_t gefragt) { return gefragt == nr ? &zeile : nullptr; };
        // With the notebook hidden the form is in print mode; the tests of the auxiliary pages
        // show the notebook instead.
        form.Notebookform2->hide();
        form.show();
    }

    // Declared first and so destroyed last, after the daten and anfragen that its data source
    // refers to. Nothing may ask for data after TearDown.
    TForm2 form;
    DruckDaten daten;
    std::vector<DruckAnfrage> anfragen;
    cf::test::FakeMeldungen boxen;
};

TEST_F(PrintForm, PrintModeShowsTheModulesOption)
{
    // Two lines are the least that brings up the check box for the text.
    daten.lochkreis.Memo_GL = {"a", "b"};
    Zeigen(2, DruckLochkreis);
    EXPECT_EQ(form.LabelDruck->text(), "Lochkreis");
    EXPECT_TRUE(form.CheckBoxDrucker1->isVisible());
    EXPECT_EQ(form.CheckBoxDrucker1->text(), "Mit Text Ausdrucken");
    EXPECT_FALSE(form.RadioDrucker1->isVisible());
    EXPECT_EQ(form.ButtonbeginDrucken->text(), "Drucken");
    EXPECT_EQ(form.size(), QSize(520, 405));
    EXPECT_EQ(form.windowModality(), Qt::WindowModal);
    // Stops the test before back(), which is undefined on an empty vector.
    ASSERT_FALSE(anfragen.empty());
    EXPECT_EQ(anfragen.back().anlass, DruckAnlass::Anzeigen);
}

TEST_F(PrintForm, FullSizeChoiceFallsBackWhenTooLarge)
{
    // Each field carries the text shown and its number. 100 x 50 mm fits on one sheet, so full
    // size can be chosen.
    daten.ellipse.Num_nInnkreis = {"100", 100};
    daten.ellipse.Num_nAlpha = {"50", 50};
    Zeigen(24, DruckEllipse);
    form.RadioDrucker2->setChecked(true);
    // Needed between two showings: show() on a visible form does nothing, so the new diameters
    // would not be taken in.
    form.hide();
    daten.ellipse.Num_nInnkreis = {"5000", 5000};
    Zeigen(24, DruckEllipse);
    EXPECT_FALSE(form.RadioDrucker2->isEnabled());
    EXPECT_TRUE(form.RadioDrucker1->isChecked());
}

TEST_F(PrintForm, RowWithoutARoutinePrintsNothingAndStaysOpen)
{
    // Every module's row names its routine; a row without one must still
    // leave the form open and the print state untouched.
    static const DruckModul ohneRoutine = {{"Kegelstumpf", "Truncated cone"}, {}, {}};
    // An arbitrary value that differs from the default, so that any change made on the way to the
    // missing routine would be noticed.
    G.SchriftKorrektur = 4;
    Zeigen(25, ohneRoutine);
    form.ButtonbeginDruckenClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.LabelDruck2->text(), "Für dieses Modul gibt es noch nichts zu drucken.");
    EXPECT_EQ(G.SchriftKorrektur, 4);
    EXPECT_EQ(G.DruckAktiv, 0);
}

// A variant left checked from an earlier showing does not print a corner
// list the dialog now calls too short.
TEST_F(PrintForm, PolygonWithTooFewCornersPrintsNothing)
{
    if (!cf::test::PopplerDa())
        GTEST_SKIP() << "poppler-utils not installed";
    // Has to exist before the print and until the last check, as it supplies the target file and
    // its path.
    cf::test::PdfDrucker pdf;
    // Enough corner lines to have the middle variant preselected, which the second showing then
    // inherits.
    daten.Memo_BeZeilen = 5;
    Zeigen(20, DruckBeliebigesN_Eck);
    ASSERT_TRUE(form.RadioDrucker2->isChecked());
    form.hide();
    daten.Memo_BeZeilen = 2;
    Zeigen(20, DruckBeliebigesN_Eck);
    // The stale choice is still there although the list is now too short. That is the precondition
    // of this test: printing must be refused in spite of it.
    EXPECT_TRUE(form.RadioDrucker2->isChecked());
    form.ButtonbeginDruckenClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(G.DruckAktiv, 0);
    EXPECT_FALSE(QFile::exists(pdf.Pfad()));
}

TEST_F(PrintForm, PrintButtonPrintsThroughTheDataSourceAndCloses)
{
    if (!cf::test::PopplerDa())
        GTEST_SKIP() << "poppler-utils not installed";
    cf::test::PdfDrucker pdf;
    daten.nEck.Num_nDurchmesser = {"100.000", 100};
    daten.nEck.Memo1 = {"Liste", "N1 X1"};
    // The number of corners of the figure, here a hexagon.
    daten.nEck.figur.anzahl = 6;
    G.SchriftKorrektur = 3;
    Zeigen(1, DruckN_Eck);
    // Set after the form is shown, because the check box is offered only then, on account of the
    // two lines in Memo1.
    form.CheckBoxDrucker1->setChecked(true);
    form.ButtonbeginDruckenClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The data is requested again for the print itself, not reused from the showing.
    EXPECT_EQ(anfragen.back().anlass, DruckAnlass::Drucken);
    // Printing must leave the font correction as it found it, here 3.
    EXPECT_EQ(G.SchriftKorrektur, 3);
    EXPECT_EQ(pdf.Seiten(), 1);
    bool liste = false;
    // "Liste" is the first line of Memo1, so finding it on the page shows that the check box
    // reached the print routine.
    for (const auto& w : pdf.Woerter())
        liste = liste || w.text == "Liste";
    EXPECT_TRUE(liste);
}

TEST_F(PrintForm, FailedPrintKeepsTheFormOpen)
{
    {
        cf::test::UnbeschreibbaresPdfZiel ziel;
        // If the unwritable target could not be set up, the print might succeed and the checks
        // below would mean nothing.
        ASSERT_TRUE(ziel.Ok());
        G.SchriftKorrektur = 3;
        Zeigen(1, DruckN_Eck);
        form.ButtonbeginDruckenClick();
    }
    EXPECT_TRUE(form.isVisible());
    // Exactly one message for one failed print. The font correction and the print flag must also
    // be back, or the next attempt would start from a wrong state.
    EXPECT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(G.SchriftKorrektur, 3);
    EXPECT_EQ(G.DruckAktiv, 0);
}

TEST_F(PrintForm, DegreeMinutePageSplitsTheChosenAngle)
{
    G.AlphaWinkel = 12.5;
    // 0.001 degrees are 3.6 seconds, which round up to 4. For gamma 0.499 degrees are 29.94
    // minutes, and the remaining 0.94 minutes are 56.4 seconds, which round down to 56.
    G.BetaWinkel = 30.001;  // 3.6´´
    G.GammaWinkel = 137.499;  // 29´ 56.4´´
    G.Sprache = "EN";
    // Page and notebook are set before the form is shown, because the form picks its title, labels
    // and buttons on showing.
    form.Notebookform2->setCurrentIndex(2);
    form.Notebookform2->show();
    form.show();
    EXPECT_EQ(form.windowTitle(), "Degree-minute-degree");
    EXPECT_FALSE(form.ButtonbeginDrucken->isVisible());
    // Alpha is chosen by the set-up.
    EXPECT_EQ(form.Label_GMG->text(), "Decimal value of angle alpha");
    // The button of the chosen angle is the disabled one; the other two remain available for
    // switching.
    EXPECT_FALSE(form.Butt_GTM1->isEnabled());
    EXPECT_TRUE(form.Butt_GTM2->isEnabled() && form.Butt_GTM3->isEnabled());
    EXPECT_EQ(form.NumEditGMG_Dezi->text(), "12.500");
    EXPECT_EQ(form.NumEditGMG_G->text(), "12");
    EXPECT_EQ(form.NumEditGMG_M->text(), "30");
    EXPECT_EQ(form.NumEditGMG_S->text(), "00");
    EXPECT_EQ(form.Edi_GTM->text(), QString::fromUtf8("Alpha = 12° 30′ 00″"));

    // The angle buttons act as a radio group; the seconds are rounded.
    form.Butt_GTM2->click();
    EXPECT_EQ(form.Label_GMG->text(), "Decimal value of angle beta");
    EXPECT_FALSE(form.Butt_GTM2->isEnabled());
    EXPECT_TRUE(form.Butt_GTM1->isEnabled());
    // A zero part is written as "00", a single digit other than zero without padding, hence 00′
    // next to 4″.
    EXPECT_EQ(form.Edi_GTM->text(), QString::fromUtf8("Beta = 30° 00′ 4″"));
    form.Butt_GTM3->click();
    EXPECT_EQ(form.Edi_GTM->text(), QString::fromUtf8("Gamma = 137° 29′ 56″"));
}

TEST_F(PrintForm, DegreeMinutePageNamesTheChosenAngleWhenTwoAreEqual)
{
    // The 5-5-6 triangle: alpha and beta are the same angle value.
    const double gleich = std::acos(0.6) * 180 / M_PI;  // 53° 7′ 48″
    // The base angle has the cosine 3/5 and is 53.1301 degrees: 0.1301 degrees are 7.806 minutes,
    // and 0.806 minutes are 48 seconds. With equal values the choice must be kept by button;
    // looking it up by value would call beta alpha.
    G.AlphaWinkel = gleich;
    G.BetaWinkel = gleich;
    G.GammaWinkel = 180 - 2 * gleich;
    G.Sprache = "EN";
    form.Notebookform2->setCurrentIndex(2);
    form.Notebookform2->show();
    form.show();
    EXPECT_EQ(form.Edi_GTM->text(), QString::fromUtf8("Alpha = 53° 7′ 48″"));
    form.Butt_GTM2->click();
    EXPECT_EQ(form.Label_GMG->text(), "Decimal value of angle beta");
    EXPECT_EQ(form.Edi_GTM->text(), QString::fromUtf8("Beta = 53° 7′ 48″"));
    form.Butt_GTM1->click();
    EXPECT_EQ(form.Edi_GTM->text(), QString::fromUtf8("Alpha = 53° 7′ 48″"));
}

TEST_F(PrintForm, DegreeMinutePageLabelsTheUnits)
{
    for (const char* sprache : {"EN", "DE"}) {
        G.Sprache = sprache;
        form.Notebookform2->setCurrentIndex(2);
        form.Notebookform2->show();
        form.show();
        const bool en = G.Sprache == "EN";
        // Looked up by object name, so renaming one of these labels makes findChild return null
        // and the test crash.
        EXPECT_EQ(form.findChild<QLabel*>("Label4")->text(), en ? "Degrees" : "Grad");
        EXPECT_EQ(form.findChild<QLabel*>("Label5")->text(), en ? "Minutes" : "Minute");
        EXPECT_EQ(form.findChild<QLabel*>("Label3")->text(), en ? "Seconds" : "Sekunde");
        // The next pass needs a new showing, since the labels are written when the form appears.
        form.hide();
    }
}

// Where the sketch draws in red: the chosen angle's name.
QPointF RoterSchwerpunkt(const QImage& bild)
{
    double x = 0, y = 0;
    int n = 0;
    for (int j = 0; j < bild.height(); ++j)
        for (int i = 0; i < bild.width(); ++i) {
            const QColor c = bild.pixelColor(i, j);
            // The thresholds take clearly red pixels and leave out the pale ones at the smoothed
            // edges of the letters.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                x += i;
                y += j;
                ++n;
            }
        }
    // Without any red pixel the result is (-1, -1), outside the picture, so the checks for values
    // above 0 also catch a missing mark.
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

TEST_F(PrintForm, DegreeMinuteSketchMarksTheChosenAngle)
{
    // The sketch depends on the active module; this one is the triangle with three free angles, so
    // gamma can be marked as well.
    G.ModulNr = ModulBelDreieck;
    G.AlphaWinkel = 36.87;
    G.BetaWinkel = 53.13;
    G.GammaWinkel = 90;
    form.Notebookform2->setCurrentIndex(2);
    form.Notebookform2->show();
    form.show();
    const int w = form.PaintBoxG_to_M->width(), h = form.PaintBoxG_to_M->height();
    // grab() paints the box at once, so the picture already shows the new choice without an event
    // loop.
    const QPointF alpha = RoterSchwerpunkt(form.PaintBoxG_to_M->grab().toImage());
    form.Butt_GTM2->click();
    const QPointF beta = RoterSchwerpunkt(form.PaintBoxG_to_M->grab().toImage());
    form.Butt_GTM3->click();
    const QPointF gamma = RoterSchwerpunkt(form.PaintBoxG_to_M->grab().toImage());
    // Alpha sits at the lower left corner, beta at the lower right, gamma at the top.
    EXPECT_GT(alpha.x(), 0);
    EXPECT_LT(alpha.x(), w / 2.0);
    // Pixel rows count downwards, so a value above h / 2 lies in the lower half.
    EXPECT_GT(alpha.y(), h / 2.0);
    EXPECT_GT(beta.x(), w / 2.0);
    EXPECT_GT(beta.y(), h / 2.0);
    EXPECT_GT(gamma.y(), 0);
    EXPECT_LT(gamma.y(), h / 2.0);
}

TEST_F(PrintForm, DegreeMinutePageGermanWithoutGammaAndWithoutAnAngle)
{
    G.AlphaWinkel = 0;  // no triangle computed
    form.Notebookform2->setCurrentIndex(2);
    form.Notebookform2->show();
    // Done before the form is shown, and the showing must not bring the button back.
    form.Butt_GTM3->setVisible(false);  // what HilfsseiteZeigen does for the right triangle
    form.show();
    EXPECT_EQ(form.windowTitle(), "Grad - Minute - Grad");
    EXPECT_EQ(form.Label_GMG->text(), "Dezimalwert Winkel Alpha");
    EXPECT_FALSE(form.Butt_GTM3->isVisible());
    // An angle of 0 counts as missing: the field is left empty instead of reading 0.
    EXPECT_EQ(form.NumEditGMG_G->text(), "");
    // Only the prefix and the unit marks.
    EXPECT_EQ(form.Edi_GTM->text(), QString::fromUtf8("Alpha = ° ´ ´´"));
}

TEST_F(PrintForm, DegreeMinutePageOffersGammaOnlyWhenAsked)
{
    for (const bool gamma : {false, true}) {
        // Starts as the opposite of what is expected, so the test also fails if the timer function
        // never runs.
        bool gezeigt = !gamma;
        QString seite;
        // HilfsseiteZeigen blocks until the form is closed, so the checks have to run from inside
        // its event loop. Capturing the locals by reference works for the same reason: they
        // outlive the call.
        QTimer::singleShot(0, &form, [&] {
            gezeigt = form.Butt_GTM3->isVisible();
            seite = form.Notebookform2->currentWidget()->objectName();
            // Ends the blocking call below; without it the test would hang.
            form.ButtonABBRUCHClick();
        });
        form.HilfsseiteZeigen(QStringLiteral("Grad_Minute"), gamma);
        EXPECT_EQ(gezeigt, gamma);
        EXPECT_EQ(seite, "Grad_Minute");
    }
}

TEST_F(PrintForm, FunctionKeyPageEditsTheKeyValues)
{
    // "leer" is the stored marker for a key without a value, and the page shows it as an empty
    // field. The indices are shifted: field NumEdit_F[i] belongs to TastenBelegung[i + 1] and to
    // key F(i + 2), so field 0 is entry 1 and F2.
    G.TastenBelegung.fill("leer");
    G.TastenBelegung[1] = "12.5";
    G.F_TastenDialog = 1;
    int menue = 0;
    form.tastenGeaendert = [&] { ++menue; };
    form.Notebookform2->setCurrentIndex(3);
    form.Notebookform2->show();
    form.show();
    EXPECT_EQ(form.windowTitle(), "F-Tastenbelegung");
    EXPECT_FALSE(form.ButtonbeginDrucken->isVisible());
    EXPECT_EQ(form.LabelF[0]->text(), "F2 - Taste");
    EXPECT_EQ(form.LabelF[2]->text(), "F4- Taste");
    EXPECT_EQ(form.NumEdit_F[0]->text(), "12.5");
    EXPECT_EQ(form.NumEdit_F[1]->text(), "");
    EXPECT_EQ(form.NumEdit_F[0]->Kommastellen(), 3);
    form.NumEdit_F[0]->setText("");
    // 25 digits, of which the first 20 are kept.
    form.NumEdit_F[9]->setText("1234567890123456789012345");
    form.But_F_OKClick();
    // An emptied field goes back to the marker, not to an empty string.
    EXPECT_EQ(G.TastenBelegung[1], "leer");
    EXPECT_EQ(G.TastenBelegung[10], "12345678901234567890");
    // The callback runs once for the whole page, not once per changed key.
    EXPECT_EQ(menue, 1);
    EXPECT_EQ(G.F_TastenDialog, 0);
    EXPECT_FALSE(form.isVisible());
}

// Return walks the key fields in tab order, a stored one as an empty one,
// and after the last goes on to OK, which takes them.
TEST_F(PrintForm, ReturnOnTheFunctionKeyPageEndsOnOk)
{
    G.TastenBelegung.fill("leer");
    G.TastenBelegung[1] = "12.5";
    G.F_TastenDialog = 1;
    form.Notebookform2->setCurrentIndex(3);
    form.Notebookform2->show();
    form.show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();
    cf::fokus::Abarbeiten();
    // Keyboard focus exists only in the active window. Without it the focus checks below would
    // fail for a reason unrelated to the form.
    ASSERT_TRUE(form.isActiveWindow());
    // Sends a key and then works off the pending focus changes, so the next line sees the focus
    // where it finally lands.
    const auto taste = [](QWidget* w, int key, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &druck);
        cf::fokus::Abarbeiten();
    };
    // Starts at the last but one field, so both steps are covered: field to field, and last field
    // to OK.
    form.NumEdit_F[8]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    taste(form.NumEdit_F[8], Qt::Key_3, QStringLiteral("3"));
    taste(form.NumEdit_F[8], Qt::Key_Return, QString());
    EXPECT_EQ(QApplication::focusWidget(), form.NumEdit_F[9]);
    taste(form.NumEdit_F[9], Qt::Key_4, QStringLiteral("4"));
    taste(form.NumEdit_F[9], Qt::Key_Return, QString());
    EXPECT_EQ(QApplication::focusWidget(), form.But_F_OK);
    // Return only moves the focus to OK; the page stays open until OK itself is pressed.
    EXPECT_TRUE(form.isVisible());
    form.But_F_OKClick();
    // The typed 3 has been brought to three decimals. Field 8 is stored as entry 9.
    EXPECT_EQ(G.TastenBelegung[9], "3.000");
    EXPECT_EQ(G.TastenBelegung[10], "4.000");
}

// Keys stored under either separator (regional settings changed, the file
// edited by hand) show with the system's, are kept by OK, and a value typed
// with "." or "," takes the system's separator.
TEST_F(PrintForm, FunctionKeyPageShowsAndKeepsKeysOfEitherSeparator)
{
    for (const char system : {'.', ','}) {
        SCOPED_TRACE(system);
        // This setting is global to the process, which is why the point is restored after the
        // loop.
        SetzeSystemDezimalTrenner(system);
        const QString d = QString(QLatin1Char(system));
        G.TastenBelegung.fill("leer");
        G.TastenBelegung[1] = "2,500";
        G.TastenBelegung[2] = "2.5";
        G.TastenBelegung[3] = "-4";
        G.F_TastenDialog = 1;
        form.Notebookform2->setCurrentIndex(3);
        form.Notebookform2->show();
        form.show();
        // Only the separator is exchanged. The decimals stay as stored, so "2.5" does not become
        // "2.500".
        EXPECT_EQ(form.NumEdit_F[0]->text(), "2" + d + "500");
        EXPECT_EQ(form.NumEdit_F[1]->text(), "2" + d + "5");
        EXPECT_EQ(form.NumEdit_F[2]->text(), "-4");
        EXPECT_EQ(form.NumEdit_F[3]->text(), "");
        for (int i : {4, 5}) {
            form.NumEdit_F[i]->setFocus();
            form.NumEdit_F[i]->selectAll();
            // Field 4 gets "1.25" and field 5 gets "1,25", one character at a time as from the
            // keyboard. The key code is 0, so the field has only the character to go by.
            for (const QChar c : QString::fromLatin1(i == 4 ? "1.25" : "1,25")) {
                QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(form.NumEdit_F[i], &taste);
            }
        }
        EXPECT_EQ(form.NumEdit_F[4]->text(), "1" + d + "25");
        EXPECT_EQ(form.NumEdit_F[5]->text(), "1" + d + "25");
        form.But_F_OKClick();
        EXPECT_EQ(G.TastenBelegung[1], ("2" + d + "500").toStdString());
        EXPECT_EQ(G.TastenBelegung[2], ("2" + d + "5").toStdString());
        EXPECT_EQ(G.TastenBelegung[3], "-4");
        // Field 3 was never filled, so its entry must still hold the marker and not an empty
        // string.
        EXPECT_EQ(G.TastenBelegung[4], "leer");
        EXPECT_EQ(G.TastenBelegung[5], ("1" + d + "25").toStdString());
        EXPECT_EQ(G.TastenBelegung[6], ("1" + d + "25").toStdString());
    }
    SetzeSystemDezimalTrenner('.');
}

TEST_F(PrintForm, HelpButtonAsksForContext1033)
{
    int kontext = 0;
    form.hilfeAnfordern = [&](int k) { kontext = k; };
    form.ButtonDruck_HelpClick();
    EXPECT_EQ(kontext, 1033);
}

// No print replaces an earlier one: three prints in a run write three files,
// and the form names each one before its print.
TEST_F(PrintForm, EachPrintWritesTheNextFreeFileThatTheCaptionNames)
{
    if (!cf::test::PopplerDa())
        GTEST_SKIP() << "poppler-utils not installed";
    cf::test::PdfDrucker pdf;
    const QDir ordner(pdf.Ordner());
    // Each print carries a value of its own, so the text of a file tells which print wrote it.
    daten.flaechen.LabelKreis_D = "Durchmesser";
    daten.flaechen.NumEdit_Kreis_D = {"111.000", 111};
    daten.trapez.label[0] = "Laenge";
    daten.trapez.text[0] = "222.000";
    daten.riemen.Label_R1 = "D1";
    daten.riemen.NumEdi_RiemD1 = {"333.000", 333};
    struct Druck {
        int32_t nr;
        const DruckModul* zeile;
        const char* datei;
        const char* wert;
    };
    const Druck drucke[] = {{5, &DruckKreis, "druck.pdf", "111.000"},
                            {23, &DruckTrapez, "druck-2.pdf", "222.000"},
                            {27, &DruckRiemen, "druck-3.pdf", "333.000"}};
    for (const Druck& d : drucke) {
        Zeigen(d.nr, *d.zeile);
        // Checked before the click: the form has to work out the next free name while showing, and
        // the print must then use that same name.
        EXPECT_EQ(form.windowTitle(), ordner.filePath(QString::fromLatin1(d.datei))) << d.datei;
        form.ButtonbeginDruckenClick();
        EXPECT_EQ(form.result(), QDialog::Accepted) << d.datei;
    }
    for (const Druck& d : drucke) {
        // The "-" makes pdftotext write to standard output, from where the text is read.
        const QString text =
            cf::test::Ausfuehren("pdftotext", {ordner.filePath(QString::fromLatin1(d.datei)), QStringLiteral("-")});
        // Checks each file against all three values. Comparing the addresses is true for the
        // file's own print only, so a file overwritten by a later print fails as well.
        for (const Druck& andere : drucke)
            EXPECT_EQ(text.contains(QString::fromLatin1(andere.wert)), &andere == &d)
                << d.datei << " holding " << andere.wert;
    }
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(PrintForm, CircumcircleWindowIsTitledInBothLanguages)
{
    for (const auto& [sprache, titel] : {std::pair{"DE", "Umkreis"}, std::pair{"EN", "Circumcircle"}}) {
        G.Sprache = sprache;
        form.Notebookform2->setCurrentIndex(0);
        form.Notebookform2->show();
        form.show();
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(titel));
        form.hide();
    }
}

// The line width takes any number typed: one above the limit becomes the
// limit when the field is left; an emptied field reads 3 at the next show.
TEST_F(PrintForm, LineWidthTypedAboveTheLimitOrEmptied)
{
    // The line width field appears only for modules with variants, and the development needs both
    // a diameter and an angle for them.
    daten.abwicklung.NumEdit_Abwik_D = {"100", 100};
    daten.abwicklung.NumEdit_Abwik_Alpha = {"30", 30};
    QSpinBox* breite = form.SpinEdit_Druck;
    auto tippen = [breite](Qt::Key taste, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
        QApplication::sendEvent(breite, &druck);
    };
    // Sends the focus event by hand, so the test does not depend on the window being active.
    auto verlassen = [breite] {
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(breite, &weg);
    };
    Zeigen(3, DruckAbwicklung);
    ASSERT_TRUE(breite->isVisible());
    // Selects the old value so that the first digit replaces it instead of being added to it.
    breite->selectAll();
    tippen(Qt::Key_1, QStringLiteral("1"));
    tippen(Qt::Key_5, QStringLiteral("5"));
    // 15 is above the limit of 10 but must be accepted while typing; it is cut to 10 only when the
    // field is left.
    EXPECT_EQ(breite->text(), "15") << "the second digit is not refused";
    verlassen();
    EXPECT_EQ(breite->text(), "10");
    EXPECT_EQ(form.LinienBreite(), 10);

    // Neither 3 nor the limit, so the 3 read after the next showing cannot be a value left over
    // from before.
    breite->setValue(7);
    breite->selectAll();
    tippen(Qt::Key_Backspace, QString());
    EXPECT_EQ(breite->text(), "");
    form.hide();
    Zeigen(3, DruckAbwicklung);
    EXPECT_EQ(breite->text(), "3");
    EXPECT_EQ(form.LinienBreite(), 3);
}

// Every auxiliary page leaves the cancel button whole: the points of its
// top edge belong to the button, not to the page laid over the form.
TEST_F(PrintForm, AuxiliaryPagesLeaveTheCancelButtonWhole)
{
    // Runs over all the pages the notebook has, so a page added later is checked too.
    for (int seite = 0; seite < form.Notebookform2->count(); ++seite) {
        SCOPED_TRACE(form.Notebookform2->widget(seite)->objectName().toStdString());
        form.Notebookform2->setCurrentIndex(seite);
        form.Notebookform2->show();
        form.show();
        // Read after the form is shown, when its final position is known. The top pixel row is
        // then sampled every 4 pixels, without the outermost columns, asking the form which widget
        // lies there.
        const QRect knopf = form.ButtonABBRUCH->geometry();
        ASSERT_TRUE(form.ButtonABBRUCH->isVisible());
        for (int x = knopf.left() + 1; x < knopf.right(); x += 4)
            EXPECT_EQ(form.childAt(x, knopf.top()), form.ButtonABBRUCH) << x;
        form.hide();
    }
}

// The hint quotes the text button's caption as the button shows it, with no
// "&" of its accelerator.
TEST_F(PrintForm, HintQuotesTheButtonCaptionWithoutItsAccelerator)
{
    struct Fall {
        int32_t nr;
        const DruckModul* zeile;
        const char* ende;
    };
    const Fall faelle[] = {{1, &DruckN_Eck, "( Button Text anzeigen )."},
                           {2, &DruckLochkreis, "( Button Text anzeigen )."}};
    for (const Fall& f : faelle) {
        // A single line counts as no list, so the hint is the one that tells the user which button
        // to press.
        daten.nEck.Memo1 = {"a"};
        daten.lochkreis.Memo_GL = {"a"};
        Zeigen(f.nr, *f.zeile);
        const QString hinweis = form.LabelDruck2->text();
        EXPECT_TRUE(hinweis.endsWith(QString::fromLatin1(f.ende))) << hinweis.toStdString();
        EXPECT_FALSE(hinweis.contains(u'&')) << hinweis.toStdString();
        form.hide();
    }
}

// The print forms ask the window manager for a title bar and no border
// icon at all; the note dialog for its close button only, as a dialog
// frame has. Neither may offer minimise or maximise.
TEST(Forms, AskForNoMinimiseOrMaximiseButton)
{
    TForm2 druck;
    TForm3 posliste;
    TBtnBottomDlg hinweis;
    // The three pointers have different types, so the list type has to be spelled out for the loop
    // to work on QWidget.
    for (QWidget* w : std::initializer_list<QWidget*>{&druck, &posliste, &hinweis}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_TRUE(f & Qt::WindowTitleHint);
        EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // An exact match in both directions: the note dialog must have the close button and the
        // two print forms must not.
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), w == &hinweis);
    }
}

// Snapshots of the print form for a look (written next to the test binary's
// working folder, in "snapshots").
TEST_F(PrintForm, Snapshots)
{
    // The path is relative to the working folder, and an existing folder is no error. Pictures
    // from an earlier run are overwritten.
    QDir().mkpath("snapshots");
    daten.nEck.Memo1 = {"a", "b", "c"};
    daten.abwicklung.NumEdit_Abwik_D = {"100", 100};
    daten.abwicklung.NumEdit_Abwik_Alpha = {"30", 30};
    daten.ellipse.Num_nInnkreis = {"120", 120};
    daten.ellipse.Num_nAlpha = {"60", 60};
    const std::pair<int32_t, const DruckModul*> module[] = {{1, &DruckN_Eck}, {3, &DruckAbwicklung}, {24, &DruckEllipse}};
    for (const char* sprache : {"DE", "EN"})
        for (const auto& [modul, zeile] : module) {
            G.Sprache = sprache;
            Zeigen(modul, *zeile);
            const QImage bild = form.grab().toImage();
            ASSERT_FALSE(bild.isNull());
            // The name is built from module number and language, for example druckform_1_DE.png.
            // save() returns false when the file cannot be written, which fails the test.
            EXPECT_TRUE(bild.save(QStringLiteral("snapshots/druckform_%1_%2.png").arg(modul).arg(sprache)));
            EXPECT_FALSE(form.LabelDruck->text().isEmpty());
            // Lets the next pass show the form anew, with the next module or language.
            form.hide();
        }
}

}  // namespace
