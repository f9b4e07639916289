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

void KegelstumpfEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulKegelstumpf, Sender, {[] { KoerperKnoepfeVerbergen(); }});
}

void PyramidenstumpfEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulPyramidenstumpf, Sender, {[] { KoerperKnoepfeVerbergen(); }});
}


// ---- Position list ---------------------------------------------------------------

void PosListeKegelstumpf() { Builder(); }
void PosListePyramidenstumpf() { Builder(); }

}  // namespace cf

