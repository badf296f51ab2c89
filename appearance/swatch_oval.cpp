/*
 * Paints a Qt widget as a black-edged ellipse in its fill colour and reports presses through
 * pressed.
 */
#include "appearance/swatch_oval.h"

#include <QMouseEvent>
#include <QPainter>

SwatchOval::SwatchOval(QWidget* parent, const char* name, QRect where, Color fill) : QWidget(parent), fill_(fill)
{
    setObjectName(QString::fromUtf8(name));
    setGeometry(where);
    // The corners outside the ellipse let the parent show through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void SwatchOval::SetFill(Color fill)
{
    fill_ = fill;
    update();
}

void SwatchOval::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor((fill_ >> 16) & 255, (fill_ >> 8) & 255, fill_ & 255));
    // Inset by half a pixel so the one-pixel border lies wholly inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void SwatchOval::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (pressed)
        pressed();
}
