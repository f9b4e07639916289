// Return on a focused button of the live window and of its print forms
// presses it, while Return in a field keeps moving on or computing.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/numedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf::test {
namespace {

class ReturnTaste : public SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        Form2 = new TForm2(f);
        DruckFormVerbinden(Form2);
        Form3 = new TForm3(f);
        ASSERT_TRUE(m_ordner.isValid());
        Drucker().SetzePdfDatei(Pdf());
    }
    void TearDown() override
    {
        Drucker().SetzePdfDatei(QString());
        delete Form3;
        Form3 = nullptr;
        delete Form2;
        Form2 = nullptr;
    }
    QString Pdf() const { return m_ordner.filePath(QStringLiteral("druck.pdf")); }

    void Return()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Abarbeiten();
    }
    QString Fokus() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("none");
    }

    // The offscreen platform does not activate a dialog by itself; a user's
    // dialog comes up active with the focus on its focused control.
    static void Aktivieren(QWidget* form)
    {
        QApplication::setActiveWindow(form);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        Abarbeiten();
    }

    FakeMeldungen boxen;

private:
    QTemporaryDir m_ordner;
};

// The circle after D = 10 and Return: the result puts the focus on NEW, and
// the next Return starts again.
TEST_F(ReturnTaste, OnNewAfterAResultStartsAgain)
{
    f->ToolKnopf(QStringLiteral("ToolButt_Kreis"))->click();
    Abarbeiten();
    TippenOhneVerlassen("NumEdit_Kreis_D", QStringLiteral("10"));
    Return();
    ASSERT_EQ(Text("NumEdit_Kreis_Umfang"), "31.416");
    ASSERT_EQ(Fokus(), QStringLiteral("Button_Kreis_Neu"));
    Return();
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "");
    EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "");
    EXPECT_EQ(G.ModulBerechnet, 0);
    EXPECT_EQ(Fokus(), QStringLiteral("NumEdit_Kreis_D"));
    EXPECT_TRUE(boxen.boxen.empty());
}

// The truncated pyramid writes A1 = L1 x B1 into A1 when it is entered. Reached
// by a click, the field shows the value selected, so what is typed next
// replaces it in place of joining it; reached by Return, the walk passes it
// over to L2.
TEST_F(ReturnTaste, AValueWrittenIntoTheFocusedFieldIsSelected)
{
    f->ToolKnopf(QStringLiteral("ToolButt_Pyramidenstumpf"))->click();
    Abarbeiten();
    TippenOhneVerlassen("NumEdit_Koerper1", QStringLiteral("40"));
    TippenOhneVerlassen("NumEdit_Koerper2", QStringLiteral("30"));
    TNumEdit* a1 = Feld("NumEdit_Koerper3");
    QTest::mouseClick(a1, Qt::LeftButton, Qt::NoModifier, a1->rect().center());
    Abarbeiten();
    ASSERT_EQ(Fokus(), QStringLiteral("NumEdit_Koerper3"));
    EXPECT_EQ(Text("NumEdit_Koerper3"), "1200.000");
    EXPECT_EQ(a1->selectedText(), QStringLiteral("1200.000"));

    Klick("ButtonKoerperNeu");
    TippenOhneVerlassen("NumEdit_Koerper1", QStringLiteral("40"));
    Return();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
    Return();
    EXPECT_EQ(Fokus(), QStringLiteral("NumEdit_Koerper4"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
    EXPECT_EQ(Text("NumEdit_Koerper3"), "1200.000");
    EXPECT_EQ(Text("NumEdit_Koerper4"), "20");
    EXPECT_EQ(boxen.beeps, 0);
    EXPECT_TRUE(boxen.boxen.empty());
}

// The print form opens with its print button focused: Return prints and
// closes the form. The position list's form closes by Return on its abort
// button.
TEST_F(ReturnTaste, PressesTheButtonsOfThePrintForms)
{
    f->ToolKnopf(QStringLiteral("ToolButt_Kreis"))->click();
    Abarbeiten();
    Tippen("NumEdit_Kreis_D", QStringLiteral("10"));

    QWidget* fokusImFormular = nullptr;
    bool offenNachReturn = true;
    QTimer::singleShot(0, [&] {
        Aktivieren(Form2);
        fokusImFormular = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        offenNachReturn = Form2->isVisible();
        if (offenNachReturn)
            Form2->reject();
    });
    f->ToolKnopf(QStringLiteral("ToolButt_Drucken"))->click();
    EXPECT_EQ(fokusImFormular, Form2->ButtonbeginDrucken);
    EXPECT_FALSE(offenNachReturn);
    EXPECT_TRUE(QFileInfo(Pdf()).size() > 0);

    offenNachReturn = true;
    QTimer::singleShot(0, [&] {
        Aktivieren(Form3);
        Form3->ButtonABBRUCH->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form3->ButtonABBRUCH, Qt::Key_Return);
        offenNachReturn = Form3->isVisible();
        if (offenNachReturn)
            Form3->reject();
    });
    Form3->exec();
    EXPECT_FALSE(offenNachReturn);
}

// The steel page has nothing to print: the print button, which could do
// nothing, is off, and the form opens on cancel, where Return closes it.
TEST_F(ReturnTaste, NothingToPrintOpensOnCancel)
{
    f->ToolKnopf(QStringLiteral("ToolButt_Button_KG"))->click();
    Abarbeiten();
    QWidget* fokusImFormular = nullptr;
    bool druckenFrei = true, offenNachReturn = true;
    QTimer::singleShot(0, [&] {
        Aktivieren(Form2);
        fokusImFormular = QApplication::focusWidget();
        druckenFrei = Form2->ButtonbeginDrucken->isEnabled();
        if (!fokusImFormular) {
            Form2->reject();
            return;
        }
        QTest::keyClick(fokusImFormular, Qt::Key_Return);
        offenNachReturn = Form2->isVisible();
        if (offenNachReturn)
            Form2->reject();
    });
    f->ToolKnopf(QStringLiteral("ToolButt_Drucken"))->click();
    EXPECT_EQ(fokusImFormular, Form2->ButtonABBRUCH);
    EXPECT_FALSE(druckenFrei);
    EXPECT_FALSE(offenNachReturn);
    EXPECT_FALSE(QFileInfo::exists(Pdf()));

    // A page with something to print has its print button back.
    Aktivieren(f);
    f->ToolKnopf(QStringLiteral("ToolButt_Kreis"))->click();
    Abarbeiten();
    Tippen("NumEdit_Kreis_D", QStringLiteral("10"));
    QTimer::singleShot(0, [&] {
        Aktivieren(Form2);
        fokusImFormular = QApplication::focusWidget();
        druckenFrei = Form2->ButtonbeginDrucken->isEnabled();
        Form2->reject();
    });
    f->ToolKnopf(QStringLiteral("ToolButt_Drucken"))->click();
    EXPECT_EQ(fokusImFormular, Form2->ButtonbeginDrucken);
    EXPECT_TRUE(druckenFrei);
}

// The development's print form: Return on a choice of what to print keeps
// the choice and goes on to the print button, as on the list's form.
TEST_F(ReturnTaste, OnAPrintChoiceGoesOnToPrint)
{
    f->ToolKnopf(QStringLiteral("ToolButt_Abwicklung"))->click();
    Abarbeiten();
    Tippen("NumEdit_Abwik_D", QStringLiteral("100"));
    Tippen("NumEdit_Abwik_Alpha", QStringLiteral("45"));
    std::vector<std::string> fehler;
    int gesehen = 0;
    QTimer::singleShot(0, [&] {
        Aktivieren(Form2);
        for (QAbstractButton* wahl : {static_cast<QAbstractButton*>(Form2->RadioDrucker1),
                                      static_cast<QAbstractButton*>(Form2->RadioDrucker2),
                                      static_cast<QAbstractButton*>(Form2->RadioDrucker3),
                                      static_cast<QAbstractButton*>(Form2->CheckBoxDrucker1)}) {
            if (!wahl->isVisible() || !wahl->isEnabled())
                continue;
            ++gesehen;
            wahl->setFocus(Qt::TabFocusReason);
            const bool vorher = wahl->isChecked();
            QTest::keyClick(wahl, Qt::Key_Return);
            if (QApplication::focusWidget() != Form2->ButtonbeginDrucken)
                fehler.push_back(wahl->objectName().toStdString() + ": the focus stays");
            if (wahl->isChecked() != vorher)
                fehler.push_back(wahl->objectName().toStdString() + ": the choice changed");
        }
        Form2->reject();
    });
    f->ToolKnopf(QStringLiteral("ToolButt_Drucken"))->click();
    EXPECT_GE(gesehen, 2) << "the development's form offers its choices";
    for (const std::string& e : fehler)
        ADD_FAILURE() << e;
}

}  // namespace
}  // namespace cf::test
