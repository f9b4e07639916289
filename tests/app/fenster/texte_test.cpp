// The caption tables: every row names a component of the window, no German
// caption is left standing in English mode, and the rows that depend on the
// module, the angle unit or the language give the texts they should.

#include "app/fenster/texte.h"

#include "app/fenster/komponenten.h"
#include "app/fenster/komponenten_listen.h"
#include "app/fenster/spezial.h"
#include "platform/testdienste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace cf;

namespace {

// One window for the tests that need it: menu items and tool buttons are not
// in the component table, the window registers them by name. It must go
// before the application object does, so the suite owns it.
class TexteFensterTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The fake message boxes come first, so that
    // they already stand in while the window is being built.
    static void SetUpTestSuite()
    {
        meldungen = new test::FakeMeldungen;  // no box may block
        fenster = new TForm1;
    }
    static void TearDownTestSuite()
    {
        // The reverse order of the setup: the window goes first, while the fake boxes are still
        // there for its destructor.
        delete fenster;
        fenster = nullptr;
        delete meldungen;
        meldungen = nullptr;
    }
    // Plain pointers with an explicit delete, because a static owner would keep the window until
    // the program ends, which is later than it may live.
    static test::FakeMeldungen* meldungen;
    static TForm1* fenster;
};
test::FakeMeldungen* TexteFensterTest::meldungen = nullptr;
TForm1* TexteFensterTest::fenster = nullptr;

// Tries the static component table first and asks the window only when that fails, since menu
// items and tool buttons are known to the window alone.
bool Gefunden(TForm1& f, const char* name)
{
    if (FindeKomponente(name))
        return true;
    return f.Objekt(QString::fromUtf8(name)) != nullptr || f.LaufzeitButtonPlatz(QString::fromUtf8(name)) != nullptr;
}

// Joins the names for a failure message. The set has already sorted them and dropped repeats, so
// b, a, b comes out as "a, b"; an empty set gives an empty string.
std::string Liste(const std::set<std::string>& namen)
{
    std::string s;
    for (const auto& n : namen)
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

TEST_F(TexteFensterTest, JedeZeileFindetIhreKomponente)
{
    std::set<std::string> fehlend;
    for (const auto& z : AlleTextZeilen())
        if (!Gefunden(*fenster, z.komponente))
            fehlend.insert(z.komponente);
    EXPECT_TRUE(fehlend.empty()) << "rows naming no component of the window: " << Liste(fehlend);
}

TEST(TexteTest, EnglischWeichtVomDeutschenAbAusserGewollt)
{
    std::set<std::string> gleich;
    for (const auto& z : AlleTextZeilen()) {
        // These stop the test at a missing text, because strcmp below must not be given a null
        // pointer.
        ASSERT_NE(z.deutsch, nullptr) << z.komponente;
        ASSERT_NE(z.englisch, nullptr) << z.komponente;
        const bool identisch = std::strcmp(z.deutsch, z.englisch) == 0;
        // Fails in both directions: equal texts without the mark are a forgotten translation, and
        // a marked row whose texts differ carries a stale mark.
        if (identisch != z.gleichGewollt)
            gleich.insert(std::string(z.komponente) + (identisch ? " (same text)" : " (marked same, differs)"));
    }
    EXPECT_TRUE(gleich.empty()) << Liste(gleich);
}

// Kinds that fall to the default are skipped by the caption test below, so a new kind that shows a
// caption has to be added here or its German text goes unnoticed.
bool HatBeschriftung(KompArt art)
{
    switch (art) {
    case KompArt::Label: case KompArt::Button: case KompArt::BitBtn: case KompArt::SpeedButton:
    case KompArt::RadioButton: case KompArt::CheckBox: case KompArt::GroupBox: case KompArt::TabSheet:
        return true;
    default:
        return false;
    }
}

// A component with a caption (or a tool button or menu item with a text)
// must get an English text from some row, unless its module writes it.
TEST_F(TexteFensterTest, KeineDeutscheBeschriftungBleibtImEnglischen)
{
    std::map<std::string, bool> versorgt;  // name -> has an English row
    // A component may have several rows, and one good row is enough: the old value is or-ed in, so
    // a later row with equal texts cannot undo it.
    for (const auto& z : AlleTextZeilen())
        versorgt[z.komponente] = versorgt[z.komponente] || z.gleichGewollt || std::strcmp(z.deutsch, z.englisch) != 0;
    // Texts written at run time have no row to show for it, so these names count as supplied.
    for (const char* n : LaufzeitBeschriftet())
        versorgt[n] = true;

    std::set<std::string> offen;
    // The pointer is tested before its first character, so a null caption and an empty one are
    // both passed over. Looking up an unknown name in the map yields false, which reports it.
    for (const auto& k : AlleKomponenten())
        if (HatBeschriftung(k.art) && k.caption && *k.caption && !versorgt[k.name])
            offen.insert(std::string(k.name) + " \"" + k.caption + "\"");
    for (const QAction* a : fenster->findChildren<QAction*>()) {
        const std::string name = a->objectName().toStdString();
        // Only an action that the window itself returns under this name counts; any other child
        // action that merely bears a name is left out.
        if (!name.empty() && !a->isSeparator() && !a->text().isEmpty() && !versorgt[name] &&
            fenster->Objekt(a->objectName()) == a)
            offen.insert(name + " \"" + a->text().toStdString() + "\"");
    }
    for (const QToolButton* b : fenster->ToolKnoepfe()) {
        const std::string name = b->objectName().toStdString();
        // Unlike the actions, a tool button is reported even when its own text is empty.
        if (!versorgt[name])
            offen.insert(name + " (tool button)");
    }
    EXPECT_TRUE(offen.empty()) << "captions without an English row: " << Liste(offen);
}

// Does not stop at the first hit, because assignments are applied in order and a later one
// replaces an earlier one. The result points into the vector passed in, so that vector must
// outlive it.
const TextZuweisung* Letzte(const std::vector<TextZuweisung>& texte, const char* komponente,
                            Eigenschaft e = Eigenschaft::Caption)
{
    const TextZuweisung* gefunden = nullptr;
    for (const auto& t : texte)
        if (std::strcmp(t.komponente, komponente) == 0 && t.eigenschaft == e)
            gefunden = &t;
    return gefunden;
}

std::string TextVon(int modulNr, bool grad, bool englisch, const char* komponente,
                    Eigenschaft e = Eigenschaft::Caption)
{
    // Held in a local variable because Letzte returns a pointer into it; the caller gets a string
    // of its own.
    const auto texte = ModulTexte(modulNr, grad, englisch);
    const TextZuweisung* t = Letzte(texte, komponente, e);
    // The marker keeps "no assignment at all" apart from an assignment of an empty text.
    return t ? t->text : "(not written)";
}

TEST(TexteTest, ZeilenNachModulUndWinkeleinheit)
{
    EXPECT_EQ(TextVon(1, true, false, "LabelAnzahl_N"), "Anzahl der Ecken von 3 bis 600");
    EXPECT_EQ(TextVon(24, true, true, "LabelAnzahl_N"), "Number of points from 20 to 600");
    EXPECT_EQ(TextVon(5, true, false, "LabelAnzahl_N"), "(not written)");
    // The angle unit changes the limits as well as the wording: 90 with the degree sign in one, a
    // bare 100 in the other.
    EXPECT_EQ(TextVon(1, true, false, "Label_Neck1"), "Winkel Chi von -90° bis 90°");
    EXPECT_EQ(TextVon(1, false, true, "Label_Neck1"), "Chi angle from -100 to 100");
    EXPECT_EQ(TextVon(11, true, false, "Umkreis1"), "&Flächen im Kreis");
    EXPECT_EQ(TextVon(10, true, true, "Umkreis1"), "Circumcircle");
    EXPECT_EQ(TextVon(10, true, true, "Button_D2"), "Height A_a");
    EXPECT_EQ(TextVon(9, true, true, "Button_D2"), "(not written)");
    EXPECT_EQ(TextVon(9, true, false, "LabelRDhoehe"), "Höhe");
    EXPECT_EQ(TextVon(10, true, false, "LabelRDhoehe"), "Höhen");
    // The circle's labels are written for every module, then replaced.
    EXPECT_EQ(TextVon(5, true, true, "LabelKreis_D"), "Diameter D");
    EXPECT_EQ(TextVon(6, true, true, "LabelKreis_D"), "Outer diameter D");
    EXPECT_EQ(TextVon(8, true, false, "LabelKreis_D"), "Seitenlänge L1");
    EXPECT_EQ(TextVon(20, true, false, "LabelKreis_D"), "Durchmesser D");
    EXPECT_EQ(TextVon(7, true, true, "BitBtnKreis", Eigenschaft::Hint), "All data from rectangle sent to Viewer");
    EXPECT_EQ(TextVon(3, true, true, "BitBtn38", Eigenschaft::Hint), "Copy value to clipboard");
    EXPECT_EQ(TextVon(50, true, false, "BitBtn_D20", Eigenschaft::Hint), "Wert in Zwischenablage kopieren");
    // The belt's ratio caption, which the position list and the print take from the label.
    EXPECT_EQ(TextVon(27, true, true, "Label_R_I"), "Speed ratio i:");
    EXPECT_EQ(TextVon(27, true, false, "Label_R_I"), "Übersetzungsverhältnis i:");
}

TEST(TexteTest, JederKopierknopfBekommtDenHinweis)
{
    const auto texte = ModulTexte(50, true, true);
    std::set<std::string> ohne;
    for (const auto& k : KopierKnoepfe())
        if (!Letzte(texte, k.knopf, Eigenschaft::Hint))
            ohne.insert(k.knopf);
    EXPECT_TRUE(ohne.empty()) << Liste(ohne);
    // The loop cannot notice an entry that has vanished from the list, so the count is fixed too
    // and must be changed along with the table.
    EXPECT_EQ(KopierKnoepfe().size(), 111u);
}

TEST(TexteTest, FenstertitelNurFuerModule)
{
    EXPECT_EQ(FensterTitel(2, true), "Calcuform Ultro 10.5 - Regular bolt circle");
    EXPECT_EQ(FensterTitel(2, false), "Calcuform Ultro 10.5 - Lochkreisberechnung");
    EXPECT_EQ(FensterTitel(4, false), "Calcuform Ultro 10.5 - Profile aus Stahl (kg/m)");
    EXPECT_EQ(FensterTitel(4, true), "Calcuform Ultro 10.5 - Steel profiles (kg/m)");
    EXPECT_EQ(FensterTitel(27, true), "Calcuform Ultro 10.5 - Belt");
    // Numbers without a title give nullopt, not an empty string.
    EXPECT_EQ(FensterTitel(50, true), std::nullopt);
    EXPECT_EQ(FensterTitel(100, false), std::nullopt);
    EXPECT_EQ(FensterTitel(0, false), std::nullopt);
    // Tool-button hint and menu caption are the name, not the title.
    EXPECT_EQ(TextVon(50, true, false, "ToolButt_Button_KG", Eigenschaft::Hint), "Profile aus Stahl(kg/m)");
    // The menu caption ends in "calculation", which the window title of module 2 does not have.
    EXPECT_EQ(TextVon(50, true, true, "Lochkreisberechnung1"), "Regular bolt circle calculation");
}

TEST(TexteTest, LabelPositionenNachSpracheUndMassstab)
{
    // Gives the left edge that remains after all entries for the label, the last one winning, or
    // -1 if the module does not place that label.
    auto links = [](int modul, bool englisch, double dpi, const char* label) {
        int wert = -1;
        for (const auto& p : LabelPositionenFuer(modul, englisch, dpi))
            if (std::strcmp(p.label, label) == 0)
                wert = p.links;
        return wert;
    };
    EXPECT_EQ(links(2, false, 1.25, "Label15"), 559) << "bolt-circle labels are not scaled";
    EXPECT_EQ(links(2, true, 1.25, "Label_GL_Alpha"), 566);
    // The scaled value is rounded to the nearest pixel; cutting it off would give 578.
    EXPECT_EQ(links(9, false, 1.25, "LabelSeiteA"), 579);  // 463 x 1.25 = 578.75
    EXPECT_EQ(links(5, true, 1.0, "LabelKreis_Umfang"), 536);
    EXPECT_EQ(links(6, true, 1.0, "LabelKreis_Umfang"), 526);
    EXPECT_EQ(links(7, true, 1.0, "LabelUmfang"), 556);
    // Module 5 does not move this label, although module 7 does.
    EXPECT_EQ(links(5, true, 1.0, "LabelUmfang"), -1);
    EXPECT_EQ(links(10, true, 1.0, "LabelRDhoehe"), 166);
    std::set<std::string> fehlend;
    // This goes through the whole table, whatever the module or language. Labels must stand in the
    // static component table, so no window is needed here.
    for (const auto& p : LabelPositionen())
        if (!FindeKomponente(p.label))
            fehlend.insert(p.label);
    EXPECT_TRUE(fehlend.empty()) << Liste(fehlend);
}

TEST(TexteTest, FunktionstastenSeite)
{
    const auto& z = TexteFTastenSeite();
    // Must hold before the fixed indices below are used. In both rows checked the key number is
    // the index plus two: index 2 is F4, index 9 is F11.
    ASSERT_EQ(z.size(), 10u);
    EXPECT_STREQ(z[2].deutsch, "F4- Taste");
    EXPECT_STREQ(z[9].englisch, "F11 - Key");
    EXPECT_STREQ(FTastenFormTitel.Text(true), "Key assignment");
}

}  // namespace
