// Set-ups of the right and the any triangle on page "Dreieck", and the page
// tools they share with the true-shape views.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"

#include <QAction>

namespace cf {

using namespace seite;

namespace {

// Prepares the page for the right or the any triangle, and shows, empties or hides the result
// fields and copy buttons shared with the true-shape views. Both set-ups hand their steps as
// lambdas to ModulEinrichtenGemeinsam; they differ mainly in the gamma row, which only the any
// triangle shows, and in the field that ends the input. Components are found by name, so a renamed
// one must be changed here too.
void DreieckMenues()
{
    Form1->Option1->setVisible(true);
    Form1->Dreieck_GMG->setVisible(true);
}

const char* const DreieckKopieKnoepfe[] = {
    "BitB_Dreieck_A", "BitB_Dreieck_B", "BitB_Dreieck_C", "BitB_Dreieck_alpha",
    "BitB_Dreieck_beta", "BitB_Dreieck_gamma", "BitB_Dreieck_Hoehe", "BitB_Dreieck_Flaeche",
};

}  // namespace

void RechtwDreieckEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulRechtwDreieck, Sender,
                             {[] {
                                  DreieckMenues();
                                  Form1->Umkreis1->setText(QStringLiteral("&Umkreis"));
                                  Zeige("Notebook_RealDreieck", false);
                                  DreieckButtonsErzeugen();
                                  Frei("BitBtnDreieck", false);
                                  RechenwegLoeschen();
                                  for (const char* n : {"BevelGamma", "NumEditGamma", "LabelGamma"})
                                      Zeige(n, false);
                                  DreieckKnoepfeZeigen();
                                  // Beta is the last input of the right triangle, so Enter must
                                  // not move on from it; the field's own Enter handler leads back
                                  // to side a instead.
                                  Entertaste("NumEditBeta", false);
                                  // Sketch variants run from 1 to 3: a 0 is raised to 1 here,
                                  // while a 2 or 3 passes this step unchanged.
                                  if (G.SkizzenArt < 1)
                                      G.SkizzenArt = 1;
                                  G.MarkierungDreieck = 1;
                              },
                              [Sender] { Form1->Button_D1Click(Sender); }});
}

void BelDreieckEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulBelDreieck, Sender, {[] {
                                 DreieckMenues();
                                 DreieckButtonsErzeugen();
                                 for (const char* n : {"BevelGamma", "NumEditGamma", "LabelGamma"})
                                     Zeige(n, true);
                                 DreieckKnoepfeZeigen();
                                 // Takes back what the right triangle's set-up did to beta: gamma
                                 // follows it here and ends the input.
                                 Entertaste("NumEditBeta", true);
                                 Entertaste("NumEditGamma", false);
                                 Frei("BitBtnDreieck", false);
                                 RechenwegLoeschen();
                             }});
}

void DreieckFelderZeigen(QObject* Sender)
{
    for (const char* n : {"NumEdi_Real1", "NumEdi_Real2", "NumEdi_Real3"}) {
        if (TNumEdit* f = Feld(n)) {
            f->show();
            // The prism view opens NumEdi_Real1 for typing after this call; done before, this line
            // would lock it again.
            f->setReadOnly(true);
            f->clear();
        }
    }
    Leere("NumEdi_Real4");
    for (const char* n : {"Label_Real1", "Label_Real2", "Label_Real3", "Bevel_Real1", "Bevel_Real2", "Bevel_Real3"})
        Zeige(n, true);
    // The fourth row belongs to the prism view alone, told by the sender's object name; a null
    // sender or another button hides it.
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

void DreieckKnoepfeVerbergen()
{
    for (const char* n : DreieckKopieKnoepfe)
        Zeige(n, false);
}

void DreieckKnoepfeZeigen()
{
    // The right triangle's third angle is always 90 degrees: nothing to copy.
    for (const char* n : DreieckKopieKnoepfe)
        Zeige(n, !(G.ModulNr == ModulRechtwDreieck && qstrcmp(n, "BitB_Dreieck_gamma") == 0));
}

}  // namespace cf
