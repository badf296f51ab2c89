// Pictures shown in the 3D scene: the meadow, the banners and the title.
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace makepictures {

namespace {

// Text with a dark outline and a soft drop shadow, centred in the rectangle and shrunk to fit
// its width with a margin.
void OutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  const QBrush& fill, double outline) {
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF bounds = glyphs.boundingRect();
    const double fit = std::min(1.0, (box.width() - 6.0 * outline) / bounds.width());
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(fit, fit);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath path = place.map(glyphs);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawPath(path.translated(outline * 0.8, outline * 0.8));
    painter.setPen(QPen(QColor(30, 25, 20), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

}  // namespace

QImage Ground() {
    constexpr int kSize = 512;
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    Dice dice(20261217u);
    // Base: a gentle wave of greens, so the meadow is not one flat colour from afar.
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            const double wave = 0.5 + 0.25 * std::sin(x * 0.031 + 1.3 * std::sin(y * 0.017)) +
                                0.25 * std::sin(y * 0.023 + 0.9 * std::cos(x * 0.011));
            const double grain = dice.Next(-12.0, 12.0);
            const int g = static_cast<int>(120 + 45 * wave + grain);
            const int r = static_cast<int>(60 + 30 * wave + grain * 0.5);
            row[x] = qRgb(r, g, static_cast<int>(40 + 15 * wave));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 2500; ++i) {  // tufts of darker and lighter grass
        const bool dark = dice.Below(2) == 0;
        painter.setBrush(dark ? QColor(50, 105, 35, 120) : QColor(150, 200, 90, 110));
        painter.drawEllipse(QPointF(dice.Next(0, kSize), dice.Next(0, kSize)), dice.Next(1, 3.5), dice.Next(1, 3.5));
    }
    const QColor flowers[] = {QColor(255, 255, 255), QColor(250, 225, 60), QColor(225, 120, 200)};
    for (int i = 0; i < 900; ++i) {
        painter.setBrush(flowers[dice.Below(3)]);
        painter.drawEllipse(QPointF(dice.Next(0, kSize), dice.Next(0, kSize)), 0.9, 0.9);
    }
    return image;
}

QImage Banner(const QString& text, QColor colour) {
    Canvas canvas(320, 110, Qt::transparent);
    QPainter& painter = canvas.Painter();
    const QRectF ribbon(8, 14, 304, 82);
    QLinearGradient shade(ribbon.topLeft(), ribbon.bottomLeft());
    shade.setColorAt(0.0, colour.lighter(150));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1.0, colour.darker(160));
    painter.setPen(QPen(QColor(255, 240, 170), 5));
    painter.setBrush(shade);
    painter.drawRoundedRect(ribbon, 26, 26);
    OutlinedText(painter, ribbon, text, TitleFont(42), QColor(255, 250, 235), 3.0);
    return canvas.Finish();
}

QImage Title() {
    // 440 px at 0.06 scene units a pixel is 26 units: about three quarters of the view's width
    // where the opening leaves the title, 28 units ahead of the camera.
    Canvas canvas(440, 140, Qt::transparent);
    QPainter& painter = canvas.Painter();
    QLinearGradient gold(0, 20, 0, 112);
    gold.setColorAt(0.0, QColor(255, 236, 120));
    gold.setColorAt(0.55, QColor(240, 150, 30));
    gold.setColorAt(1.0, QColor(190, 60, 20));
    OutlinedText(painter, QRectF(0, 0, 440, 114), "Quorvel 3d", TitleFont(80), gold, 5.0);
    // A row of balls under the name, in the two players' first colours.
    for (int i = 0; i < 7; ++i) {
        const QPointF centre(130 + 30 * i, 125);
        QRadialGradient ball(centre - QPointF(4, 4), 12);
        const QColor base = i % 2 ? QColor(40, 90, 230) : QColor(220, 30, 30);
        ball.setColorAt(0.0, base.lighter(170));
        ball.setColorAt(1.0, base.darker(130));
        painter.setPen(QPen(QColor(30, 25, 20), 2));
        painter.setBrush(ball);
        painter.drawEllipse(centre, 11, 11);
    }
    return canvas.Finish();
}

}  // namespace makepictures
