// Page "Riem": set-up, NEW, the computation's exits, the enters that mark
// the dimension drawn in red, the focus rule and the paint routine.

#include "app/seiten/riemen/seite_riemen.h"

#include "app/fenster/dienste.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/seite_werkzeug.h"
#include "drawing/riemen_figur.h"
#include "modules/riemen.h"
#include "widgets/fokus.h"

namespace cf {

using namespace seite;

namespace {

// Slot, field: the order of Wert1 to Wert5.
struct RiemenFeld {
    double SharedState::*wert;
    const char* feld;
};
constexpr RiemenFeld kFelder[] = {
    {&SharedState::Wert1, "NumEdi_RiemD1"},   {&SharedState::Wert2, "NumEdi_RiemD2"},
    {&SharedState::Wert3, "NumEdi_RiemL"},    {&SharedState::Wert4, "NumEdi_riemlang"},
    {&SharedState::Wert5, "NumEdi_D1zu"},
};

// Which of the five fields the user typed. A diameter derived from the ratio
// is shown rounded; the computation takes it from the typed values again,
// never from its text, so the order of typing cannot change the belt.
seite::GetippteFelder& Getippt()
{
    static seite::GetippteFelder felder(
        {"NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_riemlang", "NumEdi_D1zu"});
    return felder;
}

constexpr int kD1 = 0, kD2 = 1, kL = 2, kRiemenLaenge = 3, kI = 4;

long double Gelesen(const char* name)
{
    const TNumEdit* f = Feld(name);
    const long double v = f ? f->Wert() : 0;
    return v > 0 ? v : 0;
}

void RiemenFokusRegelDieserSeite()
{
    RiemenFokusRegel("NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_RiemL", "ButtonRiemNeu");
}

void Markieren(int nr)
{
    G.RiemenEingabeFokus = nr;
    Neuzeichnen("PaintBoxRiem");
}

}  // namespace

// ---- Set-up and NEW -----------------------------------------------------------------

void RiemenEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulRiemen, Sender); }

void RiemenNeu(QObject*)
{
    for (const RiemenFeld& z : kFelder) {
        G.*z.wert = 0;
        Leere(z.feld);
    }
    Getippt().Vergessen();
    G.ModulBerechnet = 0;
    EingabenFreigeben();
    // Only a result may be carried: empty values would replace the user's
    // position list with nothing.
    Frei("BitBtn63", false);
    if (TNumEdit* f = Feld("NumEdi_riemlang"))
        f->setReadOnly(false);
    Neuzeichnen("PaintBoxRiem");
    FokusWennSichtbar("NumEdi_RiemD1");
}

// ---- Computation --------------------------------------------------------------------

void RiemenFehlermeldung() { Melden(MeldungId::RiemenNichtBerechenbar); }

void RiemenWerteZeigen()
{
    // What the user typed keeps its text; the rest is shown as derived.
    seite::GetippteFelder& getippt = Getippt();
    for (int n = 0; n < getippt.Anzahl(); ++n)
        if (!getippt.Getippt(n) && G.*kFelder[n].wert > 0)
            getippt.Ableiten(n, G.*kFelder[n].wert);
    G.ModulBerechnet = 1;
    Frei("BitBtn63", true);
    // A result stands until NEW: an edited input beside it would pass for
    // part of it, in the list and the print too. The belt length is no lock
    // field of its own, so it follows here.
    EingabenSperren();
    if (TNumEdit* f = Feld("NumEdi_riemlang"))
        f->setReadOnly(true);
    Neuzeichnen("PaintBoxRiem");
    cf::FokusAuf("ButtonRiemNeu");
}

bool RiemenBerechnen()
{
    if (G.ModulBerechnet == 1)
        return true;
    // The typed values only: a diameter derived before goes and follows
    // from the typed set again.
    seite::GetippteFelder& getippt = Getippt();
    getippt.AbgeleiteteLeeren();
    RiemenEingabe e;
    long double* ziel[] = {&e.d1, &e.d2, &e.l, &e.riemenLaenge, &e.i};
    for (int n = 0; n < getippt.Anzahl(); ++n) {
        const long double w = getippt.Wert(n);
        *ziel[n] = w > 0 ? w : 0;
        G.*kFelder[n].wert = static_cast<double>(*ziel[n]);
        if (w > 0)
            e.getipptStellen[static_cast<size_t>(n)] = getippt.Stellen(n);
    }
    if (const TNumEdit* i = Feld("NumEdi_D1zu"))
        e.kommastellen = i->Kommastellen();
    if (const TNumEdit* t = Feld("NumEdi_riemlang"))
        e.stellenLaengen = t->Kommastellen();
    const RiemenErgebnis r = RiemenRechnen(e);
    if (r.d2Abgeleitet) {
        G.Wert2 = static_cast<double>(r.werte.d2);
        getippt.Ableiten(kD2, r.werte.d2);
    }
    if (r.d1Abgeleitet) {
        G.Wert1 = static_cast<double>(r.werte.d1);
        getippt.Ableiten(kD1, r.werte.d1);
    }
    if (r.ausgang == Ausgang::Meldung && r.leeren == RiemenLeeren::Zuletzt) {
        // The field being left goes; what else the user typed stays.
        Melden(r.meldung);
        const int n = getippt.Zuletzt();
        if (n >= 0) {
            getippt.Leeren(n);
            G.*kFelder[n].wert = 0;
        }
        // A diameter derived from the emptied field goes with it: beside the
        // empty field it would stand for a value nobody typed.
        const auto mitLeeren = [&](bool abgeleitet, int feld, int quelle) {
            if (abgeleitet && (n == quelle || n == kI)) {
                getippt.Leeren(feld);
                G.*kFelder[feld].wert = 0;
            }
        };
        mitLeeren(r.d2Abgeleitet, kD2, kD1);
        mitLeeren(r.d1Abgeleitet, kD1, kD2);
        Neuzeichnen("PaintBoxRiem");
        if (n >= 0)
            cf::FokusAuf(kFelder[n].feld);
        return false;
    }
    if (r.ausgang == Ausgang::Meldung) {
        RiemenFehlermeldung();
        if (r.leeren == RiemenLeeren::L) {
            getippt.Leeren(kL);
            G.Wert3 = 0;
        } else {
            getippt.Leeren(kRiemenLaenge);
            G.Wert4 = 0;
        }
        Neuzeichnen("PaintBoxRiem");
        cf::FokusAuf("NumEdi_RiemL");
        return false;
    }
    if (r.ausgang != Ausgang::Berechnet) {
        Neuzeichnen("PaintBoxRiem");
        return true;
    }
    // The slots the rounding menu re-writes the fields from: a typed value
    // comes back from the computation as typed, so a new format shows it,
    // never a value computed in its place.
    const long double werte[] = {r.werte.d1, r.werte.d2, r.werte.l, r.werte.riemenLaenge, r.werte.i};
    for (std::size_t n = 0; n < std::size(kFelder); ++n)
        G.*kFelder[n].wert = static_cast<double>(werte[n]);
    RiemenWerteZeigen();
    return true;
}

// ---- Focus rule ----------------------------------------------------------------------

void RiemenFokusRegel(const char* d1, const char* d2, const char* l, const char* erstesZiel, const char* knopf)
{
    const bool d1Da = Gelesen(d1) > 0, d2Da = Gelesen(d2) > 0, lDa = Gelesen(l) > 0;
    if (d1Da && d2Da && !lDa)
        cf::FokusAuf(erstesZiel);
    else if (!d1Da || Leer(d1))
        cf::FokusAuf(d1);
    else if (!d2Da)
        cf::FokusAuf(d2);
    else if (lDa)
        cf::FokusAuf(knopf);
}

// ---- Sketch --------------------------------------------------------------------------

namespace {
long double Roh(const char* name)
{
    const TNumEdit* f = Feld(name);
    return f ? f->Wert() : 0;
}
}  // namespace

int RiemenSkizzenLayout()
{
    return RiemenLayout(Leer("NumEdi_RiemD1"), Roh("NumEdi_RiemD1"), Leer("NumEdi_RiemD2"), Roh("NumEdi_RiemD2"));
}

void PaintBoxRiemPaint()
{
    TPaintBox* box = PaintBox("PaintBoxRiem");
    if (!box)
        return;
    const RiemenSkizze s{RiemenSkizzenLayout(), RiemenSkizzenDurchmesser(Roh("NumEdi_RiemD1")),
                         RiemenSkizzenDurchmesser(Roh("NumEdi_RiemD2")), G.RiemenEingabeFokus};
    RiemenZeichnen(ZeichenZiel(*box, "Times New Roman", FigurSchrift(12)), s, G.Sprache);
}

void Btn_NeuRiemenEnter()
{
    G.RiemenEingabeFokus = 0;
    Neuzeichnen("PBox_Riemen");
    Neuzeichnen("PaintBoxRiem");
}

// ---- Binding ----------------------------------------------------------------------------

void RiemenSeiteVerbinden(TForm1* f)
{
    if (auto* b = f->Komp<TPaintBox>(N("PaintBoxRiem")))
        b->OnPaint = [] { PaintBoxRiemPaint(); };
    Getippt().Verbinden(f);
    struct Marke {
        const char* feld;
        int nr;
    };
    static constexpr Marke kMarken[] = {
        {"NumEdi_RiemD1", 1}, {"NumEdi_RiemD2", 2}, {"NumEdi_RiemL", 3}, {"NumEdi_riemlang", 4}};
    for (const Marke& m : kMarken)
        if (TNumEdit* e = Feld(m.feld)) {
            fokus::SetMarkierung(e, [&m] { Markieren(m.nr); });
            fokus::SetOnExit(e, [] { RiemenBerechnen(); });
        }
    if (TNumEdit* e = Feld("NumEdi_D1zu"))
        // A refused ratio keeps the focus for the user to correct it.
        fokus::SetOnExit(e, [] {
            if (RiemenBerechnen())
                RiemenFokusRegelDieserSeite();
        });
    if (TNumEdit* e = Feld("NumEdi_riemlang"))
        e->OnEnterTaste = [] { RiemenFokusRegelDieserSeite(); };
    KlickBinden(f, "ButtonRiemNeu", &TForm1::ButtonRiemNeuClick);
    if (QWidget* w = f->Widget(N("ButtonRiemNeu")))
        fokus::SetOnEnter(w, [] { Btn_NeuRiemenEnter(); });
}

}  // namespace cf

void TForm1::ButtonRiemNeuClick(QObject* Sender) { cf::RiemenNeu(Sender); }
