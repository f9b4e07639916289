// What the print form needs of page "Beliebiges_Eck": the corner list and the
// texts of the five printed values.

#include "app/fenster/druck_anbindung.h"

#include "app/seiten/seite_werkzeug.h"

namespace cf {

void BVieleckDruckSammeln(const TForm1& f, DruckDaten& d)
{
    d.bvieleck.Memo_Be = seite::MemoZeilen(f, "Memo_Be");
    d.Memo_BeZeilen = d.bvieleck.Memo_Be.size();
    d.bvieleck.NumEdit_Flaeche = seite::FeldStandLesen(f, "NumEdit_Flaeche").Text;
    d.bvieleck.NumEdit_Gesmtumfang = seite::FeldStandLesen(f, "NumEdit_Gesmtumfang").Text;
    d.bvieleck.Label_Anzahl_punkte = seite::Beschriftung(f, "Label_Anzahl_punkte");
    d.bvieleck.NumEdit_BL_Laenge = seite::FeldStandLesen(f, "NumEdit_BL_Laenge").Text;
    d.bvieleck.NumEdit_BL_Hoehe = seite::FeldStandLesen(f, "NumEdit_BL_Hoehe").Text;
}

}  // namespace cf
