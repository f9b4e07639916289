#include "app/fenster/druck_anbindung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/optionen_fenster.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "help/hh.h"
#include "modules/koordinatenliste.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace cf {

namespace {

using cf::seite::N;

using seite::Beschriftung;
using seite::MemoZeilen;

FeldStand Feld(const TForm1& f, const char* name) { return seite::FeldStandLesen(f, name); }

double Wert(const TForm1& f, const char* name) { return static_cast<double>(Feld(f, name).Wert); }

// Counter-clockwise (G3) while its speed button is down.
uint8_t G3Richtung(const TForm1& f)
{
    const auto* b = f.Komp<QToolButton>(N("SpeedB_G3"));
    return b && b->isChecked() ? 1 : 0;
}

bool HauptseiteZeigt(const TForm1& f, const char* seite)
{
    return f.NotebookHaupt && f.NotebookHaupt->isVisible() && f.NotebookHaupt->ActivePage() == N(seite);
}

bool Vollkreis360() { return G.Vollkreis360Aktiv != 0; }

// A result of the regular polygon or the bolt circle stands: the module says
// so, or its computed diameter is kept.
bool ErgebnisSteht(double gespeicherterDurchmesser)
{
    return G.ModulBerechnet == 1 || gespeicherterDurchmesser != 0;
}

// ---------------------------------------------------------------- before a print
void N_EckVorbereiten(TForm1& f)
{
    const double D = Wert(f, "Num_nDurchmesser");
    if (!ErgebnisSteht(G.N_EckDurchmesser) || !(D > 0))
        return;
    N_EckKoordinatenListe(G3Richtung(f), Wert(f, "Num_nAnzahl"), GonInGrad(Wert(f, "Num_nChi")), D,
                          Wert(f, "NumEdit_nXmitte"), Wert(f, "NumEdit_nYmitte"));
}

void LochkreisVorbereiten(TForm1& f)
{
    const double D = Wert(f, "Num_GL_D");
    if (!ErgebnisSteht(G.LochkreisD) || !(D > 0))
        return;
    LochkreisKoordinatenListe(Wert(f, "Num_GL_Anzahl"), GonInGrad(Wert(f, "Num_GL_Chi")), D,
                              Wert(f, "NumEdit_GL_X"), Wert(f, "NumEdit_GL_Y"));
}

void AbwicklungVorbereiten(TForm1& f, int variante)
{
    // The full-size template prints no list.
    if (variante == Vollformat)
        return;
    // Both angles in degrees, as the text view passes them; the writer itself
    // leaves the list alone without a diameter and a cut angle.
    AbwicklungKoordinatenListe(AnzahlAusWert(Wert(f, "NumEdit_Abwik_Teilung")), Wert(f, "NumEdit_Abwik_D") / 2,
                               GonInGrad(Wert(f, "NumEdit_Abwik_Alpha")), GonInGrad(Wert(f, "Num_ChiAbwik")));
}

void EllipseVorbereiten(TForm1& f, int variante)
{
    if (variante != MitKoordinaten)
        return;
    // SetWert changes a field only for a new value: an empty centre or start
    // angle stays empty (its value is 0 already), an empty count shows 360.
    for (const char* name : {"NumEdit_nXmitte", "NumEdit_nYmitte", "Num_nChi"})
        if (TNumEdit* e = f.Num(N(name)); e && e->text().isEmpty())
            e->SetWert(0);
    if (TNumEdit* e = f.Num(N("Num_nAnzahl")); e && e->text().isEmpty())
        e->SetWert(360);
    const double D = Wert(f, "Num_nInnkreis");
    const double d = Wert(f, "Num_nAlpha");
    if (!(D > 0) || !(d > 0))
        return;
    EllipseKoordinatenListe(G3Richtung(f), Wert(f, "Num_nAnzahl"), GonInGrad(Wert(f, "Num_nChi")), D, d,
                            Wert(f, "NumEdit_nXmitte"), Wert(f, "NumEdit_nYmitte"));
}

void Vorbereiten(TForm1& f, const DruckAnfrage& a)
{
    switch (a.modulNr) {
    case 1: N_EckVorbereiten(f); break;
    case 2: LochkreisVorbereiten(f); break;
    case 3: AbwicklungVorbereiten(f, a.variante); break;
    case 24: EllipseVorbereiten(f, a.variante); break;
    default: break;
    }
}

// ---------------------------------------------------------------- gathering
N_EckDruck N_EckSammeln(const TForm1& f)
{
    N_EckDruck e;
    e.Label_nek_D = Beschriftung(f, "Label_nek_D");
    e.Label_nek_1 = Beschriftung(f, "Label_nek_1");
    e.Label_nek_2 = Beschriftung(f, "Label_nek_2");
    e.Label_nek_3 = Beschriftung(f, "Label_nek_3");
    e.Label_nek_4 = Beschriftung(f, "Label_nek_4");
    e.Num_nDurchmesser = Feld(f, "Num_nDurchmesser");
    e.Num_nInnkreis = Feld(f, "Num_nInnkreis");
    e.Num_nAlpha = Feld(f, "Num_nAlpha");
    e.Num_nSehne = Feld(f, "Num_nSehne");
    e.Num_nFlaeche = Feld(f, "Num_nFlaeche");
    e.Num_nChi = Feld(f, "Num_nChi");
    e.Num_nAnzahl = Feld(f, "Num_nAnzahl");
    e.Memo1 = MemoZeilen(f, "Memo1");
    e.figur.anzahl = static_cast<double>(e.Num_nAnzahl.Wert);
    e.figur.chi = static_cast<double>(e.Num_nChi.Wert);
    e.figur.chiLeer = e.Num_nChi.Text.empty();
    e.figur.vollkreis360 = Vollkreis360();
    e.figur.seiteSichtbar = HauptseiteZeigt(f, "N_Eck");
    return e;
}

LochkreisDruck LochkreisSammeln(const TForm1& f)
{
    LochkreisDruck e;
    e.Label15 = Beschriftung(f, "Label15");
    e.Label_GL_Alpha = Beschriftung(f, "Label_GL_Alpha");
    e.Num_GL_D = Feld(f, "Num_GL_D");
    e.Num_GL_Alpha = Feld(f, "Num_GL_Alpha");
    e.Num_GL_Chi = Feld(f, "Num_GL_Chi");
    e.Num_GL_Anzahl = Feld(f, "Num_GL_Anzahl");
    e.Memo_GL = MemoZeilen(f, "Memo_GL");
    e.figur.anzahl = static_cast<double>(e.Num_GL_Anzahl.Wert);
    e.figur.chi = static_cast<double>(e.Num_GL_Chi.Wert);
    e.figur.vollkreis360 = Vollkreis360();
    e.figur.seiteSichtbar = HauptseiteZeigt(f, "Lochkreis");
    return e;
}

AbwicklungDruck AbwicklungSammeln(const TForm1& f)
{
    AbwicklungDruck e;
    e.Label7 = Beschriftung(f, "Label7");
    e.Label6 = Beschriftung(f, "Label6");
    e.Label_Abwik_Hoehe = Beschriftung(f, "Label_Abwik_Hoehe");
    e.Label4 = Beschriftung(f, "Label4");
    e.NumEdit_Abwik_D = Feld(f, "NumEdit_Abwik_D");
    e.NumEdit_Abwik_Alpha = Feld(f, "NumEdit_Abwik_Alpha");
    e.NumEdit_Abwik_Umfang = Feld(f, "NumEdit_Abwik_Umfang");
    e.NumEdit_Abwik_Hoehe = Feld(f, "NumEdit_Abwik_Hoehe");
    e.NumEdit_Abwik_Teilung = Feld(f, "NumEdit_Abwik_Teilung");
    e.Num_ChiAbwik = Feld(f, "Num_ChiAbwik");
    e.Memo_Abwik = MemoZeilen(f, "Memo_Abwik");
    return e;
}

EllipseDruck EllipseSammeln(const TForm1& f)
{
    EllipseDruck e;
    e.Label_elly1 = Beschriftung(f, "Label_elly1");
    e.Label_elly2 = Beschriftung(f, "Label_elly2");
    e.Label_elly3 = Beschriftung(f, "Label_elly3");
    e.Label_nek_4 = Beschriftung(f, "Label_nek_4");
    e.Num_nInnkreis = Feld(f, "Num_nInnkreis");
    e.Num_nAlpha = Feld(f, "Num_nAlpha");
    e.Num_nSehne = Feld(f, "Num_nSehne");
    e.Num_nFlaeche = Feld(f, "Num_nFlaeche");
    e.Num_nChi = Feld(f, "Num_nChi");
    e.Memo1 = MemoZeilen(f, "Memo1");
    return e;
}

}  // namespace

DruckDaten DruckDatenSammeln(TForm1& fenster, const DruckAnfrage& anfrage)
{
    if (anfrage.anlass == DruckAnlass::Drucken)
        Vorbereiten(fenster, anfrage);
    DruckDaten d;
    const QWidget* druckSeite = fenster.Widget(N("NotebookDruck"));
    d.NotebookDruckSichtbar = druckSeite && !druckSeite->isHidden();
    d.Memo_BeZeilen = MemoZeilen(fenster, "Memo_Be").size();
    d.nEck = N_EckSammeln(fenster);
    d.lochkreis = LochkreisSammeln(fenster);
    d.abwicklung = AbwicklungSammeln(fenster);
    d.ellipse = EllipseSammeln(fenster);
    return d;
}

void DruckFormVerbinden(TForm2* form)
{
    if (!form)
        return;
    form->datenQuelle = [](const DruckAnfrage& a) -> DruckDaten {
        return Form1 ? DruckDatenSammeln(*Form1, a) : DruckDaten{};
    };
    form->druckModul = [](int32_t modulNr) -> const DruckModul* {
        static const struct {
            int32_t nr;
            const DruckModul* zeile;
        } kDruckZeilen[] = {
            {1, &DruckN_Eck},
            {2, &DruckLochkreis},
            {3, &DruckAbwicklung},
            {5, &DruckKreis},
            {6, &DruckKreisring},
            {7, &DruckRechteck},
            {8, &DruckParallelogramm},
            {9, &DruckRechtwinkligesDreieck},
            {10, &DruckBeliebigesDreieck},
            {11, &DruckKreisabschnitt},
            {12, &DruckPrisma},
            {13, &DruckZylinder},
            {14, &DruckHohlzylinder},
            {15, &DruckPyramide},
            {16, &DruckKegel},
            {17, &DruckKugel},
            {18, &DruckEinheitenumrechnung},
            {20, &DruckBeliebigesN_Eck},
            {21, &DruckKreisGerade},
            {23, &DruckTrapez},
            {24, &DruckEllipse},
            {25, &DruckKegelstumpf},
            {26, &DruckPyramidenstumpf},
            {27, &DruckRiemen},
        };
        for (const auto& z : kDruckZeilen)
            if (z.nr == modulNr)
                return z.zeile;
        return nullptr;
    };
    form->hilfeAnfordern = [](int kontext) { HilfeKontextAnfordern(kontext); };
    form->tastenGeaendert = [] { TastenMenueBeschriften(); };
}

}  // namespace cf
