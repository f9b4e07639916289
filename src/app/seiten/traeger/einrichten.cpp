// Set-up of the steel profiles.

#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"

namespace cf {

void TraegerEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulTraeger, Sender, {[] { GewichtButtonsErzeugen(); }});
}

}  // namespace cf
