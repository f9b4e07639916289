#pragma once
// What the main window calls of the calculation modules and of the figure,
// text, print and help services, with the names and arguments the rest of the
// program uses. Each routine is defined once, in its module's or service's
// own file.

#include "help/hh.h"           // HHCloseAll, HilfeSystemFreigeben
#include "texts/rechenweg.h"     // RechenwegLoeschen, FunktionsLegende

#include <QString>

#include <string>

class QObject;
class QPainter;
class QWidget;

namespace cf {

// ---- Calculation modules ---------------------------------------------------
// Regular polygon and ellipse (page "N_Eck")
void N_EckNeu(QObject* Sender);
void EllipseEinrichten(QObject* Sender);
void EllipseFelderZeigen();
void EllipseNeu(QObject* Sender);
// The page's text view (the list in Memo1); N_EckTextZeigen hands over to the
// ellipse in module 24.
void N_EckTextZeigen();
void EllipseTextZeigen();
// The list writers of Memo1 (page "N_Eck" only): G3 1 counterclockwise, 0
// clockwise; angles in degrees. A count out of range leaves the memo empty.
void N_EckKoordinatenListe(unsigned char G3, double Anzahl, double Chi, double D, double XMitte, double YMitte);
void EllipseKoordinatenListe(unsigned char G3, double Anzahl, double Chi, double D, double d, double XMitte,
                             double YMitte);
// Bolt circle (page "Lochkreis"): the text view, which rewrites Memo_GL; the
// hole-count change (also run by the angle-unit switch: pitch field shown or
// hidden, Chi caption and clamp, figure); the list writer of Memo_GL (Chi in
// degrees; a count outside 1..600 leaves the memo empty).
void LochkreisTextZeigen();
void LochkreisAnzahlGeaendert();
void LochkreisKoordinatenListe(double Anzahl, double Chi, double D, double XMitte, double YMitte);
// Cylindrical development (page "Zylinderabwicklung"): the list view, which
// rewrites Memo_Abwik; the list writer (angles in degrees), which leaves the
// memo alone unless the diameter and cut-angle fields hold values above 0.
void AbwicklungTextZeigen();
void AbwicklungKoordinatenListe(int Teilung, double Radius, double Alpha, double Chi, double Umfang = 0);
// Arbitrary polygon
void BVieleckAnzeigen(QObject* Sender);
void BVieleckNeu(QObject* Sender);
void BVieleckWinkelHinweis();
// Triangles and circle segment
void DreieckNeu(QObject* Sender);
// The height the field NumEditRDhoehe shows (the rounding re-writes it from
// here): the height onto c in the right triangle; in the any triangle the
// height of the active sketch variant, once a variant has written it (0 while
// the field is empty).
double DreieckHoeheGezeigt();
void KreisabschnittNeu();
// Plane figures on page "Kreis"
void KreisNeu(QObject* Sender);
// Steel profiles
void StahlprofilNamen();
// Bodies (page "Koerper")
void KoerperKnoepfeVerbergen();
void KoerperZeichnen(QObject* Sender);
void KoerperEingabeGeaendert();
// Unit conversion (page "Einheiten" and its pressure page NotebookDruck). The
// four category lists disable their own view button and enable the other
// three (the module's set-up reads the disabled one as the view chosen last).
void EinheitenLaengeListe();
void EinheitenLaengeEnglischListe();
void EinheitenFlaecheListe();
void EinheitenVolumenListe();
void EinheitNeu();
void EinheitUmrechnen(QObject* Sender);
void EinheitenDruckListe();
void EinheitDruckNeu();
void EinheitDruckUmrechnen(QObject* Sender);
// Shows or hides the pressure page. While it shows, the unit page's own
// controls are hidden, so none shows through it or takes a click or the Tab
// key; hiding it brings back those it hid.
void EinheitenDruckSeiteZeigen(bool zeigen);
void KoerperWerteLoeschen(QObject* Sender);
void PrismaBeschriften();
void ZylinderBeschriften();
void HohlzylinderBeschriften();
void PyramideBeschriften();
void KegelBeschriften();
void KugelBeschriften();
void KegelstumpfBeschriften();
void PyramidenstumpfBeschriften();
void KegelstumpfEinrichten(QObject* Sender);
void PyramidenstumpfEinrichten(QObject* Sender);
// Degree-minute
void GradMinuteNeu(QObject* Sender);
void GradMinuteDeziPruefen();
void GradMinuteGradPruefen();
void GradMinuteUmwandeln();
// Circles and lines, density, trapeze, belt
void KreisGeradeEinrichten(QObject* Sender);
void KreisGeradeNeu(QObject* Sender);
void DichteEinrichten(QObject* Sender);
void DichteNeu(QObject* Sender);
void TrapezEinrichten(QObject* Sender);
void TrapezNeu(QObject* Sender);
void RiemenEinrichten(QObject* Sender);
void RiemenNeu(QObject* Sender);

// ---- Captions and options (main window, other files) -----------------------
void ModulTexteSetzen();
void OptionenLaden();
void OptionenSpeichern();

// ---- Figure drawing --------------------------------------------------------
// The start page, painted on the main window while ModulNr is 50. During
// TForm1::FormPaint, Form1->FormCanvas() is the painter of the window's
// client area.
// Entering the start page (ModulNr already 50): copy and paste disabled, the
// options menu hidden, the start page's texts set, the window repainted.
void StartseiteBetreten();
// The start page's texts in the current language (and the diagnostics line).
void StartseiteTexteSetzen();
// Paints the start page on Form1->FormCanvas(); TForm1::FormPaint calls it.
void StartseiteMalen();

// ---- Worked formulas and position list -------------------------------------
void PositionslisteZeigen();
void ViewerZeigen();
void PosListeRegVieleck();
void PosListeLochkreis();
void PosListeAbwicklung();
void PosListeBVieleck();
void PosListeKreis();
void PosListeKreisring();
void PosListeRechteck();
void PosListeParallelogramm();
void PosListeRechtwDreieck();
void PosListeBelDreieck();
void PosListeKreisabschnitt();
void PosListePrisma();
void PosListeZylinder();
void PosListeHohlzylinder();
void PosListePyramide();
void PosListeKegel();
void PosListeKugel();
void PosListeKegelstumpf();
void PosListePyramidenstumpf();
void PosListeTrapez();
void PosListeDichte();
void KreisGeradeInViewer();
void RiemenInViewer();
void EinheitenInViewer();
void GradMinuteInViewer();

// ---- Printing --------------------------------------------------------------
// Shows an auxiliary page of the print form modally ("umkreis",
// "kreisabschnit", "Grad_Minute"); on "Grad_Minute" the print form's button
// Butt_GTM3 is shown when 'gradMinuteKnopf' is true, hidden otherwise.
void DruckHilfsseiteZeigen(const QString& seite, bool gradMinuteKnopf);

}  // namespace cf
