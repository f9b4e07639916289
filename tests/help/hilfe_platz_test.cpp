// Where the help window opens: for the screen sizes of small and common
// desktops, with the main window anywhere on the screen (or half off it) and
// the frame a window manager adds, the whole frame stays on the screen.

#include "help/hilfe_viewer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using cf::HilfeFensterPlatz;

// What the viewer asks for, and a window manager's frame with a title bar.
const QSize kWunsch(620, 560);
const QMargins kRahmen(4, 28, 4, 4);

struct PlatzFall {
    std::string name;
    QRect verfuegbar;  // the screen less a panel
    QRect bezug;       // the main window's frame; empty: none known
};

std::ostream& operator<<(std::ostream& os, const PlatzFall& f) { return os << f.name; }

class HilfePlatz : public ::testing::TestWithParam<PlatzFall> {};

TEST_P(HilfePlatz, RahmenLiegtGanzImVerfuegbarenBereich)
{
    const PlatzFall& f = GetParam();
    const QRect innen = HilfeFensterPlatz(f.verfuegbar, kWunsch, kRahmen, f.bezug);
    const QRect aussen = innen.marginsAdded(kRahmen);
    EXPECT_TRUE(f.verfuegbar.contains(aussen))
        << "frame " << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x" << aussen.height();
    const QSize raum = f.verfuegbar.marginsRemoved(kRahmen).size();
    EXPECT_EQ(innen.size(), kWunsch.boundedTo(raum)) << "shrunk only as far as the screen needs";
    // Centred on the main window wherever that leaves it on the screen.
    const QRect bezug = f.bezug.isValid() ? f.bezug : f.verfuegbar;
    QRect mittig(QPoint(0, 0), aussen.size());
    mittig.moveCenter(bezug.center());
    if (f.verfuegbar.contains(mittig))
        EXPECT_EQ(aussen, mittig);
}

std::vector<PlatzFall> Faelle()
{
    std::vector<PlatzFall> faelle;
    const struct {
        const char* name;
        QSize schirm;
    } schirme[] = {{"1024x768", {1024, 768}}, {"1280x800", {1280, 800}}, {"1600x1000", {1600, 1000}}};
    for (const auto& s : schirme) {
        // A panel of 40 pixels at the bottom, as most desktops have.
        const QRect verfuegbar(0, 0, s.schirm.width(), s.schirm.height() - 40);
        const QRect unten(verfuegbar.right() - 500, verfuegbar.bottom() - 200, 810, 650);
        const std::string n = s.name;
        faelle.push_back({n + "_ohneHauptfenster", verfuegbar, QRect()});
        faelle.push_back({n + "_HauptfensterFuelltDenSchirm", verfuegbar, verfuegbar});
        faelle.push_back({n + "_HauptfensterObenLinks", verfuegbar, QRect(0, 0, 810, 650)});
        faelle.push_back({n + "_HauptfensterHalbUntenRechtsDraussen", verfuegbar, unten});
        faelle.push_back({n + "_HauptfensterLinksDraussen", verfuegbar, QRect(-700, 100, 810, 650)});
    }
    // A second screen to the right, with its panel at the top.
    faelle.push_back({"ZweiterSchirmRechts", QRect(1600, 30, 1280, 770), QRect(2500, 500, 810, 650)});
    // A screen smaller than the window wants: shrunk, title bar on the screen.
    faelle.push_back({"800x600", QRect(0, 0, 800, 560), QRect(0, 0, 800, 560)});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Schirme, HilfePlatz, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<PlatzFall>& i) { return i.param.name; });

}  // namespace
