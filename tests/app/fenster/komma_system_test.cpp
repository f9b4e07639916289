// A system whose decimal separator is ",": one circle, typed with either
// separator, copied, pasted, filled by a function key, carried to the
// position list and printed, each with the right separator.

#include "app/fenster_umgebung.h"

#include "printing/pdf_hilfe.h"

#include "app/fenster/druck_anbindung.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "printing/druck.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace cf::test {
namespace {

// Runs the circle page on a system that writes "," as its decimal separator and follows one
// diameter through typing, clipboard, function key, position list and print. SetUp switches the
// separator before the print form is built and the page opened, so both come up under the comma.
// Tests then type into the fields and compare the shown text with the stored value. The separator
// and Form2 live outside the fixture, so TearDown puts both back and later tests start with "."
// and no form.
class KommaSystem : public SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        SetzeSystemDezimalTrenner(',');
        Form2 = new TForm2(f);
        DruckFormVerbinden(Form2);
        f->ToolKnopf(QStringLiteral("ToolButt_Kreis"))->click();
        Abarbeiten();
    }
    void TearDown() override
    {
        delete Form2;
        Form2 = nullptr;
        SetzeSystemDezimalTrenner('.');
    }

    FakeMeldungen boxen;
    FakeZwischenablage ablage;
};

// The diameter is shown with three decimals, and the circumference follows as 12.5 times pi,
// 39.2699, shown as "39,270". Because 12.5 has an exact binary form, the stored value can be
// compared for equality.
TEST_F(KommaSystem, TypingWithEitherSeparatorGivesTheSameValue)
{
    for (const char* getippt : {"12.5", "12,5"}) {
        SCOPED_TRACE(getippt);
        Tippen("NumEdit_Kreis_D", QString::fromLatin1(getippt));
        EXPECT_EQ(Text("NumEdit_Kreis_D"), "12,500");
        EXPECT_EQ(Feld("NumEdit_Kreis_D")->Wert(), 12.5L);
        EXPECT_EQ(Text("NumEdit_Kreis_Umfang"), "39,270");
        Klick("Button_Kreis_Neu");
    }
    // The keypad's decimal key types "." whatever the system uses.
    TippenOhneVerlassen("NumEdit_Kreis_D", QStringLiteral("7"));
    QTest::keyClick(Feld("NumEdit_Kreis_D"), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(Feld("NumEdit_Kreis_D"), QStringLiteral("5"));
    // The field has not been left yet, so the text stands as typed, without the padding to three
    // decimals.
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "7,5");
    EXPECT_TRUE(boxen.boxen.empty());
}

TEST_F(KommaSystem, CopyPasteAndFunctionKey)
{
    Tippen("NumEdit_Kreis_D", QStringLiteral("12.5"));
    // Copies take the separator chosen for copies, not the system's.
    Klick("BitBtn52");
    ASSERT_TRUE(ablage.inhalt.has_value());
    EXPECT_EQ(*ablage.inhalt, QStringLiteral("12.500"));
    f->KommaAlsDeziClick(nullptr);
    Klick("BitBtn52");
    EXPECT_EQ(*ablage.inhalt, QStringLiteral("12,500"));

    Klick("Button_Kreis_Neu");
    ablage.inhalt = QStringLiteral("7.25");
    TippenOhneVerlassen("NumEdit_Kreis_D", QString());
    QTest::keyClick(Feld("NumEdit_Kreis_D"), Qt::Key_V, Qt::ControlModifier);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "7,25");
    EXPECT_EQ(Feld("NumEdit_Kreis_D")->Wert(), 7.25L);

    Klick("Button_Kreis_Neu");
    // The key table counts from 0, so entry 1 belongs to F2.
    G.TastenBelegung[1] = "2.5";
    TippenOhneVerlassen("NumEdit_Kreis_D", QString());
    f->F02Click(nullptr);
    Abarbeiten();
    EXPECT_EQ(Text("NumEdit_Kreis_D"), "2,5");
    EXPECT_EQ(Feld("NumEdit_Kreis_D")->Wert(), 2.5L);
}

TEST_F(KommaSystem, PositionListAndPrintShowTheSystemSeparator)
{
    Tippen("NumEdit_Kreis_D", QStringLiteral("12.5"));
    Klick("BitBtnKreis");
    const QString liste = f->Komp<QTextEdit>(QStringLiteral("RichEdi_POS"))->toPlainText();
    EXPECT_NE(liste.indexOf(QStringLiteral("12,500")), -1) << liste.toStdString();
    EXPECT_NE(liste.indexOf(QStringLiteral("39,270")), -1) << liste.toStdString();

    // The list checks above have already run by now; without poppler-utils the print half alone is
    // skipped.
    if (!PopplerDa())
        GTEST_SKIP() << "poppler-utils not installed";
    f->ToolKnopf(QStringLiteral("ToolButt_Kreis"))->click();
    Abarbeiten();
    Tippen("NumEdit_Kreis_D", QStringLiteral("12.5"));
    PdfDrucker pdf;
    // DruckDialogZeigen returns when the dialog closes, so the click has to be queued beforehand
    // and fires once the dialog's event loop runs. If the late reject ends the dialog instead, the
    // check for Accepted fails.
    QTimer::singleShot(0, Form2, [] { Form2->ButtonbeginDrucken->click(); });
    QTimer::singleShot(30000, Form2, [] { Form2->reject(); });  // never hang
    EXPECT_EQ(Form2->DruckDialogZeigen(), QDialog::Accepted);
    QStringList woerter;
    for (const auto& w : pdf.Woerter())
        woerter << w.text;
    EXPECT_TRUE(woerter.contains(QStringLiteral("12,500"))) << woerter.join(' ').toStdString();
    EXPECT_TRUE(woerter.contains(QStringLiteral("39,270"))) << woerter.join(' ').toStdString();
    EXPECT_FALSE(woerter.contains(QStringLiteral("12.500"))) << woerter.join(' ').toStdString();
    EXPECT_TRUE(boxen.boxen.empty());
}

}  // namespace
}  // namespace cf::test
