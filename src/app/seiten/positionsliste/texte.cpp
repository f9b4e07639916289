// Captions of page "POS1" in German and English.

#include "app/fenster/texte.h"

namespace cf {

const std::vector<TextZeile>& TextePos1()
{
    static const std::vector<TextZeile> z = {
        // The title caption has no English form.
        {"Label_POS_Name", Eigenschaft::Caption, "Bezeichnung :", "Bezeichnung :", 0, -1, true},
    };
    return z;
}

}  // namespace cf
