// Carry to the position list ("Übertrag in Viewer"): each page's button hands
// its module's results to the position-list builder of that module.
//
// Every builder leaves ModulNr at 100, so a button picks its builder from the
// module table once, by the module number read at the click.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/modultabelle.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"

#include <QPushButton>

namespace cf {

namespace {

// The buttons of the circle, body, unit, pressure, degree-minute,
// circles-and-lines, density, trapeze and belt pages share one handler: each
// of them carries whichever of these modules is active.
const char* const GeteilteKnoepfe[] = {"BitBtnKreis", "BitBtnKoerper", "BitBtnEinheiten", "BitBtn64", "BitBtn65",
                                       "BitBtnRiemen1", "BitBtnDichte", "BitBtnTrapez", "BitBtn63"};

bool Geteilt(const char* knopf)
{
    for (const char* k : GeteilteKnoepfe)
        if (knopf && qstrcmp(k, knopf) == 0)
            return true;
    return false;
}

// The active module's builder, reported by its name, when 'knopf' is its
// carry button; nullptr stands for any of the shared buttons. A page shared
// by several modules thus carries only the modules whose button it is.
void Uebertragen(const char* knopf)
{
    const ModulZeile* zeile = AktiveModulZeile();
    if (!zeile || !zeile->uebertrag.bauen)
        return;
    const UebertragBauer& u = zeile->uebertrag;
    const bool seinKnopf = knopf ? qstrcmp(knopf, u.knopf) == 0 : Geteilt(u.knopf);
    if (seinKnopf)
        Weiterleiten(u.name, u.bauen);
}

}  // namespace

void UebertragVerbinden(TForm1* f)
{
    seite::KlickBinden(f, "BitBtnNeck", &TForm1::BitBtnNeckClick);
    seite::KlickBinden(f, "BitBtn_GL_in_POS", &TForm1::BitBtn_GL_in_POSClick);
    seite::KlickBinden(f, "BitBtnAB_in_pos", &TForm1::BitBtnAB_in_posClick);
    seite::KlickBinden(f, "BitBtn_inPOSListe1", &TForm1::BitBtn_inPOSListe1Click);
    seite::KlickBinden(f, "BitBtnDreieck", &TForm1::BitBtnDreieckClick);
    seite::KlickBinden(f, "BitBtnKreisabschnitt", &TForm1::BitBtnKreisabschnittClick);
    for (const char* n : GeteilteKnoepfe)
        seite::KlickBinden(f, n, &TForm1::BitBtnKreisClick);
}

}  // namespace cf

void TForm1::BitBtnNeckClick(QObject*) { cf::Uebertragen("BitBtnNeck"); }
void TForm1::BitBtn_GL_in_POSClick(QObject*) { cf::Uebertragen("BitBtn_GL_in_POS"); }
void TForm1::BitBtnAB_in_posClick(QObject*) { cf::Uebertragen("BitBtnAB_in_pos"); }
void TForm1::BitBtn_inPOSListe1Click(QObject*) { cf::Uebertragen("BitBtn_inPOSListe1"); }
void TForm1::BitBtnDreieckClick(QObject*) { cf::Uebertragen("BitBtnDreieck"); }
void TForm1::BitBtnKreisabschnittClick(QObject*) { cf::Uebertragen("BitBtnKreisabschnitt"); }
void TForm1::BitBtnKreisClick(QObject*) { cf::Uebertragen(nullptr); }
