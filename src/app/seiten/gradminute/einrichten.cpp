// Set-up of the degree-minute conversion.

#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"

namespace cf {

void GradMinuteEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulGradMinute, Sender); }

}  // namespace cf
