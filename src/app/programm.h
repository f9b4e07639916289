#pragma once
// The program's forms, created once at start in a fixed order and freed at
// exit.

namespace cf {

// Help service first, then the main window (whose creation loads the
// options and shows the start page), the print form, the note dialog and the
// position-list print form; the dialogs belong to the main window.
void FormulareErzeugen();

// Frees the forms and then the help service.
void FormulareFreigeben();

}  // namespace cf
