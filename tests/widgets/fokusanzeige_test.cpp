// The program's focus marks, as the style draws them: a window that has just
// opened shows the focus frame of its focused control before any Tab; Alt
// highlights the menu title the arrow keys open; a list shows the focus by
// its frame, before a row is chosen as well, and its chosen row stands out
// only while the list has the focus; a text box (a point list) shows it by
// its frame too.

#include "widgets/fokusanzeige.h"
#include "widgets/kleinwidgets.h"
#include "widgets/tastatur.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using cf::test::Aktivieren;

class FokusAnzeige : public ::testing::Test {
protected:
    void SetUp() override { cf::FokusAnzeigeEinrichten(); }

    static QColor Markierung(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Highlight); }
    static QColor Punkt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }
};

// The style shades its fills a little; a muted colour lies far off.
bool Nahe(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

bool ZeigtFokusrahmen(const QWidget* w)
{
    QStyleOption opt;
    opt.initFrom(w);
    return (opt.state & QStyle::State_HasFocus) && (opt.state & QStyle::State_KeyboardFocusChange);
}

TEST_F(FokusAnzeige, FrischGeoeffnetesFormularZeigtDenFokusrahmenOhneTab)
{
    QDialog form;
    auto* feld = new QLineEdit(&form);
    auto* drucken = new QPushButton(QStringLiteral("Drucken"), &form);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), &form);
    auto* l = new QVBoxLayout(&form);
    l->addWidget(feld);
    l->addWidget(drucken);
    l->addWidget(abbruch);
    drucken->setFocus();  // where a form puts the focus as it opens
    ASSERT_TRUE(Aktivieren(&form));
    ASSERT_TRUE(drucken->hasFocus());
    EXPECT_TRUE(ZeigtFokusrahmen(drucken));

    // A focus moved by the program, not by Tab (the end of a Return walk),
    // keeps the frame as well.
    abbruch->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(ZeigtFokusrahmen(abbruch));
    EXPECT_FALSE(ZeigtFokusrahmen(drucken));
    form.hide();
}

TEST_F(FokusAnzeige, AltHebtDenMenuetitelHervor)
{
    QMainWindow fenster;
    // English titles carry no underlined letter: the highlight is all there is.
    QMenu* optionen = fenster.menuBar()->addMenu(QStringLiteral("Options"));
    optionen->addAction(QStringLiteral("Circle"));
    fenster.menuBar()->addMenu(QStringLiteral("Modify"))->addAction(QStringLiteral("Round 2"));
    auto* feld = new QLineEdit(&fenster);
    fenster.setCentralWidget(feld);
    fenster.resize(400, 200);
    ASSERT_TRUE(Aktivieren(&fenster));
    feld->setFocus();
    QMenuBar* leiste = fenster.menuBar();
    const QRect titel = leiste->actionGeometry(optionen->menuAction());
    const QPoint rand(titel.left() + 2, titel.center().y());
    EXPECT_NE(Punkt(leiste, rand), Markierung(leiste)) << "no highlight before Alt";

    QTest::keyClick(feld, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(leiste->hasFocus()) << "Alt hands the keys to the menu bar";
    ASSERT_EQ(leiste->activeAction(), optionen->menuAction());
    EXPECT_EQ(Punkt(leiste, rand), Markierung(leiste));

    QTest::keyClick(leiste, Qt::Key_Escape);
    EXPECT_FALSE(leiste->hasFocus());
    EXPECT_NE(Punkt(leiste, rand), Markierung(leiste)) << "the highlight leaves with the keys";
}

TEST_F(FokusAnzeige, ListeZeigtDenFokusImRahmenUndAmGewaehltenEintrag)
{
    QWidget fenster;
    auto* familien = new cf::TListBox(&fenster);
    auto* groessen = new cf::TListBox(&fenster);
    auto* feld = new QLineEdit(&fenster);
    auto* l = new QHBoxLayout(&fenster);
    l->addWidget(familien);
    l->addWidget(groessen);
    l->addWidget(feld);
    familien->addItems({QStringLiteral("I - beam"), QStringLiteral("IPE - beam")});
    groessen->addItems({QStringLiteral("80"), QStringLiteral("100")});
    fenster.resize(500, 200);
    ASSERT_TRUE(Aktivieren(&fenster));
    const QPoint rahmen(0, familien->height() / 2);

    // Before a row is chosen only the frame can show the focus.
    familien->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(familien->currentRow(), -1);
    EXPECT_EQ(Punkt(familien, rahmen), Markierung(familien));
    EXPECT_NE(Punkt(groessen, rahmen), Markierung(groessen));

    // Both lists with a chosen row: the one with the focus shows it in the
    // highlight colour, the other in a muted one.
    familien->SetItemIndex(1);
    groessen->SetItemIndex(0);
    auto zeile = [](cf::TListBox* liste, int r) {
        const QRect z = liste->visualItemRect(liste->item(r));
        return liste->viewport()->mapTo(liste, QPoint(z.right() - 4, z.center().y()));
    };
    EXPECT_TRUE(Nahe(Punkt(familien, zeile(familien, 1)), Markierung(familien)));
    EXPECT_FALSE(Nahe(Punkt(groessen, zeile(groessen, 0)), Markierung(groessen)));

    groessen->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(Nahe(Punkt(familien, zeile(familien, 1)), Markierung(familien)));
    EXPECT_NE(Punkt(familien, rahmen), Markierung(familien));
    EXPECT_TRUE(Nahe(Punkt(groessen, zeile(groessen, 0)), Markierung(groessen)));
    EXPECT_EQ(Punkt(groessen, rahmen), Markierung(groessen));
    fenster.hide();
}

// A point list the user can only read or scroll has no cursor to show
// where the keys go: its frame does, and only while it has the focus.
TEST_F(FokusAnzeige, TextfeldZeigtDenFokusImRahmen)
{
    QWidget fenster;
    auto* punkte = new QPlainTextEdit(&fenster);
    auto* liste = new QPlainTextEdit(&fenster);
    auto* l = new QHBoxLayout(&fenster);
    l->addWidget(punkte);
    l->addWidget(liste);
    punkte->setPlainText(QStringLiteral("P1 X0 Y0"));
    liste->setReadOnly(true);
    fenster.resize(400, 200);
    ASSERT_TRUE(Aktivieren(&fenster));
    const QPoint rahmen(0, punkte->height() / 2);

    punkte->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Punkt(punkte, rahmen), Markierung(punkte));
    EXPECT_NE(Punkt(liste, rahmen), Markierung(liste));
    liste->setFocus(Qt::TabFocusReason);
    EXPECT_NE(Punkt(punkte, rahmen), Markierung(punkte));
    EXPECT_EQ(Punkt(liste, rahmen), Markierung(liste));
    fenster.hide();
}

}  // namespace
