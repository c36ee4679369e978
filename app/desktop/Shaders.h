#pragma once
// GLSL 330 core sources of the scene renderer.
//
// Conventions: world space is left-handed (y up, z forward); colours are used as they are (no sRGB
// conversion); the sun direction uniform is the direction its light travels.

namespace desktop::shaders {

// Surfaces are drawn instanced: the per-instance attributes (locations 2..10, see GlMesh) carry the
// model matrix, the normal matrix, the colour and the emission of each copy.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormal;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec3 iEmission;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorldPos;
out vec3 vShadowPos;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorldPos = world.xyz;
    // The sun's projection is orthographic, so its map coordinates interpolate exactly per vertex.
    vShadowPos = (uLightViewProj * world).xyz * 0.5 + 0.5;
    vNormal = iNormal * aNormal;
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProj * world;
}
)";

// The lit fragment shader comes in two programs: kVersion, then kPointLightsOn or nothing, then
// kLitFragment.
inline constexpr const char* kVersion = "#version 330 core\n";
inline constexpr const char* kPointLightsOn = "#define POINT_LIGHTS\n";
inline constexpr const char* kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vShadowPos;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#ifdef POINT_LIGHTS
const int kMaxPoints = 8;
uniform int uPointCount;
uniform vec3 uPointPos[kMaxPoints];
uniform vec3 uPointColor[kMaxPoints];
uniform float uPointRange[kMaxPoints];
#endif
uniform vec3 uCameraPos;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float SunVisibility(vec3 n) {
    if (uShadows == 0) return 1.0;
    vec3 c = vShadowPos;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
    float bias = 0.0008 + 0.003 * slope;
    // Four linearly filtered compares (each already blends 2x2 texels) soften the edge cheaply.
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            lit += texture(uShadowMap, vec3(c.xy + (vec2(x, y) - 0.5) * texel * 1.5, c.z - bias));
    return lit * 0.25;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float hemisphere = 0.75 + 0.25 * n.y;
    vec3 light = uAmbient * hemisphere;
    float facing = max(dot(n, -uSunDir), 0.0);
    if (facing > 0.0) light += uSunColor * facing * SunVisibility(n);
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i] - vWorldPos;
        float dist = max(length(d), 1e-4);
        float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
        light += uPointColor[i] * fall * fall * (0.3 + 0.7 * max(dot(n, d / dist), 0.0));
    }
#endif
    vec3 color = vColor.rgb * light + vEmission;
    if (uFog == 1) {
        vec3 toEye = vWorldPos - uCameraPos;
        float visible = exp(-uFogDensity * uFogDensity * dot(toEye, toEye));
        color = mix(uFogColor, color, visible);
    }
    fragColor = vec4(color, vColor.a);
}
)";

inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * iModel * vec4(aPos, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// A triangle covering the screen at the far plane, drawn after the opaque surfaces so that only the
// pixels they left uncovered run the sky's shader; the colour comes from each pixel's view direction.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    float h = dir.y;
    vec3 color = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uBottom, pow(-h, 0.4));
    float toSun = max(dot(dir, -uSunDir), 0.0);
    color += uSunColor * (pow(toSun, 600.0) * 2.0 + pow(toSun, 12.0) * 0.12);
    if (uFog == 1) color = mix(color, uFogColor, pow(1.0 - abs(h), 10.0) * 0.8);
    fragColor = vec4(color, 1.0);
}
)";

inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (alpha <= 0.003) discard;
    fragColor = vec4(vColor.rgb, alpha);
}
)";

}  // namespace desktop::shaders
