#include "widgets/kleinwidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

namespace cf {

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_oben = new QToolButton(this);
    m_unten = new QToolButton(this);
    m_oben->setArrowType(Qt::UpArrow);
    m_unten->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_oben, m_unten}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
    }
    connect(m_oben, &QToolButton::clicked, this, [this] { KlickOben(); });
    connect(m_unten, &QToolButton::clicked, this, [this] { KlickUnten(); });
}

void TSpinButton::KlickOben()
{
    if (OnUpClick)
        OnUpClick();
}

void TSpinButton::KlickUnten()
{
    if (OnDownClick)
        OnDownClick();
}

void TSpinButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int h = height() / 2;
    m_oben->setGeometry(0, 0, width(), h);
    m_unten->setGeometry(0, h, width(), height() - h);
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    // Keyboard and mouse both move the current row; the handler follows it.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_vonCode || row < 0)
            return;
        if (OnClick)
            OnClick();
    });
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    m_zeileVorDemDruck = currentRow();
    QListWidget::mousePressEvent(event);
    // A click on the row that is already selected changes no row, but the
    // old list box reported it as a click all the same.
    const int zeile = currentRow();
    if (event->button() == Qt::LeftButton && zeile >= 0 && zeile == m_zeileVorDemDruck
        && itemAt(event->position().toPoint()) == item(zeile) && OnClick)
        OnClick();
}

void TListBox::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first row current when the keyboard brings the focus into
    // a list without one. That is no choice of the user's: the list stays
    // without a row, and the first arrow key chooses the first.
    const bool ohneZeile = currentRow() < 0;
    m_vonCode = true;
    QListWidget::focusInEvent(event);
    if (ohneZeile && currentRow() >= 0)
        setCurrentRow(-1);
    m_vonCode = false;
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && OnReturn) {
        event->accept();
        OnReturn();
        return;
    }
    // The row changes inside the list's own key handling: OnClick runs there
    // and can ask how the row was chosen.
    const bool vorher = m_vonTaste;
    m_vonTaste = true;
    QListWidget::keyPressEvent(event);
    m_vonTaste = vorher;
}

void TListBox::SetItemIndex(int index)
{
    m_vonCode = true;
    setCurrentRow(index);
    m_vonCode = false;
}

void TListBox::KlickAufZeile(int index)
{
    if (index < 0 || index >= count())
        return;
    if (currentRow() == index) {
        if (OnClick)
            OnClick();
    } else {
        setCurrentRow(index);
    }
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool an) {
        if (an && OnClick)
            OnClick();
    });
}

bool TRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {}
TCheckBox::TCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

TBevel::TBevel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace cf
