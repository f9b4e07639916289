#pragma once
// The page table: one row per page folder of the main window (this folder's
// subfolders). The window builds its components, writes its captions and wires
// its handlers by walking these rows, and reaches a page's reactions to the
// settings menus through them; it names no page itself. A page is added by its
// folder and its row here.

#include "app/fenster/komponenten.h"
#include "app/fenster/texte.h"

#include <vector>

class TForm1;

namespace cf {

struct SeitenZeile {
    const char* name;  // the page's folder
    // Its component rows in creation order and its captions and hints in
    // both languages (nullptr: none; only the start page, whose parts the
    // window paints and whose texts are written at run time).
    const std::vector<Komponente>& (*komponenten)();
    const std::vector<TextZeile>& (*texte)();
    // Binds its handlers to its components; run once, after every component
    // of every page is built.
    void (*verbinden)(TForm1* f);
    // After a rounding change, once the result fields are re-written
    // (nullptr: nothing more).
    void (*gerundet)() = nullptr;
    // After an angle-unit change, whichever module is active, before the
    // active module reacts (nullptr: nothing).
    void (*vollkreisGewechselt)(bool alt360, bool neu360) = nullptr;
    // After a change of language, whichever module is active, once the
    // captions and the texts the pages wrote at run time are in the new
    // language: what the page built at its set-up in the old one, such as
    // the entries of its lists (nullptr: nothing).
    void (*spracheGewechselt)() = nullptr;
};

// The rows in module order: components are created, captions written and
// handlers wired in this order.
const std::vector<SeitenZeile>& SeitenTabelle();

}  // namespace cf
