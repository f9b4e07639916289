// The component table the main window is built from: totals of the form,
// names and parents, geometry, copy buttons, the lock list and the length
// limits of the numeric fields (those also through the live window).

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/fenster/komponenten_listen.h"
#include "app/fenster_umgebung.h"
#include "core/gemeinsam.h"
#include "widgets/numedit.h"

#include <QTest>
#include <QToolButton>

namespace cf {
namespace {

// Checks the static component table row by row: the tests fetch rows through AlleKomponenten and
// FindeKomponente and compare them with figures written down here. Small rectangle helpers carry
// the layout checks, which work in coordinates relative to a row's parent. The tests lean on one
// another: the layout and lookup tests take for granted that names are unique and parents exist,
// which a test of its own establishes. The last fixture leaves the table and asks the live window
// whether its fields obey the limits. A deliberate change to the form has to be repeated in the
// numbers here.
constexpr int kSeiteBreite = 802;  // NotebookHaupt at 96 pixels per inch
constexpr int kSeiteHoehe = 542;

// x + w and y + h are the first pixel outside, so {0, 0, 10, 10} covers 0 to 9 in both directions.
struct Rechteck {
    int x, y, w, h;
};

// The comparisons are strict, so rectangles that only touch do not overlap: {0, 0, 10, 10} and
// {10, 0, 5, 5} fail on 10 < 10. With <= here, neighbours standing edge to edge would be reported.
bool Ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges may coincide, so a component that fills its parent completely still counts as inside.
bool Enthaelt(const Rechteck& aussen, const Rechteck& innen) {
    return aussen.x <= innen.x && aussen.y <= innen.y && innen.x + innen.w <= aussen.x + aussen.w &&
           innen.y + innen.h <= aussen.y + aussen.h;
}

// The result is relative to the row's parent. Two of these rectangles can be compared only when
// both rows have the same parent.
Rechteck RechteckVon(const Komponente& k) { return {k.left, k.top, k.width, k.height}; }

// Looks at the row's own flag and not at its parents: a label on a hidden panel still counts as
// visible here.
bool Sichtbar(const Komponente& k) { return (k.flags & KF_Versteckt) == 0; }

// Keeps pointers to the rows in table order, so the rows must outlive this call; AlleKomponenten
// has to hand out a lasting table, not a temporary copy.
std::vector<const Komponente*> Zeilen(KompArt art) {
    std::vector<const Komponente*> r;
    for (const Komponente& k : AlleKomponenten())
        if (k.art == art) r.push_back(&k);
    return r;
}

// Counts over the whole table catch a field that was added, dropped or given other decimals, even
// when no other test names it.
TEST(KomponentenTabelle, NumericFieldTotalsOfTheForm) {
    const auto felder = Zeilen(KompArt::NumEdit);
    std::map<int, int> nachStellen;
    int minus = 0, ohneEnter = 0;
    for (const Komponente* k : felder) {
        ++nachStellen[k->kommastellen];
        if (k->flags & KF_Minus) ++minus;
        if (k->flags & KF_KeinEnter) ++ohneEnter;
    }
    // The form holds 145 numeric fields; 142 of them are named by the pages
    // that use them. The three without a name or a use would all have the
    // default two decimals, so every other total holds as it is.
    EXPECT_EQ(felder.size(), 142u);
    EXPECT_EQ(nachStellen[3], 116);
    EXPECT_EQ(nachStellen[0], 6);
    EXPECT_EQ(nachStellen[4], 5);
    // This comes to 15; with the three fields left out of the table it would be 18. Reading
    // through operator[] adds a missing key, so after these four lines a size of 4 means that no
    // fifth number of decimals occurred.
    EXPECT_EQ(nachStellen[2], 142 - 116 - 6 - 5);
    EXPECT_EQ(nachStellen.size(), 4u) << "only 0, 2, 3 and 4 decimals occur in the form";
    EXPECT_EQ(minus, 22);
    EXPECT_EQ(ohneEnter, 13);
}

// The totals would still hold if two fields swapped their settings, so single fields are named
// here. Each name must be a row of the table, since the lookup result is used at once.
TEST(KomponentenTabelle, FlagsSitWhereTheFieldsNeedThem) {
    // Counts and centres take whole numbers; start angles and centres may be negative;
    // the last field of a page hands Enter to its page handler.
    for (const char* n : {"Num_nAnzahl", "Num_GL_Anzahl", "NumEdit_Abwik_Teilung", "NumEditGtoM_Grad"})
        EXPECT_EQ(FindeKomponente(n)->kommastellen, 0) << n;
    for (const char* n : {"Num_nChi", "Num_GL_Chi", "Num_ChiAbwik", "NumEdit_nXmitte", "NumEdit_GL_Y",
                          "Num_Riemen_X", "NumEdit_eingabeX", "Num_Eck_Y", "NumEdit_Spinbl"})
        EXPECT_TRUE(FindeKomponente(n)->flags & KF_Minus) << n;
    for (const char* n : {"Num_nDurchmesser", "Num_GL_D", "NumEdit_Koerper1", "Num_Dichte_A"})
        EXPECT_FALSE(FindeKomponente(n)->flags & KF_Minus) << n;
    for (const char* n : {"Num_nAnzahl", "NumEditUmfang", "NumEdit11Alpha", "NumEditKR_Hoehe",
                          "NumEdit_Koerper7", "NumEdit_Koerper8", "Num_Riem_L", "NumEdi_riemlang"})
        EXPECT_TRUE(FindeKomponente(n)->flags & KF_KeinEnter) << n;
    for (const char* n : {"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3", "NumEdit_Koerper4",
                          "NumEdit_Koerper5", "NumEdit_Koerper6", "NumEditKoerperplus1", "Num_Riem_D1",
                          "NumEdi_RiemD1", "NumEditKA_Radius", "NumEditSeiteA"})
        EXPECT_EQ(FindeKomponente(n)->kommastellen, 3) << n;
}

// With each parent standing before its children, one pass from top to bottom can create the
// components and find every parent ready.
TEST(KomponentenTabelle, NamesUniqueAndParentsComeFirst) {
    std::set<std::string> gesehen;
    for (const Komponente& k : AlleKomponenten()) {
        // Both strings go into std::string below, which must not be given null, so a null ends the
        // test here instead of only being noted.
        ASSERT_NE(k.name, nullptr);
        ASSERT_NE(k.eltern, nullptr);
        EXPECT_TRUE(gesehen.insert(k.name).second) << "twice: " << k.name;
        // Main pages are kept in a list of their own and not as table rows, so a parent may be
        // found there or among the names already seen.
        const bool hauptSeite = FindeHauptSeite(k.eltern) != nullptr;
        EXPECT_TRUE(hauptSeite || gesehen.count(k.eltern)) << k.name << " has parent " << k.eltern
                                                             << " that is not an earlier row";
        EXPECT_STRNE(k.name, "NotebookHaupt");
        // Compares addresses: the lookup must return this very row, not a copy or another row of
        // the same name.
        EXPECT_EQ(FindeKomponente(k.name), &k);
    }
    // Unknown names and a null pointer are both answered with nullptr.
    EXPECT_EQ(FindeKomponente("gibt_es_nicht"), nullptr);
    EXPECT_EQ(FindeKomponente(nullptr), nullptr);
}

TEST(KomponentenTabelle, InnerNotebookPagesAreRowsOfTheirNotebook) {
    // A page row is named "<notebook>:<page>" and is a child of that notebook.
    int seiten = 0;
    for (const Komponente& k : AlleKomponenten()) {
        if (k.art != KompArt::NotebookSeite) continue;
        ++seiten;
        const std::string name = k.name;
        // The first colon splits the name: "Notebook_Klein_abwicklung:Text" gives the parent
        // "Notebook_Klein_abwicklung" and the caption "Text". A page renamed in one of these
        // places must be renamed in all of them.
        const auto doppelpunkt = name.find(':');
        ASSERT_NE(doppelpunkt, std::string::npos) << name;
        EXPECT_EQ(name.substr(0, doppelpunkt), k.eltern);
        EXPECT_EQ(name.substr(doppelpunkt + 1), k.caption);
        EXPECT_EQ(FindeKomponente(k.eltern)->art, KompArt::Notebook);
    }
    // NotebookN_Eck 3, Notebook_Lochkreis 3, NotebookAbwicklung 2, Notebook_Klein_abwicklung 2,
    // Notebook_RealDreieck 4, Notebook_Keisab 4, NotebookDruck 1, Noteb_auf_Grafik 2, Notebook_POS 1.
    EXPECT_EQ(seiten, 22);
    EXPECT_NE(FindeKomponente("NotebookN_Eck:Koordinaten_nEck"), nullptr);
    EXPECT_NE(FindeKomponente("Notebook_Klein_abwicklung:Text"), nullptr);
    // The main pages come from their own list and are not part of the 22 counted above.
    EXPECT_EQ(HauptSeiten().size(), 17u);
}

// Gives the parent's area with its own corner as origin, because left and top of a child count
// from there. A main page has no row to take a size from, so the notebook's fixed size stands in.
// For other parents the row must exist, which NamesUniqueAndParentsComeFirst checks.
Rechteck ElternRechteck(const Komponente& k) {
    if (FindeHauptSeite(k.eltern)) return {0, 0, kSeiteBreite, kSeiteHoehe};
    const Komponente* e = FindeKomponente(k.eltern);
    return {0, 0, e->width, e->height};
}

// Hidden rows are checked as well. The size is tested separately because a component of width 0
// would still pass as lying inside its parent.
TEST(KomponentenTabelle, EveryComponentLiesInsideItsParent) {
    for (const Komponente& k : AlleKomponenten()) {
        EXPECT_GT(k.width, 0) << k.name;
        EXPECT_GT(k.height, 0) << k.name;
        EXPECT_TRUE(Enthaelt(ElternRechteck(k), RechteckVon(k))) << k.name << " outside " << k.eltern;
    }
}

// Components that share a place on purpose: the polygon's input paint box sits in front of
// its background, and the ellipse labels take the polygon labels' place (both are hidden
// until the ellipse shows them, so they are listed for the run-time layout checks).
const std::set<std::pair<std::string, std::string>>& AbsichtlicheUeberlagerungen() {
    // Each pair is entered in one order only; Erlaubt looks it up both ways round.
    static const std::set<std::pair<std::string, std::string>> paare = {
        {"PaintBox_Hintergrund", "PaintBox_BL_Eingabe"},
        {"Label_nek_1", "Label_elly1"},
        {"Label_nek_2", "Label_elly2"},
        {"Label_nek_3", "Label_elly3"},
    };
    return paare;
}

// Tells whether two overlapping rows may do so, whichever of them comes first. A bevel must
// enclose the other row completely: with a bevel {0, 0, 100, 100}, a label {90, 10, 20, 10} ends
// at 110, crosses the frame and is not allowed.
bool Erlaubt(const Komponente& a, const Komponente& b) {
    const auto& p = AbsichtlicheUeberlagerungen();
    if (p.count({a.name, b.name}) || p.count({b.name, a.name})) return true;
    // A bevel is a frame drawn behind what it encloses.
    if (a.art == KompArt::Bevel && Enthaelt(RechteckVon(a), RechteckVon(b))) return true;
    if (b.art == KompArt::Bevel && Enthaelt(RechteckVon(b), RechteckVon(a))) return true;
    return false;
}

// Rows are grouped by parent, since positions under different parents have different origins.
// Notebook pages and tab sheets are left out because sibling pages take the same place and are
// shown in turn.
TEST(KomponentenTabelle, VisibleComponentsOfOneParentDoNotOverlap) {
    std::map<std::string, std::vector<const Komponente*>> nachEltern;
    for (const Komponente& k : AlleKomponenten())
        if (Sichtbar(k) && k.art != KompArt::NotebookSeite && k.art != KompArt::TabSheet)
            nachEltern[k.eltern].push_back(&k);
    for (const auto& [eltern, liste] : nachEltern)
        for (size_t i = 0; i < liste.size(); ++i)
            for (size_t j = i + 1; j < liste.size(); ++j) {
                // The inner index starts after the outer one, so a pair is compared once and a row
                // never with itself.
                const Komponente& a = *liste[i];
                const Komponente& b = *liste[j];
                if (Ueberlappen(RechteckVon(a), RechteckVon(b))) {
                    EXPECT_TRUE(Erlaubt(a, b)) << a.name << " overlaps " << b.name << " on " << eltern;
                }
            }
}

// The overlap test skips hidden rows, so it would say nothing if one of these moved; what is
// pinned here is the flag itself.
TEST(KomponentenTabelle, OverlaysOnPurposeAreHiddenAtStart) {
    // These cover the inputs of their page only while their view is chosen.
    for (const char* n : {"Notebook_RealDreieck", "Notebook_Keisab", "NotebookDruck", "Label_elly1",
                          "Panel_POSrechts", "Num_Riemen_X", "NumEdi_Real1", "NumEdit11Alpha"})
        EXPECT_FALSE(Sichtbar(*FindeKomponente(n))) << n;
    // Their width at start is the left of the frame beside them minus 4.
    EXPECT_EQ(FindeKomponente("Notebook_RealDreieck")->width, FindeKomponente("Bevel_Real_Dreieck")->left - 4);
    EXPECT_EQ(FindeKomponente("Notebook_Keisab")->width, FindeKomponente("Bevel_reael_KA")->left - 4);
}

// seite is the page name alone; the test puts "NotebookHaupt:" in front to get the parent name
// used in the table.
struct LaufzeitKnopf {
    const char* seite;
    const char* name;
    Rechteck r;  // at 96 pixels per inch, on NotebookHaupt
};

// Buttons the page set-ups create on NotebookHaupt; no static component may sit under them.
const LaufzeitKnopf kLaufzeitKnoepfe[] = {
    {"N_Eck", "Button_nNeu", {589, 427, 97, 25}},
    {"N_Eck", "Button_nGrafik", {334, 420, 113, 33}},
    {"N_Eck", "Button_nText", {206, 420, 113, 33}},
    {"N_Eck", "Button_nX_Y", {78, 420, 113, 33}},
    {"Lochkreis", "Button_GL_Neu", {559, 360, 97, 33}},
    {"Lochkreis", "Button_GL_Grafik", {364, 428, 113, 33}},
    {"Lochkreis", "Button_GL_Text", {236, 428, 113, 33}},
    {"Lochkreis", "ButtonXY_GL_Lochkreis", {108, 428, 113, 33}},
    {"Zylinderabwicklung", "Button_AbwicklungZeigen", {92, 418, 113, 33}},
    {"Zylinderabwicklung", "Button_Text_Abwik", {220, 418, 113, 33}},
    {"Zylinderabwicklung", "Button_Grafik_Abwik", {348, 418, 113, 33}},
    {"Zylinderabwicklung", "Button_Neu_Abwik", {537, 382, 97, 33}},
    {"Traeger", "Button_GewichtNeu", {543, 204, 89, 25}},
    {"Kreis", "Button_Kreis_Neu", {525, 320, 97, 33}},
    {"Kreis", "Button_Rechteck_Neu", {531, 420, 97, 33}},
    {"Dreieck", "Button_D1", {24, 293, 89, 25}},
    {"Dreieck", "Button_D2", {144, 293, 89, 25}},
    {"Dreieck", "Button_D3", {264, 293, 89, 25}},
};

// Page and notebook share their origin, so the button places and the rows' positions can be
// compared directly. Button_D1 at {24, 293, 89, 25} ends before y 318, so a component with top 318
// just clears it. Rows inside a panel are not compared one by one; the panel is the child of the
// page and stands for them.
TEST(KomponentenTabelle, RunTimeButtonsCoverNoVisibleComponent) {
    for (const LaufzeitKnopf& b : kLaufzeitKnoepfe) {
        const std::string seite = std::string("NotebookHaupt:") + b.seite;
        for (const Komponente& k : AlleKomponenten())
            if (seite == k.eltern && Sichtbar(k)) {
                EXPECT_FALSE(Ueberlappen(b.r, RechteckVon(k))) << b.name << " covers " << k.name;
            }
    }
}

// Checks the list against the table and then the table against the list, so neither a dead entry
// nor a forgotten button gets through. Button names must be unique; whether two buttons copy the
// same field is not tested. The caption of a bit button must not be null, since strcmp reads it.
TEST(KomponentenTabelle, CopyButtonsNameExistingFields) {
    const auto& knoepfe = KopierKnoepfe();
    EXPECT_EQ(knoepfe.size(), 111u);
    std::set<std::string> knopfNamen;
    for (const KopierKnopf& kk : knoepfe) {
        EXPECT_TRUE(knopfNamen.insert(kk.knopf).second) << "twice: " << kk.knopf;
        const Komponente* knopf = FindeKomponente(kk.knopf);
        const Komponente* feld = FindeKomponente(kk.feld);
        ASSERT_NE(knopf, nullptr) << kk.knopf;
        ASSERT_NE(feld, nullptr) << kk.feld;
        EXPECT_EQ(knopf->art, KompArt::BitBtn) << kk.knopf;
        EXPECT_STREQ(knopf->caption, "Wert in Zwischenablage kopieren") << kk.knopf;
        EXPECT_EQ(feld->art, KompArt::NumEdit) << kk.feld;
    }
    // No bit button carries the copy hint without being in the list.
    for (const Komponente* k : Zeilen(KompArt::BitBtn))
        if (std::strcmp(k->caption, "Wert in Zwischenablage kopieren") == 0) {
            EXPECT_TRUE(knopfNamen.count(k->name)) << k->name;
        }
}

// Unlike the copy buttons, carry buttons are not searched for in the table: a new one has to be
// added to this array to be checked.
TEST(KomponentenTabelle, CarryButtonsCarryTheirCaption) {
    const char* const uebertrag[] = {"BitBtnNeck", "BitBtn_GL_in_POS", "BitBtnAB_in_pos", "BitBtnKreis",
                                     "BitBtnDreieck", "BitBtnKreisabschnitt", "BitBtnKoerper", "BitBtnEinheiten",
                                     "BitBtn64", "BitBtn65", "BitBtnRiemen1", "BitBtnDichte", "BitBtnTrapez",
                                     "BitBtn63", "BitBtn_inPOSListe1"};
    for (const char* n : uebertrag) {
        const Komponente* k = FindeKomponente(n);
        ASSERT_NE(k, nullptr) << n;
        EXPECT_EQ(k->art, KompArt::BitBtn) << n;
        EXPECT_STREQ(k->caption, "Übertrag in Viewer") << n;
    }
}

// The set of names seen serves twice: it finds duplicates in the loop, and afterwards it shows
// that the fields meant to stay writable are not in the list.
TEST(KomponentenTabelle, LockFieldsAreDistinctNumericFields) {
    const auto& felder = SperrFelder();
    EXPECT_EQ(felder.size(), 90u);
    std::set<std::string> gesehen;
    for (const char* n : felder) {
        EXPECT_TRUE(gesehen.insert(n).second) << "twice: " << n;
        const Komponente* k = FindeKomponente(n);
        ASSERT_NE(k, nullptr) << n;
        EXPECT_EQ(k->art, KompArt::NumEdit) << n;
    }
    // Counts, start angles, coordinates and the extra body fields stay writable.
    for (const char* n : {"Num_nAnzahl", "Num_GL_Chi", "NumEdit_eingabeX", "NumEdit_Koerper8",
                          "NumEditKoerperplus1", "NumEdit11Alpha", "NumEdi_Real1"})
        EXPECT_FALSE(gesehen.count(n)) << n;
    // The two ends pin the order in part: an entry put before the first or after the last one
    // shows here.
    EXPECT_STREQ(felder.front(), "NumEditReck_a");
    EXPECT_STREQ(felder.back(), "NumEdi_D1zu");
}

// name is the row's name in the table and also becomes the test's name, so it must be unique among
// the values and consist of letters, digits and underscores, as GoogleTest demands.
struct Groesse {
    const char* name;
    int w, h;
};

// Carries nothing but the parameter; the sizes come from the static table, so no window is needed.
class PaintBoxGroesse : public ::testing::TestWithParam<Groesse> {};

TEST_P(PaintBoxGroesse, AsTheFiguresExpect) {
    // A missing row ends the test before its size is read.
    const Komponente* k = FindeKomponente(GetParam().name);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->art, KompArt::PaintBox);
    EXPECT_EQ(k->width, GetParam().w);
    EXPECT_EQ(k->height, GetParam().h);
}

// Each box becomes a test of its own, so a failure names the box and the others still run.
INSTANTIATE_TEST_SUITE_P(
    Komponenten, PaintBoxGroesse,
    ::testing::Values(Groesse{"PaintBox_nGrafik", 377, 329}, Groesse{"PaintBox_nKoordi", 377, 321},
                      Groesse{"PaintBox_Lochkreis", 377, 329}, Groesse{"PaintBox_GL_XY", 377, 329},
                      Groesse{"PaintBoxZeichneAbwicklung", 617, 340}, Groesse{"PaintBoxZyAbwik", 262, 346},
                      Groesse{"PaintBoxKg", 169, 161}, Groesse{"PaintBoxKreis", 329, 305},
                      Groesse{"PaintBoxDreick", 361, 273}, Groesse{"PaintBox_RealDreick", 361, 273},
                      Groesse{"PaintBox_RealUmkreis", 361, 273}, Groesse{"PaintBox_Real_Innkreis", 361, 273},
                      Groesse{"PaintBox_Dprisma", 533, 483}, Groesse{"PaintBox_Kreisabschnitt", 329, 356},
                      Groesse{"PaintBox_Kreisaus_klein", 440, 440}, Groesse{"PaintBoxKreisab_klein", 440, 440},
                      Groesse{"PaintBox_OhneKreisab", 440, 440}, Groesse{"PaintBox_OhneKreisausschnitt", 440, 440},
                      Groesse{"PaintBoxkoerper", 353, 273}, Groesse{"PaintBox_Gross_BL_Eck", 473, 441},
                      Groesse{"PaintBox_Grafik_Winkel", 473, 345}, Groesse{"PaintBox_BL_Eingabe", 377, 322},
                      Groesse{"PaintBox_Hintergrund", 401, 345}, Groesse{"PaintBox_PlusEingabe", 153, 161},
                      Groesse{"PaintBox_vorschau", 393, 330}, Groesse{"PBox_Riemen", 358, 220},
                      Groesse{"PaintBoxTrapez", 331, 250}, Groesse{"PaintBoxRiem", 471, 361}),
    [](const auto& info) { return std::string(info.param.name); });

// left counts from the left edge of the label's parent, as in the table.
struct Links {
    const char* name;
    int left;
};

class EntwurfsLinks : public ::testing::TestWithParam<Links> {};

// The German design lefts of the labels the caption routine moves by language.
TEST_P(EntwurfsLinks, LabelStandsAtItsDesignLeft) {
    const Komponente* k = FindeKomponente(GetParam().name);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->art, KompArt::Label);
    EXPECT_EQ(k->left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Komponenten, EntwurfsLinks,
    ::testing::Values(Links{"Label15", 559}, Links{"Label_GL_Alpha", 568}, Links{"LabelKreis_D", 532},
                      Links{"LabelKreis_Umfang", 552}, Links{"LabelKreis_Flaeche", 556},
                      Links{"Label_uni_lang", 213}, Links{"LabelUmfang", 552}, Links{"LabelRDhoehe", 171},
                      Links{"LabelFlaeche", 168}, Links{"LabelSeiteA", 463}, Links{"LabelSeiteC", 463},
                      Links{"LabelAlpha", 445}, Links{"LabelBeta", 448}, Links{"LabelGamma", 441},
                      Links{"Label20", 456}, Links{"Label19", 443}, Links{"Label18", 440},
                      Links{"Label17", 446}, Links{"Label16", 460}),
    [](const auto& info) { return std::string(info.param.name); });

// The body fields stand in one column, 48 pixels apart: the fourth lies 48 * 3 = 144 below the
// first. A ninth row would need a wider loop here.
TEST(KomponentenTabelle, BodyRowsStackAtTheirDesignPlaces) {
    for (int i = 1; i <= 8; ++i) {
        const Komponente* feld = FindeKomponente(("NumEdit_Koerper" + std::to_string(i)).c_str());
        const Komponente* erstes = FindeKomponente("NumEdit_Koerper1");
        EXPECT_EQ(feld->left, 479);
        EXPECT_EQ(feld->top - erstes->top, 48 * (i - 1));
    }
    EXPECT_EQ(FindeKomponente("NumEditKoerperplus1")->left, 183);
    // The extra field has to start at or below the lower edge of the paint box, or it would stand
    // on the drawing.
    EXPECT_GE(FindeKomponente("NumEditKoerperplus1")->top,
              FindeKomponente("PaintBoxkoerper")->top + FindeKomponente("PaintBoxkoerper")->height);
}

// A field's place in its list is its tab position: NumEditReck_a has 0, NumEdit_Kreis_D has 1 and
// NumEdit11Alpha has 5.
TEST(KomponentenTabelle, TabOrderOfTheInputFields) {
    const std::vector<std::vector<const char*>> folgen = {
        {"NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditUmfang",
         "NumEdit11Alpha"},
        {"NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC", "NumEditAlpha", "NumEditBeta", "NumEditGamma"},
        {"NumEditKA_Radius", "NumEditKR_Alpha", "NumEditKR_Sehne", "NumEditKR_Bogen", "NumEditKR_Hoehe"},
    };
    for (const auto& folge : folgen)
        for (size_t i = 0; i < folge.size(); ++i) EXPECT_EQ(FindeKomponente(folge[i])->tabOrder, int(i)) << folge[i];
    // Within one parent no two components share a tab position.
    std::map<std::string, std::set<int>> belegt;
    // Positions are counted per parent, so NumEditReck_a and NumEditSeiteA can both have 0 under
    // different parents. A negative tabOrder means the row has no position, and such rows may
    // repeat it.
    for (const Komponente& k : AlleKomponenten())
        if (k.tabOrder >= 0) {
            EXPECT_TRUE(belegt[k.eltern].insert(k.tabOrder).second) << k.name;
        }
}

// The keys are direct parents. A row counts only if its own parent is listed and it is a numeric
// field, a button or a bit button; labels and other kinds may carry a different context unnoticed.
TEST(KomponentenTabelle, HelpContextsStoredOnComponents) {
    const std::map<std::string, int> seitenKontext = {
        {"NotebookHaupt:Einheiten", 1024}, {"NotebookDruck:Druck", 1024}, {"NotebookHaupt:GradMinute", 1025},
        {"NotebookHaupt:Riemen", 1026},    {"NotebookHaupt:Riem", 1027},  {"TSGrafik", 21},
        {"TSEingabe", 21},                 {"TSPLUSEingabe", 21},
    };
    for (const Komponente& k : AlleKomponenten()) {
        auto it = seitenKontext.find(k.eltern);
        const bool steuerelement = k.art == KompArt::NumEdit || k.art == KompArt::Button || k.art == KompArt::BitBtn;
        if (it != seitenKontext.end() && steuerelement) {
            EXPECT_EQ(k.hilfeKontext, it->second) << k.name;
        }
    }
    for (const char* n : {"Notebook_POS", "Panel_POS1", "Edi_POS_oben1", "RichEdi_POS"})
        EXPECT_EQ(FindeKomponente(n)->hilfeKontext, 1028) << n;
    EXPECT_EQ(FindeKomponente("PageControlNotebook_BL")->hilfeKontext, 21);
    // A page's own context is separate from that of its controls: Einheiten has 19 itself, while
    // the fields and buttons on it have 1024.
    EXPECT_EQ(FindeHauptSeite("NotebookHaupt:Traeger")->hilfeKontext, 5);
    EXPECT_EQ(FindeHauptSeite("NotebookHaupt:Kreisabschnitt")->hilfeKontext, 12);
    EXPECT_EQ(FindeHauptSeite("NotebookHaupt:Einheiten")->hilfeKontext, 19);
    EXPECT_EQ(FindeHauptSeite("NotebookHaupt:GradMinute")->hilfeKontext, 20);
    EXPECT_EQ(FindeHauptSeite("NotebookHaupt:Kreis")->hilfeKontext, 0);
    // The lookup wants the full name with the notebook in front; the bare page name finds nothing.
    EXPECT_EQ(FindeHauptSeite("Kreis"), nullptr);
}

// FeldMaxLaenge answers 0 for a field without a limit, so 0 stands for "any length" and not for
// "no characters".
TEST(KomponentenTabelle, NumericFieldLengthLimits) {
    // As the form gives them; every other field takes any length.
    const std::map<std::string, int> erwartet = {
        {"Num_nAnzahl", 3},          {"Num_GL_Anzahl", 3},         {"NumEdit_Abwik_Teilung", 3},
        {"NumEdit_Koerper1", 23},    {"NumEdit_Koerper2", 23},     {"NumEdit_Koerper3", 23},
        {"NumEdit_Koerper4", 23},    {"NumEdit_Koerper5", 23},     {"NumEdit_Koerper6", 23},
        {"NumEdit_Koerper7", 23},    {"NumEdit_Koerper8", 23},     {"NumEditKoerperplus1", 23},
        {"NumEditKoerperplus2", 23}, {"NumEditGtoM_Dezi", 12},     {"NumEditGtoM_400", 12},
        {"NumEditGtoM_Grad", 3},     {"NumEditGtoM_Minute", 2},    {"NumEditGtoM_Sekunde", 2},
        {"NumEdit_Vorschlag", 7},
    };
    for (const Komponente* k : Zeilen(KompArt::NumEdit)) {
        auto it = erwartet.find(k->name);
        EXPECT_EQ(FeldMaxLaenge(k->name), it == erwartet.end() ? 0 : it->second) << k->name;
    }
    // The loop above walks the table and cannot see a limit entered for a name that is no numeric
    // field; this one walks the limits and does.
    for (const FeldLaenge& l : FeldLaengen()) {
        const Komponente* k = FindeKomponente(l.feld);
        ASSERT_NE(k, nullptr) << l.feld;
        EXPECT_EQ(k->art, KompArt::NumEdit) << l.feld;
        EXPECT_TRUE(erwartet.count(l.feld)) << l.feld;
    }
    // Every field of the body page, whichever body uses it; and every field
    // for whole numbers, whose count or angle part has a fixed width.
    for (const Komponente* k : Zeilen(KompArt::NumEdit)) {
        if (std::strcmp(k->eltern, "NotebookHaupt:Koerper") == 0) {
            EXPECT_EQ(FeldMaxLaenge(k->name), 23) << k->name;
        }
        // A new field without decimals therefore needs an entry in the length list too, or this
        // fails.
        if (k->kommastellen == 0) {
            EXPECT_GT(FeldMaxLaenge(k->name), 0) << k->name;
        }
    }
}

// Brings up the real window, because a correct list is of no use if building the window does not
// pass the limits on to its fields.
class FeldLaengeImFenster : public test::SeitenTest {};

TEST_F(FeldLaengeImFenster, TheWindowsFieldsCarryTheirLimit) {
    for (const FeldLaenge& l : FeldLaengen()) EXPECT_EQ(Feld(l.feld)->MaxLaenge(), l.zeichen) << l.feld;
}

// Typing key by key shows that the limit acts on input and is not merely stored in the field.
TEST_F(FeldLaengeImFenster, TypingStopsAtTheLimit) {
    // knopf opens the page on which feld stands. bleibt is getippt cut to the field's limit:
    // "1234" in a field of three characters leaves "123".
    struct Fall {
        const char* knopf;
        const char* feld;
        const char* getippt;
        const char* bleibt;
    };
    const Fall faelle[] = {
        // 24 characters typed into a body field: the last one is refused.
        {"ToolButt_Prisma", "NumEdit_Koerper1", "000000000000000000000012", "00000000000000000000001"},
        {"ToolButt_Pyramidenstumpf", "NumEdit_Koerper8", "123456789012345678901234", "12345678901234567890123"},
        {"ToolButt_GtoM", "NumEditGtoM_Grad", "1234", "123"},
        {"ToolButt_gl_Vieleck", "Num_nAnzahl", "1234", "123"},
    };
    for (const Fall& c : faelle) {
        f->ToolKnopf(QString::fromLatin1(c.knopf))->click();
        test::Abarbeiten();
        ASSERT_TRUE(Feld(c.feld)->isVisible()) << c.feld;
        // The field is not left, because leaving it could rewrite the text and hide what the limit
        // let through.
        TippenOhneVerlassen(c.feld, QString::fromLatin1(c.getippt));
        EXPECT_EQ(Text(c.feld), c.bleibt) << c.feld;
        if (std::strcmp(c.feld, "NumEdit_Koerper1") == 0) {
            // The refused character was the final 2, so the leading zeros and the 1 remain and the
            // value is 1; without the limit it would be 12.
            EXPECT_EQ(double(Feld(c.feld)->Wert()), 1.0);
        }
    }
}

}  // namespace
}  // namespace cf
