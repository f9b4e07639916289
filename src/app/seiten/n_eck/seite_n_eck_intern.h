#pragma once
// Small lookups shared by the files of page "N_Eck" (seite_n_eck*.cpp,
// seite_ellipse.cpp). Not for other pages.

#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/meldung_id.h"
#include "modules/n_eck.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QString>

namespace cf::n_eck {

// Every page helper, and the few below that only these pages share.
using namespace seite;

// Writes a value as the field's own format shows it. Unlike SetWert this also
// fills an empty field with 0.
inline void Setzen(const char* name, long double v)
{
    if (TNumEdit* f = Feld(name)) {
        if (v == 0 && f->text().isEmpty())
            VorgabeSchreiben(f, 0);
        else
            f->SetWert(v);
    }
}

inline TNotebook* InneresNotebook() { return Form1 ? Form1->Notebook(N("NotebookN_Eck")) : nullptr; }

// NotebookHaupt has page "N_Eck" as its active page (shown or not).
inline bool SeiteAktiv() { return seite::HauptSeiteIst("N_Eck"); }

// The inner notebook shows its list page.
inline bool TextSeiteZeigt()
{
    return seite::InnereSeiteIst("NotebookN_Eck", "Text");
}

// The count and the start angle within the limits their captions name; an
// empty field waits for the default its exit gives. A typed value beyond the
// limits is refused: it stays for the user to correct, and nothing is
// computed or listed from it.
inline bool AnzahlErlaubt()
{
    return Leer("Num_nAnzahl") || ImBereich(Wert("Num_nAnzahl"), N_EckAnzahlGrenzen(G.ModulNr));
}
inline bool ChiErlaubt()
{
    return Leer("Num_nChi") || ImBereich(Wert("Num_nChi"), N_EckChiGrenzen(G.Vollkreis360Aktiv != 0));
}

}  // namespace cf::n_eck
