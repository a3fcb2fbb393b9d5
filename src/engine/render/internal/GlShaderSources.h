// Engine-internal: the GLSL 3.30 sources of the sky, mesh, shadow and billboard programs.
#pragma once

namespace engine::glsl {

// Fog as visibility: 1 is clear, 0 is all fog. Shared by every program that fogs.
inline constexpr const char* kFogFunction = R"(
uniform int uFogMode;      // -1 off, 0 linear, 1 exponential, 2 exponential squared
uniform vec4 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
float FogVisibility(float distance) {
    if (uFogMode == 0) {
        return clamp((uFogEnd - distance) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    } else if (uFogMode == 1) {
        return exp(-uFogDensity * distance);
    } else if (uFogMode == 2) {
        float d = uFogDensity * distance;
        return exp(-d * d);
    }
    return 1.0;
}
vec3 ApplyFog(vec3 color, float distance) {
    return mix(uFogColor.rgb, color, FogVisibility(distance));
}
)";

// With uLit at 0 the light stays 1, so the result is aColor times uColor plus emission. When lit,
// ambient depends on which way the face points: n.y of 1 gets all of uAmbient, 0 gets 0.8 of it
// and -1 gets 0.6. uSunDirection is not normalized here, so it must arrive with unit length or the
// sun term scales with it.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform int uLit;
uniform vec3 uSunDirection;   // the way the light travels
uniform vec4 uSunColor;
uniform vec4 uAmbient;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec4 base = aColor * uColor;
    vec3 light = vec3(1.0);
    if (uLit != 0) {
        // Normals are per face, so lighting per vertex is already per face; the normal matrix (the
        // inverse transpose of the model matrix) keeps them square to non-uniformly scaled faces.
        vec3 n = normalize(mat3(uNormalMatrix) * aNormal);
        // A little light wraps round to the shadowed side so silhouettes never go flat black.
        float sun = max(dot(n, -uSunDirection), 0.0);
        float sky = 0.5 + 0.5 * n.y;
        light = uAmbient.rgb * (0.6 + 0.4 * sky) + uSunColor.rgb * sun;
    }
    vColor = vec4(base.rgb * light + uEmission.rgb, base.a);
    gl_Position = uViewProjection * world;
}
)";

// Has no #version line and calls ApplyFog without defining it, so it compiles only when a version
// line and then kFogFunction are placed in front. Distance is taken per pixel from the
// interpolated world position, so fog stays right across large triangles. Emission is already in
// vColor and fogs with the rest; alpha passes through.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec4 vColor;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    fragColor = vec4(ApplyFog(vColor.rgb, distance(vWorld, uCameraPosition)), vColor.a);
}
)";

// Flattens the caster onto the horizontal plane along the sun, lifted a hair above the ground.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform float uPlaneHeight;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    float above = max(world.y - uPlaneHeight, 0.0);
    // A sun at or above the horizon line casts no finite shadow; keep it from dividing by zero.
    float down = min(uSunDirection.y, -0.05);
    world.xyz += uSunDirection * (above / -down);
    world.y = uPlaneHeight + 0.02;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Needs the same version line and kFogFunction in front. vWorld is already flattened, so the fog
// distance is to the spot on the ground, not to the caster. Only alpha changes: 0.5 at visibility
// 0.4 leaves 0.2, which shows only with alpha blending on.
inline constexpr const char* kShadowFragment = R"(
in vec3 vWorld;
uniform vec4 uShadowColor;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    // Shadows fade with the fog instead of darkening it.
    fragColor = vec4(uShadowColor.rgb, uShadowColor.a * FogVisibility(distance(vWorld, uCameraPosition)));
}
)";

// A full-screen triangle; each pixel's view ray picks its colour from the gradient.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = corner;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Takes uFogColor from kFogFunction, which must come first, but never reads uFogMode, so the
// horizon keeps the fog colour even with fog off. Both branches give exactly that colour at e = 0,
// which hides the seam. e is the sine of the elevation, so the zenith colour is full from 0.6,
// about 37 degrees up. Looking straight at the sun adds 1.75 times uSunColor.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uZenith;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform vec3 uSunDirection;
uniform vec4 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uCameraPosition);
    float e = ray.y;
    // Fog at the horizon line, so the far edge of the world melts into the sky, then the warm dusk
    // band, then the cold zenith.
    vec3 color;
    if (e >= 0.0) {
        vec3 band = mix(uFogColor.rgb, uHorizon.rgb, smoothstep(0.0, 0.08, e));
        color = mix(band, uZenith.rgb, smoothstep(0.05, 0.6, e));
    } else {
        color = mix(uFogColor.rgb, uGround.rgb, smoothstep(0.0, 0.3, -e));
    }
    float toSun = max(dot(ray, -uSunDirection), 0.0);
    color += uSunColor.rgb * (pow(toSun, 600.0) * 1.5 + pow(toSun, 12.0) * 0.25);
    fragColor = vec4(color, 1.0);
}
)";

// There is no model matrix: positions must already be in world space, with the quad turned to the
// camera beforehand. aCorner only feeds the round mask and moves nothing. Colour sits at location
// 1, where the mesh program has its normal, so the two vertex layouts are not interchangeable.
inline constexpr const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// r is the squared distance from the centre, so corners must run from -1 to 1 for the disc to
// touch the quad's edges. Halfway out r is 0.25 and alpha keeps 0.9375; at the rim it reaches 0.
// The additive path folds alpha into the colour and outputs 1.
inline constexpr const char* kBillboardFragment = R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vCorner;
uniform int uRound;
uniform int uAdditive;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uRound != 0) {
        float r = dot(vCorner, vCorner);
        if (r > 1.0) {
            discard;
        }
        alpha *= 1.0 - r * r;
    }
    float d = distance(vWorld, uCameraPosition);
    if (uAdditive != 0) {
        // Added light dims into the fog rather than turning fog-coloured.
        fragColor = vec4(vColor.rgb * alpha * FogVisibility(d), 1.0);
    } else {
        fragColor = vec4(ApplyFog(vColor.rgb, d), alpha);
    }
}
)";

}  // namespace engine::glsl
