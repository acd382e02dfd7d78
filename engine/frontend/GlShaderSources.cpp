/*
 * Holds the GLSL text that the renderer compiles at start-up. Attribute locations and uniform
 * names here must match the vertex layouts and Uniform calls on the C++ side, since a misspelt
 * uniform only yields location -1 and is silently ignored.
 */
#include "engine/frontend/GlShaderSources.h"

namespace Engine {

const char* GlShaderSources::LitVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform float uOutline;
uniform vec2 uViewport;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vec4 clip = uMvp * vec4(aPosition, 1.0);
    if (uOutline > 0.0) {
        // Outward from the shape's centre, so flat faces' shells meet at the corners.
        vec3 outward = dot(aPosition, aPosition) > 1e-8 ? normalize(aPosition) : aNormal;
        vec4 tip = uMvp * vec4(aPosition + outward * 0.01, 1.0);
        vec2 dir = tip.xy / tip.w - clip.xy / clip.w;
        if (dot(dir, dir) > 1e-12) {
            clip.xy += normalize(dir * uViewport) / uViewport * 2.0 * uOutline * clip.w;
        }
    }
    gl_Position = clip;
})";
}

// Outline shells take the flat colour. Lit surfaces get 0.35 of the light everywhere and up to
// 0.65 more when facing it: at 60 degrees the factor is 0.35 + 0.65 * 0.5 = 0.675.
const char* GlShaderSources::LitFragment() {
    return R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uOutline;
out vec4 fragColor;
void main() {
    if (uOutline > 0.0) {
        fragColor = uColor;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 light = uLightColor * (0.35 + 0.65 * diffuse);
    fragColor = vec4(uColor.rgb * light, uColor.a);
})";
}

const char* GlShaderSources::ColorVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uMvp;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
})";
}

const char* GlShaderSources::ColorFragment() {
    return R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; })";
}

const char* GlShaderSources::UiVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aMaskUv;
uniform mat4 uMvp;
out vec2 vUv;
out vec2 vMaskUv;
void main() {
    vUv = aUv;
    vMaskUv = aMaskUv;
    gl_Position = uMvp * vec4(aPosition, 1.0);
})";
}

// The defines are added after the version line because GLSL requires #version to come first. Blur
// averages a 5 by 5 grid of samples, hence the division by 25, with uBlurStep as the spacing in
// texture coordinates. Grayscale mixes towards luminance by uGrayscale. The mask removes alpha: a
// red value of 0.25 leaves 75%.
std::string GlShaderSources::UiFragment(bool grayscale, bool blur) {
    std::string source = "#version 330 core\n";
    if (grayscale) {
        source += "#define EFFECT_GRAYSCALE\n";
    }
    if (blur) {
        source += "#define EFFECT_BLUR\n";
    }
    source += R"(in vec2 vUv;
in vec2 vMaskUv;
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform vec4 uColor;
uniform int uUseMask;
uniform float uGrayscale;
uniform vec2 uBlurStep;
out vec4 fragColor;
vec4 Sample(vec2 uv) {
#ifdef EFFECT_BLUR
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            sum += texture(uTexture, uv + vec2(x, y) * uBlurStep);
        }
    }
    return sum / 25.0;
#else
    return texture(uTexture, uv);
#endif
}
void main() {
    vec4 color = Sample(vUv) * uColor;
#ifdef EFFECT_GRAYSCALE
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(color.rgb, vec3(luminance), uGrayscale);
#endif
    if (uUseMask != 0) {
        color.a *= 1.0 - texture(uMask, vMaskUv).r;
    }
    fragColor = color;
})";
    return source;
}

} // namespace Engine
