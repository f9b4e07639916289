// Page "Kreisabschnitt": the circle segment's handlers, its four area views
// and the paint routines of its figures.

#include "app/seiten/kreisabschnitt/seite_kreisabschnitt.h"

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/textpaar.h"
#include "core/winkel.h"
#include "drawing/kreisabschnitt_figur.h"
#include "modules/kreisabschnitt.h"
#include "texts/kreisabschnitt_texte.h"
#include "widgets/fokus.h"

#include <QPushButton>

namespace cf {

using namespace seite;

namespace {

// Turns the five inputs of the circle segment into a result and shows it as fields, worked formula
// and small area figures. A change in a field runs KreisabschnittBerechnen, which stores the
// values in G and arms the computation with BerechnungAktiv = 2. Entering a field then runs
// KreisabschnittPruefen, which computes, writes all five fields and locks them by ModulBerechnet =
// 1. From there the view buttons draw on the stored values, until KreisabschnittNeu clears both
// and starts over.
const char* const kRadius = "NumEditKA_Radius";
const char* const kAlpha = "NumEditKR_Alpha";
const char* const kSehne = "NumEditKR_Sehne";
const char* const kBogen = "NumEditKR_Bogen";
const char* const kHoehe = "NumEditKR_Hoehe";

// The five inputs with the marker of their dimension in the sketch.
struct Eingabe {
    const char* feld;
    KreisabschnittFeld art;
    int markierung;
};
// The markers 1 to 5 go to the large figure as they are; NEW uses 0, which belongs to no input.
const Eingabe kEingaben[5] = {
    {kRadius, KreisabschnittFeld::Radius, 1}, {kAlpha, KreisabschnittFeld::Alpha, 2},
    {kSehne, KreisabschnittFeld::Sehne, 3},   {kBogen, KreisabschnittFeld::Bogen, 4},
    {kHoehe, KreisabschnittFeld::Hoehe, 5},
};

// One view of the small figures: its notebook page, button, paint box, area
// field and "Real" toggle.
struct Ansicht {
    const char* seite;
    const char* knopf;
    const char* box;
    const char* feld;
    const char* real;
    KreisabschnittKlein art;
};
// The order is fixed by the click handlers, which pick their view by index 0 to 3.
const Ansicht kAnsichten[4] = {
    {"Kreisabschnitt", "Button_Kreisabschnitt", "PaintBoxKreisab_klein", "NumEdi_Kreisab", "Button_Real01",
     KreisabschnittKlein::Abschnitt},
    {"Kreisausschnitt", "Button_Kreisausschnitt", "PaintBox_Kreisaus_klein", "NumEdi_Kreisausschnitt",
     "Button_Real02", KreisabschnittKlein::Ausschnitt},
    {"OhneKreisab", "Button_OhneKreisab", "PaintBox_OhneKreisab", "NumEdit_OhneKreisab", "Button_RealOhneKab",
     KreisabschnittKlein::OhneAbschnitt},
    {"OhneKreisausschnitt", "Button_OhneKreisaus", "PaintBox_OhneKreisausschnitt", "NumEdi_OhneKaus",
     "Butt_Real_ohneAusschnitt", KreisabschnittKlein::OhneAusschnitt},
};

// The toggle reads the same in both languages, its hint in the language.
const char* const kReal = "Real";
const char* const kRealAus = "Real OFF";
const TextPaar kHinweisAn{"Real ist ON", "Real is ON"};
const TextPaar kHinweisAus{"Real ist OFF", "Real is OFF"};

bool ModulAktiv() { return G.ModulNr == ModulKreisabschnitt; }

// Must list the values in the order of KreisabschnittWerte, since they are matched by position.
// The angle is in degrees here, whatever unit the page shows.
KreisabschnittWerte Gespeichert()
{
    return {G.KreisabschnittRadius, G.AlphaWinkel, G.KreisabschnittSehne, G.KreisabschnittBogen, G.Hoehe};
}

void Speichern(const KreisabschnittWerte& w)
{
    G.KreisabschnittRadius = w.r;
    G.AlphaWinkel = w.alphaGrad;
    G.KreisabschnittSehne = w.s;
    G.KreisabschnittBogen = w.b;
    G.Hoehe = w.h;
}

void Schreiben(const char* feld, double wert)
{
    if (TNumEdit* f = Feld(feld))
        f->SetWert(wert);
}

// While HauptSichtbar() is false the request is dropped, not kept for later.
void Fokus(const char* name)
{
    if (HauptSichtbar())
        FokusAuf(name);
}

// The caption names what the next click does, the hint the present state: switched on, the button
// reads "Real OFF" and its hint "Real is ON".
void RealKnopf(const char* name, bool an)
{
    if (auto* b = Form1->Komp<QPushButton>(N(name))) {
        b->setText(QString::fromUtf8(an ? kRealAus : kReal));
        // The text is given as a function of the language and holds its own copy of the state, so
        // it does not depend on this call still running.
        SprachTextSetzen(b, [an](bool englisch) { return std::string((an ? kHinweisAn : kHinweisAus).Text(englisch)); },
                         SprachZiel::Hinweis);
    }
}

void EingabeMarkieren(int markierung)
{
    G.MarkierungDreieck = markierung;
    Neuzeichnen("PaintBox_Kreisabschnitt");
}

void EingabeBetreten(QObject* feld)
{
    // The check may show a box and move the focus: neither belongs inside a
    // focus event.
    fokus::Nachher([feld] { KreisabschnittPruefen(feld); });
}

// With an arc entered and no result yet, Enter leads back to the radius; in the other cases it
// goes on to the height.
void BogenEnter()
{
    if (!ModulAktiv())
        return;
    Fokus(G.KreisabschnittBogen > 0 && G.ModulBerechnet == 0 ? kRadius : kHoehe);
}

// Without a radius Enter returns there first; otherwise it goes to the angle.
void HoeheEnter()
{
    if (!ModulAktiv())
        return;
    Fokus(G.KreisabschnittRadius == 0 ? kRadius : kAlpha);
}

// Opens one view with its true-angle drawing off, its own button locked and its area freshly
// computed from the stored values, not from the rounded fields.
void KleineAnsichtZeigen(const Ansicht& a)
{
    InnereSeite("Notebook_Keisab", a.seite);
    // Without an angle there is nothing true to draw, so the toggle stays locked.
    Frei(a.real, G.AlphaWinkel > 0);
    RealKnopf(a.real, false);
    // The four views share this state; without the reset a view would open with the toggle setting
    // of the last one.
    G.RealAnsicht = 0;
    // Frees all view buttons, so the lock on the current one has to follow; the other way round it
    // would be undone.
    KreisabschnittEingabeFreigeben(true);
    Frei(a.knopf, false);

    const KreisabschnittFlaechen f = KreisabschnittFlaechenBerechnen(Gespeichert());
    switch (a.art) {
    case KreisabschnittKlein::Abschnitt: Schreiben(a.feld, static_cast<double>(f.abschnitt)); break;
    case KreisabschnittKlein::Ausschnitt: Schreiben(a.feld, static_cast<double>(f.ausschnitt)); break;
    case KreisabschnittKlein::OhneAbschnitt:
    case KreisabschnittKlein::OhneAusschnitt:
        // What remains of the circle needs the whole circle; without it the field is emptied and
        // shows no older area.
        if (!f.kreis)
            Leere(a.feld);
        else
            Schreiben(a.feld, static_cast<double>(a.art == KreisabschnittKlein::OhneAbschnitt ? f.ohneAbschnitt
                                                                                              : f.ohneAusschnitt));
        break;
    }
    Zeige("Notebook_Keisab");
    Neuzeichnen(a.box);
}

void RealUmschalten(const Ansicht& a)
{
    G.RealAnsicht = G.RealAnsicht == 0 ? 1 : 0;
    RealKnopf(a.real, G.RealAnsicht == 1);
    Neuzeichnen(a.box);
}

void Paint_Kreisabschnitt()
{
    if (TPaintBox* box = PaintBox("PaintBox_Kreisabschnitt"))
        ZeichneKreisabschnitt(ZeichenZiel(*box, "Arial", FigurSchrift(12)), G.MarkierungDreieck);
}

void Paint_Klein(const Ansicht& a)
{
    // With the toggle off the figure uses a fixed 70 degrees: a segment of 200 degrees is drawn at
    // 70 until "Real" is pressed.
    if (TPaintBox* box = PaintBox(a.box))
        ZeichneKreisabschnittKlein(ZeichenZiel(*box, "Arial", FigurSchrift(12)), a.art,
                                   G.RealAnsicht == 1 ? G.AlphaWinkel : 70.0);
}

}  // namespace

// ---- Reading, checking, computing --------------------------------------------------

void KreisabschnittBerechnen()
{
    // A standing result is left alone, which also stops the changes caused by writing it into the
    // fields.
    if (!ModulAktiv() || G.ModulBerechnet == 1)
        return;
    // Disarmed before reading, so an early return cannot leave an older input armed.
    G.BerechnungAktiv = 0;
    KreisabschnittEingabe e;
    e.r = Wert(kRadius);
    e.alpha = Wert(kAlpha);
    e.s = Wert(kSehne);
    e.b = Wert(kBogen);
    e.h = Wert(kHoehe);
    e.vollkreis360 = Vollkreis360();
    const KreisabschnittLesung l = KreisabschnittLesen(e);
    // Stored even when a message follows, because KreisabschnittPruefen works from G and not from
    // the fields.
    Speichern(l.werte);
    if (l.meldung != MeldungId::Keine) {
        Melden(l.meldung);
        // Emptying the angle fires this handler again, so the stored values follow the cleared
        // field.
        Leere(kAlpha);
        Fokus(kAlpha);
        return;
    }
    if (l.freigabeSetzen) {
        Frei(kSehne, l.sehneFrei);
        Frei(kBogen, l.bogenFrei);
        Frei(kHoehe, l.hoeheFrei);
        if (l.bogenEntertasteAus)
            Entertaste(kBogen, false);
    }
    if (l.armiert)
        G.BerechnungAktiv = 2;
}

// Sender is the field being entered. The call does nothing unless the last change armed the
// computation and no result stands.
void KreisabschnittPruefen(QObject* Sender)
{
    if (G.BerechnungAktiv != 2 || G.ModulBerechnet == 1 || !ModulAktiv())
        return;
    // A null or foreign sender counts as the radius.
    KreisabschnittFeld sender = KreisabschnittFeld::Radius;
    for (const Eingabe& e : kEingaben)
        if (Sender && Sender == Feld(e.feld))
            sender = e.art;
    const KreisabschnittErgebnis r = KreisabschnittRechnen(Gespeichert(), sender);
    if (r.ausgang == Ausgang::Meldung) {
        Melden(r.meldung);
        // Clears the refused input and puts the focus on the radius, so a move to the chord has to
        // come after it.
        KreisabschnittNeu();
        if (r.fokusSehne)
            Fokus(kSehne);
        return;
    }
    // Nothing is cleared here: the input stays armed and the next field entered tries again.
    if (r.ausgang != Ausgang::Berechnet)
        return;

    // Computed first: writing the fields fires their change handler, which
    // must leave the result alone.
    G.ModulBerechnet = 1;
    Speichern(r.werte);
    // Reading the inputs may have locked some of these three; that lock ends before the general
    // one sets in.
    for (const char* n : {kSehne, kBogen, kHoehe})
        Frei(n, true);
    Schreiben(kRadius, r.werte.r);
    // The stored angle is in degrees and is converted to the page's unit: 90 degrees are 100 gon
    // where the full circle is 400.
    Schreiben(kAlpha, GradInGon(r.werte.alphaGrad, Vollkreis360()));
    Schreiben(kSehne, r.werte.s);
    Schreiben(kBogen, r.werte.b);
    Schreiben(kHoehe, r.werte.h);
    EingabenSperren();
    KreisabschnittRechenweg(r.fall);
    Frei("BitBtnKreisabschnitt", true);
    KreisabschnittEingabeFreigeben(true);
    Fokus("ButtonKrNeu");
}

void KreisabschnittRechenweg(int Fall)
{
    // The field texts are taken once and kept, while the captions go through a lambda that can
    // read them again later.
    const TForm1& f = *Form1;
    const auto captionsLesen = [](KreisabschnittSeitenTexte& t) {
        const TForm1& form = *Form1;
        t.labelRadius = Beschriftung(form, "Label20");
        t.labelAlpha = Beschriftung(form, "Label19");
        t.labelSehne = Beschriftung(form, "Label18");
        t.labelBogen = Beschriftung(form, "Label17");
        t.labelHoehe = Beschriftung(form, "Label16");
    };
    KreisabschnittSeitenTexte t;
    captionsLesen(t);
    t.radius = RechenwegText(f, kRadius);
    t.alpha = RechenwegText(f, kAlpha);
    t.sehne = RechenwegText(f, kSehne);
    t.bogen = RechenwegText(f, kBogen);
    t.hoehe = RechenwegText(f, kHoehe);
    t.vollkreis360 = Vollkreis360();
    // A trial build: a case without a formula returns before the formula on show is deleted.
    if (KreisabschnittRechenwegFall(Fall, t, Englisch()).Gesucht.empty())
        return;
    RechenwegLoeschen();
    // Built again on a change of language: the same values, the captions
    // the page shows then.
    RechenwegBauSchreiben([Fall, t, captionsLesen](bool englisch) {
        // The captured texts are constant inside the lambda, so the new captions go into a copy.
        KreisabschnittSeitenTexte neu = t;
        captionsLesen(neu);
        return KreisabschnittRechenwegFall(Fall, neu, englisch);
    });
}

// Resets values, flags, fields and view. ModulBerechnet drops to 0 before the fields are emptied,
// so the change handler runs for them and stores the emptied state.
void KreisabschnittNeu()
{
    Speichern({});
    G.ModulBerechnet = 0;
    G.BerechnungAktiv = 0;
    EingabenFreigeben();
    Entertaste(kBogen, false);
    for (const Eingabe& e : kEingaben)
        Leere(e.feld);
    // Nothing is left to carry, and the body length belongs to the cleared
    // segment: kept, the next segment's volumes would use it unasked.
    Frei("BitBtnKreisabschnitt", false);
    Leere("NumEdi_lang_kreisab");
    // Clearing fired the change handler field by field; with all five empty
    // nothing stays armed.
    G.BerechnungAktiv = 0;
    // Back to the input view: no area or small figure of the cleared segment
    // stays on screen.
    Zeige("Notebook_Keisab", false);
    KreisabschnittEingabeFreigeben(false);
    Fokus(kRadius);
}

// ---- Views ---------------------------------------------------------------------------

void ButtonInputKreisabClick()
{
    // Frees the whole group first, then locks the button of the view now shown.
    KreisabschnittEingabeFreigeben(true);
    Frei("ButtonInputKreisab", false);
    Zeige("Notebook_Keisab", false);
}

void Button_KreisabschnittClick() { KleineAnsichtZeigen(kAnsichten[0]); }
void Button_KreisausschnittClick() { KleineAnsichtZeigen(kAnsichten[1]); }
void Button_OhneKreisabClick() { KleineAnsichtZeigen(kAnsichten[2]); }
void Button_OhneKreisausClick() { KleineAnsichtZeigen(kAnsichten[3]); }

void ButtonKrNeuClick()
{
    KreisabschnittNeu();
    KreisabschnittEingabeFreigeben(false);
}

// ---- Binding ---------------------------------------------------------------------------

void KreisabschnittSeiteVerbinden(TForm1* f)
{
    if (auto* b = f->Komp<TPaintBox>(N("PaintBox_Kreisabschnitt")))
        b->OnPaint = [] { Paint_Kreisabschnitt(); };
    for (const Eingabe& e : kEingaben)
        if (TNumEdit* feld = Feld(e.feld)) {
            feld->OnChange = [] { KreisabschnittBerechnen(); };
            // The marker is set at once on entry, while the check in the next line is put off
            // until the focus event is over.
            fokus::SetMarkierung(feld, [m = e.markierung] { EingabeMarkieren(m); });
            fokus::SetOnEnter(feld, [feld] { EingabeBetreten(feld); });
        }
    if (TNumEdit* b = Feld(kBogen))
        b->OnEnterTaste = [] { BogenEnter(); };
    if (TNumEdit* h = Feld(kHoehe))
        h->OnEnterTaste = [] { HoeheEnter(); };

    if (QWidget* neu = f->Widget(N("ButtonKrNeu")))
        fokus::SetOnEnter(neu, [] {
            // NEW belongs to no dimension, so the red mark is taken off when it gets the focus.
            G.MarkierungDreieck = 0;
            Neuzeichnen("PaintBox_Kreisabschnitt");
        });
    const std::pair<const char*, void (*)()> knoepfe[] = {
        {"ButtonKrNeu", &ButtonKrNeuClick},
        {"ButtonInputKreisab", &ButtonInputKreisabClick},
        {"Button_Kreisabschnitt", &Button_KreisabschnittClick},
        {"Button_Kreisausschnitt", &Button_KreisausschnittClick},
        {"Button_OhneKreisab", &Button_OhneKreisabClick},
        {"Button_OhneKreisaus", &Button_OhneKreisausClick},
    };
    // The handler is copied into the lambda, because the array is local and gone by the time of a
    // click.
    for (const auto& [name, handler] : knoepfe)
        if (auto* b = f->Komp<QPushButton>(N(name)))
            QObject::connect(b, &QPushButton::clicked, b, [h = handler] { h(); });
    // Capturing by reference is enough here: the rows of kAnsichten live as long as the program.
    for (const Ansicht& a : kAnsichten) {
        if (auto* b = f->Komp<TPaintBox>(N(a.box)))
            b->OnPaint = [&a] { Paint_Klein(a); };
        if (auto* b = f->Komp<QPushButton>(N(a.real)))
            QObject::connect(b, &QPushButton::clicked, b, [&a] { RealUmschalten(a); });
    }
}

}  // namespace cf
