// Captions and hints of page "Koerper" in German and English.

#include "app/fenster/texte.h"

namespace cf {

namespace {
constexpr Eigenschaft C = Eigenschaft::Caption;
constexpr Eigenschaft H = Eigenschaft::Hint;
}  // namespace

const std::vector<TextZeile>& TexteKoerper()
{
    static const std::vector<TextZeile> z = {
        {"BitBtnKoerper", C, "Übertrag in Viewer", "Carry to Viewer"},
        {"BitBtnKoerper", H, "In Viewer übertragen", "All data sent to Viewer"},
    };
    return z;
}

}  // namespace cf
