/*
 * Paints one option tile and passes the pointer's events to the owner's callbacks with the tile's
 * index; any callback left empty is skipped.
 */
#include "view/option_tile.h"

#include "platform/media/picture.h"

#include <QMouseEvent>
#include <QPainter>

OptionTile::OptionTile(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void OptionTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Clearing first leaves the tile blank when no picture comes back.
    painter.eraseRect(rect());
    const auto picture = PictureFor ? PictureFor(index_) : nullptr;
    if (picture)
        painter.drawImage(QPoint(0, 0), picture->image());
}

void OptionTile::enterEvent(QEnterEvent*)
{
    if (MouseEnter)
        MouseEnter(index_);
    // Repaints so that the picture, asked for again, follows the state the callback just changed.
    update();
}

void OptionTile::leaveEvent(QEvent*)
{
    if (MouseExit)
        MouseExit(index_);
    update();
}

// Accepting the press keeps the release for this tile, wherever the pointer is let go.
void OptionTile::mousePressEvent(QMouseEvent* event) { event->accept(); }

void OptionTile::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button chooses; other releases do nothing.
    if (event->button() != Qt::LeftButton)
        return;
    if (MouseUp)
        MouseUp(index_);
}
