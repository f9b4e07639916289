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

void KreisGeradeEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulKreisGerade, Sender); }

void KreisGeradeNeu(QObject*) { NeuGemeinsam({"Num_Riem_L", "Num_Riem_D1", "Num_Riem_D2"}, "Num_Riem_D1"); }

void DichteEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulDichte, Sender); }

void DichteNeu(QObject*)
{
    NeuGemeinsam({"Num_Dichte_A", "Num_Dichte_H", "Num_Dichte_V", "Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr"},
                 "Num_Dichte_A");
}

// ---- Position list ---------------------------------------------------------------

void PosListeDichte() { Builder(); }
void KreisGeradeInViewer() { Builder(); }

}  // namespace cf

