// Set-ups of the four plane figures that share page "Kreis": circle, annulus,
// rectangle and parallelogram show or hide the rows they use.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"

namespace cf {

using namespace seite;

namespace {

void KreisSeiteVorbereiten()
{
    Zeige("KreisBitBtn01", false);
    Zeige("KreisBitBtn02", false);
    Frei("BitBtnKreis", false);
    KreisFelderVerbergen();
    KreisButtonsErzeugen();
}

// The rectangle and the parallelogram share every step but the number; the
// parallelogram's angle group stays hidden, as the reset left it.
void RechteckRaute(int nr, QObject* Sender)
{
    ModulEinrichtenGemeinsam(nr, Sender, {[] {
                                 RechteckButtonsErzeugen();
                                 for (const char* n : {"BevelUmfang", "NumEditUmfang", "LabelUmfang", "KreisBitBtn01",
                                                       "KreisBitBtn02", "BevelReck_A", "NumEditReck_a", "LabelReck_A"})
                                     Zeige(n, true);
                                 Frei("BitBtnKreis", false);
                                 RechenwegLoeschen();
                                 Entertaste("NumEdit_Kreis_Flaeche", true);
                             }});
}

}  // namespace

void KreisEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulKreis, Sender, {[] {
                                 // The circle starts from zero values, whatever the module before left.
                                 for (const char* n : {"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche"})
                                     if (TNumEdit* f = Feld(n))
                                         f->SetWert(0);
                                 KreisSeiteVorbereiten();
                                 // Enter in the area wraps to the diameter; the field's own
                                 // step would carry the focus on past it.
                                 Entertaste("NumEdit_Kreis_Flaeche", false);
                             }});
}

void KreisringEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulKreisring, Sender, {[] {
                                 KreisSeiteVorbereiten();
                                 RechenwegLoeschen();
                                 Entertaste("NumEdit_Kreis_Flaeche", false);
                             }});
}

void RechteckEinrichten(QObject* Sender) { RechteckRaute(ModulRechteck, Sender); }
void ParallelogrammEinrichten(QObject* Sender) { RechteckRaute(ModulParallelogramm, Sender); }

}  // namespace cf
