// The message-box service: the real QMessageBox with its flags, buttons and
// line breaks (answered by a timer, so no test blocks), and the fakes that
// every other test installs.

#include "core/gemeinsam.h"
#include "platform/meldung.h"
#include "platform/testdienste.h"
#include "platform/zwischenablage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next modal box: 'pruefen' looks at it, 'antworten' closes it.
struct BoxBeantworter {
    // Must be set before a box appears: the timer calls it without a check, and calling an empty
    // std::function throws std::bad_function_call.
    std::function<void(QMessageBox*)> antworten;
    QString text, titel;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Stays 0 until a box has been seen, so an expected count of 1 or 2 also proves that the timer
    // found one.
    int knoepfe = 0;
    // Declared last and therefore destroyed first, so it cannot fire into members that are already
    // gone.
    QTimer timer;

    BoxBeantworter()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // A modal box runs its own event loop inside InfoBox, and this timer fires there.
            // Before the box is up the cast yields null, the timer keeps running and tries again
            // 10 ms later.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // One object answers one box: once the timer is stopped, a second box would wait for a
            // user. The values are read before antworten, because that call closes the box.
            timer.stop();
            text = box->text();
            titel = box->windowTitle();
            icon = box->icon();
            knoepfe = int(box->buttons().size());
            antworten(box);
        });
        // Nothing can fire before an event loop runs, so the test still has time to set antworten
        // after construction.
        timer.start(10);
    }
};

// Closes without pressing a button. The result then depends on the buttons present: ID_OK when OK
// is the only one, ID_CANCEL when there is a Cancel.
void Schliessen(QMessageBox* box) { box->close(); }
void OkDruecken(QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }
// Needs a box opened with MB_OKCANCEL; otherwise button() returns null and the click dereferences
// it.
void AbbrechenDruecken(QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); }

struct BoxFall {
    const char* name;
    int flags;
    void (*antwort)(QMessageBox*);
    int ergebnis;
    QMessageBox::Icon icon;
    int knoepfe;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes instead of its name.
void PrintTo(const BoxFall& f, std::ostream* os) { *os << f.name; }

class EchteBox : public ::testing::TestWithParam<BoxFall> {};

TEST_P(EchteBox, KnopfSymbolUndErgebnis)
{
    const BoxFall& f = GetParam();
    cf::QtMeldungsDienst dienst;
    BoxBeantworter b;
    b.antworten = f.antwort;
    // Blocks until the timer has answered the box, so everything recorded in b is complete when it
    // returns.
    const int ergebnis = dienst.InfoBox(QStringLiteral("ACHTUNG!\n\rZeile zwei"), QStringLiteral("Titel"), f.flags);
    EXPECT_EQ(ergebnis, f.ergebnis);
    EXPECT_EQ(b.icon, f.icon);
    EXPECT_EQ(b.knoepfe, f.knoepfe);
    EXPECT_EQ(b.text, QStringLiteral("ACHTUNG!\nZeile zwei"));
    EXPECT_EQ(b.titel, QStringLiteral("Titel"));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, EchteBox,
    ::testing::Values(BoxFall{"FehlerOk", cf::MB_ICONERROR, OkDruecken, cf::ID_OK, QMessageBox::Critical, 1},
                      BoxFall{"FehlerGeschlossen", cf::MB_ICONERROR, Schliessen, cf::ID_OK, QMessageBox::Critical, 1},
                      BoxFall{"InfoOk", cf::MB_ICONINFORMATION, OkDruecken, cf::ID_OK, QMessageBox::Information, 1},
                      BoxFall{"AusrufezeichenOk", cf::MB_ICONEXCLAMATION, OkDruecken, cf::ID_OK, QMessageBox::Warning,
                              1},
                      BoxFall{"InfoOkCancel", cf::MB_ICONINFORMATION | cf::MB_OKCANCEL, AbbrechenDruecken,
                              cf::ID_CANCEL, QMessageBox::Information, 2},
                      BoxFall{"OkCancelOk", cf::MB_OKCANCEL, OkDruecken, cf::ID_OK, QMessageBox::NoIcon, 2},
                      BoxFall{"OkCancelAbbrechen", cf::MB_OKCANCEL, AbbrechenDruecken, cf::ID_CANCEL,
                              QMessageBox::NoIcon, 2},
                      BoxFall{"OkCancelGeschlossen", cf::MB_OKCANCEL, Schliessen, cf::ID_CANCEL,
                              QMessageBox::NoIcon, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A short text does not leave the box too narrow for its caption: the
// program's name stands whole in the title bar.
TEST(EchteBoxTitel, DerTitelPasstInDieBox)
{
    cf::QtMeldungsDienst dienst;
    BoxBeantworter b;
    int breite = 0;
    // The width has to be read before OK is pressed, while the box is still on screen.
    b.antworten = [&breite](QMessageBox* box) {
        breite = box->width();
        OkDruecken(box);
    };
    const QString titel = QStringLiteral("Calcuform Ultro 10.5 - a caption of some length");
    dienst.InfoBox(QStringLiteral("OK."), titel, cf::MB_OK);
    // The caption is measured in the bold application font, and the box must be more than 100
    // pixels wider than that.
    QFont fett = QApplication::font();
    fett.setBold(true);
    EXPECT_GT(breite, QFontMetrics(fett).horizontalAdvance(titel) + 100);
}

// The OK/Cancel box tells the user by name which button to press, so its
// buttons read in the program's language, whatever Qt's own language is.
struct KnopfSprache {
    const char* name;
    const char* sprache;
    const char* abbrechen;
};

void PrintTo(const KnopfSprache& f, std::ostream* os) { *os << f.name; }

class BoxKnoepfe : public ::testing::TestWithParam<KnopfSprache> {};

TEST_P(BoxKnoepfe, LesenSichInDerGewaehltenSprache)
{
    const KnopfSprache& f = GetParam();
    // G is shared by all tests in the process, so the old language is put back right after the box
    // closes. The EXPECT in between does not leave the function when it fails, so the restore is
    // still reached.
    const std::string vorher = cf::G.Sprache;
    cf::G.Sprache = f.sprache;
    cf::QtMeldungsDienst dienst;
    QString ok, abbrechen;
    BoxBeantworter b;
    // The captions are copied out before Cancel is pressed, since the box is gone once InfoBox
    // returns.
    b.antworten = [&](QMessageBox* box) {
        ok = box->button(QMessageBox::Ok)->text();
        abbrechen = box->button(QMessageBox::Cancel)->text();
        AbbrechenDruecken(box);
    };
    EXPECT_EQ(dienst.InfoBox(QStringLiteral("x"), QStringLiteral("y"), cf::MB_OKCANCEL), cf::ID_CANCEL);
    cf::G.Sprache = vorher;
    EXPECT_EQ(ok, QStringLiteral("OK"));
    EXPECT_EQ(abbrechen, QString::fromUtf8(f.abbrechen));
}

// The third row fixes that the language code is case-sensitive: "en" does not count as "EN" and
// gives the German caption.
INSTANTIATE_TEST_SUITE_P(Sprachen, BoxKnoepfe,
                         ::testing::Values(KnopfSprache{"Deutsch", "DE", "Abbrechen"},
                                           KnopfSprache{"Englisch", "EN", "Cancel"},
                                           KnopfSprache{"KleinEnIstDeutsch", "en", "Abbrechen"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Return presses the button that has the focus, not the default one.
TEST(BoxKnoepfe, ReturnDruecktDenFokussiertenKnopf)
{
    cf::QtMeldungsDienst dienst;
    BoxBeantworter b;
    b.antworten = [](QMessageBox* box) {
        QAbstractButton* abbrechen = box->button(QMessageBox::Cancel);
        abbrechen->setFocus();
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Delivered directly to the Cancel button and handled before sendEvent returns. ID_CANCEL
        // then shows that this button was pressed and not OK.
        QApplication::sendEvent(abbrechen, &druck);
    };
    EXPECT_EQ(dienst.InfoBox(QStringLiteral("x"), QStringLiteral("y"), cf::MB_OKCANCEL), cf::ID_CANCEL);
}

TEST(Zeilenumbrueche, LfCrIstEinUmbruch)
{
    // Each "\n\r" pair counts as one break, so two pairs leave one blank line. The second check
    // covers "\r\n" and a lone "\r", which also become one break each.
    EXPECT_EQ(cf::ZeilenumbruecheAnzeigen(QStringLiteral("Sorry !\n\r\n\rPlease")),
              QStringLiteral("Sorry !\n\nPlease"));
    EXPECT_EQ(cf::ZeilenumbruecheAnzeigen(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

TEST(Fakes, VerschachteltUndZurueckgestellt)
{
    // The counter runs on across tests, so only its difference is compared.
    const int vorher = cf::AngezeigteBoxen();
    {
        cf::test::FakeMeldungen aussen;
        {
            cf::test::FakeMeldungen innen;
            // One prepared answer for two boxes: the first takes ID_CANCEL, the second finds none
            // left and gets ID_OK.
            innen.antworten = {cf::ID_CANCEL};
            EXPECT_EQ(cf::InfoBox(QStringLiteral("a"), QStringLiteral("b"), 1), cf::ID_CANCEL);
            EXPECT_EQ(cf::InfoBox(QStringLiteral("c"), QStringLiteral("d"), 16), cf::ID_OK);
            cf::MessageBeep();
            EXPECT_EQ(innen.boxen.size(), 2u);
            EXPECT_EQ(innen.boxen[1].flags, 16);
            EXPECT_EQ(innen.beeps, 1);
        }
        // With the inner fake gone the outer one receives calls again. It has seen this beep only;
        // both boxes went to the inner fake.
        cf::MessageBeep();
        EXPECT_EQ(aussen.beeps, 1);
        EXPECT_TRUE(aussen.boxen.empty());
    }
    // Boxes answered by a fake count too, while the two beeps do not.
    EXPECT_EQ(cf::AngezeigteBoxen(), vorher + 2);
    EXPECT_EQ(cf::SetzeMeldungsDienst(nullptr), nullptr) << "the real service is active again";
}

TEST(Zwischenablage, FakeUndEchteAblage)
{
    {
        cf::test::FakeZwischenablage fake;
        // An untouched fake reports no text at all, which is not the same as an empty string.
        EXPECT_EQ(cf::Zwischenablage().Text(), std::nullopt);
        cf::Zwischenablage().SetzeText(QStringLiteral("12,5"));
        EXPECT_EQ(fake.inhalt, QStringLiteral("12,5"));
    }
    // The fake went out of scope above, so this writes to the application's real clipboard and
    // replaces what it held.
    cf::Zwischenablage().SetzeText(QStringLiteral("3.25"));
    EXPECT_EQ(cf::Zwischenablage().Text(), QStringLiteral("3.25"));
}

}  // namespace
