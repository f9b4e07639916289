// The option commands of the live window: the rounding rewrite, copy and
// paste with the two separators, the angle-unit switch with its question,
// and the function keys.

#include "app/fenster_umgebung.h"

#include "app/fenster/optionen_fenster.h"
#include "platform/testdienste.h"
#include "widgets/numedit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <string>

namespace cf::test {
namespace {

using Handler = void (TForm1::*)(QObject*);

// A failed lookup is recorded without ending the test, and the null pointer is still returned. A
// test that has to stop there must assert on the result itself, as the rounding test does.
TNumEdit* Feld(Fenster& f, const char* name)
{
    TNumEdit* e = f->Num(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}

// Works off the pending events after the focus change, so that the selection, caret moves and key
// strokes that follow meet a field that has already dealt with receiving the focus.
void Fokus(QWidget* w)
{
    w->setFocus();
    Abarbeiten();
}

// Supplies the last part of the test name from the row's name member. GoogleTest accepts only
// letters, digits and underscores there and wants each name once per suite, so new rows need a
// plain, unused name.
template <typename Fall>
std::string Name(const ::testing::TestParamInfo<Fall>& info)
{
    return info.param.name;
}

// ---- Rounding ------------------------------------------------------------------

struct RundungsFall {
    const char* name;
    Handler modul;                       // the module's set-up, or nullptr (start page)
    // Runs after the text is set and before the menu item is triggered; nullptr leaves the stored
    // values as they are.
    std::function<void()> gespeichert;   // stored values, angle unit
    const char* feld;
    const char* textVorher;
    const char* rundung;                 // menu item
    const char* textNachher;
    // Decimals the field itself reports afterwards. They can differ from the menu item's number
    // (Num_nChi has 4 after Runden8) and can change although the text does not (NumEdit_Kreis_D on
    // the start page keeps "3" but reports 4).
    int kommastellen;
};

class Rundung : public ::testing::TestWithParam<RundungsFall> {};

// Sets up a field whose text and stored value may disagree, then picks a rounding from the menu.
// The resulting text shows which of the two was used as the source.
TEST_P(Rundung, SchreibtDasFeldNeu)
{
    const RundungsFall& c = GetParam();
    Fenster f;
    FakeMeldungen boxen;
    if (c.modul)
        (f.get()->*c.modul)(nullptr);
    Abarbeiten();
    TNumEdit* e = Feld(f, c.feld);
    ASSERT_NE(e, nullptr);
    e->setText(QString::fromLatin1(c.textVorher));
    // The stored values come after setText, so whatever the text change does to the shared state,
    // the case's own values are the ones the rounding finds.
    if (c.gespeichert)
        c.gespeichert();
    f->Aktion(QString::fromLatin1(c.rundung))->trigger();
    EXPECT_EQ(e->text().toStdString(), c.textNachher);
    EXPECT_EQ(e->Kommastellen(), c.kommastellen);
    EXPECT_TRUE(f->Aktion(QString::fromLatin1(c.rundung))->isChecked());
}

// Sets only the flag and skips the menu's handler, so no field is converted and no check mark
// moves. Stored angles stay in degrees, and the rounding has to convert them for display: 90
// becomes 100.000 and 45 becomes 50.00.
void Gon() { G.Vollkreis360Aktiv = 0; }

INSTANTIATE_TEST_SUITE_P(
    Felder, Rundung,
    ::testing::Values(
        RundungsFall{"GespeicherterWertErsetztDenText", nullptr, [] { G.LochkreisD = 12.3456; }, "Num_GL_D", "99",
                     "Runden2", "12.35", 2},
        RundungsFall{"ZweiAufAchtStellenFuellt", nullptr, [] { G.LochkreisD = 12.3456; }, "Num_GL_D", "12.35",
                     "Runden8", "12.34560000", 8},
        RundungsFall{"GespeicherteNullUeberschreibtNicht", nullptr, [] { G.LochkreisD = 0; }, "Num_GL_D", "7.5",
                     "Runden4", "7.5000", 4},
        RundungsFall{"LeeresFeldBleibtLeer", nullptr, nullptr, "Num_GL_D", "", "Runden4", "", 4},
        RundungsFall{"LochkreisWinkelInGon", nullptr, [] { Gon(); G.LochkreisAlpha = 90; }, "Num_GL_Alpha", "",
                     "Runden3", "100.000", 3},
        RundungsFall{"AbwicklungWinkelInGon", nullptr, [] { Gon(); G.AbwicklungAlpha = 45; },
                     "NumEdit_Abwik_Alpha", "45.000", "Runden2", "50.00", 2},
        RundungsFall{"WinkelInGradBleibt", nullptr, [] { G.AbwicklungAlpha = 45; }, "NumEdit_Abwik_Alpha", "",
                     "Runden2", "45.00", 2},
        RundungsFall{"ChiAbAchtStellenVier", nullptr, nullptr, "Num_nChi", "12.5", "Runden8", "12.5000", 4},
        RundungsFall{"ChiUnterAchtWieGewaehlt", nullptr, nullptr, "Num_nChi", "12.5", "Runden2", "12.50", 2},
        RundungsFall{"KreisNurImKreismodul", &TForm1::SpeedKreisClick, [] { G.KreisD = 5; }, "NumEdit_Kreis_D", "3",
                     "Runden4", "5.0000", 4},
        RundungsFall{"KreisAufDerStartseiteUnberuehrt", nullptr, [] { G.KreisD = 5; }, "NumEdit_Kreis_D", "3",
                     "Runden4", "3", 4},
        RundungsFall{"ZehnStellen", nullptr, [] { G.Wert1 = 1.0 / 3.0; }, "NumEdit_Koerper1", "", "Runden10",
                     "0.3333333333", 10},
        RundungsFall{"NurStellenBehaeltDenText", nullptr, nullptr, "NumEdi_Real1", "1.5", "Runden8", "1.5", 8}),
    Name<RundungsFall>);

// Choosing the same rounding again must not alter the text: 2/3 reads 0.6667 both times. The
// handler is called directly here, so the menu item's check mark plays no part.
TEST(RundungZweimal, GleichesErgebnis)
{
    Fenster f;
    TNumEdit* e = f->Num(QStringLiteral("Num_GL_D"));
    G.LochkreisD = 2.0 / 3.0;
    f->Runden4Click(nullptr);
    const QString erst = e->text();
    f->Runden4Click(nullptr);
    EXPECT_EQ(e->text(), erst);
    EXPECT_EQ(erst, QStringLiteral("0.6667"));
    EXPECT_EQ(G.RundungsMaske, "0.0000");
}

// ---- Copy and paste ---------------------------------------------------------------

struct KopierFall {
    const char* name;
    char system;         // the system separator of the fields
    const char* trenner; // DezimalTrenner
    const char* text;    // the field's text
    int selStart, selLaenge;  // selection before Ctrl+C (-1: none)
    bool knopf;          // the copy button instead of Ctrl+C
    const char* erwartet;
};

class Kopieren : public ::testing::TestWithParam<KopierFall> {};

// Copies from the circle's diameter field by button or by Ctrl+C and compares the clipboard with
// the expected text. The field itself must keep its own separator, since the exchange concerns the
// copy alone.
TEST_P(Kopieren, MitDemTrennerFuerKopien)
{
    const KopierFall& c = GetParam();
    Fenster f;
    FakeMeldungen boxen;
    FakeZwischenablage ablage;
    // Some cases expect an empty clipboard. Starting with a text tells a copy that wrote an empty
    // string from one that wrote nothing at all.
    ablage.inhalt = QStringLiteral("vorher");
    f->SpeedKreisClick(nullptr);
    Abarbeiten();
    // The separator has to be in force before the text is set, because the case's text is written
    // with it.
    SetzeSystemDezimalTrenner(c.system);
    G.DezimalTrenner = c.trenner;
    TNumEdit* e = Feld(f, "NumEdit_Kreis_D");
    e->setText(QString::fromLatin1(c.text));
    if (c.knopf) {
        // The button needs neither focus nor selection; it copies the whole field.
        f->Komp<QPushButton>(QStringLiteral("BitBtn52"))->click();
    } else {
        Fokus(e);
        // Drops any selection that came with the focus, so that -1 in the table really means
        // nothing is selected.
        e->deselect();
        if (c.selStart >= 0)
            e->setSelection(c.selStart, c.selLaenge);
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
    }
    Abarbeiten();
    ASSERT_TRUE(ablage.inhalt.has_value());
    EXPECT_EQ(ablage.inhalt->toStdString(), c.erwartet);
    EXPECT_EQ(e->text().toStdString(), c.text);
    // The separator is set through a free function and outlives this window, so it is put back to
    // the point for the tests that follow.
    SetzeSystemDezimalTrenner('.');
}

// Without a selection the two ways differ: the button copies all of "12,5", while Ctrl+C replaces
// the clipboard with an empty text. In the partial case, start 2 and length 3 in "123.75" pick
// "3.7", which arrives as "3,7".
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kopieren,
    ::testing::Values(KopierFall{"KnopfKommaSystemPunktKopie", ',', ".", "12,5", -1, 0, true, "12.5"},
                      KopierFall{"KnopfPunktSystemKommaKopie", '.', ",", "12.5", -1, 0, true, "12,5"},
                      KopierFall{"KnopfGleicheTrennerUnveraendert", ',', ",", "1,5", -1, 0, true, "1,5"},
                      KopierFall{"KnopfLeeresFeld", '.', ",", "", -1, 0, true, ""},
                      KopierFall{"StrgCOhneAuswahlLeer", ',', ".", "12,5", -1, 0, false, ""},
                      KopierFall{"StrgCGanzeAuswahlGetauscht", ',', ".", "12,5", 0, 4, false, "12.5"},
                      KopierFall{"StrgCTeilauswahl", '.', ",", "123.75", 2, 3, false, "3,7"},
                      KopierFall{"StrgCNegativ", '.', ",", "-0.5", 0, 4, false, "-0,5"}),
    Name<KopierFall>);

struct EinfuegeFall {
    const char* name;
    char system;
    std::optional<const char*> ablage;  // nothing: no text on the clipboard
    const char* vorher;
    int selStart, selLaenge;             // -1: caret at the end
    bool gesperrt;
    // Passed to SetMinus: whether the field takes negative numbers.
    bool minus;
    const char* nachher;
    // A refused text beeps once. A locked field and a clipboard without text stay silent.
    int beeps;
};

class Einfuegen : public ::testing::TestWithParam<EinfuegeFall> {};

TEST_P(Einfuegen, NachDerEinenRegel)
{
    const EinfuegeFall& c = GetParam();
    Fenster f;
    FakeMeldungen boxen;
    FakeZwischenablage ablage;
    if (c.ablage)
        ablage.inhalt = QString::fromUtf8(*c.ablage);
    f->SpeedKreisClick(nullptr);
    Abarbeiten();
    SetzeSystemDezimalTrenner(c.system);
    TNumEdit* e = Feld(f, "NumEdit_Kreis_D");
    e->SetMinus(c.minus);
    e->setText(QString::fromLatin1(c.vorher));
    // Kept to check that a paste without effect leaves the number behind the text alone too, not
    // just the characters.
    const long double wertVorher = e->Wert();
    // Locked only after the starting text is in place; the lock is meant for the paste.
    e->setReadOnly(c.gesperrt);
    Fokus(e);
    e->deselect();
    // Puts the caret at the end for the rows without a selection, so "5" pasted into "12" gives
    // "125".
    e->end(false);
    if (c.selStart >= 0)
        e->setSelection(c.selStart, c.selLaenge);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    Abarbeiten();
    EXPECT_EQ(e->text().toStdString(), c.nachher);
    if (std::string(c.nachher) == c.vorher) {
        EXPECT_EQ(e->Wert(), wertVorher);
    }
    EXPECT_EQ(boxen.beeps, c.beeps);
    SetzeSystemDezimalTrenner('.');
}

// A selection is replaced in place: "9" over the middle digit of "123" gives "193". A refused text
// must not delete the selection either, so "abc" over a fully selected "7.25" leaves "7.25"
// standing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Einfuegen,
    ::testing::Values(
        EinfuegeFall{"PunktWirdSystemkomma", ',', "3.5", "", -1, 0, false, false, "3,5", 0},
        EinfuegeFall{"KommaWirdSystempunkt", '.', "1,25", "", -1, 0, false, false, "1.25", 0},
        EinfuegeFall{"ErsetztDieAuswahl", '.', "9", "123", 1, 1, false, false, "193", 0},
        EinfuegeFall{"AmCursor", '.', "5", "12", -1, 0, false, false, "125", 0},
        EinfuegeFall{"GesperrtesFeldBleibt", ',', "3.5", "7,25", -1, 0, true, false, "7,25", 0},
        EinfuegeFall{"KeineZahlAbgewiesen", '.', "abc", "7.25", 0, 4, false, false, "7.25", 1},
        EinfuegeFall{"MinusOhneMinusAbgewiesen", '.', "-4", "", -1, 0, false, false, "", 1},
        EinfuegeFall{"MinusMitMinus", '.', "-4", "", -1, 0, false, true, "-4", 0},
        EinfuegeFall{"KeinTextInDerAblage", '.', std::nullopt, "7.25", -1, 0, false, false, "7.25", 0}),
    Name<EinfuegeFall>);

// ---- Select all in a field ----------------------------------------------------------

// Ctrl+A in a field of the page selects the field's whole text, also where the
// window's Select all is on (the bolt circle showing its list): the next digit
// replaces the value, the list keeps no selection and the focus stays.
struct MarkierFall {
    const char* name;
    Handler modul;
    Handler ansicht;  // a view of the page shown first, or nullptr
    const char* feld;
    const char* memo;  // the module's list, or nullptr
};

class StrgA : public ::testing::TestWithParam<MarkierFall> {};

TEST_P(StrgA, MarkiertDasFeldUndDieNaechsteZifferErsetzt)
{
    const MarkierFall& c = GetParam();
    Fenster f;
    // Called without a null check, so every row of this table must name a module.
    FakeMeldungen boxen;
    (f.get()->*c.modul)(nullptr);
    Abarbeiten();
    if (c.ansicht) {
        (f.get()->*c.ansicht)(nullptr);
        Abarbeiten();
    }
    TNumEdit* e = Feld(f, c.feld);
    // Qt line edits select their content when focus arrives by Tab, so the digits typed next
    // replace a value already in the field instead of being added to it.
    e->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    QTest::keyClicks(e, QStringLiteral("45"));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    Abarbeiten();
    EXPECT_EQ(e->text().toStdString(), "45");
    EXPECT_EQ(e->selectedText().toStdString(), "45");
    EXPECT_EQ(e->Wert(), 45.0L) << "Ctrl+A changes no value";
    // Proves the selection by its effect: the zero replaces "45". Had the selection been lost, the
    // field would read "450".
    QTest::keyClick(e, Qt::Key_0);
    Abarbeiten();
    EXPECT_EQ(e->text().toStdString(), "0");
    EXPECT_EQ(QApplication::focusWidget(), e);
    if (c.memo) {
        auto* m = f->Komp<QPlainTextEdit>(QString::fromLatin1(c.memo));
        ASSERT_NE(m, nullptr);
        // Makes sure the case tests what it is for: the window's own Select all is available at
        // this moment, and yet the list stays unselected.
        EXPECT_TRUE(f->AllesMakieren1->isVisible() && f->AllesMakieren1->isEnabled());
        EXPECT_FALSE(m->textCursor().hasSelection());
    }
    EXPECT_EQ(boxen.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StrgA,
    ::testing::Values(MarkierFall{"RegularPolygonAngle", &TForm1::SpdVieleckClick, nullptr, "Num_nChi", nullptr},
                      MarkierFall{"BoltCircleWithItsList", &TForm1::SpeedLochkreisClick, &TForm1::Button_GL_TextClick,
                                  "Num_GL_Chi", "Memo_GL"}),
    Name<MarkierFall>);

// ---- Angle unit ----------------------------------------------------------------------

struct VollkreisFall {
    const char* name;
    Handler modul;
    bool nach360;        // the item chosen
    bool startIn360;
    int antwort;         // the box's answer, if it asks
    int boxen;           // boxes expected
    // If false, the unit from startIn360 is expected to stay, whether the question was refused or
    // the chosen unit was already active.
    bool umgeschaltet;
    const char* feld;    // a field of the page with "5" typed in
    const char* feldDanach;
};

class Vollkreis : public ::testing::TestWithParam<VollkreisFall> {};

// Chooses a unit from the menu with a "5" in the field, then checks that flag, both check marks,
// the unit text and the field agree on the outcome.
TEST_P(Vollkreis, FragtUndSchaltet)
{
    const VollkreisFall& c = GetParam();
    Fenster f;
    FakeMeldungen boxen;
    // Gon is set before the module opens, as the start page switches without asking.
    if (!c.startIn360) {
        f->Vollkreis400Click(nullptr);
        ASSERT_EQ(G.Vollkreis360Aktiv, 0);
    }
    if (c.modul)
        (f.get()->*c.modul)(nullptr);
    Abarbeiten();
    TNumEdit* e = Feld(f, c.feld);
    e->setText(QStringLiteral("5"));
    // Forgets boxes from the set-up, so the count below covers the switch alone.
    boxen.boxen.clear();
    boxen.antworten = {c.antwort};
    f->Aktion(QString::fromLatin1(c.nach360 ? "Vollkreis360" : "Vollkreis400"))->trigger();
    Abarbeiten();

    EXPECT_EQ(static_cast<int>(boxen.boxen.size()), c.boxen);
    const bool jetzt360 = c.umgeschaltet ? c.nach360 : c.startIn360;
    EXPECT_EQ(G.Vollkreis360Aktiv != 0, jetzt360);
    EXPECT_EQ(f->Aktion(QStringLiteral("Vollkreis360"))->isChecked(), jetzt360);
    EXPECT_EQ(f->Aktion(QStringLiteral("Vollkreis400"))->isChecked(), !jetzt360);
    EXPECT_EQ(G.VollkreisText, jetzt360 ? "90°" : "100 gon");
    EXPECT_EQ(e->text().toStdString(), c.feldDanach);
}

// The pages fall into three groups. Triangle and circle segment ask first, and on the triangle
// pages OK empties the field while Cancel keeps unit and entry. The bolt circle empties its field
// without asking. The circle and the start page switch without asking and keep the 5, unconverted.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Vollkreis,
    ::testing::Values(
        VollkreisFall{"DreieckOkLeertDieSeite", &TForm1::SpeedSDClick, false, true, ID_OK, 1, true, "NumEditSeiteA", ""},
        VollkreisFall{"DreieckAbbruchBehaeltAlles", &TForm1::SpeedSDClick, false, true, ID_CANCEL, 1, false,
                      "NumEditSeiteA", "5"},
        VollkreisFall{"RechtwinkligZurueckInGrad", &TForm1::SpeedRDClick, true, false, ID_OK, 1, true,
                      "NumEditSeiteA", ""},
        VollkreisFall{"AktiveEinheitTutNichts", &TForm1::SpeedSDClick, true, true, ID_OK, 0, false, "NumEditSeiteA",
                      "5"},
        VollkreisFall{"KreisabschnittFragt", &TForm1::SpeedK_abschnittClick, false, true, ID_CANCEL, 1, false,
                      "NumEditKA_Radius", "5"},
        VollkreisFall{"LochkreisOhneFrageNeu", &TForm1::SpeedLochkreisClick, false, true, ID_OK, 0, true, "Num_GL_D",
                      ""},
        VollkreisFall{"KreisOhneFrageWerteBleiben", &TForm1::SpeedKreisClick, false, true, ID_OK, 0, true,
                      "NumEdit_Kreis_D", "5"},
        VollkreisFall{"StartseiteOhneFrage", nullptr, false, true, ID_OK, 0, true, "NumEdit_Kreis_D", "5"}),
    Name<VollkreisFall>);

// Follows one angle through several switches: 90 degrees become 100.000 gon, a refused switch
// leaves that alone, and an accepted one turns it back to 90.000 even though the triangle page is
// showing.
TEST(VollkreisAbwicklung, StartwinkelWirdBeiJedemWechselUmgerechnet)
{
    Fenster f;
    FakeMeldungen boxen;
    f->SpeedKreisClick(nullptr);
    Abarbeiten();
    TNumEdit* chi = f->Num(QStringLiteral("Num_ChiAbwik"));
    chi->setText(QStringLiteral("90"));
    f->Vollkreis400Click(nullptr);
    EXPECT_EQ(chi->text(), QStringLiteral("100.000"));
    // Asked and refused on the triangle page: the angle stays as it is.
    f->SpeedSDClick(nullptr);
    Abarbeiten();
    boxen.antworten = {ID_CANCEL};
    f->Vollkreis360Click(nullptr);
    EXPECT_EQ(chi->text(), QStringLiteral("100.000"));
    boxen.antworten = {ID_OK};
    f->Vollkreis360Click(nullptr);
    EXPECT_EQ(chi->text(), QStringLiteral("90.000"));
    // The unit already active converts nothing.
    f->Vollkreis360Click(nullptr);
    // A second conversion by 0.9 would show 81.000 here.
    EXPECT_EQ(chi->text(), QStringLiteral("90.000"));
}

// ---- Function keys -----------------------------------------------------------------

struct TastenFall {
    const char* name;
    const char* belegung;   // bound to F3
    char system;
    const char* vorher;     // the field's text, caret at its end
    bool minus;
    bool gesperrt;
    bool fokusImFeld;       // else the focus is on the page's NEW button
    const char* nachher;    // nullptr: the text stays as it is
};

class Funktionstaste : public ::testing::TestWithParam<TastenFall> {};

// Presses F3 with a value bound to it. Unlike a paste, a value that does not fit is dropped
// silently, so no case may beep or open a box.
TEST_P(Funktionstaste, FuegtInDasFokussierteFeldEin)
{
    const TastenFall& c = GetParam();
    Fenster f;
    FakeMeldungen boxen;
    f->SpeedKreisClick(nullptr);
    Abarbeiten();
    SetzeSystemDezimalTrenner(c.system);
    // The bindings count from zero at F1, so index 2 is F3.
    G.TastenBelegung[2] = c.belegung;
    TastenMenueBeschriften();
    TNumEdit* e = Feld(f, "NumEdit_Kreis_D");
    e->SetMinus(c.minus);
    e->setText(QString::fromLatin1(c.vorher));
    e->setReadOnly(c.gesperrt);
    if (c.fokusImFeld) {
        Fokus(e);
        e->deselect();
        e->end(false);
    } else {
        ASSERT_NE(f->Button_Kreis_Neu, nullptr);
        Fokus(f->Button_Kreis_Neu);
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Read back after the set-up; rows with nullptr are compared with this text.
    const QString vorher = e->text();
    // Sent to whichever widget has the focus, not to the field, so the button case really starts
    // from the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    Abarbeiten();
    EXPECT_EQ(e->text(), c.nachher ? QString::fromLatin1(c.nachher) : vorher);
    EXPECT_EQ(boxen.beeps, 0);
    EXPECT_TRUE(boxen.boxen.empty());
    SetzeSystemDezimalTrenner('.');
}

// A value goes in at the caret only if the whole text remains a number: "75" after "1" gives
// "175", but "-4" would give "1-4" and "2.5" after "1.5" a second separator, so both are dropped.
// The word "leer" marks a key without a value and is not inserted.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Funktionstaste,
    ::testing::Values(TastenFall{"PunktWirdSystemkomma", "2.5", ',', "", false, false, true, "2,5"},
                      TastenFall{"KommaWirdSystempunkt", "2,5", '.', "", false, false, true, "2.5"},
                      TastenFall{"NegativOhneMinusNichts", "-4", '.', "", false, false, true, nullptr},
                      TastenFall{"NegativMitMinus", "-4", '.', "", true, false, true, "-4"},
                      TastenFall{"MinusNichtHinterZiffern", "-4", '.', "1", true, false, true, nullptr},
                      TastenFall{"GesperrtesFeldNichts", "2.5", '.', "1", false, true, true, nullptr},
                      TastenFall{"LeerFuegtNichtsEin", "leer", '.', "1", false, false, true, nullptr},
                      TastenFall{"KeineZahlStillAbgewiesen", "abc", '.', "1", false, false, true, nullptr},
                      TastenFall{"ZweiterTrennerStillAbgewiesen", "2.5", '.', "1.5", false, false, true, nullptr},
                      TastenFall{"FokusAufKnopfNichts", "2.5", '.', "1", false, false, false, nullptr},
                      TastenFall{"GanzeZahlAmCursor", "75", '.', "1", false, false, true, "175"}),
    Name<TastenFall>);

// Caption and key are independent: the key reads the binding when pressed, while the caption
// changes only when TastenMenueBeschriften runs.
TEST(FunktionstastenMenue, LeereBeschriftungTasteBleibtAktiv)
{
    Fenster f;
    FakeMeldungen boxen;
    f->SpeedKreisClick(nullptr);
    Abarbeiten();
    QAction* f2 = f->Aktion(QStringLiteral("F02"));
    ASSERT_TRUE(f2->text().isEmpty());  // unbound at start
    // A value bound without renewing the captions: the item still reads
    // empty, the key works.
    G.TastenBelegung[1] = "8";
    TNumEdit* e = f->Num(QStringLiteral("NumEdit_Kreis_D"));
    e->clear();
    Fokus(e);
    QTest::keyClick(e, Qt::Key_F2);
    Abarbeiten();
    EXPECT_TRUE(f2->text().isEmpty());
    EXPECT_EQ(e->text(), QStringLiteral("8"));
    TastenMenueBeschriften();
    EXPECT_EQ(f2->text(), QStringLiteral("8"));
    // Unbinding is done with this word, which the menu shows as an empty caption; the shortcut
    // stays in place.
    G.TastenBelegung[1] = "leer";
    TastenMenueBeschriften();
    EXPECT_TRUE(f2->text().isEmpty());
    EXPECT_EQ(f2->shortcut(), QKeySequence(Qt::Key_F2));
}

}  // namespace
}  // namespace cf::test
