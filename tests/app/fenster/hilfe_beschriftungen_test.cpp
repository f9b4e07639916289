// The help topics name the program's captions as the program shows them in
// the topic's language. A topic quotes what the user is to find on screen
// (German „…“, English “…”) and quotes nothing else; the table below lists
// what each topic quotes, and every entry must be a caption the live window,
// its menus or its forms show in that language.

#include "app/fenster/beschriftungen.h"

#include "core/zahlen.h"
#include "core/zahlen_im_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <set>
#include <vector>

namespace cf::test {
namespace {

// ---------------------------------------------------------------- the table

// Lines most module topics share: the carry button, the rounding and
// separator paragraph, the angle paragraph.
enum Gruppe : unsigned { Uebertrag = 1, Rundung = 2, Winkel = 4 };

struct Zitate {
    const char* thema;  // the page in src/help/themen/de and en
    unsigned gruppen;
    std::vector<const char*> deutsch;
    std::vector<const char*> englisch;
};

const Zitate kZitate[] = {
    {"abwicklung.html", Uebertrag | Rundung | Winkel, {}, {}},
    {"bedienung.html", 0,
     {"NEU", "Bearbeiten", "Kopieren", "Einfügen", "Runden 2 - 0,00", "Runden 8- 0,00000000",
      "Runden 10 - 0,0000000000", "F - Tastenbelegung", "F - Tastenbelegung einstellen", "Einstellungen", "Language",
      "DE - German", "EN - Englisch", "In Zwischenablage kopieren mit", "Winkeleingabe in Alt-Neugrad", "Zusätzlich",
      "Umkreis", "Flächen im Kreis", "Grad-Minute-Grad", "Hilfe", "Inhalt", "Info", "Hinweis"},
     {"NEW", "Edit", "Copy", "Paste", "Round 2 - 0,00", "Round 8- 0,00000000", "Round 10 - 0,0000000000",
      "Function keys", "Set function keys", "Settings", "Language", "DE - German", "EN - English",
      "Copy to clipboard with ...", "Angle input in degrees or gon", "Tools", "Circumcircle", "Areas in a circle",
      "Degree-minute-degree", "Help", "Contents", "Info", "Note"}},
    {"beliebiges_dreieck.html", Uebertrag | Rundung | Winkel,
     {"Höhe B_b", "Höhe A_a", "Höhe C_c"},
     {"Height B_b", "Height A_a", "Height C_c"}},
    {"beliebiges_vieleck.html", Uebertrag | Rundung | Winkel,
     {"Eingabe", "Schließen und rechnen", "PLUS Eingabe", "Grafik"},
     {"Input", "Close and calculate", "PLUS input", "Graphic"}},
    {"dichte.html", Uebertrag | Rundung, {}, {}},
    {"drucken.html", 0,
     {"Drucken", "Optionen", "Drucker einrichten", "Zusätzlich"},
     {"Print", "Options", "Printer setup", "Tools"}},
    {"einheiten.html", Uebertrag | Rundung,
     {"Länge metrisch", "Länge englisch", "Fläche", "Volumen", "Druck", "Zurück", "Runden 10 - 0,0000000000"},
     {"Length metric", "Length English", "Area", "Volume", "Pressure", "Back", "Round 10 - 0,0000000000"}},
    {"ellipse.html", Uebertrag | Rundung | Winkel, {}, {}},
    {"gradminute.html", Uebertrag | Rundung | Winkel,
     {"Umwandeln", "Zusätzlich", "Grad-Minute-Grad"},
     {"Convert", "Tools", "Degree-minute-degree"}},
    {"hohlzylinder.html", Uebertrag | Rundung, {}, {}},
    {"inhalt.html", 0, {"Optionen"}, {"Options"}},
    {"kegel.html", Uebertrag | Rundung, {}, {}},
    {"kegelstumpf.html", Uebertrag | Rundung, {}, {}},
    {"kreis.html", Uebertrag | Rundung, {}, {}},
    {"kreisabschnitt.html", Uebertrag | Rundung | Winkel,
     {"Zusätzlich", "Flächen im Kreis"},
     {"Tools", "Areas in a circle"}},
    {"kreise_geraden.html", Uebertrag | Rundung, {"P1 oben", "P1 unten"}, {"P1 above", "P1 below"}},
    {"kreisring.html", Uebertrag | Rundung, {}, {}},
    {"kugel.html", Uebertrag | Rundung, {}, {}},
    {"lochkreis.html", Uebertrag | Rundung | Winkel,
     {"X + Y Einstellen", "Grafik anzeigen", "Text anzeigen"},
     {"Set X + Y", "Show graphic", "Show text"}},
    {"parallelogramm.html", Uebertrag | Rundung, {}, {}},
    {"positionsliste.html", Uebertrag, {"Bezeichnung :"}, {"Designation:"}},
    {"prisma.html", Uebertrag | Rundung, {}, {}},
    {"pyramide.html", Uebertrag | Rundung, {}, {}},
    {"pyramidenstumpf.html", Uebertrag | Rundung, {}, {}},
    {"rechteck.html", Uebertrag | Rundung, {}, {}},
    {"rechtwinkliges_dreieck.html", Uebertrag | Rundung | Winkel,
     {"Zusätzlich", "Umkreis", "Grad-Minute-Grad"},
     {"Tools", "Circumcircle", "Degree-minute-degree"}},
    {"riemen.html", Uebertrag | Rundung, {}, {}},
    {"stahlprofile.html", Rundung, {"M+", "MC"}, {"M+", "MC"}},
    {"tastenbelegung.html", 0,
     {"Bearbeiten", "F - Tastenbelegung einstellen", "OK", "F - Tastenbelegung"},
     {"Edit", "Set function keys", "OK", "Function keys"}},
    {"trapez.html", Uebertrag | Rundung | Winkel, {}, {}},
    {"vieleck.html", Uebertrag | Rundung | Winkel, {}, {}},
    {"winkeleinheit.html", 0,
     {"Einstellungen", "Winkeleingabe in Alt-Neugrad"},
     {"Settings", "Angle input in degrees or gon"}},
    {"zylinder.html", Uebertrag | Rundung, {}, {}},
};

std::set<QString> TabellenZitate(const Zitate& z, bool englisch)
{
    std::set<QString> s;
    const auto dazu = [&s](std::initializer_list<const char*> t) {
        for (const char* c : t)
            s.insert(QString::fromUtf8(c));
    };
    if (z.gruppen & Uebertrag)
        englisch ? dazu({"Carry to Viewer"}) : dazu({"Übertrag in Viewer"});
    if (z.gruppen & Rundung)
        englisch ? dazu({"Edit", "Settings", "Copy to clipboard with ..."})
                 : dazu({"Bearbeiten", "Einstellungen", "In Zwischenablage kopieren mit"});
    if (z.gruppen & Winkel)
        englisch ? dazu({"Settings", "Angle input in degrees or gon"})
                 : dazu({"Einstellungen", "Winkeleingabe in Alt-Neugrad"});
    for (const char* c : englisch ? z.englisch : z.deutsch)
        s.insert(QString::fromUtf8(c));
    return s;
}

QString ThemenOrdner(bool englisch)
{
    return QStringLiteral(CALCUFORM_SOURCE_DIR "/src/help/themen/") +
           (englisch ? QStringLiteral("en") : QStringLiteral("de"));
}

// The topic's text as the viewer shows it: tags gone, entities read.
QString ThemenText(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString t = QString::fromUtf8(f.readAll());
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    t.remove(tag);
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

// The language's quotation marks: German „…“, English “…”.
const QRegularExpression& ZitatMuster(bool englisch)
{
    static const QRegularExpression de(QStringLiteral("\u201E([^\u201C]*)\u201C"));
    static const QRegularExpression en(QStringLiteral("\u201C([^\u201D]*)\u201D"));
    return englisch ? en : de;
}

std::string Sprache(bool englisch) { return englisch ? "EN" : "DE"; }

class ThemenZitate : public ::testing::TestWithParam<bool> {};

// The table lists what every topic quotes, no more and no less, and no
// topic names a caption in plain quotes, which the check would not see.
TEST_P(ThemenZitate, TabelleNenntWasJedesThemaZitiert)
{
    const bool englisch = GetParam();
    const QDir ordner(ThemenOrdner(englisch));
    QStringList seiten = ordner.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(seiten.isEmpty()) << ordner.path().toStdString();
    std::set<QString> inTabelle;
    for (const Zitate& z : kZitate) {
        const QString seite = QString::fromLatin1(z.thema);
        SCOPED_TRACE(z.thema);
        inTabelle.insert(seite);
        const QString text = ThemenText(ordner.filePath(seite));
        ASSERT_FALSE(text.isEmpty());
        std::set<QString> zitiert;
        for (auto m = ZitatMuster(englisch).globalMatch(text); m.hasNext();)
            zitiert.insert(m.next().captured(1));
        EXPECT_EQ(zitiert, TabellenZitate(z, englisch));
        QString rest = text;
        rest.remove(ZitatMuster(englisch));
        for (QChar zeichen : {QChar(u'"'), QChar(u'\u201C'), QChar(u'\u201D'), QChar(u'\u201E')})
            EXPECT_FALSE(rest.contains(zeichen)) << "a quotation mark outside a quote: " << QString(zeichen).toStdString();
    }
    for (const QString& seite : seiten)
        EXPECT_TRUE(inTabelle.count(seite)) << seite.toStdString() << " is missing from the table";
}

// Every caption a topic quotes is one the program shows in that language;
// the captions the topics once named wrongly are not.
TEST_P(ThemenZitate, JedeZitierteBeschriftungZeigtDasProgramm)
{
    const bool englisch = GetParam();
    const std::set<QString> programm = ProgrammBeschriftungen(englisch);
    for (const Zitate& z : kZitate)
        for (const QString& zitat : TabellenZitate(z, englisch)) {
            // The topics quote the rounding items with a decimal comma; the
            // program writes their numbers in the system's separator.
            const QString gezeigt =
                QString::fromStdString(ZahlenMitTrenner(zitat.toStdString(), SystemDezimalTrenner()));
            EXPECT_TRUE(programm.count(zitat) || programm.count(gezeigt))
                << z.thema << ": \"" << zitat.toStdString() << "\" is not shown";
        }

    // The collection is no catch-all: what the topics used to say.
    const std::vector<const char*> nie = englisch
        ? std::vector<const char*>{"Eingabe", "PLUS Eingabe", "Grafik", "Druck", "Zurück", "Extras", "D1",
                                   "Function keys settings"}
        : std::vector<const char*>{"Extras", "D1", "Kopiern", "Alles markieren"};
    for (const char* falsch : nie)
        EXPECT_FALSE(programm.count(QString::fromUtf8(falsch))) << falsch;
}

INSTANTIATE_TEST_SUITE_P(BeideSprachen, ThemenZitate, ::testing::Bool(),
                         [](const auto& info) { return Sprache(info.param); });

}  // namespace
}  // namespace cf::test
