#pragma once
// The circle segment's worked formulas (one case of eleven) and its block of
// four areas for the position list.

#include "core/gemeinsam.h"
#include "texts/positionsliste.h"
#include "texts/rechenweg.h"

#include <string>
#include <vector>

namespace cf {

// Captions of the page's labels and the texts of their fields, as shown.
struct KreisabschnittSeitenTexte {
    std::string labelRadius, labelAlpha, labelSehne, labelBogen, labelHoehe;  // Label20, 19, 18, 17, 16
    std::string radius, alpha, sehne, bogen, hoehe;                           // the five fields
    // Alpha is in degrees (else in gon): the formulas' half circle follows,
    // and the legend says so.
    bool vollkreis360 = true;
};

// The worked formulas of a solved case (1..11; 4 and 5, 6 and 7, 8 and 9
// share their lines). An empty case outside 1..11.
RechenwegFall KreisabschnittRechenwegFall(int fall, const KreisabschnittSeitenTexte& t, bool englisch);

// The four area fields as they show after the builder wrote them (empty
// without a circle).
struct KreisabschnittFlaechenFelder {
    FeldStand abschnitt;       // NumEdi_Kreisab
    FeldStand ohneAbschnitt;   // NumEdit_OhneKreisab
    FeldStand ausschnitt;      // NumEdi_Kreisausschnitt
    FeldStand ohneAusschnitt;  // NumEdi_OhneKaus
};

// The body length under the areas: its caption and field.
struct KreisabschnittKoerper {
    std::string caption;  // Label_lang_Kreisab
    FeldStand laenge;     // NumEdi_lang_kreisab
};

// The lines of the four areas after the worked formulas: per area a
// separator, its heading, formula and value, and the body's volume when a
// length and an area above 0 stand; one blank closes the block. The segment's
// formulas divide by the full circle of the unit alpha is shown in.
std::vector<std::string> KreisabschnittFlaechenZeilen(const KreisabschnittFlaechenFelder& felder,
                                                      const KreisabschnittKoerper& koerper,
                                                      bool vollkreis360 = true);

}  // namespace cf
