#pragma once
// Worked formulas of the plane figures on page "Kreis": circle, annulus,
// rectangle and parallelogram. Each builder takes the captions and field texts
// of the page as they stand after the computation and returns the case for
// RechenwegSchreiben; the caller clears the store first.

#include "modules/kreis.h"
#include "texts/rechenweg.h"

namespace cf {

// A row of the page: the label's caption and its field's text.
struct FlaechenZeile {
    std::string Caption;
    std::string Text;
};

struct FlaechenSeite {
    FlaechenZeile laenge;   // LabelReck_A, NumEditReck_a
    FlaechenZeile d;        // LabelKreis_D, NumEdit_Kreis_D
    FlaechenZeile u;        // LabelKreis_Umfang, NumEdit_Kreis_Umfang
    FlaechenZeile flaeche;  // LabelKreis_Flaeche, NumEdit_Kreis_Flaeche
    FlaechenZeile umfang;   // LabelUmfang, NumEditUmfang
};

// The circle solved from the field it was left by.
RechenwegFall KreisRechenweg(KreisQuelle quelle, const FlaechenSeite& s, bool englisch);
// The annulus by the rule that solved (Keine: an empty case).
RechenwegFall KreisringRechenweg(KreisringRegel regel, const FlaechenSeite& s, bool englisch);
// The rectangle, cases 1 to 7; the parallelogram, cases 1 to 6 (others: empty).
RechenwegFall RechteckRechenweg(int fall, const FlaechenSeite& s, bool englisch);
RechenwegFall RauteRechenweg(int fall, const FlaechenSeite& s, bool englisch);

}  // namespace cf
