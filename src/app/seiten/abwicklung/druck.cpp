// What the print form needs of page "Zylinderabwicklung".

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "modules/koordinatenliste.h"

namespace cf {

using namespace druckseite;
using seite::Beschriftung;
using seite::MemoZeilen;
using seite::N;
using seite::Vollkreis360;

void AbwicklungDruckVorbereiten(TForm1& f, int variante)
{
    // The full-size template prints no list.
    if (variante == Vollformat)
        return;
    // Both angles in degrees, as the text view passes them; the writer itself
    // leaves the list alone without a diameter and a cut angle. The diameter
    // of a result at full precision, never read back from its rounded text.
    const double d = G.AbwicklungD > 0 ? G.AbwicklungD : Wert(f, "NumEdit_Abwik_D");
    // The sheet as long as the circumference of the result, a typed one as
    // typed.
    const double u = G.AbwicklungD > 0 ? G.AbwicklungUmfang : 0;
    AbwicklungKoordinatenListe(AnzahlAusWert(Wert(f, "NumEdit_Abwik_Teilung")), d / 2,
                               GonInGrad(Wert(f, "NumEdit_Abwik_Alpha")), GonInGrad(Wert(f, "Num_ChiAbwik")), u);
}

void AbwicklungDruckSammeln(const TForm1& f, DruckDaten& d)
{
    AbwicklungDruck& e = d.abwicklung;
    e.Label7 = Beschriftung(f, "Label7");
    e.Label6 = Beschriftung(f, "Label6");
    e.Label_Abwik_Hoehe = Beschriftung(f, "Label_Abwik_Hoehe");
    e.Label4 = Beschriftung(f, "Label4");
    e.NumEdit_Abwik_D = Feld(f, "NumEdit_Abwik_D");
    e.NumEdit_Abwik_Alpha = Feld(f, "NumEdit_Abwik_Alpha");
    e.NumEdit_Abwik_Umfang = Feld(f, "NumEdit_Abwik_Umfang");
    e.NumEdit_Abwik_Hoehe = Feld(f, "NumEdit_Abwik_Hoehe");
    e.NumEdit_Abwik_Teilung = Feld(f, "NumEdit_Abwik_Teilung");
    e.Num_ChiAbwik = Feld(f, "Num_ChiAbwik");
    e.Memo_Abwik = MemoZeilen(f, "Memo_Abwik");
}

}  // namespace cf
