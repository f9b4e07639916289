#include "app/seiten/seite_werkzeug.h"
#include "core/zahlen.h"

#include "platform/meldung.h"
#include "widgets/meldungstexte.h"

#include <algorithm>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace cf::seite {

void KlickBinden(TForm1* f, const char* knopf, void (TForm1::*handler)(QObject*))
{
    if (auto* b = f->Komp<QPushButton>(N(knopf)))
        QObject::connect(b, &QPushButton::clicked, f, [f, b, handler] { (f->*handler)(b); });
}

void AnsichtWaehlen(const char* notebook, const char* seite, const char* eigener,
                    std::initializer_list<const char*> knoepfe)
{
    if (notebook)
        InnereSeite(notebook, seite);
    for (const char* k : knoepfe)
        Frei(k, qstrcmp(k, eigener) != 0);
}

void MemoSchreiben(const char* memo, const std::vector<std::string>& zeilen)
{
    auto* m = Form1 ? Form1->Komp<QPlainTextEdit>(N(memo)) : nullptr;
    if (!m)
        return;
    // One text, converted once: a list has up to 600 lines.
    size_t laenge = zeilen.size();
    for (const std::string& z : zeilen)
        laenge += z.size();
    std::string text;
    text.reserve(laenge);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            text.push_back('\n');
        text += zeilen[i];
    }
    const QString neu = QString::fromStdString(text);
    // Several handlers of one exit may write the same list. Writing it again
    // would lay out every line anew and change nothing: the text is the one
    // written last, untouched since, and cursor and scroll stand where a new
    // write puts them.
    QTextDocument* doc = m->document();
    const QVariant geschrieben = m->property("memoGeschrieben");
    const bool unveraendert = geschrieben.isValid() && m->property("memoRevision").toInt() == doc->revision() &&
                              geschrieben.toString() == neu && !m->textCursor().hasSelection() &&
                              m->textCursor().position() == 0 && m->verticalScrollBar()->value() == 0 &&
                              m->horizontalScrollBar()->value() == 0;
    if (unveraendert)
        return;
    m->setPlainText(neu);
    m->setProperty("memoGeschrieben", neu);
    m->setProperty("memoRevision", doc->revision());
}

void Melden(MeldungId id)
{
    const QString text = QString::fromStdString(MeldungText(id, G.Sprache));
    if (MeldungSuchen(id).art == MeldungArt::Fehlermeldung)
        Fehlermeldung(text);
    else if (MeldungSuchen(id).art == MeldungArt::Hinweis)
        InfoBox(text, QString::fromStdString(HinweisTitel(G.Sprache)), MB_ICONINFORMATION);
    else
        InfoBox(text, QString::fromStdString(FehlerTitel(G.Sprache)), MB_ICONERROR);
}

FeldStand FeldStandLesen(const TForm1& f, const char* name)
{
    const TNumEdit* e = f.Num(N(name));
    return e ? FeldStand{e->text().toStdString(), e->Wert()} : FeldStand{};
}

std::string RechenwegText(const TForm1& f, const char* name)
{
    const TNumEdit* e = f.Num(N(name));
    return e ? e->VollerText().toStdString() : std::string();
}

FeldStand FeldStandErgebnisLesen(const TForm1& f, const char* name, long double ergebnis)
{
    FeldStand s = FeldStandLesen(f, name);
    const TNumEdit* e = f.Num(N(name));
    if (e && !s.Text.empty() && ZeigtWert(*e, ergebnis))
        s.Voll = ergebnis;
    return s;
}

namespace {

// The value as the field's own format shows it.
std::string WieImFeld(const TNumEdit& e, long double wert)
{
    return FormatiereZahl(wert, std::max(0, e.Kommastellen()), SystemDezimalTrenner());
}

}  // namespace

bool ZeigtWert(const TNumEdit& e, long double wert)
{
    return e.text().toStdString() == WieImFeld(e, wert);
}

void VorgabeSchreiben(TNumEdit* e, long double wert)
{
    if (e)
        e->setText(QString::fromStdString(WieImFeld(*e, wert)));
}

long double ErgebnisWert(const TForm1& f, const char* name, long double ergebnis)
{
    return FeldStandErgebnisLesen(f, name, ergebnis).Genau();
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
