// Set-up of the trapeze: the general sketch until a result is isosceles.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"

namespace cf {

void TrapezEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulTrapez, Sender, {[] { G.SkizzenArt = 0; }});
}

}  // namespace cf
