/*
 * Holds a picture as an ARGB32 QImage, loads it from files, copies clipped unscaled rectangles
 * between pictures and converts it to an RGBA8 byte image. Both constructors force ARGB32. The
 * scanline loops rely on this to read each pixel as one QRgb. With Transparent set, white pixels
 * are skipped when copying and get alpha 0 when converted. ToImage caches its result, keyed on the
 * QImage cache key and the Transparent flag.
 */
#include "platform/media/picture.h"

#include <QPainter>

#include <utility>

namespace platform {

namespace {

constexpr QRgb kWhite = 0xffffffffu;

QImage AsArgb32(QImage image)
{
    if (image.format() != QImage::Format_ARGB32)
        return image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

// Setting the alpha byte and comparing with kWhite checks that red, green and blue are all 255;
// the alpha test also requires full opacity, so a half-transparent white pixel is still drawn.
bool IsWhite(QRgb pixel) { return (pixel | 0xff000000u) == kWhite && qAlpha(pixel) == 255; }

void CopySkippingWhite(QImage& dst, const QImage& src, const QRect& from, const QPoint& to)
{
    for (int y = 0; y < from.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(from.y() + y)) + from.x();
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(to.y() + y)) + to.x();
        for (int x = 0; x < from.width(); ++x)
            if (!IsWhite(in[x]))
                out[x] = in[x];
    }
}

}  // namespace

Picture::Picture(int width, int height) : image_(width, height, QImage::Format_ARGB32) { image_.fill(kWhite); }

Picture::Picture(QImage image) : image_(AsArgb32(std::move(image))) {}

std::shared_ptr<Picture> Picture::Load(const QString& path)
{
    QImage image;
    if (!image.load(path) || image.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

std::shared_ptr<Picture> Picture::Load(const std::string& utf8Path) { return Load(QString::fromStdString(utf8Path)); }

void Picture::DrawPicture(const Picture& src, int x, int y, int srcX, int srcY, int w, int h)
{
    // Clip the source rectangle to both pictures, moving the destination with it.
    QRect from = QRect(srcX, srcY, w, h).intersected(src.image_.rect());
    // Example: with a 10×10 src, srcX=5, w=10 and x=-2, from spans source x 5..9. Shifted by -7 it
    // starts at -2, and clipping to this picture keeps x 0..2. Shifting back gives source x 7..9.
    QRect to = from.translated(x - srcX, y - srcY).intersected(image_.rect());
    from = to.translated(srcX - x, srcY - y);
    if (to.isEmpty())
        return;
    if (src.Transparent) {
        CopySkippingWhite(image_, src.image_, from, to.topLeft());
        return;
    }
    QPainter painter(&image_);
    // Source mode replaces the destination pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to.topLeft(), src.image_, from);
}

std::shared_ptr<const Image> Picture::ToImage() const
{
    // Both the pixels and the Transparent flag must match, because Transparent changes the alpha
    // written.
    if (cached_ && cachedKey_ == image_.cacheKey() && cachedTransparent_ == Transparent)
        return cached_;
    auto out = std::make_shared<Image>();
    out->width = image_.width();
    out->height = image_.height();
    out->rgba.resize(static_cast<std::size_t>(out->width) * out->height * 4);
    std::size_t i = 0;
    for (int y = 0; y < out->height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < out->width; ++x) {
            const QRgb p = row[x];
            out->rgba[i++] = static_cast<std::uint8_t>(qRed(p));
            out->rgba[i++] = static_cast<std::uint8_t>(qGreen(p));
            out->rgba[i++] = static_cast<std::uint8_t>(qBlue(p));
            out->rgba[i++] = static_cast<std::uint8_t>(Transparent && IsWhite(p) ? 0 : qAlpha(p));
        }
    }
    cached_ = std::move(out);
    cachedKey_ = image_.cacheKey();
    cachedTransparent_ = Transparent;
    return cached_;
}

}  // namespace platform
