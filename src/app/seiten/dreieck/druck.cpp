// What the print form needs of page "Dreieck".

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"

namespace cf {

using namespace druckseite;
using seite::Beschriftung;
using seite::Vollkreis360;

// Copies the triangle page into d.dreieck for printing. Captions and field contents are read from
// the form passed in, while the sketch variant, the marked dimension and the computed flag come
// from the global state G, so the two must describe the same triangle when this runs.
void DreieckDruckSammeln(const TForm1& f, DruckDaten& d)
{
    DreieckDruck& e = d.dreieck;
    e.LabelSeiteA = Beschriftung(f, "LabelSeiteA");
    e.LabelSeiteB = Beschriftung(f, "LabelSeiteB");
    e.LabelSeiteC = Beschriftung(f, "LabelSeiteC");
    e.LabelAlpha = Beschriftung(f, "LabelAlpha");
    e.LabelBeta = Beschriftung(f, "LabelBeta");
    e.LabelGamma = Beschriftung(f, "LabelGamma");
    e.LabelRDhoehe = Beschriftung(f, "LabelRDhoehe");
    e.LabelFlaeche = Beschriftung(f, "LabelFlaeche");
    e.NumEditSeiteA = Feld(f, "NumEditSeiteA");
    e.NumEditSeiteB = Feld(f, "NumEditSeiteB");
    e.NumEditSeiteC = Feld(f, "NumEditSeiteC");
    e.NumEditAlpha = Feld(f, "NumEditAlpha");
    e.NumEditBeta = Feld(f, "NumEditBeta");
    e.NumEditGamma = Feld(f, "NumEditGamma");
    e.NumEditRDhoehe = Feld(f, "NumEditRDhoehe");
    e.NumEditFlaeche = Feld(f, "NumEditFlaeche");
    e.figur.skizze = G.SkizzenArt;
    e.figur.markierung = G.MarkierungDreieck;
    // Only the value 1 counts as computed; NEW sets 0, and the figure then prints as not computed.
    e.figur.berechnet = G.ModulBerechnet == 1;
    e.figur.vollkreis360 = Vollkreis360();
}

}  // namespace cf
