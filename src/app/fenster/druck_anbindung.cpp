/*
 * Collects everything a print needs from the main window and wires the print form to it through
 * callbacks. For a real print request the active module's page is first brought up to date, then
 * each module row that has a collector adds its values to one DruckDaten. The callbacks look up
 * Form1 and the module table when they are called, not when the form is connected.
 */
#include "app/fenster/druck_anbindung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/optionen_fenster.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "core/gemeinsam.h"
#include "help/hh.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

namespace cf {

namespace druckseite {

FeldStand Feld(const TForm1& f, const char* name) { return seite::FeldStandLesen(f, name); }

double Wert(const TForm1& f, const char* name) { return static_cast<double>(Feld(f, name).Wert); }

bool HauptseiteZeigt(const TForm1& f, const char* seite)
{
    // isVisible() is also false while a parent widget is hidden, so the page must be the active
    // one in a notebook that is really shown.
    return f.NotebookHaupt && f.NotebookHaupt->isVisible() && f.NotebookHaupt->ActivePage() == seite::N(seite);
}

bool ErgebnisSteht(double gespeicherterDurchmesser)
{
    return G.ModulBerechnet == 1 || gespeicherterDurchmesser != 0;
}

}  // namespace druckseite

DruckDaten DruckDatenSammeln(TForm1& fenster, const DruckAnfrage& anfrage)
{
    // This must run before the collecting loop, because it may rebuild lists that the collectors
    // then read.
    if (anfrage.anlass == DruckAnlass::Drucken)
        if (const ModulZeile* zeile = ModulZeileFuer(anfrage.modulNr); zeile && zeile->druckVorbereiten)
            zeile->druckVorbereiten(fenster, anfrage.variante);
    // Every page's values, whichever module prints: a page shared by two
    // modules is read the same for both.
    DruckDaten d;
    for (const ModulZeile& zeile : ModulTabelle())
        if (zeile.druckSammeln)
            zeile.druckSammeln(fenster, d);
    return d;
}

void DruckFormVerbinden(TForm2* form)
{
    if (!form)
        return;
    // Without a main window the form gets a default DruckDaten instead of a null dereference.
    form->datenQuelle = [](const DruckAnfrage& a) -> DruckDaten {
        return Form1 ? DruckDatenSammeln(*Form1, a) : DruckDaten{};
    };
    form->druckModul = [](int32_t modulNr) -> const DruckModul* {
        const ModulZeile* zeile = ModulZeileFuer(modulNr);
        return zeile ? zeile->druck : nullptr;
    };
    form->hilfeAnfordern = [](int kontext) { HilfeKontextAnfordern(kontext); };
    form->tastenGeaendert = [] { TastenMenueBeschriften(); };
}

void DruckHilfsseiteZeigen(const QString& seite, bool gradMinuteKnopf)
{
    if (Form2)
        Form2->HilfsseiteZeigen(seite, gradMinuteKnopf);
}

}  // namespace cf
