// Carry to the position list ("Übertrag in Viewer"): each page's button hands
// its module's results to the position-list builder of that module.
//
// Every builder leaves ModulNr at 100, so the shared button picks its builder
// with one decision on the module number read at the click: a chain of tests
// that re-reads ModulNr after a builder ran would depend on the order of the
// tests to run only one.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"

#include <QPushButton>

namespace cf {

namespace {

// The builder by its name, so that the forwarding reports what runs.
#define CF_BUILDER(name) ::cf::Weiterleiten(#name, &::cf::name)

void KreisUebertrag(int modulNr)
{
    switch (modulNr) {
    case 5: CF_BUILDER(PosListeKreis); break;
    case 6: CF_BUILDER(PosListeKreisring); break;
    case 7: CF_BUILDER(PosListeRechteck); break;
    case 8: CF_BUILDER(PosListeParallelogramm); break;
    case 12: CF_BUILDER(PosListePrisma); break;
    case 13: CF_BUILDER(PosListeZylinder); break;
    case 14: CF_BUILDER(PosListeHohlzylinder); break;
    case 15: CF_BUILDER(PosListePyramide); break;
    case 16: CF_BUILDER(PosListeKegel); break;
    case 17: CF_BUILDER(PosListeKugel); break;
    case 25: CF_BUILDER(PosListeKegelstumpf); break;
    case 26: CF_BUILDER(PosListePyramidenstumpf); break;
    case 23: CF_BUILDER(PosListeTrapez); break;
    case 22: CF_BUILDER(PosListeDichte); break;
    case 21: CF_BUILDER(KreisGeradeInViewer); break;
    case 27: CF_BUILDER(RiemenInViewer); break;
    case 18: CF_BUILDER(EinheitenInViewer); break;
    case 19: CF_BUILDER(GradMinuteInViewer); break;
    default: break;
    }
}

void Binden(TForm1* f, const char* name, void (TForm1::*handler)(QObject*))
{
    if (auto* b = f->Komp<QPushButton>(QString::fromLatin1(name)))
        QObject::connect(b, &QPushButton::clicked, f, [f, b, handler] { (f->*handler)(b); });
}

}  // namespace

void UebertragVerbinden(TForm1* f)
{
    Binden(f, "BitBtnNeck", &TForm1::BitBtnNeckClick);
    Binden(f, "BitBtn_GL_in_POS", &TForm1::BitBtn_GL_in_POSClick);
    Binden(f, "BitBtnAB_in_pos", &TForm1::BitBtnAB_in_posClick);
    Binden(f, "BitBtn_inPOSListe1", &TForm1::BitBtn_inPOSListe1Click);
    Binden(f, "BitBtnDreieck", &TForm1::BitBtnDreieckClick);
    Binden(f, "BitBtnKreisabschnitt", &TForm1::BitBtnKreisabschnittClick);
    for (const char* n : {"BitBtnKreis", "BitBtnKoerper", "BitBtnEinheiten", "BitBtn64", "BitBtn65", "BitBtnRiemen1",
                          "BitBtnDichte", "BitBtnTrapez", "BitBtn63"})
        Binden(f, n, &TForm1::BitBtnKreisClick);
}

}  // namespace cf

void TForm1::BitBtnNeckClick(QObject*) { CF_BUILDER(PosListeRegVieleck); }
void TForm1::BitBtn_GL_in_POSClick(QObject*) { CF_BUILDER(PosListeLochkreis); }
void TForm1::BitBtnAB_in_posClick(QObject*) { CF_BUILDER(PosListeAbwicklung); }
void TForm1::BitBtn_inPOSListe1Click(QObject*) { CF_BUILDER(PosListeBVieleck); }

void TForm1::BitBtnDreieckClick(QObject*)
{
    switch (cf::G.ModulNr) {
    case 9: CF_BUILDER(PosListeRechtwDreieck); break;
    case 10: CF_BUILDER(PosListeBelDreieck); break;
    default: break;
    }
}

void TForm1::BitBtnKreisabschnittClick(QObject*) { CF_BUILDER(PosListeKreisabschnitt); }

void TForm1::BitBtnKreisClick(QObject*) { cf::KreisUebertrag(cf::G.ModulNr); }
