// Every refusal of every page, in both languages, followed by each way out:
// NEW clicked, NEW by Alt+N, NEW reached with Tab and pressed with Return, a
// module switch. After the box the focus stands where a value can be typed
// (or, where the refusal cleared the page, on NEW); the way out clears what
// was typed without the box coming back; and a true set typed next gives its
// result. A refusal must never hold the user on the page.

#include "app/seiten/rechenfaelle.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace cf::test {
namespace {

struct AbweisungsFall {
    const char* name;
    const char* seite;             // the page's true set in RechenFaelle()
    std::vector<Schritt> abweisen;  // typed until the page refuses
    // Text the box must hold: the value typed that does not fit, or the
    // name of the typed quantity it blames (nullptr: the text names none).
    const char* nennt = nullptr;
    // The refusal clears the page and focuses NEW, as its rule says.
    bool leert = false;
    // The page's NEW button has no Alt shortcut (the bodies' plain "NEU").
    bool ohneAltN = false;
};

enum class Ausweg { Klick, AltN, Tastatur, Modulwechsel };

const char* AuswegName(Ausweg a)
{
    switch (a) {
    case Ausweg::Klick: return "NewClicked";
    case Ausweg::AltN: return "NewByAltN";
    case Ausweg::Tastatur: return "NewByTabAndReturn";
    case Ausweg::Modulwechsel: return "ModuleSwitch";
    }
    return "";
}

// clang-format off
std::vector<AbweisungsFall> Faelle()
{
    return {
        // Circle page.
        {"CircleCircumferenceTooSmall", "Circle", {T("NumEdit_Kreis_Umfang", "0.002")}},
        {"AnnulusInnerNotBelowOuter", "Annulus", {T("NumEdit_Kreis_D", "10"), T("NumEdit_Kreis_Umfang", "12")}},
        {"RectangleDiagonalBelowLength", "Rectangle",
         {T("NumEditReck_a", "40"), T("NumEdit_Kreis_Umfang", "30")}, nullptr, true},
        {"ParallelogramFromSideAndWidthAlone", "Parallelogram",
         {T("NumEdit_Kreis_D", "3"), T("NumEdit_Kreis_Umfang", "2")}, nullptr, true},
        // Triangles.
        {"RightTriangleHypotenuseTooShort", "RightTriangle",
         {O("NumEditSeiteA", "5"), O("NumEditSeiteC", "3"), B("NumEditSeiteB")}},
        {"AnyTriangleSidesDoNotClose", "AnyTriangle",
         {O("NumEditSeiteA", "1"), O("NumEditSeiteB", "1"), O("NumEditSeiteC", "5"), B("NumEditAlpha")},
         nullptr, true},
        {"AnyTriangleAnglesOver180", "AnyTriangle",
         {O("NumEditAlpha", "100"), O("NumEditBeta", "100"), O("NumEditSeiteA", "3"), B("NumEditSeiteB")}},
        // Circle segment.
        {"CircleSegmentAngleOver360", "CircleSegment",
         {O("NumEditKA_Radius", "10"), T("NumEditKR_Alpha", "400")}, "Alpha"},
        {"CircleSegmentChordOverDiameter", "CircleSegment",
         {O("NumEditKA_Radius", "10"), T("NumEditKR_Sehne", "30")}},
        // Bodies.
        {"HollowCylinderInnerNotBelowOuter", "HollowCylinder",
         {O("NumEdit_Koerper2", "2"), O("NumEdit_Koerper3", "4"), T("NumEdit_Koerper4", "1")}, nullptr, false, true},
        {"TruncatedConeTopWiderThanBase", "TruncatedCone",
         {O("NumEdit_Koerper1", "6"), O("NumEdit_Koerper2", "10"), T("NumEdit_Koerper3", "3")}, nullptr, false, true},
        // Conversions.
        {"DegreeMinuteMinutesOver59", "DegreeMinute", {T("NumEditGtoM_Minute", "75")}},
        // Counts, start angles and divisions beyond the limits their captions
        // name: the box names the limit, and the way out puts the default back.
        {"RegularPolygonTooManySides", "RegularPolygon", {T("Num_nAnzahl", "700")}, "600"},
        {"RegularPolygonStartAngle120", "RegularPolygon", {T("Num_nChi", "120")}, "90"},
        {"EllipseTooManyPoints", "Ellipse", {T("Num_nAnzahl", "601")}, "600"},
        {"EllipseStartAngle120", "Ellipse", {T("Num_nChi", "120")}, "90"},
        {"BoltCircleTooManyHoles", "BoltCircle", {T("Num_GL_Anzahl", "700")}, "600"},
        {"BoltCircleStartAngle120", "BoltCircle", {T("Num_GL_Chi", "120")}, "90"},
        {"DevelopmentTooManyDivisions", "Development", {T("NumEdit_Abwik_Teilung", "500")}, "400"},
        {"DevelopmentStartAngle500", "Development", {T("Num_ChiAbwik", "500")}, "360"},
        // Development.
        {"DevelopmentAngleOver360", "Development", {T("NumEdit_Abwik_Alpha", "400")}},
        {"DevelopmentDiameterAndCircumferenceDisagree", "Development",
         {T("NumEdit_Abwik_D", "100"), T("NumEdit_Abwik_Umfang", "300")}, " U"},
        // Belt and circles and lines.
        {"BeltPulleysOverlap", "Belt",
         {T("NumEdi_RiemD1", "100"), T("NumEdi_RiemD2", "100"), T("NumEdi_RiemL", "50")}},
        {"CirclesAndLinesOverlap", "CirclesAndLines",
         {T("Num_Riem_D1", "40"), T("Num_Riem_D2", "20"), T("Num_Riem_L", "10")}},
        // Density: a volume beside an area.
        {"DensityVolumeBesideArea", "Density",
         {L("ListBoxDichte", 1), T("Num_Dichte_A", "10"), O("Num_Dichte_V", "5")}},
        // Arbitrary polygon.
        {"AnyPolygonTwoCorners", "AnyPolygon",
         {R(1), E("0", "0"), E("10", "0"), K("Button_B_eck_rechnen")}},
        {"AnyPolygonSameCornerTwice", "AnyPolygon", {R(1), E("0", "0"), E("0", "0")}},
        // Trapeze: the refusals whose message and field are the typed ones.
        {"TrapezeAlpha95", "Trapeze", {T("Num_TR_Alpha", "95")}, "Alpha"},
        {"TrapezeBeta95", "Trapeze", {T("Num_TR_Beta", "95")}, "Beta"},
        {"TrapezeGamma45", "Trapeze", {T("Num_TR_Gamma", "45")}, "Gamma"},
        {"TrapezeDelta190", "Trapeze", {T("Num_TR_Delta", "190")}, "Delta"},
        {"TrapezeL2OverL1", "Trapeze", {T("Num_TR_L1", "10"), T("Num_TR_L2", "12")}, "L2"},
        {"TrapezeBetaTooSmall", "Trapeze",
         {T("Num_TR_Beta", "10"), T("Num_TR_L1", "10"), T("Num_TR_L2", "6"), T("Num_TR_Breit", "4")}},
        {"TrapezeL2TooSmall", "Trapeze",
         {T("Num_TR_Alpha", "45"), T("Num_TR_Beta", "45"), T("Num_TR_L1", "10"), T("Num_TR_Breit", "6")}},
        // A false set refused for a value never typed: the focus
        // must leave the read-only angle and NEW must clear.
        {"TrapezeFalseAreaSet", "Trapeze",
         {T("Num_TR_A", "8620.993"), T("Num_TR_Breit", "43.053"), T("Num_TR_X1", "217.383"),
          T("Num_TR_L2", "91.784")}, "L2"},
        // A run that fits between the sides beside an angle whose run does
        // not: the runs and the angles are blamed, and b typed last goes.
        {"TrapezeRunFitsButNotTheAngle", "Trapeze",
         {T("Num_TR_L1", "100"), T("Num_TR_L2", "60"), T("Num_TR_X1", "20"), T("Num_TR_Beta", "80"),
          T("Num_TR_Breit", "40")}, "X1"},
        // A mean side equal to a typed side is the mean's fault, not the sides'.
        {"TrapezeMeanEqualToL1", "Trapeze", {T("Num_TR_L1", "10"), T("Num_TR_LM", "10")}, "Lm"},
        {"TrapezeMeanEqualToL2", "Trapeze", {T("Num_TR_L2", "5"), T("Num_TR_LM", "5")}, "Lm"},
    };
}
// clang-format on

using Param = std::tuple<AbweisungsFall, Ausweg, bool>;

class Abweisung : public SchrittTest, public ::testing::WithParamInterface<Param> {
protected:
    QAbstractButton* Knopf(const char* name) const { return f->Komp<QAbstractButton>(QString::fromLatin1(name)); }

    // The fields the refusal typed into, with what each showed before.
    std::map<std::string, QString> FelderVorher(const std::vector<Schritt>& schritte) const
    {
        std::map<std::string, QString> vorher;
        for (const Schritt& s : schritte)
            if (s.art == Schritt::Tippen || s.art == Schritt::TippenBleiben)
                vorher.emplace(s.name, Feld(s.name)->text());
        return vorher;
    }

    static bool NimmtEingabe(const QWidget* w)
    {
        const auto* e = qobject_cast<const QLineEdit*>(w);
        return e && !e->isReadOnly() && e->isEnabled() && e->isVisible();
    }

    FakeMeldungen boxen;
};

TEST_P(Abweisung, BoxNamesTheTypedValueFocusTakesInputAndNewClearsWithoutTheBoxAgain)
{
    const auto& [c, weg, englisch] = GetParam();
    const RechenFall r = FallFuer(c.seite);
    G.Sprache = englisch ? "EN" : "DE";
    f->ToolKnopf(QString::fromLatin1(r.toolKnopf))->click();
    Abarbeiten();
    ASSERT_EQ(G.ModulNr, r.modul);
    Ausfuehren(r.vorher);
    const std::map<std::string, QString> vorher = FelderVorher(c.abweisen);
    boxen.boxen.clear();

    Ausfuehren(c.abweisen);
    ASSERT_FALSE(boxen.boxen.empty()) << "the page did not refuse";
    if (c.nennt) {
        EXPECT_TRUE(boxen.boxen.back().text.contains(QString::fromUtf8(c.nennt)))
            << boxen.boxen.back().text.toStdString();
    }
    QWidget* fokus = QApplication::focusWidget();
    QAbstractButton* neu = Knopf(r.neu);
    ASSERT_NE(neu, nullptr);
    if (c.leert)
        EXPECT_TRUE(NimmtEingabe(fokus) || fokus == neu) << (fokus ? fokus->objectName().toStdString() : "none");
    else
        EXPECT_TRUE(NimmtEingabe(fokus)) << (fokus ? fokus->objectName().toStdString() : "none");
    const size_t nachAbweisung = boxen.boxen.size();

    switch (weg) {
    case Ausweg::Klick:
        Klick(r.neu);
        break;
    case Ausweg::AltN:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTest::qWait(200);  // the shortcut presses the button after a moment
        Abarbeiten();
        break;
    case Ausweg::Tastatur:
        for (int i = 0; i < 120 && QApplication::focusWidget() != neu; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Abarbeiten();
        }
        ASSERT_EQ(QApplication::focusWidget(), neu) << "Tab does not reach NEW";
        QTest::keyClick(neu, Qt::Key_Return);
        Abarbeiten();
        break;
    case Ausweg::Modulwechsel: {
        const char* anderer = qstrcmp(r.toolKnopf, "ToolButt_Kreis") == 0 ? "ToolButt_Rechteck" : "ToolButt_Kreis";
        f->ToolKnopf(QString::fromLatin1(anderer))->click();
        Abarbeiten();
        EXPECT_NE(G.ModulNr, r.modul);
        f->ToolKnopf(QString::fromLatin1(r.toolKnopf))->click();
        Abarbeiten();
        ASSERT_EQ(G.ModulNr, r.modul);
        Ausfuehren(r.vorher);
        break;
    }
    }
    EXPECT_EQ(boxen.boxen.size(), nachAbweisung) << "the box came back: " << boxen.boxen.back().text.toStdString();
    for (const auto& [feld, text] : vorher)
        EXPECT_EQ(Feld(feld.c_str())->text(), text) << feld << " not cleared";

    Ausfuehren(r.rechnen);
    for (size_t i = nachAbweisung; i < boxen.boxen.size(); ++i)
        EXPECT_EQ(boxen.boxen[i].flags, MB_ICONINFORMATION) << "refused: " << boxen.boxen[i].text.toStdString();
    auto* uebertrag = Knopf(r.knopf);
    ASSERT_NE(uebertrag, nullptr);
    EXPECT_TRUE(uebertrag->isEnabled()) << "the true set gave no result";
}

std::vector<Param> Parameter()
{
    std::vector<Param> p;
    for (const AbweisungsFall& c : Faelle())
        for (Ausweg a : {Ausweg::Klick, Ausweg::AltN, Ausweg::Tastatur, Ausweg::Modulwechsel})
            if (a != Ausweg::AltN || !c.ohneAltN)
                for (bool englisch : {false, true})
                    p.emplace_back(c, a, englisch);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    JedeSeite, Abweisung, ::testing::ValuesIn(Parameter()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + AuswegName(std::get<1>(info.param)) +
               (std::get<2>(info.param) ? "_English" : "_German");
    });

}  // namespace
}  // namespace cf::test
