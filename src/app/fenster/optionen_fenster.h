#pragma once
// The window side of the user's options: the options file, rounding, the
// separator for copies, copy and paste, the angle unit, the function keys and
// the help commands of the main menu. The pure rules behind them live in
// optionen.h, rundung.h and texte.h; OptionenLaden, OptionenSpeichern and
// ModulTexteSetzen are declared in dienste.h.

#include <QString>

#include <string>

class QObject;
class TForm1;

namespace cf {

// The options file OptionenLaden reads and OptionenSpeichern writes: the
// user's settings file (SettingsStore::StandardPfad) unless a test named
// another; "" goes back to the user's file.
QString OptionenDatei();
void SetzeOptionenDatei(const QString& pfad);

// Fits the shown window onto its screen with the frame it got, waiting up
// to 'versuche' short moments for the window manager's frame; a window
// stored on a larger screen would otherwise hang off the edges.
void FensterEinpassen(int versuche = 50);

// Binds the window's option commands to their components, once from
// TForm1::SeitenVerbinden: the copy buttons, the menu commands that own
// Ctrl+C, Ctrl+V and Ctrl+A in the numeric fields, and F1.
void OptionenVerbinden(TForm1* f);

// Stores the mask, gives every result field its decimals and rewrites the
// results on screen with the new mask.
void RundungSetzen(const std::string& maske, int stellen);
// Rewrites the coordinate list that shows (after a change of rounding,
// separator or language) and, with figurenNeu, redraws the visible figures.
void AnzeigenAuffrischen(bool figurenNeu);

// The angle unit: the refresh of the active module after a switch.
void VollkreisAnwenden(QObject* Sender);

// Function keys: the ten menu captions from TastenBelegung ("leer" shows an
// empty caption; the key stays live), and the insertion of a bound text into
// the window's focused numeric field.
void TastenMenueBeschriften();
void TasteEinfuegen(const std::string& text);

// The copy for the clipboard of a number text shown with the system
// separator: that separator becomes DezimalTrenner, whatever it is.
QString KopierText(const QString& feldText);

}  // namespace cf
