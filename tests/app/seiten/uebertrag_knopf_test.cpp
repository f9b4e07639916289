// The carry button of every page ("Übertrag in Viewer") through the live
// window: disabled when the module opens and after NEW, enabled once a
// result stands, so the position list only ever receives a computed block.

#include "app/seiten/rechenfaelle.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cf::test {
namespace {

class UebertragKnopfSeite : public SchrittTest, public ::testing::WithParamInterface<RechenFall> {
protected:
    bool KnopfFrei(const char* name) const
    {
        auto* b = f->Komp<QAbstractButton>(QString::fromLatin1(name));
        return b && b->isEnabled();
    }

    FakeMeldungen boxen;
};

TEST_P(UebertragKnopfSeite, DisabledUntilAResultAndAgainAfterNew)
{
    const RechenFall& c = GetParam();
    auto oeffnen = [&](const char* knopf) {
        f->ToolKnopf(QString::fromLatin1(knopf))->click();
        Abarbeiten();
    };
    oeffnen(c.toolKnopf);
    ASSERT_EQ(G.ModulNr, c.modul);
    Ausfuehren(c.vorher);
    EXPECT_FALSE(KnopfFrei(c.knopf)) << "right after opening";

    Ausfuehren(c.rechnen);
    ASSERT_EQ(G.ModulNr, c.modul);
    EXPECT_TRUE(KnopfFrei(c.knopf)) << "with a result";

    Klick(c.neu);
    EXPECT_FALSE(KnopfFrei(c.knopf)) << "after NEW";

    // A result left standing when the user switched away is gone when the
    // page opens again.
    Ausfuehren(c.rechnen);
    EXPECT_TRUE(KnopfFrei(c.knopf)) << "with the second result";
    oeffnen(c.modul == ModulTrapez ? "ToolButt_Kreis" : "ToolButt_Trapez");
    oeffnen(c.toolKnopf);
    Ausfuehren(c.vorher);
    EXPECT_FALSE(KnopfFrei(c.knopf)) << "opened again";
}

INSTANTIATE_TEST_SUITE_P(JedeSeite, UebertragKnopfSeite, ::testing::ValuesIn(RechenFaelle()),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf::test
