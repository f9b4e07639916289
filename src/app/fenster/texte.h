#pragma once
// Every caption, hint and title of the main window in German and English, as
// tables: one row per component and property. ModulTexteSetzen asks
// ModulTexte() for the rows that apply now and writes them in that order
// (later rows of the same component replace earlier ones: the circle page's
// general labels are written first, then those of modules 6 to 8).
//
// The rows of a page live in its folder (app/seiten/<page>/texte.cpp), those
// of the window itself in app/fenster/.

#include "core/textpaar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cf {

enum class Eigenschaft : uint8_t { Caption, Hint };

// Bit n stands for ModulNr n.
constexpr uint32_t M(int modulNr) { return 1u << modulNr; }

struct TextZeile {
    const char* komponente;
    Eigenschaft eigenschaft;
    const char* deutsch;
    const char* englisch;
    uint32_t module = 0;        // written only while ModulNr is one of these; 0 = always
    int8_t vollkreis = -1;      // 1: only in degree mode, 0: only in gon mode, -1: always
    bool gleichGewollt = false; // the same text in both languages on purpose
};

// The rows of each page and concern, in writing order.
const std::vector<TextZeile>& TexteBeliebigesEck();
const std::vector<TextZeile>& TexteNEck();
const std::vector<TextZeile>& TexteLochkreis();
const std::vector<TextZeile>& TexteAbwicklung();
const std::vector<TextZeile>& TexteTraeger();
const std::vector<TextZeile>& TexteKreis();
const std::vector<TextZeile>& TexteDreieck();
const std::vector<TextZeile>& TexteKreisabschnitt();
const std::vector<TextZeile>& TexteKoerper();
const std::vector<TextZeile>& TexteTrapez();
const std::vector<TextZeile>& TexteDichte();
const std::vector<TextZeile>& TexteEinheiten();
const std::vector<TextZeile>& TexteGradMinute();
const std::vector<TextZeile>& TexteRiemen();   // circles and lines
const std::vector<TextZeile>& TexteRiem();     // belt
const std::vector<TextZeile>& TextePos1();     // position list
const std::vector<TextZeile>& TexteMenues();
// Tool-button hints and menu captions of the module table and the commands.
const std::vector<TextZeile>& TexteWerkzeuge();
// The hints of the copy buttons (the buttons of KopierKnoepfe(), komponenten_listen.h).
const std::vector<TextZeile>& TexteKopierKnoepfe();

// All rows of the window in writing order: pages, menus, tool bar, copy buttons.
const std::vector<TextZeile>& AlleTextZeilen();

// True when the row is written for this module and angle unit.
bool ZeileGilt(const TextZeile& zeile, int modulNr, bool vollkreis360);

// What ModulTexteSetzen writes: component, property and text, in order.
struct TextZuweisung {
    const char* komponente;
    Eigenschaft eigenschaft;
    const char* text;
};
std::vector<TextZuweisung> ModulTexte(int modulNr, bool vollkreis360, bool englisch);

// Components whose caption their module writes at run time in the language
// of the moment (a corner number, a chosen density, a body's labels); they
// need no row here.
const std::vector<const char*>& LaufzeitBeschriftet();

// ---- Modules, window title ----

extern const char* const ProduktTitel;  // "Calcuform Ultro 10.5"
// "Calcuform Ultro 10.5 - " + the module's title for modules 1 to 27;
// nothing for other numbers (the title is left as it is).
std::optional<std::string> FensterTitel(int modulNr, bool englisch);

// ---- Label positions by language ----

struct LabelPosition {
    const char* label;
    int deutsch;
    int englisch;
    uint32_t module;   // 0 = always
    bool skaliert;     // design value times DpiFaktor, rounded; else as it stands
};
const std::vector<LabelPosition>& LabelPositionen();
// The Left values to set now, in order (later rows replace earlier ones).
struct LabelLinks {
    const char* label;
    int links;
};
std::vector<LabelLinks> LabelPositionenFuer(int modulNr, bool englisch, double dpiFaktor);

// ---- Texts shown by code ----

extern const TextPaar KopierHinweis;          // hint of every copy button
extern const TextPaar UebertragKnopf;         // caption of the carry buttons
extern const char* const SprachHinweisDeutsch;   // after "DE - German"
extern const char* const SprachHinweisEnglisch;  // after "EN - English"

// ---- The function-key page of the print form ----

// Labels above NumEdit_F2 .. NumEdit_F11 (components of the print form).
const std::vector<TextZeile>& TexteFTastenSeite();
extern const TextPaar FTastenFormTitel;  // the print form's caption on that page

}  // namespace cf
