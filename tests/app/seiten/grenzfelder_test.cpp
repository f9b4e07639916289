// The counts, start angles and divisions of the coordinate pages (regular
// polygon, ellipse, bolt circle, development) typed beyond the limits their
// captions name, after a result: one box that names both limits, the focus
// kept on the field, every result that follows from it emptied, nothing to
// carry and no list; leaving the field again brings no second box; NEW puts
// the page's default back, so the next values typed compute.

#include "app/seiten/rechenfaelle.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf::test {
namespace {

struct GrenzFall {
    const char* name;
    const char* seite;  // the page's true set in RechenFaelle()
    bool gon;
    const char* feld;
    const char* wert;                // typed beyond the limits
    const char* unten;               // the limits as the box names them
    const char* oben;
    std::vector<const char*> leer;   // results the refusal empties
    const char* textKnopf;           // the view that lists the points
    const char* memo;
    double vorgabe;                  // the field's value after NEW
    std::vector<Schritt> danach;     // typed after NEW, the field left alone
};

// clang-format off
std::vector<GrenzFall> Faelle()
{
    const std::vector<const char*> polygon = {"Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"};
    const std::vector<Schritt> polygonDanach = {T("Num_nDurchmesser", "100")};
    const std::vector<Schritt> ellipseDanach = {T("Num_nInnkreis", "40"), T("Num_nAlpha", "20")};
    const std::vector<Schritt> lochkreisDanach = {T("Num_GL_D", "100")};
    const std::vector<Schritt> abwicklungDanach = {T("NumEdit_Abwik_D", "100"), T("NumEdit_Abwik_Alpha", "45")};
    return {
        {"PolygonTwoSides", "RegularPolygon", false, "Num_nAnzahl", "2", "3", "600", polygon, "Button_nText",
         "Memo1", 6, polygonDanach},
        {"Polygon700Sides", "RegularPolygon", false, "Num_nAnzahl", "700", "3", "600", polygon, "Button_nText",
         "Memo1", 6, polygonDanach},
        {"PolygonStartAngle120", "RegularPolygon", false, "Num_nChi", "120", "-90°", "90°", {}, "Button_nText",
         "Memo1", 0, polygonDanach},
        {"PolygonStartAngle150Gon", "RegularPolygon", true, "Num_nChi", "150", "-100 gon", "100 gon", {},
         "Button_nText", "Memo1", 0, polygonDanach},
        {"Ellipse19Points", "Ellipse", false, "Num_nAnzahl", "19", "20", "600", {}, "Button_nText", "Memo1", 360,
         ellipseDanach},
        {"EllipseStartAngleMinus120", "Ellipse", false, "Num_nChi", "-120", "-90°", "90°", {}, "Button_nText",
         "Memo1", 0, ellipseDanach},
        {"BoltCircle700Holes", "BoltCircle", false, "Num_GL_Anzahl", "700", "1", "600", {"Num_GL_Alpha"},
         "Button_GL_Text", "Memo_GL", 6, lochkreisDanach},
        {"BoltCircleStartAngle120", "BoltCircle", false, "Num_GL_Chi", "120", "-90°", "90°", {"Num_GL_Alpha"},
         "Button_GL_Text", "Memo_GL", 30, lochkreisDanach},
        {"Development500Divisions", "Development", false, "NumEdit_Abwik_Teilung", "500", "6", "400", {},
         "Button_Text_Abwik", "Memo_Abwik", 16, abwicklungDanach},
        {"DevelopmentThreeDivisions", "Development", false, "NumEdit_Abwik_Teilung", "3", "6", "400", {},
         "Button_Text_Abwik", "Memo_Abwik", 16, abwicklungDanach},
        {"DevelopmentStartAngle500", "Development", false, "Num_ChiAbwik", "500", "-360°", "360°", {},
         "Button_Text_Abwik", "Memo_Abwik", 90, abwicklungDanach},
        {"DevelopmentStartAngle450Gon", "Development", true, "Num_ChiAbwik", "-450", "-400 gon", "400 gon", {},
         "Button_Text_Abwik", "Memo_Abwik", 100, abwicklungDanach},
    };
}
// clang-format on

class Grenzfeld : public SchrittTest, public ::testing::WithParamInterface<GrenzFall> {
protected:
    QString Memo(const char* name) const { return f->Komp<QPlainTextEdit>(QString::fromLatin1(name))->toPlainText(); }
    FakeMeldungen boxen;
};

TEST_P(Grenzfeld, BoxNamesTheLimitsNothingStaysOrIsCarriedAndNewPutsTheDefaultBack)
{
    const GrenzFall& c = GetParam();
    const RechenFall r = FallFuer(c.seite);
    if (c.gon)
        f->Vollkreis400Click(nullptr);
    f->ToolKnopf(QString::fromLatin1(r.toolKnopf))->click();
    Abarbeiten();
    Ausfuehren(r.vorher);
    Ausfuehren(r.rechnen);
    ASSERT_TRUE(Frei(r.knopf)) << "the true set gave no result";
    boxen.boxen.clear();

    Tippen(c.feld, QString::fromLatin1(c.wert));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    const QString box = boxen.boxen.back().text;
    EXPECT_TRUE(box.contains(QString::fromUtf8(c.unten)) && box.contains(QString::fromUtf8(c.oben)))
        << box.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Feld(c.feld)) << "the focus left the refused field";
    EXPECT_EQ(static_cast<double>(Feld(c.feld)->Wert()), QString::fromLatin1(c.wert).toDouble())
        << "the refused value is kept for correction";
    for (const char* n : c.leer)
        EXPECT_EQ(Text(n), "") << n << " still shows the result of the value before";
    EXPECT_FALSE(Frei(r.knopf)) << "a refused value can be carried";

    // Leaving it unchanged brings no second box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_EQ(boxen.boxen.size(), 1u);
    Klick(c.textKnopf);
    EXPECT_TRUE(Memo(c.memo).isEmpty()) << "a list of a refused value: " << Memo(c.memo).toStdString();
    EXPECT_FALSE(Frei(r.knopf));

    Klick(r.neu);
    EXPECT_FALSE(Feld(c.feld)->text().isEmpty());
    EXPECT_EQ(static_cast<double>(Feld(c.feld)->Wert()), c.vorgabe);
    Ausfuehren(c.danach);
    EXPECT_EQ(boxen.boxen.size(), 1u) << boxen.boxen.back().text.toStdString();
    EXPECT_TRUE(Frei(r.knopf)) << "the values after NEW gave no result";
}

INSTANTIATE_TEST_SUITE_P(JedesFeld, Grenzfeld, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The same refusal before any result: NEW leaves no refused value behind,
// so the next diameter computes at once (it used to compute nothing, and
// nothing said why).
class GrenzfeldOhneErgebnis : public Grenzfeld {};

TEST_F(GrenzfeldOhneErgebnis, BoltCircleCountRefusedBeforeAResultGoesBackToItsDefaultOnNew)
{
    f->ToolKnopf(QStringLiteral("ToolButt_Lochkreis"))->click();
    Abarbeiten();
    Tippen("Num_GL_Anzahl", QStringLiteral("700"));
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_TRUE(boxen.boxen.back().text.contains(QStringLiteral("600")));
    Klick("Button_GL_Neu");
    EXPECT_EQ(Text("Num_GL_Anzahl"), "6");
    Tippen("Num_GL_D", QStringLiteral("100"));
    EXPECT_EQ(Text("Num_GL_Alpha"), "60.000");
    EXPECT_TRUE(Frei("BitBtn_GL_in_POS"));
    EXPECT_EQ(boxen.boxen.size(), 1u);
}

}  // namespace
}  // namespace cf::test
