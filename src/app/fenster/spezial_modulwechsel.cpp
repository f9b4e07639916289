// Module switching: the module reset, the set-ups that belong to the window,
// the module commands of the tool bar and the "Optionen" menu, and the page
// tools of the triangle and circle-segment pages.
//
// Every set-up has one shape: unless its module is active, reset, set
// ModulNr, press the tool button, hide NotebookHaupt while the page is
// prepared, show it, then run the module's NEW command, which clears the
// results and focuses the first input. Hiding the notebook moves the focus,
// which in this toolkit would run an old field's exit handler under the new
// module number; so enter and exit handlers are suppressed until the page is
// shown again, and the set-up focuses its first field itself.

#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "app/fenster/dienste.h"
#include "core/gemeinsam.h"
#include "modules/abwicklung.h"
#include "platform/hilfekontext.h"
#include "widgets/fokus.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace {

const char* const ModulKnoepfe[] = {
    "ToolButt_beliebigVieleck", "ToolButt_gl_Vieleck", "ToolButt_Lochkreis", "ToolButt_Abwicklung",
    "ToolButt_Button_KG", "ToolButt_Kreis", "ToolButt_Kreisring", "ToolButt_Rechteck", "ToolButt_Parallelo",
    "ToolButt_RD", "ToolButt_SD", "ToolButt_Kreisab", "ToolButt_Prisma", "ToolButt_Zylinder",
    "ToolButt_Hohlzylinder", "ToolButt_Pyramide", "ToolButt_Kegel", "ToolButt_Kugel", "ToolButt_Kegelstumpf",
    "ToolButt_Pyramidenstumpf", "ToolButt_Trapez", "ToolButt_Ellipse", "ToolButt_Dichte", "ToolButt_Einheiten",
    "ToolButt_GtoM", "ToolButt_Riemen", "ToolButt_Riem", "ToolButt_POSLISTE",
};

TForm1* F() { return Form1; }
using cf::seite::N;
void Zeige(const char* n, bool an = true) { F()->Zeigen(N(n), an); }
void Frei(const char* n, bool an = true) { F()->Freigeben(N(n), an); }
void Leere(const char* n) { F()->Leeren(N(n)); }
void Hilfe(int kontext) { cf::SetHelpContext(F()->NotebookHaupt, kontext); }
void Seite(const char* s) { F()->NotebookHaupt->SetActivePage(N(s)); }
void InnereSeite(const char* nb, const char* s)
{
    if (cf::TNotebook* n = F()->Notebook(N(nb)))
        n->SetActivePage(N(s));
}
TNumEdit* Feld(const char* n) { return F()->Num(N(n)); }
bool Leer(const char* n)
{
    TNumEdit* f = Feld(n);
    return f && f->text().isEmpty();
}
void Text(const char* n, const char* text)
{
    if (TNumEdit* f = Feld(n))
        f->setText(QString::fromLatin1(text));
}
void Kommastellen(const char* n, int stellen)
{
    if (TNumEdit* f = Feld(n))
        f->SetKommastellen(stellen);
}
void Druecken(const char* knopf) { F()->ToolKnopfDruecken(N(knopf), true); }
bool Gesperrt(const char* n)
{
    QWidget* w = F()->Widget(N(n));
    return w && !w->isEnabled();
}
void SpeedButtonDruecken(const char* n)
{
    if (auto* b = F()->Komp<QToolButton>(N(n))) {
        b->setCheckable(true);
        b->setChecked(true);
    }
}

}  // namespace

namespace cf {

ModulWechsel::ModulWechsel() { fokus::Unterdruecken(true); }
ModulWechsel::~ModulWechsel() { fokus::Unterdruecken(false); }

void NotebookHauptVerbergen()
{
    TForm1* f = F();
    QWidget* fokus = QApplication::focusWidget();
    // Park the focus outside the notebook so hiding it moves the focus nowhere.
    if (fokus && f->NotebookHaupt->isAncestorOf(fokus))
        f->Zentrum()->setFocus(Qt::OtherFocusReason);
    f->NotebookHaupt->hide();
}

void NotebookHauptZeigen() { F()->NotebookHaupt->show(); }

void FokusAuf(const char* name)
{
    if (QWidget* w = F()->Widget(N(name)); w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void ModulZuruecksetzen(QObject* Sender)
{
    TForm1* f = F();
    ModulWechsel wechsel;
    // 1. Every module button up.
    for (const char* k : ModulKnoepfe)
        f->ToolKnopfDruecken(N(k), false);
    // 2. The angle group of the parallelogram and the body length label.
    for (const char* n : {"NumEdit11Alpha", "Bevel11Alpha", "Label11Alpha", "BitBtn61"})
        Zeige(n, false);
    Frei("Label_uni_lang", false);
    G.RealAnsicht = 0;
    // 3. Run-time buttons: whichever exist, so none can stay behind or be
    //    made twice whatever path led here.
    LaufzeitButtonsFreigeben();
    // 4. The extra rows of the body page.
    for (const char* n : {"NumEdit_Koerper7", "BevelKoerper7", "LabelKoerper7", "NumEdit_Koerper8", "BevelKoerper8",
                          "LabelKoerper8"})
        Zeige(n, false);
    // 5.
    G.ModulNr = ModulKeins;
    G.DruckAktiv = 0;
    // 6. Menus; 10 decimals are for the unit conversion only.
    f->AllesMakieren1->setVisible(false);
    f->Kopieren1->setEnabled(true);
    f->Einfgen1->setEnabled(true);
    f->Option1->setVisible(false);
    if (f->Runden10->isChecked())
        f->Runden8Click(Sender);
    f->Runden10->setVisible(false);
    // 7. Height and top of the notebook.
    NotebookHauptOben();
}

bool ModulEinrichtenGemeinsam(int modulNr, const char* seite, int hilfeKontext,
                              const std::function<void()>& vorbereiten)
{
    if (G.ModulNr == modulNr)
        return false;
    ModulWechsel wechsel;
    ModulZuruecksetzen(nullptr);
    G.ModulNr = modulNr;
    static const std::pair<int, const char*> knoepfe[] = {
        {20, "ToolButt_beliebigVieleck"}, {21, "ToolButt_Riemen"}, {22, "ToolButt_Dichte"},
        {23, "ToolButt_Trapez"}, {24, "ToolButt_Ellipse"}, {25, "ToolButt_Kegelstumpf"},
        {26, "ToolButt_Pyramidenstumpf"}, {27, "ToolButt_Riem"},
    };
    for (const auto& [nr, k] : knoepfe)
        if (nr == modulNr)
            Druecken(k);
    NotebookHauptVerbergen();
    Seite(seite);
    if (vorbereiten)
        vorbereiten();
    ModulTexteSetzen();
    if (hilfeKontext)
        Hilfe(hilfeKontext);
    NotebookHauptZeigen();
    return true;
}

// ---- Set-ups of the window's modules ------------------------------------------

void N_EckEinrichten(QObject* Sender)
{
    if (G.ModulNr == 1)
        return;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = 1;
        Druecken("ToolButt_gl_Vieleck");
        NotebookHauptVerbergen();
        G.ModulBerechnet = 0;
        Zeige("Num_nDurchmesser");
        Leere("Num_nDurchmesser");
        EllipseFelderZeigen();
        Seite("N_Eck");
        N_EckButtonsErzeugen();
        Frei("BitBtnNeck", false);
        Leere("Memo1");
        Kommastellen("Num_nAnzahl", 0);
        ModulTexteSetzen();
        if (TNumEdit* n = Feld("Num_nAnzahl"); n && (n->text().isEmpty() || n->Wert() >= 20))
            n->SetWert(6);
        if (Leer("Num_nChi"))
            Text("Num_nChi", "0");
        F()->Button_nGrafikClick(Sender);
        Hilfe(1002);
        SpeedButtonDruecken("SpeedB_G3");
        Zeige("BitBtnVieleck");
        NotebookHauptZeigen();
    }
    N_EckNeu(Sender);
    FokusAuf("Num_nDurchmesser");
}

void LochkreisEinrichten(QObject* Sender)
{
    if (G.ModulNr == 2)
        return;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = 2;
        Druecken("ToolButt_Lochkreis");
        NotebookHauptVerbergen();
        Frei("BitBtn_GL_in_POS", false);
        Seite("Lochkreis");
        for (const char* n : {"Num_GL_Alpha", "Bevel_GL_Alpha", "Label_GL_Alpha", "SpinButton_GL_Anzahl"})
            Zeige(n);
        LochkreisButtonsErzeugen();
        ModulTexteSetzen();
        Leere("Memo_GL");
        Kommastellen("Num_GL_Anzahl", 0);
        if (TNumEdit* n = Feld("Num_GL_Anzahl"); n && (n->text().isEmpty() || n->Wert() == 1))
            n->SetWert(6);
        if (Leer("Num_GL_Chi"))
            Text("Num_GL_Chi", "30");
        F()->Button_GL_GrafikClick(Sender);
        Hilfe(1003);
        NotebookHauptZeigen();
    }
    F()->Button_GL_NeuClick(Sender);
    FokusAuf("Num_GL_D");
}

void AbwicklungEinrichten(QObject* Sender)
{
    if (G.ModulNr == 3)
        return;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = 3;
        Druecken("ToolButt_Abwicklung");
        NotebookHauptVerbergen();
        ModulTexteSetzen();
        Seite("Zylinderabwicklung");
        InnereSeite("NotebookAbwicklung", "Eingabe_Abwicklung");
        AbwicklungButtonsErzeugen();
        Frei("BitBtnAB_in_pos", false);
        NotebookHauptZeigen();
        Kommastellen("NumEdit_Abwik_Teilung", 0);
        if (Leer("NumEdit_Abwik_Teilung"))
            Feld("NumEdit_Abwik_Teilung")->SetWert(16);
        if (Leer("Num_ChiAbwik"))
            Feld("Num_ChiAbwik")->SetWert(AbwicklungChiStandard(G.Vollkreis360Aktiv != 0));
        F()->Button_Grafik_AbwikClick(Sender);
        Hilfe(1004);
    }
    F()->Button_Neu_AbwikClick(Sender);
    FokusAuf("NumEdit_Abwik_D");
}

void TraegerEinrichten(QObject* Sender)
{
    if (G.ModulNr == 4)
        return;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = 4;
        Druecken("ToolButt_Button_KG");
        NotebookHauptVerbergen();
        Seite("Traeger");
        GewichtButtonsErzeugen();
        ModulTexteSetzen();
        // No help context of its own: the notebook keeps the previous one,
        // and F1 reaches the page's own context 5 first.
        NotebookHauptZeigen();
    }
    F()->Button_GewichtNeuClick(Sender);
    FokusAuf("NumEditGewichtMeter");
}

void KreisabschnittEinrichten(QObject* Sender)
{
    if (G.ModulNr == 11)
        return;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = 11;
        Druecken("ToolButt_Kreisab");
        NotebookHauptVerbergen();
        Hilfe(1012);
        F()->Option1->setVisible(true);
        Seite("Kreisabschnitt");
        KreisabschnittEingabeFreigeben(false);
        Zeige("Notebook_Keisab", false);
        Frei("BitBtnKreisabschnitt", false);
        RechenwegLoeschen();
        F()->Dreieck_GMG->setVisible(false);
        ModulTexteSetzen();
        NotebookHauptZeigen();
    }
    KreisabschnittNeu();
    FokusAuf("NumEditKA_Radius");
}

namespace {

// The pyramid, cone and ball set-ups differ in their copy buttons and captions.
void KoerperEinrichten(QObject* Sender, int nr, const char* knopf, int hilfe, std::initializer_list<const char*> kopie,
                       void (*beschriften)(), bool kugel)
{
    if (G.ModulNr == nr)
        return;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = nr;
        Druecken(knopf);
        NotebookHauptVerbergen();
        KoerperKnoepfeVerbergen();
        for (const char* k : kopie)
            Zeige(k);
        Hilfe(hilfe);
        Seite("Koerper");
        beschriften();
        if (kugel) {
            ModulTexteSetzen();
            Frei("BitBtnKreisabschnitt", false);
            RechenwegLoeschen();
        } else {
            RechenwegLoeschen();
            ModulTexteSetzen();
        }
        NotebookHauptZeigen();
    }
    KoerperWerteLoeschen(Sender);
    FokusAuf("NumEdit_Koerper1");
}

}  // namespace

void PyramideEinrichten(QObject* Sender)
{
    KoerperEinrichten(Sender, 15, "ToolButt_Pyramide", 1016,
                      {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko06", "BitBtnko09"},
                      &PyramideBeschriften, false);
}

void KegelEinrichten(QObject* Sender)
{
    KoerperEinrichten(Sender, 16, "ToolButt_Kegel", 1017,
                      {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko09", "BitBtnko10"},
                      &KegelBeschriften, false);
}

void KugelEinrichten(QObject* Sender)
{
    KoerperEinrichten(Sender, 17, "ToolButt_Kugel", 1018, {"BitBtnko02", "BitBtnko03", "BitBtnko04"},
                      &KugelBeschriften, true);
}

void EinheitenEinrichten(QObject* Sender)
{
    if (G.ModulNr == 18)
        return;
    ModulWechsel wechsel;
    ModulZuruecksetzen(Sender);
    G.ModulNr = 18;
    Druecken("ToolButt_Einheiten");
    NotebookHauptVerbergen();
    if (QWidget* druck = F()->Widget(N("NotebookDruck"))) {
        druck->hide();
        druck->setGeometry(0, -3, F()->NotebookHaupt->width(), F()->NotebookHaupt->height());
        SetHelpContext(druck, 1024);
    }
    Seite("Einheiten");
    Hilfe(1024);
    NotebookHauptZeigen();
    F()->Runden10->setVisible(true);
    ModulTexteSetzen();
    // The disabled view button marks the view chosen last.
    const bool flaeche = Gesperrt("ButtonFlaeche");
    const bool englisch = Gesperrt("Butt_LaengeEnglisch");
    const bool volumen = Gesperrt("ButtonVolumen");
    if (flaeche)
        F()->ButtonFlaecheClick(Sender);
    if (englisch)
        F()->Butt_LaengeEnglischClick(Sender);
    if (volumen)
        F()->ButtonVolumenClick(Sender);
    if (!flaeche && !englisch && !volumen)
        F()->ButtonLaengeClick(Sender);
}

void GradMinuteEinrichten(QObject* Sender)
{
    if (G.ModulNr == 19)
        return;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = 19;
        Druecken("ToolButt_GtoM");
        NotebookHauptVerbergen();
        Hilfe(1025);
        Seite("GradMinute");
        NotebookHauptZeigen();
        ModulTexteSetzen();
    }
    GradMinuteNeu(Sender);
    FokusAuf("NumEditGtoM_Dezi");
}

// ---- Page tools -------------------------------------------------------------------

void DreieckFelderZeigen(QObject* Sender)
{
    for (const char* n : {"NumEdi_Real1", "NumEdi_Real2", "NumEdi_Real3"}) {
        if (TNumEdit* f = Feld(n)) {
            f->show();
            f->setReadOnly(true);
            f->clear();
        }
    }
    Leere("NumEdi_Real4");
    for (const char* n : {"Label_Real1", "Label_Real2", "Label_Real3", "Bevel_Real1", "Bevel_Real2", "Bevel_Real3"})
        Zeige(n);
    const bool prisma = Sender && Sender->objectName() == QLatin1String("Butt_RealDprisma");
    for (const char* n : {"NumEdi_Real4", "Label_Real4", "Bevel_Real3", "Bevel_Real4"})
        Zeige(n, prisma);
}

void DreieckFelderLeeren()
{
    for (const char* n : {"NumEdi_Real1", "NumEdi_Real2", "NumEdi_Real3", "NumEdi_Real4"}) {
        Zeige(n, false);
        Leere(n);
    }
    for (const char* n : {"Label_Real1", "Label_Real2", "Label_Real3", "Label_Real4", "Bevel_Real1", "Bevel_Real2",
                          "Bevel_Real3", "Bevel_Real4"})
        Zeige(n, false);
}

namespace {
const char* const DreieckKopieKnoepfe[] = {
    "BitB_Dreieck_A", "BitB_Dreieck_B", "BitB_Dreieck_C", "BitB_Dreieck_alpha",
    "BitB_Dreieck_beta", "BitB_Dreieck_gamma", "BitB_Dreieck_Hoehe", "BitB_Dreieck_Flaeche",
};
}

void DreieckKnoepfeVerbergen()
{
    for (const char* n : DreieckKopieKnoepfe)
        Zeige(n, false);
}

void DreieckKnoepfeZeigen()
{
    for (const char* n : DreieckKopieKnoepfe)
        Zeige(n, !(G.ModulNr == 9 && qstrcmp(n, "BitB_Dreieck_gamma") == 0));
}

void KreisabschnittEingabeFreigeben(bool Freigabe)
{
    for (const char* n : {"ButtonInputKreisab", "Button_Kreisabschnitt", "Button_OhneKreisab",
                          "Button_Kreisausschnitt", "Button_OhneKreisaus", "Label_lang_Kreisab"})
        Frei(n, Freigabe);
    if (TNumEdit* f = Feld("NumEdi_lang_kreisab"))
        f->setReadOnly(!Freigabe);
}

}  // namespace cf

// ---- Module commands ---------------------------------------------------------------

void TForm1::Speed_BelVielClick(QObject* Sender) { cf::BVieleckAnzeigen(Sender); }
void TForm1::SpdVieleckClick(QObject* Sender) { cf::N_EckEinrichten(Sender); }
void TForm1::BeliebigesNEck1Click(QObject* Sender) { SpdVieleckClick(Sender); }
void TForm1::SpeedLochkreisClick(QObject* Sender) { cf::LochkreisEinrichten(Sender); }
void TForm1::Lochkreisberechnung1Click(QObject* Sender) { SpeedLochkreisClick(Sender); }
void TForm1::SpeedAbwicklungClick(QObject* Sender) { cf::AbwicklungEinrichten(Sender); }
void TForm1::Zylinderabwicklung1Click(QObject* Sender) { SpeedAbwicklungClick(Sender); }
void TForm1::SpeedButton_KGClick(QObject* Sender) { cf::TraegerEinrichten(Sender); }
void TForm1::ProfileausStahlClick(QObject* Sender) { SpeedButton_KGClick(Sender); }
void TForm1::Kreis1Click(QObject* Sender) { SpeedKreisClick(Sender); }
void TForm1::Kreisring1Click(QObject* Sender) { SpeedKreisringClick(Sender); }
void TForm1::SpeedK_abschnittClick(QObject* Sender) { cf::KreisabschnittEinrichten(Sender); }
void TForm1::SpeedPyramideClick(QObject* Sender) { cf::PyramideEinrichten(Sender); }
void TForm1::SpeedKegelClick(QObject* Sender) { cf::KegelEinrichten(Sender); }
void TForm1::SpeedKugelClick(QObject* Sender) { cf::KugelEinrichten(Sender); }
void TForm1::SpeedEinheitClick(QObject* Sender) { cf::EinheitenEinrichten(Sender); }
void TForm1::SpeedGradtoMClick(QObject* Sender) { cf::GradMinuteEinrichten(Sender); }
void TForm1::Speed_RiemenClick(QObject* Sender) { cf::KreisGeradeEinrichten(Sender); }
void TForm1::Kreiseund1Click(QObject* Sender) { cf::KreisGeradeEinrichten(Sender); }
void TForm1::Speed_GewichtClick(QObject* Sender) { cf::DichteEinrichten(Sender); }
void TForm1::SpeedTrapezClick(QObject* Sender) { cf::TrapezEinrichten(Sender); }
void TForm1::SpeedellypseClick(QObject* Sender) { cf::EllipseEinrichten(Sender); }
void TForm1::Speed_KegAbschnittClick(QObject* Sender) { cf::KegelstumpfEinrichten(Sender); }
void TForm1::Speed_PyrastumpfClick(QObject* Sender) { cf::PyramidenstumpfEinrichten(Sender); }
void TForm1::ToolButt_RiemClick(QObject* Sender) { cf::RiemenEinrichten(Sender); }
void TForm1::Riemen2Click(QObject* Sender) { cf::RiemenEinrichten(Sender); }
void TForm1::ToolButt_POSLISTEClick(QObject*) { cf::PositionslisteZeigen(); }
void TForm1::Viewer1Click(QObject*) { cf::PositionslisteZeigen(); }

void TForm1::Info1Click(QObject* Sender)
{
    cf::ModulZuruecksetzen(Sender);
    cf::G.ModulNr = cf::ModulStartseite;
    cf::NotebookHauptVerbergen();
    Zeigen(QStringLiteral("RichEdi_Info"), true);
    cf::StartseiteBetreten();
}
