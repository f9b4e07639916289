#pragma once
// Small lookups the page files share: fields and components by name, the
// notebooks' pages, the rounding item that sets the decimals of the lists.

#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "platform/paintbox.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include "texts/positionsliste.h"

#include <QString>

#include <string>
#include <vector>

namespace cf::seite {

inline QString N(const char* s) { return QString::fromLatin1(s); }

// A field of the window (nullptr only if the component table lacks it).
inline TNumEdit* Feld(const char* name) { return Form1 ? Form1->Num(N(name)) : nullptr; }

inline double Wert(const char* name)
{
    const TNumEdit* f = Feld(name);
    return f ? static_cast<double>(f->Wert()) : 0.0;
}

inline bool Leer(const char* name)
{
    const TNumEdit* f = Feld(name);
    return !f || f->text().isEmpty();
}

inline void Zeige(const char* name, bool an) { Form1->Zeigen(N(name), an); }
inline void Frei(const char* name, bool an) { Form1->Freigeben(N(name), an); }
inline void Leere(const char* name) { Form1->Leeren(N(name)); }

inline bool Vollkreis360() { return G.Vollkreis360Aktiv != 0; }

inline bool HauptSichtbar() { return Form1 && Form1->NotebookHaupt && Form1->NotebookHaupt->isVisible(); }

// The active page of NotebookHaupt (shown or not).
inline bool HauptSeiteIst(const char* seite)
{
    return Form1 && Form1->NotebookHaupt && Form1->NotebookHaupt->ActivePage() == QLatin1String(seite);
}

inline bool InnereSeiteIst(const char* notebook, const char* seite)
{
    const TNotebook* nb = Form1 ? Form1->Notebook(N(notebook)) : nullptr;
    return nb && nb->ActivePage() == QLatin1String(seite);
}

inline void InnereSeite(const char* notebook, const char* seite)
{
    if (TNotebook* nb = Form1 ? Form1->Notebook(N(notebook)) : nullptr)
        nb->SetActivePage(N(seite));
}

inline void Neuzeichnen(const char* box)
{
    if (auto* b = Form1 ? Form1->Komp<TPaintBox>(N(box)) : nullptr)
        b->Neuzeichnen();
}

// Decimals of the ticked rounding item: the coordinate lists write their
// numbers with them. The ten-decimal item is never ticked on these pages
// (every module switch turns it into eight); should it be, the lists keep to
// eight.
inline int ListenKommastellen()
{
    const TForm1* f = Form1;
    if (f->Runden2->isChecked())
        return 2;
    if (f->Runden4->isChecked())
        return 4;
    if (f->Runden8->isChecked() || f->Runden10->isChecked())
        return 8;
    return 3;
}

// What builders and prints read of a page: a numeric field's text and
// value, a label's caption, a memo's lines (an empty memo has none, a closing
// line break opens no further line). Unknown names give empty results.
FeldStand FeldStandLesen(const TForm1& f, const char* name);
std::string Beschriftung(const TForm1& f, const char* name);
std::vector<std::string> MemoZeilen(const TForm1& f, const char* name);

}  // namespace cf::seite
