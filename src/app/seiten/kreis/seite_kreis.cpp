// Page "Kreis": exits that check and compute, enters that mark the dimension
// drawn in red, the Enter wrap-around, NEW and the paint routine.

#include "app/seiten/kreis/seite_kreis.h"

#include "app/fenster/dienste.h"
#include "app/seiten/seite_liste_intern.h"
#include "drawing/kreis_figur.h"
#include "modules/kreis.h"
#include "texts/rechenweg_flaechen.h"
#include "widgets/meldungstexte.h"

#include <QPushButton>

#include <functional>

using namespace cf::liste;

namespace cf {

namespace {

bool Modul(int nr) { return G.ModulNr == nr; }

// The NEW button of the active module: the rectangle and the parallelogram
// have their own.
const char* NeuKnopf()
{
    return Modul(ModulRechteck) || Modul(ModulParallelogramm) ? "Button_Rechteck_Neu" : "Button_Kreis_Neu";
}

// Writes a value, or empties the field for a value a rule left open.
void Schreiben(const char* name, long double v)
{
    TNumEdit* f = Feld(name);
    if (!f)
        return;
    if (v > 0)
        f->SetWert(v);
    else
        Leere(name);
}

FlaechenZeile Zeile(const char* label, const char* feld)
{
    return {Beschriftung(*Form1, label), RechenwegText(*Form1, feld)};
}

FlaechenSeite SeiteLesen()
{
    return {Zeile("LabelReck_A", "NumEditReck_a"), Zeile("LabelKreis_D", "NumEdit_Kreis_D"),
            Zeile("LabelKreis_Umfang", "NumEdit_Kreis_Umfang"), Zeile("LabelKreis_Flaeche", "NumEdit_Kreis_Flaeche"),
            Zeile("LabelUmfang", "NumEditUmfang")};
}

void CaptionsLesen(FlaechenSeite& s)
{
    const FlaechenSeite jetzt = SeiteLesen();
    s.laenge.Caption = jetzt.laenge.Caption;
    s.d.Caption = jetzt.d.Caption;
    s.u.Caption = jetzt.u.Caption;
    s.flaeche.Caption = jetzt.flaeche.Caption;
    s.umfang.Caption = jetzt.umfang.Caption;
}

RechteckEingabe RechteckFelder()
{
    return {Feld("NumEditReck_a")->Wert(), Feld("NumEdit_Kreis_D")->Wert(), Feld("NumEdit_Kreis_Umfang")->Wert(),
            Feld("NumEdit_Kreis_Flaeche")->Wert(), Feld("NumEditUmfang")->Wert()};
}

// Before a result the stored values follow the fields, an emptied field
// included: a value deleted must neither be used by a later rule nor come
// back with a rounding change.
void SpeicherAusFeldern()
{
    if (G.ModulBerechnet == 1)
        return;
    if (Modul(ModulKreisring)) {
        G.KreisringAussenD = Wert("NumEdit_Kreis_D");
        G.KreisringInnenD = Wert("NumEdit_Kreis_Umfang");
        G.KreisringFlaeche = Wert("NumEdit_Kreis_Flaeche");
    } else if (Modul(ModulRechteck) || Modul(ModulParallelogramm)) {
        G.RechteckSeiteA = Wert("NumEditReck_a");
        G.RechteckSeiteB = Wert("NumEdit_Kreis_D");
        G.RechteckDiagonaleHoehe = Wert("NumEdit_Kreis_Umfang");
        G.RechteckFlaeche = Wert("NumEdit_Kreis_Flaeche");
        G.RechteckUmfang = Wert("NumEditUmfang");
    }
}

void LaengeAnbieten()
{
    if (TNumEdit* l = Feld("NumEdi_uni_lang"))
        l->setReadOnly(false);
    Frei("Label_uni_lang", true);
}

// The case from the values the page shows now; a change of language builds
// it again from those values with the captions the page shows then.
void RechenwegNeu(const std::function<RechenwegFall(const FlaechenSeite&, bool)>& bau)
{
    RechenwegLoeschen();
    RechenwegBauSchreiben([bau, stand = SeiteLesen()](bool englisch) {
        FlaechenSeite s = stand;
        CaptionsLesen(s);
        return bau(s, englisch);
    });
}

void ErgebnisSteht()
{
    G.ModulBerechnet = 1;
    EingabenSperren();
    LaengeAnbieten();
    Frei("BitBtnKreis", true);
    FokusWennSichtbar(NeuKnopf());
}

// A refusal that clears the page: it stays open for new values, nothing
// locked, written or carried.
void SeiteVerwerfen(QObject* sender, bool neuKnopfFokus)
{
    KreisNeu(sender);
    if (neuKnopfFokus)
        FokusWennSichtbar(NeuKnopf());
}

// ---- The four computations --------------------------------------------------------

void KreisRechnen(KreisQuelle quelle, long double wert)
{
    const KreisWerte k = KreisBerechnen(quelle, wert);
    RechenwegLoeschen();
    G.KreisD = static_cast<double>(k.d);
    G.KreisUmfang = static_cast<double>(k.umfang);
    G.KreisFlaeche = static_cast<double>(k.flaeche);
    if (quelle != KreisQuelle::D)
        Schreiben("NumEdit_Kreis_D", k.d);
    if (quelle != KreisQuelle::Umfang)
        Schreiben("NumEdit_Kreis_Umfang", k.umfang);
    if (quelle != KreisQuelle::Flaeche)
        Schreiben("NumEdit_Kreis_Flaeche", k.flaeche);
    RechenwegNeu([quelle](const FlaechenSeite& s, bool en) { return KreisRechenweg(quelle, s, en); });
    ErgebnisSteht();
}

void KreisringRechnen(QObject* sender)
{
    const KreisringErgebnis r = KreisringBerechnen(
        {Feld("NumEdit_Kreis_D")->Wert(), Feld("NumEdit_Kreis_Umfang")->Wert(), Feld("NumEdit_Kreis_Flaeche")->Wert()});
    if (r.ausgang == Ausgang::Meldung && r.meldung == MeldungId::KreisringInnenZuGross) {
        Melden(r.meldung);
        Leere("NumEdit_Kreis_Umfang");
        Leere("NumEdit_Kreis_Flaeche");
        SpeicherAusFeldern();
        FokusWennSichtbar("NumEdit_Kreis_Umfang");
        return;
    }
    if (r.ausgang == Ausgang::Meldung) {
        MeldungWerteFalsch();
        SeiteVerwerfen(sender, true);
        return;
    }
    if (r.ausgang != Ausgang::Berechnet)
        return;
    G.KreisringAussenD = static_cast<double>(r.aussenD);
    G.KreisringInnenD = static_cast<double>(r.innenD);
    G.KreisringFlaeche = static_cast<double>(r.flaeche);
    if (r.regel == KreisringRegel::FlaecheAusDd)
        Feld("NumEdit_Kreis_Flaeche")->SetWert(r.flaeche);
    else if (r.regel == KreisringRegel::InnenAusDA)
        Feld("NumEdit_Kreis_Umfang")->SetWert(r.innenD);
    else
        Feld("NumEdit_Kreis_D")->SetWert(r.aussenD);
    RechenwegNeu([regel = r.regel](const FlaechenSeite& s, bool en) { return KreisringRechenweg(regel, s, en); });
    ErgebnisSteht();
}

void RechteckErgebnisSchreiben(const RechteckErgebnis& r)
{
    const RechteckEingabe& w = r.werte;
    G.RechteckSeiteA = static_cast<double>(w.laenge);
    G.RechteckSeiteB = static_cast<double>(w.feldD);
    G.RechteckDiagonaleHoehe = static_cast<double>(w.feldU);
    G.RechteckFlaeche = static_cast<double>(w.flaeche);
    G.RechteckUmfang = static_cast<double>(w.umfang);
    Schreiben("NumEditReck_a", w.laenge);
    Schreiben("NumEdit_Kreis_D", w.feldD);
    Schreiben("NumEdit_Kreis_Umfang", w.feldU);
    Schreiben("NumEdit_Kreis_Flaeche", w.flaeche);
    Schreiben("NumEditUmfang", w.umfang);
}

void RechteckRechnen(QObject* sender)
{
    const RechteckErgebnis r = RechteckBerechnen(RechteckFelder());
    if (r.ausgang == Ausgang::Meldung) {
        MeldungWerteFalsch();
        SeiteVerwerfen(sender, true);
        return;
    }
    if (r.ausgang != Ausgang::Berechnet)
        return;
    RechteckErgebnisSchreiben(r);
    RechenwegNeu([fall = r.fall](const FlaechenSeite& s, bool en) { return RechteckRechenweg(fall, s, en); });
    ErgebnisSteht();
}

void RauteRechnen(QObject* sender)
{
    const RechteckErgebnis r = RauteBerechnen(RechteckFelder());
    if (r.ausgang == Ausgang::Meldung) {
        MeldungKeinParallelogramm();
        SeiteVerwerfen(sender, false);
        return;
    }
    if (r.ausgang != Ausgang::Berechnet)
        return;
    // The notice says which single value the pair gave, before it is shown.
    Melden(r.meldung);
    RechteckErgebnisSchreiben(r);
    RechenwegNeu([fall = r.fall](const FlaechenSeite& s, bool en) { return RauteRechenweg(fall, s, en); });
    ErgebnisSteht();
}

// The computation of the active module (the circle computes in its exits).
void FlaecheRechnen(QObject* sender)
{
    if (G.ModulBerechnet == 1)
        return;
    if (Modul(ModulKreisring))
        KreisringRechnen(sender);
    else if (Modul(ModulRechteck))
        RechteckRechnen(sender);
    else if (Modul(ModulParallelogramm))
        RauteRechnen(sender);
}

// ---- Exits ----------------------------------------------------------------------------

// The circle's fields: what each computes from and the box that refuses a
// value below its minimum and names it (the field is then emptied and focused).
struct KreisFeldZeile {
    const char* feld;
    KreisQuelle quelle;
    void (*box)(long double minimum);
};

constexpr KreisFeldZeile kKreisFelder[] = {
    {"NumEdit_Kreis_D", KreisQuelle::D, &MeldungWertZuKleinNurBox},
    {"NumEdit_Kreis_Umfang", KreisQuelle::Umfang, &MeldungWertZuKlein},
    {"NumEdit_Kreis_Flaeche", KreisQuelle::Flaeche, &MeldungFlaecheZuKlein},
};

// Checks the field against its minimum; true when it holds a value to compute from.
bool FeldGeprueft(const char* name, long double minimum, void (*box)(long double))
{
    TNumEdit* f = Feld(name);
    switch (FeldPruefen(f->Wert(), f->text().isEmpty(), minimum)) {
    case FeldPruefung::Leeren:
        if (!f->text().isEmpty())
            Leere(name);
        SpeicherAusFeldern();
        return false;
    case FeldPruefung::ZuKlein:
        box(minimum);
        Leere(name);
        SpeicherAusFeldern();
        FokusWennSichtbar(name);
        return false;
    case FeldPruefung::Rechnen:
        break;
    }
    SpeicherAusFeldern();
    return true;
}

void KreisFeldExit(const KreisFeldZeile& z)
{
    if (G.ModulBerechnet == 1)
        return;
    if (!FeldGeprueft(z.feld, KreisMinimum(z.quelle), z.box))
        return;
    if (Modul(ModulKreis))
        KreisRechnen(z.quelle, Feld(z.feld)->Wert());
    else
        FlaecheRechnen(Feld(z.feld));
}

void NumEditReck_aExit()
{
    // The field is locked once a result stands; a computed length below the
    // minimum must not bring the box for a value nobody typed.
    if (G.ModulBerechnet == 1)
        return;
    if (FeldGeprueft("NumEditReck_a", KreisMinimum(KreisQuelle::D), &MeldungWertZuKleinNurBox))
        FlaecheRechnen(Feld("NumEditReck_a"));
}

void NumEditUmfangExit()
{
    if (G.ModulBerechnet == 1)
        return;
    if (FeldGeprueft("NumEditUmfang", KreisMinimum(KreisQuelle::D), &MeldungWertZuKlein))
        FlaecheRechnen(Feld("NumEditUmfang"));
}

// ---- Enters: the dimension drawn in red --------------------------------------------------

void Markieren(int nr, int aussen, int innen)
{
    G.MarkierungNr = nr;
    if (Modul(ModulKreisring)) {
        G.MarkierungAussen = static_cast<uint8_t>(aussen);
        G.MarkierungInnen = static_cast<uint8_t>(innen);
    }
    if (Modul(ModulKreisring) || Modul(ModulRechteck) || Modul(ModulParallelogramm))
        Neuzeichnen("PaintBoxKreis");
}

}  // namespace

// ---- Paint ------------------------------------------------------------------------------

void PaintBoxKreisPaint()
{
    TPaintBox* box = PaintBox("PaintBoxKreis");
    if (!box)
        return;
    const Zeichenflaeche z = ZeichenZiel(*box, "Times New Roman", FigurSchrift(12));
    if (Modul(ModulKreis))
        ZeichneKreis(z, G.Sprache);
    else if (Modul(ModulKreisring))
        ZeichneKreisring(z, G.MarkierungAussen != 0, G.MarkierungInnen != 0, G.Sprache);
    else if (Modul(ModulRechteck))
        ZeichneRechteck(z, G.MarkierungNr);
    else if (Modul(ModulParallelogramm))
        ZeichneRaute(z, G.MarkierungNr);
}

// ---- Binding ----------------------------------------------------------------------------

void KreisSeiteVerbinden(TForm1* f)
{
    if (auto* b = f->Komp<TPaintBox>(N("PaintBoxKreis")))
        b->OnPaint = [] { PaintBoxKreisPaint(); };
    for (const KreisFeldZeile& z : kKreisFelder)
        if (TNumEdit* e = Feld(z.feld))
            fokus::SetOnExit(e, [&z] { KreisFeldExit(z); });
    if (TNumEdit* e = Feld("NumEditReck_a"))
        fokus::SetOnExit(e, [] { NumEditReck_aExit(); });
    for (const char* n : {"NumEditUmfang", "NumEdit11Alpha"})
        if (TNumEdit* e = Feld(n)) {
            fokus::SetOnExit(e, [] { NumEditUmfangExit(); });
            e->OnEnterTaste = [] {
                if (G.ModulBerechnet != 1)
                    cf::FokusAuf("NumEditReck_a");
            };
        }
    if (TNumEdit* e = Feld("NumEdit_Kreis_Flaeche"))
        e->OnEnterTaste = [] {
            if (Modul(ModulKreis) || Modul(ModulKreisring))
                cf::FokusAuf("NumEdit_Kreis_D");
        };

    // MarkierungNr, then the annulus's outer and inner flags.
    struct Marke {
        const char* feld;
        int nr, aussen, innen;
        bool nurRaute;
    };
    static constexpr Marke kMarken[] = {
        {"NumEditReck_a", 1, 0, 0, false},         {"NumEdit_Kreis_D", 2, 1, 0, false},
        {"NumEdit_Kreis_Umfang", 3, 0, 1, false},  {"NumEdit_Kreis_Flaeche", 4, 1, 1, false},
        {"NumEditUmfang", 5, 0, 0, false},         {"NumEdit11Alpha", 6, 0, 0, true},
    };
    for (const Marke& m : kMarken)
        if (TNumEdit* e = Feld(m.feld))
            fokus::SetMarkierung(e, [&m] {
                if (m.nurRaute && !Modul(ModulParallelogramm))
                    G.MarkierungNr = m.nr;
                else
                    Markieren(m.nr, m.aussen, m.innen);
            });
}

}  // namespace cf

// ---- Clearing and the run-time NEW buttons ----------------------------------------------

namespace cf {

void KreisNeu(QObject* Sender)
{
    EingabenFreigeben();
    G.KreisUmfang = G.KreisD = G.KreisFlaeche = 0;
    G.KreisringAussenD = G.KreisringInnenD = G.KreisringFlaeche = 0;
    G.ModulBerechnet = 0;
    G.RechteckSeiteA = G.RechteckSeiteB = G.RechteckDiagonaleHoehe = G.RechteckFlaeche = G.RechteckUmfang = 0;
    for (const char* n : {"NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche",
                          "NumEditUmfang", "NumEdi_uni_lang"})
        Leere(n);
    Frei("BitBtnKreis", false);
    if (TNumEdit* l = Feld("NumEdi_uni_lang"))
        l->setReadOnly(true);
    Frei("Label_uni_lang", false);
    // The field whose exit cleared the page is not given the focus back: the
    // next one is, so leaving it does not run the same refusal again.
    const bool rechteckig = Modul(ModulRechteck) || Modul(ModulParallelogramm);
    const char* erstes = rechteckig ? "NumEditReck_a" : "NumEdit_Kreis_D";
    const char* zweites = rechteckig ? "NumEdit_Kreis_D" : "NumEdit_Kreis_Umfang";
    FokusWennSichtbar(Sender && Sender == Feld(erstes) ? zweites : erstes);
}

}  // namespace cf

void TForm1::Button_Kreis_NeuClick(QObject* Sender) { cf::KreisNeu(Sender); }

void TForm1::Button_Kreis_NeuEnter(QObject*)
{
    // The circle marks nothing; the others clear their marking.
    if (cf::G.ModulNr == cf::ModulKreis)
        return;
    cf::G.MarkierungNr = 0;
    cf::G.MarkierungAussen = 0;
    cf::G.MarkierungInnen = 0;
    cf::seite::Neuzeichnen("PaintBoxKreis");
}
