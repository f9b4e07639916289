#pragma once
// What the print form needs to know of one module: the texts of its print
// dialog, how the dialog completes itself for the module's own variants,
// which list the dialog counts, and the routine the print button calls.
//
// One named row per module. The form never asks for a module number; whoever
// holds the module table hands it the row (TForm2::druckModul). A module whose
// print page is not built yet keeps its row with a null routine, so building
// the page only fills that row.

#include "core/textpaar.h"

#include <cstddef>
#include <string>

class TForm2;

namespace cf {

struct DruckAusgang;
struct DruckDaten;
struct DruckDialogEingabe;
struct DruckDialogZustand;

struct DruckModul {
    TextPaar titel;
    // The check box's caption and the hint below it. A null German text hides
    // the control; "" shows it without text.
    TextPaar option{};
    TextPaar hinweis{};
    // The routine the print button calls; nullptr: nothing to print yet.
    DruckAusgang (TForm2::*drucken)() = nullptr;
    // Completes the dialog for the module's own variants after the texts
    // above are set; nullptr: the texts are all.
    void (*varianten)(const DruckDialogEingabe& e, DruckDialogZustand& z) = nullptr;
    // The lines of the list the dialog looks at; nullptr: the general memo
    // (Memo_Be).
    size_t (*memoZeilen)(const DruckDaten& d) = nullptr;
    // The dialog counts full-size sheets and needs the printer's page in both
    // orientations.
    bool blattZaehlen = false;
};

// Regular polygon and ellipse (printing/druck_n_eck.cpp).
extern const DruckModul DruckN_Eck;
extern const DruckModul DruckEllipse;
// Bolt circle (printing/druck_lochkreis.cpp).
extern const DruckModul DruckLochkreis;
// Cylindrical development (printing/druck_abwicklung.cpp).
extern const DruckModul DruckAbwicklung;
// Unit and pressure conversion (printing/druck_einheiten.cpp).
extern const DruckModul DruckEinheitenumrechnung;
// The other modules: each row in its print file.
extern const DruckModul DruckKreis;
extern const DruckModul DruckKreisring;
extern const DruckModul DruckRechteck;
extern const DruckModul DruckParallelogramm;
extern const DruckModul DruckRechtwinkligesDreieck;  // printing/druck_dreieck.cpp
extern const DruckModul DruckBeliebigesDreieck;      // printing/druck_dreieck.cpp
extern const DruckModul DruckKreisabschnitt;
extern const DruckModul DruckPrisma;
extern const DruckModul DruckZylinder;
extern const DruckModul DruckHohlzylinder;
extern const DruckModul DruckPyramide;
extern const DruckModul DruckKegel;
extern const DruckModul DruckKugel;
extern const DruckModul DruckBeliebigesN_Eck;     // printing/druck_bvieleck.cpp
extern const DruckModul DruckKreisGerade;
extern const DruckModul DruckTrapez;  // printing/druck_trapez.cpp
extern const DruckModul DruckKegelstumpf;
extern const DruckModul DruckPyramidenstumpf;
extern const DruckModul DruckRiemen;

// For the rows' dialog completions: a length in whole millimetres with the
// system's decimal separator, as the sheet-count hints show it.
std::string GanzeMillimeter(double mm);

}  // namespace cf
