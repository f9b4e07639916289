#include "widgets/fokus.h"

#include "platform/meldung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace cf::fokus {

namespace {

const char* const kNeuKnopf = "cfNeuKnopf";

void FokusNachAbweisung(QWidget* fenster);
bool KeinHalt(const QWidget* w);

// Each window keeps its own active control, the one last entered. A box, a
// popup or a menu lives in a window of its own or in the menu bar, so while it
// has the focus the form's active control stays, and coming back to it is no
// change: neither exit nor enter fires. Only a change of the active control
// of one window, seen after Qt's focus events are over, runs the handlers.
class Mechanismus : public QObject {
public:
    struct Handler {
        std::function<void()> enter, exit, eigenesExit, markierung;
        std::function<bool()> wartet;
    };

    bool Wartet(QWidget* w) const
    {
        const auto it = m_handler.find(w);
        return it == m_handler.end() || !it->second.wartet || it->second.wartet();
    }

    // A control with a rule of its own that says it waits now.
    bool WartetNachRegel(QWidget* w) const
    {
        const auto it = m_handler.find(w);
        return it != m_handler.end() && it->second.wartet && it->second.wartet();
    }

    explicit Mechanismus(QObject* eltern) : QObject(eltern)
    {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* alt, QWidget* neu) { FokusGeaendert(alt, neu); });
        qApp->installEventFilter(this);
    }

    Handler& HandlerVon(QWidget* w)
    {
        auto it = m_handler.find(w);
        if (it == m_handler.end()) {
            it = m_handler.emplace(w, Handler{}).first;
            connect(w, &QObject::destroyed, this, [this, w] { m_handler.erase(w); });
            if (auto* e = qobject_cast<QLineEdit*>(w))
                connect(e, &QLineEdit::textEdited, this, [this, e] { m_nachAbweisung.erase(e->window()); });
        }
        return it->second;
    }

    void Nachher(std::function<void()> arbeit)
    {
        m_nachher.push_back(std::move(arbeit));
        Posten();
    }

    void Schritt(QWidget* fenster, std::function<void()> arbeit)
    {
        m_schritte.push_back({fenster, std::move(arbeit)});
        Posten();
    }

    void Unterdruecken(bool an)
    {
        if (an) {
            m_nachAbweisung.clear();
            m_ergebnis.clear();
            // A focus change made before the switch began still gets its
            // handlers; only the moves of the switch itself are silent.
            if (m_unterdrueckt == 0 && !m_laeuft && !m_offen.empty())
                Pumpen();
            ++m_unterdrueckt;
            return;
        }
        if (m_unterdrueckt > 0 && --m_unterdrueckt == 0) {
            // Whatever holds the focus now is where the next change starts.
            for (auto& [fenster, aktiv] : m_aktiv) {
                QWidget* ist = fenster->focusWidget();
                if (ist && Zaehlt(ist) && ist->window() == fenster) {
                    aktiv = ist;
                    Merken(ist);
                }
            }
            m_offen.clear();
        }
    }

    // Runs once every focus change, move and queued call is done, so it sees
    // what the handlers of a move wrote (the walk on past a filled field).
    void Zuletzt(QWidget* fenster, std::function<void()> arbeit)
    {
        m_zuletzt.push_back({fenster, std::move(arbeit)});
        Posten();
    }

    // NEW was pressed: the page starts afresh.
    void Neu(QWidget* knopf)
    {
        m_nachAbweisung.erase(knopf->window());
        m_ergebnis.erase(knopf->window());
    }

    bool ArbeitOffen() const
    {
        return !m_offen.empty() || !m_schritte.empty() || !m_nachher.empty() || !m_zuletzt.empty();
    }
    bool Laeuft() const { return m_laeuft; }

    QWidget* Aktiv(QWidget* w)
    {
        if (!w)
            return nullptr;
        auto it = m_aktiv.find(w->window());
        return it == m_aktiv.end() ? nullptr : it->second.data();
    }

    void Pumpen()
    {
        m_gepostet = false;
        if (m_laeuft) {
            // A handler below us waits in a modal loop (a box, a dialog):
            // the modal window goes on working; the rest, and the queued
            // calls, wait for the handler.
            PumpenVerschachtelt();
            return;
        }
        m_laeuft = true;
        struct Ende {
            bool& f;
            ~Ende() { f = false; }
        } ende{m_laeuft};
        for (;;) {
            if (!m_offen.empty()) {
                QPointer<QWidget> fenster = m_offen.front();
                m_offen.erase(m_offen.begin());
                if (fenster)
                    Abgleichen(fenster);
            } else if (!m_schritte.empty()) {
                Bewegung s = std::move(m_schritte.front());
                m_schritte.pop_front();
                Ausfuehren(s);
            } else if (!m_nachher.empty()) {
                auto n = std::move(m_nachher.front());
                m_nachher.pop_front();
                if (n)
                    n();
            } else if (!m_zuletzt.empty()) {
                Bewegung s = std::move(m_zuletzt.front());
                m_zuletzt.pop_front();
                Ausfuehren(s);
            } else if (AngezeigteBoxen() != m_boxenGesehen) {
                // A box came (a refusal): its follow-up may have left the
                // focus where nothing can be typed, and until the user
                // changes a value, leaving a field would only run the same
                // check again, bring the box back and pull the focus with it.
                m_boxenGesehen = AngezeigteBoxen();
                // Each form's own focus: while the box is closing, its form
                // may not be active again yet.
                std::vector<QPointer<QWidget>> fenster;
                for (const auto& [f, aktiv] : m_aktiv) {
                    fenster.emplace_back(f);
                    m_nachAbweisung.insert(f);
                }
                for (const auto& f : fenster)
                    if (f)
                        FokusNachAbweisung(f);
            } else {
                break;
            }
        }
    }

    void PumpenVerschachtelt()
    {
        for (;;) {
            auto offen = std::find_if(m_offen.begin(), m_offen.end(),
                                      [this](const QPointer<QWidget>& f) { return !f || Verschachtelt(f); });
            if (offen != m_offen.end()) {
                QPointer<QWidget> fenster = *offen;
                m_offen.erase(offen);
                if (fenster)
                    Abgleichen(fenster);
                continue;
            }
            auto schritt = std::find_if(m_schritte.begin(), m_schritte.end(),
                                        [this](const Bewegung& s) { return !s.fenster || Verschachtelt(s.fenster); });
            if (schritt != m_schritte.end()) {
                Bewegung s = std::move(*schritt);
                m_schritte.erase(schritt);
                Ausfuehren(s);
                continue;
            }
            break;
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A push button that takes the focus on a click: the field being left
        // runs its exit (its computation) before the button sees the press.
        // If that exit showed a box, the box took the click, as it would have
        // when it came up between press and release.
        if (e->type() == QEvent::MouseButtonPress && !m_offen.empty()) {
            auto* knopf = qobject_cast<QAbstractButton*>(o);
            if (knopf && (knopf->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus
                && (!m_laeuft || Verschachtelt(knopf->window()))) {
                const int vorher = AngezeigteBoxen();
                Pumpen();
                if (AngezeigteBoxen() != vorher)
                    return true;
            }
        }
        if (e->type() == QEvent::KeyPress && ReturnAufKnopf(o, static_cast<QKeyEvent*>(e)))
            return true;
        if (e->type() == QEvent::KeyPress) {
            // Tab or Shift+Tab, not Ctrl+Tab: Qt moves the focus on.
            const auto* k = static_cast<QKeyEvent*>(e);
            m_tabTaste = (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                         && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        }
        if (e->type() == QEvent::FocusIn) {
            // Where the Tab or Shift+Tab key went last, and which way; the
            // Return walk's moves, with the same reason, are none of it.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
            if (auto* w = qobject_cast<QWidget*>(o)) {
                const bool perTab = grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason;
                m_tabZiel = perTab && m_tabTaste ? w : nullptr;
                m_tabTaste = false;
                m_tabVor = grund != Qt::BacktabFocusReason;
                // The page itself put the focus on its NEW button: a result
                // stands (the user's Tab, click or access key is no sign).
                if (grund == Qt::OtherFocusReason && w->property(kNeuKnopf).toBool())
                    m_ergebnis.insert(w->window());
            }
        }

        return QObject::eventFilter(o, e);
    }

private:
    // Return on a focused button presses it, in every window, as Space does;
    // Qt does this only for dialog buttons. Fields keep their own Return.
    // Check boxes and radio buttons are left alone: Return on them is no
    // press. A focus change still waiting (Tab, then Return at once) gets
    // its handlers first, and a box shown by them takes the key.
    bool ReturnAufKnopf(QObject* o, QKeyEvent* k)
    {
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || k->isAutoRepeat())
            return false;
        auto* knopf = qobject_cast<QAbstractButton*>(o);
        if (!knopf || !(qobject_cast<QPushButton*>(knopf) || qobject_cast<QToolButton*>(knopf)))
            return false;
        if (!knopf->hasFocus() || !knopf->isEnabled() || !knopf->isVisible())
            return false;
        QPointer<QAbstractButton> p = knopf;
        if (!m_offen.empty() && (!m_laeuft || Verschachtelt(knopf->window()))) {
            const int vorher = AngezeigteBoxen();
            Pumpen();
            if (AngezeigteBoxen() != vorher)
                return true;
        }
        // The handlers may have moved the focus on or disabled the button.
        if (p && p->hasFocus() && p->isEnabled() && p->isVisible())
            p->click();
        return true;
    }

    struct Bewegung {
        QPointer<QWidget> fenster;
        std::function<void()> arbeit;
    };

    bool Beschaeftigt(QWidget* fenster) const
    {
        return std::find(m_beschaeftigt.begin(), m_beschaeftigt.end(), fenster) != m_beschaeftigt.end();
    }

    // While a handler waits in a modal loop, only the modal window on top may
    // go on: the windows below it are blocked anyway, and their changes wait
    // until the handler is done.
    bool Verschachtelt(QWidget* fenster) const
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->window() == fenster && !Beschaeftigt(fenster);
    }

    void Ausfuehren(Bewegung& s)
    {
        if (!s.arbeit)
            return;
        m_beschaeftigt.push_back(s.fenster);
        struct Ende {
            std::vector<QWidget*>& v;
            ~Ende() { v.pop_back(); }
        } ende{m_beschaeftigt};
        s.arbeit();
    }

    static bool Zaehlt(QWidget* w) { return !qobject_cast<QMenuBar*>(w) && !qobject_cast<QMenu*>(w); }

    // The text of the field as it stood once it was entered (and its enter
    // handler had written what it writes).
    void Merken(QWidget* w)
    {
        auto* e = qobject_cast<QLineEdit*>(w);
        m_betreten = e;
        m_betretenText = e ? e->text() : QString();
    }

    bool WieBetreten(QWidget* w) const
    {
        const auto* e = qobject_cast<const QLineEdit*>(w);
        return e && e == m_betreten && e->text() == m_betretenText;
    }

    // Tab or Shift+Tab that came to a stop with nothing to do there (a text
    // that takes no typing and holds nothing to copy) goes on the same way,
    // as the key would have from there; the focus that stands then.
    QWidget* UeberLeereHinweg(QWidget* fenster, QWidget* ist)
    {
        for (int schritt = 0; schritt < 64 && ist && ist == m_tabZiel && KeinHalt(ist); ++schritt) {
            QKeyEvent taste(QEvent::KeyPress, m_tabVor ? Qt::Key_Tab : Qt::Key_Backtab,
                            m_tabVor ? Qt::NoModifier : Qt::ShiftModifier);
            QPointer<QWidget> von = ist;
            QCoreApplication::sendEvent(ist, &taste);
            if (!fenster || !von)
                return nullptr;
            QWidget* jetzt = fenster->focusWidget();
            if (jetzt == von)
                break;
            ist = jetzt;
        }
        return ist;
    }

    void Posten()
    {
        if (m_gepostet)
            return;
        m_gepostet = true;
        QMetaObject::invokeMethod(this, [this] { Pumpen(); }, Qt::QueuedConnection);
    }

    void Beobachten(QWidget* fenster)
    {
        if (m_aktiv.count(fenster))
            return;
        // Boxes shown before this form was seen are none of its business.
        if (m_aktiv.empty())
            m_boxenGesehen = AngezeigteBoxen();
        m_aktiv.emplace(fenster, QPointer<QWidget>());
        connect(fenster, &QObject::destroyed, this, [this, fenster] {
            m_aktiv.erase(fenster);
            m_nachAbweisung.erase(fenster);
            m_ergebnis.erase(fenster);
        });
    }

    void FokusGeaendert(QWidget* alt, QWidget* neu)
    {
        if (!neu)
            return;  // the application lost the focus: no change of any form
        QWidget* fenster = neu->window();
        if (!m_aktiv.count(fenster)) {
            Beobachten(fenster);
            if (alt && alt->window() == fenster && Zaehlt(alt))
                m_aktiv[fenster] = alt;
        }
        for (const auto& f : m_offen)
            if (f == fenster)
                return;
        m_offen.push_back(fenster);
        Posten();
    }

    void Abgleichen(QWidget* fenster)
    {
        QPointer<QWidget> f = fenster;
        m_beschaeftigt.push_back(fenster);
        struct Ende {
            std::vector<QWidget*>& v;
            ~Ende() { v.pop_back(); }
        } ende{m_beschaeftigt};
        // Bounded: handlers that keep pushing the focus around must not hang
        // the program.
        for (int runde = 0; runde < 32 && f; ++runde) {
            QWidget* ist = f->focusWidget();
            if (!ist || !Zaehlt(ist) || ist->window() != f)
                return;
            QPointer<QWidget> alt = m_aktiv[f];
            if (alt == ist)
                return;
            if (m_unterdrueckt > 0) {
                m_aktiv[f] = ist;
                return;
            }
            const bool nachAbweisung = m_nachAbweisung.count(f.data()) > 0;
            if (alt && !nachAbweisung) {
                // A field left as it was entered brings nothing new: where
                // Tab or Shift+Tab went on from it, the page's move of the
                // focus (to the field its rule starts from) is not followed,
                // so the keys walk the whole page; and with a result
                // standing, its move to NEW, which only the result again
                // sets off, is not followed wherever the user went.
                const bool wieBetreten = WieBetreten(alt);
                const bool ergebnisStand = m_ergebnis.count(f.data()) > 0;
                QPointer<QWidget> ziel = ist;
                const bool zielPerTab = ist == m_tabZiel;
                const bool vor = m_tabVor;
                const int boxenVorher = AngezeigteBoxen();
                Verlassen(alt);
                if (!f)
                    return;
                QWidget* jetzt = f->focusWidget();
                // The exit handler put the focus back on its own field: the
                // change is called off and the next field is not entered.
                if (alt && jetzt == alt)
                    return;
                if (!jetzt || !Zaehlt(jetzt) || jetzt->window() != f)
                    return;
                const bool zurNeu = ergebnisStand && jetzt->property(kNeuKnopf).toBool();
                if (wieBetreten && (zielPerTab || zurNeu) && AngezeigteBoxen() == boxenVorher && ziel
                    && jetzt != ziel && ziel->window() == f && ziel->isVisible() && ziel->isEnabled()) {
                    ziel->setFocus(!zielPerTab ? Qt::OtherFocusReason
                                   : vor       ? Qt::TabFocusReason
                                               : Qt::BacktabFocusReason);
                    jetzt = f->focusWidget();
                    if (!jetzt || !Zaehlt(jetzt) || jetzt->window() != f)
                        return;
                }
                ist = jetzt;
            }
            ist = UeberLeereHinweg(f, ist);
            if (!f || !ist || !Zaehlt(ist) || ist->window() != f)
                return;
            m_aktiv[f] = ist;
            if (ist == alt)
                return;
            // Some pages compute on entering a field: with nothing changed
            // since the box, that is the same refusal again.
            if (!(nachAbweisung && qobject_cast<QLineEdit*>(ist)))
                Betreten(ist);
            else
                Markieren(ist);
            Merken(ist);
        }
    }

    void Verlassen(QWidget* w)
    {
        QPointer<QWidget> p = w;
        auto it = m_handler.find(w);
        if (it == m_handler.end())
            return;
        auto eigenes = it->second.eigenesExit;
        auto exit = it->second.exit;
        if (eigenes)
            eigenes();
        if (p && exit)
            exit();
    }

    void Betreten(QWidget* w)
    {
        QPointer<QWidget> p = w;
        Markieren(w);
        if (!p)
            return;
        auto it = m_handler.find(w);
        if (it == m_handler.end())
            return;
        auto enter = it->second.enter;
        if (enter)
            enter();
    }

    void Markieren(QWidget* w)
    {
        auto it = m_handler.find(w);
        if (it == m_handler.end())
            return;
        auto markierung = it->second.markierung;
        if (markierung)
            markierung();
    }

    std::unordered_map<QWidget*, Handler> m_handler;
    std::map<QWidget*, QPointer<QWidget>> m_aktiv;  // window -> active control
    std::vector<QPointer<QWidget>> m_offen;         // windows whose focus moved
    std::deque<Bewegung> m_schritte;                  // focus moves (Enter)
    std::vector<QWidget*> m_beschaeftigt;            // windows whose handlers run
    std::deque<std::function<void()>> m_nachher;    // work after the change
    std::deque<Bewegung> m_zuletzt;                   // checks after all of it
    int m_unterdrueckt = 0;
    int m_boxenGesehen = AngezeigteBoxen();
    // Forms where a box came and the user has changed no field since: their
    // exits run nothing.
    std::set<QWidget*> m_nachAbweisung;
    bool m_laeuft = false;
    bool m_gepostet = false;
    QPointer<QWidget> m_tabZiel;  // the control Tab or Shift+Tab went to last
    // Forms whose page has put the focus on NEW for a result, until NEW is
    // pressed or the module changes.
    std::set<QWidget*> m_ergebnis;
    QPointer<QLineEdit> m_betreten;  // the field last entered, and its text then
    QString m_betretenText;
    bool m_tabVor = true;
    bool m_tabTaste = false;  // a Tab or Shift+Tab key is being handled
};

Mechanismus& M()
{
    static QPointer<Mechanismus> m;
    if (!m)
        m = new Mechanismus(qApp);
    return *m;
}

// A text nobody can type into: Return walks on past it to the next field or
// button, so the next value typed is not lost in a result display.
bool NurLesbar(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->isReadOnly();
    return false;
}

// A text that takes no typing and holds nothing to read or copy: nothing a
// key could do there (a length offered only with a result, before one).
bool KeinHalt(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return e && e->isReadOnly() && e->text().isEmpty();
}

// A control of the window that Tab can reach now.
bool PerTab(const QWidget* fenster, const QWidget* w)
{
    return w->window() == fenster && w->isVisible() && w->isEnabled() && !w->focusProxy()
           && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

QWidget* NaechstesSteuerelement(QWidget* fenster, QWidget* von)
{
    QWidget* start = von ? von : fenster;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (PerTab(fenster, w) && !NurLesbar(w))
            return w;
    }
    return nullptr;
}

// A field that takes typed digits: an editable line edit the user can reach
// with Tab. Buttons, lists, radio buttons and check boxes take none.
QLineEdit* Eingabefeld(QWidget* fenster, QWidget* w)
{
    auto* e = qobject_cast<QLineEdit*>(w);
    return e && !e->isReadOnly() && PerTab(fenster, w) ? e : nullptr;
}

const char* const kReturnHalt = "cfReturnHalt";
const char* const kEinstellungen = "cfEinstellungen";

// A field inside a container whose fields hold settings.
bool InEinstellungen(const QWidget* w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->property(kEinstellungen).toBool())
            return true;
    return false;
}

bool ReturnHalt(QWidget* fenster, QWidget* w)
{
    return w->property(kReturnHalt).toBool() && PerTab(fenster, w);
}

// A field that waits for a value: empty, and not passed over by its page; or
// a control that takes no digits whose page says it waits for a choice.
bool Wartet(QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text().isEmpty() && M().Wartet(w);
    return M().WartetNachRegel(w);
}

// Where Return leads from 'von': the next input field in tab order, round to
// the first, that still waits for a value (holds no text), or the page's own
// button where it comes first. When every other field holds a value, the next
// input field; when there is no other, nullptr.
QWidget* NaechstesEingabefeld(QWidget* fenster, QWidget* von)
{
    QWidget* start = von ? von : fenster;
    QLineEdit* erstes = nullptr;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (ReturnHalt(fenster, w))
            return w;
        if (!qobject_cast<QLineEdit*>(w) && PerTab(fenster, w) && Wartet(w))
            return w;
        QLineEdit* e = Eingabefeld(fenster, w);
        if (!e)
            continue;
        if (Wartet(e))
            return e;
        if (!erstes)
            erstes = e;
    }
    return erstes;
}

// After a Return move and everything it set off, in the window's focus as
// it stands then:
// - a text the page has made read-only (or that holds the focus although
//   Tab could not reach it), whether the walk stopped there or a handler of
//   the move put the focus there: the next digits would be lost without a
//   beep, so the walk goes on from there as from any field;
// - the field moved to, still focused, which waited and which the page has
//   filled meanwhile (a value derived on the way, never one the user typed):
//   the walk goes on to the next field that waits. With none waiting the
//   focus stays, the filled text selected.
void NachDemZug(QPointer<QWidget> fenster, QPointer<QWidget> ziel, bool warteteBeimZug, int rest)
{
    M().Zuletzt(fenster, [fenster, ziel, warteteBeimZug, rest] {
        if (!fenster || rest <= 0)
            return;
        QWidget* ist = fenster->focusWidget();
        if (!ist || ist->window() != fenster)
            return;
        if (qobject_cast<QLineEdit*>(ist) && !Eingabefeld(fenster, ist)) {
            QWidget* n = NaechstesEingabefeld(fenster, ist);
            if (!n)
                n = NaechstesSteuerelement(fenster, ist);
            if (!n || n == ist)
                return;
            const bool wartet = Wartet(n) && qobject_cast<QLineEdit*>(n);
            n->setFocus(Qt::TabFocusReason);
            NachDemZug(fenster, n, wartet, rest - 1);
            return;
        }
        auto* e = qobject_cast<QLineEdit*>(ziel.data());
        if (!warteteBeimZug || !e || ist != e)
            return;
        if (e->text().isEmpty() || e->isModified())
            return;
        QWidget* n = NaechstesEingabefeld(fenster, e);
        if (!n || (!Wartet(n) && !ReturnHalt(fenster, n)))
            return;
        n->setFocus(Qt::TabFocusReason);
        NachDemZug(fenster, n, qobject_cast<QLineEdit*>(n) != nullptr, rest - 1);
    });
}

// After a box: a focused text that takes no typing (read-only, or out of
// Tab's reach) hands the focus on to the next field that waits for a value,
// else the next input field.
void FokusNachAbweisung(QWidget* fenster)
{
    QWidget* ist = fenster->isVisible() ? fenster->focusWidget() : nullptr;
    if (!ist || !qobject_cast<QLineEdit*>(ist) || ist->window() != fenster)
        return;
    if (Eingabefeld(fenster, ist))
        return;
    if (QWidget* n = NaechstesEingabefeld(fenster, ist); n && n != ist)
        n->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void SetOnEnter(QWidget* w, std::function<void()> handler) { M().HandlerVon(w).enter = std::move(handler); }

void SetOnExit(QWidget* w, std::function<void()> handler) { M().HandlerVon(w).exit = std::move(handler); }

void SetMarkierung(QWidget* w, std::function<void()> markieren)
{
    M().HandlerVon(w).markierung = std::move(markieren);
}

void SetEigenesExit(QWidget* w, std::function<void()> arbeit) { M().HandlerVon(w).eigenesExit = std::move(arbeit); }

void Nachher(std::function<void()> arbeit) { M().Nachher(std::move(arbeit)); }

void Unterdruecken(bool an) { M().Unterdruecken(an); }

void ZumNaechsten(QWidget* w)
{
    QPointer<QWidget> fenster = w ? w->window() : nullptr;
    M().Schritt(fenster, [fenster] {
        if (!fenster)
            return;
        // Counted from whatever has the focus when the move runs, so a key
        // handler that moved the focus itself is followed from there. Return
        // walks the input fields only; a form with no other field, and fields
        // that hold settings, move on to the next control like the dialog's
        // "next control" message.
        QWidget* von = fenster->focusWidget();
        const bool feldOderListe = qobject_cast<QLineEdit*>(von) || qobject_cast<QAbstractItemView*>(von);
        if (feldOderListe && !InEinstellungen(von)) {
            if (QWidget* n = NaechstesEingabefeld(fenster, von)) {
                const bool wartet = Wartet(n) && qobject_cast<QLineEdit*>(n);
                n->setFocus(Qt::TabFocusReason);
                NachDemZug(fenster, n, wartet, 64);
                return;
            }
        }
        if (QWidget* n = NaechstesSteuerelement(fenster, von)) {
            n->setFocus(Qt::TabFocusReason);
            NachDemZug(fenster, n, false, 64);
        }
    });
}

void SetWartet(QWidget* feld, std::function<bool()> wartet) { M().HandlerVon(feld).wartet = std::move(wartet); }

void SetEinstellungen(QWidget* bereich)
{
    if (bereich)
        bereich->setProperty(kEinstellungen, true);
}

void SetNeuKnopf(QWidget* knopf)
{
    if (!knopf)
        return;
    knopf->setProperty(kNeuKnopf, true);
    if (auto* b = qobject_cast<QAbstractButton*>(knopf))
        QObject::connect(b, &QAbstractButton::clicked, &M(), [b] { M().Neu(b); });
}

void SetReturnHalt(QWidget* knopf)
{
    if (knopf)
        knopf->setProperty(kReturnHalt, true);
}

QWidget* AktivesSteuerelement(QWidget* w) { return M().Aktiv(w); }

bool ArbeitOffen() { return M().ArbeitOffen(); }

void Abarbeiten()
{
    Mechanismus& m = M();
    if (m.Laeuft()) {
        QCoreApplication::processEvents();
        return;
    }
    for (int runde = 0; runde < 100; ++runde) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (!m.ArbeitOffen())
            break;
        m.Pumpen();
    }
}

}  // namespace cf::fokus
