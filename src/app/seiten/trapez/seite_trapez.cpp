// Page "Trapez": every field's exit computes, enters mark the dimension of
// the sketch and jump over what follows from the sides, NEW clears.

#include "app/seiten/trapez/seite_trapez.h"

#include "app/fenster/dienste.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "drawing/trapez_figur.h"
#include "modules/trapez.h"
#include "widgets/fokus.h"
#include "widgets/meldungstexte.h"

#include <QPushButton>

namespace cf {

using namespace seite;

namespace {

using TF = TrapezFeld;

bool IstWinkel(TF f) { return f == TF::Alpha || f == TF::Beta || f == TF::Gamma || f == TF::Delta; }

const char* Name(TF f) { return TrapezFeldName(f); }

// The shared slot of each value, in the order of TrapezFeld.
double* const kWerte[TrapezFeldAnzahl] = {&G.Wert1,       &G.Wert2,      &G.Wert3,       &G.Wert4,
                                          &G.FlaecheA,    &G.AlphaWinkel, &G.BetaWinkel, &G.GammaWinkel,
                                          &G.DeltaWinkel, &G.Wert5,      &G.Wert6,       &G.Wert7};

// The eleven inputs, in the order of TrapezFeld: which of them the user
// typed. Every exit computes from those alone, so a value written after an
// earlier exit is derived again rather than read back rounded.
seite::GetippteFelder& Getippt()
{
    static seite::GetippteFelder felder({"Num_TR_L1", "Num_TR_L2", "Num_TR_LM", "Num_TR_Breit", "Num_TR_A",
                                         "Num_TR_Alpha", "Num_TR_Beta", "Num_TR_Gamma", "Num_TR_Delta",
                                         "Num_TR_X1", "Num_TR_X2"});
    return felder;
}

TF FeldVon(QObject* sender)
{
    for (int i = 0; i < TrapezFeldAnzahl; ++i)
        if (sender && sender == Feld(Name(static_cast<TF>(i))))
            return static_cast<TF>(i);
    return TF::Keins;
}

// The field a refusal gave the focus to, until it is entered: the user is
// to type there again, so its jump on to the next value does not apply.
TF g_meldungsFokus = TF::Keins;

void Fokus(TF f)
{
    if (f != TF::Keins)
        FokusWennSichtbar(Name(f));
}

// Entering a field whose value follows from those already known jumps on
// to `ziel`, unless a refusal asked for this field, or `ziel` takes no input.
void Weiterspringen(TF feld, const char* ziel)
{
    if (feld != TF::Keins && g_meldungsFokus == feld) {
        g_meldungsFokus = TF::Keins;
        return;
    }
    if (const TNumEdit* z = Feld(ziel); z && z->isReadOnly())
        return;
    FokusAuf(ziel);
}

void SkizzeNeu() { Neuzeichnen("PaintBoxTrapez"); }

void PaintBoxTrapezPaint()
{
    if (TPaintBox* box = PaintBox("PaintBoxTrapez"))
        TrapezZeichnen(ZeichenZiel(*box, "Arial", FigurSchrift(10)), {G.SkizzenArt, G.MarkierungNr, false});
}

// The isosceles variant after a result with Alpha equal to Beta; the general
// one after NEW.
void TrapezGleichschenkligZeichnen()
{
    if (!HauptSichtbar())
        return;
    G.SkizzenArt = 1;
    SkizzeNeu();
}

// The general variant goes back even while the page is hidden, so that an
// emptied page never shows up again with the isosceles sketch.
void TrapezSkizzeZeichnen()
{
    G.SkizzenArt = 0;
    if (HauptSichtbar())
        SkizzeNeu();
}

// The runs follow from the other values once a result stands: an edit there
// would never be computed, yet printed and carried.
void StreckenSperren(bool an)
{
    for (const char* n : {"Num_TR_X1", "Num_TR_X2"})
        if (TNumEdit* e = Feld(n))
            e->setReadOnly(an);
}

// The body length is an input once the trapeze stands; the perimeter is only
// ever a result: a value typed there would be shown, carried and printed
// without following from anything.
void ErgebnisFelderAnbieten(bool an)
{
    if (TNumEdit* e = Feld("Num_TR_U"))
        e->setReadOnly(true);
    if (TNumEdit* e = Feld("Num_Tr_lang"))
        e->setReadOnly(!an);
    Frei("Label_Tr_lang", an);
    Frei("BitBtnTrapez", an);
}

TrapezEingabe FelderLesen(QObject* sender)
{
    TrapezEingabe e;
    const seite::GetippteFelder& g = Getippt();
    // Each typed value with the decimals it was typed at: what it is exact
    // to, whatever the rounding shows now.
    for (int i = 0; i < g.Anzahl(); ++i)
        if (g.Getippt(i))
            e.Setzen(static_cast<TF>(i), g.Wert(i), g.Stellen(i));
    e.verlassen = FeldVon(sender);
    if (g.Zuletzt() >= 0)
        e.zuletzt = static_cast<TF>(g.Zuletzt());
    e.vollkreis360 = Vollkreis360();
    if (const TNumEdit* n = Feld("Num_TR_L1"))
        e.stellenLaenge = n->Kommastellen();
    if (const TNumEdit* n = Feld("Num_TR_Alpha"))
        e.stellenWinkel = n->Kommastellen();
    return e;
}

void WerteSpeichern(const TrapezWerte& w)
{
    for (int i = 0; i < TrapezFeldAnzahl; ++i)
        *kWerte[i] = static_cast<double>(w.w[i]);
}

// Every field the user did not type shows what the typed set gives, the
// angles in the unit of the page; one that no longer follows is emptied.
// Typed fields keep their text. The perimeter shows once it is known.
void WerteZeigen(const TrapezWerte& w)
{
    seite::GetippteFelder& g = Getippt();
    for (int i = 0; i < g.Anzahl(); ++i) {
        const TF f = static_cast<TF>(i);
        if (!g.Getippt(i))
            g.Ableiten(i, IstWinkel(f) ? GradInGon(static_cast<double>(w[f])) : w[f]);
    }
    if (w[TF::U] > 0)
        if (TNumEdit* n = Feld(Name(TF::U)))
            n->SetWert(w[TF::U]);
}

// The fields the computation emptied hold nothing typed any more.
void Leeren(const TrapezErgebnis& r)
{
    for (int i = 0; i < Getippt().Anzahl(); ++i)
        if (r.leeren[i])
            Getippt().Leeren(i);
}

void NurLesen(const TrapezErgebnis& r)
{
    if (!r.nurLesenGesetzt)
        return;
    auto setzen = [](const char* n, bool an) {
        if (TNumEdit* e = Feld(n))
            e->setReadOnly(an);
    };
    setzen("Num_TR_Alpha", r.alphaDeltaNurLesen);
    setzen("Num_TR_Delta", r.alphaDeltaNurLesen);
    setzen("Num_TR_Beta", r.betaGammaNurLesen);
    setzen("Num_TR_Gamma", r.betaGammaNurLesen);
    setzen("Num_TR_X1", r.x1NurLesen);
    setzen("Num_TR_X2", r.x2NurLesen);
}

void MeldungZeigen(const TrapezErgebnis& r)
{
    Fehlermeldung(QString::fromStdString(TrapezMeldungText(r, G.Sprache, Vollkreis360(), SystemDezimalTrenner())));
}

void Num_TR_L1Exit(QObject* sender)
{
    if (!HauptSichtbar() || !HauptSeiteIst("Trapez") || G.ModulNr != ModulTrapez || G.ModulBerechnet == 1)
        return;
    const TrapezErgebnis r = TrapezBerechnen(FelderLesen(sender));
    if (r.ausgang == Ausgang::Rechenfehler)
        return;
    TrapezWerteLoeschen();
    if (r.ausgang == Ausgang::Meldung) {
        if (r.zuruecksetzen) {
            MeldungZeigen(r);
            TrapezNeu(sender);
            if (r.zurueckFeld != TF::Keins)
                Getippt().GetipptSetzen(static_cast<int>(r.zurueckFeld), r.zurueckWert, r.zurueckStellen);
            return;
        }
        Leeren(r);
        NurLesen(r);
        WerteSpeichern(r.werte);
        G.ModulBerechnet = 0;
        MeldungZeigen(r);
        g_meldungsFokus = r.fokus;
        Fokus(r.fokus);
        return;
    }
    Leeren(r);
    NurLesen(r);
    WerteSpeichern(r.werte);
    WerteZeigen(r.werte);
    if (r.ausgang != Ausgang::Berechnet) {
        G.ModulBerechnet = 0;
        return;
    }
    G.ModulBerechnet = 1;
    if (r.gleichschenklig)
        TrapezGleichschenkligZeichnen();
    EingabenSperren();
    StreckenSperren(true);
    ErgebnisFelderAnbieten(true);
    FokusWennSichtbar("Button_NEU_Trapez");
}

// The marked dimension of the sketch: the field's number, 0 for the others.
void TrapezFeldMarkieren(QObject* sender)
{
    const TF f = FeldVon(sender);
    G.MarkierungNr = f == TF::Keins || f == TF::U ? 0 : static_cast<int>(f) + 1;
    SkizzeNeu();
}

}  // namespace

void TrapezWerteLoeschen()
{
    for (double* w : kWerte)
        *w = 0;
}

void TrapezSeiteVerbinden(TForm1* f)
{
    Getippt().Verbinden(f);
    if (auto* b = f->Komp<TPaintBox>(N("PaintBoxTrapez")))
        b->OnPaint = [] { PaintBoxTrapezPaint(); };
    // Every field's exit computes; enters mark. Lm and the area with the
    // runs jump on over values the sides already give, while nothing stands.
    for (int i = 0; i < TrapezFeldAnzahl; ++i) {
        TNumEdit* e = Feld(Name(static_cast<TF>(i)));
        if (!e)
            continue;
        fokus::SetOnExit(e, [e] { Num_TR_L1Exit(e); });
        fokus::SetMarkierung(e, [e] { TrapezFeldMarkieren(e); });
        const TF feld = static_cast<TF>(i);
        if (feld == TF::Lm)
            fokus::SetOnEnter(e, [e, feld] {
                TrapezFeldMarkieren(e);
                if (G.Wert1 > 0 && G.Wert2 > 0 && G.ModulBerechnet == 0)
                    Weiterspringen(feld, "Num_TR_Breit");
                g_meldungsFokus = TF::Keins;
            });
        else if (feld == TF::A || feld == TF::X1 || feld == TF::X2 || feld == TF::U)
            fokus::SetOnEnter(e, [e, feld] {
                TrapezFeldMarkieren(e);
                if (G.Wert3 > 0 && G.Wert4 > 0 && G.ModulBerechnet == 0)
                    Weiterspringen(feld, "Num_TR_Alpha");
                g_meldungsFokus = TF::Keins;
            });
        else
            fokus::SetOnEnter(e, [e] {
                TrapezFeldMarkieren(e);
                g_meldungsFokus = TF::Keins;
            });
    }
    if (TNumEdit* e = Feld("Num_Tr_lang")) {
        fokus::SetOnExit(e, [e] { Num_TR_L1Exit(e); });
        fokus::SetMarkierung(e, [e] { TrapezFeldMarkieren(e); });
        fokus::SetOnEnter(e, [e] {
            TrapezFeldMarkieren(e);
            if (G.Wert3 > 0 && G.Wert4 > 0 && G.ModulBerechnet == 0)
                Weiterspringen(TF::Keins, "Num_TR_Alpha");
        });
    }
    if (TNumEdit* e = Feld("Num_TR_Delta"))
        e->OnEnterTaste = [] { FokusAuf("Num_TR_L1"); };
    if (auto* b = f->Komp<QPushButton>(N("Button_NEU_Trapez"))) {
        fokus::SetOnEnter(b, [b] { TrapezFeldMarkieren(b); });
        QObject::connect(b, &QPushButton::clicked, f, [b] { TrapezNeu(b); });
    }
}

void TrapezNeu(QObject*)
{
    g_meldungsFokus = TF::Keins;
    TrapezWerteLoeschen();
    Getippt().Vergessen();
    for (int i = 0; i < TrapezFeldAnzahl; ++i)
        Leere(Name(static_cast<TF>(i)));
    Leere("Num_Tr_lang");
    ErgebnisFelderAnbieten(false);
    G.ModulBerechnet = 0;
    EingabenFreigeben();
    StreckenSperren(false);
    TrapezSkizzeZeichnen();
    FokusWennSichtbar("Num_TR_L1");
}

}  // namespace cf
