// The window's side of help and language: F1 and the help menu reach the
// topic of the active module in the language's help file; every context the
// live window and the print form carry has a topic in both help files; the
// language switch rewrites the captions at once; a missing help file is
// reported with its path; the note dialog opens from the help menu.

#include "app/fenster_umgebung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/texte.h"
#include "help/hilfe_datei.h"
#include "platform/hilfekontext.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "widgets/hinweis.h"
#include "widgets/numedit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace cf::test {
namespace {

QString HilfeDatei(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absoluteFilePath(
        QString::fromLatin1(name));
}

TEST(HilfeFenster, F1ImLochkreisfeldOeffnetDasThemaDerSprache)
{
    Fenster f;
    FakeMeldungen boxen;
    f->SpeedLochkreisClick(nullptr);
    Abarbeiten();
    TNumEdit* d = f->Num(QStringLiteral("Num_GL_D"));
    d->setFocus();
    Abarbeiten();
    QTest::keyClick(d, Qt::Key_F1);
    ASSERT_EQ(f.Hilfe().Aufrufe.size(), 1u);
    EXPECT_EQ(f.Hilfe().Aufrufe.back().Kontext, 1003);
    EXPECT_TRUE(f.Hilfe().Aufrufe.back().Pfad.endsWith(QStringLiteral("/Calcuform.rcc")))
        << f.Hilfe().Aufrufe.back().Pfad.toStdString();

    f->Aktion(QStringLiteral("ENEnglisch1"))->trigger();
    Abarbeiten();
    d->setFocus();
    Abarbeiten();
    QTest::keyClick(d, Qt::Key_F1);
    ASSERT_EQ(f.Hilfe().Aufrufe.size(), 2u);
    EXPECT_EQ(f.Hilfe().Aufrufe.back().Kontext, 1003);
    EXPECT_TRUE(f.Hilfe().Aufrufe.back().Pfad.endsWith(QStringLiteral("/EN_Calcuform.rcc")))
        << f.Hilfe().Aufrufe.back().Pfad.toStdString();
    // The switch closed no help window.
    EXPECT_EQ(f.Hilfe().Schliessungen, 0);

    // The help menu's contents item asks for the window's topic.
    f->Aktion(QStringLiteral("Bedienung1"))->trigger();
    ASSERT_EQ(f.Hilfe().Aufrufe.size(), 3u);
    EXPECT_EQ(f.Hilfe().Aufrufe.back().Kontext, 1000);
    // Only the language notice was shown.
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text, QString::fromUtf8(SprachHinweisEnglisch));
}

TEST(HilfeFenster, F1AufDerStartseiteFragtNachDemFenster)
{
    Fenster f;
    f->setFocus();
    Abarbeiten();
    QTest::keyClick(f.get(), Qt::Key_F1);
    ASSERT_FALSE(f.Hilfe().Aufrufe.empty());
    EXPECT_EQ(f.Hilfe().Aufrufe.back().Kontext, 1000);
}

// Every context number the live window carries after each module's set-up,
// and those of the print form.
std::set<int> GesammelteKontexte(Fenster& f)
{
    std::set<int> kontexte;
    auto sammeln = [&](QObject* wurzel) {
        if (const int k = HelpContext(wurzel))
            kontexte.insert(k);
        for (const QObject* o : wurzel->findChildren<QObject*>())
            if (const int k = HelpContext(o))
                kontexte.insert(k);
    };
    sammeln(f.get());
    for (QToolButton* b : ModulKnoepfe(f.get())) {
        b->click();
        Abarbeiten();
        sammeln(f.get());
    }
    TForm2 druck(f.get());
    sammeln(&druck);
    kontexte.insert(HilfeKontextDruckformular);
    return kontexte;
}

TEST(HilfeAbdeckung, JederKontextDesFenstersHatInBeidenDateienEinThema)
{
    Fenster f;
    FakeMeldungen boxen;
    const std::set<int> gesammelt = GesammelteKontexte(f);
    // The collection saw what it should: modules, menus, print form, keys.
    for (int k : {1000, 1001, 1003, 1022, 1027, 1028, 1033, 1, 21, 32, 33})
        EXPECT_TRUE(gesammelt.count(k)) << k;
    const QList<int> liste(gesammelt.begin(), gesammelt.end());
    for (const char* datei : {"Calcuform.rcc", "EN_Calcuform.rcc"}) {
        const QList<int> fehlend = KontexteOhneThema(HilfeDatei(datei), liste);
        EXPECT_TRUE(fehlend.isEmpty()) << datei << ": " << fehlend.size() << " without a topic, first "
                                       << (fehlend.isEmpty() ? 0 : fehlend.front());
        // The check finds a context without a topic.
        EXPECT_EQ(KontexteOhneThema(HilfeDatei(datei), liste + QList<int>{4711}), QList<int>{4711}) << datei;
    }
}

TEST(Sprachwechsel, BeschriftungenSofortUndHinweis)
{
    Fenster f;
    FakeMeldungen boxen;
    f->SpeedSDClick(nullptr);
    Abarbeiten();
    ASSERT_NE(f->Button_D1, nullptr);
    EXPECT_EQ(f->Button_D1->text(), QString::fromUtf8("Höhe B_b"));
    f->Aktion(QStringLiteral("ENEnglisch1"))->trigger();
    EXPECT_EQ(G.Sprache, "EN");
    EXPECT_TRUE(f->Aktion(QStringLiteral("ENEnglisch1"))->isChecked());
    EXPECT_FALSE(f->Aktion(QStringLiteral("DEDei1"))->isChecked());
    EXPECT_EQ(f->Button_D1->text(), QStringLiteral("Height B_b"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcuform Ultro 10.5 - Any triangle"));
    EXPECT_EQ(f->Widget(QStringLiteral("LabelRDhoehe"))->x(), 166);
    EXPECT_EQ(f->Widget(QStringLiteral("Label_GL_Alpha"))->x(), 566);
    EXPECT_EQ(f->Aktion(QStringLiteral("Kopieren1"))->text(), QStringLiteral("&Copy"));
    EXPECT_EQ(f->Komp<QPushButton>(QStringLiteral("BitBtn52"))->toolTip(), QStringLiteral("Copy value to clipboard"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text, QStringLiteral("Calcuform is now set to English."));
    EXPECT_EQ(boxen.boxen[0].flags, MB_OK);

    f->Aktion(QStringLiteral("DEDei1"))->trigger();
    EXPECT_EQ(G.Sprache, "DE");
    EXPECT_EQ(f->Button_D1->text(), QString::fromUtf8("Höhe B_b"));
    EXPECT_EQ(f->Widget(QStringLiteral("LabelRDhoehe"))->x(), 173);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcuform Ultro 10.5 - Beliebiges Dreieck"));
    ASSERT_EQ(boxen.boxen.size(), 2u);
    EXPECT_TRUE(boxen.boxen[1].text.startsWith(QStringLiteral("Calcuform wurde auf \"DEUTSCH\" eingestellt.")));
}

TEST(Sprachwechsel, EllipseBekommtIhreVorgaben)
{
    Fenster f;
    FakeMeldungen boxen;
    TNumEdit* anzahl = f->Num(QStringLiteral("Num_nAnzahl"));
    TNumEdit* chi = f->Num(QStringLiteral("Num_nChi"));
    anzahl->clear();
    chi->clear();
    G.ModulNr = 24;
    ModulTexteSetzen();
    EXPECT_EQ(anzahl->text(), QStringLiteral("360"));
    // In the field's own format: leaving the field does not change it.
    EXPECT_EQ(chi->text(), QStringLiteral("0.000"));
    anzahl->setText(QStringLiteral("12"));
    ModulTexteSetzen();
    EXPECT_EQ(anzahl->text(), QStringLiteral("20"));
    EXPECT_EQ(f->Komp<QLabel>(QStringLiteral("LabelAnzahl_N"))->text(),
              QStringLiteral("Anzahl der Ecken von 20 bis 600"));
}

TEST(HilfeFenster, FehlendeHilfeDateiMitPfad)
{
    Fenster f;
    FakeMeldungen boxen;
    QTemporaryDir leer;
    SetzeHilfeOrdner(leer.path());
    f->SpeedKreisClick(nullptr);
    Abarbeiten();
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text,
              QStringLiteral("Hilfe-Datei nicht gefunden\n\r") + leer.path() + QStringLiteral("/Calcuform.rcc"));
    // The captions were written all the same.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcuform Ultro 10.5 - Kreis"));
}

TEST(HilfeFenster, HinweisDialogAusDemHilfemenue)
{
    Fenster f;
    TBtnBottomDlg dialog(f.get());
    BtnBottomDlg = &dialog;
    bool gezeigt = false;
    QTimer::singleShot(0, &dialog, [&] {
        gezeigt = dialog.isVisible();
        dialog.accept();
    });
    f->Aktion(QStringLiteral("Hinweis1"))->trigger();
    BtnBottomDlg = nullptr;
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hinweis"));
}

}  // namespace
}  // namespace cf::test
