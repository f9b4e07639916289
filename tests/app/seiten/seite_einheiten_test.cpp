// Page "Einheiten" through the live window: it opens with its first row
// focused; the category buttons write their unit names and act as a radio
// group; entering a row converts from the one filled row, locks and focuses
// NEU; two filled rows do nothing; the pressure page converts its twenty rows
// and goes back to metric lengths.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cf::test {
namespace {

// Drives the unit converter as a user would and compares row texts, focus and the shared state G
// along the way. Starten opens the page through its tool button and comes before the checks,
// because they rely on the module, labels and focus that opening sets. A test then picks a
// category, types into one row and moves the focus on, since entering another row is what starts a
// conversion; the result locks the rows until NEU. EinheitenUebertrag runs language, category and
// typed value once per table entry and then reads the list that the carry wrote.
QString N(const char* s) { return QString::fromLatin1(s); }

class Einheiten : public SeitenTest {
protected:
    // A failed ASSERT in here returns from this helper only; the calling test goes on with its
    // next line. Abarbeiten lets the page finish opening before the module number is read.
    void Starten()
    {
        f->ToolKnopf(N("ToolButt_Einheiten"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulEinheiten);
    }
    // toStdString gives UTF-8, so captions with ² or ³ compare directly with the literals in the
    // tests.
    std::string Label(const char* name) const { return f->Komp<QLabel>(N(name))->text().toStdString(); }
    QWidget* Fokus() const { return QApplication::focusWidget(); }
    QWidget* W(const char* name) const { return f->Widget(N(name)); }
};

TEST_F(Einheiten, CategoryButtonsWriteTheirUnitsAndActAsRadioGroup)
{
    Starten();
    // The category in force is the one whose button is disabled, so Frei returning false is how
    // these tests read the radio group.
    EXPECT_FALSE(Frei("ButtonLaenge")) << "metric lengths come first";
    EXPECT_EQ(Label("LabelEinheit7"), "Inch");

    Klick("Butt_LaengeEnglisch");
    EXPECT_EQ(Label("LabelEinheit1"), "Seemeile");
    EXPECT_EQ(Label("LabelEinheit6"), "yard");
    EXPECT_FALSE(Frei("Butt_LaengeEnglisch"));
    for (const char* n : {"ButtonLaenge", "ButtonFlaeche", "ButtonVolumen", "ButtonDruck"})
        EXPECT_TRUE(Frei(n)) << n;
    EXPECT_EQ(Fokus(), W("NumEditEinheit1"));

    // The language is switched in G without the menu. The labels follow with the next category
    // click, because that click writes them; row 1 then reads in English.
    G.Sprache = "EN";
    Klick("ButtonVolumen");
    EXPECT_EQ(Label("LabelEinheit1"), "Cubic meter - m³");
    EXPECT_EQ(Label("LabelEinheit7"), "Imperial gallon(s)");
    Klick("ButtonFlaeche");
    EXPECT_EQ(Label("LabelEinheit4"), "Square meter - m²");
    EXPECT_TRUE(Frei("ButtonVolumen"));
}

TEST_F(Einheiten, EnteringARowConvertsLocksAndFocusesNew)
{
    Starten();
    // The typed row is 1 km: 1000 m in row 2, 10^9 in the finest metric unit of row 6, and 1000 /
    // 0.0254 = 39370.079 inches in row 7.
    Tippen("NumEditEinheit1", QStringLiteral("1"));  // Tab enters row 2
    EXPECT_EQ(Text("NumEditEinheit2"), "1000.000");
    EXPECT_EQ(Text("NumEditEinheit6"), "1000000000.000");
    EXPECT_EQ(Text("NumEditEinheit7"), "39370.079");
    EXPECT_EQ(G.ModulBerechnet, 1);
    // G keeps the plain value of row 5 beside its text: 1 km is 10^6 mm.
    EXPECT_DOUBLE_EQ(G.Wert5, 1e6);
    EXPECT_TRUE(Feld("NumEditEinheit1")->isReadOnly());
    EXPECT_EQ(Fokus(), W("ButtonEinheitNeu"));

    Klick("ButtonEinheitNeu");
    for (const char* n : {"NumEditEinheit1", "NumEditEinheit2", "NumEditEinheit7"})
        EXPECT_EQ(Text(n), "") << n;
    EXPECT_FALSE(Feld("NumEditEinheit1")->isReadOnly());
    EXPECT_EQ(G.ModulBerechnet, 0);
    // NEU has to reset the stored values as well as the texts; a value left in G would still count
    // after the rows look empty.
    EXPECT_EQ(G.Wert2, 0);
    EXPECT_EQ(Fokus(), W("NumEditEinheit1"));
}

// Coming from another module: the keys typed at once land in the first row,
// and a row typed after a click converts when left with Tab.
TEST_F(Einheiten, OpensWithTheFirstRowFocusedAndConvertsOnTab)
{
    f->ToolKnopf(N("ToolButt_Kreis"))->click();
    Abarbeiten();
    Starten();
    ASSERT_EQ(Fokus(), W("NumEditEinheit1"));
    // The keys go to whatever holds the focus, not to a named field, so this fails if opening the
    // page leaves the focus elsewhere.
    QTest::keyClicks(Fokus(), QStringLiteral("2"));
    QTest::keyClick(Fokus(), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("NumEditEinheit2"), "2000.000");
    EXPECT_EQ(Fokus(), W("ButtonEinheitNeu"));

    Klick("ButtonEinheitNeu");
    TNumEdit* dm = Feld("NumEditEinheit3");
    // A real click focuses the row, unlike setFocus. 5 dm then become 0.5 m in row 2 and 500 mm in
    // row 5.
    QTest::mouseClick(dm, Qt::LeftButton, Qt::NoModifier, dm->rect().center());
    Abarbeiten();
    QTest::keyClicks(dm, QStringLiteral("5"));
    QTest::keyClick(dm, Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(Text("NumEditEinheit2"), "0.500");
    EXPECT_EQ(Text("NumEditEinheit5"), "500.000");
}

TEST_F(Einheiten, NauticalMileIsExactly1852Metres)
{
    Starten();
    Klick("Butt_LaengeEnglisch");
    Tippen("NumEditEinheit1", QStringLiteral("1"));
    // Row 4 is metres and row 5 feet: 1852 / 0.3048 = 6076.115.
    EXPECT_EQ(Text("NumEditEinheit4"), "1852.000");
    EXPECT_EQ(Text("NumEditEinheit2"), "0.250");  // 1852 / 7420
    EXPECT_EQ(Text("NumEditEinheit5"), "6076.115");
}

TEST_F(Einheiten, TwoFilledRowsDoNothing)
{
    Starten();
    // setText fills the rows without moving the focus, so no conversion can run between the first
    // and the second value.
    Feld("NumEditEinheit1")->setText(QStringLiteral("1"));
    Feld("NumEditEinheit3")->setText(QStringLiteral("2"));
    // Entering an empty third row is the moment that would convert. With two possible sources
    // nothing is written, no lock is set and the focus stays here instead of jumping to NEU.
    Feld("NumEditEinheit4")->setFocus();
    Abarbeiten();
    EXPECT_EQ(Text("NumEditEinheit4"), "");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Feld("NumEditEinheit1")->isReadOnly());
    EXPECT_EQ(Fokus(), W("NumEditEinheit4"));
}

TEST_F(Einheiten, PressurePageConvertsAndGoesBackToMetricLengths)
{
    Starten();
    // Leaving metric lengths first makes the later return to them a real change and not the state
    // the page opened with.
    Klick("ButtonVolumen");
    Klick("ButtonDruck");
    ASSERT_TRUE(W("NotebookDruck")->isVisible());
    EXPECT_EQ(Label("LabelD05"), "MN / m²");
    EXPECT_EQ(Label("LabelD18"), "at");
    EXPECT_EQ(Fokus(), W("NumEdi_D01"));

    // 1 MN/m² is 10^6 N/m² in row 13, 10^6 / 9.80665 = 101971.621 kp/m² in row 1 and 10 bar in row
    // 19.
    Tippen("NumEdi_D05", QStringLiteral("1"));
    EXPECT_EQ(Text("NumEdi_D13"), "1000000.000");
    EXPECT_EQ(Text("NumEdi_D01"), "101971.621");
    EXPECT_EQ(Text("NumEdi_D16"), "1.000");
    EXPECT_EQ(Text("NumEdi_D19"), "10.000");
    EXPECT_DOUBLE_EQ(G.WertD13, 1e6);
    EXPECT_TRUE(Feld("NumEdi_D01")->isReadOnly());
    EXPECT_EQ(Fokus(), W("Button_Einheit_DruckNEU"));

    Klick("Button_Einheit_DruckNEU");
    EXPECT_EQ(Text("NumEdi_D13"), "");
    EXPECT_FALSE(Feld("NumEdi_D01")->isReadOnly());
    EXPECT_EQ(Fokus(), W("NumEdi_D01"));

    // 1 at is 98066.5 N/m²: divided by 101325 it gives 0.968 in row 17, by 133.322 it gives
    // 735.559 in row 20, and it is 0.981 bar in row 19.
    Tippen("NumEdi_D18", QStringLiteral("1"));
    EXPECT_EQ(Text("NumEdi_D17"), "0.968");
    EXPECT_EQ(Text("NumEdi_D20"), "735.559");
    EXPECT_EQ(Text("NumEdi_D19"), "0.981");

    Klick("ButtonDruchOK");
    EXPECT_FALSE(W("NotebookDruck")->isVisible());
    EXPECT_FALSE(Frei("ButtonLaenge"));
    EXPECT_EQ(Label("LabelEinheit1"), "km");
    EXPECT_EQ(Text("NumEditEinheit1"), "");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_FALSE(Feld("NumEditEinheit1")->isReadOnly());
    EXPECT_EQ(Fokus(), W("NumEditEinheit1"));
}

// The unit page's own controls: everything on page "Einheiten" but the
// pressure page itself.
std::vector<QWidget*> EinheitenKnoepfeUndFelder(TForm1* f)
{
    QWidget* druck = f->Widget(N("NotebookDruck"));
    std::vector<QWidget*> liste;
    // Direct children are enough: a control nested deeper is hidden and shown together with its
    // parent.
    for (QWidget* w : druck->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != druck)
            liste.push_back(w);
    return liste;
}

TEST_F(Einheiten, ThePressureTableHidesTheUnitPageUntilBack)
{
    Starten();
    Klick("ButtonFlaeche");
    const std::vector<QWidget*> eigene = EinheitenKnoepfeUndFelder(f);
    // Guards the loops below, which would pass without checking anything if the list came back
    // empty.
    ASSERT_GT(eigene.size(), 20u);
    Klick("ButtonDruck");
    for (QWidget* w : eigene)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    // Tab walks the pressure rows and its buttons only, never a unit control.
    for (int i = 0; i < 70; ++i) {
        QTest::keyClick(Fokus(), Qt::Key_Tab);
        Abarbeiten();
        EXPECT_TRUE(std::find(eigene.begin(), eigene.end(), Fokus()) == eigene.end())
            << Fokus()->objectName().toStdString();
    }
    // A click where the unit page's NEW button sits reaches the table.
    QWidget* neu = W("ButtonEinheitNeu");
    // A hidden widget keeps its geometry, so the centre of the button can still be mapped. childAt
    // then reports what a click at that point would reach.
    const QPoint mitte = neu->mapTo(f, neu->rect().center());
    EXPECT_NE(f->childAt(mitte), neu);

    Klick("ButtonDruchOK");
    for (QWidget* w : eigene)
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // They work: metric lengths converted from one row.
    Tippen("NumEditEinheit7", QStringLiteral("1"));
    // Row 7 is the last unit row, so the focus is put into row 1 explicitly to start the
    // conversion: 1 inch gives 25.4 mm in row 5.
    Feld("NumEditEinheit1")->setFocus();
    Abarbeiten();
    EXPECT_EQ(Text("NumEditEinheit5"), "25.400");
    Klick("ButtonEinheitNeu");
    EXPECT_EQ(Text("NumEditEinheit5"), "");
}

TEST_F(Einheiten, LeavingWhileThePressureTableShowsBringsTheUnitPageBackNextTime)
{
    Starten();
    Klick("ButtonDruck");
    f->ToolKnopf(N("ToolButt_Kreis"))->click();
    Abarbeiten();
    Starten();
    EXPECT_FALSE(W("NotebookDruck")->isVisible());
    for (QWidget* w : EinheitenKnoepfeUndFelder(f))
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(Fokus(), W("NumEditEinheit1"));
}

TEST_F(Einheiten, TenDecimalsShowEveryDigit)
{
    Starten();
    f->Runden10Click(nullptr);
    Klick("ButtonVolumen");
    // 1 imperial gallon is 4.54609 litres: 4546090 mm³ in row 6 and 0.00454609 m³ in row 1. Three
    // decimals would cut the last one to 0.005.
    Tippen("NumEditEinheit7", QStringLiteral("1"));
    Feld("NumEditEinheit1")->setFocus();
    Abarbeiten();
    EXPECT_EQ(Text("NumEditEinheit3"), "4.5460900000");
    EXPECT_EQ(Text("NumEditEinheit6"), "4546090.0000000000");
    EXPECT_EQ(Text("NumEditEinheit1"), "0.0045460900");
}

// The carry names the list by the caption of the category in force (no
// accelerator mark) or of the pressure button, in both languages.
struct Uebertrag {
    // Becomes the end of the test's name, so it may hold letters, digits and underscores and must
    // be unique in the table.
    const char* name;
    const char* sprache;
    // Button that brings up the list; ButtonDruck also switches the test to the input row and
    // carry button of the pressure page.
    const char* knopf;
    const char* titel;
    // Expected fourth line of the list, the first one with a converted row.
    const char* ersteZeile;
};

class EinheitenUebertrag : public Einheiten, public ::testing::WithParamInterface<Uebertrag> {};

TEST_P(EinheitenUebertrag, TitleAndRowsOfTheListShown)
{
    const Uebertrag& u = GetParam();
    G.Sprache = u.sprache;
    Starten();
    // The button of the category in force is disabled and cannot be clicked, so that step is left
    // out.
    if (Frei(u.knopf))  // metric lengths are in force from the start
        Klick(u.knopf);
    Tippen(qstrcmp(u.knopf, "ButtonDruck") == 0 ? "NumEdi_D01" : "NumEditEinheit1", QStringLiteral("1"));
    Klick(qstrcmp(u.knopf, "ButtonDruck") == 0 ? "BitBtn64" : "BitBtnEinheiten");
    EXPECT_EQ(G.ModulNr, 100);
    EXPECT_EQ(f->Komp<QLineEdit>(N("Edi_POS_oben1"))->text().toStdString(), u.titel);
    const QStringList zeilen = f->Komp<QTextEdit>(N("RichEdi_POS"))->toPlainText().split(QLatin1Char('\n'));
    // Must stop the test, since the next check reads index 3.
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen[3].toStdString(), u.ersteZeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EinheitenUebertrag,
    ::testing::Values(
        Uebertrag{"Metric_DE", "DE", "ButtonLaenge", "Einheitenumrechnung - Länge metrisch", "km = 1.000"},
        Uebertrag{"English_EN", "EN", "Butt_LaengeEnglisch", "Unit conversion - Length English",
                  "Nautical mile = 1.000"},
        Uebertrag{"Area_DE", "DE", "ButtonFlaeche", "Einheitenumrechnung - Fläche",
                  "Quadratkilometer - km² = 1.000"},
        Uebertrag{"Volume_EN", "EN", "ButtonVolumen", "Unit conversion - Volume", "Cubic meter - m³ = 1.000"},
        Uebertrag{"Pressure_DE", "DE", "ButtonDruck", "Einheitenumrechnung - Druck", "kp / m² = 1.000"},
        Uebertrag{"Pressure_EN", "EN", "ButtonDruck", "Unit conversion - Pressure", "kp / m² = 1.000"}),
    [](const ::testing::TestParamInfo<Uebertrag>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf::test
