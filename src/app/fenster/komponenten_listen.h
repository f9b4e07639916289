#pragma once
// Lists derived from the component table: the fields the input lock touches,
// which field each copy button copies, the pages of the main notebook, the
// length limits of the numeric fields, and the per-page row tables the whole
// table is assembled from.

#include <vector>

#include "app/fenster/komponenten.h"

namespace cf {

// The 90 fields that EingabenSperren / EingabenFreigeben touch, in lock order.
const std::vector<const char*>& SperrFelder();

struct KopierKnopf {
    const char* knopf;  // the copy button (TBitBtn)
    const char* feld;   // the TNumEdit whose text it copies
};

// The 111 copy buttons, page by page.
const std::vector<KopierKnopf>& KopierKnoepfe();

struct FeldLaenge {
    const char* feld;  // a TNumEdit of the table
    int zeichen;       // the most characters the user may type into it
};

// The numeric fields whose typed text the form limits; the others take any
// length.
const std::vector<FeldLaenge>& FeldLaengen();

// The limit of one numeric field, 0 when it has none.
int FeldMaxLaenge(const char* feld);

struct HauptSeite {
    const char* name;  // page name, as in "NotebookHaupt:<name>"
    int hilfeKontext;  // help context stored on the page, 0 = none
};

// The 17 pages of NotebookHaupt in stored order ("leer" last).
const std::vector<HauptSeite>& HauptSeiten();

// "NotebookHaupt:Kreis" -> the page's row, or nullptr.
const HauptSeite* FindeHauptSeite(const char* eltern);

// Rows of one main-notebook page each, in creation order.
const std::vector<Komponente>& KomponentenNEck();
const std::vector<Komponente>& KomponentenLochkreis();
const std::vector<Komponente>& KomponentenAbwicklung();
const std::vector<Komponente>& KomponentenTraeger();
const std::vector<Komponente>& KomponentenKreis();
const std::vector<Komponente>& KomponentenDreieck();
const std::vector<Komponente>& KomponentenKreisabschnitt();
const std::vector<Komponente>& KomponentenKoerper();
const std::vector<Komponente>& KomponentenEinheiten();
const std::vector<Komponente>& KomponentenGradMinute();
const std::vector<Komponente>& KomponentenBeliebigesEck();
const std::vector<Komponente>& KomponentenRiemen();
const std::vector<Komponente>& KomponentenDichte();
const std::vector<Komponente>& KomponentenTrapez();
const std::vector<Komponente>& KomponentenRiem();
const std::vector<Komponente>& KomponentenPos1();

}  // namespace cf
