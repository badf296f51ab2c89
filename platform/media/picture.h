#pragma once
// A 32-bit picture in memory, as the framework hands out for pictures, banners and tiles.
#include "platform/scenegraph/shape_data.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Picture {
public:
    // A white picture of width × height pixels (ARGB32).
    Picture(int width, int height);
    explicit Picture(QImage image);

    // The picture in the file, or nullptr when it is missing or unreadable.
    static std::shared_ptr<Picture> Load(const QString& path);
    static std::shared_ptr<Picture> Load(const std::string& utf8Path);
    static std::shared_ptr<Picture> Load(const char* utf8Path) { return Load(std::string(utf8Path)); }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // When true, pure white pixels are not drawn (in DrawPicture and in ToImage).
    bool Transparent = false;

    // The pixels themselves (always ARGB32); drawing into it is seen by ToImage.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Copies the w × h rectangle of src at (srcX, srcY) to (x, y) here, unscaled; parts outside
    // either picture are clipped. A transparent src leaves this picture's pixels under its white.
    void DrawPicture(const Picture& src, int x, int y, int srcX, int srcY, int w, int h);

    // RGBA8 rows from the top, for picture shapes. Cached until the pixels or Transparent change.
    std::shared_ptr<const Image> ToImage() const;

private:
    QImage image_;
    mutable std::shared_ptr<const Image> cached_;
    mutable qint64 cachedKey_ = 0;
    mutable bool cachedTransparent_ = false;
};

}  // namespace platform
