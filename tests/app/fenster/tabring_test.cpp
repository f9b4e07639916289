// The Tab ring of every page, before and after a result: Tab from NEW visits
// every control of the window that Tab can reach once and comes back to NEW,
// Shift+Tab walks the same ring backwards, and every stop takes typing or
// acts (a field locked by a result stands in the ring: NEW frees it).

#include "app/seiten/rechenfaelle.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"
#include "widgets/notebook.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace cf::test {
namespace {

std::string Name(const QWidget* w)
{
    if (!w)
        return "none";
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

std::string Liste(const std::vector<QWidget*>& ws)
{
    std::string s;
    for (QWidget* w : ws)
        s += (s.empty() ? "" : " ") + Name(w);
    return s;
}

// A text that takes no typing and holds nothing to copy: no key does
// anything there.
bool Leerlauf(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return e && e->isReadOnly() && e->text().isEmpty();
}

// The controls the page offers the keyboard now, read from the window itself
// (not a list of names): whatever is visible, enabled and takes the focus by
// Tab, but a text no key can act on.
std::vector<QWidget*> Erreichbare(QWidget* fenster)
{
    std::vector<QWidget*> alle;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))
            continue;
        if (w->window() == fenster && w->isVisible() && w->isEnabled() && !w->focusProxy()
            && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !Leerlauf(w))
            alle.push_back(w);
    }
    return alle;
}

std::vector<RechenFall> Faelle()
{
    std::vector<RechenFall> faelle = RechenFaelle();
    faelle.push_back({"Steel", "ToolButt_Button_KG", ModulTraeger, {L("ListBox1", 8), L("ListBox2", 11)},
                      {T("NumEditGewichtMeter", "2")}, "", "Button_GewichtNeu"});
    return faelle;
}

class TabRing : public SchrittTest, public ::testing::WithParamInterface<RechenFall> {
protected:
    // From NEW, keys until NEW has the focus again (or far more stops than
    // the window has): the stops on the way.
    std::vector<QWidget*> Runde(QWidget* neu, Qt::Key taste)
    {
        neu->setFocus(Qt::TabFocusReason);
        Abarbeiten();
        std::vector<QWidget*> stops;
        const size_t grenze = Erreichbare(f).size() * 2 + 4;
        for (size_t i = 0; i < grenze; ++i) {
            QTest::keyClick(QApplication::focusWidget(), taste);
            Abarbeiten();
            QWidget* w = QApplication::focusWidget();
            if (w == neu || !w)
                break;
            stops.push_back(w);
        }
        return stops;
    }

    void Pruefen(const char* wann)
    {
        const RechenFall& c = GetParam();
        QWidget* neu = f->Widget(QString::fromLatin1(c.neu));
        ASSERT_NE(neu, nullptr);
        const std::vector<QWidget*> vor = Runde(neu, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), neu) << wann << ": Tab does not come back to NEW: " << Liste(vor);
        std::vector<QWidget*> zurueck = Runde(neu, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), neu)
            << wann << ": Shift+Tab does not come back to NEW: " << Liste(zurueck);
        std::reverse(zurueck.begin(), zurueck.end());
        EXPECT_EQ(Liste(zurueck), Liste(vor)) << wann << ": Shift+Tab is not the Tab ring backwards";

        const std::set<QWidget*> ring(vor.begin(), vor.end());
        EXPECT_EQ(ring.size(), vor.size()) << wann << ": a control is visited twice: " << Liste(vor);
        std::vector<QWidget*> fehlend;
        for (QWidget* w : Erreichbare(f))
            if (w != neu && !ring.count(w))
                fehlend.push_back(w);
        EXPECT_TRUE(fehlend.empty()) << wann << ": not in the ring: " << Liste(fehlend) << "\nring: " << Liste(vor);
        for (QWidget* w : vor)
            EXPECT_FALSE(Leerlauf(w)) << wann << ": " << Name(w) << " is a stop where no key does anything";
    }

    FakeMeldungen boxen;
};

TEST_P(TabRing, BeforeAndAfterAResult)
{
    const RechenFall& c = GetParam();
    f->ToolKnopf(QString::fromLatin1(c.toolKnopf))->click();
    Abarbeiten();
    ASSERT_EQ(G.ModulNr, c.modul);
    Ausfuehren(c.vorher);
    Pruefen("before a result");
    for (const auto& b : boxen.boxen)
        ADD_FAILURE() << "a box before the result: " << b.text.toStdString();
    boxen.boxen.clear();
    Ausfuehren(c.rechnen);
    auto* uebertrag = f->Widget(QString::fromLatin1(c.knopf));
    ASSERT_TRUE(uebertrag ? uebertrag->isEnabled() : G.GewichtBerechnet != 0) << "no result";
    // A result may come with a note (the parallelogram's); the walk may show
    // none.
    boxen.boxen.clear();
    Pruefen("after a result");
    for (const auto& b : boxen.boxen)
        ADD_FAILURE() << "a box: " << b.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(JedeSeite, TabRing, ::testing::ValuesIn(Faelle()),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cf::test
