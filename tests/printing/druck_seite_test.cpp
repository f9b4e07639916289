// The common page shape: box rows as drawn on a recording canvas, and where
// the memo print puts each line.

#include "core/gemeinsam.h"
#include "platform/canvas_ziele.h"
#include "platform/drucker.h"
#include "printing/druck_seite.h"

#include <gtest/gtest.h>

namespace {

using namespace cf;

// 10 pixels per mm, a printable height of 257 mm: the bottom limit lies at
// 2370 pixels; 4 mm a line at size 10.
constexpr double kPx = 10;
constexpr int kHoehe = 2570;

struct LayoutFall {
    const char* name;
    size_t zeile;  // 0-based index of the line looked at
    int seite, x, y;
};

class MemoColumns : public ::testing::TestWithParam<LayoutFall> {};

TEST_P(MemoColumns, LinePlace)
{
    const auto& f = GetParam();
    const auto plaetze = MemoLayout(1000, 10, kPx, kPx, kHoehe);
    ASSERT_GT(plaetze.size(), f.zeile);
    EXPECT_EQ(plaetze[f.zeile].seite, f.seite);
    EXPECT_EQ(plaetze[f.zeile].x, f.x);
    EXPECT_EQ(plaetze[f.zeile].y, f.y);
}

// Sheet 1: left 105..237 mm inclusive (34 lines), right below 237 (33 lines);
// later sheets: 10..234 mm both columns (57 lines each).
INSTANTIATE_TEST_SUITE_P(
    Layout, MemoColumns,
    ::testing::Values(LayoutFall{"first", 0, 1, 100, 1050}, LayoutFall{"lastLeftOnSheet1", 33, 1, 100, 2370},
                      LayoutFall{"firstRightOnSheet1", 34, 1, 1050, 1050},
                      LayoutFall{"lastRightOnSheet1", 66, 1, 1050, 2330},
                      LayoutFall{"firstOnSheet2", 67, 2, 100, 100},
                      LayoutFall{"firstRightOnSheet2", 124, 2, 1050, 100},
                      LayoutFall{"firstOnSheet3", 181, 3, 100, 100},
                      // Past the seventh sheet the columns go on alike.
                      LayoutFall{"firstOnSheet8", 67 + 6 * 114, 8, 100, 100},
                      LayoutFall{"rightOnSheet8", 67 + 6 * 114 + 57, 8, 1050, 100},
                      LayoutFall{"firstOnSheet9", 67 + 7 * 114, 9, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoColumns, EveryLineStaysAboveTheBottomLimit)
{
    for (const MemoPlatz& p : MemoLayout(2000, 12, 23.622, 23.622, 6070))
        EXPECT_LE(p.y, static_cast<int>(6070 - 20 * 23.622));
}

TEST(MemoColumns, SheetTooShortForAColumnStillMovesOn)
{
    // 100 mm of printable height: even the first line lies below the limit;
    // each column takes one line instead of searching for room forever.
    const auto plaetze = MemoLayout(5, 10, kPx, kPx, 1000);
    ASSERT_EQ(plaetze.size(), 5u);
    EXPECT_EQ(plaetze[1].x, 1050);
    EXPECT_EQ(plaetze[2].seite, 2);
}

TEST(BoxRows, FontsPositionsAndFramesInDevicePixels)
{
    ResetGemeinsam();
    G.DruckerPixelMmX = 23.622;
    G.DruckerPixelMmY = 23.622;
    AufzeichnungsZiel ziel(600);
    Canvas c(ziel);
    Canvas* vorher = SetzeDruckCanvas(&c);
    BoxZeile umfang = StandardZeile(55, "Umfang", 142, "290.65");
    umfang.wertAbstand = 5;
    BoxZeilenDrucken(c, {StandardZeile(10, "D", 139, "100.00"), umfang, LinkeHaelfte(85, "Chi", 120, ""),
                         RechteHaelfte(85, "Anzahl", 157, "6")});
    SetzeDruckCanvas(vorher);

    const auto texte = ziel.Nur(CanvasOp::TextOut);
    ASSERT_EQ(texte.size(), 7u) << "an empty value prints nothing";
    EXPECT_EQ(texte[0].punkte[0], QPoint(3283, 259));  // 139 mm, 11 mm
    EXPECT_EQ(texte[0].font.Name, "MS Serif");
    EXPECT_EQ(texte[0].font.Punkte(), 10);
    EXPECT_EQ(texte[4].text, "100.00");
    EXPECT_EQ(texte[4].punkte[0], QPoint(2716, 401));  // 115 mm, 17 mm
    EXPECT_EQ(texte[4].font.Name, "Arial");
    EXPECT_EQ(texte[4].font.Style, fsBold);
    EXPECT_EQ(texte[5].punkte[0].y(), 1417);          // 60 mm: the value sits higher
    EXPECT_EQ(texte[6].punkte[0], QPoint(3992, 2173)); // 169 mm, 92 mm

    const auto linien = ziel.Nur(CanvasOp::LineTo);
    ASSERT_EQ(linien.size(), 16u);
    for (const auto& l : linien)
        EXPECT_EQ(l.pen.Width, 5);
    EXPECT_EQ(linien[12].punkte[0], QPoint(3614, 2007));  // split row: 153 mm, 85 mm
}

}  // namespace
