#pragma once
// The window's command, carry and page handlers of the body, unit-conversion
// and degree-minute pages: their wiring and the few helpers tests reach.

#include <QString>
#include <QStringList>

#include <functional>

class TForm1;
class QObject;

namespace cf {

// Bind the handlers of this group to their components, once: the carry
// buttons from TForm1::SeitenVerbinden, the pages from their rows of the page
// table (app/seiten/seiten.cpp).
void UebertragVerbinden(TForm1* f);
void StartseiteVerbinden(TForm1* f);
void KoerperSeiteVerbinden(TForm1* f);
void EinheitenSeiteVerbinden(TForm1* f);
void GradMinuteSeiteVerbinden(TForm1* f);

// The dimension a field of the body page marks when entered: row 1 to 8 of
// NumEdit_Koerper1..8 in the body module modulNr.
int KoerperMarkierung(int zeile, int modulNr);

// The desktop calculators tried by the calculator command, in this order.
const QStringList& TaschenrechnerProgramme();
// The first of them found as an executable file on the PATH, or "".
QString TaschenrechnerFinden();

// Every module routine the handlers forward to goes through here: the
// observer (tests) sees its name first, then it runs.
void Weiterleiten(const char* routine, const std::function<void()>& aufruf);

namespace test {
using AufrufBeobachter = std::function<void(const char* routine)>;
// Installs an observer of forwarded routines; returns the previous one.
AufrufBeobachter SetzeAufrufBeobachter(AufrufBeobachter beobachter);
}  // namespace test

}  // namespace cf
