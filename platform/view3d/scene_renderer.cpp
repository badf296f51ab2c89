/*
 * Builds the shader program once. Each Render clears to the sky, splits the frame's objects into a
 * solid list and a blended list by their cached mesh, sorts each list and draws both with shared
 * lighting uniforms. Uniform locations are looked up once after linking. setLighting and draw need
 * the program bound, which Render does after clearing. Sweep ends each frame by freeing meshes of
 * shapes no longer alive, so Render runs with the GL context current.
 */
#include "platform/view3d/scene_renderer.h"

#include "platform/view3d/shaders.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace platform::view3d {

SceneRenderer::SceneRenderer(QOpenGLExtraFunctions& gl, const char* vertexShader, const char* fragmentShader)
    : gl_(gl), cache_(gl)
{
    // A null source selects the built-in shader; the first failing step stops the chain, so the
    // log describes that step.
    if (!program_.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader ? vertexShader : kVertexShader) ||
        !program_.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader ? fragmentShader : kFragmentShader) ||
        !program_.link()) {
        error_ = program_.log();
        // Ready tests only whether error_ is empty, so a failure with an empty log still needs
        // some text.
        if (error_.isEmpty())
            error_ = QStringLiteral("the shaders could not be built");
        return;
    }
    // A name the linked program lacks gives -1, and GL silently ignores uniform calls at location
    // -1.
    at_.modelView = program_.uniformLocation("uModelView");
    at_.projection = program_.uniformLocation("uProjection");
    at_.texture = program_.uniformLocation("uTexture");
    at_.textured = program_.uniformLocation("uTextured");
    at_.specular = program_.uniformLocation("uSpecular");
    at_.shininess = program_.uniformLocation("uShininess");
    at_.lightDirection = program_.uniformLocation("uLightDirection");
    at_.ambient = program_.uniformLocation("uAmbient");
    at_.flood = program_.uniformLocation("uFlood");
}

void SceneRenderer::setLighting(const Lighting& lighting, const glm::dmat4& projection)
{
    // GL takes float matrices, so the double projection is narrowed here.
    const glm::mat4 p(projection);
    gl_.glUniformMatrix4fv(at_.projection, 1, GL_FALSE, glm::value_ptr(p));
    gl_.glUniform3fv(at_.lightDirection, 1, glm::value_ptr(lighting.towardLight));
    gl_.glUniform3fv(at_.ambient, 1, glm::value_ptr(lighting.ambient));
    gl_.glUniform3fv(at_.flood, 1, glm::value_ptr(lighting.flood));
    // The sampler reads texture unit 0, the unit draw binds textures to.
    gl_.glUniform1i(at_.texture, 0);
}

void SceneRenderer::Render(const std::vector<std::shared_ptr<Object3D>>& objects, const glm::dmat4& view,
                           const glm::dmat4& projection, const Lighting& lighting, int pixelWidth, int pixelHeight)
{
    gl_.glViewport(0, 0, pixelWidth, pixelHeight);
    gl_.glClearColor(lighting.sky.r, lighting.sky.g, lighting.sky.b, 1.0f);
    // glClear obeys the depth mask, and the blended pass of the previous frame may have left it
    // off, so depth writes are switched on before clearing.
    gl_.glDepthMask(GL_TRUE);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With failed shaders the frame is still cleared to the sky colour.
    if (!Ready())
        return;

    solid_.clear();
    seeThrough_.clear();
    for (const auto& object : objects) {
        if (object->Shape < 0 || object->Shape >= object->ShapeCount())
            continue;
        const auto& shape = object->ShapeAt(object->Shape);
        if (!shape || shape->empty())
            continue;
        const GpuMesh& mesh = cache_.Get(shape);
        // The model-view is formed in double and narrowed once. Its column 3 is the object's
        // origin in view space, which the sorts below compare.
        Item item{object.get(), &mesh, shape.get(), glm::mat4(view * object->ModelMatrix())};
        (mesh.blended ? seeThrough_ : solid_).push_back(item);
    }
    // View-space z grows toward the viewer. Solid shapes near to far, so hidden pixels fail the
    // depth test before they are shaded; see-through shapes far to near, so each blends over
    // what lies behind it.
    std::sort(solid_.begin(), solid_.end(), [](const Item& a, const Item& b) { return a.modelView[3].z > b.modelView[3].z; });
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const Item& a, const Item& b) { return a.modelView[3].z < b.modelView[3].z; });

    program_.bind();
    setLighting(lighting, projection);
    gl_.glEnable(GL_DEPTH_TEST);
    // LEQUAL lets a fragment at exactly the stored depth pass.
    gl_.glDepthFunc(GL_LEQUAL);
    gl_.glFrontFace(GL_CCW);
    gl_.glCullFace(GL_BACK);
    gl_.glDisable(GL_BLEND);
    for (const Item& item : solid_)
        draw(item);
    gl_.glEnable(GL_BLEND);
    gl_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are depth-tested but write no depth: solid shapes still hide them, and they
    // do not hide one another.
    gl_.glDepthMask(GL_FALSE);
    for (const Item& item : seeThrough_)
        draw(item);
    // Depth writes are restored so the next clear also clears depth.
    gl_.glDepthMask(GL_TRUE);
    gl_.glDisable(GL_BLEND);
    gl_.glBindVertexArray(0);
    program_.release();
    // Sweep runs after drawing, so no mesh drawn this frame is released before its draw call.
    cache_.Sweep();
}

void SceneRenderer::draw(const Item& item)
{
    // Culling is set for each item because back-face rendering is a flag on each object.
    if (item.object->RenderBackFaces)
        gl_.glDisable(GL_CULL_FACE);
    else
        gl_.glEnable(GL_CULL_FACE);
    gl_.glUniformMatrix4fv(at_.modelView, 1, GL_FALSE, glm::value_ptr(item.modelView));
    gl_.glUniform3fv(at_.specular, 1, glm::value_ptr(item.shape->specular));
    gl_.glUniform1f(at_.shininess, item.shape->shininess);
    // The textured flag follows whether upload made a texture, so a texture that failed to upload
    // draws as untextured.
    gl_.glUniform1i(at_.textured, item.mesh->texture != 0);
    if (item.mesh->texture) {
        gl_.glActiveTexture(GL_TEXTURE0);
        gl_.glBindTexture(GL_TEXTURE_2D, item.mesh->texture);
    }
    gl_.glBindVertexArray(item.mesh->vao);
    // The element buffer comes from the VAO, so a null offset means the start of the index buffer.
    gl_.glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace platform::view3d
