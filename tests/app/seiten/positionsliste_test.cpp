// The position list page "POS1" and the transfers of the coordinate modules
// through the live window: what each builder gathers from its page, how the
// page opens, keeps and replaces its block, and the title edit.

#include "app/fenster_umgebung.h"

#include "app/fenster/dienste.h"
#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/koordinatenliste.h"
#include "platform/testdienste.h"
#include "widgets/editmenue.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace cf::test {
namespace {

using Zeilen = std::vector<std::string>;

// Converts as Latin-1, which suits the plain ASCII widget names passed here. Captions and expected
// lines with umlauts or a degree sign must go through fromUtf8 or fromStdString instead.
QString N(const char* s) { return QString::fromLatin1(s); }

// Language, separator and rounding as the menus set them; the fields show the
// system's separator, the lists the program's.
void Einstellen(TForm1* f, bool englisch, char trenner, int stellen)
{
    // German is chosen whenever englisch is false, and a stellen other than 2 selects eight
    // decimals. The typed texts of a test have to use the same separator as trenner, because it is
    // set for the system and for the program alike.
    englisch ? f->ENEnglisch1Click(nullptr) : f->DEDei1Click(nullptr);
    SetzeSystemDezimalTrenner(trenner);
    trenner == ',' ? f->KommaAlsDeziClick(nullptr) : f->PunktAlsDeziClick(nullptr);
    stellen == 2 ? f->Runden2Click(nullptr) : f->Runden8Click(nullptr);
    // A failed ASSERT leaves only this helper, so the calling test still runs on and reports its
    // own differences after this one.
    ASSERT_EQ(G.Sprache, englisch ? "EN" : "DE");
    ASSERT_EQ(G.DezimalTrenner, std::string(1, trenner));
}

// Goes through the tool button, so the page's own entry code has run before a test writes its
// fields. Fields, labels and memos are therefore filled after this call.
void Wechseln(TForm1* f, const char* knopf)
{
    f->ToolKnopf(N(knopf))->click();
    Abarbeiten();
}

// What a user typed; the field takes its value from the text.
void Text(TForm1* f, const char* feld, const char* text)
{
    // setText replaces the whole text without sending keys, so it does not raise the signals of a
    // user edit such as textEdited. A misspelt field name is recorded as a failure, but the test
    // continues.
    if (QLineEdit* e = f->Komp<QLineEdit>(N(feld)))
        e->setText(QString::fromUtf8(text));
    else
        ADD_FAILURE() << "no field " << feld;
}

// Captions of our own, so every line shows which label the builder read.
void Beschriften(TForm1* f, std::initializer_list<std::pair<const char*, const char*>> labels)
{
    // Stops at the first label that does not exist; the labels after it in the list then keep the
    // captions of the page.
    for (const auto& [name, text] : labels) {
        QLabel* l = f->Komp<QLabel>(N(name));
        ASSERT_NE(l, nullptr) << name;
        l->setText(QString::fromUtf8(text));
    }
}

void MemoFuellen(TForm1* f, const char* memo, const Zeilen& zeilen)
{
    // Each element becomes one line of the memo, and setPlainText drops what stood there before.
    QStringList t;
    for (const std::string& z : zeilen)
        t << QString::fromStdString(z);
    f->Komp<QPlainTextEdit>(N(memo))->setPlainText(t.join(QLatin1Char('\n')));
}

std::string FeldText(TForm1* f, const char* feld) { return f->Num(N(feld))->text().toStdString(); }
QLineEdit* Titel(TForm1* f) { return f->Komp<QLineEdit>(QStringLiteral("Edi_POS_oben1")); }
QTextEdit* Liste(TForm1* f) { return f->Komp<QTextEdit>(QStringLiteral("RichEdi_POS")); }
bool Gedrueckt(TForm1* f, const char* knopf) { return f->ToolKnopf(N(knopf))->isChecked(); }

// "{Feld}" in an expected line stands for the text that field shows after the
// transfer (the rounding menu re-formats some fields, a module's own view
// fills others); everything else is literal.
Zeilen Einsetzen(TForm1* f, Zeilen soll)
{
    // In "L15 = {Num_GL_D}" the brace opens at 6 and closes at 15, so substr(7, 8) gives the field
    // name and ten characters are replaced. The search restarts at the front until no brace is
    // left, so one line may hold several fields. Each "{" needs its "}", and no field text may
    // contain a "{".
    for (std::string& z : soll)
        for (size_t auf = z.find('{'); auf != std::string::npos; auf = z.find('{')) {
            const size_t zu = z.find('}', auf);
            const std::string feld = z.substr(auf + 1, zu - auf - 1);
            z.replace(auf, zu - auf + 1, f->Num(QString::fromStdString(feld))->text().toStdString());
        }
    return soll;
}

// Line by line, so a failure names the first line that differs.
void ZeilenVergleichen(const Zeilen& ist, const Zeilen& soll)
{
    for (size_t i = 0; i < std::max(ist.size(), soll.size()); ++i)
        EXPECT_EQ(i < ist.size() ? ist[i] : "<missing>", i < soll.size() ? soll[i] : "<none>") << "line " << i;
}

// What every transfer leaves behind.
void TransferPruefen(TForm1* f, const Zeilen& sollMitFeldern)
{
    // Reads the fields at this moment, so it has to be called after the builder has run and its
    // events are processed. Called earlier, the placeholders would take texts that the transfer
    // may still change.
    const Zeilen soll = Einsetzen(f, sollMitFeldern);
    ZeilenVergleichen(PositionslisteZeilen(), soll);
    // Guards the front() below, which is undefined on an empty vector.
    ASSERT_FALSE(soll.empty());
    // The title edit and the first line of the list are two views of the same text, so both must
    // agree after a transfer.
    EXPECT_EQ(Titel(f)->text().toStdString(), soll.front());
    EXPECT_EQ(G.ModulNr, ModulPositionsliste);
    EXPECT_EQ(G.ViewerHatDaten, 1);
    EXPECT_EQ(f->NotebookHaupt->ActivePage(), QStringLiteral("POS1"));
    EXPECT_TRUE(f->NotebookHaupt->isVisible());
    EXPECT_TRUE(Gedrueckt(f, "ToolButt_POSLISTE"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcuform Ultro 10.5 - Viewer"));
    EXPECT_EQ(QApplication::focusWidget(), Titel(f));
}

// ---- Bolt circle ------------------------------------------------------------

struct LochkreisFall {
    // Becomes the suffix of the generated test name, so it has to be unique and made of letters
    // and digits only.
    const char* name;
    bool englisch;
    char trenner;
    int stellen;
    // Picks one of the two numbering radio buttons; with false the expected point lines start at
    // "X" without "N1 ".
    bool nummeriert;
    // Whether the angle field is visible when the builder runs. If it is hidden, its line is left
    // out altogether and no blank takes its place, so the lines below move up by one.
    bool teilungSichtbar;
    Zeilen soll;
};

// Both circles have radius 50, four holes and a start angle of 0. Around 12.5 / 0 this gives X
// 62.5, Y 50, X -37.5 and Y -50 in turn; with the centre at Y -7.25 the second hole lies at 50 -
// 7.25 = 42.75 and the fourth at -57.25. The second case takes the field lines from the window,
// since choosing eight decimals may re-format them.
const LochkreisFall LochkreisFaelle[] = {
    {"DeutschKommaZweiNummeriert", false, ',', 2, true, true,
     {"Regelmäßiger Lochkreis", "", "", "L15 = 100,000", "LAlpha = 90,000", "", "L14 = 0,0000", "LAnzahl = 4", "",
      "", "L3 = 12,500", "L2 = 0", "", "", "Ein Regelmäßiger Lochkreis mit 4 Bohrungen", "N1 X62,50 Y0,00",
      "N2 X12,50 Y50,00", "N3 X-37,50 Y0,00", "N4 X12,50 Y-50,00"}},
    {"EnglischPunktAchtOhneNummernTeilungVerborgen", true, '.', 8, false, false,
     {"Regular bolt circle", "", "", "L15 = {Num_GL_D}", "", "L14 = {Num_GL_Chi}", "LAnzahl = 4", "", "",
      "L3 = {NumEdit_GL_X}", "L2 = {NumEdit_GL_Y}", "", "", "A regular bolt circle with 4 holes",
      "X62.50000000 Y-7.25000000", "X12.50000000 Y42.75000000", "X-37.50000000 Y-7.25000000",
      "X12.50000000 Y-57.25000000"}},
};

class LochkreisTransfer : public ::testing::TestWithParam<LochkreisFall> {};

TEST_P(LochkreisTransfer, LiestSeiteUndListeAusDemFenster)
{
    // Order of the steps: settings, module, fields, captions, visibility, builder. The captions
    // are replaced after the fields are processed, so that the builder meets these and not the
    // page's own.
    const LochkreisFall& c = GetParam();
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), c.englisch, c.trenner, c.stellen);
    Wechseln(f.get(), "ToolButt_Lochkreis");
    f->Komp<QAbstractButton>(N(c.nummeriert ? "RadioBut_GL_Ein" : "RadioBut_GL_Aus"))->setChecked(true);
    const bool komma = c.trenner == ',';
    Text(f.get(), "Num_GL_Anzahl", "4");
    Text(f.get(), "Num_GL_Chi", komma ? "0,0000" : "0.0000");
    Text(f.get(), "Num_GL_D", komma ? "100,000" : "100.000");
    Text(f.get(), "Num_GL_Alpha", komma ? "90,000" : "90.000");
    Text(f.get(), "NumEdit_GL_X", komma ? "12,500" : "12.500");
    // An empty offset counts as 0.
    Text(f.get(), "NumEdit_GL_Y", komma ? "" : "-7.250");
    Abarbeiten();
    Beschriften(f.get(), {{"Label15", "L15"}, {"Label_GL_Alpha", "LAlpha"}, {"Label_GL_14", "L14"},
                          {"Label_GL_Anzahl", "LAnzahl"}, {"Label3", "L3"}, {"Label2", "L2"}});
    // Set last, directly before the builder, because the visibility of this field decides whether
    // the angle line appears.
    f->Zeigen(QStringLiteral("Num_GL_Alpha"), c.teilungSichtbar);

    // Calls the builder directly instead of clicking the carry button, so a failure points to the
    // gathering of the values and not to the button's connection.
    PosListeLochkreis();
    Abarbeiten();

    TransferPruefen(f.get(), c.soll);
    EXPECT_TRUE(f->LaufzeitButtons().empty()) << "the module is reset";
    EXPECT_FALSE(Gedrueckt(f.get(), "ToolButt_Lochkreis"));
    if (komma) {
        // The list shows "L2 = 0" for this field, but that zero must not be written back into the
        // edit.
        EXPECT_EQ(FeldText(f.get(), "NumEdit_GL_Y"), "") << "the empty offset field stays empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, LochkreisTransfer, ::testing::ValuesIn(LochkreisFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Regular polygon and ellipse -------------------------------------------------

TEST(RegVieleckTransfer, VieleckMitKoerperUndNeuerListe)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), false, ',', 2);
    Wechseln(f.get(), "ToolButt_gl_Vieleck");
    // The values describe one square in a circle of diameter 100: side and inner circle are 100 *
    // sin 45° = 70.711, and the area is 4 * 50 * 50 / 2 = 5000. With the length 2 the expected
    // volume is 10000.00.
    Text(f.get(), "Num_nAnzahl", "4");
    Text(f.get(), "Num_nChi", "0,0000");
    Text(f.get(), "Num_nDurchmesser", "100,000");
    Text(f.get(), "Num_nInnkreis", "70,711");
    Text(f.get(), "Num_nAlpha", "90,000");
    Text(f.get(), "Num_nSehne", "70,711");
    Text(f.get(), "Num_nFlaeche", "5000,000");
    Text(f.get(), "NumEdi_Lang_Neck", "2,00");
    Text(f.get(), "NumEdit_nXmitte", "-5,000");
    // Left empty on purpose: the list must show "L13 = 0" and the points must be laid out around Y
    // = 0.
    Text(f.get(), "NumEdit_nYmitte", "");
    // A marker that must not turn up again. With a diameter given, the builder has to produce a
    // new list instead of carrying over the memo.
    MemoFuellen(f.get(), "Memo1", {"an old list"});
    Abarbeiten();
    Beschriften(f.get(), {{"Label_nek_D", "LD"}, {"Label_nek_1", "L1"}, {"Label_nek_2", "L2"}, {"Label_nek_3", "L3"},
                          {"Label_nek_4", "L4"}, {"Label_Neck1", "LChi"}, {"LabelAnzahl_N", "LN"},
                          {"Label_Lang_n", "LLang"}, {"Label12", "L12"}, {"Label13", "L13"}});
    // Precondition for the expected lines: they name G3 and run counterclockwise from X45 to Y50.
    // The test does not set the direction itself, so a different preselection stops here rather
    // than as a row of wrong points.
    ASSERT_TRUE(f->Komp<QAbstractButton>(QStringLiteral("SpeedB_G3"))->isChecked());

    PosListeRegVieleck();
    Abarbeiten();

    // The centre X of -5 shifts each point, so the first corner is 50 - 5 = 45 and the third is
    // -50 - 5 = -55. The volume line follows the length line directly.
    TransferPruefen(f.get(), {"Regelmäßiges Vieleck mit 4 Ecken", "", "", "LD = 100,000", "L1 = 70,711",
                              "L2 = 90,000", "L3 = 70,711", "L4 = 5000,000", "", "LChi = 0,0000", "LN = 4", "", "", "",
                              "LLang = 2,00", "Volumen des Körpers = 10000,00", "", "",
                              "__________________________________", "", "", "L12 = -5,000", "L13 = 0", "", "",
                              "Regelmäßiges Vieleck mit 4 Ecken", "Gegen Uhrzeigersinn ( G3 )", "N1 X45,00 Y0,00",
                              "N2 X-5,00 Y50,00", "N3 X-55,00 Y0,00", "N4 X-5,00 Y-50,00"});
    EXPECT_TRUE(f->LaufzeitButtons().empty());
}

TEST(RegVieleckTransfer, OhneDurchmesserBleibtDieListeWieSieIst)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), true, '.', 8);
    Wechseln(f.get(), "ToolButt_gl_Vieleck");
    Text(f.get(), "Num_nAnzahl", "6");
    // Without a diameter there is nothing to compute points from, so the memo's lines are carried
    // over unchanged as the end of the list.
    Text(f.get(), "Num_nDurchmesser", "");
    MemoFuellen(f.get(), "Memo1", {"kept line 1", "kept line 2"});
    Abarbeiten();
    PosListeRegVieleck();
    Abarbeiten();
    const Zeilen z = PositionslisteZeilen();
    // Makes z.end() - 2 below valid; with fewer than two lines the iterator would leave the
    // vector.
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z.front(), "Regular polygon with 6 sides");
    EXPECT_EQ(Zeilen(z.end() - 2, z.end()), (Zeilen{"kept line 1", "kept line 2"}));
    for (const std::string& zeile : z)
        EXPECT_EQ(zeile.find("Volume"), std::string::npos) << "no body length, no volume";
}

TEST(RegVieleckTransfer, EllipseOhneNummernMitNeuerListe)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), true, '.', 8);
    Wechseln(f.get(), "ToolButt_Ellipse");
    f->Komp<QAbstractButton>(QStringLiteral("RadioButton1"))->setChecked(true);  // numbering off
    Text(f.get(), "Num_nAnzahl", "20");
    Text(f.get(), "Num_nChi", "0.0000");
    // The two axis fields hold full axes, not half ones: the volume cases compute the area for 10
    // and 4 as pi * 5 * 2.
    Text(f.get(), "Num_nInnkreis", "100.000");
    Text(f.get(), "Num_nAlpha", "50.000");
    Text(f.get(), "NumEdit_nXmitte", "1.000");
    Text(f.get(), "NumEdit_nYmitte", "2.000");
    Abarbeiten();
    G.ModulBerechnet = 1;
    Beschriften(f.get(), {{"Label_elly1", "E1"}, {"Label_elly2", "E2"}, {"Label_elly3", "E3"}, {"Label_nek_4", "L4"},
                          {"Label_Neck1", "LChi"}, {"LabelAnzahl_N", "LN"}, {"Label12", "L12"}, {"Label13", "L13"}});
    // Must mirror the settings made above, namely eight decimals, point, no numbers and English.
    // If one of them is changed alone, the expected list no longer fits the window.
    ListenFormat format;
    format.kommastellen = 8;
    format.trenner = '.';
    format.nummeriert = false;
    format.sprache = "EN";
    // The expected points come from the module's own list function with the values typed above.
    // This test therefore checks which values the builder passes on, not the arithmetic of the
    // ellipse.
    const Zeilen liste = EllipseListenZeilen(1, 20, 0, 100, 50, 1, 2, format);
    // Two lines more than the 20 points; the count is checked first so that a wrong list does not
    // serve as the expectation.
    ASSERT_EQ(liste.size(), 22u);

    PosListeRegVieleck();
    Abarbeiten();

    Zeilen soll = {"Ellipse through 20 points", "", "", "E1 = {Num_nInnkreis}", "E2 = {Num_nAlpha}",
                   "E3 = {Num_nSehne}", "L4 = {Num_nFlaeche}", "", "LChi = {Num_nChi}", "LN = 20", "", "",
                   "L12 = {NumEdit_nXmitte}", "L13 = {NumEdit_nYmitte}", "", ""};
    // The point list follows the two blank lines directly. No length or volume line is expected,
    // as the test enters no body length.
    soll.insert(soll.end(), liste.begin(), liste.end());
    TransferPruefen(f.get(), soll);
}

// ---- Development -------------------------------------------------------------------

TEST(AbwicklungTransfer, ZeigtDenTextUndKopiertDieNeueListe)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), false, ',', 2);
    Wechseln(f.get(), "ToolButt_Abwicklung");
    Text(f.get(), "NumEdit_Abwik_Teilung", "4");
    Text(f.get(), "Num_ChiAbwik", "90,000");
    Text(f.get(), "NumEdit_Abwik_D", "100,000");
    Text(f.get(), "NumEdit_Abwik_Alpha", "30,000");
    // Must be gone after the transfer: the first memo line checked below is the heading of the new
    // list.
    MemoFuellen(f.get(), "Memo_Abwik", {"an old list"});
    Abarbeiten();
    Beschriften(f.get(), {{"Label7", "L7"}, {"Label6", "L6"}, {"Label_Abwik_Hoehe", "LU"}, {"Label4", "LH"},
                          {"Label5", "Start"}, {"Label_Anzahl_Abwik", "LT"}});
    PosListeAbwicklung();
    Abarbeiten();

    // Read after the transfer, because the builder also fills the memo. A division of 4 gives five
    // points, since the closing edge is listed too, and the heading makes six lines. The same
    // lines are then expected at the end of the position list.
    const Zeilen memo = MemoZeilen("Memo_Abwik");
    ASSERT_EQ(memo.size(), 6u) << "heading and 4 + 1 points";
    EXPECT_EQ(memo.front(), "Eine Abwicklung mit einer 4 Teilung");
    // Circumference and height are not typed by the test, so their lines take what the fields show
    // after the transfer.
    Zeilen soll = {"Zylinderabwicklung", "", "", "L7 = 100,000", "L6 = 30,000", "LU = {NumEdit_Abwik_Umfang}",
                   "LH = {NumEdit_Abwik_Hoehe}",
                   "", "Start in ° = 90,000", "LT = 4", "", ""};
    soll.insert(soll.end(), memo.begin(), memo.end());
    TransferPruefen(f.get(), soll);
}

// ---- Arbitrary polygon ---------------------------------------------------------------

void QuadratEintragen(TForm1* f, bool komma = true)
{
    G.BVieleckAnzahl = 5;  // four corners and the closing copy of the first
    // Entry k describes the line from corner k to corner k + 1, and the list prints it behind the
    // corner where the line ends. So N2 shows entry 1 with 0°, N5 shows entry 4 with 270°, and N1
    // has no line and is marked as the starting point.
    const double winkel[] = {0, 90, 180, 270};
    for (int k = 1; k <= 4; ++k) {
        G.BVieleckEcken[k].Len = 10;
        G.BVieleckEcken[k].Angle = winkel[k - 1];
    }
    // These texts keep the comma even for the English case. The builder copies them as they stand
    // and formats only the length and angle it adds behind them.
    MemoFuellen(f, "Memo_Be",
                {"N1 X0,00 Y0,00", "N2 X10,00 Y0,00", "N3 X10,00 Y10,00", "N4 X0,00 Y10,00", "N5 X0,00 Y0,00"});
    // Turns "100,000" into "100.000" for the point setting. Each text passed in needs a comma,
    // because replace throws when find returns npos.
    auto zahl = [komma](const char* text) {
        std::string t = text;
        if (!komma)
            t.replace(t.find(','), 1, ".");
        return t;
    };
    Text(f, "NumEdit_Flaeche", zahl("100,000").c_str());
    Text(f, "NumEdit_Gesmtumfang", zahl("40,000").c_str());
    Text(f, "NumEdit_BL_Laenge", zahl("10,000").c_str());
    Text(f, "NumEdit_BL_Hoehe", zahl("10,000").c_str());
    Text(f, "NumEdit_BL_Flaeche", zahl("100,000").c_str());
    Text(f, "NumEdi_Bneck", zahl("3,00").c_str());
    Abarbeiten();
    // Labels 35 and 36 bring their own colon because the builder adds none to them. For the labels
    // of the bounding rectangle it adds one itself, as "L29 : " in the German list and "L29: " in
    // the English one.
    Beschriften(f, {{"Label35", "L35:"}, {"Label36", "L36:"}, {"Label27", "L27"}, {"Label28", "L28"},
                    {"Label29", "L29"}, {"Label_Bneck", "LB"}});
}

TEST(BVieleckTransfer, OhneRuecksetzenMitStreckenUndVolumen)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), false, ',', 2);
    Wechseln(f.get(), "ToolButt_beliebigVieleck");
    QuadratEintragen(f.get());

    PosListeBVieleck();
    Abarbeiten();

    // The volume is 100 * 3 = 300, shown with the two decimals of the rounding menu, while the
    // field lines keep their three decimals as typed.
    TransferPruefen(f.get(), {"Beliebiges Vieleck mit 4 Ecken", "", "", "N1 X0,00 Y0,00 ..... ( Startpunkt )",
                              "N2 X10,00 Y0,00 ..... Länge der Linie: 10,00 ..... Winkel: 0,00°",
                              "N3 X10,00 Y10,00 ..... Länge der Linie: 10,00 ..... Winkel: 90,00°",
                              "N4 X0,00 Y10,00 ..... Länge der Linie: 10,00 ..... Winkel: 180,00°",
                              "N5 X0,00 Y0,00 ..... Länge der Linie: 10,00 ..... Winkel: 270,00°", "", "",
                              "L35: 100,000", "L36: 40,000", "", "", "Umgebendes Rechteck:",
                              "------------------------", "L27 : 10,000", "L28 : 10,000", "L29 : 100,000", "",
                              "__________________________________", "", "LB = 3,00", "Volumen des Körpers = 300,00",
                              ""});
    // The corner table and the page keep their state; only the button comes up.
    EXPECT_EQ(G.BVieleckAnzahl, 5);
    // Unlike the bolt circle and the regular polygon, this module is not reset by a transfer: the
    // corners, the memo and the length stay for further work.
    EXPECT_EQ(MemoZeilen("Memo_Be").size(), 5u);
    EXPECT_EQ(FeldText(f.get(), "NumEdi_Bneck"), "3,00");
    EXPECT_FALSE(Gedrueckt(f.get(), "ToolButt_beliebigVieleck"));
}

TEST(BVieleckTransfer, EnglischPunktAchtStellen)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), true, '.', 8);
    Wechseln(f.get(), "ToolButt_beliebigVieleck");
    QuadratEintragen(f.get(), false);
    // Removes the length that QuadratEintragen entered. The rule, the length line and the volume
    // line then disappear together, and the list ends with the rectangle's area.
    Text(f.get(), "NumEdi_Bneck", "");

    PosListeBVieleck();
    Abarbeiten();

    const Zeilen z = PositionslisteZeilen();
    // Covers the fixed indices below; the highest one from the front is 5 and the one from the
    // back is size() - 5.
    ASSERT_GE(z.size(), 8u);
    EXPECT_EQ(z[0], "Any polygon with 4 corners");
    EXPECT_EQ(z[3], "N1 X0,00 Y0,00 ..... ( starting point )");
    EXPECT_EQ(z[5], "N3 X10,00 Y10,00 ..... length of the line: 10.00000000 ..... angle: 90.00000000°");
    EXPECT_EQ(z.back(), "L29: " + FeldText(f.get(), "NumEdit_BL_Flaeche")) << "no body length, no volume";
    // Counted from the end: the area, height and length of the rectangle, the dashes, then this
    // heading as the fifth line.
    EXPECT_EQ(z[z.size() - 5], "Bounding rectangle:");
}

// ---- The page ------------------------------------------------------------------------

class Seite : public ::testing::TestWithParam<bool> {};

TEST_P(Seite, VorDerErstenUebertragungOhneDaten)
{
    const bool englisch = GetParam();
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), englisch, '.', 2);
    // Whatever stood in the page before is replaced.
    Titel(f.get())->setText(QStringLiteral("old"));
    // Put in before the page is opened, so the check for an empty list proves that entering clears
    // it.
    Liste(f.get())->setPlainText(QStringLiteral("old\nlines"));
    Wechseln(f.get(), "ToolButt_POSLISTE");

    // The space at the end belongs to the notice in both languages.
    EXPECT_EQ(Titel(f.get())->text().toStdString(), englisch ? "There is no data! " : "Es liegen keine Daten vor! ");
    EXPECT_TRUE(PositionslisteZeilen().empty());
    EXPECT_EQ(G.ModulNr, ModulPositionsliste);
    // Stays 0 until a builder has carried something over; TransferPruefen expects 1 afterwards.
    EXPECT_EQ(G.ViewerHatDaten, 0);
    EXPECT_TRUE(Gedrueckt(f.get(), "ToolButt_POSLISTE"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calcuform Ultro 10.5 - Viewer"));
    EXPECT_EQ(QApplication::focusWidget(), Titel(f.get()));

    // The notice is selected on entry: a title typed at once replaces it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bracket"));
    // The typed word must stand alone. If the notice were not selected, "Bracket" would be added
    // to it.
    Abarbeiten();
    EXPECT_EQ(Titel(f.get())->text(), QStringLiteral("Bracket"));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Seite, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Englisch" : "Deutsch"); });

TEST(PositionslisteSeite, TextInFesterBreiteOhneUmbruchZwischenDenLeisten)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Wechseln(f.get(), "ToolButt_POSLISTE");
    QTextEdit* r = Liste(f.get());
    EXPECT_EQ(r->lineWrapMode(), QTextEdit::NoWrap);
    // QFontInfo describes the font actually found on the system, not the one asked for, so a
    // silent substitute would fail here.
    EXPECT_TRUE(QFontInfo(r->font()).fixedPitch());
    EXPECT_EQ(QFontInfo(r->font()).family(), QStringLiteral("Liberation Mono"));

    // Looks up the widgets and reads their sizes anew on each call, so the same rules can be
    // checked before and after the window is resized.
    auto pruefen = [&] {
        QWidget* nb = f->Widget(QStringLiteral("Notebook_POS"));
        QWidget* oben = f->Widget(QStringLiteral("Panel_POS1"));
        QWidget* unten = f->Widget(QStringLiteral("StatusBarPOS"));
        QWidget* rechts = f->Widget(QStringLiteral("Panel_POSrechts"));
        // The width is the notebook's own, so this line fixes the origin and the height: 60 pixels
        // less than the main notebook.
        EXPECT_EQ(nb->geometry(), QRect(0, 0, nb->width(), f->NotebookHaupt->height() - 60));
        EXPECT_EQ(oben->height(), 73);
        EXPECT_EQ(unten->height(), 4);
        // The list gets what the two bars leave. With a notebook 500 high it starts at 73 and is
        // 500 - 73 - 4 = 423 high.
        EXPECT_EQ(r->geometry(), QRect(0, 73, nb->width() - rechts->width(), nb->height() - 73 - 4));
        // QRect::bottom() is the last row inside, 495 in a notebook of 500, so the status bar
        // starts one row below it, at 496.
        EXPECT_EQ(unten->y(), r->geometry().bottom() + 1);
        EXPECT_TRUE(r->isVisible());
    };
    pruefen();
    // The page grows with the window: the notebook takes the height below the tool bar.
    f->resize(f->width() + 100, f->height() + 200);
    Abarbeiten();
    EXPECT_EQ(f->NotebookHaupt->height(), f->Zentrum()->height() - f->ToolBar1->height());
    pruefen();
}

TEST(PositionslisteSeite, NochmalOeffnenAendertNichts)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Wechseln(f.get(), "ToolButt_POSLISTE");
    QTextEdit* r = Liste(f.get());
    // An unlikely geometry as a marker: if opening the page again ran its layout, these numbers
    // would be overwritten.
    r->setGeometry(5, 6, 70, 80);
    Titel(f.get())->setText(QStringLiteral("typed before any transfer"));
    r->setPlainText(QStringLiteral("a line"));
    Wechseln(f.get(), "ToolButt_POSLISTE");
    // The menu entry is the second way to the page and must be just as harmless as the tool button
    // when the page is already open.
    f->Aktion(QStringLiteral("Viewer1"))->trigger();
    Abarbeiten();
    EXPECT_EQ(r->geometry(), QRect(5, 6, 70, 80)) << "not even the layout";
    EXPECT_EQ(Titel(f.get())->text(), QStringLiteral("typed before any transfer"));
    EXPECT_EQ(PositionslisteZeilen(), Zeilen{"a line"});
    // A checkable button would come up on a second click, so the page has to keep it pressed.
    EXPECT_TRUE(Gedrueckt(f.get(), "ToolButt_POSLISTE"));
}

// Keeps the rule the page relies on: the first line of a block repeats its title. The callers
// start rest with two empty lines, as the builders do.
PosBlock Block(const std::string& titel, const Zeilen& rest)
{
    PosBlock b;
    b.Titel = titel;
    b.Zeilen = {titel};
    b.Zeilen.insert(b.Zeilen.end(), rest.begin(), rest.end());
    return b;
}

TEST(PositionslisteSeite, ZweiteUebertragungErsetztDieErste)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), false, ',', 2);
    Wechseln(f.get(), "ToolButt_beliebigVieleck");
    QuadratEintragen(f.get());
    PosListeBVieleck();
    Abarbeiten();
    // Makes sure the first block is long, so that remains of it would show below the shorter
    // second one.
    ASSERT_GT(PositionslisteZeilen().size(), 20u);

    Wechseln(f.get(), "ToolButt_Lochkreis");
    // An empty diameter makes the builder carry over the memo, which gives the second block an end
    // that is easy to recognise.
    Text(f.get(), "Num_GL_D", "");
    MemoFuellen(f.get(), "Memo_GL", {"M1", "M2"});
    Abarbeiten();
    PosListeLochkreis();
    Abarbeiten();
    const Zeilen z = PositionslisteZeilen();
    EXPECT_EQ(z.front(), "Regelmäßiger Lochkreis");
    EXPECT_EQ(Zeilen(z.end() - 2, z.end()), (Zeilen{"M1", "M2"})) << "no diameter: the memo as it stands";
    for (const std::string& zeile : z)
        EXPECT_EQ(zeile.find("Vieleck"), std::string::npos) << zeile;
}

TEST(PositionslisteSeite, LangerTitelBleibtGanzUndNurTippenIstBegrenzt)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    // 80 characters lie above the typing limit of 70. A plain QLineEdit::setMaxLength would cut
    // such a title when it is set, so the limit may act on input only.
    const std::string lang(80, 'T');
    PosBlockUebertragen(Block(lang, {"", "", "rest"}));
    Abarbeiten();
    QLineEdit* t = Titel(f.get());
    EXPECT_EQ(t->text().toStdString(), lang);
    EXPECT_EQ(PositionslisteZeilen(), (Zeilen{lang, "", "", "rest"}));

    // A full edit takes no further character, but a longer title can still be shortened.
    t->setFocus();
    t->end(false);
    QTest::keyClick(t, Qt::Key_A);
    EXPECT_EQ(t->text().size(), 80);
    // Shortening must work although 79 is still above the limit; a check on the resulting length
    // alone would refuse it. The first line of the list follows at once.
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(PositionslisteZeilen().front(), std::string(79, 'T'));

    // Below the limit typing goes on up to 70 characters.
    t->setText(QString(68, QLatin1Char('x')));
    t->end(false);
    // 68 characters leave room for two more, so "a" and "b" are taken and "c" and "d" are dropped.
    QTest::keyClicks(t, QStringLiteral("abcd"));
    EXPECT_EQ(t->text(), QString(68, QLatin1Char('x')) + QStringLiteral("ab"));
    EXPECT_EQ(PositionslisteZeilen(), (Zeilen{std::string(68, 'x') + "ab", "", "", "rest"}));
}

// Pasting through the title's context menu keeps the same limit as the keys:
// one line, at most 70 characters.
TEST(PositionslisteSeite, EinfuegenAusDemKontextmenueIstBegrenzt)
{
    FakeMeldungen boxen;
    Fenster f;
    PosBlockUebertragen(Block("", {"", "", "rest"}));
    Abarbeiten();
    QLineEdit* t = Titel(f.get());
    t->setText(QStringLiteral("ab"));
    t->end(false);
    // With "ab" already there, 70 - 2 = 68 of the 80 characters fit. The line break and the second
    // line must not get in at all.
    QApplication::clipboard()->setText(QString(80, QLatin1Char('x')) + QStringLiteral("\nzweite Zeile"));
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(2, 2), t->mapToGlobal(QPoint(2, 2)));
    // The event is delivered directly and has to return with the menu still open, because the test
    // goes on to look it up as a child of the edit.
    QApplication::sendEvent(t, &klick);
    auto* menue = t->findChild<QMenu*>();
    ASSERT_NE(menue, nullptr);
    // Finds the entry by its kind and not by its caption, so the test does not depend on the
    // language.
    QAction* einfuegen = EditMenuePunkt(menue, EditPunkt::Einfuegen);
    ASSERT_NE(einfuegen, nullptr);
    einfuegen->trigger();
    menue->close();
    EXPECT_EQ(t->text(), QStringLiteral("ab") + QString(68, QLatin1Char('x')));
    EXPECT_EQ(PositionslisteZeilen().front(), "ab" + std::string(68, 'x'));
}

TEST(PositionslisteSeite, TitelLoeschenLaesstEineLeereErsteZeile)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    PosBlockUebertragen(Block("Titel", {"", "", "z3", "z4"}));
    Abarbeiten();
    QLineEdit* t = Titel(f.get());
    t->setFocus();
    // Selecting everything and deleting is the hardest case for the first line: it must become
    // empty but not vanish, or "z3" would move up and the next title would overwrite a line of the
    // block.
    QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(t, Qt::Key_Delete);
    EXPECT_EQ(t->text(), QString());
    EXPECT_EQ(PositionslisteZeilen(), (Zeilen{"", "", "", "z3", "z4"}));
    QTest::keyClicks(t, QStringLiteral("Neu"));
    EXPECT_EQ(PositionslisteZeilen(), (Zeilen{"Neu", "", "", "z3", "z4"}));
}

TEST(PositionslisteSeite, WegUndZurueckBehaeltDieAenderungen)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    Einstellen(f.get(), false, '.', 2);
    PosBlockUebertragen(Block("Titel", {"", "", "z3"}));
    Abarbeiten();
    QLineEdit* t = Titel(f.get());
    t->setFocus();
    // Typed at the end of the title, so giving the edit the focus must not select its text. This
    // differs from the notice of the empty page, which the first key replaces.
    QTest::keyClicks(t, QStringLiteral(" 2"));
    QTextEdit* r = Liste(f.get());
    r->moveCursor(QTextCursor::End);
    // The line break splits the input: " edited" extends the last line and "added" becomes a new
    // one, so both a changed and an added line are kept under test.
    r->insertPlainText(QStringLiteral(" edited\nadded"));
    const Zeilen vorher = PositionslisteZeilen();
    ASSERT_EQ(vorher, (Zeilen{"Titel 2", "", "", "z3 edited", "added"}));

    Wechseln(f.get(), "ToolButt_Kreis");
    ASSERT_EQ(G.ModulNr, 5);
    // Once a transfer has taken place, returning must not put in the "no data" notice, and it must
    // not restore the block as first carried over either.
    Wechseln(f.get(), "ToolButt_POSLISTE");
    EXPECT_EQ(PositionslisteZeilen(), vorher);
    EXPECT_EQ(t->text(), QStringLiteral("Titel 2"));
}

// ---- Module switches with transfers in between --------------------------------------------

struct KoordinatenModul {
    // The number expected in G.ModulNr while the module is open, and also the test parameter.
    int nr;
    const char* knopf;
    void (*builder)();
    // Names of the buttons the module creates at run time. They must exist while it is open and be
    // gone once the list is shown.
    std::set<std::string> buttons;
};

const std::vector<KoordinatenModul>& KoordinatenModule()
{
    // Built once on first use and returned by reference, so pointers into the vector stay valid
    // for the whole run.
    static const std::vector<KoordinatenModul> m = {
        {1, "ToolButt_gl_Vieleck", &PosListeRegVieleck, {"Button_nNeu", "Button_nGrafik", "Button_nText", "Button_nX_Y"}},
        {2, "ToolButt_Lochkreis", &PosListeLochkreis,
         {"Button_GL_Neu", "Button_GL_Grafik", "Button_GL_Text", "ButtonXY_GL_Lochkreis"}},
        {3, "ToolButt_Abwicklung", &PosListeAbwicklung,
         {"Button_AbwicklungZeigen", "Button_Text_Abwik", "Button_Grafik_Abwik", "Button_Neu_Abwik"}},
        {20, "ToolButt_beliebigVieleck", &PosListeBVieleck, {}},
        {24, "ToolButt_Ellipse", &PosListeRegVieleck, {"Button_nNeu", "Button_nGrafik", "Button_nText", "Button_nX_Y"}},
    };
    return m;
}

void KnoepfePruefen(TForm1* f, const std::set<std::string>& soll, const std::string& weg)
{
    SCOPED_TRACE(weg);
    // A multiset, because a set would hide a button created twice: live {a, a, b} differs from the
    // expected {a, b} here, but not as sets.
    std::multiset<std::string> lebend;
    for (QPushButton* b : f->LaufzeitButtons())
        lebend.insert(b->objectName().toStdString());
    EXPECT_EQ(lebend, std::multiset<std::string>(soll.begin(), soll.end()));
    // Counts a second time from the widget tree, by the "laufzeit" property. This finds buttons
    // that still sit in the notebook although the window's own list has dropped them.
    int kinder = 0;
    for (QPushButton* b : f->NotebookHaupt->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        kinder += b->property("laufzeit").toBool() ? 1 : 0;
    EXPECT_EQ(kinder, int(soll.size()));
    // The lookup by name must lead to the very button in the notebook and not to another object of
    // the same name.
    for (const std::string& n : soll)
        EXPECT_EQ(f->Objekt(QString::fromStdString(n)), f->NotebookHaupt->findChild<QPushButton*>(
                                                             QString::fromStdString(n), Qt::FindDirectChildrenOnly))
            << n;
}

class WechselMitUebertrag : public ::testing::TestWithParam<int> {};

TEST_P(WechselMitUebertrag, ModulUebertragModulErzeugtJedenKnopfEinmal)
{
    FakeMeldungen boxen;  // a page may answer a value with a box
    Fenster f;
    // The parameter is a module number, not an index, so the entry has to be searched for; an
    // unknown number leaves the pointer null and ends the test at the ASSERT.
    const KoordinatenModul* von = nullptr;
    for (const KoordinatenModul& m : KoordinatenModule())
        if (m.nr == GetParam())
            von = &m;
    ASSERT_NE(von, nullptr);
    // One window serves all five targets in turn, including the starting module itself, so buttons
    // left over from one round would show in the next. Polygon and ellipse share their builder and
    // button names, which makes doubles between them likely to surface here.
    for (const KoordinatenModul& zu : KoordinatenModule()) {
        const std::string weg = std::to_string(von->nr) + " -> carry -> " + std::to_string(zu.nr);
        Wechseln(f.get(), von->knopf);
        ASSERT_EQ(G.ModulNr, von->nr) << weg;
        // The builder runs on the page as it opens, without typed values, so it must also cope
        // with untouched fields.
        von->builder();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, ModulPositionsliste) << weg;
        // Checked at the halfway point as well, so a leftover is blamed on the transfer and not on
        // the module opened next.
        KnoepfePruefen(f.get(), {}, weg + " (at the list)");
        Wechseln(f.get(), zu.knopf);
        EXPECT_EQ(G.ModulNr, zu.nr) << weg;
        EXPECT_TRUE(Gedrueckt(f.get(), zu.knopf)) << weg;
        EXPECT_FALSE(Gedrueckt(f.get(), "ToolButt_POSLISTE")) << weg;
        KnoepfePruefen(f.get(), zu.buttons, weg);
    }
}

// These numbers must match the nr entries of KoordinatenModule(). Each becomes a test of its own,
// such as "Modul24", and together they cover 5 * 5 = 25 routes.
INSTANTIATE_TEST_SUITE_P(Koordinatenmodule, WechselMitUebertrag, ::testing::Values(1, 2, 3, 20, 24),
                         [](const auto& i) { return "Modul" + std::to_string(i.param); });

}  // namespace
}  // namespace cf::test
