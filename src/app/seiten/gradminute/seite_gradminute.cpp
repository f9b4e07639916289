// Page "GradMinute" (module 19): an angle as decimal degrees, as gon, or as
// degrees, minutes and seconds. Typing checks the fields; leaving a decimal
// field that holds an angle, or the convert button, converts.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "app/seiten/gradminute/seite_gradminute.h"
#include "app/seiten/seite_werkzeug.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"

#include <utility>


namespace cf {

void GradMinuteSeiteVerbinden(TForm1* f)
{
    GradMinuteGetipptVerbinden(f);
    for (const char* n : {"NumEditGtoM_Dezi", "NumEditGtoM_400"})
        if (TNumEdit* feld = f->Num(QString::fromLatin1(n))) {
            feld->OnChange = [f, feld] { f->NumEditGtoM_DeziChange(feld); };
            fokus::SetOnExit(feld, [f, feld] { f->NumEditGtoM_DeziExit(feld); });
        }
    for (const char* n : {"NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde"})
        if (TNumEdit* feld = f->Num(QString::fromLatin1(n)))
            feld->OnChange = [f, feld] { f->NumEditGtoM_GradChange(feld); };
    seite::KlickBinden(f, "ButtonUmwandeln", &TForm1::ButtonUmwandelnClick);
    // Degrees, minutes and seconds typed, Return goes on to the conversion.
    fokus::SetReturnHalt(f->Widget(QStringLiteral("ButtonUmwandeln")));
    seite::KlickBinden(f, "ButtonGtoM_Neu", &TForm1::ButtonGtoM_NeuClick);
}

}  // namespace cf

void TForm1::NumEditGtoM_DeziChange(QObject*)
{
    cf::Weiterleiten("GradMinuteDeziPruefen", &cf::GradMinuteDeziPruefen);
}

void TForm1::NumEditGtoM_GradChange(QObject*)
{
    cf::Weiterleiten("GradMinuteGradPruefen", &cf::GradMinuteGradPruefen);
}

void TForm1::NumEditGtoM_DeziExit(QObject* Sender)
{
    // Only the field left counts: an angle in the other field was converted
    // when that one was left.
    auto* feld = dynamic_cast<TNumEdit*>(Sender);
    if (!feld || feld->Wert() <= 0)
        return;
    const QString name = feld->objectName();
    if (name == QLatin1String("NumEditGtoM_Dezi") || name == QLatin1String("NumEditGtoM_400"))
        cf::Weiterleiten("GradMinuteUmwandeln", &cf::GradMinuteUmwandeln);
}

void TForm1::ButtonUmwandelnClick(QObject*) { cf::Weiterleiten("GradMinuteUmwandeln", &cf::GradMinuteUmwandeln); }

void TForm1::ButtonGtoM_NeuClick(QObject* Sender)
{
    cf::Weiterleiten("GradMinuteNeu", [Sender] { cf::GradMinuteNeu(Sender); });
}
