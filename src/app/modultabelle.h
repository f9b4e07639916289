#pragma once
// The module table: one row per module 1 to 27 and one for the position list
// (100). Everything that acts on "the active module" reads its row: the set-up
// steps every module shares, the module reset, the reaction to an angle-unit
// change, the list rewritten after a rounding, separator or language change,
// "select all", the carry to the position list and the print. A module is
// added by filling its row; there is no switch on the module number that a
// new module could be forgotten in.

#include <cstdint>
#include <vector>

class QObject;
class TForm1;

namespace cf {

struct DruckDaten;
struct DruckModul;
struct KoerperModul;

using ModulBefehl = void (*)(QObject* Sender);

// A position-list builder, the name it is reported by, and the page's carry
// button that runs it.
struct UebertragBauer {
    const char* name;
    void (*bauen)();
    const char* knopf;
};

struct ModulZeile {
    int32_t nr;
    const char* deutsch;          // the module's name: tool-button hint and menu caption
    const char* englisch;
    const char* titelDeutsch;     // its window title (nullptr: the name)
    const char* titelEnglisch;
    const char* toolKnopf;        // its button on the tool bar
    const char* menuePunkt;       // its item in the menu "Optionen" (the list: "Viewer1")
    const char* seite;            // its page of NotebookHaupt
    const char* innererNotebook;  // an inner notebook the set-up turns to ...
    const char* innereSeite;      // ... this page (nullptr: none)
    int hilfeKontext;             // given to NotebookHaupt by the set-up; 0: it keeps its own
    ModulBefehl einrichten;       // the set-up (tool button and menu item)
    ModulBefehl neu;              // NEW command, last step of the set-up (nullptr: none)
    const char* ersteFeld;        // focused after the set-up (nullptr: none)
    ModulBefehl vollkreis;        // after an angle-unit change (nullptr: values kept)
    void (*auffrischen)();        // rewrites the list shown after a rounding, separator or
                                  // language change (nullptr: none to rewrite)
    const char* memo;             // what "select all" selects (nullptr: nothing)
    UebertragBauer uebertrag;     // the carry to the position list
    // Printing: the page made ready before a print (variant of modules 3 and
    // 24), the page's values gathered for the print form, the print itself.
    void (*druckVorbereiten)(TForm1& fenster, int variante);
    void (*druckSammeln)(const TForm1& fenster, DruckDaten& daten);
    const DruckModul* druck;
    // What a body of page "Koerper" gives the page's shared handlers
    // (nullptr for the other modules).
    const KoerperModul* koerper = nullptr;
};

// Rows 1 to 27 in order, then 100.
const std::vector<ModulZeile>& ModulTabelle();

// The row of a module number; nullptr for the start page, during a switch and
// for numbers that name no module.
const ModulZeile* ModulZeileFuer(int32_t modulNr);

// The row of the active module (G.ModulNr), or nullptr.
const ModulZeile* AktiveModulZeile();

}  // namespace cf
