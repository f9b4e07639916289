#pragma once
// Texts the user sees exist as German/English pairs, kept side by side in
// tables. A sentence that carries numbers or names is one whole text with
// numbered gaps (%1 .. %9) filled by Einsetzen, never glued from pieces: the
// two languages order their words differently.

#include <initializer_list>
#include <string>

namespace cf {

struct TextPaar {
    const char* deutsch;
    const char* englisch;
    const char* Text(bool englisch) const { return englisch ? this->englisch : deutsch; }
    // In the language of the moment (G.Sprache).
    const char* Text() const;
};

// 'muster' with %1 .. %9 replaced by the values in order. A gap with no value
// and every other character stay as they are; inserted values are not
// searched for gaps again.
std::string Einsetzen(const std::string& muster, std::initializer_list<std::string> werte);

}  // namespace cf
