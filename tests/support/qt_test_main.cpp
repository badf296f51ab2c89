// GoogleTest entry point for tests that need a QApplication (windows, OpenGL, sound).
// Listing the tests must work without a display, so the application is made only to run them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSurfaceFormat>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    std::unique_ptr<QApplication> app;
    if (!listing) {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        format.setDepthBufferSize(24);
        QSurfaceFormat::setDefaultFormat(format);
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
