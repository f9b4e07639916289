// The print form connected to a live main window: what the form's data
// source gathers for the coordinate modules, the lists it renews before a
// print, the print row each module number finds, a bolt circle printed
// through the form into a PDF, and the form's help and function-key hooks.

#include "app/fenster_umgebung.h"

#include "printing/pdf_hilfe.h"

#include "app/fenster/dienste.h"
#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "app/fenster/texte.h"
#include "core/gemeinsam.h"
#include "help/hh.h"
#include "platform/paintbox.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace cf::test {
namespace {

// ---------------------------------------------------------------- helpers

// Types the text into the field as key presses and leaves it with Tab, so
// the field formats its text and the page's exit handlers run.
void Tippen(TForm1* f, const char* name, const QString& text)
{
    TNumEdit* e = f->Num(QString::fromLatin1(name));
    // A failed ASSERT leaves only this helper, not the test that called it, so a missing or locked
    // field is reported here and the test then runs on with that value untyped.
    ASSERT_NE(e, nullptr) << name;
    ASSERT_TRUE(e->isEnabled() && !e->isReadOnly()) << name << " takes no input";
    e->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    // The whole text is selected once the field has the focus, so the first key replaces the old
    // content instead of being added to it.
    e->selectAll();
    QTest::keyClicks(e, text);
    Abarbeiten();
    // Typing may have moved the focus, so Tab goes to whichever widget holds it now, and to the
    // field itself when none does.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : e, Qt::Key_Tab);
    Abarbeiten();
}

// Clicks the tool button as a user would, so G.ModulNr and the page are set by the program's own
// handler. A missing button ends only this helper, which is why callers that depend on the module
// check G.ModulNr themselves.
void ModulStarten(TForm1* f, const char* knopf)
{
    QToolButton* b = f->ToolKnopf(QString::fromLatin1(knopf));
    ASSERT_NE(b, nullptr) << knopf;
    b->click();
    Abarbeiten();
}

// The captions of the language now, for the active module, whoever writes
// them on a switch.
void BeschriftungenSetzen(TForm1* f, const char* sprache)
{
    // The language is written straight into G, without the menu action, and then the caption
    // entries of the text table are applied by hand. The table is chosen by G.ModulNr, so the
    // module has to be started first. Entries for other properties, and components that are not
    // labels, are passed over.
    G.Sprache = sprache;
    for (const TextZuweisung& z : ModulTexte(G.ModulNr, G.Vollkreis360Aktiv != 0, G.Sprache == "EN"))
        if (z.eigenschaft == Eigenschaft::Caption)
            if (auto* l = f->Komp<QLabel>(QString::fromLatin1(z.komponente)))
                l->setText(QString::fromUtf8(z.text));
}

// A label that does not exist gives a marker text instead of a null access, so the comparison
// fails and shows the reason in its message.
std::string Beschriftung(TForm1* f, const char* name)
{
    auto* l = f->Komp<QLabel>(QString::fromLatin1(name));
    return l ? l->text().toStdString() : std::string("<no label>");
}

QPlainTextEdit* Memo(TForm1* f, const char* name) { return f->Komp<QPlainTextEdit>(QString::fromLatin1(name)); }

// The memo must exist, since its pointer is used directly. An empty memo gives no lines at all,
// where a plain split would give one empty string. A line break at the end still yields a last
// empty entry.
std::vector<std::string> Zeilen(TForm1* f, const char* memo)
{
    std::vector<std::string> z;
    const QString text = Memo(f, memo)->toPlainText();
    if (!text.isEmpty())
        for (const QString& s : text.split('\n'))
            z.push_back(s.toStdString());
    return z;
}

// The two reasons for gathering behave differently: for Anzeigen the window's lists are expected
// to stay as they are, for Drucken they may be rebuilt first. The variant matters to the modules
// that can print with or without coordinates.
DruckAnfrage Anzeigen(int modul, int variante = 0) { return {DruckAnlass::Anzeigen, modul, variante}; }
DruckAnfrage Drucken(int modul, int variante = 0) { return {DruckAnlass::Drucken, modul, variante}; }

// ---------------------------------------------------------------- gathered data

// One module: how it is started, what is typed, and which gathered member
// belongs to which component of the window.
struct ModulFall {
    // Becomes the first part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    int nr;
    const char* knopf;
    std::vector<std::pair<const char*, const char*>> tippen;  // field, text
    // Pairs each component name with the gathered member that should mirror it. The first pair
    // must be the label whose caption stands in ersterLabelEn and ersterLabelDe, because the test
    // checks the front entry against them.
    std::vector<std::pair<const char*, std::string>> (*labels)(const DruckDaten&);
    std::vector<std::pair<const char*, FeldStand>> (*felder)(const DruckDaten&);
    const char* ersterLabelEn;  // caption of the first label in English
    const char* ersterLabelDe;
};

std::vector<std::pair<const char*, std::string>> NEckLabels(const DruckDaten& d)
{
    return {{"Label_nek_D", d.nEck.Label_nek_D}, {"Label_nek_1", d.nEck.Label_nek_1},
            {"Label_nek_2", d.nEck.Label_nek_2}, {"Label_nek_3", d.nEck.Label_nek_3},
            {"Label_nek_4", d.nEck.Label_nek_4}};
}
std::vector<std::pair<const char*, FeldStand>> NEckFelder(const DruckDaten& d)
{
    return {{"Num_nDurchmesser", d.nEck.Num_nDurchmesser}, {"Num_nInnkreis", d.nEck.Num_nInnkreis},
            {"Num_nAlpha", d.nEck.Num_nAlpha},             {"Num_nSehne", d.nEck.Num_nSehne},
            {"Num_nFlaeche", d.nEck.Num_nFlaeche},         {"Num_nChi", d.nEck.Num_nChi},
            {"Num_nAnzahl", d.nEck.Num_nAnzahl}};
}
std::vector<std::pair<const char*, std::string>> LochkreisLabels(const DruckDaten& d)
{
    return {{"Label15", d.lochkreis.Label15}, {"Label_GL_Alpha", d.lochkreis.Label_GL_Alpha}};
}
std::vector<std::pair<const char*, FeldStand>> LochkreisFelder(const DruckDaten& d)
{
    return {{"Num_GL_D", d.lochkreis.Num_GL_D},
            {"Num_GL_Alpha", d.lochkreis.Num_GL_Alpha},
            {"Num_GL_Chi", d.lochkreis.Num_GL_Chi},
            {"Num_GL_Anzahl", d.lochkreis.Num_GL_Anzahl}};
}
std::vector<std::pair<const char*, std::string>> AbwicklungLabels(const DruckDaten& d)
{
    return {{"Label7", d.abwicklung.Label7},
            {"Label6", d.abwicklung.Label6},
            {"Label_Abwik_Hoehe", d.abwicklung.Label_Abwik_Hoehe},
            {"Label4", d.abwicklung.Label4}};
}
std::vector<std::pair<const char*, FeldStand>> AbwicklungFelder(const DruckDaten& d)
{
    return {{"NumEdit_Abwik_D", d.abwicklung.NumEdit_Abwik_D},
            {"NumEdit_Abwik_Alpha", d.abwicklung.NumEdit_Abwik_Alpha},
            {"NumEdit_Abwik_Umfang", d.abwicklung.NumEdit_Abwik_Umfang},
            {"NumEdit_Abwik_Hoehe", d.abwicklung.NumEdit_Abwik_Hoehe},
            {"NumEdit_Abwik_Teilung", d.abwicklung.NumEdit_Abwik_Teilung},
            {"Num_ChiAbwik", d.abwicklung.Num_ChiAbwik}};
}
std::vector<std::pair<const char*, std::string>> EllipseLabels(const DruckDaten& d)
{
    return {{"Label_elly1", d.ellipse.Label_elly1},
            {"Label_elly2", d.ellipse.Label_elly2},
            {"Label_elly3", d.ellipse.Label_elly3},
            {"Label_nek_4", d.ellipse.Label_nek_4}};
}
// The ellipse page uses the same window fields as the regular polygon, Num_nInnkreis and
// Num_nAlpha among them, so these pairs repeat names from NEckFelder but read the ellipse part of
// the data.
std::vector<std::pair<const char*, FeldStand>> EllipseFelder(const DruckDaten& d)
{
    return {{"Num_nInnkreis", d.ellipse.Num_nInnkreis}, {"Num_nAlpha", d.ellipse.Num_nAlpha},
            {"Num_nSehne", d.ellipse.Num_nSehne},       {"Num_nFlaeche", d.ellipse.Num_nFlaeche},
            {"Num_nChi", d.ellipse.Num_nChi}};
}

std::vector<std::pair<const char*, std::string>> RiemenLabels(const DruckDaten& d)
{
    return {{"Label_R1", d.riemen.Label_R1}, {"Label_R2", d.riemen.Label_R2}, {"Label_R3", d.riemen.Label_R3},
            {"Label_R4", d.riemen.Label_R4}, {"Label_R_I", d.riemen.Label_R_I}};
}
std::vector<std::pair<const char*, FeldStand>> RiemenFelder(const DruckDaten& d)
{
    return {{"NumEdi_RiemD1", d.riemen.NumEdi_RiemD1}, {"NumEdi_RiemD2", d.riemen.NumEdi_RiemD2},
            {"NumEdi_RiemL", d.riemen.NumEdi_RiemL},   {"NumEdi_riemlang", d.riemen.NumEdi_riemlang},
            {"NumEdi_D1zu", d.riemen.NumEdi_D1zu}};
}

// Five modules in two languages make ten tests. Within a row the typed numbers differ from one
// another, as in 7, 12 and 125 for the bolt circle, so a swapped member cannot pass by chance.
const ModulFall kModule[] = {
    {"RegularPolygon", 1, "ToolButt_gl_Vieleck",
     {{"Num_nAnzahl", "8"}, {"Num_nChi", "15"}, {"Num_nDurchmesser", "100"}}, NEckLabels, NEckFelder,
     "Diameter D", "Durchmesser D"},
    {"BoltCircle", 2, "ToolButt_Lochkreis", {{"Num_GL_Anzahl", "7"}, {"Num_GL_Chi", "12"}, {"Num_GL_D", "125"}},
     LochkreisLabels, LochkreisFelder, "Diameter D", "Durchmesser D"},
    {"Development", 3, "ToolButt_Abwicklung",
     {{"NumEdit_Abwik_Teilung", "24"}, {"NumEdit_Abwik_D", "80"}, {"NumEdit_Abwik_Alpha", "30"}},
     AbwicklungLabels, AbwicklungFelder, "Diameter D", "Durchmesser D"},
    {"Ellipse", 24, "ToolButt_Ellipse", {{"Num_nInnkreis", "120"}, {"Num_nAlpha", "60"}}, EllipseLabels,
     EllipseFelder, "Diameter D", "Durchmesser D"},
    {"Belt", 27, "ToolButt_Riem", {{"NumEdi_RiemD1", "100"}, {"NumEdi_RiemD2", "200"}, {"NumEdi_RiemL", "500"}},
     RiemenLabels, RiemenFelder, "Diameter D1", "Durchmesser D1"},
};

class GatheredData : public ::testing::TestWithParam<std::tuple<ModulFall, const char*>> {
protected:
    Fenster fenster;
    FakeMeldungen boxen;
};

TEST_P(GatheredData, HoldTheWindowsCaptionsFieldTextsAndValues)
{
    const auto& [fall, sprache] = GetParam();
    // The language is set before the start, so that whatever the start writes already uses it, and
    // once more afterwards together with the label texts, which can only be looked up when the
    // module number is known.
    G.Sprache = sprache;
    ModulStarten(fenster.get(), fall.knopf);
    ASSERT_EQ(G.ModulNr, fall.nr);
    BeschriftungenSetzen(fenster.get(), sprache);
    for (const auto& [feld, text] : fall.tippen)
        Tippen(fenster.get(), feld, QString::fromLatin1(text));

    const DruckDaten d = DruckDatenSammeln(*fenster.get(), Anzeigen(fall.nr));

    // Each label member carries its own label's caption, in the language now.
    const auto labels = fall.labels(d);
    // The checks that follow compare window and data with each other and would also pass if both
    // held the wrong language. This fixed caption ties them to the expected one.
    EXPECT_EQ(labels.front().second, G.Sprache == "EN" ? fall.ersterLabelEn : fall.ersterLabelDe);
    for (const auto& [name, text] : labels)
        EXPECT_EQ(text, Beschriftung(fenster.get(), name)) << name;

    // Each field member carries its own field's text and value.
    for (const auto& [name, feld] : fall.felder(d)) {
        const TNumEdit* e = fenster->Num(QString::fromLatin1(name));
        EXPECT_EQ(feld.Text, e->text().toStdString()) << name;
        // The doubles are compared exactly. The member has to carry the field's own value, not a
        // number read back from its rounded text.
        EXPECT_EQ(feld.Wert, e->Wert()) << name;
    }
    // The typed values arrive as typed (distinct per field, so a member read
    // from the wrong field shows).
    for (const auto& [name, text] : fall.tippen)
        for (const auto& [feldName, feld] : fall.felder(d))
            if (std::string(feldName) == name) {
                EXPECT_EQ(feld.Wert, QString::fromLatin1(text).toDouble()) << name;
                EXPECT_FALSE(feld.Text.empty()) << name;
            }
}

// The prefix is left empty, and the generator joins the row's name and the language, giving names
// such as Belt_EN.
INSTANTIATE_TEST_SUITE_P(, GatheredData,
                         ::testing::Combine(::testing::ValuesIn(kModule), ::testing::Values("DE", "EN")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

class Anbindung : public ::testing::Test {
protected:
    Fenster fenster;
    FakeMeldungen boxen;
};

TEST_F(Anbindung, FigureInputsFollowTheFieldsInTheCurrentAngleUnit)
{
    ModulStarten(fenster.get(), "ToolButt_gl_Vieleck");
    Tippen(fenster.get(), "Num_nAnzahl", "8");
    Tippen(fenster.get(), "Num_nChi", "15");
    DruckDaten d = DruckDatenSammeln(*fenster.get(), Anzeigen(1));
    EXPECT_EQ(d.nEck.figur.anzahl, 8);
    EXPECT_EQ(d.nEck.figur.chi, 15);
    EXPECT_FALSE(d.nEck.figur.chiLeer);
    EXPECT_EQ(d.nEck.figur.vollkreis360, G.Vollkreis360Aktiv != 0);
    // An empty field and an entered 0 both could pass as the number 0, so chiLeer has to tell them
    // apart. The text is cleared directly, without key presses, and the next gathering must see it
    // at once.
    fenster->Num("Num_nChi")->setText(QString());
    d = DruckDatenSammeln(*fenster.get(), Anzeigen(1));
    EXPECT_TRUE(d.nEck.figur.chiLeer);

    ModulStarten(fenster.get(), "ToolButt_Lochkreis");
    Tippen(fenster.get(), "Num_GL_Anzahl", "5");
    Tippen(fenster.get(), "Num_GL_Chi", "-20");
    G.Vollkreis360Aktiv = 0;  // gon: the figure converts, the value passes as entered
    d = DruckDatenSammeln(*fenster.get(), Anzeigen(2));
    EXPECT_EQ(d.lochkreis.figur.anzahl, 5);
    EXPECT_EQ(d.lochkreis.figur.chi, -20);
    EXPECT_FALSE(d.lochkreis.figur.vollkreis360);
}

TEST_F(Anbindung, MemoLinesAndTheOtherModulesFacts)
{
    // The text ends with a line break, yet two lines are expected below: the empty rest after the
    // last break does not count as a line.
    Memo(fenster.get(), "Memo1")->setPlainText("Kopf\nN1 X1 Y2\n");
    Memo(fenster.get(), "Memo_GL")->clear();
    Memo(fenster.get(), "Memo_Be")->setPlainText("a\nb\nc");
    DruckDaten d = DruckDatenSammeln(*fenster.get(), Anzeigen(1));
    EXPECT_EQ(d.nEck.Memo1, (std::vector<std::string>{"Kopf", "N1 X1 Y2"}));
    // Polygon and ellipse write into the same Memo1. Although the request names module 1, the
    // ellipse part is filled as well.
    EXPECT_EQ(d.ellipse.Memo1, d.nEck.Memo1);
    EXPECT_TRUE(d.lochkreis.Memo_GL.empty());
    // Of Memo_Be only the number of lines is checked, three for a, b and c.
    EXPECT_EQ(d.Memo_BeZeilen, 3u);
    EXPECT_FALSE(d.NotebookDruckSichtbar);
    fenster->Widget("NotebookDruck")->show();
    EXPECT_TRUE(DruckDatenSammeln(*fenster.get(), Anzeigen(18)).NotebookDruckSichtbar);
}

// ---------------------------------------------------------------- before a print

TEST_F(Anbindung, PolygonListIsRenewedForAPrintOnlyWhileAResultStands)
{
    ModulStarten(fenster.get(), "ToolButt_gl_Vieleck");
    Tippen(fenster.get(), "Num_nAnzahl", "6");
    Tippen(fenster.get(), "Num_nDurchmesser", "100");
    // Set by hand, because the renewal depends on this mark of a standing result. The last part of
    // the test clears it and expects the old list to stay.
    G.ModulBerechnet = 1;
    // The list as built for 4 corners, then the count changed: stale.
    N_EckKoordinatenListe(1, 4, 0, 100, 0, 0);
    const std::vector<std::string> alt = Zeilen(fenster.get(), "Memo1");
    ASSERT_FALSE(alt.empty());

    // Showing the dialog changes nothing.
    EXPECT_EQ(DruckDatenSammeln(*fenster.get(), Anzeigen(1)).nEck.Memo1, alt);
    EXPECT_EQ(Zeilen(fenster.get(), "Memo1"), alt);

    const DruckDaten d = DruckDatenSammeln(*fenster.get(), Drucken(1));
    ASSERT_FALSE(d.nEck.Memo1.empty());
    EXPECT_NE(d.nEck.Memo1, alt);
    // The heading names the number of corners, so a 6 in it shows that the list was built from the
    // field and not taken over from the one for 4 corners.
    EXPECT_NE(d.nEck.Memo1.front().find("6"), std::string::npos) << d.nEck.Memo1.front();
    EXPECT_EQ(d.nEck.Memo1, Zeilen(fenster.get(), "Memo1"));

    // Without a result the list prints as it stands.
    N_EckKoordinatenListe(1, 4, 0, 100, 0, 0);
    // Both the mark and the diameter are cleared, so no result is left. The count field still says
    // 6, so a list renewed in spite of that would differ from the one for 4 corners.
    G.ModulBerechnet = 0;
    G.N_EckDurchmesser = 0;
    EXPECT_EQ(DruckDatenSammeln(*fenster.get(), Drucken(1)).nEck.Memo1, alt);
}

TEST_F(Anbindung, DevelopmentListIsBuiltForThePageWithCoordinates)
{
    ModulStarten(fenster.get(), "ToolButt_Abwicklung");
    // Twelve divisions have 13 points, as the unrolled edge counts both its start and its end.
    // With the heading that makes the 14 lines expected below.
    Tippen(fenster.get(), "NumEdit_Abwik_Teilung", "12");
    Tippen(fenster.get(), "NumEdit_Abwik_D", "80");
    Tippen(fenster.get(), "NumEdit_Abwik_Alpha", "30");
    Memo(fenster.get(), "Memo_Abwik")->clear();
    EXPECT_TRUE(DruckDatenSammeln(*fenster.get(), Drucken(3, Vollformat)).abwicklung.Memo_Abwik.empty());
    const DruckDaten d = DruckDatenSammeln(*fenster.get(), Drucken(3, MitKoordinaten));
    // A heading and 13 points, the last one the END line.
    ASSERT_EQ(d.abwicklung.Memo_Abwik.size(), 14u);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the line begins with END X.
    EXPECT_EQ(d.abwicklung.Memo_Abwik.back().rfind("END X", 0), 0u) << d.abwicklung.Memo_Abwik.back();
}

TEST_F(Anbindung, EllipseWithCoordinatesFillsEmptyInputsAndBuildsItsList)
{
    ModulStarten(fenster.get(), "ToolButt_Ellipse");
    Tippen(fenster.get(), "Num_nInnkreis", "120");
    Tippen(fenster.get(), "Num_nAlpha", "60");
    // These four are emptied after the diameters were typed, so the gathering has to supply them
    // itself: 360 for the count, and a centre that the first corner's X60 shows to be at 0.
    for (const char* n : {"Num_nAnzahl", "Num_nChi", "NumEdit_nXmitte", "NumEdit_nYmitte"})
        fenster->Num(n)->setText(QString());
    Memo(fenster.get(), "Memo1")->clear();

    // Only the variant with coordinates touches the window.
    DruckDaten d = DruckDatenSammeln(*fenster.get(), Drucken(24, NurGrafik));
    EXPECT_TRUE(d.ellipse.Memo1.empty());
    EXPECT_TRUE(fenster->Num("Num_nAnzahl")->text().isEmpty());

    d = DruckDatenSammeln(*fenster.get(), Drucken(24, MitKoordinaten));
    EXPECT_EQ(fenster->Num("Num_nAnzahl")->Wert(), 360);
    EXPECT_FALSE(fenster->Num("Num_nAnzahl")->text().isEmpty());
    // Heading, 360 corners and the closing line.
    ASSERT_EQ(d.ellipse.Memo1.size(), 362u);
    // The closing line repeats the first corner with its number replaced: everything after the
    // first blank of that line, put behind END. That way the listed outline ends where it began.
    EXPECT_EQ(d.ellipse.Memo1.back(), "END " + d.ellipse.Memo1[1].substr(d.ellipse.Memo1[1].find(' ') + 1));
    // Around the centre (0, 0): the first corner lies on the X axis at D / 2.
    EXPECT_NE(d.ellipse.Memo1[1].find("X60"), std::string::npos) << d.ellipse.Memo1[1];
}

// Each member from its own label or field (the typed and derived values
// differ, so a member read from a neighbour shows), and the sketch's variant
// and marking as the page left them.
TEST_F(Anbindung, TrapezeGathersItsRowsOptionGroupAndSketch)
{
    ModulStarten(fenster.get(), "ToolButt_Trapez");
    ASSERT_EQ(G.ModulNr, ModulTrapez);
    Tippen(fenster.get(), "Num_TR_L1", "10");
    Tippen(fenster.get(), "Num_TR_L2", "6");
    Tippen(fenster.get(), "Num_TR_Breit", "4");
    // Typing the third value and leaving its field is enough to calculate, no button is pressed.
    // The derived texts below exist only after that.
    ASSERT_EQ(G.ModulBerechnet, 1);
    const DruckDaten d = DruckDatenSammeln(*fenster.get(), Anzeigen(ModulTrapez));
    const TrapezDruck& e = d.trapez;
    const std::pair<std::string, const char*> labels[] = {
        {e.label[0], "Label_TR_L1"}, {e.label[1], "Label_Tr_L2"}, {e.label[2], "Label_Tr_Lm"},
        {e.label[3], "Label_Tr_b"},  {e.label[4], "Label_Tr_A"},  {e.umfangLabel, "Label_TR_U"}};
    for (const auto& [text, name] : labels)
        EXPECT_EQ(text, Beschriftung(fenster.get(), name)) << name;
    // With sides 10 and 6 and width 4 the middle line is (10 + 6) / 2 = 8 and the area 8 * 4 = 32.
    // Each side overhangs by (10 - 6) / 2 = 2, so the lower angles are atan(4 / 2) = 63.435 and
    // the upper ones 180 - 63.435 = 116.565. Each leg is sqrt(2 * 2 + 4 * 4) = 4.472, which makes
    // the perimeter 10 + 6 + 2 * 4.472 = 24.944.
    const std::pair<std::string, std::string> texte[] = {
        {e.text[0], "10.000"}, {e.text[1], "6.000"},   {e.text[2], "8.000"},   {e.text[3], "4.000"},
        {e.text[4], "32.000"}, {e.alpha, "63.435"},    {e.beta, "63.435"},     {e.gamma, "116.565"},
        {e.delta, "116.565"},  {e.x1, "2.000"},        {e.x2, "2.000"},        {e.umfang, "24.944"}};
    for (const auto& [text, soll] : texte)
        EXPECT_EQ(text, soll);
    EXPECT_EQ(e.skizzenArt, 1);
    EXPECT_EQ(e.markierung, 0) << "the focus went on to NEW";
    // The marking is read from G at each gathering. The data gathered before keeps its 0, so a
    // second call is needed to see the 4.
    G.MarkierungNr = 4;
    EXPECT_EQ(DruckDatenSammeln(*fenster.get(), Anzeigen(ModulTrapez)).trapez.markierung, 4);
}

// ---------------------------------------------------------------- through the form

class DurchDieForm : public ::testing::Test {
protected:
    // The form is made after the window and owned by it, so no test deletes it. Connecting it sets
    // the hooks the tests use, druckModul and tastenGeaendert among them.
    void SetUp() override
    {
        form = new TForm2(fenster.get());
        DruckFormVerbinden(form);
    }
    Fenster fenster;
    FakeMeldungen boxen;
    TForm2* form = nullptr;  // a child of the window
};

TEST_F(DurchDieForm, EachModuleFindsItsPrintRowAndTheOthersNone)
{
    ASSERT_TRUE(form->druckModul);
    const std::pair<int32_t, const DruckModul*> zeilen[] = {
        {1, &DruckN_Eck},
        {2, &DruckLochkreis},
        {3, &DruckAbwicklung},
        {5, &DruckKreis},
        {6, &DruckKreisring},
        {7, &DruckRechteck},
        {8, &DruckParallelogramm},
        {9, &DruckRechtwinkligesDreieck},
        {10, &DruckBeliebigesDreieck},
        {11, &DruckKreisabschnitt},
        {12, &DruckPrisma},
        {13, &DruckZylinder},
        {14, &DruckHohlzylinder},
        {15, &DruckPyramide},
        {16, &DruckKegel},
        {17, &DruckKugel},
        {18, &DruckEinheitenumrechnung},
        {20, &DruckBeliebigesN_Eck},
        {21, &DruckKreisGerade},
        {23, &DruckTrapez},
        {24, &DruckEllipse},
        {25, &DruckKegelstumpf},
        {26, &DruckPyramidenstumpf},
        {27, &DruckRiemen},
        // The start page, the modules with nothing to print, and numbers no
        // module has.
        {0, nullptr},
        {4, nullptr},
        {19, nullptr},
        {22, nullptr},
        {50, nullptr},
        {100, nullptr},
    };
    // Addresses are compared, so a number has to find the very row object and not one with equal
    // content. Numbers without a row must give null.
    for (const auto& [nr, zeile] : zeilen)
        EXPECT_EQ(form->druckModul(nr), zeile) << nr;
}

TEST_F(DurchDieForm, BoltCirclePrintsTheTypedValuesAndTheFreshList)
{
    // The printed words are read back from the PDF with these tools, so without them there is
    // nothing to compare and the test is skipped, not failed.
    if (!PopplerDa())
        GTEST_SKIP() << "poppler-utils not installed";
    PdfDrucker pdf;
    ModulStarten(fenster.get(), "ToolButt_Lochkreis");
    Tippen(fenster.get(), "Num_GL_Anzahl", "7");
    Tippen(fenster.get(), "Num_GL_D", "125");
    G.ModulBerechnet = 1;
    // The list was built for 7 holes; then the count became 9.
    LochkreisKoordinatenListe(7, 0, 125, 0, 0);
    Tippen(fenster.get(), "Num_GL_Anzahl", "9");
    // Typing the new count may already have touched the list, so the one for 7 holes is written
    // again. The assertion after it makes sure that the list really is stale before the print.
    LochkreisKoordinatenListe(7, 0, 125, 0, 0);
    ASSERT_NE(Memo(fenster.get(), "Memo_GL")->toPlainText().indexOf("7 Bohrungen"), -1);

    // The print command's way: the form shows modally, the user ticks the
    // text option and prints.
    QTimer::singleShot(0, form, [this] {
        form->CheckBoxDrucker1->setChecked(true);
        form->ButtonbeginDrucken->click();
    });
    QTimer::singleShot(30000, form, [this] { form->reject(); });  // never hang
    // The call runs the dialog's own event loop, and the timers queued above fire inside it, so
    // they have to be set before it. If the print never finishes, the second timer rejects the
    // form and this check fails.
    EXPECT_EQ(form->DruckDialogZeigen(), QDialog::Accepted);
    EXPECT_TRUE(boxen.boxen.empty());

    QStringList woerter;
    for (const auto& w : pdf.Woerter())
        woerter << w.text;
    const QString text = woerter.join(' ');
    EXPECT_TRUE(woerter.contains("125.000")) << text.toStdString();
    EXPECT_TRUE(woerter.contains("9")) << text.toStdString();
    EXPECT_NE(text.indexOf("mit 9 Bohrungen"), -1) << text.toStdString();
    // The page must not carry the old heading anywhere, while the line N9 expected next exists
    // only in a list for nine holes.
    EXPECT_EQ(text.indexOf("7 Bohrungen"), -1) << text.toStdString();
    EXPECT_NE(text.indexOf("N9 X"), -1) << text.toStdString();
}

TEST_F(DurchDieForm, BeltPrintsItsResultAtThePrintersScale)
{
    if (!PopplerDa())
        GTEST_SKIP() << "poppler-utils not installed";
    PdfDrucker pdf;
    ModulStarten(fenster.get(), "ToolButt_Riem");
    Tippen(fenster.get(), "NumEdi_RiemD1", "100");
    Tippen(fenster.get(), "NumEdi_D1zu", "2");
    Tippen(fenster.get(), "NumEdi_riemlang", "1500");
    // The ratio 2 makes the second diameter 200. An open belt around 100 and 200 is about 2 * a +
    // pi / 2 * 300 + 100 * 100 / (4 * a) long; with a = 511.937 that is 1023.874 + 471.239 +
    // 4.883, which is 1500 to within rounding.
    ASSERT_EQ(fenster->Num(QStringLiteral("NumEdi_RiemL"))->text(), "511.937");

    // The page's sketch repaints while the form is open and leaves its
    // screen scale behind; the print must not draw with it.
    QTimer::singleShot(0, form, [this] {
        fenster->Komp<TPaintBox>(QStringLiteral("PaintBoxRiem"))->Neuzeichnen();
        // Screen and print share this scale in G. The check proves that the repaint really left
        // its 2.0 there, without which the positions below would show nothing about the print's
        // own scale.
        EXPECT_EQ(G.DruckerPixelMmX, 2.0);
        form->ButtonbeginDrucken->click();
    });
    QTimer::singleShot(30000, form, [this] { form->reject(); });  // never hang
    EXPECT_EQ(form->DruckDialogZeigen(), QDialog::Accepted);
    EXPECT_TRUE(boxen.boxen.empty());

    const auto woerter = pdf.Woerter();
    // Finds a word by text and place, in millimetres from the printable area's corner, hence the
    // margins taken off. Half a millimetre of play is allowed in each direction; a wrong scale
    // would move the words further than that.
    auto an = [&](const char* text, double x, double y) {
        for (const auto& w : woerter)
            if (w.text == QString::fromUtf8(text) && std::abs(w.xMm - kRaender.left() - x) <= 0.5 &&
                std::abs(w.yMm - kRaender.top() - y) <= 0.5)
                return true;
        return false;
    };
    EXPECT_TRUE(an("100.000", 115, 37));
    EXPECT_TRUE(an("200.000", 115, 52));
    EXPECT_TRUE(an("511.937", 115, 67));
    EXPECT_TRUE(an("1500.000", 115, 82));
    EXPECT_TRUE(an("2.000", 115, 112));
}

// A prism typed at 3 decimals, then shown at 2: the paper carries what the
// fields show, its typed rows beside its results alike.
TEST_F(DurchDieForm, BodyPrintsItsRowsAsTheFieldsShowThemAfterARoundingChange)
{
    if (!PopplerDa())
        GTEST_SKIP() << "poppler-utils not installed";
    PdfDrucker pdf;
    fenster->PunktAlsDeziClick(nullptr);
    RundungWaehlen(fenster.get(), 3);
    ModulStarten(fenster.get(), "ToolButt_Prisma");
    Tippen(fenster.get(), "NumEdit_Koerper1", "3.125");
    Tippen(fenster.get(), "NumEdit_Koerper2", "4");
    Tippen(fenster.get(), "NumEdit_Koerper3", "12");
    // The button only receives the focus and is not clicked, so its action does not run and the
    // typed values stay.
    fenster->Widget(QStringLiteral("ButtonKoerperNeu"))->setFocus(Qt::MouseFocusReason);
    Abarbeiten();
    ASSERT_EQ(G.ModulBerechnet, 1);
    RundungWaehlen(fenster.get(), 2);
    Abarbeiten();
    // 3.125 shows as 3.13, but the volume stays 3.125 * 4 * 12 = 150.00; worked out from the
    // rounded side it would be 150.24. The fourth value is the space diagonal, sqrt(9.766 + 16 +
    // 144) = 13.03.
    const char* soll[] = {"3.13", "4.00", "12.00", "13.03", "150.00"};
    for (int z = 1; z <= 5; ++z)
        ASSERT_EQ(fenster->Num(QStringLiteral("NumEdit_Koerper%1").arg(z))->text().toStdString(), soll[z - 1]) << z;

    QTimer::singleShot(0, form, [this] { form->ButtonbeginDrucken->click(); });
    QTimer::singleShot(30000, form, [this] { form->reject(); });  // never hang
    EXPECT_EQ(form->DruckDialogZeigen(), QDialog::Accepted);
    EXPECT_TRUE(boxen.boxen.empty());

    const auto woerter = pdf.Woerter();
    // Row n has its value 7 mm below its top at 10 + 15 n.
    for (int z = 1; z <= 5; ++z)
        EXPECT_LE(Abstand(woerter, soll[z - 1], 115, 17 + 15 * z), 0.5) << soll[z - 1];
    // Also rules out the three-decimal forms, which would appear if the print took the typed rows
    // from an earlier state instead of from the fields.
    for (const auto& w : woerter)
        EXPECT_TRUE(w.text != "3.125" && w.text != "4.000" && w.text != "12.000") << w.text.toStdString();
}

TEST_F(DurchDieForm, HelpButtonAsksForThePrintFormsTopic)
{
    std::vector<std::pair<uint16_t, int32_t>> anfragen;
    const HilfeEreignis vorher = AnwendungOnHelp();
    AnwendungOnHelp() = [&](uint16_t befehl, int32_t daten, bool& callHelp) {
        anfragen.emplace_back(befehl, daten);
        callHelp = false;
        return true;
    };
    form->ButtonDruck_Help->click();
    // Put back before the assertions, since a failing ASSERT returns at once and would leave a
    // handler behind that refers to this test's local list.
    AnwendungOnHelp() = vorher;
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].first, HELP_CONTEXT);
    EXPECT_EQ(anfragen[0].second, 1033);
}

TEST_F(DurchDieForm, StoredKeyValuesRenewTheFunctionKeyMenu)
{
    // Slot i belongs to the menu item whose name is F0 followed by i + 1: slot 1 is F02 and slot
    // 10 is F011. Slot 2 keeps the word leer, and its item F03 has to show an empty text instead
    // of that word.
    G.TastenBelegung.fill("leer");
    G.TastenBelegung[1] = "12.5";
    G.TastenBelegung[10] = "-3";
    ASSERT_TRUE(form->tastenGeaendert);
    // Writing to G alone tells the menu nothing; the items are renewed by this hook.
    form->tastenGeaendert();
    EXPECT_EQ(fenster->Aktion("F02")->text(), "12.5");
    EXPECT_EQ(fenster->Aktion("F03")->text(), "");
    EXPECT_EQ(fenster->Aktion("F011")->text(), "-3");
}

}  // namespace
}  // namespace cf::test
