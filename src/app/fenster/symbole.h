#pragma once
// The pictures of the 31 tool-bar buttons, drawn by this program: a simple
// line picture of each module's shape, and of the four commands.

#include <QIcon>
#include <QImage>

namespace cf {

constexpr int SymbolAnzahl = 31;
constexpr int SymbolGroesse = 20;  // pixels, drawn at any device scale

// Picture 0 .. 30 in the order of the tool bar; an empty image for others.
QImage SymbolBild(int index, int groesse = SymbolGroesse);
QIcon ToolSymbol(int index);

}  // namespace cf
