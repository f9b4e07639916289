// Numbers in one notation: on a system whose decimal separator is "." and on
// one whose separator is ",", in German and in English, every page with a
// result writes its numbers in the system's separator, and so do the worked
// formulas of its position-list block (pi among them), the density sentence
// and the rounding items of the menu. The coordinate lists take the
// separator chosen for copies; here it is the system's, so every line of the
// window and of the position list holds one separator only.

#include "app/fenster/beschriftungen.h"
#include "app/fenster/texte.h"
#include "app/seiten/rechenfaelle.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/zahlen.h"
#include "platform/testdienste.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <set>
#include <string>
#include <tuple>

namespace cf::test {
namespace {

class SystemTrenner : public SchrittTest, public ::testing::WithParamInterface<std::tuple<char, const char*>> {
protected:
    // The window was built on a "." system: the centres its start wrote are
    // written again as a start on this system writes them.
    void SetUp() override
    {
        SchrittTest::SetUp();
        SetzeSystemDezimalTrenner(Trenner());
        for (const char* n : {"NumEdit_nXmitte", "NumEdit_nYmitte", "NumEdit_GL_X", "NumEdit_GL_Y"})
            seite::VorgabeSchreiben(Feld(n), 0);
    }
    void TearDown() override { SetzeSystemDezimalTrenner('.'); }

    char Trenner() const { return std::get<0>(GetParam()); }
    bool Englisch() const { return std::string(std::get<1>(GetParam())) == "EN"; }

    // Lines holding a number written with the other separator: "where: line".
    void Pruefen(const std::set<QString>& texte, const std::string& wo, std::vector<std::string>& falsch) const
    {
        const QString anders = QString(QLatin1Char(Trenner() == '.' ? ',' : '.'));
        const QRegularExpression fremd(QStringLiteral("\\d") + QRegularExpression::escape(anders) +
                                       QStringLiteral("\\d"));
        for (const QString& t : texte)
            for (const QString& z : t.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
                // The product's version is a name, not a number.
                if (fremd.match(z).hasMatch() && !z.contains(QString::fromUtf8(ProduktTitel)) &&
                    !z.startsWith(QStringLiteral("Version ")))
                    falsch.push_back(wo + ": " + z.toStdString());
    }

    FakeMeldungen boxen;
};

TEST_P(SystemTrenner, EveryLineWritesItsNumbersInTheSystemSeparator)
{
    // The carry asks for a designation in the note dialog.
    Formulare formulare(f);
    if (Trenner() == ',')
        f->KommaAlsDeziClick(nullptr);
    else
        f->PunktAlsDeziClick(nullptr);
    // The language chosen now writes every caption with this separator.
    f->Aktion(Englisch() ? QStringLiteral("ENEnglisch1") : QStringLiteral("DEDei1"))->trigger();
    Abarbeiten();

    std::vector<std::string> falsch;
    std::set<QString> s;
    QString bloecke;
    Sammeln(f, s, true);
    Pruefen(s, "start page", falsch);
    for (const RechenFall& c : RechenFaelle()) {
        f->activateWindow();
        f->ToolKnopf(QString::fromLatin1(c.toolKnopf))->click();
        Abarbeiten();
        Ausfuehren(c.vorher);
        Ausfuehren(c.rechnen);
        auto* uebertrag = f->Komp<QAbstractButton>(QString::fromLatin1(c.knopf));
        for (TPageControl* pc : f->findChildren<TPageControl*>())
            for (int i = 0; pc->isVisible() && !uebertrag->isVisible() && i < pc->SheetCount(); ++i) {
                pc->SetActivePageIndex(i);
                Abarbeiten();
            }
        s.clear();
        Sammeln(f, s, true);
        Pruefen(s, c.name, falsch);
        // The block carried, worked formulas and all, as the list holds it.
        Klick(c.knopf);
        const QString block = f->Komp<QTextEdit>(QStringLiteral("RichEdi_POS"))->toPlainText();
        EXPECT_GT(block.count(QLatin1Char('\n')), 3) << c.name << " carried its block";
        Pruefen({block}, std::string(c.name) + " block", falsch);
        bloecke += block;
    }
    EXPECT_TRUE(bloecke.contains(QStringLiteral("3") + QLatin1Char(Trenner()) + QStringLiteral("14159")))
        << "pi is written in the worked formulas";
    for (const std::string& z : falsch)
        ADD_FAILURE() << z;
    EXPECT_TRUE(falsch.empty()) << falsch.size() << " lines with the other separator";
}

INSTANTIATE_TEST_SUITE_P(Systeme, SystemTrenner,
                         ::testing::Combine(::testing::Values('.', ','), ::testing::Values("DE", "EN")),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param) == '.' ? "Point" : "Comma") +
                                    std::get<1>(i.param);
                         });

}  // namespace
}  // namespace cf::test
