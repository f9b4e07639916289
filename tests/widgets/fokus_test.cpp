// The one focus mechanism of every form: enter and exit handlers run after
// Qt's focus events, exit before enter, never for menus, popups, boxes or
// other windows, and handlers may show boxes and move the focus.

#include "platform/meldung.h"
#include "platform/testdienste.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"
#include "widgets/tastatur.h"

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using cf::test::FakeMeldungen;

class Fokusfolge : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&fenster);
        for (const char* name : {"A", "B", "C", "D"}) {
            auto* f = new TNumEdit(&fenster);
            f->setObjectName(QString::fromLatin1(name));
            layout->addWidget(f);
            felder.push_back(f);
            cf::fokus::SetOnEnter(f, [this, name] { log.push_back(std::string("enter ") + name); });
            cf::fokus::SetOnExit(f, [this, name] { log.push_back(std::string("exit ") + name); });
        }
        knopf = new QPushButton(QStringLiteral("Neu"), &fenster);
        layout->addWidget(knopf);
        QObject::connect(knopf, &QPushButton::clicked, [this] { log.push_back("click"); });
        auto* leiste = new QToolBar(&fenster);
        werkzeug = leiste->addAction(QStringLiteral("Modul"));
        QObject::connect(werkzeug, &QAction::triggered, [this] { log.push_back("tool"); });
        layout->addWidget(leiste);
        ASSERT_TRUE(cf::test::Aktivieren(&fenster));
        felder[0]->setFocus();
        cf::fokus::Abarbeiten();
        log.clear();
    }

    void Tab(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }

    QWidget fenster;
    std::vector<TNumEdit*> felder;
    QPushButton* knopf = nullptr;
    QAction* werkzeug = nullptr;
    std::vector<std::string> log;
    FakeMeldungen meldungen;
};

using Log = std::vector<std::string>;

TEST_F(Fokusfolge, ExitVorEnterUndErstNachDenFokusereignissen)
{
    Tab(felder[0]);
    EXPECT_TRUE(log.empty()) << "handlers are queued, not run inside the focus event";
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A", "enter B"}));
    EXPECT_EQ(cf::fokus::AktivesSteuerelement(&fenster), felder[1]);
}

TEST_F(Fokusfolge, MenuePopupAndereFensterUndBoxenLoesenNichtsAus)
{
    QMenu menue(&fenster);
    menue.addAction(QStringLiteral("Eintrag"));
    menue.popup(fenster.mapToGlobal(QPoint(5, 5)));
    QTest::qWait(10);
    menue.close();
    cf::fokus::Abarbeiten();

    QWidget anderes;
    auto* feld = new TNumEdit(&anderes);
    (void)feld;
    ASSERT_TRUE(cf::test::Aktivieren(&anderes));
    ASSERT_TRUE(cf::test::Aktivieren(&fenster));

    // A real modal box: it takes the focus and gives it back when closed.
    cf::SetzeMeldungsDienst(nullptr);
    QTimer schliessen;
    QObject::connect(&schliessen, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    schliessen.start(20);
    cf::InfoBox(QStringLiteral("Text"), QStringLiteral("Titel"), cf::MB_ICONINFORMATION);
    schliessen.stop();
    cf::fokus::Abarbeiten();

    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(fenster.focusWidget(), felder[0]);
}

TEST_F(Fokusfolge, ExitMitBoxHoltDenFokusZurueckUndBrichtEnterAb)
{
    cf::fokus::SetOnExit(felder[0], [this] {
        log.push_back("exit A");
        cf::InfoBox(QStringLiteral("zu klein"), QStringLiteral("Fehlermeldung"), cf::MB_ICONERROR);
        felder[0]->setFocus();
    });
    Tab(felder[0]);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A"}));
    EXPECT_EQ(meldungen.boxen.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
    EXPECT_EQ(cf::fokus::AktivesSteuerelement(&fenster), felder[0]);

    // Left again unchanged, A runs no exit: the same check would refuse the
    // same value and pull the focus back, and B could never be reached.
    Tab(felder[0]);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A"}));
    EXPECT_EQ(QApplication::focusWidget(), felder[1]);

    // A value typed anew is checked again when its field is left.
    felder[0]->setFocus();
    cf::fokus::Abarbeiten();
    QTest::keyClicks(felder[0], QStringLiteral("7"));
    Tab(felder[0]);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A", "exit A"}));
}

TEST_F(Fokusfolge, ExitMitEchterBoxImEigenenEreignisLauf)
{
    cf::SetzeMeldungsDienst(nullptr);
    QTimer schliessen;
    QObject::connect(&schliessen, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    schliessen.start(20);
    cf::fokus::SetOnExit(felder[0], [this] {
        log.push_back("exit A");
        cf::InfoBox(QStringLiteral("zu klein"), QStringLiteral("Fehlermeldung"), cf::MB_ICONERROR);
        felder[0]->setFocus();
    });
    Tab(felder[0]);
    cf::fokus::Abarbeiten();
    schliessen.stop();
    EXPECT_EQ(log, (Log{"exit A"}));
    EXPECT_EQ(fenster.focusWidget(), felder[0]);
}

TEST_F(Fokusfolge, KnopfklickNachTippenRechnetErst)
{
    cf::test::Tippen(felder[0], "1.5");
    std::string textImExit;
    cf::fokus::SetOnExit(felder[0], [this, &textImExit] {
        textImExit = felder[0]->text().toStdString();
        log.push_back("exit A");
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A", "click"}));
    EXPECT_EQ(textImExit, "1.50");
}

TEST_F(Fokusfolge, KnopfklickEntfaelltWennDerExitEineBoxZeigt)
{
    cf::fokus::SetOnExit(felder[0], [this] {
        log.push_back("exit A");
        cf::InfoBox(QStringLiteral("Fehler"), QStringLiteral("Fehlermeldung"), cf::MB_ICONERROR);
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A"}));
}

// Return on a focused button presses it, as Space does; the fields keep their
// own Return, and a check box is not pressed by it.
TEST_F(Fokusfolge, ReturnDruecktDenFokussiertenKnopf)
{
    for (auto taste : {Qt::Key_Return, Qt::Key_Enter}) {
        knopf->setFocus(Qt::TabFocusReason);
        cf::fokus::Abarbeiten();
        log.clear();
        QTest::keyClick(knopf, taste);
        cf::fokus::Abarbeiten();
        EXPECT_EQ(log, (Log{"click"})) << taste;
    }

    auto* haken = new QCheckBox(QStringLiteral("Haken"), &fenster);
    fenster.layout()->addWidget(haken);
    haken->show();
    haken->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    QTest::keyClick(haken, Qt::Key_Return);
    EXPECT_FALSE(haken->isChecked());

    // Return in the field before the page's own button moves the focus onto
    // it and does not press it as well.
    cf::fokus::SetReturnHalt(knopf);
    felder[3]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    log.clear();
    QTest::keyClick(felder[3], Qt::Key_Return);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit D"}));
    EXPECT_EQ(QApplication::focusWidget(), knopf);
}

// Tab onto the button and Return at once: the field's exit runs first, and
// when it shows a box the box takes the key.
TEST_F(Fokusfolge, ReturnNachTabRechnetErstUndEntfaelltNachEinerBox)
{
    felder[3]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    log.clear();
    QTest::keyClick(felder[3], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), knopf);
    QTest::keyClick(knopf, Qt::Key_Return);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit D", "click"}));

    cf::fokus::SetOnExit(felder[3], [this] {
        log.push_back("exit D");
        cf::InfoBox(QStringLiteral("Fehler"), QStringLiteral("Fehlermeldung"), cf::MB_ICONERROR);
    });
    felder[3]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    log.clear();
    QTest::keyClick(felder[3], Qt::Key_Tab);
    QTest::keyClick(knopf, Qt::Key_Return);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit D"}));
}

TEST_F(Fokusfolge, WerkzeugknopfNimmtKeinenFokus)
{
    auto* leiste = fenster.findChild<QToolBar*>();
    QWidget* knopfDerLeiste = leiste->widgetForAction(werkzeug);
    ASSERT_NE(knopfDerLeiste, nullptr);
    QTest::mouseClick(knopfDerLeiste, Qt::LeftButton);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"tool"}));
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
}

TEST_F(Fokusfolge, EnterGehtDieReiheInTabFolgeDurch)
{
    for (const char* eingabe : {"1|", "2.5|", "3|"}) {
        cf::test::Tippen(QApplication::focusWidget(), eingabe);
        cf::fokus::Abarbeiten();
    }
    EXPECT_EQ(log, (Log{"exit A", "enter B", "exit B", "enter C", "exit C", "enter D"}));
    EXPECT_EQ(felder[0]->text(), QStringLiteral("1.00"));
    EXPECT_EQ(felder[1]->text(), QStringLiteral("2.50"));
    EXPECT_EQ(felder[2]->text(), QStringLiteral("3.00"));
    EXPECT_EQ(QApplication::focusWidget(), felder[3]);
}

// A read-only text is no stop of the Return walk (a typed value would go
// nowhere there); Return goes on to the next field that takes input.
TEST_F(Fokusfolge, EnterUeberspringtNurLesbareFelder)
{
    felder[1]->setReadOnly(true);
    cf::test::Tippen(felder[0], "1|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[2]);
    felder[1]->setReadOnly(false);
    cf::test::Tippen(felder[2], "|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[3]);
}

// The handlers the walk sets off may lock fields: the exit of the field left
// makes the field moved to read-only, or an enter handler puts the focus into
// a read-only one. The walk goes on from there to the next field that takes
// typing, and the next digits land there.
TEST_F(Fokusfolge, EnterGehtUeberUnterwegsGesperrteFelderWeiter)
{
    cf::fokus::SetOnExit(felder[0], [this] {
        log.push_back("exit A");
        felder[1]->setReadOnly(true);
    });
    cf::test::Tippen(felder[0], "1|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[2]);
    cf::test::Tippen(QApplication::focusWidget(), "2");
    EXPECT_EQ(felder[2]->text(), QStringLiteral("2"));

    bool umleiten = true;
    cf::fokus::SetOnEnter(felder[3], [this, &umleiten] {
        log.push_back("enter D");
        if (std::exchange(umleiten, false))
            felder[1]->setFocus();
    });
    cf::test::Tippen(felder[2], "|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[3]);
    cf::test::Tippen(QApplication::focusWidget(), "3");
    EXPECT_EQ(felder[3]->text(), QStringLiteral("3"));
    EXPECT_EQ(felder[1]->text(), QString());
    EXPECT_EQ(meldungen.beeps, 0);
}

// A control that takes no digits is a stop while its page says it waits (a
// list where a choice is missing); without such a rule, or once the choice
// is made, the walk passes it over.
TEST_F(Fokusfolge, EnterHaeltAnEinerWartendenListe)
{
    auto* liste = new QListWidget(&fenster);
    liste->addItems({QStringLiteral("a"), QStringLiteral("b")});
    fenster.layout()->addWidget(liste);
    liste->show();
    QWidget::setTabOrder(felder[3], liste);
    for (TNumEdit* f : {felder[0], felder[1], felder[2]})
        f->setText(QStringLiteral("1.00"));
    felder[3]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    cf::test::Tippen(felder[3], "4|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[0]) << "no rule: passed over";

    bool gewaehlt = false;
    cf::fokus::SetWartet(liste, [&gewaehlt] { return !gewaehlt; });
    felder[3]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    cf::test::Tippen(felder[3], "|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), liste);

    gewaehlt = true;
    felder[3]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    cf::test::Tippen(felder[3], "|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
}

// Fields that hold settings walk in tab order, through the ones that hold a
// value and on to the form's next control; the fields outside go on walking
// to the next that waits.
TEST_F(Fokusfolge, EnterInEinstellungsfeldernGehtInTabFolge)
{
    auto* rahmen = new QWidget(&fenster);
    auto* innen = new QVBoxLayout(rahmen);
    std::vector<TNumEdit*> raender;
    for (int i = 0; i < 3; ++i) {
        raender.push_back(new TNumEdit(rahmen));
        innen->addWidget(raender.back());
    }
    fenster.layout()->addWidget(rahmen);
    QWidget::setTabOrder(felder[3], raender[0]);
    QWidget::setTabOrder(raender[2], knopf);
    rahmen->show();
    cf::fokus::SetEinstellungen(rahmen);
    raender[1]->setText(QStringLiteral("12.00"));
    raender[2]->setText(QStringLiteral("20.00"));

    raender[0]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    cf::test::Tippen(raender[0], "10|");
    cf::fokus::Abarbeiten();
    ASSERT_EQ(QApplication::focusWidget(), raender[1]);
    EXPECT_EQ(raender[1]->selectedText(), QStringLiteral("12.00"));
    cf::test::Tippen(raender[1], "15|");
    cf::fokus::Abarbeiten();
    ASSERT_EQ(QApplication::focusWidget(), raender[2]);
    cf::test::Tippen(raender[2], "|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), knopf);
    EXPECT_EQ(raender[1]->text(), QStringLiteral("15.00"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0) << "Return in the field pressed nothing";

    // A field outside the frame walks to the next that waits, past the frame.
    felder[2]->setText(QStringLiteral("3.00"));
    felder[1]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    cf::test::Tippen(felder[1], "2|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[3]);
}

// Return walks the input fields only, on to the next that still waits for a
// value and round to the first: past a field that holds one, a check box and
// a button; with none waiting, to the next field, its text selected.
TEST_F(Fokusfolge, EnterGehtZumNaechstenWartendenFeld)
{
    auto* haken = new QCheckBox(QStringLiteral("Haken"), &fenster);
    fenster.layout()->addWidget(haken);
    haken->show();
    QWidget::setTabOrder(felder[1], haken);
    QWidget::setTabOrder(haken, felder[2]);
    felder[2]->setText(QStringLiteral("7.00"));

    felder[1]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    cf::test::Tippen(felder[1], "1|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[3]);
    cf::test::Tippen(felder[3], "2|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[0]);
    cf::test::Tippen(felder[0], "3|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[1]);
    EXPECT_EQ(felder[1]->selectedText(), QStringLiteral("1.00"));
    EXPECT_FALSE(haken->isChecked());
    EXPECT_EQ(meldungen.beeps, 0);
}

// A field the page fills once the walk has entered it (a value derived on the
// way) is passed over to the next that waits; one the page says waits for
// nothing now is no stop at all.
TEST_F(Fokusfolge, EnterGehtUeberEinGefuelltesFeldWeiter)
{
    cf::fokus::SetOnEnter(felder[1], [this] {
        log.push_back("enter B");
        cf::fokus::Nachher([this] { felder[1]->SetWert(1200); });
    });
    bool cWartet = false;
    cf::fokus::SetWartet(felder[2], [&cWartet] { return cWartet; });
    cf::test::Tippen(felder[0], "4|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[3]);
    EXPECT_EQ(felder[1]->text(), QStringLiteral("1200.00"));
    EXPECT_EQ(log, (Log{"exit A", "enter B", "exit B", "enter D"}));

    // Typed by the user, the field stays where it is.
    cWartet = true;
    felder[1]->clear();
    cf::fokus::SetOnEnter(felder[1], {});
    felder[0]->setFocus(Qt::TabFocusReason);
    cf::fokus::Abarbeiten();
    cf::test::Tippen(felder[0], "|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[1]);
    cf::test::Tippen(felder[1], "5|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(QApplication::focusWidget(), felder[2]);
    EXPECT_EQ(felder[1]->text(), QStringLiteral("5.00"));
}

// A value the program writes into the field that has the focus is selected,
// so the next digits replace it; what the user types is never selected.
TEST_F(Fokusfolge, WertImFokussiertenFeldIstMarkiert)
{
    felder[1]->setFocus(Qt::MouseFocusReason);
    cf::fokus::Abarbeiten();
    felder[1]->SetWert(1200);
    EXPECT_EQ(felder[1]->selectedText(), QStringLiteral("1200.00"));
    cf::test::Tippen(felder[1], "20");
    EXPECT_EQ(felder[1]->text(), QStringLiteral("20"));
    EXPECT_FALSE(felder[1]->hasSelectedText());
    EXPECT_EQ(meldungen.beeps, 0);
    // A field without the focus keeps its caret.
    felder[2]->SetWert(3);
    EXPECT_FALSE(felder[2]->hasSelectedText());
}

TEST_F(Fokusfolge, EnterFolgtDemTastenhandler)
{
    // A key handler that moves the focus itself: the queued step goes on
    // from there, as the old dialog message did.
    felder[0]->OnEnterTaste = [this] {
        log.push_back("enter-taste");
        felder[2]->setFocus();
    };
    cf::test::Tippen(felder[0], "|");
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"enter-taste", "exit A", "enter C", "exit C", "enter D"}));
}

TEST_F(Fokusfolge, EnterHandlerDarfWeiterschieben)
{
    cf::fokus::SetOnEnter(felder[1], [this] {
        log.push_back("enter B");
        felder[3]->setFocus();
    });
    Tab(felder[0]);
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A", "enter B", "exit B", "enter D"}));
}

TEST_F(Fokusfolge, NachherLaeuftNachDemWechselUndEinmal)
{
    cf::fokus::SetOnEnter(felder[1], [this] {
        log.push_back("enter B");
        cf::fokus::Nachher([this] { log.push_back("nachher"); });
        log.push_back("enter B zu Ende");
    });
    cf::fokus::SetOnExit(felder[0], [this] {
        cf::fokus::Nachher([this] { log.push_back("nachher exit"); });
        log.push_back("exit A");
    });
    Tab(felder[0]);
    cf::fokus::Abarbeiten();
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit A", "enter B", "enter B zu Ende", "nachher exit", "nachher"}));
    EXPECT_FALSE(cf::fokus::ArbeitOffen());
}

TEST_F(Fokusfolge, UnterdrueckenIstVerschachteltUndStill)
{
    cf::fokus::Unterdruecken(true);
    cf::fokus::Unterdruecken(true);
    felder[2]->setFocus();
    cf::fokus::Unterdruecken(false);
    cf::fokus::Abarbeiten();
    felder[3]->setFocus();
    cf::fokus::Unterdruecken(false);
    cf::fokus::Abarbeiten();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cf::fokus::AktivesSteuerelement(&fenster), felder[3]);
    // After the switch the mechanism starts from where the focus now is.
    felder[1]->setFocus();
    cf::fokus::Abarbeiten();
    EXPECT_EQ(log, (Log{"exit D", "enter B"}));
}

TEST_F(Fokusfolge, DialogAusEinemHandlerArbeitetInSeinerSchleife)
{
    // An exit handler opens a modal form: the form's own fields get their
    // handlers and Enter moves while the handler below still waits.
    std::string d1Text;
    cf::fokus::SetOnExit(felder[0], [this, &d1Text] {
        log.push_back("exit A");
        QDialog dlg(&fenster);
        auto* layout = new QVBoxLayout(&dlg);
        auto* d1 = new TNumEdit(&dlg);
        auto* d2 = new TNumEdit(&dlg);
        layout->addWidget(d1);
        layout->addWidget(d2);
        cf::fokus::SetOnExit(d1, [this, d1, &d1Text] {
            d1Text = d1->text().toStdString();
            log.push_back("exit d1");
        });
        cf::fokus::SetOnEnter(d2, [this] { log.push_back("enter d2"); });
        QTimer::singleShot(0, &dlg, [&dlg, d1] {
            QApplication::setActiveWindow(&dlg);
            d1->setFocus();
            QTest::keyClick(d1, '5');
            QTest::keyClick(d1, Qt::Key_Return);
            QTimer::singleShot(50, &dlg, &QDialog::accept);
        });
        dlg.exec();
        log.push_back("dialog zu");
    });
    Tab(felder[0]);
    cf::fokus::Abarbeiten();
    ASSERT_TRUE(cf::test::Aktivieren(&fenster));
    EXPECT_EQ(log, (Log{"exit A", "exit d1", "enter d2", "dialog zu", "enter B"}));
    EXPECT_EQ(d1Text, "5.00");
}

TEST(FokusMenueleiste, MenueleisteLoestNichtsAus)
{
    QMainWindow fenster;
    auto* feld = new TNumEdit(&fenster);
    fenster.setCentralWidget(feld);
    fenster.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("Ende"));
    std::vector<std::string> log;
    cf::fokus::SetOnExit(feld, [&] { log.push_back("exit"); });
    cf::fokus::SetOnEnter(feld, [&] { log.push_back("enter"); });
    ASSERT_TRUE(cf::test::Aktivieren(&fenster));
    feld->setFocus();
    cf::fokus::Abarbeiten();
    log.clear();
    fenster.menuBar()->setFocus(Qt::MenuBarFocusReason);
    cf::fokus::Abarbeiten();
    feld->setFocus(Qt::MenuBarFocusReason);
    cf::fokus::Abarbeiten();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cf::fokus::AktivesSteuerelement(&fenster), feld);
}

TEST_F(Fokusfolge, ZerstoertesFeldWirdNichtVerlassen)
{
    delete felder[0];
    felder.erase(felder.begin());
    cf::fokus::Abarbeiten();
    // Where the focus goes is Qt's choice; the dead field's exit never runs.
    for (const auto& zeile : log)
        EXPECT_NE(zeile, "exit A");
}

}  // namespace
