// Page "Riemen": set-up, NEW, the three button states, the computation and
// its exits, the enters that mark the dimension drawn in red, the focus rule
// and the paint routine.

#include "app/seiten/kreis_gerade/seite_kreis_gerade.h"

#include "app/fenster/dienste.h"
#include "app/seiten/riemen/seite_riemen.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/zahlen.h"
#include "drawing/kreis_gerade_figur.h"
#include "modules/kreis_gerade.h"
#include "widgets/fokus.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace cf {

using namespace seite;

namespace {

// The normal view: the inputs and the results.
constexpr const char* kEingabeAnsicht[] = {
    "Bevel_Riemen1", "Bevel_Riemen2", "Bevel_Riemen3", "Btn_NeuRiemen", "Num_Riem_D1", "Num_Riem_D2",
    "Num_Riem_L",    "Bevel_P1",      "Bevel_P2",      "Edi_P1",        "Edi_P2",      "Label_Riemen1",
    "Label_Riemen2", "Label_Riemen3", "Label_P1",      "Label_P2"};
// The X/Y view: the centre of D1.
constexpr const char* kXYAnsicht[] = {"Label_Riemen_X", "Label_Riemen_Y", "Bevel_Riemen_X",
                                      "Bevel_Riemen_Y", "Num_Riemen_X",   "Num_Riemen_Y"};

// The points of the result that stands, kept for a new rounding or
// separator to rewrite their texts.
struct Punkte {
    KreisGeradePunkt p1, p2;
};
std::optional<Punkte> g_ergebnis;

// The last P1 setting chosen: the X/Y entry view keeps it, so the points,
// the sketch and the block agree on it while the centre is typed.
bool g_p1Oben = true;

void AnsichtZeigen(bool eingaben)
{
    for (const char* n : kXYAnsicht)
        Zeige(n, !eingaben);
    for (const char* n : kEingabeAnsicht)
        Zeige(n, eingaben);
}

// Disabling the button that holds the focus hands the focus on: the others
// are enabled first, so it goes to one of them.
void KnoepfeSetzen(const char* gesperrt)
{
    const char* andere[2];
    int n = 0;
    for (const char* k : {"Button_P1oben", "Button_P1unten", "But_Riemen_XY"})
        if (qstrcmp(k, gesperrt) != 0)
            andere[n++] = k;
    AnsichtWaehlen(nullptr, nullptr, gesperrt, {andere[0], andere[1], gesperrt});
}

void SkizzeNeu() { Neuzeichnen("PBox_Riemen"); }

// The button's own state, whether or not the page is shown or enabled.
bool Gesperrt(const TForm1& f, const char* knopf)
{
    const QWidget* b = f.Widget(N(knopf));
    return b && b->testAttribute(Qt::WA_ForceDisabled);
}

// The setting "P1 above" without computing: what the set-up does before
// NEW clears the page.
void P1ObenEinstellen()
{
    g_p1Oben = true;
    KnoepfeSetzen("Button_P1oben");
    SkizzeNeu();
    KreisGeradeEingabeZeigen();
}

char ListenTrenner()
{
    if (G.DezimalTrenner == ",")
        return ',';
    if (G.DezimalTrenner == ".")
        return '.';
    return SystemDezimalTrenner();
}

void PunkteSchreiben(const Punkte& p)
{
    const int stellen = ListenKommastellen();
    const char trenner = ListenTrenner();
    if (auto* e = F()->Komp<QLineEdit>(N("Edi_P1")))
        e->setText(QString::fromStdString(KreisGeradePunktText(p.p1, stellen, trenner)));
    if (auto* e = F()->Komp<QLineEdit>(N("Edi_P2")))
        e->setText(QString::fromStdString(KreisGeradePunktText(p.p2, stellen, trenner)));
}

long double Mitte(const char* name) { return Leer(name) ? 0 : Feld(name)->Wert(); }

bool Positiv(const char* name) { return Wert(name) > 0; }

// The exit of the three inputs: compute, lock a result, and go on to NEW
// once all three stand.
void Num_Riem_LChange()
{
    if (G.ModulNr != ModulKreisGerade)
        return;
    KreisGeradeBerechnen();
    if (G.ModulBerechnet == 1)
        EingabenSperren();
    if (Positiv("Num_Riem_D1") && Positiv("Num_Riem_D2") && Positiv("Num_Riem_L"))
        FokusAuf("Btn_NeuRiemen");
}

void PBox_RiemenPaint()
{
    TPaintBox* box = PaintBox("PBox_Riemen");
    if (!box)
        return;
    KreisGeradeSkizze s;
    s.p1Oben = KreisGeradeP1ObenGilt(*F());
    s.d1 = Wert("Num_Riem_D1");
    s.d2 = Wert("Num_Riem_D2");
    s.markierung = G.RiemenEingabeFokus;
    const Zeichenflaeche z = ZeichenZiel(*box, "Times New Roman", FigurSchrift(12));
    KreisGeradeZeichnen(z, s, G.Sprache);
    if (Gesperrt(*F(), "But_Riemen_XY"))
        KreisGeradeAchsenZeichnen(z);
}

}  // namespace

bool KreisGeradeP1ObenGilt(const TForm1& f)
{
    return Gesperrt(f, "Button_P1oben") || (Gesperrt(f, "But_Riemen_XY") && g_p1Oben);
}

// ---- Set-up and NEW -----------------------------------------------------------------

void KreisGeradeEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulKreisGerade, Sender,
                             {// Only the setting: the fields still hold what the module was
                              // left with, which NEW clears at the end of the set-up.
                              [] { P1ObenEinstellen(); },
                              [] {
                                  for (const char* n : kXYAnsicht)
                                      Zeige(n, false);
                                  for (const char* n : {"Num_Riemen_X", "Num_Riemen_Y"})
                                      VorgabeSchreiben(Feld(n), 0);
                              }});
}

void KreisGeradeNeu(QObject*)
{
    for (const char* n : {"Num_Riem_L", "Num_Riem_D1", "Num_Riem_D2", "Edi_P1", "Edi_P2"})
        Leere(n);
    g_ergebnis.reset();
    G.ModulBerechnet = 0;
    EingabenFreigeben();
    // Only a result may be carried: empty tangent points would replace the
    // user's position list with nothing.
    Frei("BitBtnRiemen1", false);
    SkizzeNeu();
    FokusWennSichtbar("Num_Riem_D1");
}

// ---- Setting and view ------------------------------------------------------------------

void KreisGeradeP1Oben()
{
    P1ObenEinstellen();
    KreisGeradeBerechnen();
}

void KreisGeradeP1Unten()
{
    g_p1Oben = false;
    KnoepfeSetzen("Button_P1unten");
    SkizzeNeu();
    KreisGeradeEingabeZeigen();
    KreisGeradeBerechnen();
}

void KreisGeradeXYEinstellen()
{
    KnoepfeSetzen("But_Riemen_XY");
    SkizzeNeu();
    AnsichtZeigen(false);
    FokusWennSichtbar("Num_Riemen_X");
}

void KreisGeradeEingabeZeigen()
{
    const QWidget* neu = F()->Widget(N("Btn_NeuRiemen"));
    if (neu && neu->isHidden())
        AnsichtZeigen(true);
}

// ---- Computation --------------------------------------------------------------------

namespace {

KreisGeradeErgebnis Rechnen()
{
    KreisGeradeEingabe e;
    e.d1 = Feld("Num_Riem_D1")->Wert();
    e.d2 = Feld("Num_Riem_D2")->Wert();
    e.l = Feld("Num_Riem_L")->Wert();
    e.x0 = Mitte("Num_Riemen_X");
    e.y0 = Mitte("Num_Riemen_Y");
    e.p1Oben = KreisGeradeP1ObenGilt(*F());
    return KreisGeradeRechnen(e);
}

void ErgebnisZeigen(const KreisGeradeErgebnis& r)
{
    g_ergebnis = Punkte{r.p1, r.p2};
    PunkteSchreiben(*g_ergebnis);
    G.ModulBerechnet = 1;
    Frei("BitBtnRiemen1", true);
}

// A centre typed beside a result moves its points. A centre so far out that
// the points cannot be shown is refused: the field is emptied (the centre
// there counts as 0) and focused, and the points follow what stands.
void MitteVerlassen(const char* feld)
{
    if (G.ModulNr != ModulKreisGerade || G.ModulBerechnet != 1)
        return;
    if (const KreisGeradeErgebnis r = Rechnen(); r.ausgang == Ausgang::Berechnet) {
        ErgebnisZeigen(r);
        return;
    }
    RiemenFehlermeldung();
    Leere(feld);
    FokusWennSichtbar(feld);
    if (const KreisGeradeErgebnis r = Rechnen(); r.ausgang == Ausgang::Berechnet)
        ErgebnisZeigen(r);
}

}  // namespace

void KreisGeradeBerechnen()
{
    const KreisGeradeErgebnis r = Rechnen();
    if (r.ausgang == Ausgang::Nichts)
        return;
    if (r.ausgang != Ausgang::Berechnet) {
        // The older result texts stay, and so does whether a result stands.
        RiemenFehlermeldung();
        Leere("Num_Riem_L");
        FokusAuf("Num_Riem_L");
        return;
    }
    ErgebnisZeigen(r);
}

void KreisGeradeErgebnisAuffrischen()
{
    if (G.ModulBerechnet == 1 && g_ergebnis)
        PunkteSchreiben(*g_ergebnis);
}

// ---- Binding ----------------------------------------------------------------------------

void KreisGeradeSeiteVerbinden(TForm1* f)
{
    if (auto* b = f->Komp<TPaintBox>(N("PBox_Riemen")))
        b->OnPaint = [] { PBox_RiemenPaint(); };
    struct Marke {
        const char* feld;
        int nr;
    };
    static constexpr Marke kMarken[] = {{"Num_Riem_D1", 1}, {"Num_Riem_D2", 2}, {"Num_Riem_L", 3}};
    for (const Marke& m : kMarken)
        if (TNumEdit* e = Feld(m.feld)) {
            fokus::SetMarkierung(e, [&m] {
                G.RiemenEingabeFokus = m.nr;
                SkizzeNeu();
            });
            fokus::SetOnExit(e, [] { Num_Riem_LChange(); });
        }
    for (const char* n : {"Num_Riemen_X", "Num_Riemen_Y"})
        if (TNumEdit* e = Feld(n))
            fokus::SetOnExit(e, [n] { MitteVerlassen(n); });
    if (TNumEdit* e = Feld("Num_Riem_L"))
        e->OnEnterTaste = [] {
            RiemenFokusRegel("Num_Riem_D1", "Num_Riem_D2", "Num_Riem_L", "Num_Riem_D1", "Btn_NeuRiemen");
        };
    struct Knopf {
        const char* name;
        void (*befehl)();
    };
    static constexpr Knopf kKnoepfe[] = {{"Button_P1oben", &KreisGeradeP1Oben},
                                         {"Button_P1unten", &KreisGeradeP1Unten},
                                         {"But_Riemen_XY", &KreisGeradeXYEinstellen}};
    for (const Knopf& k : kKnoepfe)
        if (auto* b = f->Komp<QPushButton>(N(k.name)))
            QObject::connect(b, &QPushButton::clicked, f, [&k] { k.befehl(); });
    if (auto* b = f->Komp<QPushButton>(N("Btn_NeuRiemen"))) {
        QObject::connect(b, &QPushButton::clicked, f, [b] { KreisGeradeNeu(b); });
        fokus::SetOnEnter(b, [] { Btn_NeuRiemenEnter(); });
    }
}

}  // namespace cf
