// What the print form needs of page "N_Eck": the regular polygon's and the
// ellipse's list renewed before a print, and the page's values.

#include "app/fenster/druck_anbindung.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "modules/koordinatenliste.h"
#include "widgets/numedit.h"

#include <QToolButton>

namespace cf {

using namespace druckseite;
using seite::Beschriftung;
using seite::MemoZeilen;
using seite::N;
using seite::Vollkreis360;

namespace {

// Counter-clockwise (G3) while its speed button is down.
uint8_t G3Richtung(const TForm1& f)
{
    const auto* b = f.Komp<QToolButton>(N("SpeedB_G3"));
    return b && b->isChecked() ? 1 : 0;
}

}  // namespace

void N_EckDruckVorbereiten(TForm1& f, int)
{
    const double D = Wert(f, "Num_nDurchmesser");
    if (!ErgebnisSteht(G.N_EckDurchmesser) || !(D > 0))
        return;
    // A derived diameter goes in unrounded, as on the page.
    N_EckKoordinatenListe(G3Richtung(f), Wert(f, "Num_nAnzahl"), GonInGrad(Wert(f, "Num_nChi")),
                          static_cast<double>(seite::ErgebnisWert(f, "Num_nDurchmesser", G.N_EckDurchmesser)),
                          Wert(f, "NumEdit_nXmitte"), Wert(f, "NumEdit_nYmitte"));
}

void EllipseDruckVorbereiten(TForm1& f, int variante)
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
    EllipseKoordinatenListe(G3Richtung(f), Wert(f, "Num_nAnzahl"), GonInGrad(Wert(f, "Num_nChi")),
                            static_cast<double>(seite::ErgebnisWert(f, "Num_nInnkreis", G.N_EckInnkreis)),
                            static_cast<double>(seite::ErgebnisWert(f, "Num_nAlpha", G.N_EckAlpha)),
                            Wert(f, "NumEdit_nXmitte"), Wert(f, "NumEdit_nYmitte"));
}

void N_EckDruckSammeln(const TForm1& f, DruckDaten& d)
{
    N_EckDruck& e = d.nEck;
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
}

void EllipseDruckSammeln(const TForm1& f, DruckDaten& d)
{
    EllipseDruck& e = d.ellipse;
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
}

}  // namespace cf
