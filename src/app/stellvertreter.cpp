// Stand-ins for routines whose real code lives with a module, a page or a
// service not written yet. Each keeps the contract the window relies on and
// computes nothing. Whoever writes the real routine deletes its stand-in here
// (the linker reports the pair otherwise).

#include "app/dienste.h"
#include "app/spezial.h"

#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Reads Form1 afresh on each call. Apart from ZeichneStartseite, the callers here use the result
// without a null test, so the window must exist before they run.
TForm1* F() { return Form1; }
// Component names have to stay within Latin-1. In UTF-8 source an umlaut would arrive as two
// characters and the name would no longer match.
QString N(const char* s) { return QString::fromLatin1(s); }
void Zeige(const char* n, bool an = true) { F()->Zeigen(N(n), an); }
void Frei(const char* n, bool an = true) { F()->Freigeben(N(n), an); }

// What every NEW command shares: no result stands, inputs editable, the
// page's fields empty, the first input focused.
void NeuGemeinsam(std::initializer_list<const char*> leeren, const char* fokus)
{
    // Reset first, so code that reacts to the fields being emptied below already finds no computed
    // result.
    cf::G.ModulBerechnet = 0;
    cf::EingabenFreigeben();
    for (const char* n : leeren)
        F()->Leeren(N(n));
    // A null fokus leaves the focus where it is. The visibility test also skips it while the
    // notebook is hidden, which in Qt includes the case of a hidden ancestor.
    if (fokus && F()->NotebookHaupt->isVisible())
        cf::FokusAuf(fokus);
}

// View buttons act as a radio group: the button of the view shown is the
// disabled one.
void Ansicht(const char* notebook, const char* seite, QPushButton* eigener, std::initializer_list<QPushButton*> andere)
{
    // If no notebook is found, the page change is skipped, yet the buttons below are still
    // switched.
    if (cf::TNotebook* nb = F()->Notebook(N(notebook)))
        nb->SetActivePage(N(seite));
    // A null eigener lets a caller turn the page of an inner notebook without touching the
    // buttons, as the second call in Button_Text_AbwikClick does.
    if (eigener)
        eigener->setEnabled(false);
    // Null entries are skipped because the run-time buttons may not have been created yet.
    for (QPushButton* b : andere)
        if (b)
            b->setEnabled(true);
}

// Locks the button named by eigener and frees the other three. The comparison is by exact text:
// "ButtonFlaeche" locks that button, while a misspelt name would match none and leave all four
// enabled.
void EinheitenAnsicht(const char* eigener)
{
    for (const char* n : {"ButtonLaenge", "Butt_LaengeEnglisch", "ButtonFlaeche", "ButtonVolumen"})
        Frei(n, qstrcmp(n, eigener) != 0);
}

// Keeps the check marks and the rounding mask in step. Each action is compared with eigenes, so
// the old mark goes and the new one is set in the same loop. The mask pointer comes from the
// handlers as a string literal.
void Rundung(QAction* eigenes, const char* maske)
{
    TForm1* f = F();
    for (QAction* a : {f->Runden2, f->Runden3, f->Runden4, f->Runden8, f->Runden10})
        a->setChecked(a == eigenes);
    cf::G.RundungsMaske = maske;
}

void Builder()
{
    // Writes no text yet; shows the list and leaves 100 behind as every
    // builder does.
    F()->NotebookHaupt->SetActivePage(QStringLiteral("POS1"));
    F()->NotebookHaupt->show();
    // Has to precede FormResize, so that anything the resize reads from G already names the
    // position list as the current module.
    cf::G.ModulNr = cf::ModulPositionsliste;
    F()->FormResize();
}

}  // namespace

namespace cf {

// ---- Calculation modules -----------------------------------------------------

void N_EckNeu(QObject* Sender)
{
    EingabenFreigeben();
    // The ellipse is set up on the same page "N_Eck" as module 24, so a NEW command can arrive
    // here for either figure. The early return keeps the polygon's values and field list out of
    // the ellipse's reset.
    if (G.ModulNr == 24) {
        EllipseNeu(Sender);
        return;
    }
    // The stored results are zeroed along with the fields, otherwise a later reader of G would
    // still find the previous polygon.
    G.N_EckDurchmesser = G.N_EckInnkreis = G.N_EckAlpha = G.N_EckSehne = G.N_EckFlaeche = 0;
    // Num_nDurchmesser gets the focus in module 1; with another module number the null pointer
    // leaves the focus alone.
    NeuGemeinsam({"Memo1", "Num_nInnkreis", "Num_nDurchmesser", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"},
                 G.ModulNr == 1 ? "Num_nDurchmesser" : nullptr);
}

// Both label groups are set on each call, one to the opposite of the other. The page can therefore
// change from polygon to ellipse and back without keeping labels of the figure before: module 1
// shows the first group, other numbers the second.
void EllipseFelderZeigen()
{
    const bool nEck = G.ModulNr == 1;
    for (const char* n : {"Bevelnek_D", "Label_nek_D", "Label_nek_1", "Label_nek_2", "Label_nek_3"})
        Zeige(n, nEck);
    for (const char* n : {"Label_elly1", "Label_elly2", "Label_elly3"})
        Zeige(n, !nEck);
}

void EllipseEinrichten(QObject* Sender)
{
    // The buttons step comes before the Grafik click because that click enables and disables these
    // buttons; Ansicht would pass over those still null. A false result of the common set-up
    // leaves the function before the fields are reset.
    if (!ModulEinrichtenGemeinsam(24, "N_Eck", 1022, [Sender] {
            N_EckButtonsErzeugen();
            EllipseFelderZeigen();
            F()->Button_nGrafikClick(Sender);
        }))
        return;
    EllipseNeu(Sender);
}

// Serves both EllipseEinrichten and the NEW command that N_EckNeu passes on in module 24, so both
// ways lead to the same cleared fields and the same focus.
void EllipseNeu(QObject*)
{
    NeuGemeinsam({"Memo1", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche", "NumEdi_Lang_Neck"},
                 "Num_nInnkreis");
}

void BVieleckAnzeigen(QObject*)
{
    // The page control is looked up by name and type. If it is not found, the set-up goes on
    // without choosing its graphics page.
    if (!ModulEinrichtenGemeinsam(20, "Beliebiges_Eck", 1001, [] {
            if (auto* pc = F()->Komp<TPageControl>(N("PageControlNotebook_BL")))
                pc->SetActivePage(N("TSGrafik"));
        }))
        return;
    // With a null fokus the field is cleared but the focus is not moved.
    NeuGemeinsam({"NumEdi_Bneck"}, nullptr);
}

void BVieleckWinkelHinweis() {}

void DreieckNeu(QObject*)
{
    NeuGemeinsam({"NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC", "NumEditAlpha", "NumEditBeta", "NumEditGamma",
                  "NumEditRDhoehe", "NumEditFlaeche"},
                 "NumEditSeiteA");
}

void KreisabschnittNeu()
{
    // Cleared before the fields are emptied, so code that reacts to the emptying finds it already
    // at 0.
    G.BerechnungAktiv = 0;
    NeuGemeinsam({"NumEditKA_Radius", "NumEditKR_Alpha", "NumEditKR_Sehne", "NumEditKR_Bogen", "NumEditKR_Hoehe"},
                 "NumEditKA_Radius");
}

// Circle, annulus, rectangle and parallelogram share these fields under changing captions. The
// reset therefore empties the whole set without asking for the module number, and leaves the focus
// alone because the first input is not the same for each figure.
void KreisNeu(QObject*)
{
    NeuGemeinsam({"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditReck_a",
                  "NumEditUmfang"},
                 nullptr);
}

void StahlprofilNamen() {}

// Used by the set-up of both frustums, which share the page "Koerper". The buttons stay hidden
// until other code shows them again.
void KoerperKnoepfeVerbergen()
{
    for (const char* n : {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko06",
                          "BitBtnko07", "BitBtnko08", "BitBtnko09", "BitBtnko10"})
        Zeige(n, false);
}

void KoerperWerteLoeschen(QObject*)
{
    // The ten values belong to the ten fields emptied below and must be cleared with them, or a
    // calculation could pick up numbers that are no longer visible.
    G.Wert1 = G.Wert2 = G.Wert3 = G.Wert4 = G.Wert5 = G.Wert6 = G.Wert7 = G.Wert8 = G.Wert9 = G.Wert10 = 0;
    G.BerechnungAktiv = 0;
    // After the reset there is no result to carry over, so the button is locked before the fields
    // are emptied.
    Frei("BitBtnKoerper", false);
    NeuGemeinsam({"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3", "NumEdit_Koerper4",
                  "NumEdit_Koerper5", "NumEdit_Koerper6", "NumEdit_Koerper7", "NumEdit_Koerper8",
                  "NumEditKoerperplus1", "NumEditKoerperplus2"},
                 "NumEdit_Koerper1");
}

void PrismaBeschriften() {}
void ZylinderBeschriften() {}
void HohlzylinderBeschriften() {}
void PyramideBeschriften() {}
void KegelBeschriften() {}
void KugelBeschriften() {}

void KegelstumpfEinrichten(QObject* Sender)
{
    // Cone and pyramid frustum differ here just in the numbers they pass; page, hidden buttons and
    // reset are the same. Values and fields are cleared when the common set-up reports success,
    // otherwise they stay as they are.
    if (ModulEinrichtenGemeinsam(25, "Koerper", 1019, [] { KoerperKnoepfeVerbergen(); }))
        KoerperWerteLoeschen(Sender);
}

void PyramidenstumpfEinrichten(QObject* Sender)
{
    if (ModulEinrichtenGemeinsam(26, "Koerper", 1020, [] { KoerperKnoepfeVerbergen(); }))
        KoerperWerteLoeschen(Sender);
}

void GradMinuteNeu(QObject*)
{
    // The decimal angle is kept in G apart from its field, so emptying the fields alone would
    // leave the old angle in place.
    G.GradDezimal = 0;
    NeuGemeinsam({"Edi_GtoM", "NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde", "NumEditGtoM_Dezi",
                  "NumEditGtoM_400"},
                 "NumEditGtoM_Dezi");
}

void KreisGeradeEinrichten(QObject*)
{
    // Module 21 uses the page "Riemen", while RiemenEinrichten opens "Riem" as module 27. The two
    // names are easily confused, and so are their field groups Num_Riem_ and NumEdi_.
    if (ModulEinrichtenGemeinsam(21, "Riemen", 1026))
        NeuGemeinsam({"Num_Riem_L", "Num_Riem_D1", "Num_Riem_D2"}, "Num_Riem_D1");
}

void DichteEinrichten(QObject*)
{
    if (ModulEinrichtenGemeinsam(22, "Dichte", 1023))
        NeuGemeinsam({"Num_Dichte_A", "Num_Dichte_H", "Num_Dichte_V", "Num_Dichte_to", "Num_Dichte_kg",
                      "Num_Dichte_gr"},
                     "Num_Dichte_A");
}

void TrapezEinrichten(QObject*)
{
    // SkizzenArt is shared with the triangle's buttons, which store 1 to 3 in it. The set-up step
    // puts it back to 0 so that the trapeze does not start with the triangle's choice.
    if (!ModulEinrichtenGemeinsam(23, "Trapez", 1021, [] { G.SkizzenArt = 0; }))
        return;
    NeuGemeinsam({"Num_TR_L1", "Num_TR_L2", "Num_TR_LM", "Num_TR_Breit", "Num_TR_A", "Num_TR_Alpha", "Num_TR_Beta",
                  "Num_TR_Gamma", "Num_TR_Delta"},
                 "Num_TR_L1");
}

void RiemenEinrichten(QObject*)
{
    // The page's own fields carry 1027; the notebook takes the same.
    if (ModulEinrichtenGemeinsam(27, "Riem", 1027))
        NeuGemeinsam({"NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_D1zu", "NumEdi_riemlang"},
                     "NumEdi_RiemD1");
}

// ---- Captions and options --------------------------------------------------------

void ModulTexteSetzen() {}

// Puts the window into its starting state. It has to run after the components exist, and its order
// matters: module number before the start picture, language before the captions, and the blank
// page after the page changes that precede it.
void OptionenLaden()
{
    TForm1* f = F();
    // ZeichneStartseite returns at once unless this number is set, so it comes first.
    G.ModulNr = ModulStartseite;
    ZeichneStartseite();
    // Hidden before the pages are turned, so the changes from "Kreis" to the final "leer" are not
    // seen on the screen.
    f->NotebookHaupt->hide();
    f->NotebookHaupt->SetActivePage(N("Kreis"));
    f->setWindowTitle(QStringLiteral("Calcuform Ultro 10.5"));
    f->Hilfebenutzen1->setVisible(false);
    G.F_TastenDialog = 0;
    if (auto* nb = f->Notebook(N("Notebook_Keisab")))
        nb->SetActivePage(N("Kreisabschnitt"));
    // The inner notebook gets its page first and is then hidden, so it already stands on "Dreieck"
    // when it is shown later.
    if (auto* nb = f->Notebook(N("Notebook_RealDreieck"))) {
        nb->SetActivePage(N("Dreieck"));
        nb->hide();
    }
    DreieckFelderLeeren();
    f->BildschirmMassstabSetzen();
    G.Vollkreis360Aktiv = 1;
    // A language chosen earlier is kept; German is filled in just when none is set. This must
    // happen before ModulTexteSetzen.
    if (G.Sprache.empty())
        G.Sprache = "DE";
    ModulTexteSetzen();
    // The defaults go through the menu handlers rather than straight into G, so value and check
    // mark cannot drift apart: mask "0.000", decimal comma, full circle of 360. These handlers
    // ignore their sender, so null is allowed.
    f->Runden3Click(nullptr);
    f->KommaAlsDeziClick(nullptr);
    f->Vollkreis360Click(nullptr);
    G.ViewerHatDaten = 0;
    f->NotebookHaupt->SetActivePage(N("leer"));
    // Naming std::pair in the first entry gives the list its element type; the other braces
    // convert to it. A notebook that is not found is passed over.
    for (auto [nb, seite] : {std::pair{"NotebookN_Eck", "Grafik"}, {"Notebook_Lochkreis", "Grafik"},
                             {"NotebookAbwicklung", "Eingabe_Abwicklung"}, {"Notebook_Klein_abwicklung", "Grafik"}})
        if (auto* n = f->Notebook(N(nb)))
            n->SetActivePage(N(seite));
    // The centre coordinates start with the text "0" instead of an empty field, so they can be
    // read as numbers at once.
    for (const char* n : {"NumEdit_nXmitte", "NumEdit_nYmitte", "NumEdit_GL_X", "NumEdit_GL_Y"})
        if (TNumEdit* e = f->Num(N(n)))
            e->setText(QStringLiteral("0"));
    StahlprofilNamen();
    Frei("NumEditRDhoehe", false);
    Frei("NumEditFlaeche", false);
}

void OptionenSpeichern() {}

// ---- Figures ---------------------------------------------------------------------

void ZeichneStartseite()
{
    // The tests run from left to right: the window is checked before its canvas is asked for. A
    // call during another module, or before the window exists, draws nothing.
    if (G.ModulNr != ModulStartseite || !F() || !F()->FormCanvas())
        return;
    // The painter belongs to the form and is just borrowed here; it must not be ended or deleted.
    QPainter& p = *F()->FormCanvas();
    for (const char* n : {"LabelLeer1", "LabelLeer2"})
        if (auto* l = F()->Komp<QLabel>(N(n)))
            l->setText(QStringLiteral("Calcuform Ultro"));
    if (auto* l = F()->Komp<QLabel>(N("Labell_version1")))
        l->setText(QStringLiteral("Version 10.5"));
    // Filled before Bevelbox1, so where the two boxes overlap the later fill wins. The position is
    // relative to the widget's parent, which must share its origin with the canvas for the colour
    // to land on the box.
    if (QWidget* b4 = F()->Widget(N("Bevelbox4")))
        p.fillRect(b4->x(), b4->y(), b4->width() - 3, b4->height(), QColor(0, 0, 128));
    // Grows the box by one pixel on each side: a box of 100 by 50 at (10, 10) is filled as 102 by
    // 52 from (9, 9).
    if (QWidget* b1 = F()->Widget(N("Bevelbox1")))
        p.fillRect(b1->geometry().adjusted(-1, -1, 1, 1), F()->palette().button());
}

void DruckerPixelProMm() {}

// ---- Position list ---------------------------------------------------------------

void PositionslisteZeigen()
{
    {
        // Lives to the end of the inner block, so its destructor has run before
        // NotebookHauptPageChanged is called. Removing the braces would reverse that order.
        ModulWechsel wechsel;
        ModulZuruecksetzen(nullptr);
        // Page, module number and help context change while the notebook is hidden; it is shown
        // again once they agree.
        NotebookHauptVerbergen();
        F()->NotebookHaupt->SetActivePage(QStringLiteral("POS1"));
        G.ModulNr = ModulPositionsliste;
        SetHelpContext(F()->NotebookHaupt, 1028);
        NotebookHauptZeigen();
    }
    // Called by hand after the block, when the module number already names the position list and
    // wechsel is gone.
    F()->NotebookHauptPageChanged(nullptr);
}

void ViewerZeigen() {}

// These entries differ in name alone: each opens the list through Builder and takes nothing from
// the page it was called from. The four InViewer functions at the end behave the same way.
void PosListeRegVieleck() { Builder(); }
void PosListeLochkreis() { Builder(); }
void PosListeAbwicklung() { Builder(); }
void PosListeBVieleck() { Builder(); }
void PosListeKreis() { Builder(); }
void PosListeKreisring() { Builder(); }
void PosListeRechteck() { Builder(); }
void PosListeParallelogramm() { Builder(); }
void PosListeRechtwDreieck() { Builder(); }
void PosListeBelDreieck() { Builder(); }
void PosListeKreisabschnitt() { Builder(); }
void PosListePrisma() { Builder(); }
void PosListeZylinder() { Builder(); }
void PosListeHohlzylinder() { Builder(); }
void PosListePyramide() { Builder(); }
void PosListeKegel() { Builder(); }
void PosListeKugel() { Builder(); }
void PosListeKegelstumpf() { Builder(); }
void PosListePyramidenstumpf() { Builder(); }
void PosListeTrapez() { Builder(); }
void PosListeDichte() { Builder(); }
void KreisGeradeInViewer() { Builder(); }
void RiemenInViewer() { Builder(); }
void EinheitenInViewer() { Builder(); }
void GradMinuteInViewer() { Builder(); }

}  // namespace cf

// ---- Handlers of TForm1 written with their pages and options ------------------------

void TForm1::SpeedDruckerClick(QObject*) {}
void TForm1::ExButt_TaschenrechnerClick(QObject*) {}
void TForm1::AllesMakieren1Click(QObject*) {}
void TForm1::Kopieren1Click(QObject*) {}
void TForm1::Einfgen1Click(QObject*) {}
// The zeros after the point give the number of decimals, so action and mask must be changed
// together: Runden2 goes with two zeros, Runden10 with ten.
void TForm1::Runden2Click(QObject*) { Rundung(Runden2, "0.00"); }
void TForm1::Runden3Click(QObject*) { Rundung(Runden3, "0.000"); }
void TForm1::Runden4Click(QObject*) { Rundung(Runden4, "0.0000"); }
void TForm1::Runden8Click(QObject*) { Rundung(Runden8, "0.00000000"); }
void TForm1::Runden10Click(QObject*) { Rundung(Runden10, "0.0000000000"); }
void TForm1::F02Click(QObject*) {}
void TForm1::F03Click(QObject*) {}
void TForm1::F04Click(QObject*) {}
void TForm1::F05Click(QObject*) {}
void TForm1::F06Click(QObject*) {}
void TForm1::F07Click(QObject*) {}
void TForm1::F08Click(QObject*) {}
void TForm1::F09Click(QObject*) {}
void TForm1::F010Click(QObject*) {}
void TForm1::F011Click(QObject*) {}
void TForm1::FTastenbelegungeinstellen1Click(QObject*) {}
void TForm1::Umkreis1Click(QObject*) {}
void TForm1::Dreieck_GMGClick(QObject*) {}

void TForm1::DEDei1Click(QObject*)
{
    // The new language is stored before ModulTexteSetzen is called, so captions written there can
    // follow it. The two check marks are set by hand as a pair; both actions must exist, since the
    // result of Aktion is used directly.
    cf::G.Sprache = "DE";
    Aktion(N("DEDei1"))->setChecked(true);
    Aktion(N("ENEnglisch1"))->setChecked(false);
    cf::ModulTexteSetzen();
}

void TForm1::ENEnglisch1Click(QObject*)
{
    cf::G.Sprache = "EN";
    Aktion(N("DEDei1"))->setChecked(false);
    Aktion(N("ENEnglisch1"))->setChecked(true);
    cf::ModulTexteSetzen();
}

// Changes the separator and its two check marks. The rounding mask is left alone and keeps its
// point, as in "0.000", whichever separator is chosen.
void TForm1::KommaAlsDeziClick(QObject*)
{
    cf::G.DezimalTrenner = ",";
    Aktion(N("KommaAlsDezi"))->setChecked(true);
    Aktion(N("PunktAlsDezi"))->setChecked(false);
}

void TForm1::PunktAlsDeziClick(QObject*)
{
    cf::G.DezimalTrenner = ".";
    Aktion(N("KommaAlsDezi"))->setChecked(false);
    Aktion(N("PunktAlsDezi"))->setChecked(true);
}

// Flag and text describe the same choice and must change together. The text names the right angle,
// a quarter of the circle: 360 / 4 gives 90°.
void TForm1::Vollkreis360Click(QObject*)
{
    cf::G.Vollkreis360Aktiv = 1;
    cf::G.VollkreisText = "90°";
    Aktion(N("Vollkreis360"))->setChecked(true);
    Aktion(N("Vollkreis400"))->setChecked(false);
}

// Counterpart for a circle of 400 gon, whose right angle is 400 / 4 = 100 gon.
void TForm1::Vollkreis400Click(QObject*)
{
    cf::G.Vollkreis360Aktiv = 0;
    cf::G.VollkreisText = "100 gon";
    Aktion(N("Vollkreis360"))->setChecked(false);
    Aktion(N("Vollkreis400"))->setChecked(true);
}

void TForm1::Bedienung1Click(QObject*) {}
void TForm1::Hilfebenutzen1Click(QObject*) {}
void TForm1::Hinweis1Click(QObject*) {}

// Run-time buttons
void TForm1::Button_Kreis_NeuClick(QObject* Sender) { cf::KreisNeu(Sender); }
void TForm1::Button_Kreis_NeuEnter(QObject*) { cf::G.MarkierungNr = 0; }
void TForm1::Button_nNeuClick(QObject* Sender) { cf::N_EckNeu(Sender); }
void TForm1::Button_nGrafikClick(QObject*)
{
    // The three views exclude each other. After this call Button_nGrafik is locked and the other
    // two are free, so a new fourth view would have to be added to the list in each of the three
    // handlers.
    Ansicht("NotebookN_Eck", "Grafik", Button_nGrafik, {Button_nText, Button_nX_Y});
}
void TForm1::Button_nTextClick(QObject*)
{
    Ansicht("NotebookN_Eck", "Text", Button_nText, {Button_nGrafik, Button_nX_Y});
}
void TForm1::Button_nX_YClick(QObject*)
{
    Ansicht("NotebookN_Eck", "Koordinaten_nEck", Button_nX_Y, {Button_nGrafik, Button_nText});
}
void TForm1::Button_GL_NeuClick(QObject*)
{
    NeuGemeinsam({"Memo_GL", "Num_GL_D", "Num_GL_Alpha"}, "Num_GL_D");
}
void TForm1::Button_GL_GrafikClick(QObject*)
{
    Ansicht("Notebook_Lochkreis", "Grafik", Button_GL_Grafik, {Button_GL_Text, ButtonXY_GL_Lochkreis});
}
void TForm1::Button_GL_TextClick(QObject*)
{
    Ansicht("Notebook_Lochkreis", "Text", Button_GL_Text, {Button_GL_Grafik, ButtonXY_GL_Lochkreis});
}
void TForm1::ButtonXY_GL_LochkreisClick(QObject*)
{
    Ansicht("Notebook_Lochkreis", "Koordinaten_GL", ButtonXY_GL_Lochkreis, {Button_GL_Grafik, Button_GL_Text});
}
void TForm1::Button_AbwicklungZeigenClick(QObject*)
{
    Ansicht("NotebookAbwicklung", "Grafik", Button_AbwicklungZeigen, {Button_Text_Abwik, Button_Grafik_Abwik});
}
void TForm1::Button_Text_AbwikClick(QObject*)
{
    // Text and small graphics share the outer page "Eingabe_Abwicklung" and differ in the inner
    // notebook, hence two calls. The first sets the buttons.
    Ansicht("NotebookAbwicklung", "Eingabe_Abwicklung", Button_Text_Abwik,
            {Button_AbwicklungZeigen, Button_Grafik_Abwik});
    // Turns the inner page alone; the null button and the empty list keep the button states set
    // just before.
    Ansicht("Notebook_Klein_abwicklung", "Text", nullptr, {});
}
void TForm1::Button_Grafik_AbwikClick(QObject*)
{
    Ansicht("NotebookAbwicklung", "Eingabe_Abwicklung", Button_Grafik_Abwik,
            {Button_AbwicklungZeigen, Button_Text_Abwik});
    // The inner page is what separates this view from the text view, as the outer page is the same
    // for both.
    Ansicht("Notebook_Klein_abwicklung", "Grafik", nullptr, {});
}
void TForm1::Button_Neu_AbwikClick(QObject*)
{
    NeuGemeinsam({"Memo_Abwik", "NumEdit_Abwik_D", "NumEdit_Abwik_Alpha", "NumEdit_Abwik_Hoehe",
                  "NumEdit_Abwik_Umfang"},
                 "NumEdit_Abwik_D");
}
// Does not go through NeuGemeinsam, since just the weight part is reset: the computed flag and the
// locks of the other inputs stay as they are.
void TForm1::Button_GewichtNeuClick(QObject*)
{
    for (const char* n : {"NumEditGewichtMeter", "NumEditGewichtErgebnis"})
        Leeren(N(n));
    cf::FokusAuf("NumEditGewichtMeter");
}
void TForm1::Button_D1Click(QObject*)
{
    // Number and locked button form a pair: 1 with Button_D1, 2 with Button_D2, 3 with Button_D3.
    // The number is stored before the buttons change.
    cf::G.SkizzenArt = 1;
    Ansicht("", "", Button_D1, {Button_D2, Button_D3});
}
void TForm1::Button_D2Click(QObject*)
{
    cf::G.SkizzenArt = 2;
    Ansicht("", "", Button_D2, {Button_D1, Button_D3});
}
void TForm1::Button_D3Click(QObject*)
{
    cf::G.SkizzenArt = 3;
    Ansicht("", "", Button_D3, {Button_D1, Button_D2});
}

// Unit conversion views
void TForm1::ButtonLaengeClick(QObject*) { EinheitenAnsicht("ButtonLaenge"); }
void TForm1::Butt_LaengeEnglischClick(QObject*) { EinheitenAnsicht("Butt_LaengeEnglisch"); }
void TForm1::ButtonFlaecheClick(QObject*) { EinheitenAnsicht("ButtonFlaeche"); }
void TForm1::ButtonVolumenClick(QObject*) { EinheitenAnsicht("ButtonVolumen"); }
