// The position-list print's rules without a window: the page layout of the
// lines, the check of a typed margin and the paper data from the device.

#include "printing/posliste_druck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace cf;

// ---------------------------------------------------------------- layout
// 10 pixels per mm, a printable area of 190 x 200 mm; unprintable margins
// left 5, top 0 and bottom 20 mm. Every character is 10 pixels wide, a line
// 30 pixels high. With the margins at the unprintable ones a line starts at
// x 0 and the first at y 0; the page is full below y 1800 (200 - 20 mm).
PosDruckEingabe Grundlage()
{
    PosDruckEingabe e;
    e.papier.pixelMmX = e.papier.pixelMmY = 10;
    e.papier.nichtDruckbarLinks = 5;
    e.papier.nichtDruckbarOben = 0;
    e.papier.nichtDruckbarUnten = 20;
    e.raender = {5, 0, 20};
    e.breitePx = 1900;
    e.hoehePx = 2000;
    e.zeilenHoehePx = 30;
    e.textBreite = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
    return e;
}

// No title, line 1 empty, then n body lines "z0" .. ; 'danach' appended.
std::vector<std::string> Koerper(int n, std::vector<std::string> danach = {})
{
    std::vector<std::string> z{"", ""};
    for (int i = 0; i < n; ++i)
        z.push_back("z" + std::to_string(i));
    z.insert(z.end(), danach.begin(), danach.end());
    return z;
}

struct Platz {
    size_t blatt;
    const char* text;
    int x, y;
};

struct LayoutFall {
    const char* name;
    std::vector<std::string> zeilen;
    int punkte = 10;
    double randOben = 0;
    double randUnten = 20;
    double randLinks = 5;
    double nichtDruckbarUnten = 20;
    bool nummern = false;
    std::vector<size_t> zeilenProBlatt;  // placed lines (blank ones included) per sheet
    std::vector<Platz> plaetze;
    int nummerY = -1;                    // -1: no sheet numbers
};

class PositionListLayout : public ::testing::TestWithParam<LayoutFall> {};

TEST_P(PositionListLayout, PagesAndPlaces)
{
    const LayoutFall& f = GetParam();
    PosDruckEingabe e = Grundlage();
    e.zeilen = f.zeilen;
    e.punkte = f.punkte;
    e.raender = {f.randLinks, f.randOben, f.randUnten};
    e.papier.nichtDruckbarUnten = f.nichtDruckbarUnten;
    e.nummern = f.nummern;
    const std::vector<PosDruckBlatt> blaetter = PositionslisteSeiten(e);

    std::vector<size_t> proBlatt;
    for (const auto& b : blaetter)
        proBlatt.push_back(b.zeilen.size());
    EXPECT_EQ(proBlatt, f.zeilenProBlatt);
    for (const Platz& p : f.plaetze) {
        ASSERT_LT(p.blatt, blaetter.size()) << p.text;
        bool gefunden = false;
        for (const auto& t : blaetter[p.blatt].zeilen)
            if (t.text == p.text) {
                gefunden = true;
                EXPECT_EQ(t.x, p.x) << p.text;
                EXPECT_EQ(t.y, p.y) << p.text;
            }
        EXPECT_TRUE(gefunden) << p.text << " not on sheet " << p.blatt + 1;
    }
    for (size_t i = 0; i < blaetter.size(); ++i) {
        const auto& n = blaetter[i].nummer;
        ASSERT_EQ(n.has_value(), f.nummerY >= 0);
        if (!n)
            continue;
        EXPECT_EQ(n->text, "- " + std::to_string(i + 1) + " - ");
        EXPECT_EQ(n->x, (1900 - 60) / 2);  // centred on the printable width
        EXPECT_EQ(n->y, f.nummerY);
        // Every line ends above the number.
        for (const auto& t : blaetter[i].zeilen)
            EXPECT_LE(t.y + 30, n->y) << t.text;
    }
}

std::vector<LayoutFall> LayoutFaelle()
{
    std::vector<LayoutFall> f;
    // Title centred ((1900 - 50) / 2), the body two pitches (2 x 4 mm) below.
    f.push_back({"titleCentredBodyTwoPitchesBelow", {"Titel", "", "a", "b"}, 10, 0, 20, 5, 20, false, {3},
                 {{0, "Titel", 925, 0}, {0, "a", 0, 80}, {0, "b", 0, 120}}});
    f.push_back({"noTitleBodyAtTheTopMargin", {"", "", "a", "b"}, 10, 0, 20, 5, 20, false, {2},
                 {{0, "a", 0, 0}, {0, "b", 0, 40}}});
    f.push_back({"marginsMoveTheText", {"T", "", "a"}, 10, 12.5, 20, 8, 20, false, {2},
                 {{0, "T", 945, 125}, {0, "a", 30, 205}}});
    f.push_back({"line1UnderTheTitle", {"Titel", "Notiz", "a"}, 10, 0, 20, 5, 20, false, {3},
                 {{0, "Titel", 925, 0}, {0, "Notiz", 0, 40}, {0, "a", 0, 80}}});
    f.push_back({"line1WithoutTitleStartsThePage", {"", "Notiz", "a"}, 10, 0, 20, 5, 20, false, {2},
                 {{0, "Notiz", 0, 0}, {0, "a", 0, 40}}});
    f.push_back({"blankLine1ChangesNothing", {"T", "  ", "a"}, 10, 0, 20, 5, 20, false, {2},
                 {{0, "T", 945, 0}, {0, "a", 0, 80}}});
    // Pitch: font size / 2.5 mm.
    f.push_back({"pitch8pt", Koerper(3), 8, 0, 20, 5, 20, false, {3}, {{0, "z1", 0, 32}, {0, "z2", 0, 64}}});
    f.push_back({"pitch10pt", Koerper(3), 10, 0, 20, 5, 20, false, {3}, {{0, "z1", 0, 40}, {0, "z2", 0, 80}}});
    f.push_back({"pitch12pt", Koerper(3), 12, 0, 20, 5, 20, false, {3}, {{0, "z1", 0, 48}, {0, "z2", 0, 96}}});
    // 46 lines reach y 1800 exactly; a top margin of 0.1 mm moves the last
    // one a pixel beyond.
    f.push_back({"lineAtThePageFullLimitStays", Koerper(46), 10, 0, 20, 5, 20, false, {46},
                 {{0, "z45", 0, 1800}}});
    f.push_back({"lineOnePixelBeyondMovesOn", Koerper(46), 10, 0.1, 20, 5, 20, false, {45, 1},
                 {{0, "z44", 0, 1761}, {1, "z45", 0, 1}}});
    // A blank line still fits at 1800; the next blank would open a page and
    // is dropped, the following line opens it; blanks after that take room.
    f.push_back({"blankLinesDroppedAtAPageTopKeptElsewhere", Koerper(45, {"", "", "n1", "", "n2"}), 10, 0, 20, 5,
                 20, false, {46, 3}, {{1, "n1", 0, 0}, {1, "n2", 0, 80}}});
    f.push_back({"trailingBlankRunOpensNoPage", Koerper(46, {"", " ", ""}), 10, 0, 20, 5, 20, false, {46}, {}});
    // Sheet numbers: at the unprintable bottom margin above the printable
    // bottom (y 1800) when that leaves room for their text...
    f.push_back({"numbersAtTheUnprintableMargin", Koerper(2), 10, 0, 20, 5, 20, true, {2}, {}, 1800});
    // ... which is the page-full limit: the line there would be overprinted.
    f.push_back({"lineReachingTheNumberMovesOn", Koerper(46), 10, 0, 20, 5, 20, true, {45, 1},
                 {{1, "z45", 0, 0}}, 1800});
    // Without an unprintable bottom the number is lifted to end at the edge.
    f.push_back({"numbersLiftedWithoutUnprintableMargin", Koerper(2), 10, 0, 20, 5, 0, true, {2}, {}, 1970});
    // A bottom margin of 0 and no unprintable one: the line at y 1960 ends
    // at 1990, the one at 2000 would cross the printable edge.
    f.push_back({"lineCrossingThePrintableEdgeMovesOn", Koerper(51), 10, 0, 0, 5, 0, false, {50, 1},
                 {{0, "z49", 0, 1960}, {1, "z50", 0, 0}}});
    // With numbers on, a line may end on the number's top but not reach into it.
    // (The number is lifted to 1970; from a top margin of 2 mm the line at
    // 1940 ends there, the next one, at 1980, would reach into it.)
    f.push_back({"lineEndingAtTheNumberStays", Koerper(50), 10, 2, 1, 5, 0, true, {49, 1},
                 {{0, "z48", 0, 1940}, {1, "z49", 0, 20}}, 1970});
    f.push_back({"noLines", {}, 10, 0, 20, 5, 20, true, {0}, {}, 1800});
    return f;
}

INSTANTIATE_TEST_SUITE_P(Cases, PositionListLayout, ::testing::ValuesIn(LayoutFaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- long lines
// The printable width is 1900 pixels (190 characters); a continuation is
// indented by the line's own leading blanks and four more.
std::string Zusammen(const std::vector<PlatzierterText>& teile)
{
    std::string s;
    for (const auto& t : teile)
        s += t.text;
    return s;
}

TEST(PositionListLongLines, ContinueIndentedAtWordsAndKeepEveryCharacter)
{
    PosDruckEingabe e = Grundlage();
    std::string woerter = " Formel:";
    while (woerter.size() < 420)
        woerter += " ( B1 - B2 )";
    const std::string ohneBlank(250, 'x');
    const std::string passt(190, 'y');  // exactly the printable width
    e.zeilen = {"", "", woerter, "danach", ohneBlank, passt};
    const std::vector<PosDruckBlatt> blaetter = PositionslisteSeiten(e);
    ASSERT_EQ(blaetter.size(), 1u);
    const auto& z = blaetter[0].zeilen;

    // The word line: three pieces, each within the width, breaks after a blank.
    ASSERT_EQ(z.size(), 3u + 1 + 2 + 1);
    EXPECT_EQ(Zusammen({z[0], z[1], z[2]}), woerter) << "every character once, in order";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(z[i].x, i == 0 ? 0 : 50) << i;  // one leading blank + four
        EXPECT_EQ(z[i].y, 40 * i) << i;
        size_t ende = z[i].text.find_last_not_of(' ') + 1;
        EXPECT_LE(z[i].x + static_cast<int>(ende) * 10, 1900) << i;
        if (i > 0) {
            EXPECT_NE(z[i].text[0], ' ') << "a continuation starts with a word";
            EXPECT_EQ(z[i - 1].text.back(), ' ') << "the break follows a blank";
        }
    }
    EXPECT_EQ(z[3].text, "danach");
    EXPECT_EQ(z[3].y, 120) << "the next line follows the last piece";

    // A line without blanks breaks between characters: 190, then 60 indented.
    EXPECT_EQ(z[4].text, std::string(190, 'x'));
    EXPECT_EQ(z[5].text, std::string(60, 'x'));
    EXPECT_EQ(z[5].x, 40);
    // A line that just fits is printed as it stands.
    EXPECT_EQ(z[6].text, passt);
    EXPECT_EQ(z[6].x, 0);
    EXPECT_EQ(z[6].y, 240);
}

TEST(PositionListLongLines, ALongTitleContinuesCentredAndTheBodyFollows)
{
    PosDruckEingabe e = Grundlage();
    e.zeilen = {std::string(250, 'T'), "", "a"};
    const std::vector<PosDruckBlatt> blaetter = PositionslisteSeiten(e);
    ASSERT_EQ(blaetter[0].zeilen.size(), 3u);
    const auto& z = blaetter[0].zeilen;
    EXPECT_EQ(z[0].text, std::string(190, 'T'));
    EXPECT_EQ(z[0].x, 0);
    EXPECT_EQ(z[1].text, std::string(60, 'T'));
    EXPECT_EQ(z[1].x, (1900 - 600) / 2);
    EXPECT_EQ(z[1].y, 40);
    EXPECT_EQ(z[2].text, "a");
    EXPECT_EQ(z[2].y, 120) << "the body starts two pitches below the title's last piece";
}

TEST(PositionListLongLines, AContinuedLineMovesToTheNextPageWhole)
{
    // 45 lines fill y 0 .. 1760; a line at 1800 still fits, its continuation
    // at 1840 would not: the whole line opens the next page.
    PosDruckEingabe e = Grundlage();
    e.zeilen = Koerper(45, {std::string(195, 'L'), "n"});
    std::vector<PosDruckBlatt> blaetter = PositionslisteSeiten(e);
    ASSERT_EQ(blaetter.size(), 2u);
    EXPECT_EQ(blaetter[0].zeilen.size(), 45u);
    ASSERT_EQ(blaetter[1].zeilen.size(), 3u);
    EXPECT_EQ(blaetter[1].zeilen[0].y, 0);
    EXPECT_EQ(blaetter[1].zeilen[1].y, 40);
    EXPECT_EQ(blaetter[1].zeilen[1].text, std::string(5, 'L'));
    EXPECT_EQ(blaetter[1].zeilen[2].text, "n");
    EXPECT_EQ(blaetter[1].zeilen[2].y, 80);

    // A line that fits takes the last place as before.
    e.zeilen = Koerper(45, {std::string(190, 'L'), "n"});
    blaetter = PositionslisteSeiten(e);
    ASSERT_EQ(blaetter.size(), 2u);
    EXPECT_EQ(blaetter[0].zeilen.size(), 46u);
    EXPECT_EQ(blaetter[0].zeilen.back().y, 1800);
}

TEST(PositionListLongLines, ABreakNeverSplitsACharacter)
{
    // Umlauts are two bytes each; the measure counts characters.
    PosDruckEingabe e = Grundlage();
    e.textBreite = [](const std::string& s) {
        int n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80 ? 1 : 0;
        return n * 10;
    };
    std::string umlaute;
    for (int i = 0; i < 200; ++i)
        umlaute += "\xc3\xa4";
    e.zeilen = {"", "", umlaute};
    const std::vector<PosDruckBlatt> blaetter = PositionslisteSeiten(e);
    ASSERT_EQ(blaetter[0].zeilen.size(), 2u);
    EXPECT_EQ(blaetter[0].zeilen[0].text.size(), 2u * 190);
    EXPECT_EQ(Zusammen(blaetter[0].zeilen), umlaute);
}

// ---------------------------------------------------------------- margins
// An A4 sheet with unprintable margins left 12, right 8, top 5, bottom 23 mm;
// stored margins left 12, top 5, bottom 23.
PapierDaten A4()
{
    PapierDaten p;
    p.papierBreiteMm = 210;
    p.papierHoeheMm = 297;
    p.nichtDruckbarLinks = 12;
    p.nichtDruckbarRechts = 8;
    p.nichtDruckbarOben = 5;
    p.nichtDruckbarUnten = 23;
    return p;
}

struct RandFall {
    const char* name;
    RandFeld feld;
    std::optional<double> eingabe;
    Raender vorher;
    Raender nachher;
    std::optional<double> anzeige;
};

class MarginCheck : public ::testing::TestWithParam<RandFall> {};

TEST_P(MarginCheck, StoredAndShown)
{
    const RandFall& f = GetParam();
    const RandErgebnis r = RandPruefen(f.feld, f.eingabe, f.vorher, A4());
    EXPECT_DOUBLE_EQ(r.raender.links, f.nachher.links);
    EXPECT_DOUBLE_EQ(r.raender.oben, f.nachher.oben);
    EXPECT_DOUBLE_EQ(r.raender.unten, f.nachher.unten);
    ASSERT_EQ(r.anzeige.has_value(), f.anzeige.has_value());
    if (f.anzeige) {
        EXPECT_DOUBLE_EQ(*r.anzeige, *f.anzeige);
    }
}

const Raender kStart{12, 5, 23};

INSTANTIATE_TEST_SUITE_P(
    Cases, MarginCheck,
    ::testing::Values(
        RandFall{"topAccepted", RandFeld::Oben, 20.0, kStart, {12, 20, 23}, 20.0},
        RandFall{"topAtTheUnprintableMargin", RandFeld::Oben, 5.0, {12, 8, 23}, {12, 5, 23}, 5.0},
        RandFall{"topTooSmallShowsAndStoresStoredPlus10", RandFeld::Oben, 3.0, kStart, {12, 15, 23}, 15.0},
        RandFall{"leftTooSmallShowsAndStoresStoredPlus10", RandFeld::Links, 4.0, {14, 5, 23}, {24, 5, 23}, 24.0},
        RandFall{"bottomTooSmallShowsUnprintablePlus10", RandFeld::Unten, 10.0, {12, 5, 40}, {12, 5, 33}, 33.0},
        RandFall{"emptyFieldKeepsTheMargin", RandFeld::Oben, std::nullopt, kStart, kStart, std::nullopt},
        RandFall{"top9999Refused", RandFeld::Oben, 9999.0, kStart, kStart, 5.0},
        RandFall{"left9999Refused", RandFeld::Links, 9999.0, kStart, kStart, 12.0},
        RandFall{"bottom9999Refused", RandFeld::Unten, 9999.0, kStart, kStart, 23.0},
        // 297 - 23 - 23 - 9.6 = 241.4 for the top; 297 - 5 - 23 - 9.6 = 259.4 for the bottom.
        RandFall{"topAtTheBoundAccepted", RandFeld::Oben, 241.4, kStart, {12, 241.4, 23}, 241.4},
        RandFall{"topJustPastTheBoundRefused", RandFeld::Oben, 241.5, kStart, kStart, 5.0},
        RandFall{"bottomAtTheBoundAccepted", RandFeld::Unten, 259.4, kStart, {12, 5, 259.4}, 259.4},
        RandFall{"bottomJustPastTheBoundRefused", RandFeld::Unten, 259.5, kStart, kStart, 23.0},
        // The left margin must stay before the printable right edge (202 mm).
        RandFall{"leftBeforeTheRightEdgeAccepted", RandFeld::Links, 201.9, kStart, {201.9, 5, 23}, 201.9},
        RandFall{"leftAtTheRightEdgeRefused", RandFeld::Links, 202.0, kStart, kStart, 12.0},
        // A correction that leaves no room is refused as well.
        RandFall{"bottomCorrectionPastTheBoundRefused", RandFeld::Unten, 10.0, {12, 240, 23}, {12, 240, 23},
                 23.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- paper data
TEST(PaperData, UnprintableMarginsFromPixelsAndScale)
{
    // 600 dpi: a printable area offset by 283 / 401 pixels on a 4960 x 7016
    // sheet, 4488 x 6474 pixels large.
    GeraeteMasse m;
    m.pixelProZollX = m.pixelProZollY = 600;
    m.papierBreitePx = 4960;
    m.papierHoehePx = 7016;
    m.versatzXPx = 283;
    m.versatzYPx = 401;
    m.breitePx = 4488;
    m.hoehePx = 6474;
    m.breiteMm = 190;  // whole millimetres: not used for any margin
    m.hoeheMm = 274;
    const auto p = PapierDatenAus(m);
    ASSERT_TRUE(p);
    const double pxMm = 600 / 25.4;
    EXPECT_NEAR(p->papierBreiteMm, 209.97, 0.01);
    EXPECT_NEAR(p->nichtDruckbarLinks, 283 / pxMm, 1e-9);
    EXPECT_NEAR(p->nichtDruckbarRechts, (4960 - 283 - 4488) / pxMm, 1e-9);
    EXPECT_NEAR(p->nichtDruckbarOben, 401 / pxMm, 1e-9);
    EXPECT_NEAR(p->nichtDruckbarUnten, (7016 - 401 - 6474) / pxMm, 1e-9);
    EXPECT_NEAR(p->bereichHoeheMm, 6474 / pxMm, 1e-9);

    const Raender r = RaenderAnheben({0, 30, 1}, *p);
    EXPECT_DOUBLE_EQ(r.links, p->nichtDruckbarLinks);
    EXPECT_DOUBLE_EQ(r.oben, 30);
    EXPECT_DOUBLE_EQ(r.unten, p->nichtDruckbarUnten);

    m.pixelProZollY = 0;
    EXPECT_FALSE(PapierDatenAus(m)) << "a device without resolution has no margins";
}

}  // namespace
