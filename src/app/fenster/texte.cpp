/*
 * Gathers the window's texts and label positions into tables and picks the rows that fit the
 * current state. The tables are built on first use and kept for the life of the program.
 * AlleTextZeilen joins the rows of pages, menus, tools and copy buttons; ModulTexte filters them
 * through ZeileGilt and chooses the language, and LabelPositionenFuer does the like for positions.
 * Both keep the table order and leave duplicates in, because the last row for a component is the
 * one that counts.
 */
#include "app/fenster/texte.h"

#include "app/fenster/komponenten_listen.h"
#include "app/modultabelle.h"
#include "app/seiten/seiten.h"
#include "core/gemeinsam.h"

#include <cmath>

namespace cf {

const char* const ProduktTitel = "Calcuform Ultro 10.5";

// These constants are visible to other sources only because the included header declares them
// extern; a const at namespace scope is otherwise local to its source file.
const TextPaar KopierHinweis = {"Wert in Zwischenablage kopieren", "Copy value to clipboard"};
const TextPaar UebertragKnopf = {"Übertrag in Viewer", "Carry to Viewer"};
// The switch has already taken effect when the notice shows: it asks for no
// restart.
const char* const SprachHinweisDeutsch = "Calcuform wurde auf \"DEUTSCH\" eingestellt.";
const char* const SprachHinweisEnglisch = "Calcuform is now set to English.";

std::optional<std::string> FensterTitel(int modulNr, bool englisch)
{
    const ModulZeile* m = ModulZeileFuer(modulNr);
    // A row may exist with a number above ModulAnzahl; it gets no title here, just like an unknown
    // number.
    if (!m || m->nr > ModulAnzahl)
        return std::nullopt;
    // A title of its own wins over the menu caption. The bolt circle shows "Regular bolt circle"
    // in English, but in German falls back to its caption "Lochkreisberechnung".
    const char* titel = englisch ? (m->titelEnglisch ? m->titelEnglisch : m->englisch)
                                 : (m->titelDeutsch ? m->titelDeutsch : m->deutsch);
    return std::string(ProduktTitel) + " - " + titel;
}

const std::vector<TextZeile>& TexteWerkzeuge()
{
    static const std::vector<TextZeile> zeilen = [] {
        std::vector<TextZeile> z;
        for (const auto& m : ModulTabelle()) {
            // One side is made a std::string so that the characters are compared, not the
            // addresses. "Ellipse" and "Viewer" come out equal and are marked as intended.
            const bool identisch = std::string(m.deutsch) == m.englisch;
            z.push_back({m.toolKnopf, Eigenschaft::Hint, m.deutsch, m.englisch, 0, -1, identisch});
            z.push_back({m.menuePunkt, Eigenschaft::Caption, m.deutsch, m.englisch, 0, -1, identisch});
        }
        z.push_back({"ToolButt_Taschenrechner", Eigenschaft::Hint, "Taschenrechner", "Calculator"});
        z.push_back({"Taschenrechner1", Eigenschaft::Caption, "Taschenrechner", "Calculator"});
        z.push_back({"ToolButt_Drucken", Eigenschaft::Hint, "Drucken", "Print"});
        z.push_back({"Drucken1", Eigenschaft::Caption, "&Drucken", "Print"});
        z.push_back({"ToolButt_End", Eigenschaft::Hint, "Programm Beenden", "Exit program"});
        z.push_back({"ProgrammBeenden1", Eigenschaft::Caption, "Programm Beenden", "Exit program"});
        // Not in the module table, but a German caption must not stay in
        // English mode: the second menu item of module 21.
        z.push_back({"Riemen1", Eigenschaft::Caption, "Kreise und Geraden zueinander", "Circles and lines"});
        return z;
    }();
    return zeilen;
}

const std::vector<TextZeile>& TexteKopierKnoepfe()
{
    static const std::vector<TextZeile> zeilen = [] {
        std::vector<TextZeile> z;
        for (const auto& k : KopierKnoepfe())
            z.push_back({k.knopf, Eigenschaft::Hint, KopierHinweis.deutsch, KopierHinweis.englisch});
        return z;
    }();
    return zeilen;
}

const std::vector<TextZeile>& AlleTextZeilen()
{
    static const std::vector<TextZeile> alle = [] {
        std::vector<TextZeile> z;
        // A page without texts has a null function here. Where there is one, both calls must
        // return the same vector, since begin and end are used as a pair.
        for (const SeitenZeile& seite : SeitenTabelle())
            if (seite.texte)
                z.insert(z.end(), seite.texte().begin(), seite.texte().end());
        for (const auto* teil : {&TexteMenues(), &TexteWerkzeuge(), &TexteKopierKnoepfe()})
            z.insert(z.end(), teil->begin(), teil->end());
        return z;
    }();
    return alle;
}

bool ZeileGilt(const TextZeile& zeile, int modulNr, bool vollkreis360)
{
    // The range test comes before M(), because shifting a 32-bit value by a negative count or by
    // more than 31 is undefined. A row with M(11) passes for module 11 only, while a row with 0
    // passes even for a number out of range.
    if (zeile.module != 0 && (modulNr < 0 || modulNr > 31 || (zeile.module & M(modulNr)) == 0))
        return false;
    if (zeile.vollkreis >= 0 && (zeile.vollkreis == 1) != vollkreis360)
        return false;
    return true;
}

// For module 11 the result holds Umkreis1 twice, first the general caption and then "&Flächen im
// Kreis", so a caller must apply the entries in order. The texts are pointers into the tables, not
// copies.
std::vector<TextZuweisung> ModulTexte(int modulNr, bool vollkreis360, bool englisch)
{
    std::vector<TextZuweisung> ergebnis;
    for (const auto& z : AlleTextZeilen())
        if (ZeileGilt(z, modulNr, vollkreis360))
            ergebnis.push_back({z.komponente, z.eigenschaft, englisch ? z.englisch : z.deutsch});
    return ergebnis;
}

const std::vector<LabelPosition>& LabelPositionen()
{
    // Labels that end at the same place in both languages; the bolt circle's
    // two labels sit at their design place whatever the screen scale.
    static const std::vector<LabelPosition> positionen = {
        {"Label15", 559, 572, 0, false},
        {"Label_GL_Alpha", 568, 566, 0, false},
        {"LabelKreis_D", 532, 544, 0, true},
        {"LabelKreis_Umfang", 552, 536, 0, true},
        {"LabelKreis_Flaeche", 556, 560, 0, true},
        {"Label_uni_lang", 213, 213, 0, true},
        {"LabelKreis_D", 517, 524, M(6), true},
        {"LabelKreis_Umfang", 519, 526, M(6), true},
        {"LabelKreis_D", 554, 554, M(7), true},
        {"LabelKreis_Umfang", 544, 544, M(7), true},
        {"LabelUmfang", 552, 556, M(7), true},
        {"LabelKreis_D", 538, 538, M(8), true},
        {"LabelKreis_Umfang", 553, 553, M(8), true},
        {"LabelUmfang", 552, 556, M(8), true},
        {"LabelRDhoehe", 171, 167, M(9), true},
        {"LabelFlaeche", 168, 172, M(9), true},
        {"LabelRDhoehe", 173, 166, M(10), true},
        {"LabelFlaeche", 168, 172, M(10), true},
        {"LabelSeiteA", 463, 463, 0, true},
        {"LabelSeiteB", 463, 463, 0, true},
        {"LabelSeiteC", 463, 463, 0, true},
        {"LabelAlpha", 445, 443, 0, true},
        {"LabelBeta", 448, 448, 0, true},
        {"LabelGamma", 441, 441, 0, true},
        {"Label20", 456, 456, 0, true},
        {"Label19", 443, 446, 0, true},
        {"Label18", 440, 440, 0, true},
        {"Label17", 446, 430, 0, true},
        {"Label16", 460, 455, 0, true},
    };
    return positionen;
}

// For module 6 in English at a factor of 1.25, LabelKreis_D appears first with 544 * 1.25 = 680
// and later with 524 * 1.25 = 655; the second value is the one to stay.
std::vector<LabelLinks> LabelPositionenFuer(int modulNr, bool englisch, double dpiFaktor)
{
    std::vector<LabelLinks> ergebnis;
    for (const auto& p : LabelPositionen()) {
        if (p.module != 0 && (modulNr < 0 || modulNr > 31 || (p.module & M(modulNr)) == 0))
            continue;
        const int design = englisch ? p.englisch : p.deutsch;
        int links = design;
        if (p.skaliert) {
            const double v = design * dpiFaktor;
            // A product that is not finite or reaches a million is dropped for the design value,
            // as lround could not deliver it reliably as an int. Halves round away from zero: 213
            // * 1.5 = 319.5 gives 320.
            links = std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(std::lround(v)) : design;
        }
        ergebnis.push_back({p.label, links});
    }
    return ergebnis;
}

}  // namespace cf
