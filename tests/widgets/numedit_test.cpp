// The numeric field beyond single keystrokes: values written by code, the
// re-formatting on exit, the change rule, the menu commands that own Ctrl+C,
// Ctrl+V and Ctrl+A, the maximum length and read-only fields.

#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "widgets/editmenue.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"
#include "widgets/tastatur.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using cf::test::FakeMeldungen;
using cf::test::FakeZwischenablage;

// ---- SetWert ---------------------------------------------------------------

struct WertFall {
    const char* name;
    char trenner;
    int kommastellen;
    long double wert;
    const char* text;
    // What Wert() must give back: the value as shown, not the one written. 1.23456 at two decimals
    // is held as 1.23.
    long double gespeichert;
};

void PrintTo(const WertFall& f, std::ostream* os) { *os << f.name; }

class SetWertFall : public ::testing::TestWithParam<WertFall> {};

TEST_P(SetWertFall, ZeigtGerundetUndHaeltGerundet)
{
    const WertFall& f = GetParam();
    cf::SetzeSystemDezimalTrenner(f.trenner);
    TNumEdit feld;
    feld.SetKommastellen(f.kommastellen);
    feld.SetWert(f.wert);
    EXPECT_EQ(feld.text().toStdString(), f.text);
    EXPECT_EQ(feld.Wert(), f.gespeichert);
    cf::SetzeSystemDezimalTrenner('.');
}

const long double kInf = std::numeric_limits<long double>::infinity();
// Used as input only: a stored NaN would equal nothing, itself included, so the rows expect 0.
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Halves round up in decimal terms: 2.5 gives 3, and 0.0125 gives 0.013 although it has no exact
// binary form. -0.001 shows 0.00 without a minus sign. NaN and both infinities leave the field
// empty and store 0. The minus rule does not bind SetWert, as -12.3456 goes in without SetMinus.
INSTANTIATE_TEST_SUITE_P(
    Werte, SetWertFall,
    ::testing::Values(WertFall{"ZweiStellen", '.', 2, 1.23456L, "1.23", 1.23L},
                      WertFall{"ZweiStellenKomma", ',', 2, 1.23456L, "1,23", 1.23L},
                      WertFall{"KeineStellenRundetHalbWeg", '.', 0, 2.5L, "3", 3.0L},
                      WertFall{"DreiStellenHalbWeg", '.', 3, 0.0125L, "0.013", 0.013L},
                      WertFall{"KleinNegativOhneMinusNull", '.', 2, -0.001L, "0.00", 0.0L},
                      WertFall{"Negativ", ',', 3, -12.3456L, "-12,346", -12.346L},
                      WertFall{"NaNLeer", '.', 2, kNaN, "", 0.0L},
                      WertFall{"UnendlichLeer", '.', 2, kInf, "", 0.0L},
                      WertFall{"MinusUnendlichLeer", '.', 2, -kInf, "", 0.0L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetWert, NullLaesstGeleertesFeldLeer)
{
    TNumEdit feld;
    feld.SetWert(5);
    feld.setText(QStringLiteral("abc"));  // not a number: emptied, value 0
    ASSERT_EQ(feld.text(), QString());
    ASSERT_EQ(feld.Wert(), 0.0L);
    int aenderungen = 0;
    feld.OnChange = [&] { ++aenderungen; };
    // Writing 0 into an empty field must not turn it into 0.00; an input nobody has made stays
    // blank. The text does not change, so OnChange stays quiet.
    feld.SetWert(0);
    EXPECT_EQ(feld.text(), QString());
    EXPECT_EQ(aenderungen, 0);
}

TEST(SetWert, GleicherTextRundetDenWertTrotzdem)
{
    // The text a new value would show is already there: no change signal
    // comes, yet Wert must hold the shown value, not the one written.
    TNumEdit feld;
    feld.setText(QStringLiteral("1.23"));
    int aenderungen = 0;
    feld.OnChange = [&] { ++aenderungen; };
    feld.SetWert(1.234L);
    EXPECT_EQ(feld.text(), QStringLiteral("1.23"));
    // Rounding cannot be left to the text change, as none happens here: Wert would stay at 1.234
    // beside a shown 1.23.
    EXPECT_EQ(feld.Wert(), 1.23L);
    EXPECT_EQ(aenderungen, 0);
}

TEST(SetWert, KommastellenGeltenAbDemNaechstenWert)
{
    TNumEdit feld;
    feld.SetWert(1.5L);
    ASSERT_EQ(feld.text(), QStringLiteral("1.50"));
    // Changes the format at once but not the text; 1.50 stays until a value is written, then 2
    // shows as 2.0000.
    feld.SetKommastellen(4);
    EXPECT_EQ(feld.text(), QStringLiteral("1.50"));
    EXPECT_EQ(feld.Format(), QStringLiteral("0.0000"));
    feld.SetWert(2.0L);
    EXPECT_EQ(feld.text(), QStringLiteral("2.0000"));
    feld.SetKommastellen(0);
    EXPECT_EQ(feld.Format(), QStringLiteral("0."));
}

// ---- Change ----------------------------------------------------------------

TEST(Change, KeineZahlLeertDasFeldMitEinerMeldung)
{
    TNumEdit feld;
    feld.SetWert(7);
    int aenderungen = 0;
    feld.OnChange = [&] { ++aenderungen; };
    // Putting the junk in and emptying the field are two text changes, yet the owner must be told
    // once.
    feld.setText(QStringLiteral("1e5x"));
    EXPECT_EQ(feld.text(), QString());
    EXPECT_EQ(feld.Wert(), 0.0L);
    EXPECT_EQ(aenderungen, 1);
}

TEST(Change, WertIstDerGezeigteGerundet)
{
    TNumEdit feld;  // 2 decimals
    feld.setText(QStringLiteral("1.005"));
    EXPECT_EQ(feld.text(), QStringLiteral("1.005")) << "the text stays as typed";
    // 1.005 is a decimal half without an exact binary form; it must still go up to 1.01 and not
    // down to 1.00.
    EXPECT_EQ(feld.Wert(), 1.01L);
}

TEST(Change, MinusAlleinBehaeltDenWert)
{
    TNumEdit feld;
    feld.SetMinus(true);
    feld.SetWert(4);
    // The way to -2 leads through a lone minus. It is not yet a number and not an error either, so
    // the value 4 is kept until a digit follows.
    feld.setText(QStringLiteral("-"));
    EXPECT_EQ(feld.Wert(), 4.0L);
    feld.setText(QStringLiteral("-2"));
    EXPECT_EQ(feld.Wert(), -2.0L);
}

// ---- Exit ------------------------------------------------------------------

struct ExitFall {
    const char* name;
    int kommastellen;
    const char* text;
    const char* danach;
    long double wert;
};

void PrintTo(const ExitFall& f, std::ostream* os) { *os << f.name; }

class Verlassen : public ::testing::TestWithParam<ExitFall> {};

TEST_P(Verlassen, FormatiertVorOnExit)
{
    const ExitFall& f = GetParam();
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* feld = new TNumEdit(&fenster);
    auto* anderes = new TNumEdit(&fenster);
    layout->addWidget(feld);
    layout->addWidget(anderes);
    ASSERT_TRUE(cf::test::Aktivieren(&fenster));
    feld->setFocus();
    cf::fokus::Abarbeiten();
    feld->SetKommastellen(f.kommastellen);
    feld->SetMinus(true);
    feld->setText(QString::fromLatin1(f.text));

    QString imExit;
    // No row expects -1, so an OnExit that did not run is noticed even where the expected text is
    // empty, as imExit starts out.
    long double wertImExit = -1;
    // Text and value are read inside the handler, since reading them afterwards would not show
    // whether the field formats before or after OnExit.
    cf::fokus::SetOnExit(feld, [&] {
        imExit = feld->text();
        wertImExit = feld->Wert();
    });
    anderes->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();

    EXPECT_EQ(imExit.toStdString(), f.danach);
    EXPECT_EQ(wertImExit, f.wert);
    EXPECT_EQ(feld->text().toStdString(), f.danach);
}

// The start texts come from setText and count as written by code: 1.2345 loses its further digits
// and becomes 1.23. Text typed by the user is treated otherwise, see GetipptBleibt. 1.0005 goes up
// to 1.001, a lone minus is removed, an empty field stays empty, and -0.001 becomes 0.00 without a
// sign.
INSTANTIATE_TEST_SUITE_P(Texte, Verlassen,
                         ::testing::Values(ExitFall{"EinsKommaFuenf", 2, "1.5", "1.50", 1.5L},
                                           ExitFall{"MehrStellenGerundet", 2, "1.2345", "1.23", 1.23L},
                                           ExitFall{"HalbWeg", 3, "1.0005", "1.001", 1.001L},
                                           ExitFall{"KeineStellen", 0, "12", "12", 12.0L},
                                           ExitFall{"MinusAllein", 2, "-", "", 0.0L},
                                           ExitFall{"Leer", 2, "", "", 0.0L},
                                           ExitFall{"NegativNull", 2, "-0.001", "0.00", 0.0L}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A typed value keeps its digits ------------------------------------------

class GetipptBleibt : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&fenster);
        feld = new TNumEdit(&fenster);
        anderes = new TNumEdit(&fenster);
        layout->addWidget(feld);
        layout->addWidget(anderes);
        ASSERT_TRUE(cf::test::Aktivieren(&fenster));
    }
    // Types into the field at these decimals and leaves it.
    void Tippen(int stellen, const std::string& text)
    {
        // The order matters: the decimals must be in force before the keys, or digits beyond the
        // old setting would be refused. ^A makes the text replace the old value, and leaving the
        // field ends the entry.
        feld->SetKommastellen(stellen);
        Betreten(feld);
        cf::test::Tippen(feld, "^A" + text);
        Betreten(anderes);
    }
    void Betreten(TNumEdit* e)
    {
        e->setFocus(Qt::TabFocusReason);
        cf::fokus::Abarbeiten();
    }
    // A change of the rounding as the window makes it.
    void Runden(int stellen)
    {
        // SetKommastellen alone leaves the shown text as it is; GetipptZeigen writes the typed
        // value again at the new decimals.
        feld->SetKommastellen(stellen);
        feld->GetipptZeigen();
    }
    std::string Text() const { return feld->text().toStdString(); }

    QWidget fenster;
    TNumEdit* feld = nullptr;
    TNumEdit* anderes = nullptr;
};

TEST_F(GetipptBleibt, LowerAndRaiseTheRoundingShowsEveryTypedDigitAgain)
{
    Tippen(4, "50.1234");
    ASSERT_TRUE(feld->Getippt());
    Runden(2);
    EXPECT_EQ(Text(), "50.12");
    // A typed value is the exception to the rule that Wert equals the shown number: at two
    // decimals the field shows 50.12 and still holds 50.1234, so raising the decimals can bring
    // the digits back.
    EXPECT_EQ(feld->Wert(), 50.1234L);
    // Passing through the field cuts nothing either.
    Betreten(feld);
    // Leaving re-formats the text. If the value were read back from it, 50.12 would replace
    // 50.1234 here.
    Betreten(anderes);
    EXPECT_EQ(Text(), "50.12");
    EXPECT_EQ(feld->Wert(), 50.1234L);
    EXPECT_EQ(feld->GetipptStellen(), 4);
    Runden(8);
    EXPECT_EQ(Text(), "50.12340000");
    Runden(4);
    EXPECT_EQ(Text(), "50.1234");
    EXPECT_TRUE(feld->Getippt());
}

TEST_F(GetipptBleibt, ATypedValueCountsAtTheDecimalsItWasTypedAt)
{
    Tippen(2, "368.26");
    // Raising the decimals adds zeros to the text but no precision: GetipptStellen stays at 2 for
    // 368.2600 until the user types again.
    Runden(4);
    EXPECT_EQ(Text(), "368.2600");
    EXPECT_EQ(feld->GetipptStellen(), 2);
    // Typed again at four, it is exact to four.
    Tippen(4, "368.2612");
    EXPECT_EQ(feld->GetipptStellen(), 4);
    EXPECT_EQ(feld->Wert(), 368.2612L);
}

TEST_F(GetipptBleibt, AValueTheProgramWritesIsNoTypedValue)
{
    Tippen(4, "50.1234");
    // A different value from code ends the typed state, and GetipptZeigen then has nothing to show
    // and returns false.
    feld->SetWert(12.5L);
    EXPECT_FALSE(feld->Getippt());
    EXPECT_EQ(feld->GetipptStellen(), 4);
    EXPECT_FALSE(feld->GetipptZeigen());
    // Writing back the value typed keeps it typed.
    Tippen(4, "50.1234");
    // 50.1234 is what the field already holds, so the typed mark stays. A program that writes its
    // inputs back therefore does not lose it.
    feld->SetWert(50.1234L);
    EXPECT_TRUE(feld->Getippt());
    // Emptied by the program, it holds nothing typed.
    feld->clear();
    EXPECT_FALSE(feld->Getippt());
    // Put back as typed, it counts with the decimals it was typed at.
    feld->SetKommastellen(2);
    // Restores a typed value together with its precision: the field shows it at its own two
    // decimals but holds 50.1234, good to four.
    feld->SetWertGetippt(50.1234L, 4);
    EXPECT_EQ(Text(), "50.12");
    EXPECT_EQ(feld->Wert(), 50.1234L);
    EXPECT_TRUE(feld->Getippt());
    EXPECT_EQ(feld->GetipptStellen(), 4);
}

// ---- Menu commands own Ctrl+C and Ctrl+V; Ctrl+A stays with the field ------

class MenueBefehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* mitte = new QWidget(&fenster);
        auto* layout = new QVBoxLayout(mitte);
        feld = new TNumEdit(mitte);
        layout->addWidget(feld);
        fenster.setCentralWidget(mitte);
        // Stand-ins for the window's Copy, Paste and Select-all items, with
        // their shortcuts, as the main window has them; Select all (of the
        // module's list) is not the field's.
        QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
        kopieren = menue->addAction(QStringLiteral("&Kopieren"));
        kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
        einfuegen = menue->addAction(QStringLiteral("&Einfügen"));
        einfuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
        alles = menue->addAction(QStringLiteral("Alles markieren"));
        alles->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        QObject::connect(kopieren, &QAction::triggered, [this] { ++kopiert; });
        QObject::connect(einfuegen, &QAction::triggered, [this] { ++eingefuegt; });
        QObject::connect(alles, &QAction::triggered, [this] { ++markiert; });
        // Ties the two commands to this window; fields inside it leave Ctrl+C and Ctrl+V to them
        // while they are enabled.
        TNumEdit::SetzeMenueBefehle(&fenster, kopieren, einfuegen);
        ASSERT_TRUE(cf::test::Aktivieren(&fenster));
        feld->setFocus();
        cf::fokus::Abarbeiten();
        feld->setText(QStringLiteral("12.5"));
        feld->selectAll();
        feld->OnKeyPress = [this](char16_t&) { ++gesehen; };
    }

    QMainWindow fenster;
    TNumEdit* feld = nullptr;
    QAction* kopieren = nullptr;
    QAction* einfuegen = nullptr;
    QAction* alles = nullptr;
    int kopiert = 0, eingefuegt = 0, markiert = 0, gesehen = 0;
    FakeZwischenablage ablage;
    FakeMeldungen meldungen;
};

TEST_F(MenueBefehle, AktiveBefehleBekommenDieTastenGenauEinmal)
{
    // A marker for both directions: a copy by the field would overwrite it with 12.5, a paste
    // would put 99 into the text.
    ablage.inhalt = QStringLiteral("99");
    cf::test::Tippen(feld, "^C^V");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(kopiert, 1);
    EXPECT_EQ(eingefuegt, 1);
    EXPECT_EQ(gesehen, 0) << "the keys never reach the field's filter";
    EXPECT_EQ(feld->text(), QStringLiteral("12.5"));
    EXPECT_EQ(ablage.inhalt, QStringLiteral("99")) << "the field did not copy by itself";
}

// Ctrl+A in the field selects its text, while the window's Select all is
// enabled too: the window's command (which selects another control's text)
// never runs, and the key types nothing.
TEST_F(MenueBefehle, StrgAMarkiertDasFeldNichtDenBefehl)
{
    // SetUp leaves the text marked; that must go first, or the check below would pass without
    // Ctrl+A doing anything.
    feld->deselect();
    feld->end(false);
    cf::test::Tippen(feld, "^A");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(markiert, 0);
    EXPECT_EQ(feld->selectedText(), QStringLiteral("12.5"));
    EXPECT_EQ(feld->Wert(), 12.5L);
    cf::test::Tippen(feld, "7");
    EXPECT_EQ(feld->text(), QStringLiteral("7"));
    EXPECT_EQ(QApplication::focusWidget(), feld);
}

TEST_F(MenueBefehle, GesperrteBefehleLassenDasFeldArbeiten)
{
    // A disabled action does not take its shortcut, so the key reaches the field, which then
    // copies, pastes or selects by itself.
    kopieren->setEnabled(false);
    einfuegen->setEnabled(false);
    alles->setEnabled(false);
    cf::test::Tippen(feld, "^C");
    EXPECT_EQ(ablage.inhalt, QStringLiteral("12.5"));
    ablage.inhalt = QStringLiteral("7");
    cf::test::Tippen(feld, "^V");
    EXPECT_EQ(feld->text(), QStringLiteral("7"));
    cf::test::Tippen(feld, "^A");
    EXPECT_EQ(kopiert + eingefuegt + markiert, 0);
    EXPECT_EQ(gesehen, 3);
}

TEST_F(MenueBefehle, FeldInEinemAnderenFensterNutztSieNicht)
{
    QWidget anderes;
    auto* layout = new QVBoxLayout(&anderes);
    auto* feld2 = new TNumEdit(&anderes);
    layout->addWidget(feld2);
    // The commands are registered for fenster; once this window is active, Ctrl+C must be handled
    // by its own field.
    ASSERT_TRUE(cf::test::Aktivieren(&anderes));
    feld2->setFocus();
    feld2->setText(QStringLiteral("3"));
    feld2->selectAll();
    cf::test::Tippen(feld2, "^C");
    EXPECT_EQ(kopiert, 0);
    EXPECT_EQ(ablage.inhalt, QStringLiteral("3"));
}

// ---- Maximum length, read-only, silent insertion ---------------------------

TEST(NumEditGrenzen, MaxLaengeBegrenztTippenUndEinfuegenNichtCode)
{
    FakeMeldungen meldungen;
    FakeZwischenablage ablage;
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* feld = new TNumEdit(&fenster);
    layout->addWidget(feld);
    ASSERT_TRUE(cf::test::Aktivieren(&fenster));
    feld->setFocus();
    feld->SetMaxLaenge(4);
    cf::test::Tippen(feld, "123456");
    EXPECT_EQ(feld->text(), QStringLiteral("1234"));
    feld->setText(QStringLiteral("12"));
    feld->setCursorPosition(2);
    // 12 and 345 make five characters where four are allowed. The paste is refused as a whole, not
    // shortened to 1234.
    ablage.inhalt = QStringLiteral("345");
    cf::test::Tippen(feld, "^V");
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
    // The one beep belongs to the paste: the typed 5 and 6 were dropped silently.
    EXPECT_EQ(meldungen.beeps, 1);
    // The limit binds typing and pasting, not code, so a result longer than it can be shown.
    feld->SetWert(123456.25L);
    EXPECT_EQ(feld->text(), QStringLiteral("123456.25"));
}

TEST(NumEditGrenzen, NurLesenNimmtNichtsAufFormatiertAberBeimVerlassen)
{
    FakeMeldungen meldungen;
    FakeZwischenablage ablage;
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* feld = new TNumEdit(&fenster);
    auto* anderes = new TNumEdit(&fenster);
    layout->addWidget(feld);
    layout->addWidget(anderes);
    ASSERT_TRUE(cf::test::Aktivieren(&fenster));
    feld->setFocus();
    cf::fokus::Abarbeiten();
    feld->setText(QStringLiteral("2.5"));
    feld->setReadOnly(true);
    std::u16string gesehen;
    feld->OnKeyPress = [&](char16_t& k) { gesehen += k; };
    feld->setCursorPosition(3);
    cf::test::Tippen(feld, "7");
    ablage.inhalt = QStringLiteral("abc");
    cf::test::Tippen(feld, "^V");
    EXPECT_EQ(feld->text(), QStringLiteral("2.5"));
    // A locked field still passes its keys to the handler, and unchanged: 0x16 is Ctrl+V, not
    // replaced by 0 as a refused paste is otherwise.
    EXPECT_EQ(gesehen, std::u16string(u"7\x16"));
    EXPECT_FALSE(feld->Einfuegen(QStringLiteral("1"), true));
    EXPECT_EQ(meldungen.beeps, 0) << "a locked field refuses without a beep";
    anderes->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(feld->text(), QStringLiteral("2.50"));
}

TEST(NumEditGrenzen, EinfuegenOhnePiepenWeistStillAb)
{
    FakeMeldungen meldungen;
    TNumEdit feld;
    // The second argument asks for the beep. Without it the return value is the sole sign that the
    // text was refused.
    EXPECT_FALSE(feld.Einfuegen(QStringLiteral("-4"), false));
    EXPECT_EQ(meldungen.beeps, 0);
    // The comma is taken as the system separator, a point here, as with typed keys.
    EXPECT_TRUE(feld.Einfuegen(QStringLiteral("2,5"), false));
    EXPECT_EQ(feld.text(), QStringLiteral("2.5"));
    EXPECT_EQ(feld.Wert(), 2.5L);
    feld.SetMinus(true);
    feld.selectAll();
    EXPECT_TRUE(feld.Einfuegen(QStringLiteral("-4"), false));
    EXPECT_EQ(feld.Wert(), -4.0L);
}

// The field's context menu: the toolkit's own, whose Paste follows the paste
// rule and whose Cut and Copy use the program's clipboard.
class NumEditKontextmenue : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&fenster);
        feld = new TNumEdit(&fenster);
        layout->addWidget(feld);
        ASSERT_TRUE(cf::test::Aktivieren(&fenster));
        feld->setFocus();
    }
    // Opens the menu as a right click does and chooses the item.
    void Waehlen(cf::EditPunkt punkt)
    {
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(2, 2), feld->mapToGlobal(QPoint(2, 2)));
        // The field opens its menu without waiting for it to close, so sendEvent returns with the
        // menu still up and it can be looked up as the active popup.
        QApplication::sendEvent(feld, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // ASSERT needs a function returning void; on failure it leaves this helper, not the test
        // that called it.
        ASSERT_NE(menue, nullptr);
        QAction* a = cf::EditMenuePunkt(menue, punkt);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        menue->close();
    }

    FakeMeldungen meldungen;
    FakeZwischenablage ablage;
    QWidget fenster;
    TNumEdit* feld = nullptr;
};

TEST_F(NumEditKontextmenue, EinfuegenFolgtDerRegel)
{
    // SetUp does not allow a minus, so -3 is refused with one beep, just as with Ctrl+V.
    ablage.inhalt = QStringLiteral("-3");
    Waehlen(cf::EditPunkt::Einfuegen);
    EXPECT_EQ(feld->text(), QString());
    EXPECT_EQ(meldungen.beeps, 1);
    ablage.inhalt = QStringLiteral("2,5");
    Waehlen(cf::EditPunkt::Einfuegen);
    EXPECT_EQ(feld->text(), QStringLiteral("2.5"));
}

TEST_F(NumEditKontextmenue, AusschneidenUndKopierenInDieZwischenablageDesProgramms)
{
    feld->setText(QStringLiteral("12.5"));
    feld->setSelection(0, 2);
    Waehlen(cf::EditPunkt::Kopieren);
    EXPECT_EQ(ablage.inhalt, QStringLiteral("12"));
    // Positions 2 and 3 hold the .5, so the cut leaves 12 and puts .5 in the place of the earlier
    // copy.
    feld->setSelection(2, 2);
    Waehlen(cf::EditPunkt::Ausschneiden);
    EXPECT_EQ(ablage.inhalt, QStringLiteral(".5"));
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
}

}  // namespace
