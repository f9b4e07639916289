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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace cf {

using namespace n_eck;

namespace {

std::string KomboText(const char* name)
{
    const auto* c = Form1->Komp<QComboBox>(N(name));
    return c ? c->currentText().toStdString() : std::string();
}

ListenFormat SeitenFormat()
{
    const auto* nummern = Form1->Komp<QAbstractButton>(N("RadioButton2"));
    return ListenFormatAktuell(ListenKommastellen(), nummern && nummern->isChecked(),
                               AchsBuchstabe(KomboText("ComboBox_X_achse"), 'X'),
                               AchsBuchstabe(KomboText("ComboBox_Y_achse"), 'Y'));
}

// SpeedB_G3 down: counterclockwise (1), else clockwise (0).
unsigned char Richtung()
{
    const auto* g3 = Form1->Komp<QToolButton>(N("SpeedB_G3"));
    return g3 && g3->isChecked() ? 1 : 0;
}

void MemoSchreiben(const ListenZeilen& zeilen)
{
    auto* memo = Form1->Komp<QPlainTextEdit>(N("Memo1"));
    if (!memo)
        return;
    QStringList text;
    text.reserve(static_cast<int>(zeilen.size()));
    for (const std::string& z : zeilen)
        text << QString::fromStdString(z);
    // One replacement of the whole text: the memo never shows a half list.
    memo->setPlainText(text.join(QLatin1Char('\n')));
}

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
    const double chi = GonInGrad(Wert("Num_nChi"));
    if (G.ModulNr == 1 && Wert("Num_nDurchmesser") > 0)
        N_EckKoordinatenListe(Richtung(), Wert("Num_nAnzahl"), chi, Wert("Num_nDurchmesser"),
                              Wert("NumEdit_nXmitte"), Wert("NumEdit_nYmitte"));
    else if (G.ModulNr == 24 && G.ModulBerechnet == 1)
        EllipseKoordinatenListe(Richtung(), Wert("Num_nAnzahl"), chi, Wert("Num_nInnkreis"), Wert("Num_nAlpha"),
                                Wert("NumEdit_nXmitte"), Wert("NumEdit_nYmitte"));
    else if (SeiteAktiv())
        MemoSchreiben({});
}

// The text page with the view buttons as a radio group.
void TextSeiteZeigen()
{
    TForm1* f = Form1;
    if (TNotebook* nb = InneresNotebook())
        nb->SetActivePage(N("Text"));
    f->AllesMakieren1->setVisible(true);
    if (f->Button_nX_Y)
        f->Button_nX_Y->setEnabled(true);
    if (f->Button_nText)
        f->Button_nText->setEnabled(false);
    if (f->Button_nGrafik)
        f->Button_nGrafik->setEnabled(true);
}

}  // namespace

void N_EckKoordinatenListe(unsigned char G3, double Anzahl, double Chi, double D, double XMitte, double YMitte)
{
    if (!SeiteAktiv())
        return;
    MemoSchreiben(N_EckListenZeilen(G3, Anzahl, Chi, D, XMitte, YMitte, SeitenFormat()));
}

void EllipseKoordinatenListe(unsigned char G3, double Anzahl, double Chi, double D, double d, double XMitte,
                             double YMitte)
{
    if (!SeiteAktiv())
        return;
    MemoSchreiben(EllipseListenZeilen(G3, Anzahl, Chi, D, d, XMitte, YMitte, SeitenFormat()));
}

void N_EckTextZeigen()
{
    if (G.ModulNr == 24) {
        EllipseTextZeigen();
        return;
    }
    if (G.ModulNr != 1)
        return;
    TextSeiteZeigen();
    ListeSchreiben();
    if (HauptSichtbar())
        FokusAuf("Button_nGrafik");
}

void EllipseTextZeigen()
{
    TextSeiteZeigen();
    ListeSchreiben();
    if (HauptSichtbar())
        FokusAuf("Button_nGrafik");
}

void N_EckListeAuffrischen()
{
    if (!SeiteAktiv() || !TextSeiteZeigt() || (G.ModulNr != 1 && G.ModulNr != 24))
        return;
    ListeSchreiben();
}

}  // namespace cf
