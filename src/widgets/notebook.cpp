/*
 * Shows one of several named pages at a time, and puts a tab bar on top of such a stack. Tab i
 * belongs to page i, because AddSheet adds both together. A change by the user starts at the tab
 * bar and reaches the pages through currentChanged; a change from code sets m_intern to silence
 * that signal and then switches the page itself. Both ways end in SetPageIndex, whose callback is
 * passed on as OnChange, while OnBenutzerWechsel fires on the user's way alone.
 */
#include "widgets/notebook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTabBar>

#include <algorithm>

namespace cf {

TNotebook::TNotebook(QWidget* parent) : QWidget(parent)
{
    // The notebook never takes the focus by itself; it only holds it while a
    // page that had it is hidden.
    setFocusPolicy(Qt::NoFocus);
}

// The first page becomes active at once, without OnPageChanged. Names are not checked for
// duplicates: IndexVon finds the first match, so a later page of the same name can be reached by
// index only.
QWidget* TNotebook::AddPage(const QString& name)
{
    auto* seite = new QWidget(this);
    seite->setObjectName(objectName() + QLatin1Char(':') + name);
    seite->setGeometry(rect());
    // An explicit hide keeps the page hidden when the notebook itself is shown; Qt would otherwise
    // show it along with its parent.
    seite->hide();
    m_seiten.push_back({name, seite});
    m_tabListe.push_back(seite);
    if (m_aktiv < 0) {
        m_aktiv = 0;
        seite->show();
    }
    return seite;
}

QWidget* TNotebook::Seite(const QString& name) const
{
    const int i = IndexVon(name);
    return i < 0 ? nullptr : m_seiten[size_t(i)].widget;
}

QWidget* TNotebook::SeiteNr(int index) const
{
    return index >= 0 && index < SeitenAnzahl() ? m_seiten[size_t(index)].widget : nullptr;
}

QString TNotebook::SeitenName(int index) const
{
    return index >= 0 && index < SeitenAnzahl() ? m_seiten[size_t(index)].name : QString();
}

int TNotebook::IndexVon(const QString& name) const
{
    for (size_t i = 0; i < m_seiten.size(); ++i)
        if (m_seiten[i].name == name)
            return int(i);
    return -1;
}

QString TNotebook::ActivePage() const { return SeitenName(m_aktiv); }

void TNotebook::SetActivePage(const QString& name)
{
    const int i = IndexVon(name);
    if (i >= 0)
        SetPageIndex(i);
}

void TNotebook::SetPageIndex(int index)
{
    if (index < 0 || index >= SeitenAnzahl() || index == m_aktiv)
        return;
    QWidget* alt = SeiteNr(m_aktiv);
    QWidget* neu = SeiteNr(index);
    neu->setGeometry(rect());
    // Shown before the old page goes, and never raised: controls placed on
    // the notebook itself stay above it.
    neu->show();
    if (alt) {
        // Hiding a page that holds the focus would make Qt pass it to some other control. The
        // notebook takes it first, which setFocus allows despite the NoFocus policy.
        QWidget* fokus = QApplication::focusWidget();
        if (fokus && alt->isAncestorOf(fokus))
            setFocus(Qt::OtherFocusReason);
        alt->hide();
    }
    // Set before the callback, so that a handler asking for the active page gets the new one.
    m_aktiv = index;
    if (OnPageChanged)
        OnPageChanged();
}

void TNotebook::TabListeAnhaengen(QWidget* w)
{
    TabListeEntfernen(w);
    m_tabListe.push_back(w);
}

void TNotebook::TabListeEntfernen(QWidget* w)
{
    m_tabListe.erase(std::remove(m_tabListe.begin(), m_tabListe.end(), w), m_tabListe.end());
}

// The position counts in the list without w: with A, B, C, moving A to 1 gives B, A, C. Values out
// of range go to the front or the end. Only m_tabListe changes here, not Qt's own tab chain.
void TNotebook::SetTabOrder(QWidget* w, int position)
{
    TabListeEntfernen(w);
    const int n = int(m_tabListe.size());
    position = std::clamp(position, 0, n);
    m_tabListe.insert(m_tabListe.begin() + position, w);
}

void TNotebook::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (auto& s : m_seiten)
        s.widget->setGeometry(rect());
}

// ---------------------------------------------------------------------------

TPageControl::TPageControl(QWidget* parent) : QWidget(parent)
{
    m_tabs = new QTabBar(this);
    m_tabs->setFocusPolicy(Qt::TabFocus);
    m_tabs->setDrawBase(true);
    m_tabs->setExpanding(false);
    m_seiten = new TNotebook(this);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (m_intern)
            return;
        // OnChange runs inside SetPageIndex. If its handler turns back to the old page, the index
        // equals vorher again and OnBenutzerWechsel stays silent.
        const int vorher = m_seiten->PageIndex();
        m_seiten->SetPageIndex(index);
        if (OnBenutzerWechsel && m_seiten->PageIndex() != vorher)
            OnBenutzerWechsel();
    });
    m_seiten->OnPageChanged = [this] {
        if (OnChange)
            OnChange();
    };
}

QWidget* TPageControl::AddSheet(const QString& name, const QString& caption)
{
    if (m_seiten->objectName().isEmpty())
        m_seiten->setObjectName(objectName());
    QWidget* seite = m_seiten->AddPage(name);
    seite->setObjectName(name);
    // The first tab added becomes current and emits currentChanged; the flag keeps that from
    // passing for a user's change.
    m_intern = true;
    m_tabs->addTab(caption);
    m_intern = false;
    Anordnen();
    return seite;
}

void TPageControl::SetSheetCaption(const QString& name, const QString& caption)
{
    const int i = m_seiten->IndexVon(name);
    if (i >= 0)
        m_tabs->setTabText(i, caption);
}

QString TPageControl::SheetCaption(int index) const { return m_tabs->tabText(index); }

void TPageControl::SetActivePage(const QString& name)
{
    const int i = m_seiten->IndexVon(name);
    if (i >= 0)
        SetActivePageIndex(i);
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index < 0 || index >= SheetCount())
        return;
    m_intern = true;
    m_tabs->setCurrentIndex(index);
    m_intern = false;
    m_seiten->SetPageIndex(index);
}

void TPageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Anordnen();
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    const int n = SheetCount();
    // Needs Ctrl without Alt and at least two sheets; any other key goes to the base class.
    if (!tab || !(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & Qt::AltModifier) || n < 2) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool zurueck = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    int i = m_tabs->currentIndex();
    for (int schritt = 0; schritt < n; ++schritt) {
        // Adding n - 1 steps back without going negative: with three sheets, 0 becomes (0 + 2) % 3
        // = 2. Disabled tabs are skipped, and after n steps the search is back at the start, where
        // the check below ends it.
        i = (i + (zurueck ? n - 1 : 1)) % n;
        if (m_tabs->isTabEnabled(i))
            break;
    }
    if (i == m_tabs->currentIndex())
        return;
    // Runs without m_intern, so the key counts as a change by the user.
    m_tabs->setCurrentIndex(i);
    // The sheet's own handler may have placed the focus (or turned back);
    // a focus left on a control now hidden goes to the tabs, where the next
    // Ctrl+Tab goes on.
    QWidget* fokus = QApplication::focusWidget();
    // Asked for again after the switch, since a handler may have chosen another page.
    QWidget* seite = m_seiten->Seite(m_seiten->ActivePage());
    const bool aufSeite = fokus && fokus->isVisible() && (fokus == m_tabs || (seite && seite->isAncestorOf(fokus)));
    if (!aufSeite && isVisible() && m_tabs->isEnabled() && window()->isActiveWindow())
        m_tabs->setFocus(Qt::TabFocusReason);
}

void TPageControl::Anordnen()
{
    const int h = m_tabs->sizeHint().height();
    m_tabs->setGeometry(0, 0, width(), h);
    // A control lower than its tab bar gives the pages height 0 instead of a negative one.
    m_seiten->setGeometry(0, h, width(), std::max(0, height() - h));
}

}  // namespace cf
