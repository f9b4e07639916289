// Copy and paste of the main window: the Edit menu's Copy and Paste, and
// the copy buttons beside the result fields (bound in
// OptionenVerbinden).

#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/zwischenablage.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace cf {

namespace {

// The control the Edit menu works on: the window's active control.
QWidget* AktivesFeld(TForm1& f)
{
    if (QWidget* w = fokus::AktivesSteuerelement(&f))
        return w;
    return f.focusWidget();
}

QString Auswahl(const QTextCursor& c)
{
    QString text = c.selectedText();
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    return text;
}

}  // namespace

QString KopierText(const QString& feldText)
{
    // Numeric fields show the system separator; a copy carries the one the
    // user chose for copies, whatever the system's is.
    const char system = SystemDezimalTrenner();
    const char kopie = G.DezimalTrenner.size() == 1 ? G.DezimalTrenner[0] : system;
    if (kopie == system)
        return feldText;
    QString text = feldText;
    text.replace(QLatin1Char(system), QLatin1Char(kopie));
    return text;
}

}  // namespace cf

void TForm1::Kopieren1Click(QObject* Sender)
{
    // A copy button names its field: the whole text goes.
    if (auto* feld = qobject_cast<TNumEdit*>(Sender)) {
        cf::Zwischenablage().SetzeText(cf::KopierText(feld->text()));
        return;
    }
    QWidget* aktiv = cf::AktivesFeld(*this);
    if (auto* feld = qobject_cast<TNumEdit*>(aktiv)) {
        cf::Zwischenablage().SetzeText(cf::KopierText(feld->selectedText()));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(aktiv)) {
        if (memo->textCursor().hasSelection())
            cf::Zwischenablage().SetzeText(cf::Auswahl(memo->textCursor()));
    } else if (auto* rich = qobject_cast<QTextEdit*>(aktiv)) {
        if (rich->textCursor().hasSelection())
            cf::Zwischenablage().SetzeText(cf::Auswahl(rich->textCursor()));
    }
}

void TForm1::Einfgen1Click(QObject*)
{
    const auto text = cf::Zwischenablage().Text();
    if (!text)
        return;
    QWidget* aktiv = cf::AktivesFeld(*this);
    if (auto* feld = qobject_cast<TNumEdit*>(aktiv)) {
        // The one paste rule: what typing could not put into the field is
        // refused with a beep and the field keeps its text and value.
        feld->Einfuegen(*text, true);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(aktiv)) {
        if (!memo->isReadOnly())
            memo->insertPlainText(*text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(aktiv)) {
        if (!rich->isReadOnly())
            rich->insertPlainText(*text);
    }
}
