// Set-up of the unit conversion: the view chosen last shows again.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"

#include <QAction>

namespace cf {

using namespace seite;

namespace {

// True only for a control that exists and is disabled; a name that finds no widget counts as not
// locked.
bool Gesperrt(const char* n)
{
    QWidget* w = Form1->Widget(N(n));
    return w && !w->isEnabled();
}

}  // namespace

// Hands the common module set-up two steps: one prepares the pressure page and the rounding
// control, the other brings back a category view by running that view's click handler. That
// handler leads to ListeZeigen, which ends in EinheitNeu, so the rows come up empty.
void EinheitenEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulEinheiten, Sender,
                             {[] {
                                  TForm1* f = Form1;
                                  if (QWidget* druck = f->Widget(N("NotebookDruck"))) {
                                      // Hiding the page also shows again the controls it had
                                      // covered.
                                      EinheitenDruckSeiteZeigen(false);
                                      druck->setGeometry(0, -3, f->NotebookHaupt->width(),
                                                         f->NotebookHaupt->height());
                                      SetHelpContext(druck, 1024);
                                  }
                                  f->Runden10->setVisible(true);
                              },
                              [Sender] {
                                  TForm1* f = Form1;
                                  // The disabled view button marks the view chosen last.
                                  const bool flaeche = Gesperrt("ButtonFlaeche");
                                  // The three states are read before any handler runs, because a
                                  // handler selects a view and so changes which button is
                                  // disabled.
                                  const bool englisch = Gesperrt("Butt_LaengeEnglisch");
                                  const bool volumen = Gesperrt("ButtonVolumen");
                                  if (flaeche)
                                      f->ButtonFlaecheClick(Sender);
                                  if (englisch)
                                      f->Butt_LaengeEnglischClick(Sender);
                                  if (volumen)
                                      f->ButtonVolumenClick(Sender);
                                  // Metric length is the fallback: it covers its own button being
                                  // the disabled one as well as no button being disabled.
                                  if (!flaeche && !englisch && !volumen)
                                      f->ButtonLaengeClick(Sender);
                              }});
}

}  // namespace cf
