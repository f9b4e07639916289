// A rounding change after a result, on the pages whose fields the change
// re-formats: each field shows its stored value at the new decimals, never
// its old, rounded text padded with zeros.

#include "app/fenster_umgebung.h"

#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace cf::test {
namespace {

QString N(const char* s) { return QString::fromLatin1(s); }

class RundungNachErgebnis;

struct RundungsFall {
    const char* name;
    void (RundungNachErgebnis::*aufbauen)();
    const char* feld;
    const char* bei3;  // after the result, three decimals
    const char* bei8;  // after the change to eight decimals
};

class RundungNachErgebnis : public SeitenTest, public ::testing::WithParamInterface<RundungsFall> {
public:
    // Corners (0,0), (10,0), (10,5) and a PLUS line of 10 at 30 degrees, closed.
    void PlusVieleck()
    {
        Modul("ToolButt_beliebigVieleck");
        TabKlick(1);
        Ecke("0", "0");
        Ecke("10", "0");
        Ecke("10", "5");
        TabKlick(2);
        TippenOhneVerlassen("Num_Radius_BL", N("10"));
        Tippen("NumEdit_Spinbl", N("30"));
        Klick("But_Plus_WertOK");
        Klick("Button_B_eck_rechnen");
    }
    void Sechseck()
    {
        Modul("ToolButt_gl_Vieleck");
        Tippen("Num_nChi", N("7.5"));
        Tippen("Num_nAnzahl", N("6"));
        Tippen("Num_nDurchmesser", N("100"));
    }
    void Lochkreis()
    {
        Modul("ToolButt_Lochkreis");
        Tippen("Num_GL_Chi", N("12.25"));
        Tippen("Num_GL_Anzahl", N("6"));
        Tippen("Num_GL_D", N("100"));
    }

protected:
    void Modul(const char* knopf)
    {
        f->ToolKnopf(N(knopf))->click();
        Abarbeiten();
    }

    FakeMeldungen boxen;
};

TEST_P(RundungNachErgebnis, FieldShowsItsStoredValueAtTheNewDecimals)
{
    const RundungsFall& c = GetParam();
    (this->*c.aufbauen)();
    EXPECT_EQ(Text(c.feld), c.bei3);
    f->Runden8Click(nullptr);
    EXPECT_EQ(Text(c.feld), c.bei8);
    f->Runden2Click(nullptr);
    f->Runden8Click(nullptr);
    EXPECT_EQ(Text(c.feld), c.bei8) << "a detour through two decimals loses nothing";
    EXPECT_TRUE(boxen.boxen.empty());
}

// The start angles are typed values; from eight decimals on they show four.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RundungNachErgebnis,
    ::testing::Values(RundungsFall{"PolygonArea", &RundungNachErgebnis::PlusVieleck, "NumEdit_Flaeche", "28.349", "28.34936491"},
                      RundungsFall{"PolygonCircumference", &RundungNachErgebnis::PlusVieleck, "NumEdit_Gesmtumfang", "46.171",
                                   "46.17085451"},
                      RundungsFall{"RegularPolygonStartAngle", &RundungNachErgebnis::Sechseck, "Num_nChi", "7.500", "7.5000"},
                      RundungsFall{"BoltCircleStartAngle", &RundungNachErgebnis::Lochkreis, "Num_GL_Chi", "12.250", "12.2500"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cf::test
