// The renderer on its own context: a shader that does not build leaves the view showing the sky.
#include "platform/scenegraph/object3d.h"
#include "platform/view3d/scene_renderer.h"
#include "platform/view3d/view_geometry.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

namespace {

// The renderer gets its own offscreen context and a 32 by 24 depth framebuffer. Its fragment
// shader names an undefined variable, so it must report not ready and expose a compile log
// mentioning that name. It must still fill the frame with the sky colour where the ball would be.
TEST(SceneRenderer, ShaderThatFailsGivesItsLogAndOnlyTheSky)
{
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));
    {
        // The framebuffer lives in an inner block so it is destroyed while the context is still
        // current, before doneCurrent.
        QOpenGLFramebufferObject fbo(QSize(32, 24), QOpenGLFramebufferObject::Depth);
        fbo.bind();
        platform::view3d::SceneRenderer renderer(*context.extraFunctions(), nullptr,
                                                 "#version 330 core\nout vec4 c; void main() { c = undefinedName; }\n");
        EXPECT_FALSE(renderer.Ready());
        EXPECT_TRUE(renderer.Error().contains("undefinedName")) << renderer.Error().toStdString();

        auto ball = std::make_shared<platform::Object3D>();
        ball->AddShapeFromString("3DMetafile ( 1 6 Normal toc> )\nEllipsoid ( )");
        ball->Position = platform::Vector3D(0, 0, -5);
        platform::Object3D camera; // at the origin, looking along +Z: turn it toward the ball
        camera.Yaw(3.14159265);
        platform::view3d::Lens lens;
        lens.width = 32;
        lens.height = 24;
        renderer.Render({ball}, platform::view3d::ViewMatrix(camera), platform::view3d::ProjectionMatrix(lens),
                        platform::view3d::Lighting{}, 32, 24);
        // Pixel (16, 12) is the centre of the 32 by 24 frame, where the ball at z -5 would appear.
        // It shows the sky colour (200, 200, 255) instead.
        const QColor centre = fbo.toImage().pixelColor(16, 12);
        EXPECT_NEAR(centre.red(), 200, 1);
        EXPECT_NEAR(centre.blue(), 255, 1);
        fbo.release();
    }
    context.doneCurrent();
}

}  // namespace
