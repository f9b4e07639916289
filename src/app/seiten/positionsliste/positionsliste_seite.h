#pragma once
// The position list page "POS1" (module 100): what its builders and the
// position-list print need of the window beyond dienste.h.
//
// The block lives only in the page: its lines in RichEdi_POS, its title in
// Edi_POS_oben1. A builder gathers its module's inputs, makes the block with
// the pure builders of src/texts and hands it to PosBlockUebertragen, which
// runs the steps every transfer shares.

#include "texts/positionsliste.h"

#include <string>
#include <vector>

class TForm1;

namespace cf {

// Fonts, title-edit limit and key-release handler of the page; called once
// from TForm1::SeitenVerbinden.
void PositionslisteSeiteVerbinden(TForm1* form);

// Sizes and places RichEdi_POS between the title panel and the status bar
// (and the strips around it, which the old form aligned by itself).
void ViewerTextEinpassen();

// The lines of RichEdi_POS as they stand, the user's edits included; an empty
// page has none.
std::vector<std::string> PositionslisteZeilen();

// The key-release handler of the title edit: the first line of RichEdi_POS
// becomes the edit's whole text, the rest of the block stays as it is.
void Edi_POS_oben1KeyUp();

// The steps every transfer shares, after the module's own work on its page:
// NotebookHaupt hidden, the module reset (modulZuruecksetzen false: the
// arbitrary polygon, whose table and page keep their state; its caller
// releases its tool button), page "POS1", ViewerHatDaten 1, ViewerZeigen, the
// tool button pressed, the block written (title through the title edit, kept
// whole), ModulNr 100, FormResize, NotebookHaupt shown, focus on the title.
void PosBlockUebertragen(const PosBlock& block, bool modulZuruecksetzen = true);

// The closing step alone (a builder that had nothing to write).
void PosListeAbschluss();

// Reading a module page for a builder: a numeric field's text and value, a
// label's caption, a memo's lines (none for an empty memo). Unknown names
// give empty results.
FeldStand FeldLesen(const char* name);
// A field showing a computed result, with the result at full precision
// (seite::FeldStandErgebnisLesen).
FeldStand FeldLesen(const char* name, long double ergebnis);
std::string Beschriftung(const char* name);
std::vector<std::string> MemoZeilen(const char* name);

}  // namespace cf
