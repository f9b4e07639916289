#pragma once
// The print form's connection to the main window. The form reads nothing of
// the window itself: its data source gathers the captions, field texts and
// values, coordinate lists and figure inputs of the coordinate modules here,
// and its help and function-key hooks lead to the help router and the
// function-key menu.

#include "printing/druck.h"
#include "printing/druck_richedi.h"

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

// The pages' parts of the above, named by the module table: the page made
// ready for a print, and its values gathered (app/seiten/<page>/druck.cpp).
void N_EckDruckVorbereiten(TForm1& fenster, int variante);
void EllipseDruckVorbereiten(TForm1& fenster, int variante);
void LochkreisDruckVorbereiten(TForm1& fenster, int variante);
void AbwicklungDruckVorbereiten(TForm1& fenster, int variante);
void N_EckDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void EllipseDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void LochkreisDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void DreieckDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void AbwicklungDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void KreisabschnittDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void KreisDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void EinheitenDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void BVieleckDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void RiemenDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void TrapezDruckSammeln(const TForm1& fenster, DruckDaten& daten);
void KreisGeradeDruckSammeln(const TForm1& fenster, DruckDaten& daten);

// Reading a page for a print.
namespace druckseite {
FeldStand Feld(const TForm1& f, const char* name);
double Wert(const TForm1& f, const char* name);
// NotebookHaupt shows this page.
bool HauptseiteZeigt(const TForm1& f, const char* seite);
// A result of the regular polygon or the bolt circle stands: the module says
// so, or its computed diameter is kept.
bool ErgebnisSteht(double gespeicherterDurchmesser);
}  // namespace druckseite

// Sets the form's data source (reading the window Form1 at each request),
// its help hook and its function-key hook.
void DruckFormVerbinden(TForm2* form);

// Sets the position-list print form's data source (the lines of RichEdi_POS
// with the user's edits and its font, read at each request) and help hook;
// defined with the page (app/seiten/positionsliste/druck.cpp).
void PositionslisteDruckVerbinden(TForm3* form);

}  // namespace cf
