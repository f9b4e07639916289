#pragma once
// The start page, shown on the main window while no module is active
// (ModulNr 50): a navy panel with a raised light inner panel, the product name
// with a shadow, the version line (or the screen diagnostics) and the notices.
//
// The painter only paints. Switching the menus for the start page (copy and
// paste disabled, the options menu hidden) belongs to the handler that enters
// the start page.

#include "platform/canvas.h"

#include <QRect>
#include <QString>

namespace cf {

// What the start page needs of the main window: where its components lie on
// the window (window pixels, already scaled) and the window's measures for the
// diagnostics line. Language, ModulNr, DiagnoseAnzeige, SchriftKorrektur and
// DpiFaktor come from the shared state.
struct StartseiteEingaben {
    QRect Bevelbox4{57, 78, 523, 304};        // outer panel, navy
    QRect Bevelbox1{112, 145, 420, 192};      // inner panel, raised
    QRect LabelLeer1{55, 85, 523, 60};        // product name, silver shadow
    QRect LabelLeer2{60, 83, 520, 60};        // product name, white: 5 right of and 2 above the shadow
    QRect Labell_version1{69, 335, 502, 50};  // version line
    QPoint Hinweis{242, 165};                 // the notice beside the picture
    QPoint Rechte{121, 242};
    QPoint Kommentare{121, 274};
    int pixelProZoll = 96;                    // of the main window
    int fensterBreite = 0;
    int fensterHoehe = 0;
    // False when the window shows the texts in label widgets of its own
    // (set them from StartseiteTexteFuer); the painter then paints only the panels.
    bool texteMalen = true;
};

struct StartseiteTexte {
    QString name;        // both title labels
    QString version;     // "Version 10.5" or the diagnostics line
    QString hinweis;
    QString rechte;
    QString kommentare;
};

// The texts of the start page in the current language.
StartseiteTexte StartseiteTexteFuer(const StartseiteEingaben& e);

// "#" ppi "-" width "-" height "-S" SchriftKorrektur "-P" DpiFaktor with two
// decimals and the system's decimal separator, e.g. "#120-800-600-S2-P1.26".
QString DiagnoseZeile(const StartseiteEingaben& e);

// Paints the start page; does nothing unless ModulNr is 50.
void ZeichneStartseite(Canvas& c, const StartseiteEingaben& e);

}  // namespace cf
