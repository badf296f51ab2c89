/*
 * Renders one shape alone into an offscreen OpenGL framebuffer and saves it as a PNG. RenderToPng
 * wraps the shape in an Object3D with the requested scale and turns, and lets frame place the
 * camera. It then sets the near and far planes from the camera's distance, draws through
 * SceneRenderer and reads the framebuffer back. Any failure comes back as text.
 */
#include "offscreen_render.h"

#include "platform/scenegraph/object3d.h"
#include "platform/view3d/scene_renderer.h"
#include "platform/view3d/view_geometry.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

// Places the camera on the model's +Z side at the distance where its bounding sphere fills the
// smaller side of the picture.
void frame(platform::Object3D& model, platform::Object3D& camera, const platform::view3d::Lens& lens)
{
    const platform::Bounds3D b = model.ComputeBounds(2);
    const double radius = std::max(b.Radius, 1e-6);
    // The lens angle is in degrees, and its tangent shrinks by width/height when the picture is
    // taller than wide. At 60 degrees, 640x480 gives a half-angle of 30 degrees, and 480x640 gives
    // about 23.4.
    const double halfAngle = std::atan(std::tan(glm::radians(lens.fieldOfView) / 2.0) *
                                       std::min(1.0, double(lens.width) / lens.height));
    // At radius/sin(halfAngle) the sphere just touches the edges of the view, and 1.05 leaves a
    // margin. For example, radius 1 at 30 degrees gives 2 × 1.05 = 2.1.
    camera.Position = b.Center + platform::Vector3D(0, 0, radius / std::sin(halfAngle) * 1.05);
    camera.Yaw(glm::pi<double>());
}

}  // namespace

QString RenderToPng(std::shared_ptr<const platform::ShapeData> shape, const RenderRequest& request, const QString& path)
{
    QOpenGLContext context;
    if (!context.create())
        return QStringLiteral("no OpenGL context (run under a display, e.g. xvfb-run)");
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return QStringLiteral("the OpenGL context cannot be used");

    auto model = std::make_shared<platform::Object3D>();
    model->AddShape(std::move(shape));
    model->Scale = request.scale;
    model->Yaw(request.yaw);
    model->Pitch(request.pitch);
    platform::Object3D camera;
    platform::view3d::Lens lens;
    lens.width = request.size.width();
    lens.height = request.size.height();
    frame(*model, camera, lens);
    // Both planes scale with the camera's distance from the model's origin. At a distance of 2.1
    // the near plane is 0.0021 and the far one is 18.4.
    lens.hither = std::max(0.001, (camera.Position - model->Position).Length() / 1000.0);
    lens.yon = (camera.Position - model->Position).Length() * 4.0 + 10.0;

    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject fbo(request.size, format);
    fbo.bind();
    QString error;
    {
        platform::view3d::SceneRenderer renderer(*context.extraFunctions());
        // A shader failure is kept but the draw still runs; the error then skips the save below.
        if (!renderer.Ready())
            error = QStringLiteral("the shaders failed: ") + renderer.Error();
        platform::view3d::Lighting lighting;
        lighting.towardLight = glm::normalize(glm::vec3(0.35f, 0.6f, 0.7f));
        renderer.Render({model}, platform::view3d::ViewMatrix(camera), platform::view3d::ProjectionMatrix(lens), lighting,
                        lens.width, lens.height);
    }
    const QImage image = fbo.toImage();
    fbo.release();
    context.doneCurrent();
    if (error.isEmpty() && !image.save(path, "PNG"))
        error = QStringLiteral("cannot write ") + path;
    return error;
}
