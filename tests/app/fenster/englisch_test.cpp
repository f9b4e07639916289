// An English user reads English: every message, and everything the window,
// its forms, its figures, its worked formulas, its position list, its print
// pages and its help show in English, holds no German word and no German
// letter; and in German the texts stay as they are. The same English texts,
// with the caption tables, lists and help titles, pass the system's English
// spell checker.

#include "app/fenster/beschriftungen.h"
#include "app/fenster/sprachdetektor.h"
#include "app/seiten/rechenfaelle.h"

#include "app/fenster/texte.h"
#include "help/hh.h"
#include "help/hilfe_backend.h"
#include "help/hilfe_datei.h"
#include "help/hilfe_viewer.h"
#include "modules/dichte.h"
#include "modules/einheiten.h"
#include "modules/meldung_id.h"
#include "modules/traeger.h"
#include "platform/drucker.h"
#include "widgets/meldungstexte.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace cf::test {
namespace {

TEST(DeutscheWoerter, ErkanntWirdDasDeutscheNichtDasEnglische)
{
    for (const char* de : {"Maximal 59 eingeben !", "Alpha darf nicht größer als 180 sein.", "Abwicklung",
                           "Sin = Sinus", "Die Seite c ist zu lang.", "Eine der eingegebenen Zahlen ist falsch !"})
        EXPECT_FALSE(Deutsch(QString::fromUtf8(de)).isEmpty()) << de;
    for (const char* en : {"Enter at most 59!", "Sorry!", "Side c", "Grams = 54000.000", "Round 3 - 0,000",
                           "Angle input in degrees or gon", "Die-cast", "Cylindrical development", "Sin = sine"})
        EXPECT_TRUE(Deutsch(QString::fromUtf8(en)).isEmpty()) << en;
}

// ---- Spelling

// The symbols, units, abbreviations and names the program's English texts
// use that no English dictionary holds.
const char* const kWortliste = CALCUFORM_SOURCE_DIR "/tests/texts/woerter.txt";
// The same for the German texts: symbols, technical and chemical words the
// German dictionary lacks, and the older spellings the texts keep ("muß").
const char* const kWortlisteDeutsch = CALCUFORM_SOURCE_DIR "/tests/texts/woerter_de.txt";

// What the system's spell checker (hunspell with its US English or its
// German dictionary) does not know in these texts: "word" in "text" (where),
// one line per text a word stands in. A checker that cannot run is a
// failure, never a pass.
std::vector<std::string> Unbekannt(const std::map<QString, std::string>& roh, bool deutsch = false)
{
    // Read as the user reads them: an access mark inside a word ("N&umbering")
    // splits nothing.
    std::map<QString, std::string> texte;
    for (const auto& [text, wo] : roh) {
        QString t = text;
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        t.remove(QLatin1Char('&'));
        t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        texte.emplace(t, wo);
    }
    const char* const wortliste = deutsch ? kWortlisteDeutsch : kWortliste;
    const QString woerterbuch = deutsch ? QStringLiteral("de_DE") : QStringLiteral("en_US");
    if (!QFile::exists(QString::fromUtf8(wortliste))) {
        ADD_FAILURE() << "word list missing: " << wortliste;
        return {};
    }
    QByteArray eingabe;
    for (const auto& [text, wo] : texte)
        eingabe += text.toUtf8() + '\n';
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), woerterbuch, QStringLiteral("-i"),
                                                QStringLiteral("UTF-8"), QStringLiteral("-p"),
                                                QString::fromUtf8(wortliste), QStringLiteral("-l")});
    if (!hunspell.waitForStarted()) {
        ADD_FAILURE() << "hunspell cannot be started; ./test installs it with its dictionary";
        return {};
    }
    hunspell.write(eingabe);
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(120000) || hunspell.exitStatus() != QProcess::NormalExit ||
        hunspell.exitCode() != 0) {
        ADD_FAILURE() << "hunspell failed (are hunspell-en-us and hunspell-de-de installed?): "
                      << hunspell.readAllStandardError().toStdString();
        return {};
    }
    // A letter or two with a number names a dimension, a point, a
    // coordinate or a key (L1, P2, X25, N10, F11), not a word.
    static const QRegularExpression symbol(QStringLiteral("^[A-Za-z]{1,2}\\d+$"));
    // Dashes and rules (the German checker reports a lone "-") are no words.
    static const QRegularExpression buchstabe(QStringLiteral("\\p{L}"));
    // A word of the list the dictionary forbids ("meter" beside the German
    // noun) is reported all the same; the list has the last word.
    QFile liste(QString::fromUtf8(wortliste));
    std::set<QString> gelistet;
    if (liste.open(QIODevice::ReadOnly))
        for (const QString& z : QString::fromUtf8(liste.readAll()).split(QLatin1Char('\n')))
            gelistet.insert(z.trimmed());
    std::set<QString> woerter;
    for (const QString& z : QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (const QString w = z.trimmed();
            !w.isEmpty() && !symbol.match(w).hasMatch() && buchstabe.match(w).hasMatch() && !gelistet.count(w))
            woerter.insert(w);
    std::vector<std::string> gefunden;
    for (const QString& w : woerter) {
        const QRegularExpression ganz(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(w) +
                                      QStringLiteral("(?!\\w)"));
        bool steht = false;
        for (const auto& [text, wo] : texte)
            if (ganz.match(text).hasMatch()) {
                gefunden.push_back("\"" + w.toStdString() + "\" in \"" + text.toStdString() + "\" (" + wo + ")");
                steht = true;
            }
        if (!steht)
            gefunden.push_back("\"" + w.toStdString() + "\"");
    }
    return gefunden;
}

// The checker is there, has its dictionary and knows a misspelling from a
// word and from the project's symbols.
TEST(Rechtschreibung, DerPrueferFindetFalschGeschriebenesUndKenntDieSymbole)
{
    const std::map<QString, std::string> texte = {
        {QStringLiteral("Aera"), "triangle"},
        {QStringLiteral("F - Key assignmen"), "menu"},
        {QStringLiteral("Center X-axis"), "bolt circle"},
        {QStringLiteral("Sqrt( ( D1 * D1 ) + ( L1 * 3,14159 ) )"), "formula"},
        {QStringLiteral("Area of circular segment :"), "segment"},
    };
    const std::vector<std::string> u = Unbekannt(texte);
    ASSERT_EQ(u.size(), 2u) << ::testing::PrintToString(u);
    EXPECT_EQ(u[0], "\"Aera\" in \"Aera\" (triangle)");
    EXPECT_EQ(u[1], "\"assignmen\" in \"F - Key assignmen\" (menu)");

    // German: a typo is found; the old spellings the texts keep, the
    // technical words and the symbols are known.
    const std::map<QString, std::string> deutsch = {
        {QStringLiteral("Duchmesser D"), "circle"},
        {QString::fromUtf8("Gußeisen"), "material list"},
        {QString::fromUtf8("Eckenmaß e"), "rectangle"},
        {QString::fromUtf8("Mit diesen Werten läßt sich kein Kegel berechnen !"), "message"},
        {QStringLiteral("Sqrt( ( D1 * D1 ) + ( L1 * 3,14159 ) )"), "formula"},
    };
    const std::vector<std::string> d = Unbekannt(deutsch, true);
    ASSERT_EQ(d.size(), 1u) << ::testing::PrintToString(d);
    EXPECT_EQ(d[0], "\"Duchmesser\" in \"Duchmesser D\" (circle)");
}

class EnglischeTexte : public SchrittTest {
protected:
    void TearDown() override
    {
        Drucker().SetzePdfDatei(QString());
        SetzeHilfeOrdner(HilfeOrdner());
    }

    static QString HilfeOrdner()
    {
        return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    }

    void Abholen(const std::string& wo) { gesehen.Abholen(boxen, leinwand, wo); }

    void Oeffnen(const char* toolKnopf)
    {
        // The forms gone, the window is the active one again, as for the user.
        f->activateWindow();
        f->ToolKnopf(QString::fromLatin1(toolKnopf))->click();
        Abarbeiten();
    }

    void ReiterKlick(TPageControl* pc, int i)
    {
        QTabBar* bar = pc->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        Abarbeiten();
    }

    // The language walked: English, or German for the German spell check.
    bool en = true;
    std::string Sprache() const { return en ? "EN" : "DE"; }

    // The module messages and the fixed boxes, without the window.
    void MeldungenSammeln()
    {
        for (int i = 0; i <= static_cast<int>(MeldungId::ChiAusserhalb); ++i) {
            const auto id = static_cast<MeldungId>(i);
            gesehen.Dazu(QString::fromStdString(MeldungText(id, Sprache())), "message " + std::to_string(i));
        }
        gesehen.Dazu(QString::fromStdString(FehlerTitel(Sprache())), "error box caption");
        gesehen.Dazu(QString::fromStdString(HinweisTitel(Sprache())), "notice caption");
        for (int i = 0; i <= static_cast<int>(FesteMeldung::VollkreisUmschalten); ++i) {
            const BoxInhalt b = FesterBoxInhalt(static_cast<FesteMeldung>(i), QStringLiteral("0.001"));
            gesehen.Dazu(b.text, "fixed box " + std::to_string(i));
            gesehen.Dazu(b.caption, "fixed box " + std::to_string(i) + " caption");
        }
        gesehen.Dazu(FehlermeldungInhalt(QString()).text, "error box frame");
        gesehen.Dazu(KeinEindeutigesDreieckInhalt(QStringLiteral("Beta")).text, "triangle box");
        gesehen.Dazu(UmrissKreuztInhalt(QString()).text, "polygon box");
    }

    // Each page with a result: its fields, lists and tabs, its print form
    // and print page, then its block in the position list.
    void ErgebnisseSammeln()
    {
        for (const RechenFall& c : RechenFaelle()) {
            Oeffnen(c.toolKnopf);
            Ausfuehren(c.vorher);
            Ausfuehren(c.rechnen);
            std::set<QString> s;
            Sammeln(f, s, true);
            for (TPageControl* pc : f->findChildren<TPageControl*>()) {
                if (!pc->isVisible())
                    continue;
                const int vorher = pc->ActivePageIndex();
                for (int i = 0; i < pc->SheetCount(); ++i) {
                    pc->SetActivePageIndex(i);
                    Abarbeiten();
                    Sammeln(f, s, true);
                }
                ReiterKlick(pc, vorher);
            }
            SammelnImFormular(Form2, [this] { f->SpeedDruckerClick(nullptr); }, s, true,
                              [] { Form2->ButtonbeginDrucken->click(); });
            // The polygon's carry button stands on its graphic tab.
            auto* uebertrag = f->Komp<QAbstractButton>(QString::fromLatin1(c.knopf));
            for (TPageControl* pc : f->findChildren<TPageControl*>())
                for (int i = 0; pc->isVisible() && !uebertrag->isVisible() && i < pc->SheetCount(); ++i)
                    ReiterKlick(pc, i);
            Klick(c.knopf);
            Sammeln(f, s, true);
            gesehen.Dazu(s, c.name);
            Abholen(c.name);
        }
        Oeffnen("ToolButt_POSLISTE");
        std::set<QString> s;
        Sammeln(f, s, true);
        SammelnImFormular(Form3, [this] { f->SpeedDruckerClick(nullptr); }, s, true,
                          [] { Form3->ButtonbeginDrucken->click(); });
        gesehen.Dazu(s, "position list");
        Abholen("position list");
    }

    // What a user's choice writes: the polygon's axis boxes rename the
    // centre fields, the segment's "Real" toggle has a hint.
    void WahlenSammeln()
    {
        Oeffnen("ToolButt_gl_Vieleck");
        auto* achse = f->Komp<QComboBox>(QStringLiteral("ComboBox_X_achse"));
        achse->setCurrentIndex(achse->findText(QStringLiteral("Z+")));
        Q_EMIT achse->activated(achse->currentIndex());
        Abarbeiten();
        for (const char* l : {"Label12", "Label13"})
            gesehen.Dazu(f->Komp<QLabel>(QString::fromLatin1(l))->text(), "polygon axis");

        Oeffnen("ToolButt_Kreisab");
        TippenOhneVerlassen("NumEditKA_Radius", QStringLiteral("10"));
        Tippen("NumEditKR_Alpha", QStringLiteral("150"));
        Klick("Button_Kreisabschnitt");
        auto* real = f->Komp<QPushButton>(QStringLiteral("Button_Real01"));
        for (int i = 0; i < 2; ++i) {
            Klick("Button_Real01");
            gesehen.Dazu(real->toolTip(), "segment's Real toggle");
        }
        Abholen("user's choices");
    }

    // A missing help file, a help back end too old, and every topic of the
    // English help in the viewer.
    void HilfeSammeln()
    {
        QTemporaryDir leer;
        SetzeHilfeOrdner(leer.path());
        HilfeFuerSpracheEinrichten();
        SetzeHilfeOrdner(HilfeOrdner());
        const HilfeVersion vorher = fenster.Hilfe().VersionWert;
        fenster.Hilfe().VersionWert = HilfeVersion{4, 72, 0, 0};
        HilfeFuerSpracheEinrichten();
        fenster.Hilfe().VersionWert = vorher;
        Abholen("help set-up");

        QtHilfeBackend hilfe;
        const auto datei = HilfeDatei::Laden(HilfeDateiName());
        ASSERT_TRUE(datei);
        for (int kontext : datei->Kontexte()) {
            ASSERT_NE(hilfe.KontextZeigen(HilfeDateiName(), kontext), nullptr) << kontext;
            Abarbeiten();
            std::set<QString> s;
            Sammeln(hilfe.Viewer(), s, true);
            gesehen.Dazu(s, "help topic " + std::to_string(kontext));
        }
        hilfe.AlleSchliessen();
    }


    // Everything the walk reaches in English: messages, start page, every
    // page with a result, its print form, print and block, the user's
    // choices, every module's pages and forms, and the help.
    // Every text of one language the walk and the tables give through the
    // system's spell checker in that language. The help topics' bodies are
    // prose of their own; their titles are in.
    void RechtschreibungPruefen(bool englisch)
    {
        Formulare formulare(f);
        QTemporaryDir druckOrdner;
        en = englisch;
        SpracheSammeln(formulare, druckOrdner);
        TabellenSammeln();
        ASSERT_GT(gesehen.Anzahl(), 1400u);
        std::map<QString, std::string> texte;
        for (const auto& [text, wo] : gesehen.Texte())
            if (wo.rfind("help topic", 0) != 0)
                texte.emplace(text, wo);
        const std::vector<std::string> unbekannt = Unbekannt(texte, !englisch);
        EXPECT_TRUE(unbekannt.empty()) << unbekannt.size() << " unknown words among " << texte.size() << " texts";
        for (const std::string& u : unbekannt)
            ADD_FAILURE() << u;
    }

    void EnglischSammeln(Formulare& formulare, const QTemporaryDir& druckOrdner)
    {
        en = true;
        SpracheSammeln(formulare, druckOrdner);
    }

    // The same walk in the language 'en' names.
    void SpracheSammeln(Formulare& formulare, const QTemporaryDir& druckOrdner)
    {
        Drucker().SetzePdfDatei(druckOrdner.filePath(QStringLiteral("sprache.pdf")));
        f->Aktion(en ? QStringLiteral("ENEnglisch1") : QStringLiteral("DEDei1"))->trigger();
        Abarbeiten();
        ASSERT_EQ(G.Sprache, Sprache());
        MeldungenSammeln();
        std::set<QString> s;
        Sammeln(f, s, true);
        gesehen.Dazu(s, "start page");
        Abholen("start page");
        ErgebnisseSammeln();
        WahlenSammeln();
        for (QToolButton* b : ModulKnoepfe(f)) {
            s.clear();
            ModulSammeln(f, b, s);
            Sammeln(f, s, true);
            gesehen.Dazu(s, b->objectName().toStdString());
            Abholen(b->objectName().toStdString());
        }
        s.clear();
        FormulareSammeln(f, formulare, s);
        gesehen.Dazu(s, "function-key form, note dialog");
        Abholen("function-key form, note dialog");
        HilfeSammeln();
    }

    // The English texts held in tables, shown or not on this walk: every
    // caption and hint row, the steel, unit and material lists, the
    // density ranges and the titles of the help topics.
    void TabellenSammeln()
    {
        const auto text = [this](const char* deutsch, const char* englisch) {
            return QString::fromUtf8(en ? englisch : deutsch);
        };
        for (const TextZeile& z : AlleTextZeilen())
            gesehen.Dazu(text(z.deutsch, z.englisch), std::string("caption row ") + z.komponente);
        for (const TextZeile& z : TexteFTastenSeite())
            gesehen.Dazu(text(z.deutsch, z.englisch), std::string("function-key row ") + z.komponente);
        for (const TextPaar* t : {&KopierHinweis, &UebertragKnopf, &FTastenFormTitel})
            gesehen.Dazu(text(t->deutsch, t->englisch), "window text");
        gesehen.Dazu(text(SprachHinweisDeutsch, SprachHinweisEnglisch), "language hint");
        for (int i = 0; i < StahlprofilFamilienAnzahl; ++i)
            gesehen.Dazu(QString::fromStdString(StahlprofilFamilienName(i, en)), "steel list");
        for (EinheitenArt art : {EinheitenArt::Laenge, EinheitenArt::LaengeEnglisch, EinheitenArt::Flaeche,
                                 EinheitenArt::Volumen, EinheitenArt::Druck})
            for (const EinheitZeile& z : EinheitenTabelle(art))
                gesehen.Dazu(text(z.name.deutsch, z.name.englisch), "unit list");
        for (int i = 0; i < DichteStoffAnzahl; ++i)
            gesehen.Dazu(QString::fromStdString(DichteStoffName(i, Sprache())), "material list");
        for (const DichteBereich& b : DichteBereiche())
            gesehen.Dazu(text(b.deutsch, b.englisch), "density range");
        static const QRegularExpression titel(QStringLiteral("<title>([^<]*)</title>"));
        QDirIterator it(QStringLiteral(CALCUFORM_SOURCE_DIR "/src/help/themen/") + (en ? "en" : "de"),
                        {QStringLiteral("*.htm*")});
        while (it.hasNext()) {
            QFile datei(it.next());
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << datei.fileName().toStdString();
            const auto m = titel.match(QString::fromUtf8(datei.readAll()));
            ASSERT_TRUE(m.hasMatch()) << datei.fileName().toStdString();
            gesehen.Dazu(m.captured(1), "help title " + it.fileName().toStdString());
        }
    }

    FakeMeldungen boxen;
    TextMitschnitt leinwand;
    Gesehen gesehen;
};

TEST_F(EnglischeTexte, NichtsDeutschesImEnglischenUndDasDeutscheBleibt)
{
    // Every message has an English text of its own. Three ids have no row:
    // Keine, and the two the fixed boxes show.
    std::vector<std::string> ohneEnglisch;
    for (int i = 0; i <= static_cast<int>(MeldungId::ChiAusserhalb); ++i) {
        const auto id = static_cast<MeldungId>(i);
        const std::string en = MeldungText(id, "EN");
        const std::string de = MeldungText(id, "DE");
        if (id == MeldungId::Keine || id == MeldungId::WerteFalsch || id == MeldungId::KeinParallelogramm)
            EXPECT_TRUE(en.empty() && de.empty()) << i;
        else if (en.empty() || de.empty() || en == de)
            ohneEnglisch.push_back(std::to_string(i) + ": " + de);
    }
    EXPECT_TRUE(ohneEnglisch.empty()) << ohneEnglisch.size() << " messages without an English text, the first: "
                                      << (ohneEnglisch.empty() ? "" : ohneEnglisch.front());

    // ---- English
    Formulare formulare(f);
    QTemporaryDir druckOrdner;
    EnglischSammeln(formulare, druckOrdner);
    ASSERT_EQ(G.Sprache, "EN");

    std::set<QString> s;
    const std::vector<std::string> deutsch = gesehen.Fremde(true);
    EXPECT_TRUE(deutsch.empty()) << deutsch.size() << " German texts among " << gesehen.Anzahl() << " in English";
    for (const std::string& d : deutsch)
        ADD_FAILURE() << d;
    // The walk reached the pages, results, prints and help it is meant to.
    EXPECT_GT(gesehen.Anzahl(), 1300u);

    // ---- German: the texts the English side was given stay as they were.
    const std::pair<MeldungId, const char*> kDeutsch[] = {
        {MeldungId::PyramideNichtEindeutig, "Mit diesen Werten lässt sich keine eindeutige Pyramide berechnen !"},
        {MeldungId::KegelDurchmesserUndFlaeche, "Mit Durchmesser und Fläche läßt sich kein Kegel berechnen !"},
        {MeldungId::ZylinderNichtBerechenbar, "Mit den Werten lässt sich kein Zylinder berechnen !"},
        {MeldungId::KreisabschnittAlphaGrad, "Alpha darf nicht größer als 180 sein."},
        {MeldungId::GradMinuteMax59, "Maximal 59 eingeben !"},
        {MeldungId::EinheitZahlFalsch, "Eine der eingegebenen Zahlen ist falsch !"},
        {MeldungId::KoerperZahlFalsch, "Eine der eingegebenen Zahlen ist falsch !"},
    };
    for (const auto& [id, text] : kDeutsch)
        EXPECT_EQ(MeldungText(id, "DE"), text);

    f->Aktion(QStringLiteral("DEDei1"))->trigger();
    Abarbeiten();
    ASSERT_EQ(G.Sprache, "DE");
    boxen.boxen.clear();
    leinwand.texte.clear();
    Oeffnen("ToolButt_Button_KG");
    EXPECT_NE(std::find(leinwand.texte.begin(), leinwand.texte.end(), QString::fromUtf8("Wählen Sie einen")),
              leinwand.texte.end());
    EXPECT_NE(std::find(leinwand.texte.begin(), leinwand.texte.end(), QString::fromUtf8("Stahlträger aus !")),
              leinwand.texte.end());
    Oeffnen("ToolButt_Abwicklung");
    SammelnImFormular(Form2, [this] { f->SpeedDruckerClick(nullptr); }, s, false, [] {
        EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("LabelDruck"))->text().toStdString(), "Abwicklung");
        EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("Label_druck"))->text().toStdString(),
                  "Strichstärke der Grafik");
    });
    QTemporaryDir leer;
    SetzeHilfeOrdner(leer.path());
    boxen.boxen.clear();
    HilfeFuerSpracheEinrichten();
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].text.toStdString(),
              "Hilfe-Datei nicht gefunden\n\r" + leer.path().toStdString() + "/Calcuform.rcc");
}

// Every English text the walk and the tables give is spelt as the
// dictionary spells it, or is one of the project's symbols and units.
TEST_F(EnglischeTexte, DasEnglischeIstRichtigGeschrieben)
{
    RechtschreibungPruefen(true);
}

// The reworded texts of the messages, worked formulas, blocks, prints,
// figures and help stand where the user meets them, and the old wording
// is nowhere.
TEST_F(EnglischeTexte, DieNeuenWorteStehenWoSieGezeigtWerden)
{
    Formulare formulare(f);
    QTemporaryDir druckOrdner;
    EnglischSammeln(formulare, druckOrdner);
    // The text and a part of where the walk saw it.
    const std::pair<const char*, const char*> kNeu[] = {
        {"Bounding rectangle:", "AnyPolygon"},
        {"Width of the bounding rectangle", "AnyPolygon, figure or print"},
        {"Height of the bounding rectangle", "AnyPolygon, figure or print"},
        {"Number of sides", "RegularPolygon, figure or print"},
        {"Regular polygon with 4 sides", "RegularPolygon"},
        {"Number of divisions", "Development, figure or print"},
        {"A cylindrical development with 16 divisions", "Development"},
        {"An ellipse through 36 points, Counterclockwise ( G3 )", "Ellipse"},
        {"Ellipse through 36 points", "Ellipse"},
        {"Sphere", "start page"},
        {"Trapezoid", "start page"},
        {"Formula: ( D * Pi * Slant height s ) / 2", "Cone"},
        {"To print the text of the bolt circle as well, calculate first and show the text with the button Show text.",
         "BoltCircle"},
        {"Center distance L", "CirclesAndLines"},
        {"Changing the angle unit deletes all input values.", "fixed box"},
        {"With these inputs the circles touch or overlap.", "message"},
        {"than the slant height s!", "message"},
        {"The diameter D must be greater than the diameter d.", "message"},
        {"Calcuform Ultro 10.5 - Help - Sphere", "help topic"},
        {"Calcuform Ultro 10.5 - Help - Trapezoid", "help topic"},
        {"Slant height s", "Cone"},
        {"Side edge s", "Pyramid"},
        {"Surface area:", "Prism"},
        {"Lateral surface:", "Cylinder"},
        {"Add point", "AnyPolygon"},
        {"Angle alpha of the line from the starting point, from -360° to +360°", "AnyPolygon"},
        {"It must be at least 0.001.", "fixed box"},
    };
    const auto& texte = gesehen.Texte();
    for (const auto& [text, wo] : kNeu) {
        const auto it = texte.find(QString::fromUtf8(text));
        ASSERT_NE(it, texte.end()) << text;
        EXPECT_NE(it->second.find(wo), std::string::npos) << text << " seen in " << it->second;
    }
    for (const char* alt : {"Total length of the object", "Total width of the object", "Area of the polygon",
                            "pitch", "corners,", "you need after a calculation",
                            "INFO!", "Your switchover", "No belt can be calculated", "The values are swapped",
                            "One of the numbers entered is incorrect", "than the chord length S",
                            "Transfer the values", "To -360°", "Surface area :", "Lateral surface :"})
        for (const auto& [text, wo] : texte)
            EXPECT_FALSE(text.contains(QString::fromUtf8(alt)) && wo.rfind("help topic", 0) != 0)
                << alt << " in \"" << text.toStdString() << "\" (" << wo << ")";
}

}  // namespace
}  // namespace cf::test

namespace cf::test {
namespace {

// Every German text the same walk and tables give is spelt as the German
// dictionary spells it, or stands in the German word list: the program's
// symbols and units, technical and chemical words, and the older spellings
// the texts keep as they were given.
TEST_F(EnglischeTexte, DasDeutscheIstRichtigGeschrieben)
{
    RechtschreibungPruefen(false);
}

}  // namespace
}  // namespace cf::test
