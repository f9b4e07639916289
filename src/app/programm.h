#pragma once
// The program's forms, created once at start in a fixed order and freed at
// exit.

namespace cf {

// Help service first, the toolkit's language from the stored options, then
// the main window (whose creation loads the options and shows the start
// page), the print form, the note dialog and the position-list print form;
// the dialogs belong to the main window.
void FormulareErzeugen();

// Frees the forms, then the help service, and takes the toolkit's
// translation out again.
void FormulareFreigeben();

// The toolkit's own texts (the context menus of text fields, the standard
// buttons of its dialogs, the printer dialogs) in German from the
// toolkit's translation folder, or in its own English. False when the German
// translation is not there; the toolkit then speaks English.
bool ToolkitSpracheSetzen(bool englisch);

}  // namespace cf
