#include "widgets/fokusanzeige.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleOption>
#include <QTextEdit>

namespace cf {

namespace {

// A list, or a text box such as a point list: a frame shows its focus.
bool ListeMitFokus(const QWidget* widget)
{
    return widget
           && (qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
               || qobject_cast<const QTextEdit*>(widget))
           && widget->hasFocus();
}

QColor Mischen(const QColor& a, const QColor& b, qreal anteilA)
{
    return QColor::fromRgbF(a.redF() * anteilA + b.redF() * (1 - anteilA), a.greenF() * anteilA + b.greenF() * (1 - anteilA),
                            a.blueF() * anteilA + b.blueF() * (1 - anteilA));
}

// Marks every window as keyboard-driven when it opens and whenever one of its
// controls takes the focus. Qt sets the mark itself only after Tab; a mouse
// user sees the frame as well, which does no harm.
class FensterWaechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::FocusIn)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || (e->type() == QEvent::Show && !w->isWindow()))
            return false;
        QWidget* fenster = w->window();
        if (!fenster->testAttribute(Qt::WA_KeyboardFocusChange))
            fenster->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

}  // namespace

FokusStil::FokusStil() = default;

void FokusStil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A list has no text cursor and, before a row is chosen, no focused row;
    // a text box's cursor is a thin line, and a read-only one shows none:
    // their frame is what shows the focus.
    if (element == PE_Frame && ListeMitFokus(widget)) {
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void FokusStil::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken) &&
        widget && widget->hasFocus()) {
        // Alt gave the menu bar the focus and chose a title, which the arrow
        // keys open: draw it as the open title is drawn, so the user sees
        // where the keys go.
        if (const auto* eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem hell = *eintrag;
            hell.state |= State_Sunken;
            QProxyStyle::drawControl(element, &hell, painter, widget);
            return;
        }
    }
    if (element == CE_ItemViewItem && (option->state & State_Selected) && widget &&
        qobject_cast<const QAbstractItemView*>(widget) && !widget->hasFocus()) {
        // The chosen row of a list without the focus in a muted colour, so
        // that the row of the list with the focus is the one that stands out.
        if (const auto* zeile = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            QStyleOptionViewItem matt = *zeile;
            const QColor grund = matt.palette.color(QPalette::Active, QPalette::Base);
            const QColor farbe = Mischen(matt.palette.color(QPalette::Active, QPalette::Highlight), grund, 0.3);
            const QColor text = matt.palette.color(QPalette::Active, QPalette::Text);
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                matt.palette.setColor(g, QPalette::Highlight, farbe);
                matt.palette.setColor(g, QPalette::HighlightedText, text);
            }
            QProxyStyle::drawControl(element, &matt, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FokusAnzeigeEinrichten()
{
    static QPointer<FensterWaechter> waechter;
    if (waechter || !qApp)
        return;
    waechter = new FensterWaechter(qApp);
    qApp->installEventFilter(waechter);
    QApplication::setStyle(new FokusStil);
}

}  // namespace cf
