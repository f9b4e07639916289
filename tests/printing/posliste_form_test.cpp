// The position-list print form: what its show reads of the printer, the
// margin fields, the font choice across shows, the empty list and a printer
// that cannot be read, and the printer set-up.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"
#include "printing/druck_richedi.h"
#include "widgets/numedit.h"
#include "pdf_hilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace cf;

// A4 at 600 dpi (23.622 pixels per mm): unprintable margins of 283, 189, 400
// and 542 pixels, that is 11.98 mm left, 8.00 right, 16.93 top and 22.95
// bottom. The top margin shows as 16.9, below its exact value.
GeraeteMasse A4Masse()
{
    GeraeteMasse m;
    m.pixelProZollX = m.pixelProZollY = 600;
    m.papierBreitePx = 4961;
    m.papierHoehePx = 7016;
    m.versatzXPx = 283;
    m.versatzYPx = 400;
    m.breitePx = 4961 - 283 - 189;
    m.hoehePx = 7016 - 400 - 542;
    m.breiteMm = 190;
    m.hoeheMm = 257;
    return m;
}

class PositionListForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGemeinsam();
        G.Sprache = "DE";
        G.DpiFaktor = 1;
        SetzeSystemDezimalTrenner('.');
        m_vorher = SetzeMassQuelle([this] { return masse; });
        form.datenQuelle = [this] { return daten; };
        daten.zeilen = {"Positionsliste", "", "", "Zeile"};
        daten.schriftName = "Liberation Mono";
    }
    void TearDown() override
    {
        form.hide();
        SetzeMassQuelle(std::move(m_vorher));
    }
    QRadioButton* Punkte(int n) { return form.findChild<QRadioButton*>(QStringLiteral("RadioGr_Schriftgr_%1").arg(n)); }

    GeraeteMasse masse = A4Masse();
    PositionslisteDaten daten;
    TForm3 form;
    MassQuelle m_vorher;
    cf::test::FakeMeldungen boxen;
};

TEST_F(PositionListForm, FirstShowTakesTheUnprintableMarginsAnd8Points)
{
    form.show();
    EXPECT_EQ(form.windowModality(), Qt::WindowModal);
    EXPECT_EQ(form.size(), QSize(505, 405));
    EXPECT_EQ(form.L_Rand_Links->text().toStdString(), "12.0");
    EXPECT_EQ(form.L_Rand_Rechts->text().toStdString(), "8.0");
    EXPECT_EQ(form.L_Rand_Oben->text().toStdString(), "16.9");
    EXPECT_EQ(form.L_Rand_Unten->text().toStdString(), "22.9");
    EXPECT_EQ(form.lblPapierGr->text().toStdString(), "210.0  x  297.0");
    EXPECT_EQ(form.lblDruckbereich->text().toStdString(), "190.0  x  257.1");
    EXPECT_EQ(form.NumEdit_Links->text().toStdString(), "12.0");
    EXPECT_EQ(form.NumEdit_Oben->text().toStdString(), "16.9");
    EXPECT_EQ(form.NumEdit_Unten->text().toStdString(), "22.9");
    EXPECT_NEAR(G.RandOben, 400 / (600 / 25.4), 1e-9);
    EXPECT_TRUE(Punkte(8)->isChecked());
    EXPECT_EQ(form.Schriftgroesse(), 8);
    EXPECT_EQ(form.LabelDruck->text().toStdString(), "Viewer Drucken");
    EXPECT_TRUE(form.ButtonbeginDrucken->isEnabled());
}

// A margin typed with "." or "," is the same margin under either system
// separator, shown with the system's.
TEST_F(PositionListForm, MarginTypedWithEitherSeparator)
{
    for (const char system : {'.', ','}) {
        for (const char* getippt : {"30.5", "30,5"}) {
            SCOPED_TRACE(std::string(1, system) + " " + getippt);
            SetzeSystemDezimalTrenner(system);
            form.show();
            form.NumEdit_Links->setFocus();
            form.NumEdit_Links->selectAll();
            for (const QChar c : QString::fromLatin1(getippt)) {
                QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(form.NumEdit_Links, &taste);
            }
            form.NumEdit_LinksExit();
            EXPECT_EQ(form.NumEdit_Links->text().toStdString(), std::string("30") + system + "5");
            EXPECT_DOUBLE_EQ(G.RandLinks, 30.5);
            form.hide();
        }
    }
    SetzeSystemDezimalTrenner('.');
}

TEST_F(PositionListForm, CaptionsInEnglish)
{
    G.Sprache = "EN";
    form.show();
    EXPECT_EQ(form.LabelDruck->text().toStdString(), "Print Viewer");
    EXPECT_EQ(form.GroupBox1->title().toStdString(), "Non-printable margins (mm)");
    EXPECT_EQ(form.GroupBox2->title().toStdString(), "Margins (mm)");
    EXPECT_EQ(form.Label22->text().toStdString(), "Top:");
    EXPECT_EQ(form.CheckBox_NumON->text().toStdString(), "Numbering of the pages [ON]");
    EXPECT_EQ(form.ButtonDruckerwahl->text().toStdString(), "Printer setup");
    EXPECT_EQ(form.ButtonABBRUCH->text().toStdString(), "&Cancel");
    EXPECT_EQ(form.lblBereich->text().toStdString(), "Printable area:");
    G.Sprache = "DE";
    form.FormShow();
    EXPECT_EQ(form.RadioGr_Schriftgr->title().toStdString(), "Schriftgröße");
    EXPECT_EQ(form.ButtonDruckerwahl->text().toStdString(), "Drucker &Einrichten");
    EXPECT_EQ(form.Label26->text().toStdString(), "Papiergröße :");
}

TEST_F(PositionListForm, FontChoiceCarriesToTheNextShow)
{
    form.show();
    Punkte(12)->setChecked(true);
    form.ButtonABBRUCHClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(G.SchriftgroesseWahl, 2);
    Punkte(8)->setChecked(true);
    form.show();
    EXPECT_TRUE(Punkte(12)->isChecked());
    EXPECT_EQ(form.Schriftgroesse(), 12);
}

TEST_F(PositionListForm, EmptyListDisablesPrinting)
{
    daten.zeilen.clear();
    form.show();
    EXPECT_EQ(form.LabelDruck->text().toStdString(), "Das Dokument ist leer.");
    EXPECT_FALSE(form.ButtonbeginDrucken->isEnabled());
    form.hide();
    G.Sprache = "EN";
    daten.zeilen = {"x"};
    form.show();
    EXPECT_TRUE(form.ButtonbeginDrucken->isEnabled());
    form.hide();
    daten.zeilen.clear();
    form.show();
    EXPECT_EQ(form.LabelDruck->text().toStdString(), "The document is empty.");
    EXPECT_FALSE(form.ButtonbeginDrucken->isEnabled());
}

TEST_F(PositionListForm, UnreadablePrinterDisablesPrintingAndSaysWhy)
{
    masse = GeraeteMasse{};
    form.show();
    EXPECT_EQ(form.LabelDruck->text().toStdString(), "Es konnte kein Drucker geöffnet werden.");
    EXPECT_FALSE(form.ButtonbeginDrucken->isEnabled());
    form.ButtonbeginDruckenClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(boxen.boxen.empty());
    form.hide();
    G.Sprache = "EN";
    form.show();
    EXPECT_EQ(form.LabelDruck->text().toStdString(), "No printer could be opened.");
}

TEST_F(PositionListForm, MarginFieldsStoreWhatTheyShow)
{
    form.show();
    // Too small: the stored top margin + 10, shown and stored at once.
    const double oben = G.RandOben;
    form.NumEdit_Oben->setText("3.0");
    form.NumEdit_LinksExit();
    EXPECT_EQ(form.NumEdit_Oben->text().toStdString(), "26.9");
    EXPECT_DOUBLE_EQ(G.RandOben, oben + 10);
    // Too small at the bottom: the unprintable bottom + 10.
    form.NumEdit_Unten->setText("5.0");
    form.NumEdit_LinksExit();
    EXPECT_EQ(form.NumEdit_Unten->text().toStdString(), "32.9");
    EXPECT_NEAR(G.RandUnten, 542 / (600 / 25.4) + 10, 1e-9);
    // Past the paper: refused, the field gets the margin back.
    form.NumEdit_Links->setText("9999");
    form.NumEdit_LinksExit();
    EXPECT_EQ(form.NumEdit_Links->text().toStdString(), "12.0");
    EXPECT_NEAR(G.RandLinks, 283 / (600 / 25.4), 1e-9);
    // Accepted values are taken as typed.
    form.NumEdit_Links->setText("25.5");
    form.NumEdit_LinksExit();
    EXPECT_DOUBLE_EQ(G.RandLinks, 25.5);
    EXPECT_EQ(form.NumEdit_Links->text().toStdString(), "25.5");
}

TEST_F(PositionListForm, LeavingOneFieldLeavesTheOthersMarginsAlone)
{
    form.show();
    // The top field shows 16.9, a little less than its unprintable margin;
    // checked again, it would take the too-small correction.
    const Raender vorher{G.RandLinks, G.RandOben, G.RandUnten};
    form.NumEdit_Links->setText("20.0");
    form.NumEdit_LinksExit();
    EXPECT_DOUBLE_EQ(G.RandOben, vorher.oben);
    EXPECT_DOUBLE_EQ(G.RandUnten, vorher.unten);
    EXPECT_EQ(form.NumEdit_Oben->text().toStdString(), "16.9");
    // An empty field keeps its margin.
    form.NumEdit_Unten->setText("");
    form.NumEdit_LinksExit();
    EXPECT_DOUBLE_EQ(G.RandUnten, vorher.unten);
}

TEST_F(PositionListForm, MarginsSurviveTheNextShowAndRiseToANewPrinter)
{
    form.show();
    form.NumEdit_Oben->setText("40.0");
    form.NumEdit_LinksExit();
    form.ButtonABBRUCHClick();
    form.show();
    EXPECT_EQ(form.NumEdit_Oben->text().toStdString(), "40.0");
    form.hide();
    masse.versatzYPx = 1181;  // 50 mm unprintable
    masse.hoehePx = 7016 - 1181 - 542;
    form.show();
    EXPECT_EQ(form.NumEdit_Oben->text().toStdString(), "50.0");
}

TEST_F(PositionListForm, HelpButtonAsksForContext1033)
{
    int kontext = 0;
    form.hilfeAnfordern = [&](int k) { kontext = k; };
    form.ButtonDruck_HelpClick();
    EXPECT_EQ(kontext, 1033);
}

// The real printer service: a PDF target, then another with other margins
// and paper chosen through the set-up button.
TEST(PositionListFormSetup, AnotherPdfTargetUpdatesThePaperData)
{
    ResetGemeinsam();
    G.Sprache = "DE";
    SetzeSystemDezimalTrenner('.');
    cf::test::PdfDrucker pdf;  // A4, margins 12, 17, 8, 23 mm
    TForm3 form;
    form.datenQuelle = [] { return PositionslisteDaten{{"a"}, "Liberation Mono"}; };
    QTemporaryDir zweiter;
    const QString pfad = zweiter.filePath("zweiter.pdf");
    int einrichten = 0;
    form.druckerEinrichten = [&](QWidget* eltern) {
        ++einrichten;
        EXPECT_EQ(eltern, &form);
        Drucker().SetzePdfDatei(pfad);
        Drucker().Printer().setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                      QMarginsF(5, 6, 7, 30), QPageLayout::Millimeter));
        return true;
    };
    // The labels show what the device reports, in whole points and pixels:
    // within 0.15 mm of the margins set (the PDF's A4 is 595 x 842 points).
    auto mm = [](const QLabel* l) { return l->text().toDouble(); };
    form.show();
    EXPECT_NEAR(mm(form.L_Rand_Links), 12, 0.15);
    EXPECT_NEAR(mm(form.L_Rand_Rechts), 8, 0.15);
    EXPECT_NEAR(mm(form.L_Rand_Oben), 17, 0.15);
    EXPECT_NEAR(mm(form.L_Rand_Unten), 23, 0.15);
    EXPECT_EQ(form.lblPapierGr->text().toStdString(), "209.9  x  297.1");
    EXPECT_EQ(form.windowTitle(), pdf.Pfad());
    const double obenVorher = G.RandOben;
    form.ButtonDruckerwahlClick();
    EXPECT_EQ(einrichten, 1);
    EXPECT_EQ(form.windowTitle(), pfad);
    EXPECT_EQ(form.lblPapierGr->text().toStdString(), "215.9  x  279.4");
    EXPECT_EQ(form.lblDruckbereich->text().toStdString(), "203.9  x  243.4");
    EXPECT_NEAR(mm(form.L_Rand_Links), 5, 0.15);
    EXPECT_NEAR(mm(form.L_Rand_Rechts), 7, 0.15);
    EXPECT_NEAR(mm(form.L_Rand_Oben), 6, 0.15);
    EXPECT_NEAR(mm(form.L_Rand_Unten), 30, 0.15);
    // The margins of the first target stay where they lie outside the new
    // unprintable area, and rise where they lie inside it.
    EXPECT_DOUBLE_EQ(G.RandOben, obenVorher);
    EXPECT_NEAR(form.NumEdit_Unten->text().toDouble(), 30, 0.15);
    EXPECT_NEAR(G.RandUnten, 30, 0.15);
    form.hide();
}

}  // namespace
