// Which fields the user typed, through the live window: only the user's own
// edits mark a field typed; what code writes, re-formats or clears never
// does, and typing over a derived value takes it back.

#include "app/fenster_umgebung.h"

#include "app/seiten/getippte_felder.h"
#include "core/gemeinsam.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace cf::test {
namespace {

// Rows L2, B2 and h of the truncated pyramid: with these alone no body is
// computed, so the fields keep what the test puts there.
class GetippteFelderTest : public SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        f->ToolKnopf(QStringLiteral("ToolButt_Pyramidenstumpf"))->click();
        Abarbeiten();
        felder.Verbinden(f);
    }
    TNumEdit* Zeile(int i) const { return Feld(felder.Name(i)); }

    seite::GetippteFelder felder{{"NumEdit_Koerper4", "NumEdit_Koerper5", "NumEdit_Koerper7"}};
};

TEST_F(GetippteFelderTest, OnlyTheUsersEditsMarkAFieldTyped)
{
    Tippen("NumEdit_Koerper4", QStringLiteral("2.5"));
    Zeile(1)->SetWert(7);
    felder.Ableiten(2, 10.0L / 3);
    EXPECT_TRUE(felder.Getippt(0));
    EXPECT_FALSE(felder.Getippt(1));
    EXPECT_FALSE(felder.Abgeleitet(1));
    EXPECT_TRUE(felder.Abgeleitet(2));
    EXPECT_EQ(Text("NumEdit_Koerper7"), "3.333");
    EXPECT_DOUBLE_EQ(static_cast<double>(felder.Wert(0)), 2.5);
    // A derived value is never handed out as typed, rounded or not.
    EXPECT_EQ(felder.Wert(2), 0);
    EXPECT_EQ(felder.Zuletzt(), 0);

    // Typing over the derived value makes it typed, and the field typed last.
    Tippen("NumEdit_Koerper7", QStringLiteral("4"));
    EXPECT_TRUE(felder.Getippt(2));
    EXPECT_DOUBLE_EQ(static_cast<double>(felder.Wert(2)), 4);
    EXPECT_EQ(felder.Zuletzt(), 2);

    // Edited to empty: nothing typed there, and the field typed before is
    // the last again.
    TippenOhneVerlassen("NumEdit_Koerper7", QString());
    QTest::keyClick(Zeile(2), Qt::Key_Backspace);
    QTest::keyClick(Zeile(2), Qt::Key_Tab);
    Abarbeiten();
    EXPECT_FALSE(felder.Getippt(2));
    EXPECT_EQ(felder.Zuletzt(), 0);
}

TEST_F(GetippteFelderTest, ClearingByCodeAndForgettingLeaveNothingTyped)
{
    Tippen("NumEdit_Koerper4", QStringLiteral("2"));
    Tippen("NumEdit_Koerper5", QStringLiteral("3"));
    felder.Ableiten(2, 5);
    Zeile(0)->clear();
    EXPECT_TRUE(felder.Getippt(0));  // the page's own clear() tells nothing
    felder.Leeren(1);
    EXPECT_FALSE(felder.Getippt(1));
    EXPECT_EQ(Text("NumEdit_Koerper5"), "");
    felder.AbgeleiteteLeeren();
    EXPECT_EQ(Text("NumEdit_Koerper7"), "");
    EXPECT_FALSE(felder.Abgeleitet(2));

    felder.GetipptSetzen(1, 6);
    EXPECT_TRUE(felder.Getippt(1));
    EXPECT_EQ(Text("NumEdit_Koerper5"), "6.000");
    EXPECT_EQ(felder.Zuletzt(), 0);  // put back, not typed now

    felder.Vergessen();
    for (int i = 0; i < felder.Anzahl(); ++i) {
        EXPECT_FALSE(felder.Getippt(i)) << i;
        EXPECT_FALSE(felder.Abgeleitet(i)) << i;
    }
    EXPECT_EQ(felder.Zuletzt(), -1);
}

}  // namespace
}  // namespace cf::test
