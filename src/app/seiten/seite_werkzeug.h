#pragma once
// Small lookups the page files share: fields and components by name, the
// notebooks' pages, the view buttons, the rounding item that sets the
// decimals of the lists, the memos and messages of the pages.

#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "modules/meldung_id.h"
#include "platform/hilfekontext.h"
#include "platform/paintbox.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include "texts/positionsliste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace cf::seite {

inline QString N(const char* s) { return QString::fromLatin1(s); }

inline TForm1* F() { return Form1; }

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

inline void Zeige(const char* name, bool an = true) { Form1->Zeigen(N(name), an); }
inline void Frei(const char* name, bool an = true) { Form1->Freigeben(N(name), an); }
inline void Leere(const char* name) { Form1->Leeren(N(name)); }

// The help context of NotebookHaupt, the page it shows, the pressed tool
// button: what a module's set-up sets.
inline void Hilfe(int kontext) { SetHelpContext(Form1->NotebookHaupt, kontext); }
inline void Seite(const char* seite) { Form1->NotebookHaupt->SetActivePage(N(seite)); }
inline void Druecken(const char* knopf) { Form1->ToolKnopfDruecken(N(knopf), true); }

// Whether Enter in the field moves the focus on.
inline void Entertaste(const char* name, bool an)
{
    if (TNumEdit* f = Feld(name))
        f->SetEntertaste(an);
}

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

// A push button's click runs a handler of the window with the button as
// sender.
void KlickBinden(TForm1* f, const char* knopf, void (TForm1::*handler)(QObject*));

// View buttons that act as a radio group: the notebook turns to the view's
// page (no notebook: nothing turns), then the buttons are set in the order
// given, the view's own button disabled, the others enabled. The order
// matters: disabling the button that holds the focus hands the focus on to
// the next enabled one.
void AnsichtWaehlen(const char* notebook, const char* seite, const char* eigener,
                    std::initializer_list<const char*> knoepfe);

inline TPaintBox* PaintBox(const char* name) { return Form1 ? Form1->Komp<TPaintBox>(N(name)) : nullptr; }

inline void Neuzeichnen(const char* box)
{
    if (TPaintBox* b = PaintBox(box))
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

inline bool Gewaehlt(const char* knopf)
{
    const auto* r = Form1 ? Form1->Komp<QAbstractButton>(N(knopf)) : nullptr;
    return r && r->isChecked();
}

inline std::string KomboText(const char* name)
{
    const auto* c = Form1 ? Form1->Komp<QComboBox>(N(name)) : nullptr;
    return c ? c->currentText().toStdString() : std::string();
}

// The memo holds exactly these lines afterwards, written in one replacement
// of the whole text: it never shows half a list.
void MemoSchreiben(const char* memo, const std::vector<std::string>& zeilen);

// A module's refusal, in the current language.
void Melden(MeldungId id);

// A count, start angle or division typed beyond the limits its caption
// names: the box names them (an angle in the current unit), and the focus
// stays on the field for the user to correct.
void GrenzeMelden(const char* feld, MeldungId id, Grenzen g, bool winkel);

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
// A field's value as the worked formulas write it: its text, but a typed
// value with every digit it was typed with, since that is what was computed
// with (the shown text may have fewer after a change of the rounding).
std::string RechenwegText(const TForm1& f, const char* name);
// The same for a field that shows a computed result: Voll carries the result
// at full precision while the field shows exactly that result (its text is
// the result formatted with the field's decimals); otherwise, an edited or
// emptied field, the field's own value stands alone.
FeldStand FeldStandErgebnisLesen(const TForm1& f, const char* name, long double ergebnis);
// Whether the field shows exactly this value, formatted with its decimals:
// then the value, not the rounded text, is what the field stands for.
bool ZeigtWert(const TNumEdit& e, long double wert);
// Writes a value the program gives a field (a default, a value put back) in
// the field's own format, 0 included: the field then reads the same whether
// or not the focus passes through it later.
void VorgabeSchreiben(TNumEdit* e, long double wert);
// The value to compute with from such a field: the result while the field
// shows it, else the field's own value.
long double ErgebnisWert(const TForm1& f, const char* name, long double ergebnis);
std::string Beschriftung(const TForm1& f, const char* name);
std::vector<std::string> MemoZeilen(const TForm1& f, const char* name);

// ---- Texts written at run time that follow the language -----------------------------
//
// A page writes some texts while it runs, in the language of the moment: a
// caption that follows a choice, a sentence with a number, a run-time
// button's caption. Each is written through SprachTextSetzen, which keeps the
// way to write it in either language, one text per component and property,
// the newest kept. A change of language writes them again in the new
// language, each only while its component still shows what was written
// (something else has written over it since: that is what stands).

// What a text sets: the caption of a label, button or line edit, or the hint.
enum class SprachZiel { Text, Hinweis };
using SprachTextBau = std::function<std::string(bool englisch)>;

void SprachTextSetzen(QWidget* w, SprachTextBau text, SprachZiel ziel = SprachZiel::Text);
void SprachTextSetzen(const char* name, SprachTextBau text, SprachZiel ziel = SprachZiel::Text);
void SprachTextSetzen(const char* name, const TextPaar& text, SprachZiel ziel = SprachZiel::Text);

// A change of language in two steps around the writing of the captions,
// which may write over a text of the pages: first which texts still show
// what was written, then, with the new language in force, those texts anew.
class SprachTexte {
public:
    static SprachTexte Vormerken();
    void Schreiben() const;

    struct Eintrag;

private:
    std::vector<std::shared_ptr<Eintrag>> m_stehend;
};

}  // namespace cf::seite
