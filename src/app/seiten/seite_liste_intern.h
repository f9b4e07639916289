#pragma once
// Small lookups shared by the bolt circle and development pages
// (seite_lochkreis.cpp, seite_abwicklung.cpp). Not for other pages.

#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "platform/meldung.h"
#include "platform/paintbox.h"
#include "widgets/fokus.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>

namespace cf::liste {

// Every page helper, and the few below that only these pages share.
using namespace seite;

// Writes a value unless the field shows it already (SetWert rewrites the
// text and so fires the field's OnChange).
inline void Setzen(const char* name, double v)
{
    if (TNumEdit* f = Feld(name); f && static_cast<double>(f->Wert()) != v)
        f->SetWert(v);
}

}  // namespace cf::liste
