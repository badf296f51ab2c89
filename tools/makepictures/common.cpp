/*
 * Shared helpers for the picture drawers. Canvas fills its image before its painter begins on it,
 * and Finish ends the painter before handing the image back. Each font file is registered once, on
 * the first call, through a function-local static.
 */
#include "pictures.h"

#include <QFontDatabase>
#include <QStringList>

namespace makepictures {

namespace {

QString FamilyFromFile(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    // Falls back to the family name "DejaVu Sans" when the file fails to load or names no family.
    return families.isEmpty() ? QString("DejaVu Sans") : families.first();
}

QFont FontOf(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

double Dice::Next(double lo, double hi) {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits of the state over 2^24 give a fraction in [0, 1). A shifted state of 8388608
    // lands halfway between lo and hi.
    return lo + (hi - lo) * static_cast<double>(state_ >> 8) / 16777216.0;
}

Canvas::Canvas(int width, int height, QColor background) : image_(width, height, QImage::Format_ARGB32) {
    image_.fill(background);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
}

QImage Canvas::Finish() {
    painter_.end();
    return image_;
}

QFont TitleFont(int pixelSize) {
    static const QString family = FamilyFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    return FontOf(family, pixelSize, true);
}

QFont PlainFont(int pixelSize) {
    static const QString family = FamilyFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return FontOf(family, pixelSize, false);
}

}  // namespace makepictures
