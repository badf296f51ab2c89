#include "platform/view3d/zeph3dspace.h"

#include "platform/gui/input_gate.h"
#include "platform/gui/nested_loops.h"

#include "platform/view3d/scene_renderer.h"
#include "platform/view3d/scene_walk.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QShowEvent>
#include <QtDebug>

#include <algorithm>

#include <glm/geometric.hpp>

namespace platform {

namespace {

// Light levels (0 to 100) to intensities: ambient 75 and flood 90 then add up to about 1 on a
// face turned to the light.
constexpr float kAmbientScale = 0.5f / 100.0f;
constexpr float kFloodScale = 0.7f / 100.0f;

glm::vec3 rgbOf(const QColor& c) { return {float(c.redF()), float(c.greenF()), float(c.blueF())}; }

}  // namespace

Zeph3DSpace::Zeph3DSpace(QWidget* parent) : QOpenGLWidget(parent)
{
    setObjectName(QStringLiteral("GameView"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    MarkAsPlaySurface(this);
    setUpdateBehavior(QOpenGLWidget::PartialUpdate); // keeps a frame rendered by Update for the next paint
    camera_->Position = Vector3D(0, 5, 20);
    camera_->Yaw(glm::pi<double>()); // looking toward -Z
}

Zeph3DSpace::~Zeph3DSpace()
{
    // The base class destroys the context after this part of the object is gone: its signal must
    // not reach cleanup() then.
    if (context())
        disconnect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &Zeph3DSpace::cleanup);
    cleanup();
}

view3d::Lens Zeph3DSpace::CurrentLens() const
{
    return {FieldOfView, std::max(Hither, kMinimumHither), Yon, std::max(width(), 1), std::max(height(), 1)};
}

view3d::Lighting Zeph3DSpace::lighting() const
{
    view3d::Lighting l;
    l.sky = rgbOf(SkyColor);
    l.ambient = rgbOf(AmbientColor) * (float(AmbientLight) * kAmbientScale);
    l.flood = rgbOf(FloodColor) * (float(FloodLight) * kFloodScale);
    // From above, a little to the right and behind the viewer.
    l.towardLight = glm::normalize(glm::vec3(0.35f, 0.6f, 0.7f));
    return l;
}

void Zeph3DSpace::initializeGL()
{
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &Zeph3DSpace::cleanup, Qt::UniqueConnection);
    renderer_ = std::make_unique<view3d::SceneRenderer>(*context()->extraFunctions());
    failed_ = !renderer_->Ready();
    if (failed_)
        qWarning().noquote() << "The 3D view cannot draw: its shaders failed:" << renderer_->Error();
    if (Open)
        Open();
}

void Zeph3DSpace::resizeGL(int, int) { frameReady_ = false; }

void Zeph3DSpace::cleanup()
{
    if (!renderer_ || !context())
        return;
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

void Zeph3DSpace::paintGL()
{
    if (!renderer_)
        return;
    if (frameReady_) {
        frameReady_ = false;
        return;
    }
    ++frames_;
    const view3d::Lens lens = CurrentLens();
    const qreal ratio = devicePixelRatioF();
    renderer_->Render(view3d::VisibleObjects(*objects_), view3d::ViewMatrix(*camera_), view3d::ProjectionMatrix(lens),
                      lighting(), int(lens.width * ratio), int(lens.height * ratio));
}

std::size_t Zeph3DSpace::UploadedShapeCount() const { return renderer_ ? renderer_->Cache().Size() : 0; }

void Zeph3DSpace::Update()
{
    if (!isVisible())
        return;
    const long long before = frames_;
    repaint();
    if (frames_ != before || !renderer_)
        return;
    // The window system lets a widget repaint at most once a turn of the event loop, and the
    // game's animations draw several frames a turn: render into the view's buffer now and let
    // the next paint only show it.
    makeCurrent();
    frameReady_ = false;
    paintGL();
    doneCurrent();
    frameReady_ = true;
    update();
}

void Zeph3DSpace::Refresh(bool)
{
    frameReady_ = false; // the scene may have changed since Update: draw it afresh
    update();
}

std::shared_ptr<Object3D> Zeph3DSpace::FindObject(int x, int y)
{
    return picker_.Pick(view3d::VisibleObjects(*objects_), *camera_, CurrentLens(), x, y);
}

bool Zeph3DSpace::InView(const Bounds3D& bounds) const { return view3d::BoundsInView(*camera_, CurrentLens(), bounds); }

std::optional<QPointF> Zeph3DSpace::ProjectToWidget(const Vector3D& point) const
{
    const auto p = view3d::ProjectToPixel(*camera_, CurrentLens(), point.toGlm());
    if (!p)
        return std::nullopt;
    return QPointF(p->x, p->y);
}

void Zeph3DSpace::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (MouseDown)
        MouseDown(at.x(), at.y());
    event->accept();
}

// The window system makes the second press of a double-click a double-click: it belongs to the
// gesture the first press began, and a player who double-clicks means one move.
void Zeph3DSpace::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void Zeph3DSpace::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (MouseMove)
        MouseMove(at.x(), at.y());
    event->accept();
}

// A key pressed during a long operation acts only if it is still held when the keys are read
// after it: it is no tap to replay.
void Zeph3DSpace::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat()) {
        if (InsideOperation())
            keys_.Hold(event->key());
        else
            keys_.Press(event->key());
    }
    QOpenGLWidget::keyPressEvent(event);
}

void Zeph3DSpace::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        keys_.Release(event->key());
    QOpenGLWidget::keyReleaseEvent(event);
}

void Zeph3DSpace::focusOutEvent(QFocusEvent* event)
{
    keys_.Clear();
    QOpenGLWidget::focusOutEvent(event);
}

// The window system puts an uncovered or re-shown window back from the frame drawn last, and
// the scene may have changed since without a redraw (a game started under a window that has now
// gone, an Update while hidden): the view draws the scene as it is now instead.
void Zeph3DSpace::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    watchExposure();
    Refresh();
}

void Zeph3DSpace::watchExposure()
{
    QWindow* topLevel = window()->windowHandle();
    if (topLevel == exposing_)
        return;
    if (exposing_)
        exposing_->removeEventFilter(this);
    exposing_ = topLevel;
    if (topLevel)
        topLevel->installEventFilter(this);
}

bool Zeph3DSpace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == exposing_ && event->type() == QEvent::Expose && exposing_->isExposed())
        Refresh();
    return QOpenGLWidget::eventFilter(watched, event);
}

}  // namespace platform
