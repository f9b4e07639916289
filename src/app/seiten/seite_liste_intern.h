#pragma once
// Small lookups shared by the bolt circle and development pages
// (seite_lochkreis.cpp, seite_abwicklung.cpp). Not for other pages.

#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/spezial.h"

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

using seite::Feld;
using seite::Frei;
using seite::HauptSeiteIst;
using seite::HauptSichtbar;
using seite::InnereSeite;
using seite::InnereSeiteIst;
using seite::Leer;
using seite::Leere;
using seite::ListenKommastellen;
using seite::N;
using seite::Neuzeichnen;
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
