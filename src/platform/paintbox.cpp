#include "platform/paintbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // The image covers the whole widget; nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pixelProZoll = logicalDpiY() > 0 ? logicalDpiY() : 96;
    BildAnlegen(size());
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::BildAnlegen(QSize groesse)
{
    // Target and canvas stay the same objects (a figure may hold the canvas,
    // and pen, brush and font carry over); only the pixels are new.
    if (m_ziel)
        m_ziel->Abschliessen();
    m_bild = QImage(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_bild.fill(cf::QtFarbe(cf::clBtnFace));
    if (!m_ziel) {
        m_ziel = std::make_unique<cf::BildZiel>(m_bild, m_pixelProZoll);
        m_canvas = std::make_unique<cf::Canvas>(*m_ziel);
    }
}

void TPaintBox::GroesseAbgleichen()
{
    // A hidden widget gets its resize event only when shown; figures may
    // draw before that.
    if (m_bild.size() != size().expandedTo(QSize(1, 1)))
        BildAnlegen(size());
}

cf::Canvas& TPaintBox::Canvas()
{
    GroesseAbgleichen();
    return *m_canvas;
}

void TPaintBox::SetPixelProZoll(int pixelProZoll)
{
    m_pixelProZoll = pixelProZoll > 0 ? pixelProZoll : 96;
    m_ziel->SetPixelProZoll(m_pixelProZoll);
}

void TPaintBox::Neuzeichnen()
{
    GroesseAbgleichen();
    // A figure routine that asks for its own repaint must not recurse.
    if (m_zeichnetGerade)
        return;
    m_zeichnetGerade = true;
    m_beimZeigen = false;
    if (OnPaint)
        OnPaint();
    m_zeichnetGerade = false;
    m_ziel->Abschliessen();
    update();
}

void TPaintBox::NeuzeichnenWennGezeigt()
{
    if (isVisible())
        Neuzeichnen();
    else
        m_beimZeigen = true;
}

void TPaintBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_beimZeigen)
        Neuzeichnen();
}

const QImage& TPaintBox::Bild()
{
    GroesseAbgleichen();
    return m_ziel->Bild();
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    // Only shows what the figure drew; a size change is handled by resizeEvent.
    m_ziel->Abschliessen();
    QPainter p(this);
    p.drawImage(event->rect(), m_bild, event->rect());
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size().expandedTo(QSize(1, 1)) == m_bild.size())
        return;
    BildAnlegen(event->size());
    Neuzeichnen();
}
