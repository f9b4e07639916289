#include "app/seiten/seite_werkzeug.h"
#include "core/zahlen.h"

#include "platform/meldung.h"
#include "widgets/meldungstexte.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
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

void GrenzeMelden(const char* feld, MeldungId id, Grenzen g, bool winkel)
{
    const std::string einheit = !winkel ? "" : Vollkreis360() ? "°" : " gon";
    InfoBox(QString::fromStdString(GrenzenText(id, g, einheit, G.Sprache)),
            QString::fromStdString(FehlerTitel(G.Sprache)), MB_ICONERROR);
    FokusWennSichtbar(feld);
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

// ---- Texts written at run time that follow the language -----------------------------

struct SprachTexte::Eintrag {
    QPointer<QWidget> widget;
    SprachZiel ziel;
    SprachTextBau text;
    QString geschrieben;  // what was written last
};

namespace {

QString Lesen(const QWidget* w, SprachZiel ziel)
{
    if (ziel == SprachZiel::Hinweis)
        return w->toolTip();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return {};
}

void Setzen(QWidget* w, SprachZiel ziel, const QString& text)
{
    if (ziel == SprachZiel::Hinweis)
        w->setToolTip(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
}

// The newest text of each component and property. A component that is gone
// (a run-time button freed) leaves its entry behind until the next look.
using SprachSchluessel = std::pair<const QWidget*, SprachZiel>;
std::map<SprachSchluessel, std::shared_ptr<SprachTexte::Eintrag>>& SprachEintraege()
{
    static std::map<SprachSchluessel, std::shared_ptr<SprachTexte::Eintrag>> eintraege;
    return eintraege;
}

}  // namespace

void SprachTextSetzen(QWidget* w, SprachTextBau text, SprachZiel ziel)
{
    if (!w || !text)
        return;
    auto e = std::make_shared<SprachTexte::Eintrag>();
    e->widget = w;
    e->ziel = ziel;
    e->text = std::move(text);
    e->geschrieben = QString::fromStdString(e->text(Englisch()));
    Setzen(w, ziel, e->geschrieben);
    // What was written is compared as the component holds it (a label may
    // normalise nothing, but a line edit drops line breaks).
    e->geschrieben = Lesen(w, ziel);
    SprachEintraege()[{w, ziel}] = std::move(e);
}

void SprachTextSetzen(const char* name, SprachTextBau text, SprachZiel ziel)
{
    SprachTextSetzen(Form1 ? Form1->Widget(N(name)) : nullptr, std::move(text), ziel);
}

void SprachTextSetzen(const char* name, const TextPaar& text, SprachZiel ziel)
{
    SprachTextSetzen(name, [text](bool englisch) { return std::string(text.Text(englisch)); }, ziel);
}

SprachTexte SprachTexte::Vormerken()
{
    SprachTexte t;
    auto& alle = SprachEintraege();
    for (auto it = alle.begin(); it != alle.end();) {
        const auto& e = it->second;
        // Gone, or written over by something else: nothing to follow.
        if (!e->widget || Lesen(e->widget, e->ziel) != e->geschrieben) {
            it = alle.erase(it);
            continue;
        }
        t.m_stehend.push_back(e);
        ++it;
    }
    return t;
}

void SprachTexte::Schreiben() const
{
    const bool englisch = Englisch();
    for (const auto& e : m_stehend) {
        if (!e->widget)
            continue;
        const QString neu = QString::fromStdString(e->text(englisch));
        Setzen(e->widget, e->ziel, neu);
        // Kept for the next change, unless a newer text has replaced it.
        e->geschrieben = Lesen(e->widget, e->ziel);
    }
}

}  // namespace cf::seite
