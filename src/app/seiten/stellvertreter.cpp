// Stand-ins for routines whose real code lives with a module, a page or a
// service not written yet. Each keeps the contract the window relies on and
// computes nothing. Whoever writes the real routine deletes its stand-in here
// (the linker reports the pair otherwise).

#include "app/fenster/dienste.h"
#include "app/seiten/seite_werkzeug.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

using cf::seite::AnsichtWaehlen;
using cf::seite::F;
using cf::seite::Frei;
using cf::seite::HauptSichtbar;
using cf::seite::Leere;
using cf::seite::N;
using cf::seite::Zeige;

// What every NEW command shares: no result stands, inputs editable, the
// page's fields empty, the first input focused.
void NeuGemeinsam(std::initializer_list<const char*> leeren, const char* fokus)
{
    cf::G.ModulBerechnet = 0;
    cf::EingabenFreigeben();
    for (const char* n : leeren)
        Leere(n);
    if (fokus && HauptSichtbar())
        cf::FokusAuf(fokus);
}

void Builder()
{
    // Writes no text yet: the module is left and the position list shown as
    // it stands, with 100 behind as every builder leaves it, so a carry
    // never loses the user's list.
    cf::PositionslisteZeigen();
}

}  // namespace

namespace cf {

// ---- Calculation modules -----------------------------------------------------

void BVieleckAnzeigen(QObject* Sender) { ModulEinrichtenGemeinsam(ModulBVieleck, Sender); }

void BVieleckNeu(QObject*) { NeuGemeinsam({"NumEdi_Bneck"}, nullptr); }

void BVieleckWinkelHinweis() {}

void DreieckNeu(QObject*)
{
    NeuGemeinsam({"NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC", "NumEditAlpha", "NumEditBeta", "NumEditGamma",
                  "NumEditRDhoehe", "NumEditFlaeche"},
                 "NumEditSeiteA");
}

void KreisabschnittNeu()
{
    G.BerechnungAktiv = 0;
    NeuGemeinsam({"NumEditKA_Radius", "NumEditKR_Alpha", "NumEditKR_Sehne", "NumEditKR_Bogen", "NumEditKR_Hoehe"},
                 "NumEditKA_Radius");
}

void KreisNeu(QObject*)
{
    NeuGemeinsam({"NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditReck_a",
                  "NumEditUmfang"},
                 nullptr);
}

void StahlprofilNamen() {}

void KoerperKnoepfeVerbergen()
{
    for (const char* n : {"BitBtnko01", "BitBtnko02", "BitBtnko03", "BitBtnko04", "BitBtnko05", "BitBtnko06",
                          "BitBtnko07", "BitBtnko08", "BitBtnko09", "BitBtnko10"})
        Zeige(n, false);
}

void KoerperWerteLoeschen(QObject*)
{
    G.Wert1 = G.Wert2 = G.Wert3 = G.Wert4 = G.Wert5 = G.Wert6 = G.Wert7 = G.Wert8 = G.Wert9 = G.Wert10 = 0;
    G.BerechnungAktiv = 0;
    Frei("BitBtnKoerper", false);
    NeuGemeinsam({"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3", "NumEdit_Koerper4",
                  "NumEdit_Koerper5", "NumEdit_Koerper6", "NumEdit_Koerper7", "NumEdit_Koerper8",
                  "NumEditKoerperplus1", "NumEditKoerperplus2"},
                 "NumEdit_Koerper1");
}

void KoerperZeichnen(QObject*) {}
void KoerperEingabeGeaendert() {}

void PrismaBeschriften() {}
void ZylinderBeschriften() {}
void HohlzylinderBeschriften() {}
void PyramideBeschriften() {}
void KegelBeschriften() {}
void KugelBeschriften() {}

void KegelstumpfEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulKegelstumpf, Sender, {[] { KoerperKnoepfeVerbergen(); }});
}

void PyramidenstumpfEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulPyramidenstumpf, Sender, {[] { KoerperKnoepfeVerbergen(); }});
}

void KreisGeradeEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulKreisGerade, Sender); }

void KreisGeradeNeu(QObject*) { NeuGemeinsam({"Num_Riem_L", "Num_Riem_D1", "Num_Riem_D2"}, "Num_Riem_D1"); }

void DichteEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulDichte, Sender); }

void DichteNeu(QObject*)
{
    NeuGemeinsam({"Num_Dichte_A", "Num_Dichte_H", "Num_Dichte_V", "Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr"},
                 "Num_Dichte_A");
}

void TrapezEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulTrapez, Sender, {[] { G.SkizzenArt = 0; }});
}

void TrapezNeu(QObject*)
{
    NeuGemeinsam({"Num_TR_L1", "Num_TR_L2", "Num_TR_LM", "Num_TR_Breit", "Num_TR_A", "Num_TR_Alpha", "Num_TR_Beta",
                  "Num_TR_Gamma", "Num_TR_Delta"},
                 "Num_TR_L1");
}

void RiemenEinrichten(QObject* Sender) { ModulEinrichtenGemeinsam(ModulRiemen, Sender); }

void RiemenNeu(QObject*)
{
    NeuGemeinsam({"NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_D1zu", "NumEdi_riemlang"}, "NumEdi_RiemD1");
}

// ---- Figures ---------------------------------------------------------------------


// ---- Position list ---------------------------------------------------------------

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

}  // namespace cf

// ---- Handlers of TForm1 written with their pages and options ------------------------


// Run-time buttons
void TForm1::Button_Kreis_NeuClick(QObject* Sender) { cf::KreisNeu(Sender); }
void TForm1::Button_Kreis_NeuEnter(QObject*) { cf::G.MarkierungNr = 0; }
void TForm1::Button_GewichtNeuClick(QObject*)
{
    for (const char* n : {"NumEditGewichtMeter", "NumEditGewichtErgebnis"})
        Leeren(N(n));
    cf::FokusAuf("NumEditGewichtMeter");
}
void TForm1::Button_D1Click(QObject*)
{
    cf::G.SkizzenArt = 1;
    AnsichtWaehlen(nullptr, nullptr, "Button_D1", {"Button_D1", "Button_D2", "Button_D3"});
}
void TForm1::Button_D2Click(QObject*)
{
    cf::G.SkizzenArt = 2;
    AnsichtWaehlen(nullptr, nullptr, "Button_D2", {"Button_D2", "Button_D1", "Button_D3"});
}
void TForm1::Button_D3Click(QObject*)
{
    cf::G.SkizzenArt = 3;
    AnsichtWaehlen(nullptr, nullptr, "Button_D3", {"Button_D3", "Button_D1", "Button_D2"});
}

