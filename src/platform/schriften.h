#pragma once
// Font substitution: the design font names of the program mapped to families
// that exist on every machine we run on (screen, PDF and CI alike), and the
// one conversion of point sizes to device pixels.

#include "platform/canvas.h"

#include <QFont>
#include <QString>

#include <string>

namespace cf {

struct SchriftErsatz {
    QString familie;
    bool fett = false;    // "System" is a bold face
    bool symbol = false;  // Latin letters stand for Greek ones
};

// Arial, MS Sans Serif -> Liberation Sans; Times New Roman, MS Serif ->
// Liberation Serif; Courier New -> Liberation Mono; System -> Liberation Sans
// bold; Verdana -> DejaVu Sans; Symbol -> Liberation Serif with Greek letters.
// Names are compared without regard to case; an unknown name keeps its family.
SchriftErsatz ErsatzFuer(const std::string& name);

// Points to device pixels as the class library does it: round(pt x dpi / 72).
int PunkteInPixel(int punkte, int pixelProZoll);

// The em height in device pixels of a font at a device resolution (at least 1).
int SchriftPixelFuer(const TFont& font, int pixelProZoll);

// The Qt font for drawing: substituted family, pixel size, style bits.
QFont QtSchrift(const TFont& font, int schriftPixel);

// The text as it must be drawn: the Symbol font's Latin letters become Greek.
QString DarstellungsText(const TFont& font, const QString& text);

}  // namespace cf
