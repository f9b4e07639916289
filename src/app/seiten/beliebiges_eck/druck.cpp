// What the print form needs of page "Beliebiges_Eck": how many lines the corner list has.

#include "app/fenster/druck_anbindung.h"

#include "app/seiten/seite_werkzeug.h"

namespace cf {

void BVieleckDruckSammeln(const TForm1& f, DruckDaten& d) { d.Memo_BeZeilen = seite::MemoZeilen(f, "Memo_Be").size(); }

}  // namespace cf
