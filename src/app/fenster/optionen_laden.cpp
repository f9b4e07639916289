// Start-up and close of the main window's options: OptionenLaden brings the
// window into its start state and reads the options file; OptionenSpeichern
// writes the options back when the window closes.

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/optionen.h"
#include "app/fenster/optionen_fenster.h"
#include "app/fenster/rundung.h"
#include "app/fenster/spezial.h"
#include "app/fenster/texte.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "platform/einstellungen.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <exception>
#include <vector>

namespace cf {

namespace {

QString g_optionenDatei;

using cf::seite::N;

FensterRechteck Rechteck(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

std::vector<FensterRechteck> Bildschirme()
{
    std::vector<FensterRechteck> liste;
    for (const QScreen* s : QGuiApplication::screens())
        liste.push_back(Rechteck(s->availableGeometry()));
    return liste;
}

using RundenHandler = void (TForm1::*)(QObject*);

RundenHandler RundenHandlerFuer(int stellen)
{
    switch (stellen) {
    case 2: return &TForm1::Runden2Click;
    case 4: return &TForm1::Runden4Click;
    case 8: return &TForm1::Runden8Click;
    case 10: return &TForm1::Runden10Click;
    default: return &TForm1::Runden3Click;
    }
}

// The decimals of the ticked rounding item; the items are looked at in menu
// order and the last ticked one wins. None ticked: the stored mask decides.
int AngehakteRundung(const TForm1& f)
{
    int stellen = 0;
    for (const RundungsPunkt& p : RundungsPunkte())
        if (QAction* a = f.Aktion(N(p.menuePunkt)); a && a->isChecked())
            stellen = p.stellen;
    return stellen ? stellen : RundenAusMaske(G.RundungsMaske);
}

void Haken(TForm1& f, const char* name, bool an)
{
    if (QAction* a = f.Aktion(N(name)))
        a->setChecked(an);
}

}  // namespace

QString OptionenDatei() { return g_optionenDatei.isEmpty() ? SettingsStore::StandardPfad() : g_optionenDatei; }

void SetzeOptionenDatei(const QString& pfad) { g_optionenDatei = pfad; }

void OptionenLaden()
{
    TForm1* f = Form1;
    if (!f)
        return;
    // 1.-4. Start page, notebook hidden, title, hidden help item.
    G.ModulNr = ModulStartseite;
    StartseiteBetreten();
    f->NotebookHaupt->hide();
    f->NotebookHaupt->SetActivePage(N("Kreis"));
    f->setWindowTitle(QString::fromUtf8(ProduktTitel));
    f->Hilfebenutzen1->setVisible(false);
    G.F_TastenDialog = 0;
    // 5.-7. Inner notebooks of the segment and triangle pages (their places
    // come from the component table), empty triangle fields.
    if (TNotebook* nb = f->Notebook(N("Notebook_Keisab")))
        nb->SetActivePage(N("Kreisabschnitt"));
    if (TNotebook* nb = f->Notebook(N("Notebook_RealDreieck"))) {
        nb->SetActivePage(N("Dreieck"));
        nb->hide();
    }
    DreieckFelderLeeren();
    // 8.-9. Screen scale; degrees until the file says otherwise.
    f->BildschirmMassstabSetzen();
    G.Vollkreis360Aktiv = 1;

    // 10. The options file; the window as created (centred, designed size)
    // is the default of its rectangle.
    Optionen opt;
    {
        const SettingsStore speicher(OptionenDatei());
        opt = OptionenAusSpeicher(speicher, Rechteck(f->geometry()));
    }
    G.Vollkreis360Aktiv = opt.vollkreis360 ? 1 : 0;
    G.Sprache = opt.sprache;
    for (int k = 0; k < TastenAnzahl; ++k)
        G.TastenBelegung[k + 1] = opt.tasten[k];

    // 11.-12. Function-key captions, every caption in the language.
    TastenMenueBeschriften();
    ModulTexteSetzen();

    // 13. Window size and place. A place on no screen any more (a monitor
    // gone, the file edited) is moved onto a screen.
    const FensterStart start = StartFenster(opt, G.DpiFaktor);
    const FensterRechteck r = FensterAufBildschirm(start.rechteck, Bildschirme());
    f->setGeometry(r.links, r.oben, r.breite, r.hoehe);
    if (start.maximieren)
        f->setWindowState(f->windowState() | Qt::WindowMaximized);

    // 14. Rounding through its menu item.
    (f->*RundenHandlerFuer(opt.runden))(nullptr);

    // 16. Separator for copies.
    G.DezimalTrenner = opt.kommaFuerKopien ? "," : ".";
    Haken(*f, "KommaAlsDezi", opt.kommaFuerKopien);
    Haken(*f, "PunktAlsDezi", !opt.kommaFuerKopien);

    // 17. Angle unit.
    const bool grad = G.Vollkreis360Aktiv != 0;
    Haken(*f, "Vollkreis360", grad);
    Haken(*f, "Vollkreis400", !grad);
    G.VollkreisText = VollkreisText(grad);

    // 18.-21. Viewer empty, inner pages and centres, profile names, the
    // triangle's computed fields.
    G.ViewerHatDaten = 0;
    f->NotebookHaupt->SetActivePage(N("leer"));
    for (auto [nb, seite] : {std::pair{"NotebookN_Eck", "Grafik"}, {"Notebook_Lochkreis", "Grafik"},
                             {"NotebookAbwicklung", "Eingabe_Abwicklung"}, {"Notebook_Klein_abwicklung", "Grafik"}})
        if (TNotebook* n = f->Notebook(N(nb)))
            n->SetActivePage(N(seite));
    for (const char* n : {"NumEdit_nXmitte", "NumEdit_nYmitte", "NumEdit_GL_X", "NumEdit_GL_Y"})
        seite::VorgabeSchreiben(f->Num(N(n)), 0);
    StahlprofilNamen();
    f->Freigeben(N("NumEditRDhoehe"), false);
    f->Freigeben(N("NumEditFlaeche"), false);
}

void FensterEinpassen(int versuche)
{
    TForm1* f = Form1;
    if (!f || f->isMaximized() || f->isFullScreen() || !f->isVisible())
        return;
    // Before the window was shown its frame was not known; the window
    // manager puts it on a while after: until then (a second at most) the
    // check waits for it, then fits the window with the frame it got.
    const QRect innen = f->geometry();
    const QRect aussen = f->frameGeometry();
    if (aussen == innen && versuche > 0) {
        QTimer::singleShot(20, f, [versuche] { FensterEinpassen(versuche - 1); });
        return;
    }
    const FensterRahmen rahmen{innen.left() - aussen.left(), innen.top() - aussen.top(),
                               aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
    const FensterRechteck jetzt = Rechteck(innen);
    const FensterRechteck r = FensterAufBildschirm(jetzt, Bildschirme(), rahmen);
    if (!(r == jetzt))
        f->setGeometry(r.links, r.oben, r.breite, r.hoehe);
}

void OptionenSpeichern()
{
    TForm1* f = Form1;
    if (!f)
        return;
    // Closing must never fail: a file that cannot be written is given up
    // silently, and the old file stays as it was.
    try {
        SettingsStore speicher(OptionenDatei());
        // A maximised window keeps the size it returns to, not the screen's.
        const QRect normal = f->isMaximized() ? f->normalGeometry() : f->geometry();
        Optionen opt = OptionenAusZustand(Rechteck(normal.isValid() ? normal : f->geometry()), f->isMaximized());
        opt.runden = AngehakteRundung(*f);
        OptionenInSpeicher(speicher, opt);
    } catch (const std::exception&) {
    }
}

}  // namespace cf
