#pragma once
// Worked formulas of the right and the any triangle, and the triangle's
// extra block of the position list (height, area, the view shown).

#include "texts/rechenweg.h"

#include <optional>
#include <string>
#include <vector>

namespace cf {

// Captions and field texts of the page, in the order a, b, c, Alpha, Beta,
// Gamma (LabelSeiteA ... LabelGamma, NumEditSeiteA ... NumEditGamma), as
// shown: the angles in the unit the user works in.
struct DreieckRechenwegTexte {
    std::string caption[6];
    std::string text[6];
    // The angles are in degrees (else in gon): the formulas' right angle and
    // half circle follow, and the legend says so.
    bool vollkreis360 = true;
};

// The right triangle's case 1 to 6; betaGegeben chooses the second form of
// cases 4 to 6 (alpha was taken as 90 - beta). Nothing for another case.
std::optional<RechenwegFall> RDreieckRechenweg(int fall, bool betaGegeben, const DreieckRechenwegTexte& t);

// The any triangle's case 1 to 19. Nothing for another case.
std::optional<RechenwegFall> SDreieckRechenweg(int fall, const DreieckRechenwegTexte& t);

// What the extra block reads of the page.
struct DreieckBlockEingaben {
    std::string LabelRDhoehe, NumEditRDhoehe;
    std::string LabelFlaeche, NumEditFlaeche;
    std::string ansicht;  // page of Notebook_RealDreieck: "Dreieck", "Umkreis", "Innkreis", "D_prisma"
    std::string Label_Real[4], NumEdi_Real[4];
};

// Separator, two blanks, height and area; then the lines of the circle or
// prism view while that view is the notebook's page.
std::vector<std::string> DreieckBlockZeilen(const DreieckBlockEingaben& e);

}  // namespace cf
