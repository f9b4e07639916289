#pragma once
// What the main window calls of the calculation modules and of the figure,
// text, print and help services, with the names and arguments the rest of the
// program uses. Each routine is defined once: in its module's or service's
// own file, or, until that exists, by a stand-in in stellvertreter.cpp that
// keeps the contract callers rely on and computes nothing:
//   - NEW and clearing routines clear the module's result state
//     (ModulBerechnet 0, inputs unlocked);
//   - figure routines only draw and change no value;
//   - position-list builders show page "POS1", set ModulNr to 100 and lay the
//     window out again;
//   - set-ups of modules that live with their computation switch the module
//     with the common steps of every set-up.
// Whoever writes the real routine deletes its stand-in.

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
// Arbitrary polygon
void BVieleckAnzeigen(QObject* Sender);
void BVieleckWinkelHinweis();
// Triangles and circle segment
void DreieckNeu(QObject* Sender);
void KreisabschnittNeu();
// Plane figures on page "Kreis"
void KreisNeu(QObject* Sender);
// Steel profiles
void StahlprofilNamen();
// Bodies (page "Koerper")
void KoerperKnoepfeVerbergen();
void KoerperWerteLoeschen(QObject* Sender);
void PrismaBeschriften();
void ZylinderBeschriften();
void HohlzylinderBeschriften();
void PyramideBeschriften();
void KegelBeschriften();
void KugelBeschriften();
void KegelstumpfEinrichten(QObject* Sender);
void PyramidenstumpfEinrichten(QObject* Sender);
// Degree-minute
void GradMinuteNeu(QObject* Sender);
// Circles and lines, density, trapeze, belt
void KreisGeradeEinrichten(QObject* Sender);
void DichteEinrichten(QObject* Sender);
void TrapezEinrichten(QObject* Sender);
void RiemenEinrichten(QObject* Sender);

// ---- Captions and options (main window, other files) -----------------------
void ModulTexteSetzen();
void OptionenLaden();
void OptionenSpeichern();

// ---- Figure drawing --------------------------------------------------------
// The start page, painted on the main window while ModulNr is 50. During
// TForm1::FormPaint, Form1->FormCanvas() is the painter of the window's
// client area.
void ZeichneStartseite();
void DruckerPixelProMm();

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

}  // namespace cf
