// The main menu: items with their stored German captions, short cuts, help
// contexts, checks, visibility and handlers.
//
// Ticks belong to the handlers: a click on a tickable item does not tick it
// by itself (the toolkit's own toggle is undone before the handler runs),
// because the handlers decide, and sometimes refuse, what is ticked.

#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"

#include "help/hh.h"
#include "platform/hilfekontext.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <vector>

namespace {

using Handler = void (TForm1::*)(QObject*);

enum : unsigned {
    M_Keine = 0,
    M_Haken = 1,     // tickable
    M_Getickt = 2,   // ticked in the stored form
    M_Versteckt = 4, // hidden in the stored form
};

struct MenueZeile {
    int ebene;          // 0 item of a top menu, 1 item of a submenu
    const char* name;   // nullptr: separator (named by 'caption')
    const char* caption;
    const char* kurz;   // short cut or nullptr
    int hilfe;
    Handler klick;      // nullptr: a submenu (items follow at ebene + 1) or no handler
    unsigned art;
    char tasteDe = 0;   // access letter in German and in English (0: none)
    char tasteEn = 0;
};

// The modules are grouped: a flat list of thirty items could not give each
// its own access letter, and a keyboard user reaches any module with three
// keys. The second item of circles and lines repeats the first and stays
// hidden.
const MenueZeile Optionen_[] = {
    {0, "OptKoordinaten", "Koordinaten", nullptr, 0, nullptr, 0, 'K', 'C'},
    {1, "BeliebigesVieleck1", "Bel&iebiges Vieleck", nullptr, 0, &TForm1::Speed_BelVielClick, 0, 'B', 'A'},
    {1, "BeliebigesNEck1", "Regelmäßiges &Vieleck", nullptr, 2, &TForm1::BeliebigesNEck1Click, 0, 'R', 'R'},
    {1, "Lochkreisberechnung1", "&Lochkreisberechnung", nullptr, 3, &TForm1::Lochkreisberechnung1Click, 0, 'L', 'B'},
    {1, "Zylinderabwicklung1", "Zylinderabwicklung", nullptr, 4, &TForm1::Zylinderabwicklung1Click, 0, 'Z', 'C'},
    {1, "Ellipse1", "Ellipse", nullptr, 0, &TForm1::SpeedellypseClick, 0, 'E', 'E'},
    {0, "OptFlaechen", "Flächen", nullptr, 0, nullptr, 0, 'F', 'L'},
    {1, "Kreis1", "&Kreis", nullptr, 6, &TForm1::Kreis1Click, 0, 'K', 'C'},
    {1, "Kreisring1", "Kreisr&ing", nullptr, 7, &TForm1::Kreisring1Click, 0, 'I', 'A'},
    {1, "Rechteck1", "Rechte&ck", nullptr, 8, &TForm1::SpeedRechteckClick, 0, 'C', 'R'},
    {1, "Parallelogramm1", "Parallelogramm", nullptr, 9, &TForm1::SpeedRauteClick, 0, 'P', 'P'},
    {1, "RechtDreieck1", "&Rechtwinkliges Dreieck", nullptr, 10, &TForm1::SpeedRDClick, 0, 'R', 'I'},
    {1, "BeliebDreieck1", "&Beliebiges Dreieck", nullptr, 11, &TForm1::SpeedSDClick, 0, 'B', 'N'},
    {1, "Kreisabschnitt1", "Kreis&abschnitt", nullptr, 12, &TForm1::SpeedK_abschnittClick, 0, 'A', 'S'},
    {1, "Trapez1", "Trapez", nullptr, 0, &TForm1::SpeedTrapezClick, 0, 'T', 'T'},
    {0, "OptKoerper", "Körper", nullptr, 0, nullptr, 0, 'R', 'S'},
    {1, "Prisma1", "Prisma", nullptr, 13, &TForm1::SpeedPrismaClick, 0, 'R', 'R'},
    {1, "Zylinder1", "Z&ylinder", nullptr, 14, &TForm1::SpeedZylinderClick, 0, 'Z', 'C'},
    {1, "Hohlzylinder1", "&Hohlzylinder", nullptr, 15, &TForm1::SpeedHohlzylinderClick, 0, 'H', 'H'},
    {1, "Pyramide1", "&Pyramide", nullptr, 16, &TForm1::SpeedPyramideClick, 0, 'P', 'P'},
    {1, "Kegel1", "Ke&gel", nullptr, 17, &TForm1::SpeedKegelClick, 0, 'K', 'O'},
    {1, "Kugel1", "K&ugel", nullptr, 18, &TForm1::SpeedKugelClick, 0, 'U', 'S'},
    {1, "Kegelstumpf1", "Kegelstumpf", nullptr, 0, &TForm1::Speed_KegAbschnittClick, 0, 'G', 'T'},
    {1, "Pyramidenstumpf1", "Pyramidenstumpf", nullptr, 0, &TForm1::Speed_PyrastumpfClick, 0, 'S', 'U'},
    {0, "OptWeitere", "Weitere", nullptr, 0, nullptr, 0, 'W', 'M'},
    {1, "ProfileausStahl", "Profile aus Stahl (Kg/m)", nullptr, 5, &TForm1::ProfileausStahlClick, 0, 'P', 'S'},
    {1, "Dichte1", "Dichte", nullptr, 0, &TForm1::Speed_GewichtClick, 0, 'D', 'D'},
    {1, "Einheitenumrechnung1", "Einheitenumrechnung", nullptr, 19, &TForm1::SpeedEinheitClick, 0, 'E', 'U'},
    {1, "GradMinuteGrad1", "Grad-Minute-Grad", nullptr, 20, &TForm1::SpeedGradtoMClick, 0, 'G', 'G'},
    {1, "Kreiseund1", "Kreise und Geraden zueinander", nullptr, 0, &TForm1::Kreiseund1Click, 0, 'K', 'C'},
    {1, "Riemen1", "Kreise und Geraden zueinander", nullptr, 0, &TForm1::Speed_RiemenClick, M_Versteckt, 'U', 'L'},
    {1, "Riemen2", "Riemen", nullptr, 0, &TForm1::Riemen2Click, 0, 'R', 'B'},
    {0, nullptr, "N6", nullptr, 0, nullptr, 0},
    {0, "Viewer1", "Viewer", nullptr, 0, &TForm1::Viewer1Click, 0, 'V', 'V'},
    {0, "Taschenrechner1", "Taschenrechner", nullptr, 0, &TForm1::ExButt_TaschenrechnerClick, 0, 'T', 'A'},
    {0, nullptr, "N2", nullptr, 0, nullptr, 0},
    // 21 is the arbitrary polygon's topic: the print command opens the
    // print form's own.
    {0, "Drucken1", "&Drucken", nullptr, 1033, &TForm1::SpeedDruckerClick, 0, 'D', 'P'},
    {0, nullptr, "N1", nullptr, 0, nullptr, 0},
    {0, "ProgrammBeenden1", "Programm &Beenden", nullptr, 0, &TForm1::SpeedStopClick, 0, 'B', 'X'},
};

// The function-key items show the values bound to the keys; their own key
// (F2 to F11, written beside each) is their short cut, open menu or not.
const MenueZeile Bearbeiten_[] = {
    {0, "AllesMakieren1", "&Alles markieren", "Ctrl+A", 1, &TForm1::AllesMakieren1Click, M_Versteckt, 'A', 'A'},
    {0, "Kopieren1", "&Kopieren", "Ctrl+C", 1, &TForm1::Kopieren1Click, 0, 'K', 'C'},
    {0, "Einfgen1", "&Einfügen", "Ctrl+V", 1, &TForm1::Einfgen1Click, 0, 'E', 'P'},
    {0, nullptr, "linie2", nullptr, 0, nullptr, 0},
    {0, "Runden2", "Runden &2 - 0,00", nullptr, 1, &TForm1::Runden2Click, M_Haken, '2', '2'},
    {0, "Runden3", "Runden &3 - 0,000", nullptr, 1, &TForm1::Runden3Click, M_Haken, '3', '3'},
    {0, "Runden4", "Runden &4 - 0,0000", nullptr, 1, &TForm1::Runden4Click, M_Haken, '4', '4'},
    {0, "Runden8", "Runden &8 - 0,00000000", nullptr, 1, &TForm1::Runden8Click, M_Haken, '8', '8'},
    {0, "Runden10", "Runden 1&0 - 0,0000000000", nullptr, 1, &TForm1::Runden10Click, M_Haken | M_Versteckt, '1', '1'},
    {0, nullptr, "N4", nullptr, 0, nullptr, 0},
    {0, "FTastenbelegung1", "F - &Tastenbelegung", nullptr, 32, nullptr, 0, 'T', 'K'},
    {1, "F02", "=", "F2", 32, &TForm1::F02Click, 0},
    {1, "F03", "=", "F3", 32, &TForm1::F03Click, 0},
    {1, "F04", "=", "F4", 32, &TForm1::F04Click, 0},
    {1, "F05", "=", "F5", 32, &TForm1::F05Click, 0},
    {1, "F06", "=", "F6", 32, &TForm1::F06Click, 0},
    {1, "F07", "=", "F7", 32, &TForm1::F07Click, 0},
    {1, "F08", "=", "F8", 32, &TForm1::F08Click, 0},
    {1, "F09", "=", "F9", 32, &TForm1::F09Click, 0},
    {1, "F010", "=", "F10", 32, &TForm1::F010Click, 0},
    {1, "F011", "=", "F11", 32, &TForm1::F011Click, 0},
    {0, "FTastenbelegungeinstellen1", "&F - Tastenbelegung einstellen", nullptr, 32,
     &TForm1::FTastenbelegungeinstellen1Click, 0, 'F', 'S'},
};

const MenueZeile Extras_[] = {
    {0, "Umkreis1", "&Umkreis", nullptr, 1, &TForm1::Umkreis1Click, 0, 'U', 'C'},
    {0, "Dreieck_GMG", "Grad-Minute-Grad", nullptr, 0, &TForm1::Dreieck_GMGClick, 0, 'G', 'D'},
};

const MenueZeile Einstellungen_[] = {
    {0, "Language1", "Language", nullptr, 0, nullptr, 0, 'L', 'L'},
    {1, "DEDei1", "DE - German", nullptr, 0, &TForm1::DEDei1Click, M_Haken | M_Getickt, 'D', 'D'},
    {1, "ENEnglisch1", "EN - Englisch", nullptr, 0, &TForm1::ENEnglisch1Click, M_Haken, 'E', 'E'},
    {0, nullptr, "N5", nullptr, 0, nullptr, 0},
    {0, "InZwischenablagekopierenmit1", "In Zwischenablage kopieren mit", nullptr, 1, nullptr, 0, 'Z', 'C'},
    {1, "KommaAlsDezi", "Komma \",\" als Dezimaltrenner", nullptr, 0, &TForm1::KommaAlsDeziClick, M_Haken, 'K', 'C'},
    {1, "PunktAlsDezi", "Punkt \".\" als Dezimaltrenner", nullptr, 0, &TForm1::PunktAlsDeziClick, M_Haken, 'P', 'P'},
    {0, "Gadeinstellungen", "Winkeleingabe in Alt-Neugrad", nullptr, 33, nullptr, 0, 'W', 'A'},
    {1, "Vollkreis360", "Vollkreis = 360°", nullptr, 0, &TForm1::Vollkreis360Click, M_Haken | M_Getickt, '3', '3'},
    {1, "Vollkreis400", "Vollkreis = 400 gon", nullptr, 0, &TForm1::Vollkreis400Click, M_Haken, '4', '4'},
    // A currency choice that was never wired up: hidden, without handlers.
    {0, "Waeehrung", "Währung", nullptr, 0, nullptr, M_Versteckt, 'R', 'R'},
    {1, "EUR1", "EUR", nullptr, 0, nullptr, M_Haken | M_Getickt, 'E', 'E'},
    {1, "SFR1", "Sfr", nullptr, 0, nullptr, M_Haken, 'S', 'S'},
};

const MenueZeile Hilfe_[] = {
    {0, "Bedienung1", "Inhalt\tF1", nullptr, 1, &TForm1::Bedienung1Click, 0, 'I', 'C'},
    {0, "Hilfebenutzen1", "Hilfe benutzen", nullptr, 0, &TForm1::Hilfebenutzen1Click, 0, 'H', 'U'},
    {0, nullptr, "N3", nullptr, 0, nullptr, 0},
    {0, "Info1", "In&fo", nullptr, 1, &TForm1::Info1Click, 0, 'F', 'I'},
    {0, "Hinweis1", "Hin&weis", nullptr, 1, &TForm1::Hinweis1Click, 0, 'W', 'N'},
};

// Access letters. Each title and item has its letter in each language (a
// property on the action, "de" and "en" side by side); whenever a caption
// changes, every menu is lettered again from its present captions: each
// item's own letter where its caption has it and no item before took it,
// else the first free letter of its caption, word starts first. So a
// caption reworded elsewhere, or one the module writes, never leaves two
// items on one letter.
constexpr const char* ZugriffEigenschaft = "zugriff";

struct OhneMarke {
    QString text;   // the caption as shown, without access mark
    int marke = -1; // where its mark stood, or -1
};

OhneMarke MarkeEntfernen(const QString& t)
{
    OhneMarke r;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) {
            if (t[i + 1] == QLatin1Char('&')) {
                r.text += QLatin1Char('&');
                ++i;
                continue;
            }
            r.marke = int(r.text.size());
            continue;
        }
        r.text += t[i];
    }
    return r;
}

QString MarkeSetzen(const QString& text, int stelle)
{
    QString r;
    for (int i = 0; i < text.size(); ++i) {
        if (i == stelle)
            r += QLatin1Char('&');
        r += text[i];
        if (text[i] == QLatin1Char('&'))
            r += QLatin1Char('&');
    }
    return r;
}

bool WortAnfang(const QString& t, int i) { return i == 0 || !t[i - 1].isLetterOrNumber(); }
bool Tastbar(QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }

// What the caption's text before a tab shows (a tab sets off a key hint).
int Ende(const QString& t)
{
    const int tab = int(t.indexOf(QLatin1Char('\t')));
    return tab < 0 ? int(t.size()) : tab;
}

// A hidden title of the menu bar keeps its letter but shows no mark: the bar
// holds Alt and the letter even for a hidden title, and would take the key
// from a control of the page that has it.
void Beschriften(const QList<QAction*>& aktionen, bool leiste)
{
    struct Punkt {
        QAction* a;
        OhneMarke o;
        int stelle = -1;
    };
    std::vector<Punkt> punkte;
    const bool en = cf::Englisch();
    for (QAction* a : aktionen) {
        const QVariant z = a->property(ZugriffEigenschaft);
        if (a->isSeparator() || !z.isValid())
            continue;
        punkte.push_back({a, MarkeEntfernen(a->text())});
    }
    QSet<QChar> belegt;
    auto frei = [&belegt](const QString& t, int i) {
        return i >= 0 && i < Ende(t) && Tastbar(t[i]) && !belegt.contains(t[i].toUpper());
    };
    auto nehmen = [&belegt](Punkt& p, int i) {
        p.stelle = i;
        belegt.insert(p.o.text[i].toUpper());
    };
    // The items' own letters first, so an item's fallback never takes the
    // letter a later item is known by.
    for (Punkt& p : punkte) {
        const QString z = p.a->property(ZugriffEigenschaft).toString();
        const QChar eigen = z.size() == 2 ? z[en ? 1 : 0] : QChar();
        if (eigen.isNull())
            continue;
        const QString& t = p.o.text;
        int beste = -1;
        for (int i = 0; i < Ende(t) && beste < 0; ++i)
            if (t[i].toUpper() == eigen && WortAnfang(t, i))
                beste = i;
        for (int i = 0; i < Ende(t) && beste < 0; ++i)
            if (t[i].toUpper() == eigen)
                beste = i;
        if (frei(t, beste))
            nehmen(p, beste);
    }
    for (Punkt& p : punkte) {
        if (p.stelle >= 0)
            continue;
        const QString& t = p.o.text;
        if (frei(t, p.o.marke)) {
            nehmen(p, p.o.marke);
            continue;
        }
        for (int runde = 0; runde < 2 && p.stelle < 0; ++runde)
            for (int i = 0; i < Ende(t) && p.stelle < 0; ++i)
                if (frei(t, i) && (runde == 1 || WortAnfang(t, i)))
                    nehmen(p, i);
    }
    for (Punkt& p : punkte) {
        const bool ohne = leiste && !p.a->isVisible();
        const QString neu = MarkeSetzen(p.o.text, ohne ? -1 : p.stelle);
        if (neu != p.a->text())
            p.a->setText(neu);
    }
}

// Letters the menu bar and each menu again whenever one of their captions
// changes (the language, a module's own caption of an item).
class Zugriffstasten : public QObject {
public:
    using QObject::QObject;

    static void Alle(QMenuBar* leiste)
    {
        Beschriften(leiste->actions(), true);
        for (QMenu* m : leiste->findChildren<QMenu*>())
            Beschriften(m->actions(), false);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ActionChanged && !m_laeuft) {
            m_laeuft = true;
            if (auto* m = qobject_cast<QMenu*>(o))
                Beschriften(m->actions(), false);
            else if (auto* l = qobject_cast<QMenuBar*>(o))
                Beschriften(l->actions(), true);
            m_laeuft = false;
        }
        return false;
    }

private:
    bool m_laeuft = false;
};

// F1 on a highlighted item opens that item's topic; an item without one (or
// no item highlighted) falls back to the window's. An open menu holds the
// keyboard, so the window's own F1 never sees the key.
class MenueF1 : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* menue = qobject_cast<QMenu*>(o);
        if (!menue || e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return false;
        const QAction* punkt = menue->activeAction();
        int kontext = punkt ? cf::HelpContext(punkt) : 0;
        if (kontext == 0)
            kontext = cf::F1Kontext(menue);
        // The menus close first, so the topic is not opened behind them.
        for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
        if (kontext != 0)
            cf::HilfeKontextAnfordern(kontext);
        return true;
    }
};

}  // namespace

void TForm1::MenuesErzeugen()
{
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));
    Anmelden(leiste);

    auto* f1 = new MenueF1(this);
    auto* zugriff = new Zugriffstasten(this);
    leiste->installEventFilter(zugriff);
    auto menueFuellen = [this, f1, zugriff](QMenu* oben, const MenueZeile* zeilen, size_t n) {
        QMenu* unter = nullptr;
        for (size_t i = 0; i < n; ++i) {
            const MenueZeile& z = zeilen[i];
            QMenu* ziel = z.ebene == 0 ? oben : unter;
            if (!ziel)
                continue;
            if (!z.name) {
                QAction* t = ziel->addSeparator();
                t->setObjectName(QString::fromLatin1(z.caption));
                Anmelden(t);
                continue;
            }
            const bool istUntermenue = z.ebene == 0 && !z.klick && i + 1 < n && zeilen[i + 1].ebene == 1;
            QAction* a;
            if (istUntermenue) {
                unter = ziel->addMenu(QString::fromUtf8(z.caption));
                unter->setObjectName(QString::fromLatin1(z.name) + QStringLiteral("Menue"));
                unter->installEventFilter(f1);
                unter->installEventFilter(zugriff);
                a = unter->menuAction();
            } else {
                a = ziel->addAction(QString::fromUtf8(z.caption));
            }
            a->setObjectName(QString::fromLatin1(z.name));
            if (z.tasteDe && z.tasteEn)
                a->setProperty(ZugriffEigenschaft, QString(QLatin1Char(z.tasteDe)) + QLatin1Char(z.tasteEn));
            if (z.kurz)
                a->setShortcut(QKeySequence(QString::fromLatin1(z.kurz)));
            if (z.hilfe)
                cf::SetHelpContext(a, z.hilfe);
            if (z.art & M_Haken) {
                a->setCheckable(true);
                a->setChecked(z.art & M_Getickt);
            }
            if (z.art & M_Versteckt)
                a->setVisible(false);
            if (z.klick) {
                const Handler h = z.klick;
                connect(a, &QAction::triggered, this, [this, a, h](bool) {
                    if (a->isCheckable())
                        a->setChecked(!a->isChecked());
                    (this->*h)(a);
                });
            }
            Anmelden(a);
        }
    };

    auto hauptMenue = [&](const char* name, const char* caption, const MenueZeile* zeilen, size_t n, char de,
                          char en) {
        QMenu* m = leiste->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menue"));
        m->installEventFilter(f1);
        m->installEventFilter(zugriff);
        QAction* a = m->menuAction();
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty(ZugriffEigenschaft, QString(QLatin1Char(de)) + QLatin1Char(en));
        Anmelden(a);
        menueFuellen(m, zeilen, n);
        return a;
    };

    Optionen1 = hauptMenue("Optionen1", "&Optionen", Optionen_, std::size(Optionen_), 'O', 'O');
    Bearbeiten1 = hauptMenue("Bearbeiten1", "&Bearbeiten", Bearbeiten_, std::size(Bearbeiten_), 'B', 'E');
    Option1 = hauptMenue("Option1", "&Extras", Extras_, std::size(Extras_), 'Z', 'T');
    Einstellungen1 = hauptMenue("Einstellungen1", "&Einstellungen", Einstellungen_, std::size(Einstellungen_), 'E', 'S');
    Hilfe1 = hauptMenue("Hilfe1", "&Hilfe", Hilfe_, std::size(Hilfe_), 'H', 'H');
    Zugriffstasten::Alle(leiste);

    AllesMakieren1 = Aktion(QStringLiteral("AllesMakieren1"));
    Kopieren1 = Aktion(QStringLiteral("Kopieren1"));
    Einfgen1 = Aktion(QStringLiteral("Einfgen1"));
    Runden2 = Aktion(QStringLiteral("Runden2"));
    Runden3 = Aktion(QStringLiteral("Runden3"));
    Runden4 = Aktion(QStringLiteral("Runden4"));
    Runden8 = Aktion(QStringLiteral("Runden8"));
    Runden10 = Aktion(QStringLiteral("Runden10"));
    Umkreis1 = Aktion(QStringLiteral("Umkreis1"));
    Dreieck_GMG = Aktion(QStringLiteral("Dreieck_GMG"));
    Hilfebenutzen1 = Aktion(QStringLiteral("Hilfebenutzen1"));
}
