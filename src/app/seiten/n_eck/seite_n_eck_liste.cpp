// Page "N_Eck": the coordinate lists of the regular polygon and the ellipse
// in Memo1, and the text view that shows them.

#include "app/seiten/n_eck/seite_n_eck.h"
#include "app/seiten/n_eck/seite_n_eck_intern.h"

#include "app/fenster/dienste.h"
#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "modules/koordinatenliste.h"
#include "widgets/kleinwidgets.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace cf {

using namespace n_eck;

namespace {

ListenFormat SeitenFormat()
{
    return ListenFormatAktuell(ListenKommastellen(), Gewaehlt("RadioButton2"),
                               AchsBuchstabe(KomboText("ComboBox_X_achse"), 'X'),
                               AchsBuchstabe(KomboText("ComboBox_Y_achse"), 'Y'));
}

// SpeedB_G3 down: counterclockwise (1), else clockwise (0).
unsigned char Richtung() { return Gewaehlt("SpeedB_G3") ? 1 : 0; }

// An empty centre field counts as 0 and shows it, so the list and the
// fields agree.
void MitteVorbelegen()
{
    for (const char* n : {"NumEdit_nXmitte", "NumEdit_nYmitte"})
        if (Leer(n))
            Setzen(n, 0);
}

// The list of the active module from the fields: the polygon once it has a
// diameter, the ellipse once a result stands. Without one the memo is
// emptied, so it never shows the list of inputs that are gone.
void ListeSchreiben()
{
    MitteVorbelegen();
    // No list of a refused count or start angle.
    if (!AnzahlErlaubt() || !ChiErlaubt()) {
        if (SeiteAktiv())
            MemoSchreiben("Memo1", {});
        return;
    }
    const double chi = GonInGrad(Wert("Num_nChi"));
    // A diameter the module derived goes in unrounded: the points of a
    // rounded one would be off in the shown digits.
    if (G.ModulNr == ModulN_Eck && Wert("Num_nDurchmesser") > 0)
        N_EckKoordinatenListe(Richtung(), Wert("Num_nAnzahl"), chi,
                              static_cast<double>(seite::ErgebnisWert(*Form1, "Num_nDurchmesser", G.N_EckDurchmesser)),
                              Wert("NumEdit_nXmitte"), Wert("NumEdit_nYmitte"));
    else if (G.ModulNr == ModulEllipse && G.ModulBerechnet == 1)
        EllipseKoordinatenListe(Richtung(), Wert("Num_nAnzahl"), chi,
                                static_cast<double>(seite::ErgebnisWert(*Form1, "Num_nInnkreis", G.N_EckInnkreis)),
                                static_cast<double>(seite::ErgebnisWert(*Form1, "Num_nAlpha", G.N_EckAlpha)),
                                Wert("NumEdit_nXmitte"), Wert("NumEdit_nYmitte"));
    else if (SeiteAktiv())
        MemoSchreiben("Memo1", {});
}

// The text page with the view buttons as a radio group.
void TextSeiteZeigen()
{
    AnsichtWaehlen("NotebookN_Eck", "Text", "Button_nText", {"Button_nX_Y", "Button_nText", "Button_nGrafik"});
    Form1->AllesMakieren1->setVisible(true);
}

}  // namespace

void N_EckKoordinatenListe(unsigned char G3, double Anzahl, double Chi, double D, double XMitte, double YMitte)
{
    if (!SeiteAktiv())
        return;
    MemoSchreiben("Memo1", N_EckListenZeilen(G3, Anzahl, Chi, D, XMitte, YMitte, SeitenFormat()));
}

void EllipseKoordinatenListe(unsigned char G3, double Anzahl, double Chi, double D, double d, double XMitte,
                             double YMitte)
{
    if (!SeiteAktiv())
        return;
    MemoSchreiben("Memo1", EllipseListenZeilen(G3, Anzahl, Chi, D, d, XMitte, YMitte, SeitenFormat()));
}

void N_EckTextZeigen()
{
    if (G.ModulNr == ModulEllipse) {
        EllipseTextZeigen();
        return;
    }
    if (G.ModulNr != ModulN_Eck)
        return;
    TextSeiteZeigen();
    ListeSchreiben();
    FokusWennSichtbar("Button_nGrafik");
}

void EllipseTextZeigen()
{
    TextSeiteZeigen();
    ListeSchreiben();
    FokusWennSichtbar("Button_nGrafik");
}

void N_EckListeAuffrischen()
{
    if (!SeiteAktiv() || !TextSeiteZeigt() || (G.ModulNr != ModulN_Eck && G.ModulNr != ModulEllipse))
        return;
    ListeSchreiben();
}

}  // namespace cf
