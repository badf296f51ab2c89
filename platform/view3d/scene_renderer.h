#pragma once
// Draws the visible objects with OpenGL 3.3 core: solid shapes first, then see-through shapes
// from far to near, blended, without writing depth. Lives while its GL context does.
#include "platform/scenegraph/object3d.h"
#include "platform/view3d/lighting.h"
#include "platform/view3d/mesh_cache.h"

#include <QOpenGLShaderProgram>
#include <QString>

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

namespace platform::view3d {

class SceneRenderer {
public:
    // Compiles and links the shaders (the view's own unless others are given); on failure
    // Error() holds the log and Render only clears to the sky.
    explicit SceneRenderer(QOpenGLExtraFunctions& gl, const char* vertexShader = nullptr,
                           const char* fragmentShader = nullptr);

    bool Ready() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }

    void Render(const std::vector<std::shared_ptr<Object3D>>& objects, const glm::dmat4& view,
                const glm::dmat4& projection, const Lighting& lighting, int pixelWidth, int pixelHeight);
    const MeshCache& Cache() const { return cache_; }

private:
    struct Item {
        const Object3D* object;
        const GpuMesh* mesh;
        const ShapeData* shape;
        glm::mat4 modelView;
    };
    void draw(const Item& item);
    void setLighting(const Lighting& lighting, const glm::dmat4& projection);

    QOpenGLExtraFunctions& gl_;
    QOpenGLShaderProgram program_;
    MeshCache cache_;
    QString error_;
    // The frame's draw lists, kept so that their storage is reused from frame to frame.
    std::vector<Item> solid_, seeThrough_;
    struct Locations {
        int modelView = -1, projection = -1, texture = -1, textured = -1, specular = -1, shininess = -1;
        int lightDirection = -1, ambient = -1, flood = -1;
    } at_;
};

}  // namespace platform::view3d
