#pragma once
// A recording surface for the coordinate figures' tests, and small queries on
// what was recorded.

#include "core/gemeinsam.h"
#include "drawing/zeichenrahmen.h"
#include "platform/canvas_ziele.h"

#include <QPoint>

#include <vector>

namespace cf::testhilfe {

// The paint boxes of the coordinate modules at 96 dpi, and a printer page of
// 600 dpi (23.622 pixels per millimetre).
struct Aufnahme {
    AufzeichnungsZiel rec;
    Canvas canvas;
    Zeichenflaeche z;

    Aufnahme(bool drucker, int breite, int hoehe) : rec(drucker ? 600 : 96), canvas(rec)
    {
        z.canvas = &canvas;
        z.drucker = drucker;
        z.breite = breite;
        z.hoehe = hoehe;
    }
    Aufnahme(const Aufnahme&) = delete;
    Aufnahme& operator=(const Aufnahme&) = delete;
    static Aufnahme Bildschirm(int breite, int hoehe) { return Aufnahme(false, breite, hoehe); }
    static Aufnahme Drucker() { return Aufnahme(true, 4960, 7015); }

    std::vector<CanvasBefehl> Nur(CanvasOp op) const { return rec.Nur(op); }
    // Only the background fill of the whole box was drawn.
    bool NurHintergrund() const
    {
        return rec.befehle.size() == 1 && rec.befehle[0].op == CanvasOp::FillRect &&
               rec.befehle[0].brush.Color == clBtnFace && rec.befehle[0].punkte[0] == QPoint(0, 0) &&
               rec.befehle[0].punkte[1] == QPoint(z.breite, z.hoehe);
    }
};

inline QPoint Mitte(const CanvasBefehl& ellipse)
{
    return (ellipse.punkte[0] + ellipse.punkte[1]) / 2;
}

// The recorded text operations with the given text.
inline std::vector<CanvasBefehl> Texte(const AufzeichnungsZiel& rec, const QString& text)
{
    std::vector<CanvasBefehl> r;
    for (const CanvasBefehl& b : rec.befehle)
        if (b.op == CanvasOp::TextOut && b.text == text)
            r.push_back(b);
    return r;
}

// A fresh shared state with the printer of 600 dpi and German texts.
inline void Grundzustand()
{
    ResetGemeinsam();
    G.Sprache = "DE";
    G.Vollkreis360Aktiv = 1;
    G.DruckerPixelMmX = G.DruckerPixelMmY = 23.622;
}

}  // namespace cf::testhilfe
