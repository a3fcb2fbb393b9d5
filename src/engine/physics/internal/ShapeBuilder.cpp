// Module-internal: turns a collider's parameters and its object's scale into a Bullet shape.
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::detail {
namespace {

// Degenerate sizes would make Bullet divide by zero; a millimetre is below anything in the game.
constexpr float kMinimumSize = 0.001f;
// Bullet's default collision margin; thin shapes get a smaller one so it does not swell them.
constexpr float kDefaultMargin = 0.04f;

// Mirrored objects have negative scale, but a box, sphere or capsule needs only its magnitude.
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float Component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

BuiltShape BuildBox(const BoxCollider& box, Vector3 scale) {
    // Each axis is clamped separately, so a box of size 2 scaled by -3 gets a half extent of 3,
    // while a flat axis becomes 0.001.
    const Vector3 half = Vector3::Max(Abs(Vector3::Scale(box.size(), scale)) * 0.5f,
                                      Vector3{kMinimumSize, kMinimumSize, kMinimumSize});
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // A half extent of 0.05 gives a margin of 0.025; from 0.08 upwards the default applies. Bullet
    // keeps the box's outer size when the margin changes.
    shape->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    BuiltShape built;
    built.volume = 8 * half.x * half.y * half.z;
    built.shape = std::move(shape);
    return built;
}

BuiltShape BuildSphere(const SphereCollider& sphere, Vector3 scale) {
    const Vector3 s = Abs(scale);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    const float radius = std::max(std::fabs(sphere.radius()) * std::max({s.x, s.y, s.z}), kMinimumSize);
    BuiltShape built;
    built.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius;
    built.shape = std::make_unique<btSphereShape>(radius);
    return built;
}

BuiltShape BuildCapsule(const CapsuleCollider& capsule, Vector3 scale) {
    const int axis = static_cast<int>(capsule.direction());
    const Vector3 s = Abs(scale);
    // The modulo picks the two axes across the capsule: for axis 2 these are 0 and 1. The larger
    // scale wins, keeping the section round.
    const float across = std::max(Component(s, (axis + 1) % 3), Component(s, (axis + 2) % 3));
    const float radius = std::max(std::fabs(capsule.radius()) * across, kMinimumSize);
    // Height 2 with radius 0.5 leaves a cylinder of 1. A height below twice the radius leaves 0,
    // and the capsule becomes a sphere taller than the height asked for.
    const float total = std::fabs(capsule.height()) * Component(s, axis);
    // Bullet measures the cylinder between the caps; the engine, like the editor, the whole length.
    const float cylinder = std::max(total - 2 * radius, 0.0f);
    BuiltShape built;
    // A cylinder plus the two caps, which together make one full sphere.
    built.volume = std::numbers::pi_v<float> * radius * radius * (cylinder + 4.0f / 3.0f * radius);
    if (axis == 0) {
        built.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
    } else if (axis == 2) {
        built.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    } else {
        built.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    return built;
}

// A mesh set on the collider wins over the one on the object's MeshFilter; with neither the result
// is null.
std::shared_ptr<const Mesh> MeshOf(const MeshCollider& collider) {
    if (auto mesh = collider.sharedMesh()) {
        return mesh;
    }
    auto* filter = collider.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

BuiltShape BuildMesh(const MeshCollider& collider, Vector3 scale, bool convexOnly) {
    BuiltShape built;
    const auto mesh = MeshOf(collider);
    if (!mesh || mesh->triangleCount() == 0) {
        Log::Warning("MeshCollider on \"" + collider.gameObject().name() + "\" has no triangles");
        return built;
    }
    const auto vertexCount = static_cast<uint32_t>(mesh->vertices.size());
    // Starting with the bounds inside out lets the first vertex set both. The scale keeps its sign
    // here, so a mirrored mesh stays mirrored.
    Vector3 low = Vector3::one() * Mathf::Infinity;
    Vector3 high = -low;
    for (Vector3 v : mesh->vertices) {
        low = Vector3::Min(low, Vector3::Scale(v, scale));
        high = Vector3::Max(high, Vector3::Scale(v, scale));
    }
    const Vector3 extent = high - low;
    // This is the bounding box's volume, not the mesh's own. The minimum keeps a flat mesh above
    // zero: a 2 by 2 plane gives 0.004.
    built.volume = std::max(extent.x, kMinimumSize) * std::max(extent.y, kMinimumSize) *
                   std::max(extent.z, kMinimumSize);
    if (convexOnly || collider.convex()) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vector3 v : mesh->vertices) {
            // False puts off updating the bounds for each point; the single recalcLocalAabb after
            // the loop is then required, or the hull keeps stale bounds.
            hull->addPoint(ToBullet(Vector3::Scale(v, scale)), false);
        }
        hull->recalcLocalAabb();
        built.shape = std::move(hull);
        return built;
    }
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const auto& index = mesh->triangles;
    // One or two indices left over at the end are ignored: seven indices make two triangles.
    for (size_t i = 0; i + 2 < index.size(); i += 3) {
        if (index[i] >= vertexCount || index[i + 1] >= vertexCount || index[i + 2] >= vertexCount) {
            Log::Warning("MeshCollider on \"" + collider.gameObject().name() +
                         "\": triangle index out of range, triangle skipped");
            continue;
        }
        // False skips the search for duplicate vertices, so each triangle stores its own three.
        triangles->addTriangle(ToBullet(Vector3::Scale(mesh->vertices[index[i]], scale)),
                               ToBullet(Vector3::Scale(mesh->vertices[index[i + 1]], scale)),
                               ToBullet(Vector3::Scale(mesh->vertices[index[i + 2]], scale)), false);
    }
    // If every triangle was skipped there is nothing to build a tree from; the shape stays null
    // although the volume is already set.
    if (triangles->getNumTriangles() == 0) {
        return built;
    }
    // The shape keeps a plain pointer to the triangle data, so the mesh must live as long as the
    // shape. Moving the unique_ptr leaves that address unchanged.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    built.mesh = std::move(triangles);
    return built;
}

}  // namespace

BuiltShape ShapeBuilder::Build(const Collider& collider, Vector3 scale, bool convexOnly) {
    BuiltShape built;
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        built = BuildBox(*box, scale);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        built = BuildSphere(*sphere, scale);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        built = BuildCapsule(*capsule, scale);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        built = BuildMesh(*mesh, scale, convexOnly);
    }
    // Set after the builders, whose results replace the whole struct. The offset is not applied to
    // the shape, and its sign follows the scale, so mirroring moves it to the other side.
    built.center = Vector3::Scale(collider.center(), scale);
    return built;
}

// Looks only at the collider's own setting, not at whether a build was asked for a hull.
bool ShapeBuilder::IsConcaveMesh(const Collider& collider) {
    auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    return mesh != nullptr && !mesh->convex();
}

}  // namespace engine::detail
