#pragma once
// Circle segment: two of radius r, centre angle alpha, chord s, arc length b
// and height h give the other three, and the areas of segment, sector and of
// the circle without each.
//
// The page works in two steps: every change of a field re-reads the five
// values (KreisabschnittLesen: counting, the alpha limit, which fields may
// still be combined, arming with exactly two values); entering a field while
// armed checks the pair and computes (KreisabschnittRechnen).

#include "modules/meldung_id.h"

namespace cf {

// The five fields; a value counts as entered when it is above 0.
enum class KreisabschnittFeld { Radius, Alpha, Sehne, Bogen, Hoehe };

struct KreisabschnittEingabe {
    double r = 0;       // NumEditKA_Radius
    double alpha = 0;   // NumEditKR_Alpha, in the field's own unit
    double s = 0;       // NumEditKR_Sehne
    double b = 0;       // NumEditKR_Bogen
    double h = 0;       // NumEditKR_Hoehe
    bool vollkreis360 = true;
};

// The five values in one place, the angle in degrees (0: not entered).
struct KreisabschnittWerte {
    double r = 0;
    double alphaGrad = 0;
    double s = 0;
    double b = 0;
    double h = 0;
};

struct KreisabschnittLesung {
    // Refused angle beyond the half circle: show the message, empty and
    // focus the alpha field; nothing else of this reading applies then
    // except that AlphaWinkel becomes 0.
    MeldungId meldung = MeldungId::Keine;
    KreisabschnittWerte werte;
    int anzahl = 0;
    bool armiert = false;  // exactly two values: BerechnungAktiv 2
    // With fewer than two values the fields that may be combined with what
    // is entered; with two or more the enabling stays as it is.
    bool freigabeSetzen = false;
    bool sehneFrei = true;
    bool bogenFrei = true;
    bool hoeheFrei = true;
    // An entered arc ends the Enter chain at its own field.
    bool bogenEntertasteAus = false;
};

KreisabschnittLesung KreisabschnittLesen(const KreisabschnittEingabe& e);

struct KreisabschnittErgebnis {
    // Berechnet: the five values hold the result. Meldung: a check failed;
    // show it, clear the module. Nichts: the pair matches no case.
    // Rechenfehler: the pair passed the checks but has no finite result
    // (an angle so small that the radius overflows).
    Ausgang ausgang = Ausgang::Nichts;
    MeldungId meldung = MeldungId::Keine;
    // After the half-chord message the chord field takes the focus, unless
    // the height field is being entered.
    bool fokusSehne = false;
    int fall = 0;  // 1..11
    KreisabschnittWerte werte;
};

// Checks 1 to 4 in order, then the first case that applies. 'sender' is the
// field being entered.
KreisabschnittErgebnis KreisabschnittRechnen(const KreisabschnittWerte& w, KreisabschnittFeld sender);

// Areas of the segment and the sector and of the circle without each. With a
// radius not above 0 there is no circle: 'kreis' is false and the values 0.
struct KreisabschnittFlaechen {
    bool kreis = false;
    long double abschnitt = 0;       // r·r·alpha·pi/360 − (r − h)·s/2
    long double ausschnitt = 0;      // (r + r)·b/4
    long double ohneAbschnitt = 0;   // circle − segment
    long double ohneAusschnitt = 0;  // circle − sector
};

KreisabschnittFlaechen KreisabschnittFlaechenBerechnen(const KreisabschnittWerte& w);

}  // namespace cf
