// Page "Einheiten" (module 18): the four category views of length, English
// length, area and volume with seven rows, and the pressure page NotebookDruck
// with twenty rows laid over it. Entering a row converts from the filled one.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"


namespace cf {

using seite::KlickBinden;

// Ties the controls to the form's handlers, which pass the work on to the routines of
// umrechnen.cpp.
void EinheitenSeiteVerbinden(TForm1* f)
{
    KlickBinden(f, "ButtonLaenge", &TForm1::ButtonLaengeClick);
    KlickBinden(f, "Butt_LaengeEnglisch", &TForm1::Butt_LaengeEnglischClick);
    KlickBinden(f, "ButtonFlaeche", &TForm1::ButtonFlaecheClick);
    KlickBinden(f, "ButtonVolumen", &TForm1::ButtonVolumenClick);
    KlickBinden(f, "ButtonEinheitNeu", &TForm1::ButtonEinheitNeuClick);
    KlickBinden(f, "ButtonDruck", &TForm1::ButtonDruckClick);
    KlickBinden(f, "ButtonDruchOK", &TForm1::ButtonDruchOKClick);
    KlickBinden(f, "Button_Einheit_DruckNEU", &TForm1::Button_Einheit_DruckNEUClick);

    // All seven rows share the handler of the first one. The entered field goes along as Sender,
    // but the conversion ignores it and reads every row to find the filled one.
    for (int i = 1; i <= 7; ++i)
        if (TNumEdit* feld = f->Num(QStringLiteral("NumEditEinheit%1").arg(i)))
            fokus::SetOnEnter(feld, [f, feld] { f->NumEditEinheit1Enter(feld); });
    // Return in the last row leads back to the first, so the list can be walked in a circle.
    if (TNumEdit* feld = f->Num(QStringLiteral("NumEditEinheit7")))
        feld->OnEnterTaste = [f, feld] { f->NumEditEinheit7KeyPress(feld); };

    // Pressure fields carry two digits in their names: i = 3 is padded with a zero to NumEdi_D03,
    // while i = 12 gives NumEdi_D12.
    for (int i = 1; i <= 20; ++i)
        if (TNumEdit* feld = f->Num(QStringLiteral("NumEdi_D%1").arg(i, 2, 10, QLatin1Char('0'))))
            fokus::SetOnEnter(feld, [f, feld] { f->NumEdi_D01Enter(feld); });
    if (TNumEdit* feld = f->Num(QStringLiteral("NumEdi_D20")))
        feld->OnEnterTaste = [f, feld] { f->NumEdi_D20KeyPress(feld); };
}

}  // namespace cf

// The category handlers relabel the seven rows and reset them; values of the former category are
// not converted into the new one.
void TForm1::ButtonLaengeClick(QObject*) { cf::Weiterleiten("EinheitenLaengeListe", &cf::EinheitenLaengeListe); }

void TForm1::Butt_LaengeEnglischClick(QObject*)
{
    cf::Weiterleiten("EinheitenLaengeEnglischListe", &cf::EinheitenLaengeEnglischListe);
}

void TForm1::ButtonFlaecheClick(QObject*) { cf::Weiterleiten("EinheitenFlaecheListe", &cf::EinheitenFlaecheListe); }
void TForm1::ButtonVolumenClick(QObject*) { cf::Weiterleiten("EinheitenVolumenListe", &cf::EinheitenVolumenListe); }
// Clears the rows and the result flag and unlocks the input. While that flag is 1, entering a row
// converts nothing.
void TForm1::ButtonEinheitNeuClick(QObject*) { cf::Weiterleiten("EinheitNeu", &cf::EinheitNeu); }

// Needs a lambda because the conversion takes the sender, whereas the list and reset routines have
// no parameters and are passed directly.
void TForm1::NumEditEinheit1Enter(QObject* Sender)
{
    cf::Weiterleiten("EinheitUmrechnen", [Sender] { cf::EinheitUmrechnen(Sender); });
}

// The module number is checked first, so that the focus is moved only while the unit conversion is
// the module in force.
void TForm1::NumEditEinheit7KeyPress(QObject*)
{
    if (cf::G.ModulNr == cf::ModulEinheiten)
        cf::FokusAuf("NumEditEinheit1");
}

// Lays the pressure page over the category view and starts with empty rows. Its first eight rows
// share their stored values with the category rows.
void TForm1::ButtonDruckClick(QObject*) { cf::Weiterleiten("EinheitenDruckListe", &cf::EinheitenDruckListe); }

void TForm1::ButtonDruchOKClick(QObject*)
{
    // The page has to go first: the list routine ends by focusing NumEditEinheit1 only if that
    // field is visible, and until now it was covered. The way back leads to metric length,
    // whichever category was shown before.
    cf::EinheitenDruckSeiteZeigen(false);
    cf::Weiterleiten("EinheitenLaengeListe", &cf::EinheitenLaengeListe);
}

void TForm1::Button_Einheit_DruckNEUClick(QObject*) { cf::Weiterleiten("EinheitDruckNeu", &cf::EinheitDruckNeu); }

void TForm1::NumEdi_D01Enter(QObject* Sender)
{
    cf::Weiterleiten("EinheitDruckUmrechnen", [Sender] { cf::EinheitDruckUmrechnen(Sender); });
}

// Same step as in the seven rows, here from row 20 to row 1 of the pressure list.
void TForm1::NumEdi_D20KeyPress(QObject*)
{
    if (cf::G.ModulNr == cf::ModulEinheiten)
        cf::FokusAuf("NumEdi_D01");
}
