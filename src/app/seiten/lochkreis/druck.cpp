// What the print form needs of page "Lochkreis".

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "core/winkel.h"

namespace cf {

using namespace druckseite;
using seite::Beschriftung;
using seite::MemoZeilen;
using seite::N;
using seite::Vollkreis360;

// Renews Memo_GL for printing even when the text view is not showing, a case
// LochkreisListeAuffrischen skips. The variant number plays no part here.
void LochkreisDruckVorbereiten(TForm1& f, int)
{
    const double D = Wert(f, "Num_GL_D");
    // Written as a negation so that a NaN diameter is turned away along with zero and negative
    // ones; the memo then keeps its content.
    if (!ErgebnisSteht(G.LochkreisD) || !(D > 0))
        return;
    LochkreisKoordinatenListe(Wert(f, "Num_GL_Anzahl"), GonInGrad(Wert(f, "Num_GL_Chi")), D,
                              Wert(f, "NumEdit_GL_X"), Wert(f, "NumEdit_GL_Y"));
}

// Only reads the form, so the memo lines are as fresh as the last list written.
void LochkreisDruckSammeln(const TForm1& f, DruckDaten& d)
{
    LochkreisDruck& e = d.lochkreis;
    e.Label15 = Beschriftung(f, "Label15");
    e.Label_GL_Alpha = Beschriftung(f, "Label_GL_Alpha");
    e.Num_GL_D = Feld(f, "Num_GL_D");
    e.Num_GL_Alpha = Feld(f, "Num_GL_Alpha");
    e.Num_GL_Chi = Feld(f, "Num_GL_Chi");
    e.Num_GL_Anzahl = Feld(f, "Num_GL_Anzahl");
    e.Memo_GL = MemoZeilen(f, "Memo_GL");
    // The figure reuses the fields collected above, with Chi still in the unit entered.
    e.figur.anzahl = static_cast<double>(e.Num_GL_Anzahl.Wert);
    e.figur.chi = static_cast<double>(e.Num_GL_Chi.Wert);
    e.figur.vollkreis360 = Vollkreis360();
    e.figur.seiteSichtbar = HauptseiteZeigt(f, "Lochkreis");
}

}  // namespace cf
