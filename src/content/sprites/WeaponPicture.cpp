// The weapon card picture: the first-person model's own parts drawn from the side, lit, outlined, shadowed.
#include "content/sprites/WeaponPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/meshes/PrimitiveMeshes.h"
#include "content/sprites/SoftRasterizer.h"
#include "content/weapons/WeaponRig.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace content {
namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector3;

// Samples per pixel along each axis: edges of thin parts (sights, pins) stay smooth.
constexpr int kSupersample = 4;
constexpr float kPi = 3.14159265f;
// The eye sits on the weapon's right, raised a little and turned towards the muzzle, so the top
// and the muzzle end show as faces of their own and the boxes read as solids. The view is rolled
// so the bore stays level on the card.
constexpr float kElevationDegrees = 16;
constexpr float kYawDegrees = 20;

// Dusk: a low warm sun from above the eye's shoulder, a cold sky above and a dark ground below.
constexpr Vector3 kTowardsSun{0.75f, 0.6f, 0.3f};
constexpr Color kSun{1.15f, 0.90f, 0.66f, 1};
constexpr Color kSky{0.50f, 0.56f, 0.74f, 1};
constexpr Color kGround{0.16f, 0.14f, 0.18f, 1};
// Gunmetal and black polymer lit truthfully would vanish into the outline on a dark card, so
// every colour is lifted this far towards a neutral grey before it is lit.
constexpr float kMaterialLift = 0.30f;
constexpr Color kNeutral{0.58f, 0.58f, 0.60f, 1};
// Shared edges of two faces are darkened by this factor: the low-poly facets read at card size.
constexpr float kFacetEdge = 0.72f;

constexpr Color kOutline{0.04f, 0.035f, 0.05f, 1};
constexpr float kOutlinePixels = 2.0f;
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.5f};
// Down and to the right of the picture, as if lit from the upper left of the card.
constexpr int kShadowDx = 3;
constexpr int kShadowDy = -4;
constexpr int kShadowBlur = 3;
// Room left round the fitted model: the outline on every side, the shadow below and to the right.
constexpr float kMarginLeft = 4, kMarginTop = 4, kMarginRight = 9, kMarginBottom = 10;

// The part placements in the weapon's own space, parent first as the rig lists them.
std::map<std::string, Matrix4x4, std::less<>> PartMatrices(const WeaponRig& rig) {
    std::map<std::string, Matrix4x4, std::less<>> world;
    for (const WeaponRig::Part& part : rig.parts) {
        Matrix4x4 parent = Matrix4x4::identity();
        if (!part.parent.empty()) {
            auto found = world.find(part.parent);
            if (found == world.end()) {
                continue;
            }
            parent = found->second;
        }
        world[part.name] =
            parent * Matrix4x4::TRS(part.rest, engine::Quaternion::Euler(part.restAngles), Vector3::one());
    }
    return world;
}

// The loading hands belong to the reload clips, not to the weapon on the card.
bool Drawn(const WeaponRig::Part& part) {
    return part.size.x > 0 && part.size.y > 0 && part.size.z > 0 &&
           part.name.find("Hand") == std::string::npos;
}

struct Camera {
    Vector3 right, up, forward;

    static Camera Make() {
        const float e = kElevationDegrees * kPi / 180, a = kYawDegrees * kPi / 180;
        const Vector3 towardsEye{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
        Camera camera;
        camera.forward = -towardsEye;
        // Right is the bore (+z) as the eye sees it, so the barrel runs level; left-handed, up is
        // forward × right.
        camera.right =
            (Vector3::forward() - camera.forward * Vector3::Dot(Vector3::forward(), camera.forward))
                .normalized();
        camera.up = Vector3::Cross(camera.forward, camera.right);
        return camera;
    }
    Vector3 View(Vector3 p) const {
        return {Vector3::Dot(p, right), Vector3::Dot(p, up), Vector3::Dot(p, forward)};
    }
};

Color Lit(Color base, Vector3 normal) {
    const Color material = Color::Lerp(base, kNeutral, kMaterialLift);
    const float sky = 0.5f + 0.5f * normal.y;
    const float sun = std::max(0.0f, Vector3::Dot(normal, kTowardsSun.normalized()));
    auto channel = [&](float m, float s, float g, float light) {
        return std::clamp(m * (g + (s - g) * sky + light * sun), 0.0f, 1.0f);
    };
    return {channel(material.r, kSky.r, kGround.r, kSun.r), channel(material.g, kSky.g, kGround.g, kSun.g),
            channel(material.b, kSky.b, kGround.b, kSun.b), 1};
}

struct ViewTriangle {
    Vector3 a, b, c;
    Color colour;
    int face;
};

// Every face of every drawn part in view space, lit.
std::vector<ViewTriangle> ViewTriangles(const WeaponLook& look, const Camera& camera) {
    const WeaponRig rig = MakeWeaponRig(look);
    const auto world = PartMatrices(rig);
    std::vector<ViewTriangle> triangles;
    int face = 0;
    for (const WeaponRig::Part& part : rig.parts) {
        auto placed = world.find(part.name);
        if (!Drawn(part) || placed == world.end()) {
            continue;
        }
        const auto mesh = BoxMesh(part.size, part.colour);
        const Matrix4x4& m = placed->second;
        for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            const uint32_t i0 = mesh->triangles[t], i1 = mesh->triangles[t + 1], i2 = mesh->triangles[t + 2];
            const Vector3 normal = m.MultiplyVector(mesh->normals[i0]).normalized();
            // Four vertices a face: both triangles of one face share its id.
            const int faceId = face + static_cast<int>(i0 / 4);
            triangles.push_back({camera.View(m.MultiplyPoint3x4(mesh->vertices[i0])),
                                 camera.View(m.MultiplyPoint3x4(mesh->vertices[i1])),
                                 camera.View(m.MultiplyPoint3x4(mesh->vertices[i2])),
                                 Lit(mesh->colors[i0], normal), faceId});
        }
        face += static_cast<int>(mesh->vertices.size() / 4);
    }
    return triangles;
}

// The model drawn at kSupersample times the card's size, fitted inside the margins.
SoftRasterizer Rasterise(const std::vector<ViewTriangle>& triangles, int width, int height) {
    SoftRasterizer raster(width * kSupersample, height * kSupersample);
    if (triangles.empty()) {
        return raster;
    }
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const ViewTriangle& t : triangles) {
        for (const Vector3& p : {t.a, t.b, t.c}) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    const float roomX = static_cast<float>(width) - kMarginLeft - kMarginRight;
    const float roomY = static_cast<float>(height) - kMarginTop - kMarginBottom;
    const float scale = std::min(roomX / std::max(x1 - x0, 1e-4f), roomY / std::max(y1 - y0, 1e-4f));
    const float offsetX = kMarginLeft + (roomX - (x1 - x0) * scale) * 0.5f;
    const float offsetY = kMarginBottom + (roomY - (y1 - y0) * scale) * 0.5f;
    auto toPixels = [&](Vector3 p) {
        return Vector3{(offsetX + (p.x - x0) * scale) * kSupersample,
                       (offsetY + (p.y - y0) * scale) * kSupersample, p.z};
    };
    for (const ViewTriangle& t : triangles) {
        raster.Triangle(toPixels(t.a), toPixels(t.b), toPixels(t.c), t.colour, t.face);
    }
    return raster;
}

// A sample next to one of another face is on an edge.
bool OnFacetEdge(const SoftRasterizer& raster, int x, int y) {
    const int face = raster.FaceAt(x, y);
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < raster.width() && ny < raster.height() && raster.Covered(nx, ny) &&
            raster.FaceAt(nx, ny) != face) {
            return true;
        }
    }
    return false;
}

struct Reduced {
    std::vector<Color> colour;  // straight alpha: the coverage of the pixel
    std::vector<float> alpha;
};

Reduced Reduce(const SoftRasterizer& raster, int width, int height) {
    Reduced out{std::vector<Color>(static_cast<size_t>(width) * height, Color::clear()),
                std::vector<float>(static_cast<size_t>(width) * height, 0)};
    constexpr float kSamples = kSupersample * kSupersample;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSupersample; ++sy) {
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const int px = x * kSupersample + sx, py = y * kSupersample + sy;
                    if (!raster.Covered(px, py)) {
                        continue;
                    }
                    Color c = raster.ColourAt(px, py);
                    if (OnFacetEdge(raster, px, py)) {
                        c = {c.r * kFacetEdge, c.g * kFacetEdge, c.b * kFacetEdge, 1};
                    }
                    r += c.r, g += c.g, b += c.b;
                    ++covered;
                }
            }
            if (covered > 0) {
                const float n = static_cast<float>(covered);
                const size_t at = static_cast<size_t>(y) * width + x;
                out.colour[at] = {r / n, g / n, b / n, n / kSamples};
                out.alpha[at] = n / kSamples;
            }
        }
    }
    return out;
}

// The largest coverage within radius of each pixel: the picture's shape grown outwards.
std::vector<float> Dilate(const std::vector<float>& alpha, int width, int height, float radius) {
    std::vector<float> grown(alpha.size(), 0);
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                        continue;
                    }
                    // Soft rim: full strength inside the radius, fading over the last pixel.
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    const float weight = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, alpha[static_cast<size_t>(ny) * width + nx] * weight);
                }
            }
            grown[static_cast<size_t>(y) * width + x] = best;
        }
    }
    return grown;
}

// A box blur of the shape moved by (dx, dy).
std::vector<float> Shadow(const std::vector<float>& alpha, int width, int height) {
    std::vector<float> shadow(alpha.size(), 0);
    const float cells = static_cast<float>((2 * kShadowBlur + 1) * (2 * kShadowBlur + 1));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int dy = -kShadowBlur; dy <= kShadowBlur; ++dy) {
                for (int dx = -kShadowBlur; dx <= kShadowBlur; ++dx) {
                    const int sx = x - kShadowDx + dx, sy = y - kShadowDy + dy;
                    if (sx >= 0 && sy >= 0 && sx < width && sy < height) {
                        sum += alpha[static_cast<size_t>(sy) * width + sx];
                    }
                }
            }
            shadow[static_cast<size_t>(y) * width + x] = sum / cells;
        }
    }
    return shadow;
}

}  // namespace

SpriteCanvas DrawWeaponPicture(const WeaponLook& look, int width, int height) {
    SpriteCanvas canvas(width, height);
    const SoftRasterizer raster = Rasterise(ViewTriangles(look, Camera::Make()), width, height);
    const Reduced model = Reduce(raster, width, height);
    const std::vector<float> outline = Dilate(model.alpha, width, height, kOutlinePixels);
    const std::vector<float> shadow = Shadow(outline, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            if (shadow[at] > 0) {
                canvas.Paint(x, y, {kShadow.r, kShadow.g, kShadow.b, kShadow.a * shadow[at]});
            }
            if (outline[at] > 0) {
                canvas.Paint(x, y, {kOutline.r, kOutline.g, kOutline.b, outline[at]});
            }
            if (model.alpha[at] > 0) {
                canvas.Paint(x, y, model.colour[at]);
            }
        }
    }
    return canvas;
}

}  // namespace content
