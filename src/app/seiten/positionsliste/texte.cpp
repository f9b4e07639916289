// Captions of page "POS1" in German and English.

#include "app/fenster/texte.h"

namespace cf {

const std::vector<TextZeile>& TextePos1()
{
    static const std::vector<TextZeile> z = {
        {"Label_POS_Name", Eigenschaft::Caption, "Bezeichnung :", "Designation:"},
    };
    return z;
}

}  // namespace cf
