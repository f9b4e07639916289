// Return through the live window: on every page a value typed into each
// input field in turn, each followed by Return, lands in that field, and the
// next Return-walk stop is the next input field, never a copy button. Run in
// both languages and under both system separators, the values typed with the
// other separator, as a numeric keypad or a foreign habit types them.

#include "app/fenster_umgebung.h"

#include "app/fenster/komponenten_listen.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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

struct GangFall {
    const char* name;
    const char* toolKnopf;
    const char* vorherKlick;   // a button that opens the page's own fields, or nullptr
    int listenzeile;           // a list row chosen first (density), -1 none
    const char* start;         // the field to start in when the page focuses another
    std::vector<Eingabe> eingaben;
    const char* danach;        // where the last Return goes, nullptr: not checked
    int reiter = -1;           // a tab of the arbitrary polygon chosen first, -1 none
    const char* hinweis = nullptr;  // a notice the page gives on the way, as designed
};

std::vector<GangFall> Faelle()
{
    return {
        {"RegularPolygon", "ToolButt_gl_Vieleck", nullptr, -1, "Num_nAnzahl",
         {{"Num_nAnzahl", "6", "6"}, {"Num_nDurchmesser", "100.5", "100.500"}}, nullptr},
        {"BoltCircle", "ToolButt_Lochkreis", nullptr, -1, "Num_GL_Anzahl",
         {{"Num_GL_Anzahl", "6", "6"}, {"Num_GL_D", "100.5", "100.500"}}, "Button_GL_Neu"},
        {"Development", "ToolButt_Abwicklung", nullptr, -1, nullptr,
         {{"NumEdit_Abwik_D", "100.5", "100.500"}, {"NumEdit_Abwik_Alpha", "45.5", "45.500"}}, nullptr},
        {"SteelProfile", "ToolButt_Button_KG", nullptr, -1, nullptr,
         {{"NumEditGewichtMeter", "12.5", "12.500"}}, nullptr},
        {"Circle", "ToolButt_Kreis", nullptr, -1, nullptr, {{"NumEdit_Kreis_D", "10.5", "10.500"}},
         "Button_Kreis_Neu"},
        {"Annulus", "ToolButt_Kreisring", nullptr, -1, nullptr,
         {{"NumEdit_Kreis_D", "10.5", "10.500"}, {"NumEdit_Kreis_Umfang", "6.5", "6.500"}}, nullptr},
        {"Rectangle", "ToolButt_Rechteck", nullptr, -1, nullptr,
         {{"NumEditReck_a", "40.5", "40.500"}, {"NumEdit_Kreis_D", "25.5", "25.500"}}, nullptr},
        {"Parallelogram", "ToolButt_Parallelo", nullptr, -1, nullptr,
         {{"NumEditReck_a", "4.5", "4.500"}, {"NumEdit_Kreis_D", "3.5", "3.500"}}, nullptr, -1,
         // two sides give the perimeter only, and the page says so
         "nur der Umfang|the circumference"},
        {"RightTriangle", "ToolButt_RD", nullptr, -1, nullptr,
         {{"NumEditSeiteA", "3.5", "3.500"}, {"NumEditSeiteB", "4.5", "4.500"}}, nullptr},
        {"AnyTriangle", "ToolButt_SD", nullptr, -1, nullptr,
         {{"NumEditSeiteA", "3.5", "3.500"}, {"NumEditSeiteB", "4.5", "4.500"}, {"NumEditSeiteC", "5.5", "5.500"}},
         nullptr},
        {"CircleSegment", "ToolButt_Kreisab", nullptr, -1, nullptr,
         {{"NumEditKA_Radius", "10.5", "10.500"}, {"NumEditKR_Alpha", "90.5", "90.500"}}, nullptr},
        {"Prism", "ToolButt_Prisma", nullptr, -1, nullptr,
         {{"NumEdit_Koerper1", "3.5", "3.500"}, {"NumEdit_Koerper2", "4.5", "4.500"},
          {"NumEdit_Koerper3", "12.5", "12.500"}},
         nullptr},
        {"Cylinder", "ToolButt_Zylinder", nullptr, -1, nullptr,
         {{"NumEdit_Koerper2", "2.5", "2.500"}, {"NumEdit_Koerper3", "3.5", "3.500"}}, nullptr},
        {"HollowCylinder", "ToolButt_Hohlzylinder", nullptr, -1, nullptr,
         {{"NumEdit_Koerper2", "4.5", "4.500"}, {"NumEdit_Koerper3", "2.5", "2.500"},
          {"NumEdit_Koerper4", "1.5", "1.500"}},
         nullptr},
        {"Pyramid", "ToolButt_Pyramide", nullptr, -1, nullptr,
         {{"NumEdit_Koerper1", "6.5", "6.500"}, {"NumEdit_Koerper2", "8.5", "8.500"},
          {"NumEdit_Koerper3", "12.5", "12.500"}},
         nullptr},
        {"Cone", "ToolButt_Kegel", nullptr, -1, nullptr,
         {{"NumEdit_Koerper1", "10.5", "10.500"}, {"NumEdit_Koerper2", "12.5", "12.500"}}, nullptr},
        {"Ball", "ToolButt_Kugel", nullptr, -1, nullptr, {{"NumEdit_Koerper2", "2.5", "2.500"}}, nullptr},
        {"UnitConversion", "ToolButt_Einheiten", nullptr, -1, nullptr, {{"NumEditEinheit1", "1.5", "1.500"}},
         nullptr},
        {"PressureConversion", "ToolButt_Einheiten", "ButtonDruck", -1, "NumEdi_D01",
         {{"NumEdi_D01", "1.5", "1.500"}}, nullptr},
        {"DegreeMinute", "ToolButt_GtoM", nullptr, -1, "NumEditGtoM_Grad",
         {{"NumEditGtoM_Grad", "12", "12"}, {"NumEditGtoM_Minute", "30", "30"}, {"NumEditGtoM_Sekunde", "15", "15"}},
         "ButtonUmwandeln"},
        {"DecimalAngle", "ToolButt_GtoM", nullptr, -1, nullptr, {{"NumEditGtoM_Dezi", "12.5", "12.500"}}, nullptr},
        {"AnyPolygon", "ToolButt_beliebigVieleck", nullptr, -1, "NumEdit_eingabeX",
         {{"NumEdit_eingabeX", "10.5", "10.500"}, {"NumEdit_eingabeY", "5.5", "5.500"}}, "Button_Eingabe_xy", 1},
        {"CirclesAndLines", "ToolButt_Riemen", nullptr, -1, nullptr,
         {{"Num_Riem_D1", "40.5", "40.500"}, {"Num_Riem_D2", "20.5", "20.500"}, {"Num_Riem_L", "60.5", "60.500"}},
         nullptr},
        {"Density", "ToolButt_Dichte", nullptr, 1, nullptr,
         {{"Num_Dichte_A", "10.5", "10.500"}, {"Num_Dichte_H", "2.5", "2.500"}}, nullptr},
        {"Trapeze", "ToolButt_Trapez", nullptr, -1, nullptr,
         {{"Num_TR_L1", "10", "10.000"}, {"Num_TR_L2", "6", "6.000"}, {"Num_TR_Breit", "4.5", "4.500"}}, nullptr},
        {"Ellipse", "ToolButt_Ellipse", nullptr, -1, "Num_nAnzahl",
         {{"Num_nAnzahl", "36", "36"}, {"Num_nInnkreis", "40.5", "40.500"}, {"Num_nAlpha", "20.5", "20.500"}},
         nullptr},
        {"TruncatedCone", "ToolButt_Kegelstumpf", nullptr, -1, nullptr,
         {{"NumEdit_Koerper1", "10.5", "10.500"}, {"NumEdit_Koerper2", "6.5", "6.500"},
          {"NumEdit_Koerper3", "3.5", "3.500"}},
         nullptr},
        {"TruncatedPyramid", "ToolButt_Pyramidenstumpf", nullptr, -1, nullptr,
         {{"NumEdit_Koerper1", "4.5", "4.500"}, {"NumEdit_Koerper2", "3.5", "3.500"}}, nullptr},
        {"Belt", "ToolButt_Riem", nullptr, -1, nullptr,
         {{"NumEdi_RiemD1", "100", "100.000"}, {"NumEdi_RiemD2", "50.5", "50.500"}, {"NumEdi_RiemL", "300", "300.000"}},
         nullptr},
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

using GangParam = std::tuple<GangFall, const char*, char>;  // page, language, system separator

class ReturnGang : public SeitenTest, public ::testing::WithParamInterface<GangParam> {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        if (std::string(std::get<1>(GetParam())) == "EN") {
            f->Aktion(QStringLiteral("ENEnglisch1"))->trigger();
            Abarbeiten();
        }
        boxen.boxen.clear();  // the note that a restart completes the switch
        SetzeSystemDezimalTrenner(std::get<2>(GetParam()));
        ablage.inhalt = QStringLiteral("what the user copied before");
    }
    void TearDown() override { SetzeSystemDezimalTrenner('.'); }

    static std::string Fokus()
    {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return "none";
        if (w->objectName().isEmpty())
            return std::string(w->metaObject()->className()) + " in " + w->parentWidget()->objectName().toStdString();
        return w->objectName().toStdString();
    }

    FakeMeldungen boxen;
    FakeZwischenablage ablage;
};

TEST_P(ReturnGang, EachValueLandsInTheNextField)
{
    const GangFall& c = std::get<0>(GetParam());
    const char system = std::get<2>(GetParam());
    const char anders = system == ',' ? '.' : ',';
    f->ToolKnopf(QString::fromLatin1(c.toolKnopf))->click();
    Abarbeiten();
    if (c.vorherKlick)
        Klick(c.vorherKlick);
    if (c.listenzeile >= 0) {
        f->Komp<TListBox>(QStringLiteral("ListBoxDichte"))->KlickAufZeile(c.listenzeile);
        Abarbeiten();
    }
    if (c.reiter >= 0)
        TabKlick(c.reiter);
    if (c.start) {
        Feld(c.start)->setFocus(Qt::TabFocusReason);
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
        EXPECT_EQ(Feld(e.feld)->text().toStdString(), Mit(e.gezeigt, system).toStdString()) << e.feld;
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
