// Pictures shown in windows: the About backdrop and logo, the option tiles, the rainbow.
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace makepictures {

namespace {

// Player colours shared by the option icons, the About board's balls and the logo.
const QColor kRed(215, 35, 35);
const QColor kBlue(40, 90, 225);

void ShadedBall(QPainter& painter, QPointF centre, double radius, QColor colour) {
    // The gradient is centred up and left of the ball by 0.35 radius and spans 1.1 ball radii. The
    // light spot therefore sits up-left, and the lower right reaches the dark colour.
    QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.1);
    shade.setColorAt(0.0, colour.lighter(175));
    shade.setColorAt(1.0, colour.darker(135));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
}

void Person(QPainter& painter, QPointF at, QColor shirt) {
    painter.setPen(QPen(QColor(40, 30, 20), 1));
    painter.setBrush(shirt);
    // Qt chord angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of an 18 by
    // 22 ellipse, the shoulders. The head is drawn after, so it overlaps them.
    painter.drawChord(QRectF(at.x() - 9, at.y() + 4, 18, 22), 0, 180 * 16);
    painter.setBrush(QColor(245, 205, 165));
    painter.drawEllipse(at + QPointF(0, -1), 5.5, 5.5);
}

void Monitor(QPainter& painter, QRectF screen) {
    painter.setPen(QPen(QColor(40, 40, 50), 1.5));
    painter.setBrush(QColor(70, 75, 90));
    painter.drawRoundedRect(screen, 2, 2);
    painter.setBrush(QColor(120, 200, 255));
    // The bright screen is inset 2.5 pixels inside the frame. The stand hangs below the frame's
    // bottom centre: a 4-pixel neck, then a 12-pixel base.
    painter.drawRect(screen.adjusted(2.5, 2.5, -2.5, -2.5));
    painter.setBrush(QColor(70, 75, 90));
    const QPointF foot(screen.center().x(), screen.bottom());
    painter.drawRect(QRectF(foot.x() - 1.5, foot.y(), 3, 4));
    painter.drawRect(QRectF(foot.x() - 6, foot.y() + 4, 12, 2));
}

void OptionIcon(QPainter& painter, int option) {
    switch (option) {
    case 0:  // one player against the computer
        Person(painter, {15, 20}, kRed);
        Monitor(painter, QRectF(26, 12, 19, 15));
        break;
    case 1:  // two players at one machine
        Person(painter, {15, 20}, kRed);
        Person(painter, {35, 20}, kBlue);
        break;
    // Any option other than 0 or 1 draws this network icon.
    default:  // two machines over the network
        Monitor(painter, QRectF(4, 6, 18, 14));
        Monitor(painter, QRectF(28, 24, 18, 14));
        painter.setPen(QPen(QColor(230, 160, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{14, 28}, {22, 33}, {27, 17}, {36, 22}}));
        break;
    }
}

QImage OptionTile(int option) {
    Canvas canvas(50, 50, Qt::white);
    QPainter& painter = canvas.Painter();
    QLinearGradient back(0, 0, 0, 50);
    back.setColorAt(0.0, QColor(255, 250, 215));
    back.setColorAt(1.0, QColor(250, 215, 140));
    painter.setPen(QPen(QColor(150, 100, 40), 1.5));
    painter.setBrush(back);
    // Inset by 1 so the 1.5-pixel border stays inside the 50-pixel tile.
    painter.drawRoundedRect(QRectF(1, 1, 48, 48), 7, 7);
    OptionIcon(painter, option);
    return canvas.Finish();
}

// The greyed tile: the colour tile's brightness, washed towards light grey.
QImage Greyed(const QImage& tile) {
    QImage grey = tile;
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Grey levels 0 to 255 map to 110 to 237: white gives 237 and black gives 110, so the
            // greyed tile is lighter and flatter than the coloured one. Every pixel comes out
            // opaque.
            const int v = 110 + qGray(row[x]) / 2;
            row[x] = qRgb(v, v, v);
        }
    }
    return grey;
}

}  // namespace

QImage GameOptionTiles() {
    QImage sheet(100, 150, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int option = 0; option < 3; ++option) {
        const QImage tile = OptionTile(option);
        // Each option takes a 50-pixel row at y = 50 × option, with the colour tile at x 0 and its
        // greyed copy at x 50.
        painter.drawImage(0, 50 * option, tile);
        painter.drawImage(50, 50 * option, Greyed(tile));
    }
    return sheet;
}

// Drawn back to front: sky, sun, hills, board, pegs with their balls, then the name on top.
QImage AboutBackdrop() {
    Canvas canvas(300, 80, Qt::transparent);
    QPainter& painter = canvas.Painter();
    QLinearGradient sky(0, 0, 0, 80);
    sky.setColorAt(0.0, QColor(150, 190, 250));
    sky.setColorAt(1.0, QColor(215, 230, 255));
    painter.fillRect(painter.window(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 110));
    painter.drawEllipse(QPointF(272, 16), 10, 10);
    QPainterPath hills;
    hills.moveTo(0, 62);
    hills.cubicTo(70, 44, 130, 70, 190, 56);
    hills.cubicTo(240, 46, 270, 58, 300, 52);
    hills.lineTo(300, 80);
    hills.lineTo(0, 80);
    painter.setBrush(QColor(90, 165, 70));
    painter.drawPath(hills);
    // A small board: pegs with a few balls.
    painter.setBrush(QColor(150, 100, 55));
    painter.drawRoundedRect(QRectF(196, 62, 84, 9), 3, 3);
    const int heights[] = {3, 1, 2, 0};
    for (int peg = 0; peg < 4; ++peg) {
        // Pegs stand at x 207, 228, 249 and 270, inside the board's span of 196 to 280.
        const double x = 207 + 21 * peg;
        painter.setBrush(QColor(250, 250, 245));
        painter.drawRect(QRectF(x - 1.2, 24, 2.4, 39));
        // Balls stack 11 pixels apart, twice their radius of 5.5, so they touch, rising from y 56.
        // Their colour alternates with peg plus height.
        for (int h = 0; h < heights[peg]; ++h)
            ShadedBall(painter, {x, 56.0 - 11.0 * h}, 5.5, (peg + h) % 2 ? kBlue : kRed);
    }
    QPainterPath name;
    // addText puts the text's baseline at (14, 48).
    name.addText(14, 48, TitleFont(34), "Quorvel 3d");
    painter.setPen(QPen(QColor(30, 25, 20), 2.0));
    painter.setBrush(QColor(255, 200, 60));
    painter.drawPath(name);
    return canvas.Finish();
}

QImage Rainbow() {
    QImage image(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Hue runs from 0 to 359 across x in integer steps (x 128 gives 128 × 359 / 255 = 180).
        // Saturation runs from 60 at the top to 210 at the bottom, at full value.
        for (int x = 0; x < 256; ++x)
            row[x] = QColor::fromHsv(x * 359 / 255, 60 + y * 150 / 255, 255).rgb();
    }
    return image;
}

QImage MakerLogo() {
    Canvas canvas(141, 42, Qt::white);
    QPainter& painter = canvas.Painter();
    const QPointF balls[] = {{12, 12}, {29, 12}, {12, 29}, {29, 29}};
    // Balls 0 and 3, on one diagonal, are red; the other two are blue.
    for (int i = 0; i < 4; ++i) ShadedBall(painter, balls[i], 7.5, i == 0 || i == 3 ? kRed : kBlue);
    painter.setPen(QColor(40, 40, 60));
    painter.setFont(TitleFont(19));
    painter.drawText(QRectF(42, 2, 99, 24), Qt::AlignLeft | Qt::AlignVCenter, "Quorvel");
    painter.setPen(QColor(90, 90, 110));
    painter.setFont(PlainFont(12));
    painter.drawText(QRectF(43, 24, 98, 16), Qt::AlignLeft | Qt::AlignVCenter, "Games");
    return canvas.Finish();
}

}  // namespace makepictures
