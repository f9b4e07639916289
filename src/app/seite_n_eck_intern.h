#pragma once
// Small lookups shared by the files of page "N_Eck" (seite_n_eck*.cpp,
// seite_ellipse.cpp). Not for other pages.

#include "app/spezial.h"

#include "core/zahlen.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QString>

namespace cf::n_eck {

inline QString N(const char* s) { return QString::fromLatin1(s); }

// A field of the page (nullptr only if the component table lacks it).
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

// Writes a value as the field's own format shows it. Unlike SetWert this also
// fills an empty field with 0.
inline void Setzen(const char* name, long double v)
{
    if (TNumEdit* f = Feld(name)) {
        if (v == 0 && f->text().isEmpty())
            f->setText(QString::fromStdString(FormatiereZahl(0, f->Kommastellen(), SystemDezimalTrenner())));
        else
            f->SetWert(v);
    }
}

inline void Zeige(const char* name, bool an) { Form1->Zeigen(N(name), an); }
inline void Frei(const char* name, bool an) { Form1->Freigeben(N(name), an); }
inline void Leere(const char* name) { Form1->Leeren(N(name)); }

inline TNotebook* InneresNotebook() { return Form1 ? Form1->Notebook(N("NotebookN_Eck")) : nullptr; }

// NotebookHaupt has page "N_Eck" as its active page (shown or not).
inline bool SeiteAktiv()
{
    return Form1 && Form1->NotebookHaupt && Form1->NotebookHaupt->ActivePage() == QLatin1String("N_Eck");
}

inline bool HauptSichtbar() { return Form1 && Form1->NotebookHaupt && Form1->NotebookHaupt->isVisible(); }

// The inner notebook shows its list page.
inline bool TextSeiteZeigt()
{
    const TNotebook* nb = InneresNotebook();
    return nb && nb->ActivePage() == QLatin1String("Text");
}

}  // namespace cf::n_eck
