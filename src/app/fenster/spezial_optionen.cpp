// The settings menus of the main window: rounding, the separator for copies
// and the angle unit; and the binding of the option commands.

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/komponenten_listen.h"
#include "app/fenster/optionen.h"
#include "app/fenster/optionen_fenster.h"
#include "app/fenster/rundung.h"
#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "app/seiten/seiten.h"

#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "core/zahlen.h"
#include "help/hh.h"
#include "platform/paintbox.h"
#include "widgets/meldungstexte.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QPushButton>
#include <QShortcut>

namespace cf {

namespace {

using cf::seite::N;

bool NotebookHauptSichtbar() { return Form1->NotebookHaupt && Form1->NotebookHaupt->isVisibleTo(Form1); }

void RundungWaehlen(TForm1& f, int stellen)
{
    const RundungsPunkt* punkt = RundungsPunktFuer(stellen);
    if (!punkt)
        return;
    for (const RundungsPunkt& p : RundungsPunkte())
        if (QAction* a = f.Aktion(N(p.menuePunkt)))
            a->setChecked(&p == punkt);
    RundungSetzen(punkt->maske, punkt->stellen);
}

void TrennerWaehlen(TForm1& f, bool komma)
{
    G.DezimalTrenner = komma ? "," : ".";
    f.Aktion(N("KommaAlsDezi"))->setChecked(komma);
    f.Aktion(N("PunktAlsDezi"))->setChecked(!komma);
    AnzeigenAuffrischen(false);
}

void VollkreisWaehlen(TForm1& f, bool neu360, QObject* Sender)
{
    const bool alt360 = G.Vollkreis360Aktiv != 0;
    switch (VollkreisUmschaltenPruefen(neu360, alt360, G.ModulNr, NotebookHauptSichtbar())) {
    case VollkreisSchritt::Nichts:
        return;
    case VollkreisSchritt::Fragen:
        if (!MeldungVollkreisUmschalten())
            return;
        break;
    case VollkreisSchritt::Umschalten:
        break;
    }
    G.Vollkreis360Aktiv = neu360 ? 1 : 0;
    f.Aktion(N("Vollkreis360"))->setChecked(neu360);
    f.Aktion(N("Vollkreis400"))->setChecked(!neu360);
    G.VollkreisText = VollkreisText(neu360);
    for (const SeitenZeile& seite : SeitenTabelle())
        if (seite.vollkreisGewechselt)
            seite.vollkreisGewechselt(alt360, neu360);
    VollkreisAnwenden(Sender);
}

}  // namespace

void RundungSetzen(const std::string& maske, int stellen)
{
    TForm1* f = Form1;
    if (!f)
        return;
    G.RundungsMaske = maske;
    const QWidget* druck = f->Widget(N("NotebookDruck"));
    const bool druckSeite = druck && druck->isVisibleTo(f);
    const char trenner = SystemDezimalTrenner();
    for (const RundungsFeld& feld : RundungsFelder()) {
        TNumEdit* e = f->Num(N(feld.feld));
        if (!e)
            continue;
        e->SetKommastellen(RundungKommastellen(feld, stellen));
        if (!RundungGilt(feld, G.ModulNr, druckSeite))
            continue;
        // What the user typed shows in the new format with every digit it
        // was typed with, whatever is stored beside it; only the program's
        // values are written anew. A field that keeps its text keeps it.
        if (feld.art != RundungArt::NurStellen && e->GetipptZeigen())
            continue;
        if (const auto text = RundungNeuerText(feld, e->text().toStdString(), maske, trenner))
            e->setText(QString::fromStdString(*text));
    }
    for (const SeitenZeile& seite : SeitenTabelle())
        if (seite.gerundet)
            seite.gerundet();
    AnzeigenAuffrischen(false);
}

void AnzeigenAuffrischen(bool figurenNeu)
{
    TForm1* f = Form1;
    if (!f)
        return;
    // The lists carry numbers in the rounding and separator of the moment
    // and headings in the language of the moment: rewrite the one showing.
    if (const ModulZeile* zeile = AktiveModulZeile(); zeile && zeile->auffrischen)
        zeile->auffrischen();
    // Figures label in the current language: those hidden now when they
    // next show.
    if (figurenNeu)
        for (TPaintBox* box : f->findChildren<TPaintBox*>())
            box->NeuzeichnenWennGezeigt();
}

void VollkreisAnwenden(QObject* Sender)
{
    TForm1* f = Form1;
    if (!f || !NotebookHauptSichtbar())
        return;
    // The other modules keep their values; their next computation uses the
    // new unit.
    if (const ModulZeile* zeile = AktiveModulZeile(); zeile && zeile->vollkreis)
        zeile->vollkreis(Sender);
}

void OptionenVerbinden(TForm1* f)
{
    // Every copy button copies its field with the separator for copies.
    for (const KopierKnopf& k : KopierKnoepfe()) {
        auto* knopf = f->Komp<QPushButton>(N(k.knopf));
        TNumEdit* feld = f->Num(N(k.feld));
        if (knopf && feld)
            QObject::connect(knopf, &QPushButton::clicked, f, [f, feld] { f->Kopieren1Click(feld); });
    }
    // Ctrl+C and Ctrl+V in a numeric field belong to the menu; Ctrl+A selects
    // the field's text.
    TNumEdit::SetzeMenueBefehle(f, f->Kopieren1, f->Einfgen1);
    // F1: the help context of the focused control or the first of its
    // parents that has one; the window's own is 1000. With the focus resting
    // on no control (the window or its client area), the page showing answers
    // before the window, so a module's topic opens whatever holds the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), f);
    f1->setObjectName(QStringLiteral("F1Hilfe"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, f, [f] {
        const QWidget* fokus = f->focusWidget();
        if ((!fokus || fokus == f || fokus == f->Zentrum()) && f->NotebookHaupt->isVisible())
            fokus = f->NotebookHaupt->Seite(f->NotebookHaupt->ActivePage());
        if (const int kontext = F1Kontext(fokus ? fokus : f))
            HilfeKontextAnfordern(kontext);
    });
}

}  // namespace cf

// ---- Menu handlers -------------------------------------------------------------

void TForm1::Runden2Click(QObject*) { cf::RundungWaehlen(*this, 2); }
void TForm1::Runden3Click(QObject*) { cf::RundungWaehlen(*this, 3); }
void TForm1::Runden4Click(QObject*) { cf::RundungWaehlen(*this, 4); }
void TForm1::Runden8Click(QObject*) { cf::RundungWaehlen(*this, 8); }
void TForm1::Runden10Click(QObject*) { cf::RundungWaehlen(*this, 10); }

void TForm1::KommaAlsDeziClick(QObject*) { cf::TrennerWaehlen(*this, true); }
void TForm1::PunktAlsDeziClick(QObject*) { cf::TrennerWaehlen(*this, false); }

void TForm1::Vollkreis360Click(QObject* Sender) { cf::VollkreisWaehlen(*this, true, Sender); }
void TForm1::Vollkreis400Click(QObject* Sender) { cf::VollkreisWaehlen(*this, false, Sender); }
