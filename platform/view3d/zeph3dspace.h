#pragma once
// The 3D view: draws the root group's objects as seen by its camera, picks the object under a
// point, and reports its opening, pointer and keys to the window that holds it.
#include "platform/scenegraph/bounds3d.h"
#include "platform/scenegraph/group3d.h"
#include "platform/scenegraph/object3d.h"
#include "platform/view3d/key_state.h"
#include "platform/view3d/lighting.h"
#include "platform/view3d/picker.h"
#include "platform/view3d/view_geometry.h"

#include <QColor>
#include <QOpenGLWidget>
#include <QPointF>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

namespace view3d {
class SceneRenderer;
}

class Zeph3DSpace : public QOpenGLWidget {
    Q_OBJECT
public:
    // The renderer needs a positive near distance; a Hither below this uses this.
    static constexpr double kMinimumHither = 0.05;

    explicit Zeph3DSpace(QWidget* parent = nullptr);
    ~Zeph3DSpace() override;

    // Design values. Light levels are 0 to 100; a face turned fully toward the flood light is
    // lit at about full strength with the default levels.
    double Hither = 0.0;
    double Yon = 600.0;
    double FieldOfView = 50.0; // vertical, degrees
    QColor SkyColor{200, 200, 255};
    int AmbientLight = 75;
    QColor AmbientColor{Qt::white};
    int FloodLight = 90;
    QColor FloodColor{Qt::white};

    // Events, set by the window that holds the view.
    std::function<void()> Open;                  // once, when the view's GL is ready
    std::function<bool(int x, int y)> MouseDown; // widget coordinates; not again for a double-click
    std::function<void(int x, int y)> MouseMove; // also without a button held

    std::shared_ptr<Group3D> Objects() const { return objects_; }
    std::shared_ptr<Object3D> Camera() const { return camera_; }

    // Renders the scene now (shown at the latest at the next turn of the event loop); does
    // nothing while the view is hidden. Shown again or uncovered, the view draws the scene as it
    // is then by itself.
    void Update();
    // Asks for a repaint at the next turn of the event loop.
    void Refresh(bool erase = true);

    // The very object seen at (x, y), or nullptr over the sky.
    std::shared_ptr<Object3D> FindObject(int x, int y);
    // Whether bounds (kind 2, sphere; kind 1 through its sphere) lie at least partly in view.
    bool InView(const Bounds3D& bounds) const;
    // Where a scene point appears in the view, or nothing when it is behind the camera.
    std::optional<QPointF> ProjectToWidget(const Vector3D& point) const;

    // Whether the key (a Qt::Key) is held down now or was tapped since it was last asked about:
    // a tap between two readings counts once, at the next reading; a key pressed during a long
    // operation counts only while it is held. Auto-repeat is ignored; focus loss releases every
    // key and drops the taps not asked about yet.
    bool KeyDown(int qtKey) { return keys_.TakeDown(qtKey); }
    // Drops the presses not asked about yet, while the keys are not being read.
    void ForgetKeyPresses() { keys_.ForgetPresses(); }
    // Set when the shaders could not be built; the view then shows only the sky.
    bool RenderFailed() const { return failed_; }

    view3d::Lens CurrentLens() const;
    // Shapes whose GPU buffers are held now (one per distinct shape drawn, clones sharing).
    std::size_t UploadedShapeCount() const;
    // Frames rendered so far.
    long long FramesDrawn() const { return frames_; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cleanup();
    void watchExposure();
    view3d::Lighting lighting() const;

    std::shared_ptr<Group3D> objects_ = std::make_shared<Group3D>();
    std::shared_ptr<Object3D> camera_ = std::make_shared<Object3D>();
    std::unique_ptr<view3d::SceneRenderer> renderer_;
    view3d::Picker picker_;
    KeyState keys_;
    bool failed_ = false;
    long long frames_ = 0;
    bool frameReady_ = false; // Update rendered the buffer already; the next paint only shows it
    QPointer<QWindow> exposing_; // the top-level window whose uncovering redraws the view
};

}  // namespace platform
