#pragma once
// GPU buffers of each shape, made on first use and shared by every object that holds the same
// ShapeData (clones); freed once the shape itself is gone.
#include "platform/scenegraph/shape_data.h"

#include <QOpenGLExtraFunctions>

#include <memory>
#include <unordered_map>

namespace platform::view3d {

struct GpuMesh {
    std::weak_ptr<const ShapeData> shape;
    GLuint vao = 0, vbo = 0, ebo = 0, texture = 0;
    GLsizei indexCount = 0;
    bool blended = false; // drawn in the see-through pass
};

class MeshCache {
public:
    explicit MeshCache(QOpenGLExtraFunctions& gl) : gl_(gl) {}
    ~MeshCache() { Clear(); }
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<const ShapeData>& shape);
    // Frees the buffers of shapes no longer alive.
    void Sweep();
    void Clear();
    std::size_t Size() const { return meshes_.size(); }

private:
    GpuMesh upload(const std::shared_ptr<const ShapeData>& shape);
    GLuint uploadTexture(const Image& image);
    void release(GpuMesh& mesh);

    QOpenGLExtraFunctions& gl_;
    std::unordered_map<const ShapeData*, GpuMesh> meshes_;
};

}  // namespace platform::view3d
