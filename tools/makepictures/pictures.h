#pragma once
// The game's nine pictures, drawn with QPainter. Every picture is drawn from fixed numbers and
// a fixed random sequence, so each run writes the same pixels.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>

namespace makepictures {

// A fixed random sequence.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    double Next(double lo, double hi);
    int Below(int n) { return static_cast<int>(Next(0.0, n)); }

private:
    std::uint32_t state_;
};

// A picture being drawn: the image, filled with its background, under an antialiased painter.
class Canvas {
public:
    Canvas(int width, int height, QColor background);
    QPainter& Painter() { return painter_; }
    // Ends the drawing and gives the picture.
    QImage Finish();

private:
    QImage image_;
    QPainter painter_;
};

// DejaVu Sans Bold at the pixel size, loaded from its file (not through fontconfig).
QFont TitleFont(int pixelSize);
QFont PlainFont(int pixelSize);

QImage Ground();              // 512 × 512 meadow, 0.9 scene units a pixel in the scene
QImage AboutBackdrop();       // 300 × 80
QImage GameOptionTiles();     // 100 × 150: three options, coloured left, grey right
QImage Banner(const QString& text, QColor colour);  // 320 × 110, clear around a ribbon
QImage Title();               // 440 × 140, clear background
QImage Rainbow();             // 256 × 256
QImage MakerLogo();           // 141 × 42 on white

}  // namespace makepictures
