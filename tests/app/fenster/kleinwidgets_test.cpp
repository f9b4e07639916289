// The window's own small widgets: a notebook page switch moves no focus and
// raises nothing; list boxes and radio buttons fire their click handler the
// way the pages expect.

#include "app/fenster_umgebung.h"

#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

struct NotebookFenster {
    QWidget fenster;
    TNotebook* nb = new TNotebook(&fenster);
    QLineEdit* aufEins = nullptr;
    QLineEdit* aufZwei = nullptr;
    QPushButton* darueber = nullptr;

    NotebookFenster()
    {
        nb->setObjectName(QStringLiteral("NB"));
        nb->setGeometry(0, 0, 300, 200);
        aufEins = new QLineEdit(nb->AddPage(QStringLiteral("Eins")));
        aufZwei = new QLineEdit(nb->AddPage(QStringLiteral("Zwei")));
        // A control placed on the notebook itself, as the run-time buttons are.
        darueber = new QPushButton(nb);
        darueber->setGeometry(10, 10, 80, 25);
        fenster.resize(300, 200);
        fenster.show();
        fenster.activateWindow();
        QApplication::processEvents();
    }
};

TEST(Notebook, SeitenwechselGibtDerNeuenSeiteKeinenFokus)
{
    NotebookFenster f;
    QLineEdit draussen(&f.fenster);
    draussen.setGeometry(0, 210, 50, 20);
    draussen.show();
    draussen.setFocus();
    QApplication::processEvents();
    f.nb->SetActivePage(QStringLiteral("Zwei"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &draussen);
    EXPECT_EQ(f.nb->ActivePage(), QStringLiteral("Zwei"));
    EXPECT_TRUE(f.aufZwei->isVisible());
    EXPECT_FALSE(f.aufEins->isVisible());
}

TEST(Notebook, FokusAufDerVerlassenenSeiteWechseltNichtInDieNeue)
{
    NotebookFenster f;
    f.aufEins->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.aufEins);
    f.nb->SetPageIndex(1);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), f.aufZwei);
    EXPECT_NE(QApplication::focusWidget(), f.darueber);
}

TEST(Notebook, SeiteBleibtUnterDenKnoepfenDesNotebooks)
{
    NotebookFenster f;
    f.nb->SetActivePage(QStringLiteral("Zwei"));
    f.nb->SetActivePage(QStringLiteral("Eins"));
    // The button is still the topmost child where it stands.
    EXPECT_EQ(f.nb->childAt(20, 20), f.darueber);
}

TEST(Notebook, PageChangedNurBeiEchtemWechsel)
{
    NotebookFenster f;
    int wechsel = 0;
    f.nb->OnPageChanged = [&] { ++wechsel; };
    f.nb->SetActivePage(QStringLiteral("Eins"));
    f.nb->SetActivePage(QStringLiteral("gibtsnicht"));
    EXPECT_EQ(wechsel, 0);
    f.nb->SetActivePage(QStringLiteral("Zwei"));
    EXPECT_EQ(wechsel, 1);
}

TEST(Notebook, TabListeWieDieAltenSteuerelemente)
{
    NotebookFenster f;
    QWidget a(f.nb), b(f.nb), c(f.nb);
    f.nb->TabListeAnhaengen(&a);
    f.nb->SetTabOrder(&a, 1);
    f.nb->TabListeAnhaengen(&b);
    f.nb->SetTabOrder(&b, 1);
    f.nb->TabListeAnhaengen(&c);
    const auto& l = f.nb->TabListe();
    ASSERT_EQ(l.size(), 5u);
    // b was put in front of a; c went to the end.
    EXPECT_EQ(l[1], &b);
    EXPECT_EQ(l[2], &a);
    EXPECT_EQ(l[4], &c);
}

TEST(ListBox, KlickTastaturUndGleicheZeileFeuernCodeNicht)
{
    QWidget fenster;
    auto* lb = new TListBox(&fenster);
    lb->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    lb->setGeometry(0, 0, 100, 100);
    fenster.show();
    QApplication::processEvents();
    int klicks = 0;
    std::string wie;  // "T" for each row chosen by a key, "M" otherwise
    lb->OnClick = [&] {
        ++klicks;
        wie += lb->ZeileVonTaste() ? 'T' : 'M';
    };
    lb->SetItemIndex(1);
    EXPECT_EQ(klicks, 0);
    lb->setFocus();
    QTest::keyClick(lb, Qt::Key_Down);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(lb->ItemIndex(), 2);
    const QPoint zeile2 = lb->visualItemRect(lb->item(2)).center();
    QTest::mouseClick(lb->viewport(), Qt::LeftButton, Qt::NoModifier, zeile2);
    EXPECT_EQ(klicks, 2);  // the selected row clicked again
    lb->KlickAufZeile(0);
    EXPECT_EQ(klicks, 3);
    QTest::keyClick(lb, Qt::Key_End);
    const QPoint zeile1 = lb->visualItemRect(lb->item(1)).center();
    QTest::mouseClick(lb->viewport(), Qt::LeftButton, Qt::NoModifier, zeile1);
    EXPECT_EQ(wie, "TMMTM");
    EXPECT_FALSE(lb->ZeileVonTaste());
}

// Return in a list goes to OnReturn when the page sets one, and chooses no row.
TEST(ListBox, ReturnGehtAnOnReturn)
{
    QWidget fenster;
    auto* lb = new TListBox(&fenster);
    lb->addItems({QStringLiteral("a"), QStringLiteral("b")});
    lb->setGeometry(0, 0, 100, 100);
    fenster.show();
    QApplication::processEvents();
    lb->setFocus();
    int klicks = 0, returns = 0;
    lb->OnClick = [&] { ++klicks; };
    lb->OnReturn = [&] { ++returns; };
    QTest::keyClick(lb, Qt::Key_Return);
    QTest::keyClick(lb, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(klicks, 0);
    EXPECT_EQ(lb->ItemIndex(), -1);
}

// Tab or Return into a list with no row chooses none (Qt would make the first
// row current and so "click" it); the first arrow key chooses the first row.
TEST(ListBox, FokusPerTastaturWaehltKeineZeile)
{
    QWidget fenster;
    auto* davor = new QLineEdit(&fenster);
    auto* lb = new TListBox(&fenster);
    lb->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    lb->setGeometry(0, 30, 100, 100);
    fenster.show();
    fenster.activateWindow();
    QApplication::processEvents();
    int klicks = 0;
    lb->OnClick = [&] { ++klicks; };
    davor->setFocus();
    lb->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(lb->hasFocus());
    EXPECT_EQ(lb->ItemIndex(), -1);
    EXPECT_EQ(klicks, 0);
    QTest::keyClick(lb, Qt::Key_Down);
    EXPECT_EQ(lb->ItemIndex(), 0);
    EXPECT_EQ(klicks, 1);
}

TEST(RadioButton, KlickFeuertAuchWennCodeWaehlt)
{
    QWidget fenster;
    auto* r1 = new TRadioButton(&fenster);
    auto* r2 = new TRadioButton(&fenster);
    int klicks1 = 0, klicks2 = 0;
    r1->OnClick = [&] { ++klicks1; };
    r2->OnClick = [&] { ++klicks2; };
    r1->setChecked(true);
    EXPECT_EQ(klicks1, 1);
    r2->setChecked(true);  // unchecks r1 without firing it
    EXPECT_EQ(klicks1, 1);
    EXPECT_EQ(klicks2, 1);
    r2->setChecked(true);  // already checked: nothing
    EXPECT_EQ(klicks2, 1);
}

// The rectangle is laid out for the longest caption: a click on its blank
// right end, beyond a short caption, still reaches the control.
TEST(RadioButton, KlickImLeerenTeilDesRechtecksWaehltUndHakt)
{
    QWidget fenster;
    auto* r1 = new TRadioButton(&fenster);
    auto* r2 = new TRadioButton(&fenster);
    auto* c = new TCheckBox(QStringLiteral("Ja"), &fenster);
    r1->setText(QStringLiteral("Aus"));
    r2->setText(QStringLiteral("An"));
    r1->setGeometry(0, 0, 300, 20);
    r2->setGeometry(0, 30, 300, 20);
    c->setGeometry(0, 60, 300, 20);
    r2->setChecked(true);
    fenster.resize(320, 100);
    fenster.show();
    QApplication::processEvents();
    ASSERT_LT(r1->sizeHint().width(), 150) << "the caption must leave the right end blank";
    QTest::mouseClick(r1, Qt::LeftButton, Qt::NoModifier, QPoint(r1->width() - 2, r1->height() / 2));
    EXPECT_TRUE(r1->isChecked());
    EXPECT_FALSE(r2->isChecked());
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() - 2, c->height() / 2));
    EXPECT_TRUE(c->isChecked());
}

TEST(SpinButton, ObenUndUnten)
{
    TSpinButton s;
    int wert = 5;
    s.OnUpClick = [&] { ++wert; };
    s.OnDownClick = [&] { --wert; };
    s.resize(20, 24);
    s.Oben()->click();
    s.Oben()->click();
    s.Unten()->click();
    EXPECT_EQ(wert, 6);
    EXPECT_EQ(s.focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace cf::test
