// Page "Koerper", shared by the prism, cylinder, hollow cylinder, pyramid,
// cone, ball, truncated cone and truncated pyramid: which dimension a field
// marks, where Enter leads, and the forwarding to the body routines.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/koerper/seite_koerper.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "drawing/zeichenrahmen.h"
#include "platform/paintbox.h"
#include "widgets/fokus.h"
#include "widgets/meldungstexte.h"
#include "widgets/numedit.h"

#include <QPushButton>

#include <algorithm>
#include <string>

namespace cf {

namespace {

TNumEdit* Zeile(int n) { return Form1->Num(QStringLiteral("NumEdit_Koerper%1").arg(n)); }

// The bodies whose first rows are five separate dimensions; the others give
// rows 2 to 5 the dimensions 1 to 4.
bool GruppeP(int modulNr) { return modulNr == 12 || modulNr == 15 || modulNr == 16 || modulNr == 26; }

void FeldBetreten(int zeile, QObject* Sender)
{
    G.MarkierungNr = KoerperMarkierung(zeile, G.ModulNr);
    Weiterleiten("KoerperZeichnen", [Sender] { KoerperZeichnen(Sender); });
}

// Enter in a field whose own Enter does not move on.
bool OhneEntertaste(int zeile)
{
    TNumEdit* f = Zeile(zeile);
    return f && !f->Entertaste();
}

void FokusZeile(int zeile) { FokusAuf(QStringLiteral("NumEdit_Koerper%1").arg(zeile).toLatin1().constData()); }

const KoerperModul* AktiverKoerper()
{
    const ModulZeile* z = AktiveModulZeile();
    return z ? z->koerper : nullptr;
}

// The fields of the slots Wert1 to Wert10 in the order a result writes them.
struct SlotFeld {
    const char* feld;
    double* slot;
};

std::array<SlotFeld, 10> SlotFelder()
{
    return {{{"NumEditKoerperplus1", &G.Wert9},
             {"NumEditKoerperplus2", &G.Wert10},
             {"NumEdit_Koerper1", &G.Wert1},
             {"NumEdit_Koerper2", &G.Wert2},
             {"NumEdit_Koerper3", &G.Wert3},
             {"NumEdit_Koerper4", &G.Wert4},
             {"NumEdit_Koerper5", &G.Wert5},
             {"NumEdit_Koerper6", &G.Wert6},
             {"NumEdit_Koerper7", &G.Wert7},
             {"NumEdit_Koerper8", &G.Wert8}}};
}

bool ZeileSichtbar(int zeile)
{
    const TNumEdit* f = Zeile(zeile);
    return f && !f->isHidden();
}

}  // namespace

// ---- The frame the bodies share --------------------------------------------------

seite::GetippteFelder& KoerperGetippt()
{
    static seite::GetippteFelder felder({"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3",
                                         "NumEdit_Koerper4", "NumEdit_Koerper5", "NumEdit_Koerper6",
                                         "NumEdit_Koerper7", "NumEdit_Koerper8"});
    return felder;
}

void KoerperKnoepfeVerbergen()
{
    for (const char* n : {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko06",
                          "BitBtnko07", "BitBtnko08", "BitBtnko09", "BitBtnko10"})
        seite::Zeige(n, false);
}

void KoerperEingabeGeaendert()
{
    // Every body of the page records its inputs, described in the table or
    // not yet.
    const ModulZeile* z = AktiveModulZeile();
    if (!z || QLatin1String(z->seite) != QLatin1String("Koerper") || G.ModulBerechnet == 1)
        return;
    G.BerechnungAktiv = 0;
    double* slots[] = {&G.Wert1, &G.Wert2, &G.Wert3, &G.Wert4, &G.Wert5, &G.Wert6, &G.Wert7, &G.Wert8};
    for (int i = 0; i < 8; ++i) {
        const TNumEdit* f = Zeile(i + 1);
        // The program showing the row's own value again (re-formatted on
        // exit, or at fewer decimals after a rounding change) leaves the
        // value at full precision: a rounded text is never read back.
        if (f && !f->isModified() && *slots[i] > 0 && seite::ZeigtWert(*f, *slots[i]))
            continue;
        const double w = f ? static_cast<double>(f->Wert()) : 0.0;
        *slots[i] = w > 0 ? w : 0;
    }
}

void KoerperZeichnen(QObject* Sender)
{
    const KoerperModul* k = AktiverKoerper();
    TPaintBox* box = seite::PaintBox("PaintBoxkoerper");
    // Drawn at once on the box's own image; asking the box for a repaint
    // would come back here through its paint routine.
    if (box && k && k->zeichnen) {
        k->zeichnen(ZeichenZiel(*box, "Arial", FigurSchrift(10)), G.MarkierungNr);
        box->update();
    }
    // Painting never computes. Entering a field does, once the focus has
    // settled, so a message box or a focus move never runs inside a focus
    // or paint event.
    if (Sender == box)
        return;
    const int32_t modul = G.ModulNr;
    fokus::Nachher([Sender, modul] {
        if (G.ModulNr == modul && G.ModulBerechnet == 0)
            KoerperBerechnen(Sender);
    });
}

int KoerperKommastellen()
{
    const TNumEdit* f = Zeile(1);
    return f ? f->Kommastellen() : 3;
}

int KoerperTippStellen(int index)
{
    const seite::GetippteFelder& g = KoerperGetippt();
    return index >= 0 && index < g.Anzahl() && g.Getippt(index) ? g.Stellen(index) : -1;
}

namespace {

// A typed row's own decimals; any other row's the field's.
int ZeilenStellen(int zeile)
{
    const int getippt = KoerperTippStellen(zeile - 1);
    if (getippt >= 0)
        return getippt;
    const TNumEdit* f = Zeile(zeile);
    return std::max(0, f ? f->Kommastellen() : KoerperKommastellen());
}

}  // namespace

std::string KoerperZeilenText(int zeile)
{
    const TNumEdit* f = Zeile(zeile);
    if (!f)
        return {};
    const long double w = KoerperGetippt().Wert(zeile - 1);
    if (KoerperTippStellen(zeile - 1) < 0 || !(w > 0))
        return f->text().toStdString();
    return FormatiereZahl(w, ZeilenStellen(zeile), SystemDezimalTrenner());
}

std::string KoerperZeilenZahl(int zeile, double wert)
{
    return FormatiereZahl(wert, ZeilenStellen(zeile), SystemDezimalTrenner());
}

void KoerperWiderspruchAblehnen(int zeile, double getippt, double berechnet)
{
    // Both values at the decimals the typed one has.
    const auto zahl = [zeile](double v) { return QString::fromStdString(KoerperZeilenZahl(zeile, v)); };
    const std::string label = "LabelKoerper" + std::to_string(zeile);
    const QString text = QString::fromStdString(MeldungText(MeldungId::KoerperWiderspruch, G.Sprache))
                             .arg(QString::fromStdString(seite::Beschriftung(*Form1, label.c_str())), zahl(getippt),
                                  zahl(berechnet));
    Fehlermeldung(text);
    const int zuletzt = KoerperGetippt().Zuletzt();
    KoerperZeileAblehnen(zuletzt >= 0 ? zuletzt : zeile - 1);
}

void KoerperZeileAblehnen(int index)
{
    // Emptying records a change; this input stays checked until the user
    // makes one.
    KoerperGetippt().Leeren(index);
    G.BerechnungAktiv = 1;
    seite::FokusWennSichtbar(QStringLiteral("NumEdit_Koerper%1").arg(index + 1).toLatin1().constData());
}

void KoerperBerechnen(QObject* Sender)
{
    const KoerperModul* k = AktiverKoerper();
    if (!k || !k->pruefen)
        return;
    if (!k->auchMitErgebnis && G.ModulBerechnet == 1)
        return;
    k->pruefen(Sender);
}

void KoerperRechenwegZeigen()
{
    if (G.ModulBerechnet != 1)
        return;
    EingabenSperren();
    // The lock list leaves the last row out; a result locks it too.
    if (TNumEdit* f = Zeile(8))
        f->setReadOnly(true);
    seite::Frei("NumEditKoerperplus1", true);
    seite::Frei("NumEditKoerperplus2", true);
    // A row the user typed keeps its text: the solvers keep every typed
    // value of a set they accept, and the slot behind the row holds it at
    // full precision for a change of the rounding.
    const seite::GetippteFelder& getippt = KoerperGetippt();
    for (const SlotFeld& s : SlotFelder())
        if (TNumEdit* f = seite::Feld(s.feld); f && !f->isHidden()) {
            const int i = getippt.Index(f);
            if (i < 0 || !getippt.Getippt(i))
                f->SetWert(*s.slot);
        }
    if (const KoerperModul* k = AktiverKoerper(); k && k->rechenweg)
        k->rechenweg(G.RechenwegFall);
    for (const char* n : {"NumEdit_Koerper4", "NumEdit_Koerper5", "NumEdit_Koerper6"})
        seite::Entertaste(n, true);
    seite::FokusWennSichtbar("ButtonKoerperNeu");
}

void KoerperWerteLoeschen(QObject* Sender)
{
    for (const SlotFeld& s : SlotFelder())
        *s.slot = 0;
    G.ModulBerechnet = 0;
    G.BerechnungAktiv = 0;
    KoerperGetippt().Vergessen();
    seite::Frei("BitBtnKoerper", false);
    EingabenFreigeben();
    if (TNumEdit* f = Zeile(8))
        f->setReadOnly(false);
    for (const SlotFeld& s : SlotFelder())
        seite::Leere(s.feld);
    // Emptying the fields recorded them as a change; nothing is checked yet.
    G.BerechnungAktiv = 0;
    const KoerperModul* k = AktiverKoerper();
    if (k)
        for (int i = 0; i < 4; ++i)
            seite::Entertaste(QStringLiteral("NumEdit_Koerper%1").arg(i + 4).toLatin1().constData(),
                              k->entertaste[i]);
    if (!seite::HauptSichtbar())
        return;
    // The field that started the clearing is not focused again: its own
    // enter would not run, so nothing would be drawn or checked there.
    if (k && k->fokusNachZeile2 && Sender == Zeile(2))
        FokusZeile(k->fokusNachZeile2);
    else if (Sender != Zeile(1))
        FokusZeile(ZeileSichtbar(1) ? 1 : 2);
    else
        FokusZeile(2);
}

int KoerperMarkierung(int zeile, int modulNr)
{
    const bool p = GruppeP(modulNr);
    switch (zeile) {
    case 1: return 1;
    case 2: return modulNr == 25 ? 6 : (p ? 2 : 1);
    case 3: return p ? 3 : 2;
    case 4: return p ? 4 : 3;
    case 5: return p ? 5 : 4;
    case 6: return modulNr == 25 ? 7 : 6;
    case 7: return modulNr == 25 ? 5 : 7;
    case 8: return 8;
    default: return 0;
    }
}

void KoerperSeiteVerbinden(TForm1* f)
{
    if (auto* box = f->Komp<TPaintBox>(QStringLiteral("PaintBoxkoerper")))
        box->OnPaint = [f, box] { f->PaintBoxkoerperPaint(box); };

    KoerperGetippt().Verbinden(f);
    using Handler = void (TForm1::*)(QObject*);
    static const Handler betreten[] = {
        &TForm1::NumEdit_Koerper1Enter, &TForm1::NumEdit_Koerper2Enter, &TForm1::NumEdit_Koerper3Enter,
        &TForm1::NumEdit_Koerper4Enter, &TForm1::NumEdit_Koerper5Enter, &TForm1::NumEdit_Koerper6Enter,
        &TForm1::NumEdit_Koerper7Enter, &TForm1::NumEdit_Koerper8Enter,
    };
    static const Handler enter[] = {
        nullptr,
        nullptr,
        nullptr,
        &TForm1::NumEdit_Koerper4KeyPress,
        &TForm1::NumEdit_Koerper5KeyPress,
        &TForm1::NumEdit_Koerper6KeyPress,
        &TForm1::NumEdit_Koerper7KeyPress,
        &TForm1::NumEdit_Koerper8KeyPress,
    };
    for (int i = 0; i < 8; ++i) {
        TNumEdit* feld = Zeile(i + 1);
        if (!feld)
            continue;
        feld->OnChange = [f, feld] { f->NumEdit_Koerper1Change(feld); };
        // The mark alone, drawn without computing: after a box it follows
        // the focus while the enter handlers wait.
        fokus::SetMarkierung(feld, [zeile = i + 1] {
            G.MarkierungNr = KoerperMarkierung(zeile, G.ModulNr);
            KoerperZeichnen(seite::PaintBox("PaintBoxkoerper"));
        });
        fokus::SetOnEnter(feld, [f, feld, h = betreten[i]] { (f->*h)(feld); });
        if (enter[i])
            feld->OnEnterTaste = [f, feld, h = enter[i]] { (f->*h)(feld); };
    }
    if (auto* neu = f->Komp<QPushButton>(QStringLiteral("ButtonKoerperNeu"))) {
        QObject::connect(neu, &QPushButton::clicked, f, [f, neu] { f->ButtonKoerperNeuClick(neu); });
        fokus::SetOnEnter(neu, [f, neu] { f->ButtonKoerperNeuEnter(neu); });
    }
}

}  // namespace cf

void TForm1::PaintBoxkoerperPaint(QObject* Sender)
{
    cf::Weiterleiten("KoerperZeichnen", [Sender] { cf::KoerperZeichnen(Sender); });
}

void TForm1::NumEdit_Koerper1Change(QObject*)
{
    cf::Weiterleiten("KoerperEingabeGeaendert", &cf::KoerperEingabeGeaendert);
}

void TForm1::ButtonKoerperNeuClick(QObject* Sender)
{
    cf::Weiterleiten("KoerperWerteLoeschen", [Sender] { cf::KoerperWerteLoeschen(Sender); });
}

void TForm1::ButtonKoerperNeuEnter(QObject* Sender)
{
    cf::G.MarkierungNr = 0;
    cf::Weiterleiten("KoerperZeichnen", [Sender] { cf::KoerperZeichnen(Sender); });
}

void TForm1::NumEdit_Koerper1Enter(QObject* Sender) { cf::FeldBetreten(1, Sender); }
void TForm1::NumEdit_Koerper2Enter(QObject* Sender) { cf::FeldBetreten(2, Sender); }
void TForm1::NumEdit_Koerper3Enter(QObject* Sender) { cf::FeldBetreten(3, Sender); }
void TForm1::NumEdit_Koerper4Enter(QObject* Sender) { cf::FeldBetreten(4, Sender); }
void TForm1::NumEdit_Koerper5Enter(QObject* Sender) { cf::FeldBetreten(5, Sender); }
void TForm1::NumEdit_Koerper6Enter(QObject* Sender) { cf::FeldBetreten(6, Sender); }
void TForm1::NumEdit_Koerper7Enter(QObject* Sender) { cf::FeldBetreten(7, Sender); }
void TForm1::NumEdit_Koerper8Enter(QObject* Sender) { cf::FeldBetreten(8, Sender); }

void TForm1::NumEdit_Koerper4KeyPress(QObject*)
{
    if (cf::OhneEntertaste(4))
        cf::FokusZeile(2);
}

void TForm1::NumEdit_Koerper5KeyPress(QObject*)
{
    if (cf::OhneEntertaste(5))
        cf::FokusZeile(cf::G.ModulNr == cf::ModulPrisma || cf::G.ModulNr == cf::ModulKegel ? 1 : 2);
}

void TForm1::NumEdit_Koerper6KeyPress(QObject*)
{
    if (cf::OhneEntertaste(6))
        cf::FokusZeile(1);
}

void TForm1::NumEdit_Koerper7KeyPress(QObject*)
{
    if (cf::G.ModulNr == cf::ModulKegelstumpf)
        cf::FokusZeile(1);
}

void TForm1::NumEdit_Koerper8KeyPress(QObject*) { cf::FokusZeile(1); }
