// Module switching: the module reset, the set-up steps every module shares
// and the module commands of the tool bar and the "Optionen" menu. The
// module's own set-up steps live with its page (app/seiten/<page>/).
//
// Every set-up has one shape: unless its module is active, reset, set
// ModulNr, press the tool button, hide NotebookHaupt while the page is
// prepared, show it, then run the module's NEW command, which clears the
// results, and focus the first input. Hiding the notebook moves the focus,
// which in this toolkit would run an old field's exit handler under the new
// module number; so enter and exit handlers are suppressed until the page is
// shown again, and the set-up focuses its first field itself.

#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "app/seiten/seite_werkzeug.h"

#include "app/fenster/dienste.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "platform/paintbox.h"
#include "widgets/fokus.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace cf {

using seite::N;

ModulWechsel::ModulWechsel() { fokus::Unterdruecken(true); }
ModulWechsel::~ModulWechsel() { fokus::Unterdruecken(false); }

void NotebookHauptVerbergen()
{
    TForm1* f = Form1;
    QWidget* fokus = QApplication::focusWidget();
    // Park the focus outside the notebook so hiding it moves the focus nowhere.
    if (fokus && f->NotebookHaupt->isAncestorOf(fokus))
        f->Zentrum()->setFocus(Qt::OtherFocusReason);
    f->NotebookHaupt->hide();
}

void NotebookHauptZeigen()
{
    // The page covers the start screen, whose text would otherwise stay a
    // Tab stop behind it that shows the user nothing.
    Form1->Zeigen(QStringLiteral("RichEdi_Info"), false);
    Form1->NotebookHaupt->show();
}

void FigurenDerSeiteNeuzeichnen()
{
    // A paint box keeps its last picture, and a page shared by several
    // modules kept the one of the module before: the figures of the page now
    // showing draw for the module now active.
    for (TPaintBox* box : Form1->NotebookHaupt->findChildren<TPaintBox*>())
        if (box->isVisible())
            box->Neuzeichnen();
}

void FokusAuf(const char* name)
{
    if (QWidget* w = Form1->Widget(N(name)); w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void ModulZuruecksetzen(QObject* Sender)
{
    TForm1* f = Form1;
    ModulWechsel wechsel;
    // 1. Every module button up.
    for (const ModulZeile& z : ModulTabelle())
        f->ToolKnopfDruecken(N(z.toolKnopf), false);
    // 2. The angle group of the parallelogram and the body length label.
    for (const char* n : {"NumEdit11Alpha", "Bevel11Alpha", "Label11Alpha", "BitBtn61"})
        seite::Zeige(n, false);
    seite::Frei("Label_uni_lang", false);
    G.RealAnsicht = 0;
    // 3. Run-time buttons: whichever exist, so none can stay behind or be
    //    made twice whatever path led here.
    LaufzeitButtonsFreigeben();
    // 4. The extra rows of the body page.
    for (const char* n : {"NumEdit_Koerper7", "BevelKoerper7", "LabelKoerper7", "NumEdit_Koerper8", "BevelKoerper8",
                          "LabelKoerper8"})
        seite::Zeige(n, false);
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

bool ModulEinrichtenGemeinsam(int modulNr, QObject* Sender, const ModulEinrichtung& eigenes)
{
    const ModulZeile* zeile = ModulZeileFuer(modulNr);
    if (!zeile || G.ModulNr == modulNr)
        return false;
    TForm1* f = Form1;
    {
        ModulWechsel wechsel;
        ModulZuruecksetzen(Sender);
        G.ModulNr = modulNr;
        f->ToolKnopfDruecken(N(zeile->toolKnopf), true);
        NotebookHauptVerbergen();
        f->NotebookHaupt->SetActivePage(N(zeile->seite));
        if (zeile->innererNotebook) {
            if (TNotebook* nb = f->Notebook(N(zeile->innererNotebook)))
                nb->SetActivePage(N(zeile->innereSeite));
            else if (auto* pc = f->Komp<TPageControl>(N(zeile->innererNotebook)))
                pc->SetActivePage(N(zeile->innereSeite));
        }
        if (eigenes.vorbereiten)
            eigenes.vorbereiten();
        ModulTexteSetzen();
        if (eigenes.nachTexten)
            eigenes.nachTexten();
        if (zeile->hilfeKontext)
            SetHelpContext(f->NotebookHaupt, zeile->hilfeKontext);
        NotebookHauptZeigen();
    }
    if (zeile->neu)
        zeile->neu(Sender);
    FigurenDerSeiteNeuzeichnen();
    if (zeile->ersteFeld)
        FokusAuf(zeile->ersteFeld);
    return true;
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
void TForm1::SpeedKreisClick(QObject* Sender) { cf::KreisEinrichten(Sender); }
void TForm1::Kreis1Click(QObject* Sender) { SpeedKreisClick(Sender); }
void TForm1::SpeedKreisringClick(QObject* Sender) { cf::KreisringEinrichten(Sender); }
void TForm1::Kreisring1Click(QObject* Sender) { SpeedKreisringClick(Sender); }
void TForm1::SpeedRechteckClick(QObject* Sender) { cf::RechteckEinrichten(Sender); }
void TForm1::SpeedRauteClick(QObject* Sender) { cf::ParallelogrammEinrichten(Sender); }
void TForm1::SpeedRDClick(QObject* Sender) { cf::RechtwDreieckEinrichten(Sender); }
void TForm1::SpeedSDClick(QObject* Sender) { cf::BelDreieckEinrichten(Sender); }
void TForm1::SpeedK_abschnittClick(QObject* Sender) { cf::KreisabschnittEinrichten(Sender); }
void TForm1::SpeedPrismaClick(QObject* Sender) { cf::PrismaEinrichten(Sender); }
void TForm1::SpeedZylinderClick(QObject* Sender) { cf::ZylinderEinrichten(Sender); }
void TForm1::SpeedHohlzylinderClick(QObject* Sender) { cf::HohlzylinderEinrichten(Sender); }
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
