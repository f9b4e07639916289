#include "app/seiten/seite_werkzeug.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace cf::seite {

FeldStand FeldStandLesen(const TForm1& f, const char* name)
{
    const TNumEdit* e = f.Num(N(name));
    return e ? FeldStand{e->text().toStdString(), e->Wert()} : FeldStand{};
}

std::string Beschriftung(const TForm1& f, const char* name)
{
    const auto* l = f.Komp<QLabel>(N(name));
    return l ? l->text().toStdString() : std::string();
}

std::vector<std::string> MemoZeilen(const TForm1& f, const char* name)
{
    std::vector<std::string> zeilen;
    const auto* m = f.Komp<QPlainTextEdit>(N(name));
    if (!m || m->document()->isEmpty())
        return zeilen;
    for (QTextBlock b = m->document()->firstBlock(); b.isValid(); b = b.next())
        zeilen.push_back(b.text().toStdString());
    if (zeilen.size() > 1 && zeilen.back().empty())
        zeilen.pop_back();
    return zeilen;
}

}  // namespace cf::seite
