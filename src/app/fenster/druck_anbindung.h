#pragma once
// The print form's connection to the main window. The form reads nothing of
// the window itself: its data source gathers the captions, field texts and
// values, coordinate lists and figure inputs of the coordinate modules here,
// and its help and function-key hooks lead to the help router and the
// function-key menu.

#include "printing/druck.h"

class TForm1;

namespace cf {

// What the print form needs of the window. For a print request the active
// module's page is made ready first: the regular polygon and the bolt circle
// rebuild their list from the current fields while a result stands (the
// fields for count, start angle and centre stay editable, so the list may be
// older than they are); the development rebuilds its list for the page with
// coordinates; the ellipse, for the variant with coordinates, gives empty
// centre and start-angle fields 0 and an empty corner count 360 and rebuilds
// its list when both diameters are above 0. A request to show the dialog
// changes nothing.
DruckDaten DruckDatenSammeln(TForm1& fenster, const DruckAnfrage& anfrage);

// Sets the form's data source (reading the window Form1 at each request),
// its help hook and its function-key hook.
void DruckFormVerbinden(TForm2* form);

}  // namespace cf
