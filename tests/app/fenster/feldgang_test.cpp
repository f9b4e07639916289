// Return through the live window: on every page a value typed into each
// input field in turn, each followed by Return, lands in that field, and the
// next Return-walk stop is the next input field, never a copy button. Run in
// both languages and under both system separators, the values typed with the
// other separator, as a numeric keypad or a foreign habit types them. The
// forms whose fields hold settings (the function keys, the print margins)
// walk in tab order instead.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "app/fenster/komponenten_listen.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/traeger.h"
#include "platform/drucker.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "printing/pdf_hilfe.h"
#include "widgets/kleinwidgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace cf::test {
namespace {

struct Eingabe {
    const char* feld;
    const char* getippt;  // with "." for the separator
    const char* gezeigt;  // with "." for the separator
};

// A row chosen first in one of the page's lists (the density's materials,
// the steel families and sizes).
struct Listenwahl {
    const char* liste = nullptr;
    int zeile = -1;
};

struct GangFall {
    const char* name;
    const char* toolKnopf;
    const char* vorherKlick;   // a button that opens the page's own fields, or nullptr
    std::vector<Listenwahl> wahl;  // list rows chosen first, in turn
    const char* start;         // the field to start in when the page focuses another
    std::vector<Eingabe> eingaben;
    const char* danach;        // where the last Return goes, nullptr: not checked
    int reiter = -1;           // a tab of the arbitrary polygon chosen first, -1 none
    const char* hinweis = nullptr;  // a notice the page gives on the way, as designed
    // A form whose fields hold settings, opened as a modal dialog by this
    // menu item or tool button; the walk runs in it. nullptr: the page.
    const char* formular = nullptr;
    void (*vorher)() = nullptr;  // what the form's fields hold before it opens
    // After the values, Return pressed on each of these controls in turn (the
    // form's own controls the walk goes on to).
    std::vector<const char*> weiter = {};
    // The walk ends in a print, into the test's PDF file, holding this text.
    const char* gedruckt = nullptr;
};

// Function keys stored before the form opens: F3 2.5, F5 7, F10 4, F11 -4.
void GespeicherteTasten()
{
    G.TastenBelegung.fill("leer");
    G.TastenBelegung[2] = "2.5";
    G.TastenBelegung[4] = "7";
    G.TastenBelegung[9] = "4";
    G.TastenBelegung[10] = "-4";
}

// A position list with a line to print.
void PositionslisteMitText()
{
    if (auto* r = Form1->Komp<QTextEdit>(QStringLiteral("RichEdi_POS")))
        r->setPlainText(QStringLiteral("Positionsliste\n\nSchraubenlochkreis D = 120.000"));
}

std::vector<GangFall> Faelle()
{
    return {
        {"RegularPolygon", "ToolButt_gl_Vieleck", nullptr, {}, "Num_nAnzahl",
         {{"Num_nAnzahl", "6", "6"}, {"Num_nDurchmesser", "100.5", "100.500"}}, nullptr},
        {"BoltCircle", "ToolButt_Lochkreis", nullptr, {}, "Num_GL_Anzahl",
         {{"Num_GL_Anzahl", "6", "6"}, {"Num_GL_D", "100.5", "100.500"}}, "Button_GL_Neu"},
        {"Development", "ToolButt_Abwicklung", nullptr, {}, nullptr,
         {{"NumEdit_Abwik_D", "100.5", "100.500"}, {"NumEdit_Abwik_Alpha", "45.5", "45.500"}}, nullptr},
        // The page opens on its family list; the length is typed after a click.
        {"SteelProfile", "ToolButt_Button_KG", nullptr, {}, "NumEditGewichtMeter",
         {{"NumEditGewichtMeter", "12.5", "12.500"}}, nullptr},
        {"Circle", "ToolButt_Kreis", nullptr, {}, nullptr, {{"NumEdit_Kreis_D", "10.5", "10.500"}},
         "Button_Kreis_Neu"},
        {"Annulus", "ToolButt_Kreisring", nullptr, {}, nullptr,
         {{"NumEdit_Kreis_D", "10.5", "10.500"}, {"NumEdit_Kreis_Umfang", "6.5", "6.500"}}, nullptr},
        {"Rectangle", "ToolButt_Rechteck", nullptr, {}, nullptr,
         {{"NumEditReck_a", "40.5", "40.500"}, {"NumEdit_Kreis_D", "25.5", "25.500"}}, nullptr},
        {"Parallelogram", "ToolButt_Parallelo", nullptr, {}, nullptr,
         {{"NumEditReck_a", "4.5", "4.500"}, {"NumEdit_Kreis_D", "3.5", "3.500"}}, nullptr, -1,
         // two sides give the perimeter only, and the page says so
         "nur der Umfang|only the perimeter"},
        {"RightTriangle", "ToolButt_RD", nullptr, {}, nullptr,
         {{"NumEditSeiteA", "3.5", "3.500"}, {"NumEditSeiteB", "4.5", "4.500"}}, nullptr},
        {"AnyTriangle", "ToolButt_SD", nullptr, {}, nullptr,
         {{"NumEditSeiteA", "3.5", "3.500"}, {"NumEditSeiteB", "4.5", "4.500"}, {"NumEditSeiteC", "5.5", "5.500"}},
         nullptr},
        {"CircleSegment", "ToolButt_Kreisab", nullptr, {}, nullptr,
         {{"NumEditKA_Radius", "10.5", "10.500"}, {"NumEditKR_Alpha", "90.5", "90.500"}}, nullptr},
        {"Prism", "ToolButt_Prisma", nullptr, {}, nullptr,
         {{"NumEdit_Koerper1", "3.5", "3.500"}, {"NumEdit_Koerper2", "4.5", "4.500"},
          {"NumEdit_Koerper3", "12.5", "12.500"}},
         nullptr},
        {"Cylinder", "ToolButt_Zylinder", nullptr, {}, nullptr,
         {{"NumEdit_Koerper2", "2.5", "2.500"}, {"NumEdit_Koerper3", "3.5", "3.500"}}, nullptr},
        {"HollowCylinder", "ToolButt_Hohlzylinder", nullptr, {}, nullptr,
         {{"NumEdit_Koerper2", "4.5", "4.500"}, {"NumEdit_Koerper3", "2.5", "2.500"},
          {"NumEdit_Koerper4", "1.5", "1.500"}},
         nullptr},
        {"Pyramid", "ToolButt_Pyramide", nullptr, {}, nullptr,
         {{"NumEdit_Koerper1", "6.5", "6.500"}, {"NumEdit_Koerper2", "8.5", "8.500"},
          {"NumEdit_Koerper3", "12.5", "12.500"}},
         nullptr},
        {"Cone", "ToolButt_Kegel", nullptr, {}, nullptr,
         {{"NumEdit_Koerper1", "10.5", "10.500"}, {"NumEdit_Koerper2", "12.5", "12.500"}}, nullptr},
        {"Ball", "ToolButt_Kugel", nullptr, {}, nullptr, {{"NumEdit_Koerper2", "2.5", "2.500"}}, nullptr},
        {"UnitConversion", "ToolButt_Einheiten", nullptr, {}, nullptr, {{"NumEditEinheit1", "1.5", "1.500"}},
         nullptr},
        {"PressureConversion", "ToolButt_Einheiten", "ButtonDruck", {}, "NumEdi_D01",
         {{"NumEdi_D01", "1.5", "1.500"}}, nullptr},
        {"DegreeMinute", "ToolButt_GtoM", nullptr, {}, "NumEditGtoM_Grad",
         {{"NumEditGtoM_Grad", "12", "12"}, {"NumEditGtoM_Minute", "30", "30"}, {"NumEditGtoM_Sekunde", "15", "15"}},
         "ButtonUmwandeln"},
        {"DecimalAngle", "ToolButt_GtoM", nullptr, {}, nullptr, {{"NumEditGtoM_Dezi", "12.5", "12.500"}}, nullptr},
        {"AnyPolygon", "ToolButt_beliebigVieleck", nullptr, {}, "NumEdit_eingabeX",
         {{"NumEdit_eingabeX", "10.5", "10.500"}, {"NumEdit_eingabeY", "5.5", "5.500"}}, "Button_Eingabe_xy", 1},
        {"CirclesAndLines", "ToolButt_Riemen", nullptr, {}, nullptr,
         {{"Num_Riem_D1", "40.5", "40.500"}, {"Num_Riem_D2", "20.5", "20.500"}, {"Num_Riem_L", "60.5", "60.500"}},
         nullptr},
        {"Density", "ToolButt_Dichte", nullptr, {{"ListBoxDichte", 1}}, nullptr,
         {{"Num_Dichte_A", "10.5", "10.500"}, {"Num_Dichte_H", "2.5", "2.500"}}, nullptr},
        {"Trapeze", "ToolButt_Trapez", nullptr, {}, nullptr,
         {{"Num_TR_L1", "10", "10.000"}, {"Num_TR_L2", "6", "6.000"}, {"Num_TR_Breit", "4.5", "4.500"}}, nullptr},
        {"Ellipse", "ToolButt_Ellipse", nullptr, {}, "Num_nAnzahl",
         {{"Num_nAnzahl", "36", "36"}, {"Num_nInnkreis", "40.5", "40.500"}, {"Num_nAlpha", "20.5", "20.500"}},
         nullptr},
        {"TruncatedCone", "ToolButt_Kegelstumpf", nullptr, {}, nullptr,
         {{"NumEdit_Koerper1", "10.5", "10.500"}, {"NumEdit_Koerper2", "6.5", "6.500"},
          {"NumEdit_Koerper3", "3.5", "3.500"}},
         nullptr},
        {"TruncatedPyramid", "ToolButt_Pyramidenstumpf", nullptr, {}, nullptr,
         {{"NumEdit_Koerper1", "4.5", "4.500"}, {"NumEdit_Koerper2", "3.5", "3.500"}}, nullptr},
        {"Belt", "ToolButt_Riem", nullptr, {}, nullptr,
         {{"NumEdi_RiemD1", "100", "100.000"}, {"NumEdi_RiemD2", "50.5", "50.500"}, {"NumEdi_RiemL", "300", "300.000"}},
         nullptr},
        // The forms' fields hold settings: Return goes on in tab order, into
        // a stored key as into an empty one, and on to the form's controls.
        {"FunctionKeysStored", nullptr, nullptr, {}, "NumEdit_F2",
         {{"NumEdit_F2", "1.5", "1.500"}, {"NumEdit_F3", "2.25", "2.250"}, {"NumEdit_F4", "-3", "-3.000"}},
         "NumEdit_F5", -1, nullptr, "FTastenbelegungeinstellen1", &GespeicherteTasten},
        {"FunctionKeysToOk", nullptr, nullptr, {}, "NumEdit_F10",
         {{"NumEdit_F10", "10.5", "10.500"}, {"NumEdit_F11", "11", "11.000"}}, "But_F_OK", -1, nullptr,
         "FTastenbelegungeinstellen1", &GespeicherteTasten},
        {"PrintMargins", "ToolButt_POSLISTE", nullptr, {}, "NumEdit_Links",
         {{"NumEdit_Links", "20.5", "20.5"}, {"NumEdit_Oben", "15", "15.0"}, {"NumEdit_Unten", "25", "25.0"}},
         "CheckBox_NumON", -1, nullptr, "ToolButt_Drucken"},
        // On from the margins through the check box to the print button, and
        // Return there prints the list.
        {"PrintMarginsToPrint", "ToolButt_POSLISTE", nullptr, {}, "NumEdit_Links",
         {{"NumEdit_Links", "20.5", "20.5"}, {"NumEdit_Oben", "15", "15.0"}, {"NumEdit_Unten", "25", "25.0"}},
         nullptr, -1, nullptr, "ToolButt_Drucken", &PositionslisteMitText, {"CheckBox_NumON", "ButtonbeginDrucken"},
         "Schraubenlochkreis"},
    };
}

void PrintTo(const GangFall& c, std::ostream* os) { *os << c.name; }

// "." in a table text as the separator 'trenner'.
QString Mit(const char* text, char trenner)
{
    QString s = QString::fromLatin1(text);
    s.replace(QLatin1Char('.'), QLatin1Char(trenner));
    return s;
}

// The focused control by name, or its class and parent for an unnamed one.
std::string Name(const QWidget* w)
{
    if (!w)
        return "none";
    if (w->objectName().isEmpty())
        return std::string(w->metaObject()->className()) + " in " + w->parentWidget()->objectName().toStdString();
    return w->objectName().toStdString();
}

// A walk through the live window in the language and under the system
// separator of the parameter's second and third members.
template <class Param>
class GangTest : public SeitenTest, public ::testing::WithParamInterface<Param> {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        if (std::string(std::get<1>(this->GetParam())) == "EN") {
            f->Aktion(QStringLiteral("ENEnglisch1"))->trigger();
            Abarbeiten();
        }
        boxen.boxen.clear();  // the notice of the switch
        SetzeSystemDezimalTrenner(std::get<2>(this->GetParam()));
        ablage.inhalt = QStringLiteral("what the user copied before");
    }
    void TearDown() override
    {
        SetzeSystemDezimalTrenner('.');
        if (m_formulare) {
            Drucker().SetzePdfDatei(QString());
            delete Form3;
            Form3 = nullptr;
            delete Form2;
            Form2 = nullptr;
        }
    }

    // The print form (with the function keys) and the position list's print
    // form, as the program makes them at start; prints go into a file here.
    void FormulareAnlegen()
    {
        Form2 = new TForm2(f);
        DruckFormVerbinden(Form2);
        Form3 = new TForm3(f);
        PositionslisteDruckVerbinden(Form3);
        m_formulare = true;
        Drucker().SetzePdfDatei(PdfPfad());
    }

    // The module's page as the walk starts on it: a button that opens its
    // fields, a list row, a tab chosen first where the page asks for one.
    void SeiteOeffnen(const char* toolKnopf, const char* vorherKlick, const std::vector<Listenwahl>& wahl, int reiter)
    {
        f->ToolKnopf(QString::fromLatin1(toolKnopf))->click();
        Abarbeiten();
        if (vorherKlick)
            Klick(vorherKlick);
        for (const Listenwahl& w : wahl) {
            f->Komp<TListBox>(QString::fromLatin1(w.liste))->KlickAufZeile(w.zeile);
            Abarbeiten();
        }
        if (reiter >= 0)
            TabKlick(reiter);
    }

    static std::string Fokus() { return Name(QApplication::focusWidget()); }
    QString PdfPfad() const { return m_ordner.filePath(QStringLiteral("druck.pdf")); }

    FakeMeldungen boxen;
    FakeZwischenablage ablage;

private:
    QTemporaryDir m_ordner;
    bool m_formulare = false;
};

using GangParam = std::tuple<GangFall, const char*, char>;  // page, language, system separator

class ReturnGang : public GangTest<GangParam> {};

TEST_P(ReturnGang, EachValueLandsInTheNextField)
{
    const GangFall& c = std::get<0>(GetParam());
    const char system = std::get<2>(GetParam());
    const char anders = system == ',' ? '.' : ',';
    if (c.toolKnopf)
        SeiteOeffnen(c.toolKnopf, c.vorherKlick, c.wahl, c.reiter);
    // The walk in the window that has the focus: the main window's page, or
    // the form while it is open.
    const auto gang = [&](QWidget* fenster) {
        const auto feld = [this, fenster](const char* name) {
            return fenster == f ? Feld(name) : fenster->findChild<TNumEdit*>(QString::fromLatin1(name));
        };
        if (c.start) {
            ASSERT_NE(feld(c.start), nullptr) << c.start;
            feld(c.start)->setFocus(Qt::TabFocusReason);
            Abarbeiten();
        }
        for (const Eingabe& e : c.eingaben) {
            ASSERT_EQ(Fokus(), e.feld) << "before typing " << e.getippt;
            QTest::keyClicks(QApplication::focusWidget(), Mit(e.getippt, anders));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Abarbeiten();
        }
        if (c.danach) {
            EXPECT_EQ(Fokus(), c.danach);
        }
        for (const Eingabe& e : c.eingaben)
            EXPECT_EQ(feld(e.feld)->text().toStdString(), Mit(e.gezeigt, system).toStdString()) << e.feld;
        for (const char* n : c.weiter) {
            ASSERT_EQ(Fokus(), n);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Abarbeiten();
        }
    };
    if (c.formular) {
        FormulareAnlegen();
        if (c.vorher)
            c.vorher();
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form)
                return;
            // A window manager activates the dialog; the offscreen platform
            // needs telling.
            QApplication::setActiveWindow(form);
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            Abarbeiten();
            gang(form);
            gelaufen = true;
            form->reject();
        });
        if (QAction* a = f->Aktion(QString::fromLatin1(c.formular)))
            a->trigger();
        else
            f->ToolKnopf(QString::fromLatin1(c.formular))->click();
        EXPECT_TRUE(gelaufen) << c.formular << " opened no form";
        if (c.gedruckt) {
            ASSERT_TRUE(QFileInfo::exists(PdfPfad())) << "no print";
            if (PopplerDa()) {
                EXPECT_TRUE(Ausfuehren("pdftotext", {PdfPfad(), "-"}).contains(QString::fromLatin1(c.gedruckt)));
            }
        }
    } else {
        gang(f);
    }
    for (const auto& b : boxen.boxen)
        if (!c.hinweis || !b.text.contains(QRegularExpression(QString::fromUtf8(c.hinweis))))
            ADD_FAILURE() << "box: " << b.text.toStdString();
    EXPECT_EQ(ablage.inhalt, QStringLiteral("what the user copied before"));
}

INSTANTIATE_TEST_SUITE_P(JedeSeite, ReturnGang,
                         ::testing::Combine(::testing::ValuesIn(Faelle()), ::testing::Values("DE", "EN"),
                                            ::testing::Values('.', ',')),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param) +
                                    (std::get<2>(i.param) == ',' ? "_Komma" : "_Punkt");
                         });

// The steel page's two lists by keyboard alone, from the length field the
// page opens in. The arrow and page keys choose one row after the other and
// keep the focus in the list, the weight per metre following each size; Return
// on a chosen family goes on to the sizes, on a chosen size to the length, and
// on a list still without a choice stays there.
struct ListenSchritt {
    // Keys: "v" Down, "^" Up, "H" Home, "E" End, "D" Page Down, "U" Page Up,
    // "|" Return, "S" the size list entered backwards as Shift+Tab enters
    // it; digits are typed.
    const char* tasten;
    const char* fokus;     // where the focus is afterwards
    int familie;           // the family row afterwards (-1 none)
    int groesse;           // the size row afterwards (-1 none, kIrgendeine: one the page keys reached)
    const char* laenge;    // the length field, "." for the separator
    const char* gewicht;   // the weight field, "." for the separator
};

constexpr int kIrgendeine = -2;

struct ListenFall {
    const char* name;
    std::vector<ListenSchritt> schritte;
};

std::vector<ListenFall> ListenFaelle()
{
    return {
        // Equal-legged angles (42 sizes): 20x3 0.88, 25x3 1.12, 25x4 1.45, ...,
        // 200x16 48.5, 200x20 59.9.
        {"FamilyThenSizesByArrows",
         {{"|", "ListBox1", -1, -1, "", ""},
          {"vvvvvvvvv", "ListBox1", 8, -1, "", ""},
          {"|", "ListBox2", 8, -1, "", ""},
          {"v", "ListBox2", 8, 0, "", ""},
          {"v", "ListBox2", 8, 1, "", ""},
          {"v", "ListBox2", 8, 2, "", ""},
          {"E", "ListBox2", 8, 41, "", ""},
          {"^", "ListBox2", 8, 40, "", ""},
          {"H", "ListBox2", 8, 0, "", ""},
          {"D", "ListBox2", 8, kIrgendeine, "", ""},
          {"U", "ListBox2", 8, kIrgendeine, "", ""},
          {"Hvv", "ListBox2", 8, 2, "", ""},
          {"|", "NumEditGewichtMeter", 8, 2, "", ""},
          {"2|", "Button_GewichtNeu", 8, 2, "2.000", "2.900"}}},
        // A length typed first stays while the sizes are walked, and gives
        // its weight once Return comes back to it.
        {"LengthFirstThenSizes",
         {{"12|", "ListBox1", -1, -1, "12.000", ""},
          {"v", "ListBox1", 0, -1, "12.000", ""},
          {"|", "ListBox2", 0, -1, "12.000", ""},
          {"vvv", "ListBox2", 0, 2, "12.000", ""},
          {"^", "ListBox2", 0, 1, "12.000", ""},
          {"|", "NumEditGewichtMeter", 0, 1, "12.000", ""},
          {"|", "Button_GewichtNeu", 0, 1, "12.000", "100.080"}}},
        // Return on a list without a choice waits there for one.
        {"ReturnWaitsForAChoice",
         {{"|", "ListBox1", -1, -1, "", ""},
          {"|", "ListBox1", -1, -1, "", ""},
          {"vvvvv|", "ListBox2", 4, -1, "", ""},
          {"|", "ListBox2", 4, -1, "", ""},
          {"v|", "NumEditGewichtMeter", 4, 0, "", ""}}},
        // With a weight shown, walking on to another size (back in the list
        // by Shift+Tab) starts a new piece and the focus stays in the list.
        {"WeightShownThenNextSize",
         {{"|vvvvvv|v|", "NumEditGewichtMeter", 5, 0, "", ""},
          {"10|", "Button_GewichtNeu", 5, 0, "10.000", "8.710"},
          {"Sv", "ListBox2", 5, 1, "", ""}}},
    };
}

void PrintTo(const ListenFall& c, std::ostream* os) { *os << c.name; }

using ListenParam = std::tuple<ListenFall, const char*, char>;  // walk, language, system separator

class ListenGang : public GangTest<ListenParam> {};

TEST_P(ListenGang, ArrowsChooseInTheListAndReturnGoesOn)
{
    const ListenFall& c = std::get<0>(GetParam());
    const char system = std::get<2>(GetParam());
    SeiteOeffnen("ToolButt_Button_KG", nullptr, {}, -1);
    // The page opens on the family list, where a choice comes first; each
    // walk starts from the length, as after a click into it.
    ASSERT_EQ(Fokus(), "ListBox1");
    Feld("NumEditGewichtMeter")->setFocus(Qt::MouseFocusReason);
    Abarbeiten();
    auto* familien = f->Komp<TListBox>(QStringLiteral("ListBox1"));
    auto* groessen = f->Komp<TListBox>(QStringLiteral("ListBox2"));
    auto* label = f->Komp<QLabel>(QStringLiteral("LabelKg_proM"));
    ASSERT_TRUE(familien && groessen && label);
    std::string weg;
    for (const ListenSchritt& s : c.schritte) {
        for (const char* t = s.tasten; *t; ++t) {
            QWidget* w = QApplication::focusWidget();
            switch (*t) {
            case 'v': QTest::keyClick(w, Qt::Key_Down); break;
            case '^': QTest::keyClick(w, Qt::Key_Up); break;
            case 'H': QTest::keyClick(w, Qt::Key_Home); break;
            case 'E': QTest::keyClick(w, Qt::Key_End); break;
            case 'D': QTest::keyClick(w, Qt::Key_PageDown); break;
            case 'U': QTest::keyClick(w, Qt::Key_PageUp); break;
            case '|': QTest::keyClick(w, Qt::Key_Return); break;
            case 'S': groessen->setFocus(Qt::BacktabFocusReason); break;
            default: QTest::keyClick(w, *t); break;
            }
            Abarbeiten();
        }
        weg += std::string(s.tasten) + " ";
        SCOPED_TRACE("keys: " + weg);
        EXPECT_EQ(Fokus(), s.fokus);
        EXPECT_EQ(familien->ItemIndex(), s.familie);
        if (s.groesse == kIrgendeine) {
            EXPECT_GE(groessen->ItemIndex(), 0);
        } else {
            EXPECT_EQ(groessen->ItemIndex(), s.groesse);
        }
        // The weight per metre of the size now chosen, none without one.
        std::string kgProMeter;
        if (s.familie >= 0 && groessen->ItemIndex() >= 0) {
            const float kg = StahlprofilTabelle()[StahlprofilBereich(s.familie).von + groessen->ItemIndex()].kgProMeter;
            kgProMeter = StahlprofilBeschriftung(kg, G.Sprache == "EN", system);
        }
        EXPECT_EQ(label->text().toStdString(), kgProMeter);
        EXPECT_EQ(Text("NumEditGewichtMeter"), Mit(s.laenge, system).toStdString());
        EXPECT_EQ(Text("NumEditGewichErgebniss"), Mit(s.gewicht, system).toStdString());
    }
    EXPECT_EQ(boxen.beeps, 0);
    EXPECT_TRUE(boxen.boxen.empty());
}

INSTANTIATE_TEST_SUITE_P(Stahl, ListenGang,
                         ::testing::Combine(::testing::ValuesIn(ListenFaelle()), ::testing::Values("DE", "EN"),
                                            ::testing::Values('.', ',')),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param) +
                                    (std::get<2>(i.param) == ',' ? "_Komma" : "_Punkt");
                         });

// A true figure of every page, its input fields in the page's order, and a
// walk started at each of them: Return after each value typed, the next value
// typed into whatever then has the focus. Each stop must be a field of the
// page that waits for a value (empty, or its text all selected so the first
// key replaces it), never a field typed before nor a control that takes no
// digits; at the end every typed value reads as typed, no key beeped, no box
// came up, and the focus is where a result leaves it. A page that fills a
// field on the way (the trapeze's Lm, the truncated pyramid's areas, the
// development's diameter from its circumference) is passed over it.
struct FigurFeld {
    const char* feld;
    const char* getippt;  // with "." for the separator
    const char* gezeigt;  // with "." for the separator
};

struct Figur {
    const char* name;
    const char* toolKnopf;
    const char* vorherKlick;  // a button that opens the page's own fields, or nullptr
    std::vector<Listenwahl> wahl;  // list rows chosen first, in turn
    int reiter;               // a tab of the arbitrary polygon chosen first, -1 none
    std::vector<FigurFeld> felder;
    const char* ende;                  // where the focus ends, nullptr: a field of the page, selected
    const char* knopf = nullptr;       // the page's own button the walk reaches and Return presses
    const char* hinweis = nullptr;     // a notice the page gives on the way, as designed
    // Fields no walk starts at: the values a walk from there types first make
    // a set the page refuses by its own rule (two angles, d beside A2, ...).
    std::vector<const char*> ohneStart = {};
    // A result field the page fills (pages that keep no result state).
    const char* ergebnis = nullptr;
};

std::vector<Figur> Figuren()
{
    return {
        {"RegularPolygon", "ToolButt_gl_Vieleck", nullptr, {}, -1,
         {{"Num_nAnzahl", "6", "6"}, {"Num_nChi", "15", "15.000"}, {"Num_nDurchmesser", "100", "100.000"},
          {"Num_nInnkreis", "86.603", "86.603"}},
         "Button_nNeu", nullptr, nullptr, {}, "Num_nSehne"},
        {"BoltCircle", "ToolButt_Lochkreis", nullptr, {}, -1,
         {{"Num_GL_D", "120", "120.000"}, {"Num_GL_Anzahl", "8", "8"}, {"Num_GL_Chi", "22.5", "22.500"}},
         "Button_GL_Neu", nullptr, nullptr, {}, "Num_GL_Alpha"},
        {"Development", "ToolButt_Abwicklung", nullptr, {}, -1,
         {{"NumEdit_Abwik_D", "100", "100.000"}, {"NumEdit_Abwik_Alpha", "45", "45.000"},
          {"NumEdit_Abwik_Umfang", "314.159", "314.159"}, {"NumEdit_Abwik_Teilung", "24", "24"},
          {"Num_ChiAbwik", "45", "45.000"}},
         "Button_Neu_Abwik", nullptr, nullptr, {}, "NumEdit_Abwik_Hoehe"},
        // Without a size no weight follows: the walk leads to the list where
        // the choice is missing, never to NEW, and the length stays.
        {"SteelProfile", "ToolButt_Button_KG", nullptr, {}, -1, {{"NumEditGewichtMeter", "12.5", "12.500"}},
         "ListBox1"},
        {"SteelProfileFamilyOnly", "ToolButt_Button_KG", nullptr, {{"ListBox1", 8}}, -1,
         {{"NumEditGewichtMeter", "12.5", "12.500"}}, "ListBox2"},
        {"SteelProfileSized", "ToolButt_Button_KG", nullptr, {{"ListBox1", 8}, {"ListBox2", 11}}, -1,
         {{"NumEditGewichtMeter", "12.5", "12.500"}}, "Button_GewichtNeu", nullptr, nullptr, {},
         "NumEditGewichErgebniss"},
        {"Circle", "ToolButt_Kreis", nullptr, {}, -1,
         {{"NumEdit_Kreis_D", "10", "10.000"}, {"NumEdit_Kreis_Umfang", "31.416", "31.416"},
          {"NumEdit_Kreis_Flaeche", "78.54", "78.540"}},
         "Button_Kreis_Neu"},
        {"Annulus", "ToolButt_Kreisring", nullptr, {}, -1,
         {{"NumEdit_Kreis_D", "10", "10.000"}, {"NumEdit_Kreis_Umfang", "6", "6.000"},
          {"NumEdit_Kreis_Flaeche", "50.265", "50.265"}},
         "Button_Kreis_Neu"},
        {"Rectangle", "ToolButt_Rechteck", nullptr, {}, -1,
         {{"NumEditReck_a", "3", "3.000"}, {"NumEdit_Kreis_D", "4", "4.000"}, {"NumEdit_Kreis_Umfang", "5", "5.000"},
          {"NumEdit_Kreis_Flaeche", "12", "12.000"}, {"NumEditUmfang", "14", "14.000"}},
         "Button_Rechteck_Neu", nullptr, nullptr, {"NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche"}},
        {"Parallelogram", "ToolButt_Parallelo", nullptr, {}, -1,
         {{"NumEditReck_a", "10", "10.000"}, {"NumEdit_Kreis_D", "5", "5.000"}, {"NumEdit_Kreis_Umfang", "4", "4.000"},
          {"NumEdit_Kreis_Flaeche", "40", "40.000"}, {"NumEditUmfang", "30", "30.000"}},
         "Button_Rechteck_Neu", nullptr, "nur der Umfang|only the perimeter",
         {"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditUmfang"}},
        {"RightTriangle", "ToolButt_RD", nullptr, {}, -1,
         {{"NumEditSeiteA", "3", "3.000"}, {"NumEditSeiteB", "4", "4.000"}, {"NumEditSeiteC", "5", "5.000"},
          {"NumEditAlpha", "36.87", "36.870"}, {"NumEditBeta", "53.13", "53.130"}},
         "ButtonDreiNeu", nullptr, nullptr, {"NumEditAlpha"}},
        {"AnyTriangle", "ToolButt_SD", nullptr, {}, -1,
         {{"NumEditSeiteA", "3", "3.000"}, {"NumEditSeiteB", "4", "4.000"}, {"NumEditSeiteC", "5", "5.000"},
          {"NumEditAlpha", "36.87", "36.870"}, {"NumEditBeta", "53.13", "53.130"}, {"NumEditGamma", "90", "90.000"}},
         "ButtonDreiNeu", nullptr, nullptr, {"NumEditAlpha"}},
        {"CircleSegment", "ToolButt_Kreisab", nullptr, {}, -1,
         {{"NumEditKA_Radius", "10", "10.000"}, {"NumEditKR_Alpha", "90", "90.000"},
          {"NumEditKR_Sehne", "14.142", "14.142"}, {"NumEditKR_Bogen", "15.708", "15.708"},
          {"NumEditKR_Hoehe", "2.929", "2.929"}},
         "ButtonKrNeu"},
        {"Prism", "ToolButt_Prisma", nullptr, {}, -1,
         {{"NumEdit_Koerper1", "3", "3.000"}, {"NumEdit_Koerper2", "4", "4.000"}, {"NumEdit_Koerper3", "12", "12.000"},
          {"NumEdit_Koerper4", "13", "13.000"}, {"NumEdit_Koerper5", "144", "144.000"}},
         "ButtonKoerperNeu", nullptr, nullptr, {"NumEdit_Koerper3", "NumEdit_Koerper4"}},
        {"Cylinder", "ToolButt_Zylinder", nullptr, {}, -1,
         {{"NumEdit_Koerper2", "10", "10.000"}, {"NumEdit_Koerper3", "5", "5.000"},
          {"NumEdit_Koerper4", "78.54", "78.540"}, {"NumEdit_Koerper5", "392.699", "392.699"}},
         "ButtonKoerperNeu"},
        {"HollowCylinder", "ToolButt_Hohlzylinder", nullptr, {}, -1,
         {{"NumEdit_Koerper2", "10", "10.000"}, {"NumEdit_Koerper3", "6", "6.000"}, {"NumEdit_Koerper4", "5", "5.000"},
          {"NumEdit_Koerper5", "251.327", "251.327"}},
         "ButtonKoerperNeu"},
        {"Pyramid", "ToolButt_Pyramide", nullptr, {}, -1,
         {{"NumEdit_Koerper1", "6", "6.000"}, {"NumEdit_Koerper2", "8", "8.000"}, {"NumEdit_Koerper3", "12", "12.000"},
          {"NumEdit_Koerper4", "13", "13.000"}, {"NumEdit_Koerper5", "48", "48.000"},
          {"NumEdit_Koerper6", "192", "192.000"}},
         "ButtonKoerperNeu", nullptr, nullptr, {"NumEdit_Koerper3", "NumEdit_Koerper4"}},
        {"Cone", "ToolButt_Kegel", nullptr, {}, -1,
         {{"NumEdit_Koerper1", "6", "6.000"}, {"NumEdit_Koerper2", "4", "4.000"}, {"NumEdit_Koerper3", "5", "5.000"},
          {"NumEdit_Koerper4", "28.274", "28.274"}, {"NumEdit_Koerper5", "37.699", "37.699"}},
         "ButtonKoerperNeu"},
        {"Ball", "ToolButt_Kugel", nullptr, {}, -1,
         {{"NumEdit_Koerper2", "10", "10.000"}, {"NumEdit_Koerper3", "314.159", "314.159"},
          {"NumEdit_Koerper4", "523.599", "523.599"}},
         "ButtonKoerperNeu"},
        {"TruncatedCone", "ToolButt_Kegelstumpf", nullptr, {}, -1,
         {{"NumEdit_Koerper1", "10", "10.000"}, {"NumEdit_Koerper2", "4", "4.000"}, {"NumEdit_Koerper3", "4", "4.000"},
          {"NumEdit_Koerper4", "5", "5.000"}, {"NumEdit_Koerper5", "78.54", "78.540"},
          {"NumEdit_Koerper6", "12.566", "12.566"}, {"NumEdit_Koerper7", "163.363", "163.363"}},
         "ButtonKoerperNeu", nullptr, nullptr, {"NumEdit_Koerper2", "NumEdit_Koerper6"}},
        {"TruncatedPyramid", "ToolButt_Pyramidenstumpf", nullptr, {}, -1,
         {{"NumEdit_Koerper1", "40", "40.000"}, {"NumEdit_Koerper2", "30", "30.000"},
          {"NumEdit_Koerper3", "1200", "1200.000"}, {"NumEdit_Koerper4", "20", "20.000"},
          {"NumEdit_Koerper5", "15", "15.000"}, {"NumEdit_Koerper6", "300", "300.000"},
          {"NumEdit_Koerper7", "10", "10.000"}, {"NumEdit_Koerper8", "7000", "7000.000"}},
         "ButtonKoerperNeu", nullptr, nullptr, {"NumEdit_Koerper6"}},
        {"Trapeze", "ToolButt_Trapez", nullptr, {}, -1,
         {{"Num_TR_L1", "10", "10.000"}, {"Num_TR_L2", "6", "6.000"}, {"Num_TR_LM", "8", "8.000"},
          {"Num_TR_Breit", "4", "4.000"}, {"Num_TR_A", "32", "32.000"}, {"Num_TR_X1", "2", "2.000"},
          {"Num_TR_X2", "2", "2.000"}, {"Num_TR_Alpha", "63.435", "63.435"}, {"Num_TR_Beta", "63.435", "63.435"},
          {"Num_TR_Gamma", "116.565", "116.565"}, {"Num_TR_Delta", "116.565", "116.565"}},
         "Button_NEU_Trapez"},
        // Runs typed first: the page makes the angles beside them read-only
        // on the way, and the walk passes over them.
        {"TrapezeRuns10", "ToolButt_Trapez", nullptr, {}, -1,
         {{"Num_TR_X1", "10", "10.000"}, {"Num_TR_X2", "10", "10.000"}, {"Num_TR_L1", "30", "30.000"},
          {"Num_TR_L2", "10", "10.000"}, {"Num_TR_LM", "20", "20.000"}, {"Num_TR_Breit", "10", "10.000"},
          {"Num_TR_A", "200", "200.000"}, {"Num_TR_Alpha", "45", "45.000"}, {"Num_TR_Beta", "45", "45.000"},
          {"Num_TR_Gamma", "135", "135.000"}, {"Num_TR_Delta", "135", "135.000"}},
         "Button_NEU_Trapez"},
        {"Ellipse", "ToolButt_Ellipse", nullptr, {}, -1,
         {{"Num_nAnzahl", "36", "36"}, {"Num_nChi", "15", "15.000"}, {"Num_nInnkreis", "40", "40.000"},
          {"Num_nAlpha", "20", "20.000"}, {"Num_nFlaeche", "628.319", "628.319"}},
         "Button_nNeu"},
        {"Density", "ToolButt_Dichte", nullptr, {{"ListBoxDichte", 1}}, -1,
         {{"NumEdit_Vorschlag", "7.85", "7.850"}, {"Num_Dichte_A", "10", "10.000"}, {"Num_Dichte_H", "2", "2.000"},
          {"Num_Dichte_V", "20", "20.000"}, {"Num_Dichte_to", "0.157", "0.157"}, {"Num_Dichte_kg", "157", "157.000"},
          {"Num_Dichte_gr", "157000", "157000.000"}},
         "Button_NeuDichte"},
        {"UnitConversion", "ToolButt_Einheiten", nullptr, {}, -1,
         {{"NumEditEinheit1", "1.5", "1.500"}, {"NumEditEinheit2", "1500", "1500.000"},
          {"NumEditEinheit5", "1500000", "1500000.000"}, {"NumEditEinheit7", "25.4", "25.400"}},
         nullptr},
        {"PressureConversion", "ToolButt_Einheiten", "ButtonDruck", {}, -1,
         {{"NumEdi_D01", "1.5", "1.500"}, {"NumEdi_D02", "2.5", "2.500"}, {"NumEdi_D20", "3.5", "3.500"}}, nullptr},
        {"DegreeMinute", "ToolButt_GtoM", nullptr, {}, -1,
         {{"NumEditGtoM_Dezi", "12.5", "12.5000"}, {"NumEditGtoM_400", "13.889", "13.889"},
          {"NumEditGtoM_Grad", "12", "12"}, {"NumEditGtoM_Minute", "30", "30"}, {"NumEditGtoM_Sekunde", "15", "15"}},
         "ButtonGtoM_Neu", "ButtonUmwandeln"},
        {"AnyPolygon", "ToolButt_beliebigVieleck", nullptr, {}, 1,
         {{"NumEdit_eingabeX", "10.5", "10.500"}, {"NumEdit_eingabeY", "5.5", "5.500"}}, "NumEdit_eingabeX",
         "Button_Eingabe_xy"},
        {"CirclesAndLines", "ToolButt_Riemen", nullptr, {}, -1,
         {{"Num_Riem_D1", "40", "40.000"}, {"Num_Riem_D2", "20", "20.000"}, {"Num_Riem_L", "60", "60.000"}},
         "Btn_NeuRiemen"},
        {"Belt", "ToolButt_Riem", nullptr, {}, -1,
         {{"NumEdi_RiemD1", "100", "100.000"}, {"NumEdi_RiemD2", "50", "50.000"}, {"NumEdi_RiemL", "300", "300.000"},
          {"NumEdi_riemlang", "837.706", "837.706"}, {"NumEdi_D1zu", "2", "2.000"}},
         "ButtonRiemNeu"},
    };
}

struct FigurStart {
    int figur;
    int start;
};

std::vector<FigurStart> FigurStarts()
{
    std::vector<FigurStart> v;
    const auto figuren = Figuren();
    for (int i = 0; i < static_cast<int>(figuren.size()); ++i)
        for (int s = 0; s < static_cast<int>(figuren[static_cast<size_t>(i)].felder.size()); ++s) {
            const Figur& c = figuren[static_cast<size_t>(i)];
            const char* feld = c.felder[static_cast<size_t>(s)].feld;
            if (std::none_of(c.ohneStart.begin(), c.ohneStart.end(),
                             [feld](const char* n) { return std::string(n) == feld; }))
                v.push_back({i, s});
        }
    return v;
}

using StartParam = std::tuple<FigurStart, const char*, char>;  // figure and start, language, system separator

class ReturnGangJedesFeld : public GangTest<StartParam> {};

TEST_P(ReturnGangJedesFeld, EachValueLandsInAFieldThatWaits)
{
    const auto figuren = Figuren();
    const Figur& c = figuren[static_cast<size_t>(std::get<0>(GetParam()).figur)];
    const FigurFeld& start = c.felder[static_cast<size_t>(std::get<0>(GetParam()).start)];
    const char system = std::get<2>(GetParam());
    const char anders = system == ',' ? '.' : ',';
    SeiteOeffnen(c.toolKnopf, c.vorherKlick, c.wahl, c.reiter);
    Feld(start.feld)->setFocus(Qt::TabFocusReason);
    Abarbeiten();

    const auto inTabelle = [&c](const QWidget* w) -> const FigurFeld* {
        for (const FigurFeld& e : c.felder)
            if (w && w->objectName() == QLatin1String(e.feld))
                return &e;
        return nullptr;
    };
    std::vector<const FigurFeld*> getippt;
    std::string weg;
    for (int schritt = 0; schritt < 12; ++schritt) {
        auto* w = qobject_cast<TNumEdit*>(QApplication::focusWidget());
        const FigurFeld* e = inTabelle(w);
        if (!e)
            break;
        // A field of the page that holds a value and is not typed over: the
        // walk has stopped (no field waits any more).
        if (!w->text().isEmpty() && w->selectedText() != w->text())
            break;
        // The page has made the field read-only: what is typed next is lost.
        if (w->isReadOnly()) {
            ADD_FAILURE() << "stopped in " << e->feld << ", read-only, after " << weg;
            break;
        }
        if (std::find(getippt.begin(), getippt.end(), e) != getippt.end()) {
            // Back at a field typed before: all right only once nothing waits.
            if (!w->hasSelectedText())
                ADD_FAILURE() << "back at " << e->feld << " after " << weg;
            break;
        }
        if (schritt > 0 && !w->text().isEmpty() && !w->isModified()) {
            // Filled by the page: a stop there only when no other field waits.
            bool wartet = false;
            for (const FigurFeld& x : c.felder)
                if (TNumEdit* n = Feld(x.feld); n->isVisible() && n->isEnabled() && !n->isReadOnly() && n->text().isEmpty())
                    wartet = true;
            if (wartet)
                ADD_FAILURE() << "stopped at " << e->feld << " holding " << w->text().toStdString()
                              << " while a field waits, after " << weg;
            break;
        }
        weg += std::string(e->feld) + " ";
        QTest::keyClicks(w, Mit(e->getippt, anders));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Abarbeiten();
        getippt.push_back(e);
    }
    if (c.knopf && Name(QApplication::focusWidget()) == c.knopf) {
        weg += std::string(c.knopf) + " ";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Abarbeiten();
    }
    SCOPED_TRACE("walk: " + weg);
    ASSERT_FALSE(getippt.empty());
    if (auto* w = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        EXPECT_FALSE(w->isReadOnly()) << "ends in " << Name(w) << ", read-only";
    }
    if (c.ende) {
        EXPECT_EQ(Name(QApplication::focusWidget()), c.ende);
        // Ending on a button: the page has its result.
        if (c.ergebnis) {
            EXPECT_NE(Text(c.ergebnis), "") << c.ergebnis;
        } else if (qobject_cast<QAbstractButton*>(f->Widget(QString::fromLatin1(c.ende)))) {
            EXPECT_NE(G.ModulBerechnet, 0);
        }
    } else if (auto* w = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        EXPECT_TRUE(w->text().isEmpty() || w->selectedText() == w->text()) << Name(w);
    }
    if (!c.knopf) {  // a button that takes the values empties the fields
        for (const FigurFeld* e : getippt)
            EXPECT_EQ(Feld(e->feld)->text().toStdString(), Mit(e->gezeigt, system).toStdString()) << e->feld;
    }
    EXPECT_EQ(boxen.beeps, 0);
    for (const auto& b : boxen.boxen)
        if (!c.hinweis || !b.text.contains(QRegularExpression(QString::fromUtf8(c.hinweis))))
            ADD_FAILURE() << "box: " << b.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(JedeSeite, ReturnGangJedesFeld,
                         ::testing::Combine(::testing::ValuesIn(FigurStarts()), ::testing::Values("DE", "EN"),
                                            ::testing::Values('.', ',')),
                         [](const auto& i) {
                             const FigurStart& s = std::get<0>(i.param);
                             const auto figuren = Figuren();
                             const Figur& c = figuren[static_cast<size_t>(s.figur)];
                             return std::string(c.name) + "_ab_" + c.felder[static_cast<size_t>(s.start)].feld + "_" +
                                    std::get<1>(i.param) + (std::get<2>(i.param) == ',' ? "_Komma" : "_Punkt");
                         });

// The copy buttons are off the walk but still copy on a click, with the
// separator chosen for copies.
TEST_F(SeitenTest, CopyButtonStillCopiesOnAClick)
{
    for (const KopierKnopf& k : KopierKnoepfe()) {
        QWidget* knopf = f->Widget(QString::fromLatin1(k.knopf));
        ASSERT_NE(knopf, nullptr) << k.knopf;
        EXPECT_EQ(knopf->focusPolicy(), Qt::ClickFocus) << k.knopf;
    }
    FakeZwischenablage ablage;
    for (const char system : {'.', ','}) {
        SetzeSystemDezimalTrenner(system);
        f->ToolKnopf(QStringLiteral("ToolButt_Trapez"))->click();
        Abarbeiten();
        TippenOhneVerlassen("Num_TR_L1", Mit("10.25", system));
        Klick("BitBtn17");
        ASSERT_TRUE(ablage.inhalt.has_value());
        EXPECT_EQ(*ablage.inhalt, QStringLiteral("10.250")) << system;
        EXPECT_EQ(Text("Num_TR_L1"), Mit("10.250", system).toStdString());
        Klick("Button_NEU_Trapez");
    }
    SetzeSystemDezimalTrenner('.');
}

}  // namespace
}  // namespace cf::test
