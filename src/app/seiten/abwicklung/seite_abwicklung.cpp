// Page "Zylinderabwicklung": the cylindrical development's handlers, views,
// list writer and paint routines.

#include "app/seiten/abwicklung/seite_abwicklung.h"

#include "app/fenster/dienste.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/seite_liste_intern.h"
#include "core/winkel.h"
#include "drawing/abwicklung_figur.h"
#include "modules/abwicklung.h"
#include "modules/koordinatenliste.h"
#include "widgets/kleinwidgets.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace cf::liste;

namespace cf {

namespace {

// D and U, each typed or derived from the other: every computation starts
// from what the user typed, so a derived value is never read back rounded.
enum { kD = 0, kU = 1 };

seite::GetippteFelder& Getippt()
{
    static seite::GetippteFelder felder({"NumEdit_Abwik_D", "NumEdit_Abwik_Umfang"});
    return felder;
}

bool GrosseAnsichtZeigt() { return InnereSeiteIst("NotebookAbwicklung", "Grafik"); }

bool KleineSeiteZeigt(const char* seite)
{
    return InnereSeiteIst("NotebookAbwicklung", "Eingabe_Abwicklung") &&
           InnereSeiteIst("Notebook_Klein_abwicklung", seite);
}

void Ansicht(const char* notebook, const char* seite, const char* eigener)
{
    AnsichtWaehlen(notebook, seite, eigener, {"Button_AbwicklungZeigen", "Button_Text_Abwik", "Button_Grafik_Abwik"});
}

double AlphaGrad() { return GonInGrad(Wert("NumEdit_Abwik_Alpha"), Vollkreis360()); }
double ChiGrad() { return GonInGrad(Wert("Num_ChiAbwik"), Vollkreis360()); }
int Teilung() { return AnzahlAusWert(Wert("NumEdit_Abwik_Teilung")); }

// A typed division count beyond its limits gives no development.
bool TeilungErlaubt()
{
    const TNumEdit* t = Feld("NumEdit_Abwik_Teilung");
    return !t || !t->Getippt() || ImBereich(Wert("NumEdit_Abwik_Teilung"), AbwicklungTeilungGrenzen());
}

// The diameter at full precision: the typed one, or the one the last result
// derived from a typed circumference; the field's rounded text only when
// neither stands.
double Durchmesser()
{
    if (Getippt().Getippt(kD))
        return static_cast<double>(Getippt().Wert(kD));
    if (Getippt().Abgeleitet(kD) && G.AbwicklungD > 0)
        return G.AbwicklungD;
    return Wert("NumEdit_Abwik_D");
}

// A start angle beyond its limits gives no list either.
bool ChiErlaubt()
{
    return Leer("Num_ChiAbwik") || ImBereich(Wert("Num_ChiAbwik"), AbwicklungChiGrenzen(Vollkreis360()));
}

bool Erlaubt() { return TeilungErlaubt() && ChiErlaubt(); }

void ListeSchreiben()
{
    if (!Erlaubt()) {
        MemoSchreiben("Memo_Abwik", {});
        return;
    }
    // A typed circumference is the sheet's length, beside a typed diameter
    // too: the last point lies where the circumference shown says.
    const double umfang = Getippt().Getippt(kU) ? static_cast<double>(Getippt().Wert(kU)) : 0;
    AbwicklungKoordinatenListe(Teilung(), Durchmesser() / 2, AlphaGrad(), ChiGrad(), umfang);
}

// The typed field refused: emptied, focused; no result, nothing to carry.
void Verweigern(const AbwicklungErgebnis& r)
{
    const int feld = r.umfangLeeren ? kU : kD;
    Getippt().AbgeleiteteLeeren();
    Getippt().Leeren(feld);
    AbwicklungSpeicherLeeren();
    Leere("NumEdit_Abwik_Hoehe");
    Frei("NumEdit_Abwik_Hoehe", false);
    Frei("BitBtnAB_in_pos", false);
    Melden(r.meldung);
    FokusWennSichtbar(Getippt().Name(feld));
}

// The development from the fields (AbwicklungBerechnen of the module).
// 'fokusFrei' is false while the division count is being typed: the focus
// must not leave the field between two keys.
void AbwicklungSeiteBerechnen(bool fokusFrei)
{
    if (G.ModulNr != ModulAbwicklung)
        return;
    const seite::GetippteFelder& g = Getippt();
    AbwicklungEingabe e;
    e.d = static_cast<double>(g.Wert(kD));
    e.umfang = static_cast<double>(g.Wert(kU));
    e.alpha = Wert("NumEdit_Abwik_Alpha");
    e.teilung = TeilungErlaubt() ? Wert("NumEdit_Abwik_Teilung") : 0;
    e.vollkreis360 = Vollkreis360();
    e.umfangZuletzt = g.Zuletzt() == kU;
    if (const TNumEdit* d = Feld("NumEdit_Abwik_D"))
        e.kommastellen = d->Kommastellen();
    if (const TNumEdit* u = Feld("NumEdit_Abwik_Umfang"))
        e.kommastellen = std::min(e.kommastellen, u->Kommastellen());
    if (g.Getippt(kD))
        e.stellenD = g.Stellen(kD);
    if (g.Getippt(kU))
        e.stellenU = g.Stellen(kU);
    const AbwicklungErgebnis r = AbwicklungBerechnen(e);
    if (r.ausgang == Ausgang::Meldung) {
        Verweigern(r);
        return;
    }
    if (r.ausgang == Ausgang::Berechnet) {
        G.AbwicklungD = r.d;
        G.AbwicklungAlpha = r.alphaGrad;
        G.AbwicklungHoehe = r.hoehe;
        G.AbwicklungUmfang = r.umfang;
        Setzen("NumEdit_Abwik_Hoehe", r.hoehe);
        // Only the side the user did not type shows the derived value.
        if (!g.Getippt(kU))
            Getippt().Ableiten(kU, r.umfang);
        if (!g.Getippt(kD))
            Getippt().Ableiten(kD, r.d);
        EingabenSperren();
        // The height is a result only: it takes no typing before a result,
        // and with one it stands locked with the inputs.
        Frei("NumEdit_Abwik_Hoehe", true);
        // Only a result may be carried: an empty development would replace
        // the user's position list with nothing, and a refused division
        // count or start angle with points that are not asked for.
        Frei("BitBtnAB_in_pos", Erlaubt());
    }
    if (!Erlaubt())
        Frei("BitBtnAB_in_pos", false);
    if (e.alpha < 0)
        return;
    AbwicklungAnsichtAuffrischen();
    if (fokusFrei && Wert("NumEdit_Abwik_D") > 0 && Wert("NumEdit_Abwik_Umfang") > 0 && KleineSeiteZeigt("Grafik"))
        FokusWennSichtbar("Button_Neu_Abwik");
}

// Diameter and circumference: 0 empties the field, a positive value below
// 0.001 is refused; the compute check follows in every case.
void LaengeVerlassen(const char* feld, LaengenPruefung (*pruefen)(double, bool))
{
    const LaengenPruefung p = pruefen(Wert(feld), Leer(feld));
    if (p.leeren)
        Getippt().Leeren(Getippt().Index(Feld(feld)));
    if (p.meldung != MeldungId::Keine) {
        Melden(p.meldung);
        FokusWennSichtbar(feld);
    }
    Check_Abwicklung();
}

void NumEdit_Abwik_AlphaExit()
{
    const MeldungId m = AbwicklungAlphaPruefen(Wert("NumEdit_Abwik_Alpha"), Leer("NumEdit_Abwik_Alpha"),
                                               Vollkreis360());
    if (m != MeldungId::Keine) {
        Melden(m);
        Leere("NumEdit_Abwik_Alpha");
        FokusWennSichtbar("NumEdit_Abwik_Alpha");
        return;
    }
    Check_Abwicklung();
}

void TeilungAbweisen()
{
    GrenzeMelden("NumEdit_Abwik_Teilung", MeldungId::AbwicklungTeilungAusserhalb, AbwicklungTeilungGrenzen(), false);
}

void NumEdit_Abwik_TeilungExit()
{
    if (G.ModulNr != ModulAbwicklung)
        return;
    // Only an emptied count takes the lowest one; a typed count beyond the
    // limits is refused and kept for the user to correct.
    if (Leer("NumEdit_Abwik_Teilung"))
        Setzen("NumEdit_Abwik_Teilung", AbwicklungTeilungGrenzen().unten);
    Check_Abwicklung();
    if (!TeilungErlaubt()) {
        TeilungAbweisen();
        return;
    }
    if (!HatFokus("Button_Neu_Abwik"))
        FokusWennSichtbar("NumEdit_Abwik_D");
}

// The start angle shows in the help sketch and moves every point of the list.
void ChiGeaendert()
{
    Neuzeichnen("PaintBoxZyAbwik");
    AbwicklungAnsichtAuffrischen();
}

void Num_ChiAbwikExit()
{
    ChiGeaendert();
    if (!ChiErlaubt()) {
        Check_Abwicklung();
        GrenzeMelden("Num_ChiAbwik", MeldungId::ChiAusserhalb, AbwicklungChiGrenzen(Vollkreis360()), true);
        return;
    }
    // A corrected start angle beside a standing development: it may be
    // carried again.
    if (G.AbwicklungUmfang > 0 && TeilungErlaubt())
        Frei("BitBtnAB_in_pos", true);
}

void SpinTeilung(bool hoch)
{
    if (!Leer("NumEdit_Abwik_Teilung") && !TeilungErlaubt()) {
        TeilungAbweisen();
        return;
    }
    Setzen("NumEdit_Abwik_Teilung", SpinSchritt(Wert("NumEdit_Abwik_Teilung"), hoch, AbwicklungTeilungGrenzen()));
}

void SpinChi(bool hoch)
{
    if (!ChiErlaubt()) {
        GrenzeMelden("Num_ChiAbwik", MeldungId::ChiAusserhalb, AbwicklungChiGrenzen(Vollkreis360()), true);
        return;
    }
    Setzen("Num_ChiAbwik", SpinSchritt(Wert("Num_ChiAbwik"), hoch, AbwicklungChiGrenzen(Vollkreis360())));
}

}  // namespace

// ---- Compute check ---------------------------------------------------------------

void AbwicklungGetipptVergessen() { Getippt().Vergessen(); }

void AbwicklungAnsichtAuffrischen()
{
    if (GrosseAnsichtZeigt())
        Neuzeichnen("PaintBoxZeichneAbwicklung");
    if (KleineSeiteZeigt("Text") && Wert("NumEdit_Abwik_D") > 0 && Wert("NumEdit_Abwik_Umfang") > 0)
        ListeSchreiben();
}

void Check_Abwicklung() { AbwicklungSeiteBerechnen(true); }

void AbwicklungVorgabenStattAbweisung()
{
    // A refused division count or start angle is not left behind for the
    // next task: the values a fresh page shows.
    if (!TeilungErlaubt())
        Setzen("NumEdit_Abwik_Teilung", 16);
    if (!ChiErlaubt())
        Setzen("Num_ChiAbwik", AbwicklungChiStandard(Vollkreis360()));
}

// ---- Views -----------------------------------------------------------------------

void AbwicklungZeigen()
{
    if (Leer("NumEdit_Abwik_Alpha")) {
        Melden(MeldungId::AbwicklungAlphaFehlt);
        FokusWennSichtbar("NumEdit_Abwik_Alpha");
        return;
    }
    Form1->AllesMakieren1->setVisible(false);
    Ansicht("NotebookAbwicklung", "Grafik", "Button_AbwicklungZeigen");
    Zeige("Button_Neu_Abwik", false);
    Neuzeichnen("PaintBoxZeichneAbwicklung");
    FokusWennSichtbar("Button_Text_Abwik");
}

void AbwicklungTextZeigen()
{
    Form1->AllesMakieren1->setVisible(true);
    Zeige("Button_Neu_Abwik", true);
    Leere("Memo_Abwik");
    InnereSeite("NotebookAbwicklung", "Eingabe_Abwicklung");
    Ansicht("Notebook_Klein_abwicklung", "Text", "Button_Text_Abwik");
    // The height belongs to the list's heading values; it is written only
    // where it has a value (a diameter, a cut angle below a right angle).
    const double d = Durchmesser();
    const double alpha = AlphaGrad();
    if (d > 0 && alpha > 0 && alpha < 90.0)
        if (const double h = TanGradMalWert(d, alpha); std::isfinite(h))
            Setzen("NumEdit_Abwik_Hoehe", h);
    ListeSchreiben();
    FokusWennSichtbar("Button_Grafik_Abwik");
}

void AbwicklungGrafikZeigen()
{
    Form1->AllesMakieren1->setVisible(false);
    Zeige("Button_Neu_Abwik", true);
    InnereSeite("NotebookAbwicklung", "Eingabe_Abwicklung");
    Ansicht("Notebook_Klein_abwicklung", "Grafik", "Button_Grafik_Abwik");
    Neuzeichnen("PaintBoxZyAbwik");
    FokusWennSichtbar("Button_AbwicklungZeigen");
}

void AbwicklungKoordinatenListe(int Teilung, double Radius, double Alpha, double Chi, double Umfang)
{
    if (!(Wert("NumEdit_Abwik_D") > 0) || !(Wert("NumEdit_Abwik_Alpha") > 0))
        return;
    const ListenFormat format = ListenFormatAktuell(ListenKommastellen(), Gewaehlt("RadioButton_Abwik_Ein"));
    MemoSchreiben("Memo_Abwik", AbwicklungListenZeilen(Teilung, Radius, Alpha, Chi, format, Umfang));
}

// ---- Paint routines ----------------------------------------------------------------

void Paint_Abwicklung()
{
    TPaintBox* box = PaintBox("PaintBoxZeichneAbwicklung");
    if (!box)
        return;
    AbwicklungFigurEingabe e;
    e.teilung = Wert("NumEdit_Abwik_Teilung");
    e.alpha = Wert("NumEdit_Abwik_Alpha");
    e.chi = Wert("Num_ChiAbwik");
    e.vollkreis360 = Vollkreis360();
    ZeichneAbwicklung(ZeichenZiel(*box, "Arial", FigurSchrift(12)), e);
}

void Paint_HelpAbwiklung()
{
    TPaintBox* box = PaintBox("PaintBoxZyAbwik");
    if (!box)
        return;
    AbwicklungHilfeEingabe e;
    e.chi = Wert("Num_ChiAbwik");
    e.vollkreis360 = Vollkreis360();
    e.sprache = G.Sprache;
    ZeichneAbwicklungHilfe(ZeichenZiel(*box, "Times New Roman", FigurSchrift(12)), e);
}

void AbwicklungVollkreisGewechselt(bool alt360, bool neu360)
{
    if (TNumEdit* chi = Feld("Num_ChiAbwik"); chi && !chi->text().isEmpty())
        chi->SetWert(WinkelEinheitWechseln(static_cast<double>(chi->Wert()), alt360, neu360));
}

// ---- Binding ---------------------------------------------------------------------

void AbwicklungSeiteVerbinden(TForm1* f)
{
    Getippt().Verbinden(f);
    if (auto* b = f->Komp<TPaintBox>(N("PaintBoxZeichneAbwicklung")))
        b->OnPaint = [] { Paint_Abwicklung(); };
    if (auto* b = f->Komp<TPaintBox>(N("PaintBoxZyAbwik")))
        b->OnPaint = [] { Paint_HelpAbwiklung(); };

    if (TNumEdit* d = Feld("NumEdit_Abwik_D"))
        fokus::SetOnExit(d, [] { LaengeVerlassen("NumEdit_Abwik_D", &AbwicklungDurchmesserPruefen); });
    if (TNumEdit* u = Feld("NumEdit_Abwik_Umfang"))
        fokus::SetOnExit(u, [] { LaengeVerlassen("NumEdit_Abwik_Umfang", &AbwicklungUmfangPruefen); });
    // The diameter and the circumference give each other: with one of them
    // typed, Return passes the other over to the next field that waits.
    if (TNumEdit* d = Feld("NumEdit_Abwik_D"))
        fokus::SetWartet(d, [] { return Leer("NumEdit_Abwik_Umfang"); });
    if (TNumEdit* u = Feld("NumEdit_Abwik_Umfang"))
        fokus::SetWartet(u, [] { return Leer("NumEdit_Abwik_D"); });
    if (TNumEdit* a = Feld("NumEdit_Abwik_Alpha"))
        fokus::SetOnExit(a, [] { NumEdit_Abwik_AlphaExit(); });
    if (TNumEdit* t = Feld("NumEdit_Abwik_Teilung")) {
        t->OnChange = [] { AbwicklungSeiteBerechnen(false); };
        fokus::SetOnExit(t, [] { NumEdit_Abwik_TeilungExit(); });
    }
    if (TNumEdit* c = Feld("Num_ChiAbwik")) {
        c->OnChange = [] { ChiGeaendert(); };
        fokus::SetOnExit(c, [] { Num_ChiAbwikExit(); });
    }

    if (auto* s = f->Komp<TSpinButton>(N("SpinButton_Abwik_Teilung"))) {
        s->OnUpClick = [] { SpinTeilung(true); };
        s->OnDownClick = [] { SpinTeilung(false); };
    }
    if (auto* s = f->Komp<TSpinButton>(N("Spin_ChiAbwik"))) {
        s->OnUpClick = [] { SpinChi(true); };
        s->OnDownClick = [] { SpinChi(false); };
    }
    for (const char* n : {"RadioButton_Abwik_Ein", "RadioButton_Abwik_Aus"})
        if (auto* r = f->Komp<TRadioButton>(N(n)))
            r->OnClick = [f, r] { f->Button_Text_AbwikClick(r); };
}

}  // namespace cf

// ---- Run-time buttons ----------------------------------------------------------------

void TForm1::Button_Neu_AbwikClick(QObject*)
{
    cf::AbwicklungGetipptVergessen();
    cf::AbwicklungVorgabenStattAbweisung();
    Leeren(QStringLiteral("Memo_Abwik"));
    cf::EingabenFreigeben();
    for (const char* n : {"NumEdit_Abwik_D", "NumEdit_Abwik_Alpha", "NumEdit_Abwik_Hoehe", "NumEdit_Abwik_Umfang"})
        Leeren(QString::fromLatin1(n));
    Freigeben(QStringLiteral("NumEdit_Abwik_Hoehe"), false);
    // The stored result goes with the fields (a later rounding change would
    // write it back), and nothing is left to carry to the position list. The
    // start angle stays as the user set it.
    cf::AbwicklungSpeicherLeeren();
    Freigeben(QStringLiteral("BitBtnAB_in_pos"), false);
    cf::liste::Neuzeichnen("PaintBoxZyAbwik");
    cf::liste::FokusWennSichtbar("NumEdit_Abwik_D");
}

void TForm1::Button_AbwicklungZeigenClick(QObject*) { cf::AbwicklungZeigen(); }
void TForm1::Button_Text_AbwikClick(QObject*) { cf::AbwicklungTextZeigen(); }
void TForm1::Button_Grafik_AbwikClick(QObject*) { cf::AbwicklungGrafikZeigen(); }
