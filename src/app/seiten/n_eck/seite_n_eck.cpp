// Page "N_Eck" shared by the regular polygon (module 1) and the ellipse
// (module 24): the regular polygon's routines, the handlers of the page's
// fields, spin buttons, direction buttons, axis boxes and views, the two
// paint routines, and the binding of all of them.

#include "app/seiten/n_eck/seite_n_eck.h"
#include "app/seiten/n_eck/seite_n_eck_intern.h"

#include "app/fenster/dienste.h"
#include "core/gemeinsam.h"
#include "core/winkel.h"
#include "drawing/ellipse_figur.h"
#include "drawing/n_eck_figur.h"
#include "modules/koordinatenliste.h"
#include "modules/n_eck.h"
#include "platform/meldung.h"
#include "platform/paintbox.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace cf {

using namespace n_eck;

namespace {

// Where the polygon's computation starts: the diameter D (true) or the width
// across flats d. Chosen by the input check while no result stands and kept
// for the compute requests of the spin buttons after it.
bool g_vomDurchmesser = true;

KoordinatenSkizzeEingabe SkizzenEingabe()
{
    KoordinatenSkizzeEingabe e;
    e.sprache = G.Sprache;
    e.achseX = KomboText("ComboBox_X_achse");
    e.achseY = KomboText("ComboBox_Y_achse");
    e.seiteSichtbar = SeiteAktiv();
    return e;
}

// ---- field handlers ------------------------------------------------------------

// The count or the start angle changed: the figure follows, and so does the
// list while it shows. Defaults are not applied here: the field may be empty
// for a moment while the user types.
void FigurUndListeFolgen()
{
    N_EckGrafikNeuzeichnen();
    N_EckListeAuffrischen();
}

// The count typed is refused: the box names its limits, and nothing of the
// count before stays beside it.
void AnzahlAbweisen()
{
    N_EckVerweigert(true);
    GrenzeMelden("Num_nAnzahl",
                 G.ModulNr == ModulEllipse ? MeldungId::EllipseAnzahlAusserhalb : MeldungId::N_EckAnzahlAusserhalb,
                 N_EckAnzahlGrenzen(G.ModulNr), false);
}

void ChiAbweisen()
{
    N_EckVerweigert(false);
    GrenzeMelden("Num_nChi", MeldungId::ChiAusserhalb, N_EckChiGrenzen(G.Vollkreis360Aktiv != 0), true);
}

void Num_nAnzahlExit()
{
    TNumEdit* f = Feld("Num_nAnzahl");
    if (!f)
        return;
    // Only an emptied count takes the lowest one; a typed count beyond the
    // limits is refused and kept.
    if (f->text().isEmpty())
        f->SetWert(N_EckAnzahlGrenzen(G.ModulNr).unten);
    if (!AnzahlErlaubt()) {
        AnzahlAbweisen();
        return;
    }
    if (!ChiErlaubt()) {
        N_EckVerweigert(false);
        return;
    }
    if (G.ModulNr == ModulEllipse) {
        if (G.ModulBerechnet == 1)
            Frei("BitBtnNeck", true);
        if (TextSeiteZeigt() && G.ModulBerechnet == 1)
            EllipseTextZeigen();
    } else if (G.ModulNr == ModulN_Eck) {
        N_EckGrafikNeuzeichnen();
    }
    Check_nBerechnen();
}

void Num_nAnzahlEnterTaste()
{
    if (G.ModulNr == ModulEllipse) {
        FokusAuf("Num_nInnkreis");
        return;
    }
    const QWidget* d = Feld("Num_nDurchmesser");
    FokusAuf(d && d->isEnabled() ? "Num_nDurchmesser" : "Num_nInnkreis");
}

void Num_nChiExit()
{
    if (Leer("Num_nChi"))
        Setzen("Num_nChi", 0);
    if (!ChiErlaubt()) {
        ChiAbweisen();
        return;
    }
    N_EckChiPruefen();
}

void MarkierungSetzen(int nr)
{
    G.MarkierungNr = nr;
    N_EckGrafikNeuzeichnen();
}

// ---- spin buttons --------------------------------------------------------------

// Spinning stops at the limits; a typed value beyond them waits for the
// user's correction rather than jumping onto a limit.
void SpinAnzahl(bool hoch)
{
    TNumEdit* f = Feld("Num_nAnzahl");
    if (!f)
        return;
    if (!AnzahlErlaubt()) {
        AnzahlAbweisen();
        return;
    }
    // Writing the value fires the field's change handler: figure and list.
    f->SetWert(SpinSchritt(static_cast<double>(f->Wert()), hoch, N_EckAnzahlGrenzen(G.ModulNr)));
    n_Berechnen();
    if (G.ModulNr == ModulEllipse && TextSeiteZeigt() && G.ModulBerechnet == 1)
        EllipseTextZeigen();
    N_EckListeAuffrischen();
}

void SpinChi(bool hoch)
{
    TNumEdit* f = Feld("Num_nChi");
    if (!f)
        return;
    if (!ChiErlaubt()) {
        ChiAbweisen();
        return;
    }
    f->SetWert(SpinSchritt(static_cast<double>(f->Wert()), hoch, N_EckChiGrenzen(G.Vollkreis360Aktiv != 0)));
}

// ---- axis boxes ----------------------------------------------------------------

void AchsenboxGeaendert(const char* geaendert, const char* andere)
{
    auto* g = Form1->Komp<QComboBox>(N(geaendert));
    auto* a = Form1->Komp<QComboBox>(N(andere));
    if (!g || !a)
        return;
    const std::string neu = AchsenboxAusgleich(g->currentText().toStdString(), a->currentText().toStdString());
    if (QString::fromStdString(neu) != a->currentText())
        a->setCurrentText(QString::fromStdString(neu));
    SprachTextSetzen("Label12", [x = AchsBuchstabe(KomboText("ComboBox_X_achse"), 'X')](bool englisch) {
        return MittelpunktBeschriftung(x, englisch);
    });
    SprachTextSetzen("Label13", [y = AchsBuchstabe(KomboText("ComboBox_Y_achse"), 'Y')](bool englisch) {
        return MittelpunktBeschriftung(y, englisch);
    });
    N_EckKoordinatenNeuzeichnen();
    // The ellipse's figure names its axes too.
    N_EckGrafikNeuzeichnen();
    N_EckListeAuffrischen();
}

// ---- views -----------------------------------------------------------------------

// The figure and coordinate views: no list to select in.
void BildAnsicht(const char* seite, const char* eigener, std::initializer_list<const char*> knoepfe)
{
    Form1->AllesMakieren1->setVisible(false);
    AnsichtWaehlen("NotebookN_Eck", seite, eigener, knoepfe);
}

}  // namespace

bool N_EckVomDurchmesser() { return g_vomDurchmesser; }

// ---- compute checks and requests ---------------------------------------------------

void Check_nBerechnen()
{
    if (G.ModulBerechnet == 1 || !AnzahlErlaubt() || !ChiErlaubt())
        return;
    if (G.ModulNr == ModulN_Eck)
        N_EckEingabePruefen();
    else if (G.ModulNr == ModulEllipse)
        EllipseBerechnen();
}

void n_Berechnen()
{
    if (!AnzahlErlaubt() || !ChiErlaubt())
        return;
    if (G.ModulNr == ModulN_Eck)
        N_EckBerechnen();
    else if (G.ModulNr == ModulEllipse)
        EllipseBerechnen();
}

void N_EckEingabePruefen()
{
    const N_EckEingabe e{Wert("Num_nDurchmesser"), Wert("Num_nInnkreis"), Wert("Num_nAnzahl")};
    // A result stands while the area field is enabled.
    const TNumEdit* flaeche = Feld("Num_nFlaeche");
    const N_EckStart start = N_EckEingabePruefen(e, flaeche && flaeche->isEnabled());
    if (start == N_EckStart::Keiner)
        return;
    Frei("BitBtnNeck", true);
    KoerperLaengeFreigeben(true);
    if (start == N_EckStart::VomDurchmesser)
        g_vomDurchmesser = true;
    else if (start == N_EckStart::VomInnkreis)
        g_vomDurchmesser = false;
    n_Berechnen();
    if (TextSeiteZeigt())
        Form1->Button_nTextClick(nullptr);
}

void N_EckBerechnen()
{
    if (!SeiteAktiv() || !HauptSichtbar())
        return;
    const N_EckEingabe e{Wert("Num_nDurchmesser"), Wert("Num_nInnkreis"), Wert("Num_nAnzahl")};
    const N_EckErgebnis r = N_EckBerechnen(e, g_vomDurchmesser);
    if (r.ausgang == Ausgang::Rechenfehler) {
        MessageBeep();
        Form1->Button_nNeuClick(nullptr);
        return;
    }
    if (r.ausgang != Ausgang::Berechnet)
        return;
    G.N_EckDurchmesser = r.durchmesser;
    G.N_EckInnkreis = r.innkreis;
    G.N_EckAlpha = r.alphaGrad;
    G.N_EckSehne = r.sehne;
    G.N_EckFlaeche = r.flaeche;
    for (const char* n : {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        Frei(n, true);
    // The pitch is shown in degrees in both angle units.
    Setzen("Num_nAlpha", r.alphaGrad);
    Setzen("Num_nSehne", r.sehne);
    Setzen("Num_nDurchmesser", r.durchmesser);
    Setzen("Num_nInnkreis", r.innkreis);
    Setzen("Num_nFlaeche", r.flaeche);
    EingabenSperren();
    N_EckListeAuffrischen();
    if (G.ModulNr == ModulN_Eck)
        FokusAuf("Button_nNeu");
}

void N_EckChiPruefen()
{
    if (!ChiErlaubt()) {
        N_EckVerweigert(false);
        return;
    }
    // A start angle corrected beside a standing ellipse: it may be carried
    // again (the polygon's check enables the carry itself).
    if (G.ModulNr == ModulEllipse && G.ModulBerechnet == 1 && AnzahlErlaubt())
        Frei("BitBtnNeck", true);
    Check_nBerechnen();
}

void N_EckVerweigert(bool anzahl)
{
    Frei("BitBtnNeck", false);
    // The polygon's pitch, chord, area and the diameter derived from the
    // other follow the count; the ellipse's values do not.
    const TNumEdit* flaeche = Feld("Num_nFlaeche");
    if (anzahl && G.ModulNr == ModulN_Eck && flaeche && flaeche->isEnabled()) {
        G.N_EckAlpha = G.N_EckSehne = G.N_EckFlaeche = 0;
        for (const char* n : {"Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
            Leere(n);
        if (g_vomDurchmesser) {
            G.N_EckInnkreis = 0;
            Leere("Num_nInnkreis");
        } else {
            G.N_EckDurchmesser = 0;
            Leere("Num_nDurchmesser");
        }
    }
    N_EckListeAuffrischen();
    N_EckGrafikNeuzeichnen();
}

void N_EckVorgabenStattAbweisung()
{
    // A refused count or start angle is not left behind for the next task.
    if (!AnzahlErlaubt())
        if (TNumEdit* n = Feld("Num_nAnzahl"))
            n->SetWert(G.ModulNr == ModulEllipse ? 360 : 6);
    if (!ChiErlaubt())
        VorgabeSchreiben(Feld("Num_nChi"), 0);
}

void N_EckNeu(QObject* Sender)
{
    EingabenFreigeben();
    if (G.ModulNr == ModulEllipse) {
        EllipseNeu(Sender);
        return;
    }
    N_EckVorgabenStattAbweisung();
    Leere("Memo1");
    G.N_EckDurchmesser = G.N_EckInnkreis = G.N_EckAlpha = G.N_EckSehne = G.N_EckFlaeche = 0;
    for (const char* n : {"Num_nInnkreis", "Num_nDurchmesser"}) {
        Frei(n, true);
        Leere(n);
    }
    for (const char* n : {"Num_nAlpha", "Num_nSehne", "Num_nFlaeche"}) {
        Frei(n, false);
        Leere(n);
    }
    Frei("BitBtnNeck", false);
    KoerperLaengeFreigeben(false);
    if (TNumEdit* chi = Feld("Num_nChi")) {
        chi->SetWert(0);
        Setzen("Num_nChi", 0);
    }
    SprachTextSetzen("Label_Neck1", [](bool englisch) {
        return N_EckChiBeschriftung(G.Vollkreis360Aktiv != 0, englisch ? "EN" : "DE");
    });
    N_EckGrafikNeuzeichnen();
    if (G.ModulNr == ModulN_Eck)
        FokusAuf("Num_nDurchmesser");
}

// ---- figures -------------------------------------------------------------------------

void Paint_nEcke()
{
    TPaintBox* box = PaintBox("PaintBox_nGrafik");
    // The paint box draws on the screen only; the print pages call the
    // figure routines themselves.
    if (!box || G.DruckAktiv == 1)
        return;
    const Zeichenflaeche z = ZeichenZiel(*box, "Arial", FigurSchrift(12));
    if (G.ModulNr == ModulN_Eck) {
        N_EckFigurEingabe e;
        e.anzahl = Wert("Num_nAnzahl");
        e.chi = Wert("Num_nChi");
        e.chiLeer = Leer("Num_nChi");
        e.vollkreis360 = G.Vollkreis360Aktiv != 0;
        e.seiteSichtbar = SeiteAktiv();
        ZeichneNEck(z, e);
        return;
    }
    EllipseFigurEingabe e;
    e.markierung = G.MarkierungNr;
    e.anzahl = Wert("Num_nAnzahl");
    e.chi = Wert("Num_nChi");
    e.chiLeer = Leer("Num_nChi");
    e.vollkreis360 = G.Vollkreis360Aktiv != 0;
    e.seiteSichtbar = SeiteAktiv();
    e.textSeiteSichtbar = TextSeiteZeigt();
    e.achseX = KomboText("ComboBox_X_achse");
    e.achseY = KomboText("ComboBox_Y_achse");
    EllipseGrafikZeichnen(z, e);
}

void Paint_nKoordinaten()
{
    TPaintBox* box = PaintBox("PaintBox_nKoordi");
    if (!box || G.DruckAktiv == 1)
        return;
    const Zeichenflaeche z = ZeichenZiel(*box, "System", FigurSchrift(12));
    if (G.ModulNr == ModulN_Eck)
        ZeichneNEckKoordinaten(z, SkizzenEingabe());
    else
        EllipseKoordinatenSkizze(z, SkizzenEingabe());
}

void KoerperLaengeFreigeben(bool frei)
{
    if (!frei)
        Leere("NumEdi_Lang_Neck");
    if (TNumEdit* lang = Feld("NumEdi_Lang_Neck"))
        lang->setReadOnly(!frei);
    Frei("Label_Lang_n", frei);
}

void N_EckGrafikNeuzeichnen()
{
    if (TPaintBox* box = PaintBox("PaintBox_nGrafik"))
        box->Neuzeichnen();
}

void N_EckKoordinatenNeuzeichnen()
{
    if (TPaintBox* box = PaintBox("PaintBox_nKoordi"))
        box->Neuzeichnen();
}

// ---- binding -----------------------------------------------------------------------

void N_EckSeiteVerbinden(TForm1* f)
{
    auto feld = [f](const char* n) { return f->Num(N(n)); };

    // Measure fields: leaving one computes; entering one marks its dimension.
    for (const char* n : {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        if (TNumEdit* e = feld(n))
            fokus::SetOnExit(e, [] { Check_nBerechnen(); });
    int nr = 1;
    for (const char* n : {"Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"}) {
        if (TNumEdit* e = feld(n))
            fokus::SetMarkierung(e, [nr] { MarkierungSetzen(nr); });
        ++nr;
    }

    if (TNumEdit* e = feld("Num_nAnzahl")) {
        e->OnChange = [] { FigurUndListeFolgen(); };
        e->OnEnterTaste = [] { Num_nAnzahlEnterTaste(); };
        fokus::SetOnExit(e, [] { Num_nAnzahlExit(); });
    }
    if (TNumEdit* e = feld("Num_nChi")) {
        e->OnChange = [] { FigurUndListeFolgen(); };
        fokus::SetOnExit(e, [] { Num_nChiExit(); });
    }
    for (const char* n : {"NumEdit_nXmitte", "NumEdit_nYmitte"})
        if (TNumEdit* e = feld(n))
            e->OnChange = [] { N_EckListeAuffrischen(); };

    if (auto* s = f->Komp<TSpinButton>(N("SpinButton_nAnzahl"))) {
        s->OnUpClick = [] { SpinAnzahl(true); };
        s->OnDownClick = [] { SpinAnzahl(false); };
    }
    if (auto* s = f->Komp<TSpinButton>(N("SpinButton_nChi"))) {
        s->OnUpClick = [] { SpinChi(true); };
        s->OnDownClick = [] { SpinChi(false); };
    }

    // The direction pair: whichever becomes pressed, the list follows.
    for (const char* n : {"SpeedB_G3", "SpeedB_G2"})
        if (auto* b = f->Komp<QToolButton>(N(n)))
            QObject::connect(b, &QToolButton::toggled, b, [](bool gedrueckt) {
                if (gedrueckt)
                    N_EckListeAuffrischen();
            });

    // Numbering on or off rewrites the list through the text view.
    for (const char* n : {"RadioButton1", "RadioButton2"})
        if (auto* r = f->Komp<TRadioButton>(N(n)))
            r->OnClick = [] { Form1->Button_nTextClick(nullptr); };

    // Axis names of the list: the plane's letters. Only a user's choice runs
    // the handler; the box turned by the rule does not answer back.
    const QStringList achsen = {QStringLiteral("X+"), QStringLiteral("Y+"), QStringLiteral("Z+"),
                                QStringLiteral("B+"), QStringLiteral("A+")};
    const std::pair<const char*, const char*> boxen[] = {{"ComboBox_X_achse", "ComboBox_Y_achse"},
                                                        {"ComboBox_Y_achse", "ComboBox_X_achse"}};
    for (const auto& [eigene, andere] : boxen) {
        auto* c = f->Komp<QComboBox>(N(eigene));
        if (!c)
            continue;
        if (c->count() == 0)
            c->addItems(achsen);
        c->setCurrentText(QString::fromLatin1(eigene == boxen[0].first ? "X+" : "Y+"));
        QObject::connect(c, &QComboBox::activated, c,
                         [eigene = eigene, andere = andere](int) { AchsenboxGeaendert(eigene, andere); });
    }

    if (TPaintBox* b = PaintBox("PaintBox_nGrafik"))
        b->OnPaint = [] { Paint_nEcke(); };
    if (TPaintBox* b = PaintBox("PaintBox_nKoordi"))
        b->OnPaint = [] { Paint_nKoordinaten(); };
}

}  // namespace cf

// ---- run-time buttons of the page ------------------------------------------------------

void TForm1::Button_nNeuClick(QObject* Sender) { cf::N_EckNeu(Sender); }

void TForm1::Button_nGrafikClick(QObject*)
{
    cf::BildAnsicht("Grafik", "Button_nGrafik", {"Button_nGrafik", "Button_nX_Y", "Button_nText"});
    // While the list showed, the figure was not drawn (the ellipse's stays
    // behind the text page): draw it now from the fields.
    cf::N_EckGrafikNeuzeichnen();
    cf::seite::FokusWennSichtbar("Button_nX_Y");
}

void TForm1::Button_nTextClick(QObject*) { cf::N_EckTextZeigen(); }

void TForm1::Button_nX_YClick(QObject*)
{
    cf::BildAnsicht("Koordinaten_nEck", "Button_nX_Y", {"Button_nX_Y", "Button_nText", "Button_nGrafik"});
    cf::N_EckKoordinatenNeuzeichnen();
    // The view is there to set the centre: its X field takes the keys.
    cf::seite::FokusWennSichtbar("NumEdit_nXmitte");
}
