// Set-ups of the modules that share the pages "Kreis" (circle, annulus,
// rectangle, parallelogram), "Dreieck" (right and any triangle) and
// "Koerper" (prism, cylinder, hollow cylinder), in the order of their steps.

#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "app/fenster/dienste.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QPushButton>

namespace {

// Switches the main window to another module when its tool button is clicked. Each handler returns
// at once if its number is already in cf::G.ModulNr. Otherwise it resets the old module, presses
// its button, hides the notebook, prepares the shared page and shows the notebook again; the first
// input field gets the focus last. ModulNr is the state the steps share, and it is stored before
// ModulTexteSetzen runs. The helpers use Form1 unchecked, so the form must exist before any of
// them is called.
TForm1* F() { return Form1; }
using cf::seite::N;
void Zeige(const char* n, bool an = true) { F()->Zeigen(N(n), an); }
void Frei(const char* n, bool an = true) { F()->Freigeben(N(n), an); }
void Hilfe(int kontext) { cf::SetHelpContext(F()->NotebookHaupt, kontext); }
void Seite(const char* s) { F()->NotebookHaupt->SetActivePage(N(s)); }
void Druecken(const char* knopf) { F()->ToolKnopfDruecken(N(knopf), true); }
// A name that yields no numeric field is skipped silently, so a misspelt name shows up only as a
// flag that never changes.
void Entertaste(const char* n, bool an)
{
    if (TNumEdit* f = F()->Num(N(n)))
        f->SetEntertaste(an);
}
void WertNull(const char* n)
{
    if (TNumEdit* f = F()->Num(N(n)))
        f->SetWert(0);
}

// The rectangle and the parallelogram share every step but the number, the
// button, the help context and the angle group the parallelogram hides.
void RechteckRaute(QObject* Sender, int nr)
{
    if (cf::G.ModulNr == nr)
        return;
    {
        // The inner braces end the life of wechsel once the notebook shows again, so its
        // destructor has run before FokusAuf moves the focus.
        cf::ModulWechsel wechsel;
        cf::ModulZuruecksetzen(Sender);
        // For 8 the number is stored here already; for 7 the steps down to the common assignment
        // run with whatever number the reset left.
        if (nr == 8)
            cf::G.ModulNr = 8;
        // Must follow the reset, which releases all tool buttons. With nr 7 this presses
        // ToolButt_Rechteck and the help context becomes 1008; with 8 it is ToolButt_Parallelo and
        // 1009.
        Druecken(nr == 7 ? "ToolButt_Rechteck" : "ToolButt_Parallelo");
        cf::NotebookHauptVerbergen();
        Seite("Kreis");
        cf::RechteckButtonsErzeugen();
        for (const char* n : {"BevelUmfang", "NumEditUmfang", "LabelUmfang", "KreisBitBtn01", "KreisBitBtn02"})
            Zeige(n);
        // One carry button serves all modules of this page and picks its builder by the module
        // active at the click, so it is disabled on entry rather than kept as the previous module
        // left it.
        Frei("BitBtnKreis", false);
        cf::RechenwegLoeschen();
        Entertaste("NumEdit_Kreis_Flaeche", true);
        for (const char* n : {"BevelReck_A", "NumEditReck_a", "LabelReck_A"})
            Zeige(n);
        cf::G.ModulNr = nr;
        Hilfe(nr == 7 ? 1008 : 1009);
        F()->Button_Kreis_NeuClick(Sender);
        cf::ModulTexteSetzen();
        // Comes after Button_Kreis_NeuClick and ModulTexteSetzen, so the hiding has the last word
        // over both.
        if (nr == 8)
            for (const char* n : {"NumEdit11Alpha", "Bevel11Alpha", "Label11Alpha", "BitBtn61"})
                Zeige(n, false);
        cf::NotebookHauptZeigen();
    }
    cf::FokusAuf("NumEditReck_a");
}

}  // namespace

void TForm1::SpeedKreisClick(QObject* Sender)
{
    // A second click on the open module keeps its values; the tool bar then restores the pressed
    // look from the button's "gedrueckt" property.
    if (cf::G.ModulNr == 5)
        return;
    {
        cf::ModulWechsel wechsel;
        for (const char* n : {"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche"})
            WertNull(n);
        cf::ModulZuruecksetzen(Sender);
        cf::G.ModulNr = 5;
        Druecken("ToolButt_Kreis");
        cf::NotebookHauptVerbergen();
        Zeige("KreisBitBtn01", false);
        Zeige("KreisBitBtn02", false);
        Frei("BitBtnKreis", false);
        Seite("Kreis");
        cf::ModulTexteSetzen();
        cf::KreisFelderVerbergen();
        cf::KreisButtonsErzeugen();
        Button_Kreis_NeuClick(Sender);
        Hilfe(1006);
        cf::NotebookHauptZeigen();
    }
    cf::FokusAuf("NumEdit_Kreis_D");
}

void TForm1::SpeedKreisringClick(QObject* Sender)
{
    if (cf::G.ModulNr == 6)
        return;
    {
        cf::ModulWechsel wechsel;
        cf::ModulZuruecksetzen(Sender);
        cf::NotebookHauptVerbergen();
        Zeige("KreisBitBtn01", false);
        Zeige("KreisBitBtn02", false);
        Druecken("ToolButt_Kreisring");
        Seite("Kreis");
        cf::KreisFelderVerbergen();
        Frei("BitBtnKreis", false);
        cf::RechenwegLoeschen();
        Button_Kreis_NeuClick(Sender);
        cf::KreisButtonsErzeugen();
        // Stored only after Button_Kreis_NeuClick, unlike in SpeedKreisClick, but still ahead of
        // ModulTexteSetzen.
        cf::G.ModulNr = 6;
        cf::ModulTexteSetzen();
        Hilfe(1007);
        Entertaste("NumEdit_Kreis_Flaeche", false);
        cf::NotebookHauptZeigen();
    }
    cf::FokusAuf("NumEdit_Kreis_D");
}

void TForm1::SpeedRechteckClick(QObject* Sender) { RechteckRaute(Sender, 7); }
void TForm1::SpeedRauteClick(QObject* Sender) { RechteckRaute(Sender, 8); }

void TForm1::SpeedRDClick(QObject* Sender)
{
    if (cf::G.ModulNr == 9)
        return;
    {
        cf::ModulWechsel wechsel;
        cf::ModulZuruecksetzen(Sender);
        cf::G.ModulNr = 9;
        Druecken("ToolButt_RD");
        cf::NotebookHauptVerbergen();
        Hilfe(1010);
        Option1->setVisible(true);
        Dreieck_GMG->setVisible(true);
        Umkreis1->setText(QStringLiteral("&Umkreis"));
        Seite("Dreieck");
        Zeige("Notebook_RealDreieck", false);
        cf::DreieckButtonsErzeugen();
        Frei("BitBtnDreieck", false);
        cf::RechenwegLoeschen();
        for (const char* n : {"BevelGamma", "NumEditGamma", "LabelGamma"})
            Zeige(n, false);
        cf::DreieckKnoepfeZeigen();
        // Gamma is hidden here, so Beta gets the switched-off flag that Gamma gets in
        // SpeedSDClick, which turns Beta's on again.
        Entertaste("NumEditBeta", false);
        // Raises the value to at least 1 and keeps a larger choice: 0 becomes 1, 3 stays 3.
        if (cf::G.SkizzenArt < 1)
            cf::G.SkizzenArt = 1;
        cf::G.MarkierungDreieck = 1;
        cf::ModulTexteSetzen();
        Button_D1Click(Sender);
        cf::NotebookHauptZeigen();
    }
    cf::DreieckNeu(Sender);
    cf::FokusAuf("NumEditSeiteA");
}

void TForm1::SpeedSDClick(QObject* Sender)
{
    if (cf::G.ModulNr == 10)
        return;
    {
        cf::ModulWechsel wechsel;
        cf::ModulZuruecksetzen(Sender);
        cf::G.ModulNr = 10;
        Druecken("ToolButt_SD");
        cf::NotebookHauptVerbergen();
        Hilfe(1011);
        Option1->setVisible(true);
        Dreieck_GMG->setVisible(true);
        Seite("Dreieck");
        cf::DreieckButtonsErzeugen();
        // SpeedRDClick hides these on the same page, so they must be shown again here.
        for (const char* n : {"BevelGamma", "NumEditGamma", "LabelGamma"})
            Zeige(n);
        cf::DreieckKnoepfeZeigen();
        Entertaste("NumEditBeta", true);
        Entertaste("NumEditGamma", false);
        Frei("BitBtnDreieck", false);
        cf::RechenwegLoeschen();
        cf::ModulTexteSetzen();
        cf::NotebookHauptZeigen();
    }
    cf::DreieckNeu(Sender);
    cf::FokusAuf("NumEditSeiteA");
}

namespace {

// Common set-up of the solids. kopie names the buttons to show, and beschriften is called without
// a null check, so it must point to a function.
void PlanKoerper(QObject* Sender, int nr, const char* knopf, int hilfe, std::initializer_list<const char*> kopie,
                 void (*beschriften)())
{
    if (cf::G.ModulNr == nr)
        return;
    {
        cf::ModulWechsel wechsel;
        cf::ModulZuruecksetzen(Sender);
        cf::G.ModulNr = nr;
        Druecken(knopf);
        cf::NotebookHauptVerbergen();
        // Hides first, then shows those in kopie; the other way round, the listed buttons could
        // vanish again.
        cf::KoerperKnoepfeVerbergen();
        for (const char* k : kopie)
            Zeige(k);
        Hilfe(hilfe);
        Seite("Koerper");
        beschriften();
        Frei("BitBtnKoerper", false);
        cf::RechenwegLoeschen();
        cf::ModulTexteSetzen();
        cf::NotebookHauptZeigen();
    }
    cf::KoerperWerteLoeschen(Sender);
    cf::FokusAuf("NumEdit_Koerper1");
}

}  // namespace

void TForm1::SpeedPrismaClick(QObject* Sender)
{
    PlanKoerper(Sender, 12, "ToolButt_Prisma", 1013,
                {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko09"},
                &cf::PrismaBeschriften);
}

void TForm1::SpeedZylinderClick(QObject* Sender)
{
    // One button fewer than the prism, which also shows BitBtnko01; the hollow cylinder drops
    // BitBtnko09 as well.
    PlanKoerper(Sender, 13, "ToolButt_Zylinder", 1014,
                {"BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko09"}, &cf::ZylinderBeschriften);
}

void TForm1::SpeedHohlzylinderClick(QObject* Sender)
{
    PlanKoerper(Sender, 14, "ToolButt_Hohlzylinder", 1015, {"BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05"},
                &cf::HohlzylinderBeschriften);
}
