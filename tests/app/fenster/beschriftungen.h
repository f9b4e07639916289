#pragma once
// What the program shows in one language, gathered as a user meets it: the
// window on the start page and after each module's set-up, on each of its
// tabs (the pressure table and the heights of any triangle included), the
// print form of each module and its auxiliary pages, the function-key form,
// the position-list print form and the note dialog.

#include "app/fenster_umgebung.h"

#include "app/fenster/druck_anbindung.h"
#include "platform/testdienste.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/hinweis.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <set>

namespace cf::test {

// A caption as the user reads it: without accelerator marks, without the
// key a menu item shows beside its text, with single blanks.
inline QString Gelesen(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    const int tab = t.indexOf(QLatin1Char('\t'));
    if (tab >= 0)
        t.truncate(tab);
    // "Inhalt       F1": the key stands apart like a shortcut column.
    static const QRegularExpression taste(QStringLiteral("\\s{3,}F\\d+$"));
    t.remove(taste);
    return t.simplified();
}

// The items of a menu the user can reach, and those of its submenus.
inline void MenueSammeln(const QList<QAction*>& punkte, std::set<QString>& in)
{
    for (const QAction* a : punkte) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QString g = Gelesen(a->text());
        if (!g.isEmpty())
            in.insert(g);
        if (const QMenu* m = a->menu())
            MenueSammeln(m->actions(), in);
    }
}

// What a window shows now: captions, hints and tab texts of its visible
// controls, and its menus. With 'inhalte' also what its visible memos, text
// fields, lists and combo boxes hold, line by line.
inline void Sammeln(const QWidget* fenster, std::set<QString>& in, bool inhalte = false)
{
    const auto neu = [&in](const QString& t) {
        const QString g = Gelesen(t);
        if (!g.isEmpty())
            in.insert(g);
    };
    const auto zeilen = [&in](const QString& t) {
        for (const QString& z : t.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
            if (!z.simplified().isEmpty())
                in.insert(z.simplified());
    };
    QList<const QWidget*> alle{fenster};
    for (const QWidget* w : fenster->findChildren<const QWidget*>())
        alle << w;
    for (const QWidget* w : alle) {
        if (!w->isVisible() || qobject_cast<const QMenu*>(w))
            continue;
        if (w->isWindow())
            neu(w->windowTitle());
        neu(w->toolTip());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            neu(b->text());
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            neu(l->text());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            neu(g->title());
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                neu(t->tabText(i));
        else if (const auto* m = qobject_cast<const QMenuBar*>(w))
            MenueSammeln(m->actions(), in);
        if (!inhalte)
            continue;
        if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
            zeilen(p->toPlainText());
        else if (const auto* r = qobject_cast<const QTextEdit*>(w))
            zeilen(r->toPlainText());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            zeilen(e->text());
        else if (const auto* li = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < li->count(); ++i)
                zeilen(li->item(i)->text());
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                zeilen(c->itemText(i));
    }
}

// A form the program opens modally: what it shows while it is open. 'dabei'
// runs while it is open, after the collection (a click on its print button,
// say); a form still open after it is closed.
inline void SammelnImFormular(QDialog* form, const std::function<void()>& oeffnen, std::set<QString>& in,
                              bool inhalte = false, const std::function<void()>& dabei = {})
{
    QTimer::singleShot(0, form, [&] {
        Abarbeiten();
        Sammeln(form, in, inhalte);
        if (dabei) {
            dabei();
            Abarbeiten();
            if (!form->isVisible())
                return;
            Sammeln(form, in, inhalte);
        }
        form->reject();
    });
    oeffnen();
    Abarbeiten();
}

// The print form, the position-list print form and the note dialog of a
// window, wired as the program wires them, for as long as this lives (it
// must go before the window does).
class Formulare {
public:
    explicit Formulare(TForm1* f) : hinweis(f)
    {
        Form2 = new TForm2(f);
        DruckFormVerbinden(Form2);
        Form3 = new TForm3(f);
        PositionslisteDruckVerbinden(Form3);
        BtnBottomDlg = &hinweis;
    }
    ~Formulare()
    {
        BtnBottomDlg = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }
    Formulare(const Formulare&) = delete;
    Formulare& operator=(const Formulare&) = delete;

    TBtnBottomDlg hinweis;
};

// One module opened by its tool button: the page, each of its tabs as the
// user turns to them, its print form, and the module's auxiliary pages.
inline void ModulSammeln(TForm1* f, QToolButton* b, std::set<QString>& s)
{
    const QString n = b->objectName();
    b->click();
    Abarbeiten();
    Sammeln(f, s);
    for (TPageControl* pc : f->findChildren<TPageControl*>()) {
        if (!pc->isVisible())
            continue;
        for (int i = 0; i < pc->SheetCount(); ++i) {
            pc->SetActivePageIndex(i);
            Abarbeiten();
            Sammeln(f, s);
        }
    }
    const auto drucken = [f] { f->SpeedDruckerClick(nullptr); };
    SammelnImFormular(n == QLatin1String("ToolButt_POSLISTE") ? static_cast<QDialog*>(Form3) : Form2, drucken, s);
    if (n == QLatin1String("ToolButt_Einheiten")) {
        f->Komp<QAbstractButton>(QStringLiteral("ButtonDruck"))->click();
        Abarbeiten();
        Sammeln(f, s);
    }
    if (n == QLatin1String("ToolButt_RD") || n == QLatin1String("ToolButt_Kreisab")) {
        SammelnImFormular(Form2, [f] { f->Umkreis1Click(nullptr); }, s);
        SammelnImFormular(Form2, [f] { f->Dreieck_GMGClick(nullptr); }, s);
    }
}

// The forms the window opens on its own: the function-key form and the note
// dialog.
inline void FormulareSammeln(TForm1* f, Formulare& formulare, std::set<QString>& s)
{
    SammelnImFormular(Form2, [f] { f->FTastenbelegungeinstellen1Click(nullptr); }, s);
    SammelnImFormular(&formulare.hinweis, [f] { f->Aktion(QStringLiteral("Hinweis1"))->trigger(); }, s);
}

// Every caption the program shows in one language.
inline std::set<QString> ProgrammBeschriftungen(bool englisch)
{
    FakeMeldungen boxen;
    Fenster f;
    Formulare formulare(f.get());
    if (englisch)
        f->Aktion(QStringLiteral("ENEnglisch1"))->trigger();
    Abarbeiten();

    std::set<QString> s;
    Sammeln(f.get(), s);
    for (QToolButton* b : ModulKnoepfe(f.get()))
        ModulSammeln(f.get(), b, s);
    FormulareSammeln(f.get(), formulare, s);
    return s;
}

}  // namespace cf::test
