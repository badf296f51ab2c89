/*
 * Turns each ShapeData into GL vertex, index and texture objects, keyed by the shape's address
 * while holding the shape only weakly. Get returns the stored mesh or uploads one, and it replaces
 * an entry whose address a new shape has taken. upload fills the buffers, records the vertex
 * layout in a VAO and decides whether the mesh goes in the blended pass. Sweep and Clear pass
 * entries to release, which deletes their GL names, so those calls need the cache's GL context to
 * be current.
 */
#include "platform/view3d/mesh_cache.h"

#include "platform/view3d/shape_key.h"

#include <algorithm>
#include <cstddef>

namespace platform::view3d {

namespace {

// Pictures whose texels are all either clear or solid are cut-outs: drawn with the solid shapes
// (the clear texels discarded), so they hide what is behind them like any solid shape.
bool hasPartialAlpha(const Image& image)
{
    // Only the alpha byte of each RGBA texel is read: indices 3, 7, 11 and so on.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 0 && image.rgba[i] != 255)
            return true;
    }
    return false;
}

bool hasSeeThroughVertex(const ShapeData& shape)
{
    // A single vertex colour with alpha below 1 is enough to put the whole mesh in the blended
    // pass.
    return std::any_of(shape.vertices.begin(), shape.vertices.end(), [](const ShapeVertex& v) { return v.color.a < 1.0f; });
}

}  // namespace

const GpuMesh& MeshCache::Get(const std::shared_ptr<const ShapeData>& shape)
{
    auto it = meshes_.find(shape.get());
    if (it != meshes_.end()) {
        // The address matches but the owner differs, so the old shape died and a new one reuses
        // its memory: the stale buffers must not be drawn for it.
        if (KeptFor(it->second.shape, shape))
            return it->second;
        release(it->second); // the address now belongs to a new shape
        meshes_.erase(it);
    }
    // Both a miss and a just-removed stale entry end here, so the key is absent and emplace always
    // inserts.
    return meshes_.emplace(shape.get(), upload(shape)).first->second;
}

GpuMesh MeshCache::upload(const std::shared_ptr<const ShapeData>& shape)
{
    GpuMesh m;
    m.shape = shape;
    m.indexCount = static_cast<GLsizei>(shape->indices.size());
    gl_.glGenVertexArrays(1, &m.vao);
    // The VAO is bound first, so the element buffer binding and the attribute pointers below are
    // recorded in it.
    gl_.glBindVertexArray(m.vao);
    gl_.glGenBuffers(1, &m.vbo);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape->vertices.size() * sizeof(ShapeVertex)),
                     shape->vertices.data(), GL_STATIC_DRAW);
    gl_.glGenBuffers(1, &m.ebo);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape->indices.size() * sizeof(std::uint32_t)),
                     shape->indices.data(), GL_STATIC_DRAW);
    // Each attribute reads floats from the interleaved ShapeVertex at its field offset, with the
    // whole vertex as stride. Locations 0 to 3 match the vertex shader's position, normal, colour
    // and uv inputs.
    const auto attribute = [this](GLuint index, GLint size, std::size_t offset) {
        gl_.glEnableVertexAttribArray(index);
        gl_.glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(ShapeVertex, position));
    attribute(1, 3, offsetof(ShapeVertex, normal));
    attribute(2, 4, offsetof(ShapeVertex, color));
    attribute(3, 2, offsetof(ShapeVertex, uv));
    // Unbinding keeps later buffer binds, such as those for another mesh, from changing this VAO.
    gl_.glBindVertexArray(0);
    if (shape->texture)
        m.texture = uploadTexture(*shape->texture);
    // A texture whose alphas are all 0 or 255 keeps the mesh in the solid pass, where the shader
    // discards the clear texels; any other alpha value makes the mesh blended.
    m.blended = hasSeeThroughVertex(*shape) || (shape->texture && hasPartialAlpha(*shape->texture));
    return m;
}

GLuint MeshCache::uploadTexture(const Image& image)
{
    // Bad sizes or too few bytes give 0, and upload stores that as no texture, so the mesh draws
    // untextured. For example, a 2x2 image needs at least 16 bytes.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < std::size_t(image.width) * image.height * 4)
        return 0;
    GLuint id = 0;
    gl_.glGenTextures(1, &id);
    gl_.glBindTexture(GL_TEXTURE_2D, id);
    // Rows are read as tightly packed bytes, with no padding assumed at their ends.
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    gl_.glGenerateMipmap(GL_TEXTURE_2D);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

void MeshCache::release(GpuMesh& m)
{
    gl_.glDeleteVertexArrays(1, &m.vao);
    gl_.glDeleteBuffers(1, &m.vbo);
    gl_.glDeleteBuffers(1, &m.ebo);
    if (m.texture)
        gl_.glDeleteTextures(1, &m.texture);
    // Zeroing the names means a second release of the same mesh deletes nothing, because GL
    // ignores name 0.
    m = GpuMesh{};
}

void MeshCache::Sweep()
{
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // A shape expires once no shared_ptr to it remains; entries of live shapes stay even when
        // no object drew them this frame.
        if (it->second.shape.expired()) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Clear()
{
    for (auto& [key, mesh] : meshes_)
        release(mesh);
    meshes_.clear();
}

}  // namespace platform::view3d
