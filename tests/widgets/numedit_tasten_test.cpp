// Keystroke tables of the numeric field: what the user types and what the
// field then shows and holds, for both system decimal separators. In the
// table "D" stands for the system separator and "O" for the other one.

#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"
#include "widgets/tastatur.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using cf::test::FakeMeldungen;
using cf::test::FakeZwischenablage;

// Drives a numeric field with scripted keystrokes and compares the text it shows, the value it
// holds, its beeps, the keys its handler saw and the focus. A row describes the field before the
// script, the script and the state expected afterwards; its separators are placeholders, replaced
// at run time for '.' and for ','. The fixture builds a window with two fields, so that a move to
// the next one can be observed, and fakes stand in for beeps and clipboard. The window has to be
// active before the keys are sent, or the focus checks mean nothing.
struct Fall {
    // Goes into the test name, so it must be unique and free of spaces and punctuation.
    const char* name;
    int kommastellen;
    bool minus;
    // With false, Enter is still notified, but the focus stays and the text is not re-formatted:
    // 1D5 stays 1D5 instead of becoming 1D50.
    bool entertaste;
    const char* start;        // text before typing
    // Counted in characters, the separator being one: 3, 1 in "1D23" marks the last digit, so a
    // typed 9 gives 1D29.
    int selStart, selLaenge;  // selection before typing (caret when length 0)
    std::optional<const char*> ablage;  // clipboard text
    // In the script ^ with a letter is Ctrl, < is Backspace and | is Enter. A capital D or O
    // cannot be typed, as Einsetzen replaces it.
    const char* tasten;       // key script (tastatur.h)
    const char* text;         // text afterwards
    // Rounded to the field's decimals even where the text is not: a pasted 1D2345 keeps its text
    // and holds 1.23 at two decimals. A lone minus leaves the earlier value.
    long double wert;         // Wert afterwards
    // A digit or separator that would give too many decimals beeps, and so does a refused paste. A
    // letter, a second separator or a misplaced minus is dropped silently.
    int beeps;
    // The handler runs after the field's own rules, which turn a refused key into 0. A 0 does not
    // prove a refusal, though: Enter and Ctrl+A arrive as 0 too, although the field acts on them.
    const char* gesehen;      // keys seen by OnKeyPress: "_" for 0, "^V" for Ctrl+V
    int enter;                // Enter notifications
    bool weiter;              // the focus moved on to the next field
};

// clang-format off
const Fall kFaelle[] = {
    // name                         k  minus  enter start   sel    ablage        tasten  text      wert    beeps gesehen  enter weiter
    {"Ziffern",                     2, false, true, "",      0, 0, {},           "12",   "12",     12.0L,  0, "12",     0, false},
    {"DritteNachkommastelle",       2, false, true, "1D23",  4, 0, {},           "4",    "1D23",   1.23L,  1, "_",      0, false},
    {"MarkierteStelleErsetzen",     2, false, true, "1D23",  3, 1, {},           "9",    "1D29",   1.29L,  0, "9",      0, false},
    {"DreiStellen",                 3, false, true, "1D23",  4, 0, {},           "45",   "1D234",  1.234L, 1, "4_",     0, false},
    {"TrennerOhneStellen",          0, false, true, "12",    2, 0, {},           "D",    "12",     12.0L,  0, "_",      0, false},
    {"ZweiterTrenner",              2, false, true, "1D2",   3, 0, {},           "D",    "1D2",    1.2L,   0, "_",      0, false},
    {"TrennerErgibtZuVieleStellen", 2, false, true, "1234",  1, 0, {},           "D",    "1234",   1234.0L,1, "_",      0, false},
    // "." and "," both type the system separator (the keypad's decimal key,
    // a foreign habit), under the same one-separator and decimals rules.
    {"AndererTrenner",              2, false, true, "",      0, 0, {},           "1O5",  "1D5",    1.5L,   0, "1D5",    0, false},
    {"AndererTrennerZweiterTrenner",2, false, true, "1D2",   3, 0, {},           "O",    "1D2",    1.2L,   0, "_",      0, false},
    {"AndererTrennerOhneStellen",   0, false, true, "12",    2, 0, {},           "O",    "12",     12.0L,  0, "_",      0, false},
    {"AndererTrennerZuVieleStellen",2, false, true, "1234",  1, 0, {},           "O",    "1234",   1234.0L,1, "_",      0, false},
    {"TrennerAllein",               2, false, true, "",      0, 0, {},           "D",    "",       0.0L,   0, "D",      0, false},
    {"Buchstabe",                   2, false, true, "",      0, 0, {},           "a1 ",  "1",      1.0L,   0, "_1_",    0, false},
    {"MinusOhneMinus",              2, false, true, "",      0, 0, {},           "-3",   "3",      3.0L,   0, "_3",     0, false},
    {"MinusMitMinus",               2, true,  true, "",      0, 0, {},           "-3D5", "-3D5",   -3.5L,  0, "-3D5",   0, false},
    {"MinusNichtVorne",             2, true,  true, "3",     1, 0, {},           "-",    "3",      3.0L,   0, "_",      0, false},
    {"MinusZweimal",                2, true,  true, "-3",    0, 0, {},           "-",    "-3",     -3.0L,  0, "_",      0, false},
    {"MinusAllein",                 2, true,  true, "5",     0, 1, {},           "-",    "-",      5.0L,   0, "-",      0, false},
    // The minus rule looks at the text left after the selection is replaced.
    {"MinusUeberMarkiertemMinus",   3, true,  true, "-45",   0, 3, {},           "-30",  "-30",    -30.0L, 0, "-30",    0, false},
    {"MinusHinterMinus",            3, true,  true, "-45",   1, 0, {},           "-",    "-45",    -45.0L, 0, "_",      0, false},
    {"MinusUeberGanzerZahl",        3, true,  true, "12",    0, 2, {},           "-",    "-",      12.0L,  0, "-",      0, false},
    {"MinusUeberTeilHinterMinus",   3, true,  true, "-45",   1, 1, {},           "-",    "-45",    -45.0L, 0, "_",      0, false},
    {"MinusOhneMinusUeberMinus",    3, false, true, "-45",   0, 3, {},           "-3",   "3",      3.0L,   0, "_3",     0, false},
    {"Backspace",                   2, false, true, "1D23",  4, 0, {},           "<",    "1D2",    1.2L,   0, "^H",     0, false},
    {"StrgAOhneBefehl",             2, false, true, "12",    2, 0, {},           "^A",   "12",     12.0L,  0, "_",      0, false},
    // Ctrl+A selects the whole text, so the next key replaces the value
    // (45, Ctrl+A, 0 reads 0, not 450), even a digit that would otherwise be
    // one decimal too many.
    {"StrgADannZiffer",             3, false, true, "45",    2, 0, {},           "^A0",  "0",      0.0L,   0, "_0",     0, false},
    {"StrgAVorDritterStelle",       2, false, true, "1D23",  4, 0, {},           "^A5",  "5",      5.0L,   0, "_5",     0, false},
    {"StrgAMitMinus",               2, true,  true, "1D23",  1, 0, {},           "^A-2", "-2",     -2.0L,  0, "_-2",    0, false},
    {"EnterGehtWeiter",             2, false, true, "1D5",   3, 0, {},           "|",    "1D50",   1.5L,   0, "_",      1, true},
    {"EnterOhneEntertaste",         2, false, false,"1D5",   3, 0, {},           "|",    "1D5",    1.5L,   0, "_",      1, false},
    {"PasteZahl",                   2, false, true, "",      0, 0, "3O5",        "^V",   "3D5",    3.5L,   0, "^V",     0, false},
    {"PasteMitLeerzeichen",         2, false, true, "",      0, 0, " 42\n",      "^V",   "42",     42.0L,  0, "^V",     0, false},
    {"PasteText",                   2, false, true, "",      0, 0, "abc",        "^V",   "",       0.0L,   1, "_",      0, false},
    {"PasteMinusOhneMinus",         2, false, true, "",      0, 0, "-3",         "^V",   "",       0.0L,   1, "_",      0, false},
    {"PasteMinusMitMinus",          2, true,  true, "",      0, 0, "-3",         "^V",   "-3",     -3.0L,  0, "^V",     0, false},
    {"PasteTrennerOhneStellen",     0, false, true, "",      0, 0, "2D5",        "^V",   "",       0.0L,   1, "_",      0, false},
    {"PasteMehrStellen",            2, false, true, "",      0, 0, "1D2345",     "^V",   "1D2345", 1.23L,  0, "^V",     0, false},
    {"PasteErsetztMarkierung",      2, false, true, "12D34", 0, 2, "7",          "^V",   "7D34",   7.34L,  0, "^V",     0, false},
    {"PasteMinusUeberMinus",        3, true,  true, "-45",   0, 3, "-30",        "^V",   "-30",    -30.0L, 0, "^V",     0, false},
    {"PasteMinusHinterMinus",       3, true,  true, "-45",   1, 0, "-3",         "^V",   "-45",    -45.0L, 1, "_",      0, false},
    {"PasteMitteUngueltig",         2, true,  true, "12",    1, 0, "-3",         "^V",   "12",     12.0L,  1, "_",      0, false},
    {"PasteZweiterTrenner",         2, false, true, "1D5",   3, 0, "2D5",        "^V",   "1D5",    1.5L,   1, "_",      0, false},
    {"PasteLeereAblage",            2, false, true, "12",    2, 0, {},           "^V",   "12",     12.0L,  0, "^V",     0, false},
};
// clang-format on

struct Param {
    Fall fall;
    char trenner;
};

// Shown by GoogleTest on failure. The separator is added because the same row runs twice.
void PrintTo(const Param& p, std::ostream* os) { *os << p.fall.name << " '" << p.trenner << "'"; }

// Turns a row's notation into real characters. For ',' the text "1O5" becomes "1.5" and "1D5"
// becomes "1,5": the user types the foreign point and the field shows the comma.
std::string Einsetzen(const char* s, char trenner)
{
    const char anderer = trenner == '.' ? ',' : '.';
    std::string r = s;
    for (char& c : r) {
        if (c == 'D')
            c = trenner;
        else if (c == 'O')
            c = anderer;
    }
    return r;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

class Tastenfolge : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override
    {
        cf::SetzeSystemDezimalTrenner(GetParam().trenner);
        auto* layout = new QVBoxLayout(&fenster);
        feld = new TNumEdit(&fenster);
        naechstes = new TNumEdit(&fenster);
        layout->addWidget(feld);
        layout->addWidget(naechstes);
        // Without an active window the application has no focus widget. A fatal failure in SetUp
        // skips the test body.
        ASSERT_TRUE(cf::test::Aktivieren(&fenster));
        feld->setFocus();
        cf::fokus::Abarbeiten();
    }
    void TearDown() override { cf::SetzeSystemDezimalTrenner('.'); }

    QWidget fenster;
    TNumEdit* feld = nullptr;
    TNumEdit* naechstes = nullptr;
    FakeMeldungen meldungen;
    FakeZwischenablage ablage;
};

TEST_P(Tastenfolge, ErgibtTextWertUndTasten)
{
    const Fall& f = GetParam().fall;
    const char t = GetParam().trenner;
    // The field's rules are set before the start text is written, so that the text is read under
    // the decimals of the row.
    feld->SetKommastellen(f.kommastellen);
    feld->SetMinus(f.minus);
    feld->SetEntertaste(f.entertaste);
    feld->setText(Q(Einsetzen(f.start, t)));
    feld->setSelection(f.selStart, f.selLaenge);
    // A length of 0 marks nothing, so the caret is placed on its own.
    if (f.selLaenge == 0)
        feld->setCursorPosition(f.selStart);
    if (f.ablage)
        ablage.inhalt = Q(Einsetzen(*f.ablage, t));

    std::string gesehen;
    int enter = 0;
    // Control keys are written as ^ and a letter: Ctrl+V arrives as 0x16, and '@' + 0x16 is 'V';
    // Backspace, 0x08, gives ^H. The handler takes the key by reference, but this one leaves it
    // unchanged.
    feld->OnKeyPress = [&](char16_t& k) {
        if (k == 0)
            gesehen += '_';
        else if (k < 0x20)
            gesehen += std::string("^") + char('@' + k);
        else
            gesehen += char(k);
    };
    feld->OnEnterTaste = [&] { ++enter; };

    cf::test::Tippen(feld, Einsetzen(f.tasten, t));
    cf::fokus::Abarbeiten();

    EXPECT_EQ(feld->text().toStdString(), Einsetzen(f.text, t));
    // No tolerance: the field must hold the very long double that the rounded decimal literal
    // gives.
    EXPECT_EQ(feld->Wert(), f.wert);
    EXPECT_EQ(meldungen.beeps, f.beeps);
    // The expectation passes through Einsetzen as well, so an O typed is expected as the system
    // separator, not as the key pressed.
    EXPECT_EQ(gesehen, Einsetzen(f.gesehen, t));
    EXPECT_EQ(enter, f.enter);
    // With weiter false this says that the focus did not reach the second field, not where it is.
    EXPECT_EQ(QApplication::focusWidget() == naechstes, f.weiter);
    EXPECT_TRUE(meldungen.boxen.empty()) << "the field never shows a box";
}

std::vector<Param> AlleParameter()
{
    std::vector<Param> p;
    // The whole table runs once per separator, so a new row adds two tests.
    for (char t : {'.', ','})
        for (const Fall& f : kFaelle)
            p.push_back({f, t});
    return p;
}

INSTANTIATE_TEST_SUITE_P(BeideTrenner, Tastenfolge, ::testing::ValuesIn(AlleParameter()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(info.param.fall.name)
                                    + (info.param.trenner == '.' ? "_Punkt" : "_Komma");
                         });

}  // namespace
