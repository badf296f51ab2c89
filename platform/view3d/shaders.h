/*
 * Two GLSL 3.30 sources that SceneRenderer compiles by default. The vertex stage passes view-space
 * position and normal on, and the fragment stage lights untextured fragments and shows textured
 * ones unlit.
 */
#pragma once
// Phong lighting in view space: ambient plus one directional flood light, the shape's own
// specular highlight, and pictures shown at their own colours with see-through texels dropped.

namespace platform::view3d {

// Attribute locations match MeshCache's layout. The normal reaches view space through the upper
// 3x3 of the model-view and is normalized in the fragment stage.
inline constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModelView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec3 vViewPosition;
out vec4 vColor;
out vec2 vUv;
void main()
{
    vec4 p = uModelView * vec4(aPosition, 1.0);
    vViewPosition = p.xyz;
    vNormal = mat3(uModelView) * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uProjection * p;
}
)";

// Textured fragments skip lighting; alpha below half of one 8-bit step is discarded, so only
// texels with alpha 0 vanish. Back faces flip the normal so that two-sided shapes are lit on both
// sides. The lit colour is capped at 1 in each channel.
inline constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vViewPosition;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform vec3 uSpecular;
uniform float uShininess;
uniform vec3 uLightDirection;
uniform vec3 uAmbient;
uniform vec3 uFlood;
out vec4 fragColor;
void main()
{
    vec4 base = vColor;
    if (uTextured) {
        base *= texture(uTexture, vUv);
        if (base.a < 0.5 / 255.0)
            discard;
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing)
        n = -n;
    vec3 lit = base.rgb * (uAmbient + uFlood * max(dot(n, uLightDirection), 0.0));
    if (uShininess > 0.0) {
        vec3 h = normalize(uLightDirection + normalize(-vViewPosition));
        lit += uSpecular * uFlood * pow(max(dot(n, h), 0.0), uShininess);
    }
    fragColor = vec4(min(lit, vec3(1.0)), base.a);
}
)";

}  // namespace platform::view3d
