// Stand-ins for routines whose real code lives with a module, a page or a
// service not written yet. Each keeps the contract the window relies on and
// computes nothing. Whoever writes the real routine deletes its stand-in here
// (the linker reports the pair otherwise).

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

using cf::seite::AnsichtWaehlen;
using cf::seite::F;
using cf::seite::Frei;
using cf::seite::HauptSichtbar;
using cf::seite::Leere;
using cf::seite::N;
using cf::seite::Zeige;

// What every NEW command shares: no result stands, inputs editable, the
// page's fields empty, the first input focused.
void NeuGemeinsam(std::initializer_list<const char*> leeren, const char* fokus)
{
    cf::G.ModulBerechnet = 0;
    cf::EingabenFreigeben();
    for (const char* n : leeren)
        Leere(n);
    if (fokus && HauptSichtbar())
        cf::FokusAuf(fokus);
}

void EinheitenAnsicht(const char* eigener)
{
    AnsichtWaehlen(nullptr, nullptr, eigener,
                   {"ButtonLaenge", "Butt_LaengeEnglisch", "ButtonFlaeche", "ButtonVolumen"});
}

void Builder()
{
    // Writes no text yet: the module is left and the position list shown as
    // it stands, with 100 behind as every builder leaves it, so a carry
    // never loses the user's list.
    cf::PositionslisteZeigen();
}

}  // namespace

namespace cf {

// ---- Calculation modules -----------------------------------------------------

void BVieleckAnzeigen(QObject* Sender) { ModulEinrichtenGemeinsam(ModulBVieleck, Sender); }

void BVieleckNeu(QObject*) { NeuGemeinsam({"NumEdi_Bneck"}, nullptr); }

void BVieleckWinkelHinweis() {}

void EinheitenLaengeListe()
{
    EinheitenAnsicht("ButtonLaenge");
    EinheitNeu();
}

void EinheitenLaengeEnglischListe()
{
    EinheitenAnsicht("Butt_LaengeEnglisch");
    EinheitNeu();
}

void EinheitenFlaecheListe()
{
    EinheitenAnsicht("ButtonFlaeche");
    EinheitNeu();
}

void EinheitenVolumenListe()
{
    EinheitenAnsicht("ButtonVolumen");
    EinheitNeu();
}

void EinheitNeu()
{
    G.Wert1 = G.Wert2 = G.Wert3 = G.Wert4 = G.Wert5 = G.Wert6 = G.Wert7 = 0;
    NeuGemeinsam({"NumEditEinheit1", "NumEditEinheit2", "NumEditEinheit3", "NumEditEinheit4", "NumEditEinheit5",
                  "NumEditEinheit6", "NumEditEinheit7"},
                 "NumEditEinheit1");
}

void EinheitUmrechnen(QObject*) {}

void EinheitenDruckListe()
{
    Zeige("NotebookDruck");
    EinheitDruckNeu();
}

void EinheitDruckNeu()
{
    NeuGemeinsam({"NumEdi_D01", "NumEdi_D02", "NumEdi_D03", "NumEdi_D04", "NumEdi_D05", "NumEdi_D06", "NumEdi_D07",
                  "NumEdi_D08", "NumEdi_D09", "NumEdi_D10", "NumEdi_D11", "NumEdi_D12", "NumEdi_D13", "NumEdi_D14",
                  "NumEdi_D15", "NumEdi_D16", "NumEdi_D17", "NumEdi_D18", "NumEdi_D19", "NumEdi_D20"},
                 "NumEdi_D01");
}

void EinheitDruckUmrechnen(QObject*) {}

void KegelstumpfEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulKegelstumpf, Sender, {[] { KoerperKnoepfeVerbergen(); }});
}

void PyramidenstumpfEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulPyramidenstumpf, Sender, {[] { KoerperKnoepfeVerbergen(); }});
}

void GradMinuteNeu(QObject*)
{
    G.GradDezimal = 0;
    NeuGemeinsam({"Edi_GtoM", "NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde", "NumEditGtoM_Dezi",
                  "NumEditGtoM_400"},
                 "NumEditGtoM_Dezi");
}

void GradMinuteDeziPruefen() {}
void GradMinuteGradPruefen() {}
void GradMinuteUmwandeln() {}

void KreisGeradeEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulKreisGerade, Sender); }

void KreisGeradeNeu(QObject*) { NeuGemeinsam({"Num_Riem_L", "Num_Riem_D1", "Num_Riem_D2"}, "Num_Riem_D1"); }

void DichteEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulDichte, Sender); }

void DichteNeu(QObject*)
{
    NeuGemeinsam({"Num_Dichte_A", "Num_Dichte_H", "Num_Dichte_V", "Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr"},
                 "Num_Dichte_A");
}

void RiemenEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulRiemen, Sender); }

void RiemenNeu(QObject*)
{
    NeuGemeinsam({"NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_D1zu", "NumEdi_riemlang"}, "NumEdi_RiemD1");
}

// ---- Position list ---------------------------------------------------------------

void PosListeKegelstumpf() { Builder(); }
void PosListePyramidenstumpf() { Builder(); }
void PosListeDichte() { Builder(); }
void KreisGeradeInViewer() { Builder(); }
void RiemenInViewer() { Builder(); }
void EinheitenInViewer() { Builder(); }
void GradMinuteInViewer() { Builder(); }

}  // namespace cf

