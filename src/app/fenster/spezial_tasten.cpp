// Function keys F2 to F11: the menu captions, the insertion of a bound value
// into the focused numeric field, and the assignment page of the print form.

#include "app/fenster/optionen.h"
#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "printing/druck.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"

#include <QAction>

namespace cf {

namespace {

QString MenuePunkt(int slot) { return QStringLiteral("F0%1").arg(slot + 1); }

void Taste(int slot) { TasteEinfuegen(G.TastenBelegung[slot]); }

}  // namespace

void TastenMenueBeschriften()
{
    if (!Form1)
        return;
    // An unbound key shows an empty caption; its item stays visible and
    // enabled, so its shortcut keeps working.
    for (int k = 1; k <= TastenAnzahl; ++k)
        if (QAction* a = Form1->Aktion(MenuePunkt(k)))
            a->setText(QString::fromStdString(TastenAnzeigeText(G.TastenBelegung[k])));
}

void TasteEinfuegen(const std::string& text)
{
    if (!Form1 || text == "leer")
        return;
    QWidget* aktiv = fokus::AktivesSteuerelement(Form1);
    if (!aktiv)
        aktiv = Form1->focusWidget();
    auto* feld = qobject_cast<TNumEdit*>(aktiv);
    if (!feld)
        return;
    // The paste rule without a beep: a read-only field, a negative value in
    // a field without Minus, a separator in a field without decimals or a
    // binding that is no number leave the field as it is.
    feld->Einfuegen(QString::fromStdString(text), false);
}

}  // namespace cf

void TForm1::F02Click(QObject*) { cf::Taste(1); }
void TForm1::F03Click(QObject*) { cf::Taste(2); }
void TForm1::F04Click(QObject*) { cf::Taste(3); }
void TForm1::F05Click(QObject*) { cf::Taste(4); }
void TForm1::F06Click(QObject*) { cf::Taste(5); }
void TForm1::F07Click(QObject*) { cf::Taste(6); }
void TForm1::F08Click(QObject*) { cf::Taste(7); }
void TForm1::F09Click(QObject*) { cf::Taste(8); }
void TForm1::F010Click(QObject*) { cf::Taste(9); }
void TForm1::F011Click(QObject*) { cf::Taste(10); }

void TForm1::FTastenbelegungeinstellen1Click(QObject*)
{
    // The assignment page lives on the print form; its OK stores the texts
    // and renews the menu captions through the form's hook.
    if (!Form2)
        return;
    if (!Form2->tastenGeaendert)
        Form2->tastenGeaendert = [] { cf::TastenMenueBeschriften(); };
    Form2->FunktionstastenZeigen();
}
