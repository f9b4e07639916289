// A change of language while a page shows a result: everything the user
// sees is in the new language at once (captions, lists with their chosen
// rows, run-time buttons, sentences, figures), the values stay, and the
// block carried and the prints made afterwards read wholly in the new
// language. Every page, in both directions.

#include "app/fenster/beschriftungen.h"
#include "app/fenster/sprachdetektor.h"
#include "app/seiten/rechenfaelle.h"

#include "platform/drucker.h"
#include "platform/paintbox.h"
#include "texts/rechenweg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cf::test {
namespace {

TEST(Sprachdetektor, ErkenntDasEnglischeImDeutschen)
{
    for (const char* en : {"Given:", " Length a = 10.000", "Sqrt = square root", "&NEW", "m² and m", "Concrete",
                           "Cubic meters - m³", "L - Angle Iron", "Calculation:"})
        EXPECT_FALSE(EnglischIn(QString::fromUtf8(en)).isEmpty()) << en;
    for (const char* de : {"Gegeben:", " Länge a = 10.000", "Sqrt = Quadratwurzel", "&NEU", "m² und m", "Beton",
                           "Kubikmeter - m³", "Liter - l", "Alpha = 90.000", "Radius r", "Cot = Cotangens",
                           "Gold", "Info", "Übertrag in Viewer", "kp / cm²", "Ar - a", "END X0.000 Y0.000"})
        EXPECT_TRUE(EnglischIn(QString::fromUtf8(de)).isEmpty()) << de << ": " << EnglischIn(QString::fromUtf8(de)).toStdString();
}

struct WechselFall {
    RechenFall fall;
    // What the user does on the page after the result, besides steps (a
    // spin box, an axis box).
    std::function<void(TForm1*)> dazu;
    bool nachEnglisch = true;  // German to English, else English to German
};

// The same page with more steps after its result: a view, a choice.
RechenFall Mit(const RechenFall& basis, const char* name, std::vector<Schritt> danach)
{
    RechenFall r = basis;
    r.name = name;
    r.rechnen.insert(r.rechnen.end(), danach.begin(), danach.end());
    return r;
}

// Every page with a result, the steel page, whose result has no carry, and
// the views and choices that write texts of their own while the page runs.
std::vector<WechselFall> WechselFaelle()
{
    std::vector<WechselFall> seiten;
    std::map<std::string, RechenFall> nachName;
    for (const RechenFall& r : RechenFaelle()) {
        seiten.push_back({r, {}});
        nachName.emplace(r.name, r);
    }
    seiten.push_back({{"SteelProfiles", "ToolButt_Button_KG", ModulTraeger,
                       {L("ListBox1", 8)},
                       {L("ListBox2", 15), T("NumEditGewichtMeter", "2")},
                       nullptr,
                       "Button_GewichtNeu"},
                      {}});
    const auto dazu = [&](const char* basis, const char* name, std::vector<Schritt> danach,
                          std::function<void(TForm1*)> sonst = {}) {
        seiten.push_back({Mit(nachName.at(basis), name, std::move(danach)), std::move(sonst)});
    };
    dazu("AnyTriangle", "AnyTriangleHeightAa", {K("Button_D2")});
    dazu("AnyTriangle", "AnyTriangleIncircle", {K("Butt_Real_Innkreis")});
    dazu("RightTriangle", "RightTriangleCircumcircle", {K("Butt_Real_Umkreis")});
    dazu("RightTriangle", "RightTrianglePrism", {K("Butt_RealDprisma"), T("NumEdi_Real1", "10")});
    dazu("CircleSegment", "CircleSegmentReal", {K("Button_Kreisabschnitt"), K("Button_Real01")});
    dazu("UnitConversion", "UnitConversionVolumes", {K("ButtonVolumen"), T("NumEditEinheit2", "1")});
    dazu("UnitConversion", "UnitConversionAreas", {K("ButtonFlaeche"), T("NumEditEinheit2", "1")});
    dazu("UnitConversion", "UnitConversionEnglishLengths", {K("Butt_LaengeEnglisch"), T("NumEditEinheit1", "1")});
    // A volume from a weight has nothing to carry.
    dazu("Density", "DensityFromWeight", {K("Button_NeuDichte"), L("ListBoxDichte", 6), T("Num_Dichte_kg", "100")});
    seiten.back().fall.knopf = nullptr;
    dazu("AnyPolygon", "AnyPolygonLine", {}, [](TForm1* f) {
        f->Komp<QSpinBox>(QStringLiteral("SpinEdit_Lang"))->setValue(2);
        Abarbeiten();
    });
    dazu("RegularPolygon", "RegularPolygonAxes", {}, [](TForm1* f) {
        auto* achse = f->Komp<QComboBox>(QStringLiteral("ComboBox_X_achse"));
        achse->setCurrentIndex(achse->findText(QStringLiteral("Z+")));
        Q_EMIT achse->activated(achse->currentIndex());
        Abarbeiten();
    });

    std::vector<WechselFall> faelle;
    for (bool nachEnglisch : {true, false})
        for (WechselFall s : seiten) {
            s.nachEnglisch = nachEnglisch;
            faelle.push_back(s);
        }
    return faelle;
}

// The values, rows and choices a page shows, which a change of language
// leaves as they are.
struct Stand {
    std::map<QString, QString> felder;  // numeric fields' texts
    std::map<QString, int> zeilen;      // lists' chosen rows
    bool operator==(const Stand& o) const { return felder == o.felder && zeilen == o.zeilen; }
};

Stand StandLesen(const TForm1* f)
{
    Stand s;
    for (const TNumEdit* e : f->findChildren<TNumEdit*>())
        if (e->isVisible())
            s.felder[e->objectName()] = e->text();
    // A list whose lines name their table row (the materials, ordered by
    // the language) keeps the row chosen, at whatever place it now stands.
    for (const QListWidget* l : f->findChildren<QListWidget*>())
        if (l->isVisible()) {
            const QListWidgetItem* i = l->currentItem();
            s.zeilen[l->objectName()] =
                i && i->data(Qt::UserRole).isValid() ? i->data(Qt::UserRole).toInt() : l->currentRow();
        }
    return s;
}

class SprachWechsel : public SchrittTest, public ::testing::WithParamInterface<WechselFall> {
protected:
    void SetUp() override
    {
        SchrittTest::SetUp();
        Drucker().SetzePdfDatei(m_druckOrdner.filePath(QStringLiteral("wechsel.pdf")));
    }
    void TearDown() override { Drucker().SetzePdfDatei(QString()); }

    void Sprache(bool englisch)
    {
        f->Aktion(QString::fromLatin1(englisch ? "ENEnglisch1" : "DEDei1"))->trigger();
        Abarbeiten();
        ASSERT_EQ(G.Sprache, englisch ? "EN" : "DE");
    }

    void ReiterKlick(TPageControl* pc, int i)
    {
        QTabBar* bar = pc->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        Abarbeiten();
    }

    // Each figure shown was drawn after the change: drawing it again changes
    // no pixel.
    void FigurenPruefen(const std::string& wo)
    {
        for (TPaintBox* box : f->findChildren<TPaintBox*>()) {
            if (!box->isVisible())
                continue;
            const QImage gezeigt = box->Bild().copy();
            box->Neuzeichnen();
            EXPECT_TRUE(gezeigt == box->Bild()) << wo << ": " << box->objectName().toStdString()
                                               << " showed a figure drawn before the change";
        }
    }

    // The page as it stands, and each tab of its tab controls.
    void SeiteSammeln(const std::string& wo)
    {
        std::set<QString> s;
        Sammeln(f, s, true);
        FigurenPruefen(wo);
        for (TPageControl* pc : f->findChildren<TPageControl*>()) {
            if (!pc->isVisible())
                continue;
            const int vorher = pc->ActivePageIndex();
            for (int i = 0; i < pc->SheetCount(); ++i) {
                ReiterKlick(pc, i);
                Sammeln(f, s, true);
                FigurenPruefen(wo + ", tab " + std::to_string(i));
            }
            ReiterKlick(pc, vorher);
        }
        m_gesehen.Dazu(s, wo);
    }

    // A print through a form: what the form shows, what the canvas wrote and
    // the text of the PDF as poppler reads it.
    template <class Form>
    void Drucken(Form* form, const std::string& wo)
    {
        std::set<QString> s;
        SammelnImFormular(form, [this] { f->SpeedDruckerClick(nullptr); }, s, true,
                          [form] { form->ButtonbeginDrucken->click(); });
        m_gesehen.Dazu(s, wo + " form");
        PdfLesen(wo + " PDF");
    }

    void PdfLesen(const std::string& wo)
    {
        QDir ordner(m_druckOrdner.path());
        for (const QString& datei : ordner.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            const QString pfad = ordner.filePath(datei);
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pfad,
                                                  QStringLiteral("-")});
            p.waitForFinished(120000);
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_FALSE(text.trimmed().isEmpty()) << wo << ": " << datei.toStdString();
            m_gesehen.Dazu(text, wo);
            QFile::remove(pfad);
        }
    }

    void Abholen(const std::string& wo) { m_gesehen.Abholen(m_boxen, m_leinwand, wo); }

    FakeMeldungen m_boxen;
    TextMitschnitt m_leinwand;
    QTemporaryDir m_druckOrdner;
    Gesehen m_gesehen;
};

TEST_P(SprachWechsel, AllesInDerNeuenSprache)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's pdftotext is missing";
    const RechenFall& c = GetParam().fall;
    const bool englisch = GetParam().nachEnglisch;
    Formulare formulare(f);

    // A result in the first language.
    Sprache(!englisch);
    f->activateWindow();
    f->ToolKnopf(QString::fromLatin1(c.toolKnopf))->click();
    Abarbeiten();
    Ausfuehren(c.vorher);
    Ausfuehren(c.rechnen);
    if (GetParam().dazu)
        GetParam().dazu(f);
    if (c.knopf)
        ASSERT_TRUE(f->Widget(QString::fromLatin1(c.knopf))->isEnabled()) << "no result to carry";
    const Stand vorher = StandLesen(f);
    m_boxen.boxen.clear();
    m_leinwand.texte.clear();

    // The change.
    Sprache(englisch);
    EXPECT_EQ(StandLesen(f).felder, vorher.felder) << "the values changed with the language";
    EXPECT_EQ(StandLesen(f).zeilen, vorher.zeilen) << "a list lost its chosen row";
    SeiteSammeln("page");
    Abholen("page");

    // The print of the page, then the carry and the position list's print.
    f->activateWindow();
    Drucken(Form2, "print");
    Abholen("print");
    if (c.knopf) {
        auto* uebertrag = f->Komp<QAbstractButton>(QString::fromLatin1(c.knopf));
        for (TPageControl* pc : f->findChildren<TPageControl*>())
            for (int i = 0; pc->isVisible() && !uebertrag->isVisible() && i < pc->SheetCount(); ++i)
                ReiterKlick(pc, i);
        Klick(c.knopf);
        std::set<QString> s;
        Sammeln(f, s, true);
        m_gesehen.Dazu(s, "carried block");
        Abholen("carry");
        f->activateWindow();
        Drucken(Form3, "position-list print");
        Abholen("position-list print");
    }

    EXPECT_GT(m_gesehen.Anzahl(), 20u);
    const std::vector<std::string> fremd = m_gesehen.Fremde(englisch);
    EXPECT_TRUE(fremd.empty()) << fremd.size() << " texts of the other language among " << m_gesehen.Anzahl();
    for (const std::string& t : fremd)
        ADD_FAILURE() << t;
}

INSTANTIATE_TEST_SUITE_P(JedeSeite, SprachWechsel, ::testing::ValuesIn(WechselFaelle()),
                         [](const ::testing::TestParamInfo<WechselFall>& info) {
                             return std::string(info.param.fall.name) +
                                    (info.param.nachEnglisch ? "_GermanToEnglish" : "_EnglishToGerman");
                         });

// The toolkit's own texts follow the switch too: the standard buttons of its
// boxes and dialogs and the context menu of a text field.
class ToolkitWechsel : public SchrittTest {
protected:
    FakeMeldungen m_boxen;  // the language items answer with a notice
};

TEST_F(ToolkitWechsel, KnoepfeUndFeldmenueFolgenDerSprache)
{
    for (const bool en : {false, true, false}) {
        f->Aktion(QString::fromLatin1(en ? "ENEnglisch1" : "DEDei1"))->trigger();
        Abarbeiten();
        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
        EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(),
                  en ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
        auto* titel = f->Komp<QLineEdit>(QStringLiteral("Edi_POS_oben1"));
        ASSERT_NE(titel, nullptr);
        titel->setText(QStringLiteral("x"));
        const std::unique_ptr<QMenu> menue(titel->createStandardContextMenu());
        QStringList texte;
        for (const QAction* a : menue->actions())
            texte << a->text();
        EXPECT_TRUE(texte.contains(en ? QStringLiteral("&Copy") : QStringLiteral("&Kopieren")) ||
                    texte.join(QLatin1Char('|')).contains(en ? QStringLiteral("&Copy") : QStringLiteral("&Kopieren")))
            << texte.join(QLatin1Char('|')).toStdString();
        titel->clear();
    }
}

}  // namespace
}  // namespace cf::test
