// The truncated cone and the truncated pyramid on page "Koerper": their check
// routines move the slots through the pure solvers (modules/koerperstumpf.h)
// and show what comes back.

#include "app/seiten/koerper/seite_koerper.h"

#include "app/fenster/dienste.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "modules/koerperstumpf.h"
#include "texts/rechenweg.h"
#include "widgets/numedit.h"

#include <array>
#include <string>

namespace cf {

using namespace seite;

namespace {

double* Slot(int zeile)
{
    double* slots[] = {&G.Wert1, &G.Wert2, &G.Wert3, &G.Wert4, &G.Wert5,
                       &G.Wert6, &G.Wert7, &G.Wert8, &G.Wert9, &G.Wert10};
    return slots[zeile - 1];
}

// The rows the user did not type show what the typed rows give, and are
// emptied where that is nothing; typed rows keep their text. Taken from the
// run's values, not the slots: each write reports a change, which reads
// every slot back from the fields, those not yet written too.
void ZeilenSchreiben(const std::array<double, 10>& wert)
{
    seite::GetippteFelder& g = KoerperGetippt();
    for (int z = 1; z <= 8; ++z)
        if (!g.Getippt(z - 1))
            g.Ableiten(z - 1, wert[z - 1]);
}

// Rows 1 to 7 or 8: what the user typed at full precision, 0 for the rest.
// A value written from an earlier, smaller set is derived again from the
// typed ones, never read back from its rounded text.
template <size_t N>
std::array<double, N> GetippteWerte()
{
    std::array<double, N> w{};
    for (size_t i = 0; i < N; ++i) {
        const double v = static_cast<double>(KoerperGetippt().Wert(static_cast<int>(i)));
        w[i] = v > 0 ? v : 0;
    }
    return w;
}

// The decimals each of those values was typed at (-1: none typed).
template <size_t N>
std::array<int, N> GetippteStellen()
{
    std::array<int, N> s{};
    for (size_t i = 0; i < N; ++i)
        s[i] = KoerperTippStellen(static_cast<int>(i));
    return s;
}

// A typed length, width and area that disagree: the row of the rectangle
// typed last is emptied and focused, every other typed value stays, and the
// input is not checked again until the next change.
void RechteckAblehnen(MeldungId id)
{
    const int erste = id == MeldungId::PyramidenstumpfRechteckUnten ? 0 : 3;
    int zeile = KoerperGetippt().Zuletzt();
    if (zeile < erste || zeile > erste + 2)
        zeile = erste + 2;  // the area
    Melden(id);
    KoerperZeileAblehnen(zeile);
}

void SlotsSetzen(const std::array<double, 10>& wert)
{
    for (int z = 1; z <= 10; ++z)
        *Slot(z) = wert[z - 1];
}

}  // namespace

void KegelstumpfBerechnen(QObject* Sender)
{
    if (G.ModulNr != ModulKegelstumpf || G.ModulBerechnet == 1 || G.BerechnungAktiv == 1)
        return;
    G.BerechnungAktiv = 1;
    const KegelstumpfErgebnis r =
        KegelstumpfLoesen(GetippteWerte<7>(), TippStellen(KoerperKommastellen(), GetippteStellen<7>()));
    switch (r.ausgang) {
    case Ausgang::Berechnet:
        // A new case: no line of an earlier one may stay in the store.
        RechenwegLoeschen();
        SlotsSetzen(r.wert);
        G.RechenwegFall = r.fall;
        G.ModulBerechnet = 1;
        Frei("NumEditKoerperplus1", true);
        KoerperRechenwegZeigen();
        Frei("BitBtnKoerper", true);
        break;
    case Ausgang::Meldung:
        if (r.meldung == MeldungId::KoerperWiderspruch) {
            KoerperWiderspruchAblehnen(r.widerspruchZeile, r.widerspruchGetippt, r.widerspruchBerechnet);
            break;
        }
        Melden(r.meldung);
        KoerperWerteLoeschen(Sender);
        break;
    case Ausgang::Nichts:
    case Ausgang::Rechenfehler:
        // No rule matches yet: the page waits for the next change.
        break;
    }
}

void PyramidenstumpfBerechnen(QObject* Sender)
{
    // The values and texts as typed, read before anything is written.
    PyramidenstumpfEingabe e;
    e.wert = GetippteWerte<8>();
    e.stellen = GetippteStellen<8>();
    for (int z = 1; z <= 8; ++z) {
        if (KoerperGetippt().Getippt(z - 1))
            e.text[z - 1] = KoerperZeilenText(z);
        e.caption[z - 1] = Beschriftung(*Form1, ("LabelKoerper" + std::to_string(z)).c_str());
    }
    if (G.ModulNr != ModulPyramidenstumpf || G.ModulBerechnet == 1 || G.BerechnungAktiv == 1)
        return;
    G.BerechnungAktiv = 1;
    e.kommastellen = KoerperKommastellen();
    e.trenner = SystemDezimalTrenner();
    // Even a run without a result writes lines: none of an earlier run stays.
    RechenwegLoeschen();
    const PyramidenstumpfErgebnis r = PyramidenstumpfRechnen(e);
    // The lines open with the captions: a change of language runs the same
    // input again with the captions the page shows then.
    RechenwegZeilenBauSchreiben([e](RechenwegZeilen& zeilen) {
        PyramidenstumpfEingabe neu = e;
        for (int z = 1; z <= 8; ++z)
            neu.caption[z - 1] = Beschriftung(*Form1, ("LabelKoerper" + std::to_string(z)).c_str());
        const PyramidenstumpfErgebnis wieder = PyramidenstumpfRechnen(neu);
        zeilen = wieder.zeilen;
        if (wieder.ausgang != Ausgang::Meldung)
            zeilen.Legende = FunktionsLegende("Sqrt");
    });
    switch (r.ausgang) {
    case Ausgang::Berechnet:
        SlotsSetzen(r.wert);
        G.ModulBerechnet = 1;
        G.RechenwegFall = 0;
        Frei("NumEditKoerperplus1", true);
        ZeilenSchreiben(r.wert);
        Frei("BitBtnKoerper", true);
        KoerperRechenwegZeigen();
        break;
    case Ausgang::Meldung:
        if (r.meldung == MeldungId::PyramidenstumpfRechteckUnten || r.meldung == MeldungId::PyramidenstumpfRechteckOben) {
            RechteckAblehnen(r.meldung);
            break;
        }
        if (r.meldung == MeldungId::KoerperWiderspruch) {
            KoerperWiderspruchAblehnen(r.widerspruchZeile, r.widerspruchGetippt, r.widerspruchBerechnet);
            break;
        }
        Melden(r.meldung);
        KoerperWerteLoeschen(Sender);
        break;
    case Ausgang::Nichts:
    case Ausgang::Rechenfehler:
        // The derived sides and areas show; writing them recorded a change,
        // yet this input is checked until the user changes something.
        ZeilenSchreiben(r.wert);
        SlotsSetzen(r.wert);
        G.BerechnungAktiv = 1;
        break;
    }
}

}  // namespace cf
