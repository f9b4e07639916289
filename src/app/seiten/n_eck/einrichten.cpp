// Set-ups of the regular polygon and the ellipse, which share page "N_Eck".

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/seite_werkzeug.h"

#include "core/gemeinsam.h"

#include <QPushButton>
#include <QToolButton>

namespace cf {

using namespace seite;

namespace {

// Prepares the shared page each time one of its two modules is entered. Each set-up hands
// ModulEinrichtenGemeinsam a pair of functions: one clears and shows the fields that fit the
// module, the other fills defaults and picks the view. Both work on the same fields, memo and
// buttons, so each has to undo what the other module left, and both end with the counter-clockwise
// button pressed.
void G3Druecken()
{
    if (auto* g3 = Form1->Komp<QToolButton>(N("SpeedB_G3"))) {
        // A Qt button ignores setChecked until it is checkable, so this comes first.
        g3->setCheckable(true);
        g3->setChecked(true);
    }
}

}  // namespace

void N_EckEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulN_Eck, Sender,
                             {[] {
                                  // Check_nBerechnen returns at once while this is 1, so a result
                                  // left standing would block the next computation.
                                  G.ModulBerechnet = 0;
                                  Zeige("Num_nDurchmesser", true);
                                  Leere("Num_nDurchmesser");
                                  // Picks the captions by G.ModulNr, which must therefore already
                                  // name this module.
                                  EllipseFelderZeigen();
                                  N_EckButtonsErzeugen();
                                  Frei("BitBtnNeck", false);
                                  Leere("Memo1");
                                  if (TNumEdit* n = Feld("Num_nAnzahl"))
                                      n->SetKommastellen(0);
                              },
                              [Sender] {
                                  // An empty count or one of 20 and more becomes 6: the ellipse's
                                  // 360 is replaced, a typed 19 stays.
                                  if (TNumEdit* n = Feld("Num_nAnzahl"); n && (n->text().isEmpty() || n->Wert() >= 20))
                                      n->SetWert(6);
                                  if (Leer("Num_nChi"))
                                      VorgabeSchreiben(Feld("Num_nChi"), 0);
                                  Form1->Button_nGrafikClick(Sender);
                                  G3Druecken();
                                  Zeige("BitBtnVieleck", true);
                              }});
}

void EllipseEinrichten(QObject* Sender)
{
    ModulEinrichtenGemeinsam(ModulEllipse, Sender,
                             {[] {
                                  Frei("BitBtnNeck", false);
                                  N_EckButtonsErzeugen();
                                  Leere("Memo1");
                                  EllipseFelderZeigen();
                                  // EllipseFelderZeigen covers the frame and label but not the
                                  // diameter field, so the field is hidden here and shown again by
                                  // N_EckEinrichten.
                                  for (const char* n : {"Num_nDurchmesser", "Bevelnek_D", "Label_nek_D"})
                                      Zeige(n, false);
                                  if (TNumEdit* anzahl = Feld("Num_nAnzahl"))
                                      anzahl->SetKommastellen(0);
                              },
                              [Sender] {
                                  TForm1* f = Form1;
                                  // The inner page and its view buttons agree: the disabled
                                  // button names the view that shows.
                                  if (f->Button_nX_Y && !f->Button_nX_Y->isEnabled())
                                      f->Button_nX_YClick(Sender);
                                  else if (f->Button_nText && !f->Button_nText->isEnabled())
                                      f->Button_nTextClick(Sender);
                                  else
                                      f->Button_nGrafikClick(Sender);
                                  G3Druecken();
                                  Zeige("BitBtnVieleck", false);
                              }});
}

}  // namespace cf
