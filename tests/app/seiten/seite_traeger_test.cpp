// Page "Traeger" through the live window: the family list fills the size
// list, a size shows its weight per metre, leaving the length field gives the
// weight, M+ and MC keep the total, NEW clears the piece and keeps the total,
// the language switch rebuilds the families, the rounding keeps what is shown.

#include "app/fenster_umgebung.h"

#include "app/seiten/traeger/seite_traeger.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/traeger.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

class Traeger : public SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        f->ToolKnopf(N("ToolButt_Button_KG"))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulTraeger);
    }
    void TearDown() override { SetzeSystemDezimalTrenner('.'); }

    TListBox* Liste(const char* name) const { return f->Komp<TListBox>(N(name)); }
    std::string Label() const { return f->Komp<QLabel>(N("LabelKg_proM"))->text().toStdString(); }

    // A row chosen as a user's click chooses it.
    void Waehlen(const char* liste, int zeile)
    {
        Liste(liste)->KlickAufZeile(zeile);
        Abarbeiten();
    }

    void Speicher(const char* knopf)
    {
        auto* b = f->Komp<QToolButton>(N(knopf));
        ASSERT_NE(b, nullptr);
        b->click();
        Abarbeiten();
    }

    // Equal-legged angle 50x5, 3.770 kg/m.
    void FuenfzigMalFuenf()
    {
        Waehlen("ListBox1", 8);
        Waehlen("ListBox2", 11);
    }
};

TEST_F(Traeger, EachFamilyListsItsSizesInOrder)
{
    ASSERT_EQ(Liste("ListBox1")->count(), StahlprofilFamilienAnzahl);
    for (int familie = 0; familie < StahlprofilFamilienAnzahl; ++familie) {
        SCOPED_TRACE(familie);
        Waehlen("ListBox1", familie);
        const ProfilBereich b = StahlprofilBereich(familie);
        TListBox* groessen = Liste("ListBox2");
        ASSERT_EQ(groessen->count(), b.bis - b.von + 1);
        for (int i = 0; i < groessen->count(); ++i)
            EXPECT_EQ(groessen->item(i)->text().toStdString(), StahlprofilTabelle()[b.von + i].groesse);
        EXPECT_EQ(Label(), "") << "a new family empties the weight per metre";
    }
    // IPBv keeps 320/305 as a row of its own before 320.
    Waehlen("ListBox1", 4);
    EXPECT_EQ(Liste("ListBox2")->item(11)->text(), N("320/305"));
    EXPECT_EQ(Liste("ListBox2")->item(12)->text(), N("320"));
}

TEST_F(Traeger, SizeShowsItsWeightPerMetreInTheLanguageAndSeparator)
{
    FuenfzigMalFuenf();
    EXPECT_EQ(Label(), "Das Gewicht des Trägers beträgt 3.770 kg/m");
    EXPECT_EQ(f->Komp<QFrame>(N("BevelKG"))->frameShadow(), QFrame::Raised);
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEditGewichtMeter")) << "NEW focuses the length";

    G.Sprache = "EN";
    SetzeSystemDezimalTrenner(',');
    Waehlen("ListBox2", 11);
    EXPECT_EQ(Label(), "The weight of the beam is 3,770 kg/m");
    SetzeSystemDezimalTrenner('.');
    Waehlen("ListBox2", 11);
    EXPECT_EQ(Label(), "The weight of the beam is 3.770 kg/m");

    Waehlen("ListBox1", 5);
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(f->Komp<QFrame>(N("BevelKG"))->frameShadow(), QFrame::Sunken);
}

TEST_F(Traeger, LengthGivesTheWeightOfTheShownKgPerMetre)
{
    FuenfzigMalFuenf();
    Tippen("NumEditGewichtMeter", QStringLiteral("2"));
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "7.540");
    EXPECT_NEAR(G.TraegerGewicht, 7.54, 1e-12) << "3.770 as shown, not the stored float";
    EXPECT_DOUBLE_EQ(G.TraegerLaenge, 2.0);
    EXPECT_EQ(G.GewichtBerechnet, 1);
    EXPECT_EQ(QApplication::focusWidget(), f->Button_GewichtNeu);
}

TEST_F(Traeger, EachNewLengthGivesItsOwnWeightAndMPlusAddsTheWeightShown)
{
    FuenfzigMalFuenf();
    struct Stueck {
        const char* laenge;
        const char* gewicht;
        const char* summe;
    };
    // 3.770 kg/m: 2 m, then 3 m and 1.25 m typed over the length after a
    // weight is shown, M+ after each.
    const Stueck stuecke[] = {{"2", "7.540", "7.540"}, {"3", "11.310", "18.850"}, {"1.25", "4.713", "23.563"}};
    for (const Stueck& s : stuecke) {
        SCOPED_TRACE(s.laenge);
        Tippen("NumEditGewichtMeter", QString::fromLatin1(s.laenge));
        EXPECT_EQ(Text("NumEditGewichErgebniss"), s.gewicht);
        Speicher("SpeedButtonMplus");
        EXPECT_EQ(Text("NumEditGesamtgewicht"), s.summe);
    }
    EXPECT_NEAR(G.TraegerGewicht, 3.77 * 1.25, 1e-12);
    EXPECT_NEAR(G.GewichtSpeicher, 3.77 * 6.25, 1e-12);

    // A rounding change writes back the full weight, not the shown 4.713.
    f->Runden8Click(nullptr);
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "4.71250000");
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "23.56250000");
    f->Runden3Click(nullptr);

    // A length of 0 leaves no weight behind for M+ to add.
    Tippen("NumEditGewichtMeter", QStringLiteral("0"));
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "");
    Speicher("SpeedButtonMplus");
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "23.563");
}

TEST_F(Traeger, MPlusTwiceAddsTwiceMcClearsAndNewKeepsTheTotal)
{
    FuenfzigMalFuenf();
    Tippen("NumEditGewichtMeter", QStringLiteral("2"));
    Speicher("SpeedButtonMplus");
    Speicher("SpeedButtonMplus");
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "15.080");

    Klick("Button_GewichtNeu");
    EXPECT_EQ(Text("NumEditGewichtMeter"), "");
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "");
    EXPECT_EQ(G.GewichtBerechnet, 0);
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "15.080");
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEditGewichtMeter"));

    // A new size keeps the total as well; the next piece adds to it.
    Waehlen("ListBox1", 5);
    Waehlen("ListBox2", 0);  // TPS 20, 0.871
    Tippen("NumEditGewichtMeter", QStringLiteral("10"));
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "8.710");
    Speicher("SpeedButtonMplus");
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "23.790");

    Speicher("SpeedButtonMclear");
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "");
    EXPECT_EQ(G.GewichtSpeicher, 0.0);
    Speicher("SpeedButtonMplus");
    EXPECT_EQ(Text("NumEditGesamtgewicht"), "8.710") << "the total starts again from 0";
}

TEST_F(Traeger, WithoutASizeLeavingTheLengthDoesNothing)
{
    Tippen("NumEditGewichtMeter", QStringLiteral("2"));
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "");
    EXPECT_EQ(G.GewichtBerechnet, 0);

    // A family without a size: still nothing.
    Waehlen("ListBox1", 8);
    Tippen("NumEditGewichtMeter", QStringLiteral("2"));
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "");
    EXPECT_EQ(G.TraegerGewicht, 0.0);
}

// A length typed before the profile: Return leads to the family list, with
// no family chosen by the way there, then to the size list; the length stays
// through the choice, and Return from it gives the weight and goes to NEW,
// where Return starts anew.
TEST_F(Traeger, LengthTypedFirstWaitsForTheProfileByKeyboard)
{
    FakeMeldungen boxen;
    const auto taste = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        Abarbeiten();
    };
    TippenOhneVerlassen("NumEditGewichtMeter", QStringLiteral("12.5"));
    taste(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Liste("ListBox1"));
    EXPECT_EQ(Liste("ListBox1")->ItemIndex(), -1);
    EXPECT_EQ(Liste("ListBox2")->count(), 0);
    EXPECT_EQ(Text("NumEditGewichtMeter"), "12.500");

    taste(Qt::Key_Down);  // I - beam
    ASSERT_EQ(Liste("ListBox2")->count(), 18);
    // Back in the length, Return leads on to the size still missing.
    Feld("NumEditGewichtMeter")->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    taste(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Liste("ListBox2"));
    EXPECT_EQ(Liste("ListBox2")->ItemIndex(), -1);
    EXPECT_EQ(Label(), "");

    taste(Qt::Key_Down);  // 80, 5.940 kg/m
    EXPECT_EQ(Label(), "Das Gewicht des Trägers beträgt 5.940 kg/m");
    EXPECT_EQ(QApplication::focusWidget(), Liste("ListBox2")) << "a size chosen by a key keeps the focus";
    EXPECT_EQ(Text("NumEditGewichtMeter"), "12.500");
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "");
    taste(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Feld("NumEditGewichtMeter"));
    EXPECT_EQ(Feld("NumEditGewichtMeter")->selectedText(), QStringLiteral("12.500"));

    taste(Qt::Key_Return);
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "74.250");
    EXPECT_EQ(QApplication::focusWidget(), f->Button_GewichtNeu);
    taste(Qt::Key_Return);
    EXPECT_EQ(Text("NumEditGewichtMeter"), "");
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "");
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEditGewichtMeter"));

    // With the weight of a length shown, a new size starts a new piece.
    Tippen("NumEditGewichtMeter", QStringLiteral("2"));
    ASSERT_EQ(Text("NumEditGewichErgebniss"), "11.880");
    Waehlen("ListBox2", 3);
    EXPECT_EQ(Text("NumEditGewichtMeter"), "");
    EXPECT_EQ(Text("NumEditGewichErgebniss"), "");
    EXPECT_EQ(boxen.beeps, 0);
    EXPECT_TRUE(boxen.boxen.empty());
}

// A click on a size goes on to the length at once; a click on a family
// leaves the focus in the family list.
TEST_F(Traeger, MouseClickOnASizeGoesOnToTheLength)
{
    const auto klick = [this](const char* liste, int zeile) {
        TListBox* l = Liste(liste);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(zeile)).center());
        Abarbeiten();
    };
    klick("ListBox1", 8);
    EXPECT_EQ(QApplication::focusWidget(), Liste("ListBox1"));
    klick("ListBox2", 11);
    EXPECT_EQ(Label(), "Das Gewicht des Trägers beträgt 3.770 kg/m");
    EXPECT_EQ(QApplication::focusWidget(), Feld("NumEditGewichtMeter"));
}

TEST_F(Traeger, SizeClickWithoutASelectedRowDoesNothing)
{
    Waehlen("ListBox1", 8);
    Liste("ListBox2")->SetItemIndex(-1);
    ListBox2Click();
    Abarbeiten();
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(f->Komp<QFrame>(N("BevelKG"))->frameShadow(), QFrame::Sunken);
}

// The family, the size and the length stay; the lists and the weight per
// metre read in the new language.
TEST_F(Traeger, LanguageSwitchKeepsTheChoiceInTheNewLanguage)
{
    FakeMeldungen boxen;  // the language items answer with a notice
    FuenfzigMalFuenf();
    Tippen("NumEditGewichtMeter", QStringLiteral("2"));
    ASSERT_EQ(Text("NumEditGewichErgebniss"), "7.540");
    const float kg = G.Stahlprofile[G.ProfilIndexVon + 11].KgProMeter;
    for (const bool englisch : {true, false}) {
        if (englisch)
            f->ENEnglisch1Click(nullptr);
        else
            f->DEDei1Click(nullptr);
        Abarbeiten();
        TListBox* familien = Liste("ListBox1");
        ASSERT_EQ(familien->count(), StahlprofilFamilienAnzahl);
        for (int i = 0; i < StahlprofilFamilienAnzahl; ++i)
            EXPECT_EQ(familien->item(i)->text().toStdString(), StahlprofilFamilienName(i, englisch)) << i;
        EXPECT_EQ(familien->ItemIndex(), 8);
        EXPECT_EQ(Liste("ListBox2")->ItemIndex(), 11);
        EXPECT_EQ(Label(), StahlprofilBeschriftung(kg, englisch, '.'));
        EXPECT_EQ(Text("NumEditGewichtMeter"), "2.000");
        EXPECT_EQ(Text("NumEditGewichErgebniss"), "7.540");
    }
    EXPECT_EQ(Label(), "Das Gewicht des Trägers beträgt 3.770 kg/m");
}

// The box shows the prompt in olive without a family and the red sketch with
// one.
TEST_F(Traeger, SketchFollowsTheFamilyList)
{
    auto* box = f->Komp<TPaintBox>(N("PaintBoxKg"));
    ASSERT_NE(box, nullptr);
    auto zaehlen = [&](QColor farbe) {
        const QImage& b = box->Bild();
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixelColor(x, y) == farbe;
        return n;
    };
    EXPECT_GT(zaehlen(QColor(128, 128, 0)), 0);
    EXPECT_EQ(zaehlen(QColor(255, 0, 0)), 0);
    Waehlen("ListBox1", 12);
    EXPECT_EQ(zaehlen(QColor(128, 128, 0)), 0);
    EXPECT_GT(zaehlen(QColor(255, 0, 0)), 100);
}

}  // namespace
}  // namespace cf::test
