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

