// The main menu: items with their stored German captions, short cuts, help
// contexts, checks, visibility and handlers.
//
// Ticks belong to the handlers: a click on a tickable item does not tick it
// by itself (the toolkit's own toggle is undone before the handler runs),
// because the handlers decide, and sometimes refuse, what is ticked.

#include "app/fenster/spezial.h"

#include "help/hh.h"
#include "platform/hilfekontext.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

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
};

const MenueZeile Optionen_[] = {
    {0, "BeliebigesVieleck1", "Bel&iebiges Vieleck", nullptr, 0, &TForm1::Speed_BelVielClick, 0},
    {0, "BeliebigesNEck1", "Regelmäßiges &Vieleck", nullptr, 2, &TForm1::BeliebigesNEck1Click, 0},
    {0, "Lochkreisberechnung1", "&Lochkreisberechnung", nullptr, 3, &TForm1::Lochkreisberechnung1Click, 0},
    {0, "Zylinderabwicklung1", "Zylinderabwicklung", nullptr, 4, &TForm1::Zylinderabwicklung1Click, 0},
    {0, "ProfileausStahl", "Profile aus Stahl (Kg/m)", nullptr, 5, &TForm1::ProfileausStahlClick, 0},
    {0, "Kreis1", "&Kreis", nullptr, 6, &TForm1::Kreis1Click, 0},
    {0, "Kreisring1", "Kreisr&ing", nullptr, 7, &TForm1::Kreisring1Click, 0},
    {0, "Rechteck1", "Rechte&ck", nullptr, 8, &TForm1::SpeedRechteckClick, 0},
    {0, "Parallelogramm1", "Parallelogramm", nullptr, 9, &TForm1::SpeedRauteClick, 0},
    {0, "RechtDreieck1", "&Rechtwinkliges Dreieck", nullptr, 10, &TForm1::SpeedRDClick, 0},
    {0, "BeliebDreieck1", "&Beliebiges Dreieck", nullptr, 11, &TForm1::SpeedSDClick, 0},
    {0, "Kreisabschnitt1", "Kreis&abschnitt", nullptr, 12, &TForm1::SpeedK_abschnittClick, 0},
    {0, "Prisma1", "Prisma", nullptr, 13, &TForm1::SpeedPrismaClick, 0},
    {0, "Zylinder1", "Z&ylinder", nullptr, 14, &TForm1::SpeedZylinderClick, 0},
    {0, "Hohlzylinder1", "&Hohlzylinder", nullptr, 15, &TForm1::SpeedHohlzylinderClick, 0},
    {0, "Pyramide1", "&Pyramide", nullptr, 16, &TForm1::SpeedPyramideClick, 0},
    {0, "Kegel1", "Ke&gel", nullptr, 17, &TForm1::SpeedKegelClick, 0},
    {0, "Kugel1", "K&ugel", nullptr, 18, &TForm1::SpeedKugelClick, 0},
    {0, "Einheitenumrechnung1", "Einheitenumrechnung", nullptr, 19, &TForm1::SpeedEinheitClick, 0},
    {0, "GradMinuteGrad1", "Grad-Minute-Grad", nullptr, 20, &TForm1::SpeedGradtoMClick, 0},
    {0, "Riemen1", "Kreise und Geraden zueinander", nullptr, 0, &TForm1::Speed_RiemenClick, 0},
    {0, "Dichte1", "Dichte", nullptr, 0, &TForm1::Speed_GewichtClick, 0},
    {0, "Ellipse1", "Ellipse", nullptr, 0, &TForm1::SpeedellypseClick, 0},
    {0, "Trapez1", "Trapez", nullptr, 0, &TForm1::SpeedTrapezClick, 0},
    {0, "Kegelstumpf1", "Kegelstumpf", nullptr, 0, &TForm1::Speed_KegAbschnittClick, 0},
    {0, "Pyramidenstumpf1", "Pyramidenstumpf", nullptr, 0, &TForm1::Speed_PyrastumpfClick, 0},
    {0, "Kreiseund1", "Kreise und Geraden zueinander", nullptr, 0, &TForm1::Kreiseund1Click, 0},
    {0, "Viewer1", "Viewer", nullptr, 0, &TForm1::Viewer1Click, 0},
    {0, "Riemen2", "Riemen", nullptr, 0, &TForm1::Riemen2Click, 0},
    {0, "Taschenrechner1", "Taschenrechner", nullptr, 0, &TForm1::ExButt_TaschenrechnerClick, 0},
    {0, nullptr, "N2", nullptr, 0, nullptr, 0},
    // 21 is the arbitrary polygon's topic: the print command opens the
    // print form's own.
    {0, "Drucken1", "&Drucken", nullptr, 1033, &TForm1::SpeedDruckerClick, 0},
    {0, nullptr, "N1", nullptr, 0, nullptr, 0},
    {0, "ProgrammBeenden1", "Programm &Beenden", nullptr, 0, &TForm1::SpeedStopClick, 0},
};

const MenueZeile Bearbeiten_[] = {
    {0, "AllesMakieren1", "Alles Makieren", "Ctrl+A", 1, &TForm1::AllesMakieren1Click, M_Versteckt},
    {0, "Kopieren1", "&Kopieren", "Ctrl+C", 1, &TForm1::Kopieren1Click, 0},
    {0, "Einfgen1", "&Einfügen", "Ctrl+V", 1, &TForm1::Einfgen1Click, 0},
    {0, nullptr, "linie2", nullptr, 0, nullptr, 0},
    {0, "Runden2", "Runden &2 - 0,00", nullptr, 1, &TForm1::Runden2Click, M_Haken},
    {0, "Runden3", "Runden &3 - 0,000", nullptr, 1, &TForm1::Runden3Click, M_Haken},
    {0, "Runden4", "Runden &4 - 0,0000", nullptr, 1, &TForm1::Runden4Click, M_Haken},
    {0, "Runden8", "Runden &8 - 0,00000000", nullptr, 1, &TForm1::Runden8Click, M_Haken},
    {0, "Runden10", "Runden 1&0 - 0,0000000000", nullptr, 1, &TForm1::Runden10Click, M_Haken | M_Versteckt},
    {0, nullptr, "N4", nullptr, 0, nullptr, 0},
    {0, "FTastenbelegung1", "F - &Tastenbelegung", nullptr, 32, nullptr, 0},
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
     &TForm1::FTastenbelegungeinstellen1Click, 0},
};

const MenueZeile Extras_[] = {
    {0, "Umkreis1", "&Umkreis", nullptr, 1, &TForm1::Umkreis1Click, 0},
    {0, "Dreieck_GMG", "Grad-Minute-Grad", nullptr, 0, &TForm1::Dreieck_GMGClick, 0},
};

const MenueZeile Einstellungen_[] = {
    {0, "Language1", "Language", nullptr, 0, nullptr, 0},
    {1, "DEDei1", "DE - German", nullptr, 0, &TForm1::DEDei1Click, M_Haken | M_Getickt},
    {1, "ENEnglisch1", "EN - Englisch", nullptr, 0, &TForm1::ENEnglisch1Click, M_Haken},
    {0, nullptr, "N5", nullptr, 0, nullptr, 0},
    {0, "InZwischenablagekopierenmit1", "In Zwischenablage kopieren mit", nullptr, 1, nullptr, 0},
    {1, "KommaAlsDezi", "Komma \",\" als Dezimaltrenner", nullptr, 0, &TForm1::KommaAlsDeziClick, M_Haken},
    {1, "PunktAlsDezi", "Punkt \".\" als Dezimaltrenner", nullptr, 0, &TForm1::PunktAlsDeziClick, M_Haken},
    {0, "Gadeinstellungen", "Winkeleingabe in Alt-Neugrad", nullptr, 33, nullptr, 0},
    {1, "Vollkreis360", "Vollkreis = 360°", nullptr, 0, &TForm1::Vollkreis360Click, M_Haken | M_Getickt},
    {1, "Vollkreis400", "Vollkreis = 400 gon", nullptr, 0, &TForm1::Vollkreis400Click, M_Haken},
    // A currency choice that was never wired up: hidden, without handlers.
    {0, "Waeehrung", "Währung", nullptr, 0, nullptr, M_Versteckt},
    {1, "EUR1", "EUR", nullptr, 0, nullptr, M_Haken | M_Getickt},
    {1, "SFR1", "Sfr", nullptr, 0, nullptr, M_Haken},
};

const MenueZeile Hilfe_[] = {
    {0, "Bedienung1", "Inhalt       F1", nullptr, 1, &TForm1::Bedienung1Click, 0},
    {0, "Hilfebenutzen1", "Hilfe benutzen", nullptr, 0, &TForm1::Hilfebenutzen1Click, 0},
    {0, nullptr, "N3", nullptr, 0, nullptr, 0},
    {0, "Info1", "&Info", nullptr, 1, &TForm1::Info1Click, 0},
    {0, "Hinweis1", "Hin&weis", nullptr, 1, &TForm1::Hinweis1Click, 0},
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
    auto menueFuellen = [this, f1](QMenu* oben, const MenueZeile* zeilen, size_t n) {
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
                a = unter->menuAction();
            } else {
                a = ziel->addAction(QString::fromUtf8(z.caption));
            }
            a->setObjectName(QString::fromLatin1(z.name));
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

    auto hauptMenue = [&](const char* name, const char* caption, const MenueZeile* zeilen, size_t n) {
        QMenu* m = leiste->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menue"));
        m->installEventFilter(f1);
        QAction* a = m->menuAction();
        a->setObjectName(QString::fromLatin1(name));
        Anmelden(a);
        menueFuellen(m, zeilen, n);
        return a;
    };

    Optionen1 = hauptMenue("Optionen1", "&Optionen", Optionen_, std::size(Optionen_));
    Bearbeiten1 = hauptMenue("Bearbeiten1", "&Bearbeiten", Bearbeiten_, std::size(Bearbeiten_));
    Option1 = hauptMenue("Option1", "&Extras", Extras_, std::size(Extras_));
    Einstellungen1 = hauptMenue("Einstellungen1", "Einstellungen", Einstellungen_, std::size(Einstellungen_));
    Hilfe1 = hauptMenue("Hilfe1", "&Hilfe", Hilfe_, std::size(Hilfe_));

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
