// Access letters of the main menu in both languages: every title and every
// item has a letter of its caption, no two in one menu share one, Alt and the
// letter open a title, the letter opens a submenu or runs an item. The
// function-key items are the exception: they show the values bound to the
// keys, and their own key (F2 to F11) runs them.

#include "app/fenster_umgebung.h"

#include "core/gemeinsam.h"
#include "platform/testdienste.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cf::test {
namespace {

using Handler = void (TForm1::*)(QObject*);

bool FunktionsTaste(const QAction* a)
{
    const QString n = a->objectName();
    return n.size() >= 3 && n.startsWith(QLatin1String("F0"));
}

// The letter a caption marks ('\0' when none).
QChar Buchstabe(const QAction* a)
{
    const QKeySequence k = QKeySequence::mnemonic(a->text());
    if (k.isEmpty())
        return QChar();
    return QChar(k[0].key()).toUpper();
}

std::string Wo(const QString& menue, const QAction* a)
{
    return (menue + QStringLiteral(" > ") + a->objectName() + QStringLiteral(" \"") + a->text() +
            QStringLiteral("\""))
        .toStdString();
}

// Every title and item, hidden ones too (a module shows them again), has a
// letter of its own in its menu; returns how many were looked at.
int LetternPruefen(const QList<QAction*>& punkte, const QString& menue)
{
    int gesehen = 0;
    std::map<QChar, const QAction*> belegt;
    for (const QAction* a : punkte) {
        if (a->isSeparator())
            continue;
        if (const QMenu* unter = a->menu())
            gesehen += LetternPruefen(unter->actions(), unter->objectName());
        if (FunktionsTaste(a)) {
            EXPECT_TRUE(Buchstabe(a).isNull()) << Wo(menue, a);
            continue;
        }
        ++gesehen;
        // A hidden title shows no letter: the bar would take Alt and it from
        // the page even while the title is hidden.
        if (menue == QLatin1String("MainMenu1") && !a->isVisible()) {
            EXPECT_TRUE(Buchstabe(a).isNull()) << Wo(menue, a);
            continue;
        }
        const QChar b = Buchstabe(a);
        EXPECT_FALSE(b.isNull()) << "no access letter: " << Wo(menue, a);
        if (b.isNull())
            continue;
        EXPECT_TRUE(b.isLetterOrNumber() && b.unicode() < 128) << Wo(menue, a);
        const auto [da, neu] = belegt.emplace(b, a);
        EXPECT_TRUE(neu) << "letter " << QString(b).toStdString() << " twice: " << Wo(menue, a) << " and "
                         << Wo(menue, da->second);
    }
    return gesehen;
}

void MenuesSchliessen()
{
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    Abarbeiten();
}

Qt::Key Taste(QChar b) { return Qt::Key(b.toUpper().unicode()); }

class MenueTasten : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam())
            f->ENEnglisch1Click(nullptr);
        Abarbeiten();
    }
    void TearDown() override { MenuesSchliessen(); }

    QMenuBar* Leiste() const { return f->menuBar(); }

    // Alt and the title's letter, pressed on the window.
    QMenu* TitelOeffnen(QAction* titel)
    {
        MenuesSchliessen();
        f->activateWindow();
        Abarbeiten();
        QTest::keyClick(f.get(), Taste(Buchstabe(titel)), Qt::AltModifier);
        Abarbeiten();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    FakeMeldungen boxen;
    Fenster f;
};

// In each module the menus show their own items (the extras of the triangles
// and of the segment, the fourth rounding of the unit conversion): none may
// bring a letter twice.
TEST_P(MenueTasten, EveryTitleAndItemHasALetterOfItsOwn)
{
    const std::vector<Handler> module = {nullptr, &TForm1::SpeedRDClick, &TForm1::SpeedK_abschnittClick,
                                         &TForm1::SpeedEinheitClick, &TForm1::SpeedKugelClick,
                                         &TForm1::SpeedTrapezClick};
    for (Handler h : module) {
        if (h)
            (f.get()->*h)(nullptr);
        Abarbeiten();
        SCOPED_TRACE(G.ModulNr);
        // Five titles, their items and submenus, less the ten function keys.
        EXPECT_GE(LetternPruefen(Leiste()->actions(), QStringLiteral("MainMenu1")), 60);
    }
}

// Alt and the letter open each title; in the menu, the letter opens each
// submenu and runs each item. The handlers are cut off the items first (this
// window is the test's own), so what is checked is which item the menu ran.
TEST_P(MenueTasten, AltAndTheLetterReachEveryTitleAndItem)
{
    f->SpeedK_abschnittClick(nullptr);  // the extras menu is shown
    Abarbeiten();
    int erreicht = 0;
    std::vector<QAction*> alle;
    std::function<void(QMenu*)> sammeln = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            alle.push_back(a);
            if (a->menu())
                sammeln(a->menu());
        }
    };
    for (QAction* titel : Leiste()->actions())
        sammeln(titel->menu());
    for (QAction* a : alle)
        if (!a->menu())
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);

    // The path from a title down to an item, each step one letter.
    std::function<void(QAction*, std::vector<QAction*>)> gehen = [&](QAction* ziel, std::vector<QAction*> weg) {
        QMenu* offen = TitelOeffnen(weg.front());
        ASSERT_EQ(offen, weg.front()->menu()) << Wo(QStringLiteral("MainMenu1"), weg.front());
        for (size_t i = 1; i < weg.size(); ++i) {
            QTest::keyClick(offen, Taste(Buchstabe(weg[i])));
            Abarbeiten();
            offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_EQ(offen, weg[i]->menu()) << Wo(QStringLiteral("submenu"), weg[i]);
        }
        QSignalSpy lauf(ziel, &QAction::triggered);
        QTest::keyClick(offen, Taste(Buchstabe(ziel)));
        Abarbeiten();
        if (ziel->menu())
            EXPECT_EQ(QApplication::activePopupWidget(), ziel->menu()) << Wo(offen->objectName(), ziel);
        else
            EXPECT_EQ(lauf.count(), 1) << Wo(offen->objectName(), ziel);
        ++erreicht;
    };
    std::function<void(QMenu*, std::vector<QAction*>)> menue = [&](QMenu* m, std::vector<QAction*> weg) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || FunktionsTaste(a))
                continue;
            gehen(a, weg);
            if (a->menu()) {
                auto tiefer = weg;
                tiefer.push_back(a);
                menue(a->menu(), tiefer);
            }
        }
    };
    for (QAction* titel : Leiste()->actions()) {
        if (!titel->isVisible())
            continue;
        EXPECT_EQ(TitelOeffnen(titel), titel->menu()) << Wo(QStringLiteral("MainMenu1"), titel);
        ++erreicht;
        menue(titel->menu(), {titel});
    }
    EXPECT_GE(erreicht, 55);
}

// Alt and a title's letter belong to the menu on every page: no control of
// any module's page (its inner pages and run-time buttons included) marks
// the same letter, else neither would answer.
TEST_P(MenueTasten, NoPageControlTakesATitlesLetter)
{
    for (QToolButton* knopf : ModulKnoepfe(f.get())) {
        knopf->click();
        Abarbeiten();
        std::map<QChar, QString> titel;
        for (QAction* a : Leiste()->actions())
            if (a->isVisible() && !Buchstabe(a).isNull())
                titel[Buchstabe(a)] = a->objectName();
        QWidget* seite = f->NotebookHaupt;
        std::vector<QWidget*> teile;
        for (QAbstractButton* b : seite->findChildren<QAbstractButton*>())
            teile.push_back(b);
        for (QLabel* l : seite->findChildren<QLabel*>())
            if (l->buddy())
                teile.push_back(l);
        for (QWidget* w : teile) {
            // Only a control on the page shown now counts (or on an inner
            // page of it, which a button brings up).
            bool aufSeite = true;
            for (QWidget* p = w; p && p != seite; p = p->parentWidget())
                if (p->parentWidget() == seite && p->isHidden())
                    aufSeite = false;
            if (!aufSeite)
                continue;
            QString text;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                text = b->text();
            else if (auto* l = qobject_cast<QLabel*>(w))
                text = l->text();
            const QKeySequence k = QKeySequence::mnemonic(text);
            if (k.isEmpty())
                continue;
            const QChar b = QChar(k[0].key()).toUpper();
            EXPECT_EQ(titel.count(b), 0u) << w->objectName().toStdString() << " \"" << text.toStdString()
                                          << "\" takes Alt+" << QString(b).toStdString() << " of "
                                          << titel[b].toStdString() << " (module " << G.ModulNr << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, MenueTasten, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "English" : "German");
                         });

// The letters a user learns stay where they are: the titles and the modules
// most asked for, in each language.
TEST(MenueTastenFest, TitlesAndModulesKeepTheirLetters)
{
    FakeMeldungen boxen;
    Fenster f;
    f->SpeedRDClick(nullptr);  // the extras menu is shown
    struct Fall {
        const char* aktion;
        char deutsch, englisch;
    };
    const Fall faelle[] = {
        {"Optionen1", 'O', 'O'},   {"Bearbeiten1", 'B', 'E'}, {"Option1", 'Z', 'T'}, {"Einstellungen1", 'E', 'S'},
        {"Hilfe1", 'H', 'H'},      {"Riemen2", 'R', 'B'},     {"Kreis1", 'K', 'C'},  {"Drucken1", 'D', 'P'},
        {"ProgrammBeenden1", 'B', 'X'}, {"Kopieren1", 'K', 'C'}, {"Einfgen1", 'E', 'P'},
    };
    for (bool en : {false, true}) {
        en ? f->ENEnglisch1Click(nullptr) : f->DEDei1Click(nullptr);
        Abarbeiten();
        for (const Fall& c : faelle)
            EXPECT_EQ(Buchstabe(f->Aktion(QString::fromLatin1(c.aktion))), QLatin1Char(en ? c.englisch : c.deutsch))
                << c.aktion << (en ? " EN" : " DE");
    }
}

// A caption a module writes into an item gets a free letter at once.
TEST(MenueTastenFest, AnItemRenamedByItsModuleKeepsALetterOfItsOwn)
{
    Fenster f;
    f->SpeedK_abschnittClick(nullptr);
    Abarbeiten();
    EXPECT_EQ(f->Aktion(QStringLiteral("Umkreis1"))->text(), QStringLiteral("&Flächen im Kreis"));
    f->SpeedRDClick(nullptr);
    Abarbeiten();
    EXPECT_EQ(f->Aktion(QStringLiteral("Umkreis1"))->text(), QStringLiteral("&Umkreis"));
    f->Aktion(QStringLiteral("Dreieck_GMG"))->setText(QStringLiteral("Umrechnen"));
    Abarbeiten();
    EXPECT_EQ(Buchstabe(f->Aktion(QStringLiteral("Dreieck_GMG"))), QLatin1Char('M'));
}

}  // namespace
}  // namespace cf::test
