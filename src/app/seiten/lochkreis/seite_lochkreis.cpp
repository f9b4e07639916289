// Page "Lochkreis": the bolt circle's handlers, views, list writer and paint
// routines.

#include "app/seiten/lochkreis/seite_lochkreis.h"

#include "app/fenster/dienste.h"
#include "app/seiten/seite_liste_intern.h"
#include "core/winkel.h"
#include "drawing/lochkreis_figur.h"
#include "modules/koordinatenliste.h"
#include "modules/lochkreis.h"
#include "widgets/kleinwidgets.h"

#include <QLabel>
#include <QPushButton>

using namespace cf::liste;

namespace cf {

namespace {

bool TextSeiteZeigt() { return InnereSeiteIst("Notebook_Lochkreis", "Text"); }

void Ansicht(const char* seite, const char* eigener)
{
    AnsichtWaehlen("Notebook_Lochkreis", seite, eigener,
                   {"ButtonXY_GL_Lochkreis", "Button_GL_Text", "Button_GL_Grafik"});
}

// The pitch of the holes from the fields (LochkreisBerechnen of the module).
void Lochkreis_Berechnen()
{
    if (!HauptSeiteIst("Lochkreis"))
        return;
    LochkreisEingabe e;
    e.d = Wert("Num_GL_D");
    e.anzahl = Wert("Num_GL_Anzahl");
    e.gespeichertD = G.LochkreisD;
    e.vollkreis360 = Vollkreis360();
    const LochkreisErgebnis r = LochkreisBerechnen(e);
    G.LochkreisD = r.lochkreisD;
    if (r.ausgang == Ausgang::Rechenfehler) {
        MessageBeep();
        return;
    }
    if (r.ausgang != Ausgang::Berechnet)
        return;
    G.LochkreisAlpha = r.alphaGrad;
    Setzen("Num_GL_Alpha", r.alphaAnzeige);
    // The pitch is a result only: it takes no typing before a result, and
    // with one it stands locked with the inputs.
    if (r.alphaFreigeben)
        Frei("Num_GL_Alpha", true);
    if (G.ModulNr == ModulLochkreis) {
        Frei("BitBtn_GL_in_POS", true);
        FokusWennSichtbar("Button_GL_Neu");
        EingabenSperren();
    }
}

// The count and the start angle within the limits their captions name (the
// angle's range follows the count); an empty field waits for the default its
// exit gives. A typed value beyond the limits is refused: it stays for the
// user to correct, and no pitch or list follows from it.
bool AnzahlErlaubt() { return Leer("Num_GL_Anzahl") || ImBereich(Wert("Num_GL_Anzahl"), LochkreisAnzahlGrenzen()); }

bool ChiErlaubt()
{
    return Leer("Num_GL_Chi") ||
           ImBereich(Wert("Num_GL_Chi"), LochkreisChiGrenzen(Vollkreis360(), Wert("Num_GL_Anzahl")));
}

bool Erlaubt() { return AnzahlErlaubt() && ChiErlaubt(); }

void FigurGeaendert()
{
    Neuzeichnen("PaintBox_Lochkreis");
    LochkreisListeAuffrischen();
}

// ---- Fields ------------------------------------------------------------------

// A refused count or start angle: the box names the limits of the field's
// caption, and the focus stays on it.
void AnzahlAbweisen()
{
    Check_GLochkreis();
    GrenzeMelden("Num_GL_Anzahl", MeldungId::LochkreisAnzahlAusserhalb, LochkreisAnzahlGrenzen(), false);
}

void ChiAbweisen()
{
    Check_GLochkreis();
    GrenzeMelden("Num_GL_Chi", MeldungId::ChiAusserhalb, LochkreisChiGrenzen(Vollkreis360(), Wert("Num_GL_Anzahl")),
                 true);
}

void Num_GL_AnzahlExit()
{
    // The count's default is applied when the field is left, so the user can
    // delete the count and type a new one. A typed count beyond the limits,
    // or one that leaves the start angle beyond its range, is refused.
    TNumEdit* a = Feld("Num_GL_Anzahl");
    if (a->text().isEmpty())
        a->setText(QStringLiteral("1"));
    if (!AnzahlErlaubt())
        AnzahlAbweisen();
    else if (!ChiErlaubt())
        ChiAbweisen();
    else
        Check_GLochkreis();
}

void Num_GL_ChiChange()
{
    // No default while typing: a lone minus sign must stay in the field.
    FigurGeaendert();
}

void Num_GL_ChiExit()
{
    TNumEdit* c = Feld("Num_GL_Chi");
    if (c->text().isEmpty())
        VorgabeSchreiben(c, 0);
    if (!ChiErlaubt())
        ChiAbweisen();
    else
        Check_GLochkreis();
}

// Spinning stops at the limits; a typed value beyond them waits for the
// user's correction rather than jumping onto a limit.
void SpinAnzahl(bool hoch)
{
    TNumEdit* a = Feld("Num_GL_Anzahl");
    if (!AnzahlErlaubt()) {
        AnzahlAbweisen();
        return;
    }
    Setzen("Num_GL_Anzahl", SpinSchritt(static_cast<double>(a->Wert()), hoch, LochkreisAnzahlGrenzen()));
    Check_GLochkreis();
}

void SpinChi(bool hoch)
{
    TNumEdit* c = Feld("Num_GL_Chi");
    if (!ChiErlaubt()) {
        ChiAbweisen();
        return;
    }
    const Grenzen g = LochkreisChiGrenzen(Vollkreis360(), Wert("Num_GL_Anzahl"));
    Setzen("Num_GL_Chi", SpinSchritt(static_cast<double>(c->Wert()), hoch, g));
}

// A refused count or start angle: the pitch and the list of the values
// before it go, and there is nothing to carry until it is corrected.
void Verweigert()
{
    G.LochkreisAlpha = 0;
    Leere("Num_GL_Alpha");
    MemoSchreiben("Memo_GL", {});
    Frei("BitBtn_GL_in_POS", false);
}

}  // namespace

// ---- Compute check, count change -------------------------------------------------

void Check_GLochkreis()
{
    if (!Erlaubt()) {
        Verweigert();
        return;
    }
    if (Wert("Num_GL_D") > 0 && Wert("Num_GL_Anzahl") >= 1) {
        Lochkreis_Berechnen();
        if (TextSeiteZeigt())
            Form1->Button_GL_TextClick(nullptr);
    }
}

void LochkreisVorgabenStattAbweisung()
{
    // A refused count or start angle is not left behind for the next task:
    // the values a fresh page shows.
    if (!AnzahlErlaubt())
        Setzen("Num_GL_Anzahl", 6);
    if (!ChiErlaubt())
        VorgabeSchreiben(Feld("Num_GL_Chi"), 30);
}

void LochkreisAnzahlGeaendert()
{
    TNumEdit* a = Feld("Num_GL_Anzahl");
    if (!a)
        return;
    const double anzahl = static_cast<double>(a->Wert());
    const bool teilung = LochkreisTeilungSichtbar(anzahl);
    for (const char* n : {"Num_GL_Alpha", "Bevel_GL_Alpha", "Label_GL_Alpha", "BitBtn39"})
        Zeige(n, teilung);
    SprachTextSetzen("Label_GL_14", [anzahl](bool englisch) {
        return LochkreisChiBeschriftung(Vollkreis360(), anzahl, englisch ? "EN" : "DE");
    });
    FigurGeaendert();
}

// ---- Views -----------------------------------------------------------------------

void LochkreisTextZeigen()
{
    TForm1* f = Form1;
    Ansicht("Text", "Button_GL_Text");
    f->AllesMakieren1->setVisible(true);
    // The list is written around the centre shown, so an empty centre reads 0.
    for (const char* n : {"NumEdit_GL_X", "NumEdit_GL_Y"})
        if (TNumEdit* e = Feld(n); e && e->text().isEmpty()) {
            e->setText(QStringLiteral("0"));
            e->Verlassen();
        }
    if (!Erlaubt())
        MemoSchreiben("Memo_GL", {});
    else if (Wert("Num_GL_D") > 0)
        LochkreisKoordinatenListe(Wert("Num_GL_Anzahl"), GonInGrad(Wert("Num_GL_Chi"), Vollkreis360()),
                                  Wert("Num_GL_D"), Wert("NumEdit_GL_X"), Wert("NumEdit_GL_Y"));
    FokusWennSichtbar("Button_GL_Grafik");
}

void LochkreisGrafikZeigen()
{
    Form1->AllesMakieren1->setVisible(false);
    Ansicht("Grafik", "Button_GL_Grafik");
    Neuzeichnen("PaintBox_Lochkreis");
    FokusWennSichtbar("ButtonXY_GL_Lochkreis");
}

void LochkreisKoordinatenZeigen()
{
    Form1->AllesMakieren1->setVisible(false);
    Ansicht("Koordinaten_GL", "ButtonXY_GL_Lochkreis");
    Neuzeichnen("PaintBox_GL_XY");
    // The view is there to set the centre: its X field takes the keys.
    FokusWennSichtbar("NumEdit_GL_X");
}

void LochkreisListeAuffrischen()
{
    if (TextSeiteZeigt() && !Erlaubt())
        MemoSchreiben("Memo_GL", {});
    else if (TextSeiteZeigt() && Wert("Num_GL_D") > 0)
        LochkreisKoordinatenListe(Wert("Num_GL_Anzahl"), GonInGrad(Wert("Num_GL_Chi"), Vollkreis360()),
                                  Wert("Num_GL_D"), Wert("NumEdit_GL_X"), Wert("NumEdit_GL_Y"));
}

void LochkreisKoordinatenListe(double Anzahl, double Chi, double D, double XMitte, double YMitte)
{
    const ListenFormat format = ListenFormatAktuell(ListenKommastellen(), Gewaehlt("RadioBut_GL_Ein"));
    MemoSchreiben("Memo_GL", LochkreisListenZeilen(Anzahl, Chi, D, XMitte, YMitte, format));
}

// ---- Paint routines ----------------------------------------------------------------

void Paint_Lochkreis()
{
    TPaintBox* box = PaintBox("PaintBox_Lochkreis");
    if (!box)
        return;
    LochkreisFigurEingabe e;
    e.anzahl = Wert("Num_GL_Anzahl");
    e.chi = Wert("Num_GL_Chi");
    e.vollkreis360 = Vollkreis360();
    e.seiteSichtbar = HauptSeiteIst("Lochkreis");
    ZeichneLochkreis(ZeichenZiel(*box, "Arial", FigurSchrift(12)), e);
}

void Paint_GL_Koordinaten()
{
    TPaintBox* box = PaintBox("PaintBox_GL_XY");
    if (!box)
        return;
    ZeichneLochkreisKoordinaten(ZeichenZiel(*box, "System", FigurSchrift(12)), LochkreisSkizzeEingabe{G.Sprache});
}

// ---- Binding ---------------------------------------------------------------------

void LochkreisSeiteVerbinden(TForm1* f)
{
    if (auto* b = f->Komp<TPaintBox>(N("PaintBox_Lochkreis")))
        b->OnPaint = [] { Paint_Lochkreis(); };
    if (auto* b = f->Komp<TPaintBox>(N("PaintBox_GL_XY")))
        b->OnPaint = [] { Paint_GL_Koordinaten(); };

    if (TNumEdit* d = Feld("Num_GL_D"))
        fokus::SetOnExit(d, [] { Check_GLochkreis(); });
    if (TNumEdit* a = Feld("Num_GL_Anzahl")) {
        a->OnChange = [] { LochkreisAnzahlGeaendert(); };
        a->OnEnterTaste = [] { cf::FokusAuf("Num_GL_D"); };
        fokus::SetOnExit(a, [] { Num_GL_AnzahlExit(); });
    }
    if (TNumEdit* c = Feld("Num_GL_Chi")) {
        c->OnChange = [] { Num_GL_ChiChange(); };
        fokus::SetOnExit(c, [] { Num_GL_ChiExit(); });
    }
    // The centre moves every point of the list.
    for (const char* n : {"NumEdit_GL_X", "NumEdit_GL_Y"})
        if (TNumEdit* m = Feld(n))
            m->OnChange = [] { LochkreisListeAuffrischen(); };

    if (auto* s = f->Komp<TSpinButton>(N("SpinButton_GL_Anzahl"))) {
        s->OnUpClick = [] { SpinAnzahl(true); };
        s->OnDownClick = [] { SpinAnzahl(false); };
    }
    if (auto* s = f->Komp<TSpinButton>(N("SpinButton_GL_Chi"))) {
        s->OnUpClick = [] { SpinChi(true); };
        s->OnDownClick = [] { SpinChi(false); };
    }
    // Numbering on or off: the list is written again.
    for (const char* n : {"RadioBut_GL_Ein", "RadioBut_GL_Aus"})
        if (auto* r = f->Komp<TRadioButton>(N(n)))
            r->OnClick = [f, r] { f->Button_GL_TextClick(r); };
}

}  // namespace cf

// ---- Run-time buttons ----------------------------------------------------------------

void TForm1::Button_GL_NeuClick(QObject*)
{
    cf::EingabenFreigeben();
    cf::LochkreisVorgabenStattAbweisung();
    Leeren(QStringLiteral("Memo_GL"));
    Leeren(QStringLiteral("Num_GL_D"));
    Freigeben(QStringLiteral("Num_GL_Alpha"), false);
    Leeren(QStringLiteral("Num_GL_Alpha"));
    // The stored result goes with the fields: a later rounding change would
    // otherwise write it back into the emptied inputs, and carrying it to the
    // position list would carry a bolt circle no longer shown.
    cf::LochkreisSpeicherLeeren();
    Freigeben(QStringLiteral("BitBtn_GL_in_POS"), false);
    cf::liste::FokusWennSichtbar("Num_GL_D");
}

void TForm1::Button_GL_GrafikClick(QObject*) { cf::LochkreisGrafikZeigen(); }
void TForm1::Button_GL_TextClick(QObject*) { cf::LochkreisTextZeigen(); }
void TForm1::ButtonXY_GL_LochkreisClick(QObject*) { cf::LochkreisKoordinatenZeigen(); }
