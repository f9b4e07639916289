// Page "Traeger": the steel profile lists, the weight of a piece, the running
// total and the sketch of the family.

#include "app/seiten/traeger/seite_traeger.h"

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/zahlen.h"
#include "drawing/traeger_figur.h"
#include "modules/traeger.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"

#include <QLabel>
#include <QToolButton>

namespace cf {

namespace {

using seite::Feld;
using seite::N;

TListBox* Liste(const char* name) { return Form1 ? Form1->Komp<TListBox>(N(name)) : nullptr; }

QLabel* KgLabel() { return Form1 ? Form1->Komp<QLabel>(N("LabelKg_proM")) : nullptr; }

void KgLabelSetzen(const QString& text)
{
    if (QLabel* l = KgLabel())
        l->setText(text);
}

// The frame around the label is raised while it shows a weight per metre.
void BevelErhaben(bool erhaben)
{
    if (auto* b = Form1 ? Form1->Komp<TBevel>(N("BevelKG")) : nullptr)
        b->setFrameShadow(erhaben ? QFrame::Raised : QFrame::Sunken);
}

ProfilBereich GewaehlteFamilie() { return {G.ProfilIndexVon, G.ProfilIndexBis}; }

// The table row of the selected size (none when no size is selected).
std::optional<int> GewaehlteZeile()
{
    const TListBox* l2 = Liste("ListBox2");
    return l2 ? StahlprofilZeile(GewaehlteFamilie(), l2->ItemIndex()) : std::nullopt;
}

// A size whose weight per metre the label shows: the weight can be reckoned.
bool GroesseGewaehlt()
{
    const QLabel* label = KgLabel();
    return label && !label->text().isEmpty() && GewaehlteZeile().has_value();
}

}  // namespace

// ---- Lists -----------------------------------------------------------------------

void StahlprofilNamen()
{
    TListBox* l1 = Liste("ListBox1");
    if (!l1)
        return;
    l1->clear();
    KgLabelSetzen(QString());
    BevelErhaben(false);
    StahlprofileFuellen();
    for (int i = 0; i < StahlprofilFamilienAnzahl; ++i)
        l1->addItem(QString::fromStdString(StahlprofilFamilienName(i, Englisch())));
    // The sketch follows the family list, which has no row chosen now.
    seite::Neuzeichnen("PaintBoxKg");
}

void TraegerSpracheGewechselt()
{
    TListBox* l1 = Liste("ListBox1");
    if (!l1 || l1->count() != StahlprofilFamilienAnzahl)
        return;
    for (int i = 0; i < StahlprofilFamilienAnzahl; ++i)
        l1->item(i)->setText(QString::fromStdString(StahlprofilFamilienName(i, Englisch())));
}

void ListBox1Click()
{
    TListBox* l1 = Liste("ListBox1");
    TListBox* l2 = Liste("ListBox2");
    if (!l1 || !l2)
        return;
    l2->clear();
    BevelErhaben(false);
    KgLabelSetzen(QString());
    const ProfilBereich b = StahlprofilBereich(l1->ItemIndex());
    if (b.von > b.bis)
        return;
    G.ProfilIndexVon = b.von;
    G.ProfilIndexBis = b.bis;
    seite::Neuzeichnen("PaintBoxKg");
    for (int i = b.von; i <= b.bis; ++i)
        l2->addItem(QString::fromStdString(G.Stahlprofile[i].Groesse));
}

void ListBox2Click()
{
    // Without a selected row of the family listed there is no weight to show;
    // reading the row anyway would take another family's or no row at all.
    const auto zeile = GewaehlteZeile();
    if (!zeile)
        return;
    BevelErhaben(true);
    seite::SprachTextSetzen("LabelKg_proM", [kg = G.Stahlprofile[*zeile].KgProMeter](bool englisch) {
        return StahlprofilBeschriftung(kg, englisch, SystemDezimalTrenner());
    });
    // A size chosen with the keys keeps the focus in the list, so the next
    // arrow key goes on to the next size rather than into the length; Return
    // takes the size. A click goes straight on to the length.
    const TListBox* l2 = Liste("ListBox2");
    const bool perTaste = l2 && l2->ZeileVonTaste();
    // A length typed before the size was chosen (Return led here from it) has
    // no weight yet: it stays for this size, and leaving it gives the weight.
    // After a weight a new size starts a new piece.
    TNumEdit* laenge = Feld("NumEditGewichtMeter");
    if (G.GewichtBerechnet == 0 && laenge && !laenge->text().isEmpty()) {
        if (!perTaste)
            seite::FokusWennSichtbar("NumEditGewichtMeter");
        return;
    }
    if (perTaste)
        NeuesStueck();
    else
        Form1->Button_GewichtNeuClick(nullptr);
}

void NeuesStueck()
{
    if (Form1)
        for (const char* n : {"NumEditGewichtMeter", "NumEditGewichErgebniss"})
            Form1->Leeren(N(n));
    G.TraegerGewicht = 0;
    G.TraegerLaenge = 0;
    G.GewichtBerechnet = 0;
}

// ---- Weight and total -------------------------------------------------------------

void NumEditGewichtMeterExit()
{
    if (G.ModulNr != ModulTraeger)
        return;
    TNumEdit* laenge = Feld("NumEditGewichtMeter");
    TNumEdit* gewicht = Feld("NumEditGewichErgebniss");
    const QLabel* label = KgLabel();
    if (!laenge || !gewicht || !label)
        return;
    const auto zeile = GewaehlteZeile();
    GewichtEingabe e;
    e.groesseGewaehlt = GroesseGewaehlt();
    e.laenge = laenge->Wert();
    e.kgProMeter = zeile ? G.Stahlprofile[*zeile].KgProMeter : 0.0f;
    const GewichtErgebnis r = GewichtBerechnen(e);
    switch (r.schritt) {
    case GewichtSchritt::Leeren:
        // What M+ adds and a rounding change writes back is what is shown:
        // no weight, not the one of the length before.
        G.TraegerGewicht = 0;
        G.TraegerLaenge = 0;
        G.GewichtBerechnet = 0;
        gewicht->setText(QString());
        return;
    case GewichtSchritt::Nichts:
        return;
    case GewichtSchritt::Berechnet:
        break;
    }
    G.TraegerLaenge = r.laenge;
    G.TraegerGewicht = r.gewicht;
    gewicht->SetWert(r.gewicht);
    G.GewichtBerechnet = 1;
    seite::FokusWennSichtbar("Button_GewichtNeu");
}

void SpeedButtonMplusClick()
{
    G.GewichtSpeicher += G.TraegerGewicht;
    if (TNumEdit* summe = Feld("NumEditGesamtgewicht"))
        summe->SetWert(G.GewichtSpeicher);
}

void SpeedButtonMclearClick()
{
    if (TNumEdit* summe = Feld("NumEditGesamtgewicht"))
        summe->setText(QString());
    G.GewichtSpeicher = 0;
}

// ---- Paint routine ------------------------------------------------------------------

void PaintBoxKgPaint()
{
    TPaintBox* box = seite::PaintBox("PaintBoxKg");
    if (!box)
        return;
    // Screen only: the sketches are never printed, so the box's own canvas
    // serves even while a print runs.
    Zeichenflaeche z;
    z.canvas = &box->Canvas();
    z.breite = box->Width();
    z.hoehe = box->Height();
    z.canvas->Grundzustand("MS Sans Serif", 12);
    const TListBox* l1 = Liste("ListBox1");
    ZeichneStahlprofilFeld(z, l1 ? l1->ItemIndex() : -1);
}

// ---- Binding ---------------------------------------------------------------------

void TraegerSeiteVerbinden(TForm1* f)
{
    if (auto* b = f->Komp<TPaintBox>(N("PaintBoxKg")))
        b->OnPaint = [] { PaintBoxKgPaint(); };
    // Before a weight can be reckoned the page waits for a family, then for a
    // size: Return from the length leads there rather than to NEW. Return on
    // a chosen family goes on to its sizes, on a chosen size to the length;
    // on a list still without a choice it stays there.
    if (TListBox* l = f->Komp<TListBox>(N("ListBox1"))) {
        l->OnClick = [] { ListBox1Click(); };
        l->OnReturn = [l] {
            if (l->ItemIndex() >= 0)
                seite::FokusWennSichtbar("ListBox2");
        };
        fokus::SetWartet(l, [l] { return l->ItemIndex() < 0; });
    }
    if (TListBox* l = f->Komp<TListBox>(N("ListBox2"))) {
        l->OnClick = [] { ListBox2Click(); };
        l->OnReturn = [] {
            if (GroesseGewaehlt())
                seite::FokusWennSichtbar("NumEditGewichtMeter");
        };
        fokus::SetWartet(l, [l] { return l->count() > 0 && !GroesseGewaehlt(); });
    }
    if (TNumEdit* e = Feld("NumEditGewichtMeter"))
        fokus::SetOnExit(e, [] { NumEditGewichtMeterExit(); });
    if (auto* b = f->Komp<QToolButton>(N("SpeedButtonMplus")))
        QObject::connect(b, &QToolButton::clicked, f, [] { SpeedButtonMplusClick(); });
    if (auto* b = f->Komp<QToolButton>(N("SpeedButtonMclear")))
        QObject::connect(b, &QToolButton::clicked, f, [] { SpeedButtonMclearClick(); });
}

}  // namespace cf

void TForm1::Button_GewichtNeuClick(QObject*)
{
    cf::NeuesStueck();
    cf::seite::FokusWennSichtbar("NumEditGewichtMeter");
}
