#pragma once
// User steps on the way to a result, for the tables that walk every page
// through the live window: typing, entering, clicks, list rows, tabs and the
// corners of the arbitrary polygon.

#include "app/fenster_umgebung.h"

#include "widgets/kleinwidgets.h"

#include <QString>
#include <QToolButton>

#include <vector>

namespace cf::test {

struct Schritt {
    enum Art { Tippen, TippenBleiben, Betreten, Klick, Werkzeug, Listenzeile, Reiter, Ecke } art;
    const char* name = nullptr;  // field, button, list; the x value of a corner
    const char* wert = nullptr;  // text typed; the y value of a corner
    int zahl = 0;                // list row, tab index
};

inline Schritt T(const char* feld, const char* wert) { return {Schritt::Tippen, feld, wert}; }
inline Schritt O(const char* feld, const char* wert) { return {Schritt::TippenBleiben, feld, wert}; }
inline Schritt B(const char* feld) { return {Schritt::Betreten, feld}; }
inline Schritt K(const char* knopf) { return {Schritt::Klick, knopf}; }
inline Schritt W(const char* knopf) { return {Schritt::Werkzeug, knopf}; }
inline Schritt L(const char* liste, int zeile) { return {Schritt::Listenzeile, liste, nullptr, zeile}; }
inline Schritt R(int reiter) { return {Schritt::Reiter, nullptr, nullptr, reiter}; }
inline Schritt E(const char* x, const char* y) { return {Schritt::Ecke, x, y}; }

class SchrittTest : public SeitenTest {
protected:
    void Ausfuehren(const std::vector<Schritt>& schritte)
    {
        for (const Schritt& s : schritte) {
            switch (s.art) {
            case Schritt::Tippen:
                Tippen(s.name, QString::fromLatin1(s.wert));
                break;
            case Schritt::TippenBleiben:
                TippenOhneVerlassen(s.name, QString::fromLatin1(s.wert));
                break;
            case Schritt::Betreten:
                Feld(s.name)->setFocus(Qt::TabFocusReason);
                Abarbeiten();
                break;
            case Schritt::Klick:
                Klick(s.name);
                break;
            case Schritt::Werkzeug:
                f->Komp<QToolButton>(QString::fromLatin1(s.name))->click();
                Abarbeiten();
                break;
            case Schritt::Listenzeile:
                f->Komp<TListBox>(QString::fromLatin1(s.name))->KlickAufZeile(s.zahl);
                Abarbeiten();
                break;
            case Schritt::Reiter:
                TabKlick(s.zahl);
                break;
            case Schritt::Ecke:
                SeitenTest::Ecke(s.name, s.wert);
                break;
            }
        }
    }
};

}  // namespace cf::test
