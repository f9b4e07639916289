// Page "Dichte": the material list, the density field, the unit buttons, the
// exits of the volume and weight fields, the key rule of the volume field,
// NEW.

#include "app/seiten/dichte/seite_dichte.h"

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/textpaar.h"
#include "core/zahlen.h"
#include "modules/dichte.h"
#include "platform/meldung.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"

#include <QLabel>
#include <QPushButton>

namespace cf {

using namespace seite;

namespace {

const char* const kEinheitKnoepfe[] = {"Radio_M", "Radio_dm", "Radio_cm", "Radio_mm"};

constexpr TextPaar kLaengen[] = {
    {"m² und m", "m² and m"}, {"dm² und dm", "dm² and dm"}, {"cm² und cm", "cm² and cm"}, {"mm² und mm", "mm² and mm"}};
constexpr TextPaar kVolumen[] = {{"Volumen in m³", "Volume in m³"},
                                 {"Volumen in dm³", "Volume in dm³"},
                                 {"Volumen in cm³", "Volume in cm³"},
                                 {"Volumen in mm³", "Volume in mm³"}};

// The six fields and their stored values, in the order A, h, V, t, kg, g.
struct DichteFeld {
    const char* feld;
    double SharedState::*wert;
};
constexpr DichteFeld kFelder[] = {
    {"Num_Dichte_A", &SharedState::DichteFlaeche},   {"Num_Dichte_H", &SharedState::DichteHoehe},
    {"Num_Dichte_V", &SharedState::DichteVolumen},   {"Num_Dichte_to", &SharedState::DichteTonnen},
    {"Num_Dichte_kg", &SharedState::DichteKilogramm}, {"Num_Dichte_gr", &SharedState::DichteGramm},
};

TListBox* Liste() { return Form1 ? Form1->Komp<TListBox>(N("ListBoxDichte")) : nullptr; }

DichteEinheit Einheit()
{
    if (Gewaehlt("Radio_M"))
        return DichteEinheit::M;
    if (Gewaehlt("Radio_dm"))
        return DichteEinheit::Dm;
    if (Gewaehlt("Radio_cm"))
        return DichteEinheit::Cm;
    if (Gewaehlt("Radio_mm"))
        return DichteEinheit::Mm;
    return DichteEinheit::Keine;
}

long double Rho()
{
    const TNumEdit* f = Feld("NumEdit_Vorschlag");
    return DichteVerwendet(f ? f->Wert() : 0);
}

long double FeldWert(const char* name)
{
    const TNumEdit* f = Feld(name);
    return f ? f->Wert() : 0;
}

DichteStand StandLesen()
{
    DichteStand s;
    s.modulBerechnet = G.ModulBerechnet;
    s.feldA = FeldWert("Num_Dichte_A");
    s.feldH = FeldWert("Num_Dichte_H");
    s.feldV = FeldWert("Num_Dichte_V");
    s.feldT = FeldWert("Num_Dichte_to");
    s.feldKg = FeldWert("Num_Dichte_kg");
    s.feldG = FeldWert("Num_Dichte_gr");
    s.flaeche = G.DichteFlaeche;
    s.hoehe = G.DichteHoehe;
    s.volumen = G.DichteVolumen;
    s.tonnen = G.DichteTonnen;
    s.kilogramm = G.DichteKilogramm;
    s.gramm = G.DichteGramm;
    s.rho = Rho();
    s.einheit = Einheit();
    return s;
}

void Zeigen(const char* name, const std::optional<long double>& v)
{
    if (!v)
        return;
    if (TNumEdit* f = Feld(name))
        f->SetWert(*v);
}

void GewichtZeigen(const DichteGewicht& m)
{
    Zeigen("Num_Dichte_to", m.tonnen);
    Zeigen("Num_Dichte_kg", m.kilogramm);
    Zeigen("Num_Dichte_gr", m.gramm);
}

// After the box that refuses a volume beside an area or a height: the focus
// goes to the value still missing beside it, where typing goes on (the
// volume takes no key there, and each key would bring the box again).
void FehlendenFokussieren()
{
    FokusWennSichtbar(FeldWert("Num_Dichte_A") > 0 && !(FeldWert("Num_Dichte_H") > 0) ? "Num_Dichte_H"
                                                                                      : "Num_Dichte_A");
}

void Anwenden(const DichteErgebnis& r)
{
    if (r.ausgang == Ausgang::Rechenfehler) {
        MessageBeep();
        return;
    }
    if (r.ausgang == Ausgang::Meldung) {
        Melden(r.meldung);
        Leere("Num_Dichte_V");
        FehlendenFokussieren();
        return;
    }
    if (r.ausgang != Ausgang::Berechnet)
        return;
    G.DichteFlaeche = r.flaeche;
    G.DichteHoehe = r.hoehe;
    G.DichteVolumen = r.volumen;
    G.DichteTonnen = r.tonnen;
    G.DichteKilogramm = r.kilogramm;
    G.DichteGramm = r.gramm;
    if (r.flaecheHoeheLeeren) {
        Leere("Num_Dichte_A");
        Leere("Num_Dichte_H");
    }
    if (r.vLeeren)
        Leere("Num_Dichte_V");
    Zeigen("Num_Dichte_V", r.zeigeV);
    Zeigen("Num_Dichte_to", r.zeigeT);
    Zeigen("Num_Dichte_kg", r.zeigeKg);
    Zeigen("Num_Dichte_gr", r.zeigeG);
    if (r.carryFrei)
        Frei("BitBtnDichte");
    G.ModulBerechnet = r.modulBerechnet;
    EingabenSperren();
    if (r.fokusNeu)
        FokusWennSichtbar("Button_NeuDichte");
}

// A unit button or the density field: a standing result follows in its
// direction.
void Radio_MClick(QObject* Sender)
{
    if (G.ModulNr != ModulDichte)
        return;
    if (G.ModulBerechnet == 1)
        DichteVolumenBerechnen(Sender);
    else if (G.ModulBerechnet == 2)
        DichteRueckrechnen(Sender);
}

// Enter in the volume field: on to the value still missing.
void Num_Dichte_VEnter()
{
    const bool v = FeldWert("Num_Dichte_V") > 0, a = FeldWert("Num_Dichte_A") > 0, h = FeldWert("Num_Dichte_H") > 0;
    if (!v && a && !h)
        FokusAuf("Num_Dichte_H");
    else if (!v && h && !a)
        FokusAuf("Num_Dichte_A");
    else if (!v && !h && !a)
        FokusAuf("Num_Dichte_A");
    else
        FokusAuf("Button_NeuDichte");
}

// A key typed into the volume field beside an area or height. Only while the
// field takes input: the volume computed from A x h must stay for the carry.
void Num_Dichte_VKeyPress(TNumEdit* v, char16_t& key)
{
    if (key == 0 || v->isReadOnly())
        return;
    if (FeldWert("Num_Dichte_A") > 0 || FeldWert("Num_Dichte_H") > 0) {
        DichteFehlermeldung();
        Leere("Num_Dichte_V");
        key = 0;
        FehlendenFokussieren();
    }
}

}  // namespace

void DichteEinheitenBeschriften(bool volumen)
{
    for (int i = 0; i < 4; ++i)
        SprachTextSetzen(kEinheitKnoepfe[i], volumen ? kVolumen[i] : kLaengen[i]);
}

void DichteFehlermeldung() { Melden(MeldungId::DichteFlaecheOderVolumen); }

void DichteAuswahl(QObject* Sender)
{
    const int zeile = DichteGewaehlteZeile();
    const auto wahl = DichteZeileWaehlen(zeile, G.Sprache, SystemDezimalTrenner());
    if (!wahl)
        return;
    SprachTextSetzen("Lbl_Dichte", [zeile](bool englisch) {
        return DichteZeileWaehlen(zeile, englisch ? "EN" : "DE", SystemDezimalTrenner())->label;
    });
    if (TNumEdit* f = Feld("NumEdit_Vorschlag"))
        f->SetWert(wahl->dichte);
    if (G.ModulBerechnet == 1) {
        DichteVolumenBerechnen(Sender);
        FokusWennSichtbar("ListBoxDichte");
    } else if (G.ModulBerechnet == 2) {
        DichteRueckrechnen(Sender);
    }
}

void DichteVolumenBerechnen(QObject*) { Anwenden(DichteVolumenBerechnen(StandLesen())); }

void DichteRueckrechnen(QObject*) { Anwenden(DichteRueckrechnen(StandLesen())); }

void DichteGewichtBerechnen()
{
    const auto m = DichteGewichtBerechnen(G.DichteVolumen, Rho(), Einheit());
    if (m && Rechenbar(m->tonnen) && Rechenbar(m->kilogramm) && Rechenbar(m->gramm))
        GewichtZeigen(*m);
}

void DichteGerundet()
{
    if (G.ModulNr == ModulDichte && !(G.DichteTonnen > 0))
        DichteGewichtBerechnen();
}

void DichteNeu(QObject*)
{
    for (const DichteFeld& z : kFelder) {
        Leere(z.feld);
        G.*z.wert = 0;
    }
    Frei("BitBtnDichte", false);
    G.ModulBerechnet = 0;
    EingabenFreigeben();
    FokusWennSichtbar("Num_Dichte_A");
}

void DichteSeiteVerbinden(TForm1* f)
{
    if (TListBox* l = Liste()) {
        l->OnClick = [] { DichteAuswahl(Liste()); };
        // Return takes the material shown and goes on: to the next field
        // that waits for a value, or with a result to NEW.
        l->OnReturn = [l] {
            if (G.ModulBerechnet != 0)
                FokusWennSichtbar("Button_NeuDichte");
            else
                fokus::ZumNaechsten(l);
        };
        // One row stays selected: a click beside the rows or with Ctrl
        // does not leave the list without a material.
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l] {
            if (l->selectedItems().isEmpty() && l->currentItem())
                l->currentItem()->setSelected(true);
        });
    }
    if (auto* b = f->Komp<QPushButton>(N("Button_NeuDichte")))
        QObject::connect(b, &QPushButton::clicked, f, [b] { DichteNeu(b); });
    for (const char* n : kEinheitKnoepfe)
        if (auto* r = f->Komp<TRadioButton>(N(n)))
            r->OnClick = [r] { Radio_MClick(r); };
    if (TNumEdit* e = Feld("NumEdit_Vorschlag"))
        fokus::SetOnExit(e, [e] { Radio_MClick(e); });
    for (const char* n : {"Num_Dichte_A", "Num_Dichte_H", "Num_Dichte_V"})
        if (TNumEdit* e = Feld(n))
            fokus::SetOnExit(e, [e] { DichteVolumenBerechnen(e); });
    for (const char* n : {"Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr"})
        if (TNumEdit* e = Feld(n))
            fokus::SetOnExit(e, [e] {
                if (G.ModulBerechnet != 1)
                    DichteRueckrechnen(e);
            });
    // The unit buttons name what the field entered is measured in.
    for (const char* n : {"Num_Dichte_A", "Num_Dichte_H"})
        if (TNumEdit* e = Feld(n))
            fokus::SetOnEnter(e, [] { DichteEinheitenBeschriften(G.ModulBerechnet >= 2); });
    for (const char* n : {"Num_Dichte_V", "Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr"})
        if (TNumEdit* e = Feld(n))
            fokus::SetOnEnter(e, [] { DichteEinheitenBeschriften(G.ModulBerechnet != 1); });
    if (TNumEdit* v = Feld("Num_Dichte_V")) {
        v->OnKeyPress = [v](char16_t& key) { Num_Dichte_VKeyPress(v, key); };
        v->OnEnterTaste = [] { Num_Dichte_VEnter(); };
        // Beside an area or a height the volume takes no key: Return passes
        // it over to the next field that waits.
        fokus::SetWartet(v, [] { return !(FeldWert("Num_Dichte_A") > 0) && !(FeldWert("Num_Dichte_H") > 0); });
    }
}

}  // namespace cf
