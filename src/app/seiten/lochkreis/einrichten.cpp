// Set-up of the bolt circle.

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"

namespace cf {

using namespace seite;

// Fills only what is unusable on entry, so values the user left on the page survive a return to
// it.
void LochkreisEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulLochkreis, Sender,
                             {[] {
                                  // Nothing can be carried before Lochkreis_Berechnen has a result
                                  // and frees the button.
                                  Frei("BitBtn_GL_in_POS", false);
                                  // LochkreisAnzahlGeaendert may have hidden the pitch controls
                                  // for an earlier count.
                                  for (const char* n :
                                       {"Num_GL_Alpha", "Bevel_GL_Alpha", "Label_GL_Alpha", "SpinButton_GL_Anzahl"})
                                      Zeige(n, true);
                                  LochkreisButtonsErzeugen();
                              },
                              [Sender] {
                                  Leere("Memo_GL");
                                  TNumEdit* n = Feld("Num_GL_Anzahl");
                                  if (n) {
                                      n->SetKommastellen(0);
                                      // A count of 1, which leaving an emptied field writes, is
                                      // replaced as well: empty or 1 becomes 6, while 8 stays 8.
                                      if (n->text().isEmpty() || n->Wert() == 1)
                                          n->SetWert(6);
                                  }
                                  // A typed 0 is kept. LochkreisVorgabenStattAbweisung uses the
                                  // same 6 and 30.
                                  if (TNumEdit* chi = Feld("Num_GL_Chi"); chi && chi->text().isEmpty())
                                      VorgabeSchreiben(chi, 30);
                                  // Last, so that the figure is redrawn with the defaults in
                                  // place.
                                  Form1->Button_GL_GrafikClick(Sender);
                              }});
}

}  // namespace cf
