#pragma once
// A small shown 3D view with helpers to build coloured shapes and read pixels back.
#include "platform/metafile/metafile_reader.h"
#include "platform/view3d/zeph3dspace.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <memory>
#include <new>
#include <string>

namespace view3d_test {

inline std::shared_ptr<platform::Object3D> Ball(const std::string& rgb, double x, double y, double z,
                                                const std::string& extra = "")
{
    auto o = std::make_shared<platform::Object3D>();
    o->AddShapeFromString("3DMetafile ( 1 6 Normal toc> )\nContainer ( Ellipsoid ( ) Container ( AttributeSet ( ) DiffuseColor ( " +
                          rgb + " ) " + extra + " ) )");
    o->Position = platform::Vector3D(x, y, z);
    return o;
}

// A square picture `side` pixels wide of one colour.
inline std::shared_ptr<platform::Image> Picture(int side, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    auto image = std::make_shared<platform::Image>();
    image->width = image->height = side;
    for (int i = 0; i < side * side; ++i)
        image->rgba.insert(image->rgba.end(), {r, g, b, a});
    return image;
}

// A copy of `shape` in the one place in memory that every shape made by this call takes, so that
// a cache keyed by address meets the new shape where the last one was. The last one must be gone.
inline std::shared_ptr<const platform::ShapeData> AtOneAddress(const platform::ShapeData& shape)
{
    alignas(platform::ShapeData) static unsigned char storage[sizeof(platform::ShapeData)];
    return std::shared_ptr<const platform::ShapeData>(new (storage) platform::ShapeData(shape),
                                                      [](const platform::ShapeData* s) { s->~ShapeData(); });
}

class ViewTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override
    {
        view = std::make_unique<platform::Zeph3DSpace>();
        view->resize(kWidth, kHeight);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void Add(const std::shared_ptr<platform::Element3D>& e) { view->Objects()->Append(e); }
    QColor PixelAt(int x, int y) { return view->grabFramebuffer().pixelColor(x, y); }
    QColor Centre() { return PixelAt(kWidth / 2, kHeight / 2); }

    std::unique_ptr<platform::Zeph3DSpace> view;
};

inline void ExpectSky(const QColor& c)
{
    EXPECT_NEAR(c.red(), 200, 1);
    EXPECT_NEAR(c.green(), 200, 1);
    EXPECT_NEAR(c.blue(), 255, 1);
}

}  // namespace view3d_test
