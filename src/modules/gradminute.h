#pragma once
// Degree-minute conversion: an angle as decimal degrees, as gon, or as whole
// degrees, minutes and seconds.

#include "modules/meldung_id.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cf {

struct GradMinuteSekunde {
    int32_t grad = 0;
    int32_t minute = 0;
    int32_t sekunde = 0;
};

// Splits an angle in decimal degrees. The fraction is rounded once to whole
// seconds, half away from zero, and 60 seconds or 60 minutes carry upwards:
// 12.5 -> 12° 30´ 0´´, 10.99999 -> 11° 0´ 0´´. No split (nullopt) for a
// value that is not finite, negative or beyond the range of whole degrees.
std::optional<GradMinuteSekunde> WinkelZerlegen(long double grad);

// degrees + minutes / 60 + seconds / 3600.
long double GradMinuteZuDezimal(int32_t grad, int32_t minute, int32_t sekunde);

// The texts of the three fields: 0 degrees read "0", 0 minutes or seconds "00".
struct GradMinuteTexte {
    std::string grad, minute, sekunde;
};
GradMinuteTexte GradMinuteFeldTexte(const GradMinuteSekunde& w);

// The angle as one text: degrees + "° " + minutes + "´ " + seconds + "´´" in
// German; English marks minutes and seconds with the prime and double prime
// (12° 30′ 15″).
std::string GradMinuteAnzeigeText(const GradMinuteTexte& t, bool englisch = false);

// The fields whose typed value has an upper limit.
enum class GradMinuteFeld { Dezimal, Gon, Grad, Minute, Sekunde };

// The message refusing a typed value (Keine while within the limit): 999 for
// decimal degrees, gon and degrees, 59 for minutes and seconds.
MeldungId GradMinuteGrenzePruefen(GradMinuteFeld feld, long double wert);

// What the page holds when it converts: the decimal and gon values and the
// whole degrees, minutes and seconds last typed (0 where empty).
struct GradMinuteEingabe {
    long double dezimal = 0;
    long double gon = 0;
    GradMinuteSekunde gms;
    int stellenDezimal = 3;  // the decimals the decimal value was typed at (or is shown with)
    int stellenGon = 3;      // the decimals the gon value was typed at
    bool gonZuletzt = true;  // gon typed after the decimal value
};

struct GradMinuteErgebnis {
    // Berechnet: all three forms below are set. Nichts: nothing entered.
    // Meldung: no form can be shown (EinheitZahlFalsch), or a typed gon
    // value the typed angle does not give (GradMinuteGonPasstNicht; the
    // field typed last is refused: gonLeeren, else the decimal field).
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    bool gonLeeren = false;
    bool ausGradMinute = false;  // the angle came from degrees, minutes and seconds
    long double dezimal = 0;
    long double gon = 0;
    GradMinuteSekunde gms;
};

// The angle from the decimal value if above 0, else from the degrees,
// minutes and seconds if any is above 0, else from the gon value; then the
// other two forms of it. A gon value typed beside the angle must agree with
// it: some true angle rounds to both (degrees, minutes and seconds to the
// whole second, the decimal fields to their decimals); it then stands as
// typed, otherwise the set is refused.
GradMinuteErgebnis GradMinuteRechnen(const GradMinuteEingabe& e);

// True when some true angle rounds to 'grad' within 'halbGrad' degrees and
// to 'gon' at 'stellenGon' decimals.
bool GradMinuteGonPasst(long double grad, long double halbGrad, long double gon, int stellenGon);

}  // namespace cf
