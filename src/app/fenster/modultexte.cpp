// ModulTexteSetzen: every caption, hint and the window title in the chosen
// language, the help file of that language, the label places by language;
// and the two language menu items.

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial.h"
#include "app/fenster/texte.h"
#include "app/programm.h"
#include "app/seiten/seiten.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "core/zahlen_im_text.h"
#include "help/hh.h"
#include "platform/meldung.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace cf {

namespace {

using cf::seite::N;

TPageControl* PageControlVon(QWidget* blatt)
{
    for (QWidget* w = blatt ? blatt->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* pc = dynamic_cast<TPageControl*>(w))
            return pc;
    return nullptr;
}

// Writes one row's text to the property the component shows it in. A
// component that does not exist now (a run-time button of another module)
// is skipped. A number in a caption (the patterns of the rounding items) is
// written with the system's decimal separator, as the fields write theirs.
void Schreiben(TForm1& f, const TextZuweisung& z)
{
    const QString name = N(z.komponente);
    const QString text = QString::fromStdString(ZahlenMitTrenner(z.text, SystemDezimalTrenner()));
    QObject* o = f.Objekt(name);
    if (!o) {
        if (QPushButton** platz = f.LaufzeitButtonPlatz(name); platz && *platz)
            o = *platz;
    }
    if (!o)
        return;
    if (z.eigenschaft == Eigenschaft::Hint) {
        if (auto* a = qobject_cast<QAction*>(o))
            a->setToolTip(text);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setToolTip(text);
        return;
    }
    if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* w = qobject_cast<QWidget*>(o); w && PageControlVon(w))
        PageControlVon(w)->SetSheetCaption(name, text);
}

// The ellipse shares the polygon's page: its corner count is 20 to 600 with
// 360 as the default, and its start angle is never empty.
void EllipseVorgaben(TForm1& f)
{
    if (TNumEdit* anzahl = f.Num(N("Num_nAnzahl"))) {
        if (anzahl->text().isEmpty())
            anzahl->setText(QStringLiteral("360"));
        else if (anzahl->Wert() < 20)
            anzahl->setText(QStringLiteral("20"));
    }
    if (TNumEdit* chi = f.Num(N("Num_nChi")); chi && chi->text().isEmpty())
        seite::VorgabeSchreiben(chi, 0);
}

// A label sizes itself to its caption, as the old labels did: at least its
// designed width, wider when the text needs it, but never under a component
// to its right on the same row (a label moved right by language, or a long
// English caption, must not cover the field it names). A caption too long
// for the room before that component moves left, so it ends where the
// labels of the row end.
void LabelEinpassen(QLabel* l)
{
    QWidget* eltern = l->parentWidget();
    if (!eltern)
        return;
    const QRect design = l->property("design").toRect();
    const double d = G.DpiFaktor > 0 ? G.DpiFaktor : 1.0;
    const int designBreite = design.isValid() ? static_cast<int>(design.width() * d) : l->width();
    const int textBreite = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 2;
    int breite = std::max(designBreite, textBreite);
    const QRect r = l->geometry();
    int grenze = -1;  // left edge of the nearest component to the right
    for (const QObject* o : eltern->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == l || w->isWindow())
            continue;
        const QRect g = w->geometry();
        const bool gleicheZeile = g.top() <= r.bottom() && g.bottom() >= r.top();
        const bool rechts = g.left() > r.left();
        // The place first: a property looked up by name is dear, and most
        // siblings are on other rows.
        if (!gleicheZeile || !rechts || w->property("design").isNull())
            continue;
        // Frames hold other components and labels show through; only what
        // can be covered counts.
        const bool rahmen = dynamic_cast<const TBevel*>(w) || qobject_cast<const QGroupBox*>(w) ||
                            qobject_cast<const QLabel*>(w) || w->metaObject() == &QFrame::staticMetaObject;
        if (!rahmen && (grenze < 0 || g.left() < grenze))
            grenze = g.left();
    }
    int links = r.left();
    if (grenze >= 0) {
        if (links + textBreite >= grenze)
            links = std::max(0, grenze - 1 - textBreite);
        breite = std::min(breite, grenze - links - 1);
    }
    if (breite > 0)
        l->setGeometry(links, r.top(), breite, r.height());
}

}  // namespace

void ModulTexteSetzen()
{
    TForm1* f = Form1;
    if (!f)
        return;
    // Help file of the language: messages for a missing file or help
    // service, the one help object pointed at the file.
    HilfeFuerSpracheEinrichten();
    BVieleckWinkelHinweis();
    StartseiteTexteSetzen();

    const bool en = Englisch();
    if (QAction* a = f->Aktion(N("ENEnglisch1")))
        a->setChecked(en);
    if (QAction* a = f->Aktion(N("DEDei1")))
        a->setChecked(!en);
    const int modul = G.ModulNr;
    if (modul == ModulEllipse)
        EllipseVorgaben(*f);
    for (const TextZuweisung& z : ModulTexte(modul, G.Vollkreis360Aktiv != 0, en))
        Schreiben(*f, z);
    if (const auto titel = FensterTitel(modul, en))
        f->setWindowTitle(QString::fromStdString(*titel));
    for (const LabelLinks& p : LabelPositionenFuer(modul, en, G.DpiFaktor))
        if (QWidget* w = f->Widget(N(p.label)))
            w->move(p.links, w->y());
    for (const TextZuweisung& z : ModulTexte(modul, G.Vollkreis360Aktiv != 0, en))
        if (z.eigenschaft == Eigenschaft::Caption)
            if (auto* l = f->Komp<QLabel>(N(z.komponente)))
                LabelEinpassen(l);
}

}  // namespace cf

namespace cf {
namespace {

// Everything the user sees in the new language at once: the captions, the
// texts the pages wrote while running, what the pages built at their set-up,
// the worked formulas a carry will list, the lists and the figures. Values,
// choices and rows chosen stay as they are.
void SpracheWechseln(const char* sprache)
{
    const seite::SprachTexte stehend = seite::SprachTexte::Vormerken();
    G.Sprache = sprache;
    // The toolkit's own texts (standard buttons of boxes and dialogs, the
    // text fields' context menus) change with the program's.
    ToolkitSpracheSetzen(G.Sprache == "EN");
    ModulTexteSetzen();
    stehend.Schreiben();
    for (const SeitenZeile& seite : SeitenTabelle())
        if (seite.spracheGewechselt)
            seite.spracheGewechselt();
    RechenwegNeuSchreiben();
    AnzeigenAuffrischen(true);
}

}  // namespace
}  // namespace cf

void TForm1::DEDei1Click(QObject*)
{
    cf::SpracheWechseln("DE");
    cf::InfoBox(QString::fromUtf8(cf::SprachHinweisDeutsch), QString::fromUtf8(cf::ProduktTitel), cf::MB_OK);
}

void TForm1::ENEnglisch1Click(QObject*)
{
    cf::SpracheWechseln("EN");
    cf::InfoBox(QString::fromUtf8(cf::SprachHinweisEnglisch), QString::fromUtf8(cf::ProduktTitel), cf::MB_OK);
}
