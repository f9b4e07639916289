#pragma once
// Small lookups shared by the bolt circle and development pages
// (seite_lochkreis.cpp, seite_abwicklung.cpp). Not for other pages.

#include "app/spezial.h"

#include "core/gemeinsam.h"
#include "modules/meldung_id.h"
#include "platform/meldung.h"
#include "platform/paintbox.h"
#include "widgets/fokus.h"
#include "widgets/meldungstexte.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace cf::liste {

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

// Writes a value unless the field shows it already (SetWert rewrites the
// text and so fires the field's OnChange).
inline void Setzen(const char* name, double v)
{
    if (TNumEdit* f = Feld(name); f && static_cast<double>(f->Wert()) != v)
        f->SetWert(v);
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

// The focus moves only while the page can be seen; a set-up that runs with
// NotebookHaupt hidden focuses its first field afterwards.
inline void FokusWennSichtbar(const char* name)
{
    if (HauptSichtbar())
        cf::FokusAuf(name);
}

inline bool HatFokus(const char* name)
{
    QWidget* w = Form1 ? Form1->Widget(N(name)) : nullptr;
    return w && QApplication::focusWidget() == w;
}

// Decimals of the ticked rounding item: the list writes its numbers with
// them. The ten-decimal item is never ticked on these pages; should it be, the
// list keeps to eight.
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

inline bool Gewaehlt(const char* radio)
{
    const auto* r = Form1 ? Form1->Komp<QAbstractButton>(N(radio)) : nullptr;
    return r && r->isChecked();
}

// The memo holds exactly these lines afterwards.
inline void MemoSchreiben(const char* memo, const std::vector<std::string>& zeilen)
{
    auto* m = Form1 ? Form1->Komp<QPlainTextEdit>(N(memo)) : nullptr;
    if (!m)
        return;
    QStringList text;
    text.reserve(static_cast<int>(zeilen.size()));
    for (const std::string& z : zeilen)
        text << QString::fromStdString(z);
    m->setPlainText(text.join(QLatin1Char('\n')));
}

// A module's refusal, in the current language.
inline void Melden(MeldungId id)
{
    const QString text = QString::fromStdString(MeldungText(id, G.Sprache));
    if (MeldungSuchen(id).art == MeldungArt::Fehlermeldung)
        Fehlermeldung(text);
    else
        InfoBox(text, QString::fromStdString(FehlerTitel(G.Sprache)), MB_ICONERROR);
}

}  // namespace cf::liste
