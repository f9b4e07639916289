/*
 * Keeps a record for each field of a named group: whether its number was typed by the user or
 * derived by code, and in which order fields were typed. The user's edits arrive through a signal
 * and mark a field as typed, while calling code writes results with Ableiten and removes them with
 * AbgeleiteteLeeren. Wert answers only for typed fields, so a derived number is not taken for
 * input again. Verbinden has to run before edits are noticed.
 */
#include "app/seiten/getippte_felder.h"

#include "app/fenster/spezial.h"
#include "widgets/numedit.h"

#include <QLineEdit>

#include <cmath>

namespace cf::seite {

GetippteFelder::GetippteFelder(std::vector<const char*> felder)
{
    m_felder.reserve(felder.size());
    for (const char* n : felder)
        m_felder.push_back(Eintrag{n});
}

void GetippteFelder::Verbinden(TForm1* f)
{
    Vergessen();
    if (!f)
        return;
    // Each connection ends with its field, but its handler uses this object, which must therefore
    // live as long as the fields.
    for (int i = 0; i < Anzahl(); ++i)
        if (TNumEdit* e = f->Num(QString::fromLatin1(Name(i))))
            // textEdited comes from the user's keys, pastes and undo only:
            // a text written by code (derived values, re-formatting on exit,
            // clearing) never makes a field typed.
            QObject::connect(e, &QLineEdit::textEdited, e, [this, i](const QString& text) { Bearbeitet(i, text); });
}

void GetippteFelder::Vergessen()
{
    // Only the name survives; the texts in the fields are left alone.
    for (Eintrag& e : m_felder)
        e = Eintrag{e.name};
    m_folge = 0;
}

int GetippteFelder::Index(const QObject* feld) const
{
    // A null sender must not enter the loop, or it would match a field that does not exist, whose
    // pointer is null too.
    for (int i = 0; feld && i < Anzahl(); ++i)
        if (feld == Feld(i))
            return i;
    return -1;
}

// The index is not checked here: it must lie between 0 and Anzahl() - 1.
bool GetippteFelder::Getippt(int i) const { return m_felder[static_cast<size_t>(i)].stand == Stand::Getippt; }

bool GetippteFelder::Abgeleitet(int i) const { return m_felder[static_cast<size_t>(i)].stand == Stand::Abgeleitet; }

long double GetippteFelder::Wert(int i) const
{
    const TNumEdit* f = Getippt(i) ? Feld(i) : nullptr;
    return f ? f->Wert() : 0;
}

int GetippteFelder::Stellen(int i) const
{
    const TNumEdit* f = Feld(i);
    return f ? f->GetipptStellen() : 0;
}

int GetippteFelder::Zuletzt() const
{
    int zuletzt = -1;
    // Numbering of edits starts at 1, so an entry with number 0 is not chosen. Typing in field 0,
    // then 1, then 0 again gives numbers 1, 2 and 3, and the result is 0.
    std::uint64_t folge = 0;
    for (int i = 0; i < Anzahl(); ++i)
        if (Getippt(i) && m_felder[static_cast<size_t>(i)].folge > folge) {
            folge = m_felder[static_cast<size_t>(i)].folge;
            zuletzt = i;
        }
    return zuletzt;
}

void GetippteFelder::Ableiten(int i, long double wert)
{
    // Written as a negation so that NaN is caught as well as zero and negative values; such a
    // result empties the field.
    if (!(wert > 0) || !std::isfinite(wert)) {
        Leeren(i);
        return;
    }
    Eintrag& e = m_felder[static_cast<size_t>(i)];
    e.stand = Stand::Abgeleitet;
    if (TNumEdit* f = Feld(i))
        f->SetWert(wert);
}

void GetippteFelder::Leeren(int i)
{
    m_felder[static_cast<size_t>(i)] = Eintrag{Name(i)};
    if (TNumEdit* f = Feld(i))
        f->clear();
}

void GetippteFelder::AbgeleiteteLeeren()
{
    for (int i = 0; i < Anzahl(); ++i)
        if (Abgeleitet(i))
            Leeren(i);
}

void GetippteFelder::GetipptSetzen(int i, long double wert, int stellen)
{
    if (!(wert > 0) || !std::isfinite(wert)) {
        Leeren(i);
        return;
    }
    // Put back, not typed now: the field typed last stays the one it was.
    m_felder[static_cast<size_t>(i)].stand = Stand::Getippt;
    // A negative stellen stands for the field's own number of decimals.
    if (TNumEdit* f = Feld(i))
        f->SetWertGetippt(wert, stellen < 0 ? f->Kommastellen() : stellen);
}

TNumEdit* GetippteFelder::Feld(int i) const
{
    return Form1 ? Form1->Num(QString::fromLatin1(Name(i))) : nullptr;
}

void GetippteFelder::Bearbeitet(int i, const QString& text)
{
    Eintrag& e = m_felder[static_cast<size_t>(i)];
    // Emptying a field by hand withdraws it as input and drops its number, so Zuletzt falls back
    // to the field typed before it.
    if (text.isEmpty()) {
        e = Eintrag{e.name};
        return;
    }
    // Typing over a derived value turns the field into input. Every keystroke takes a new number,
    // which keeps the field being edited the latest.
    e.stand = Stand::Getippt;
    e.folge = ++m_folge;
}

}  // namespace cf::seite
