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

using seite::AnsichtWaehlen;
using seite::Feld;
using seite::FokusWennSichtbar;
using seite::Frei;
using seite::Gewaehlt;
using seite::HatFokus;
using seite::HauptSeiteIst;
using seite::HauptSichtbar;
using seite::InnereSeite;
using seite::InnereSeiteIst;
using seite::Leer;
using seite::Leere;
using seite::ListenKommastellen;
using seite::Melden;
using seite::MemoSchreiben;
using seite::N;
using seite::Neuzeichnen;
using seite::PaintBox;
using seite::Vollkreis360;
using seite::Wert;
using seite::Zeige;

// Writes a value unless the field shows it already (SetWert rewrites the
// text and so fires the field's OnChange).
inline void Setzen(const char* name, double v)
{
    if (TNumEdit* f = Feld(name); f && static_cast<double>(f->Wert()) != v)
        f->SetWert(v);
}

}  // namespace cf::liste
