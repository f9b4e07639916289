// Where the focus is, in the live window and its forms: a form that has just
// opened (or whose Return walk has moved the focus) draws the focus frame of
// its focused control before any Tab, and a Tab round on a page stops only
// at controls the user can see on that page.

#include "app/fenster_umgebung.h"
#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/fokusanzeige.h"

#include <QDialog>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace cf::test {
namespace {

bool ZeigtFokusrahmen(const QWidget* w)
{
    QStyleOption opt;
    opt.initFrom(w);
    return (opt.state & QStyle::State_HasFocus) && (opt.state & QStyle::State_KeyboardFocusChange);
}

std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : "none"; }

struct FormFall {
    const char* name;
    const char* modul;     // tool button of the module shown first
    const char* oeffnen;   // tool button or menu item that opens the form
    const char* walkZiel;  // Return walks there before the look; nullptr: none
};

void PrintTo(const FormFall& c, std::ostream* os) { *os << c.name; }

class FokusrahmenFrisch : public SeitenTest, public ::testing::WithParamInterface<FormFall> {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        FokusAnzeigeEinrichten();
        Form2 = new TForm2(f);
        DruckFormVerbinden(Form2);
        Form3 = new TForm3(f);
        PositionslisteDruckVerbinden(Form3);
        ASSERT_TRUE(m_ordner.isValid());
        Drucker().SetzePdfDatei(m_ordner.filePath(QStringLiteral("druck.pdf")));
    }
    void TearDown() override
    {
        Drucker().SetzePdfDatei(QString());
        delete Form3;
        Form3 = nullptr;
        delete Form2;
        Form2 = nullptr;
    }
    FakeMeldungen boxen;

private:
    QTemporaryDir m_ordner;
};

TEST_P(FokusrahmenFrisch, FokussiertesSteuerelementZeigtDenRahmenOhneTab)
{
    const FormFall& c = GetParam();
    f->ToolKnopf(QString::fromLatin1(c.modul))->click();
    Abarbeiten();
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // A window manager activates the form; the offscreen platform needs telling.
        QApplication::setActiveWindow(form);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        Abarbeiten();
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        EXPECT_TRUE(form->isAncestorOf(fokus)) << Name(fokus);
        EXPECT_TRUE(ZeigtFokusrahmen(fokus)) << "as the form opens, on " << Name(fokus);
        if (c.walkZiel) {
            for (int i = 0; i < 12 && Name(QApplication::focusWidget()) != c.walkZiel; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                Abarbeiten();
            }
            ASSERT_EQ(Name(QApplication::focusWidget()), c.walkZiel);
            EXPECT_TRUE(ZeigtFokusrahmen(QApplication::focusWidget())) << "after the walk";
        }
        gesehen = true;
        form->reject();
    });
    if (QAction* a = f->Aktion(QString::fromLatin1(c.oeffnen)))
        a->trigger();
    else
        f->ToolKnopf(QString::fromLatin1(c.oeffnen))->click();
    EXPECT_TRUE(gesehen) << c.oeffnen << " opened no form";
}

INSTANTIATE_TEST_SUITE_P(Formulare, FokusrahmenFrisch,
                         ::testing::Values(FormFall{"PageprintForm", "ToolButt_Kreis", "ToolButt_Drucken", nullptr},
                                           FormFall{"PositionListPrintForm", "ToolButt_POSLISTE", "ToolButt_Drucken",
                                                    nullptr},
                                           FormFall{"FunctionKeysAfterTheirWalk", "ToolButt_Kreis",
                                                    "FTastenbelegungeinstellen1", "But_F_OK"}),
                         [](const auto& i) { return std::string(i.param.name); });

// A Tab round from NEW on the steel page: every stop lies on the page the
// user sees (the start screen's text behind it was one) or is the tool bar's
// one stop, the button of the open module, and each is drawn with the focus.
TEST_F(SeitenTest, TabRundeAufDerStahlseiteHaeltNurAnSichtbarenSteuerelementen)
{
    FokusAnzeigeEinrichten();
    f->ToolKnopf(QStringLiteral("ToolButt_Button_KG"))->click();
    Abarbeiten();
    Klick("Button_GewichtNeu");
    QWidget* neu = f->Widget(QStringLiteral("Button_GewichtNeu"));
    neu->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    std::vector<std::string> runde;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Abarbeiten();
        QWidget* w = QApplication::focusWidget();
        if (w == neu)
            break;
        ASSERT_NE(w, nullptr);
        runde.push_back(Name(w));
        const bool leiste = w == f->ToolKnopf(QStringLiteral("ToolButt_Button_KG"));
        EXPECT_TRUE((f->NotebookHaupt->isAncestorOf(w) || leiste) && w->isVisible()) << "a stop off the page: " << Name(w);
        EXPECT_TRUE(ZeigtFokusrahmen(w)) << Name(w);
    }
    ASSERT_EQ(QApplication::focusWidget(), neu) << "the round comes back to NEW";
    for (const char* liste : {"ListBox1", "ListBox2"})
        EXPECT_NE(std::find(runde.begin(), runde.end(), liste), runde.end()) << liste << " is a stop of the round";
}

}  // namespace
}  // namespace cf::test
