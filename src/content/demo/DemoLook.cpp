// How the engine demonstration looks: materials, figures, the camera on its post, dusk sun and fog.
#include "content/demo/DemoLook.h"

#include <array>
#include <cmath>
#include <utility>

#include "content/meshes/PrimitiveMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowCaster.h"

namespace content {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

// Builds plain coloured meshes, either by joining boxes into one vertex list or by computing the
// faces of a ball, and sets up how objects and the scene are drawn. Append does the joining for
// both box builders. FigureMesh hands the same mesh to every caller, while OffsetBoxMesh and
// BallMesh make a new one per call. AddLook attaches only the drawing components, so the caller
// supplies the mesh itself. MakeDemoView creates the camera and the sun and overwrites the shared
// render settings.
void Append(Mesh& into, const Mesh& part, Vector3 offset) {
    // Taken before any vertex is added, since the part's indices count from its own zero: with 24
    // vertices already present, its index 5 becomes 29.
    const auto base = static_cast<uint32_t>(into.vertices.size());
    // The part needs a normal and a colour for each vertex, as all three lists are read with one
    // index.
    for (size_t i = 0; i < part.vertices.size(); ++i) {
        into.vertices.push_back(part.vertices[i] + offset);
        into.normals.push_back(part.normals[i]);
        into.colors.push_back(part.colors[i]);
    }
    for (uint32_t index : part.triangles) {
        into.triangles.push_back(base + index);
    }
}

}  // namespace

void AddLook(engine::GameObject& object, bool castsShadow) {
    object.AddComponent<engine::MeshRenderer>();
    if (castsShadow) {
        object.AddComponent<engine::ShadowCaster>();
    }
}

std::shared_ptr<const Mesh> OffsetBoxMesh(Vector3 size, Vector3 center, Color color) {
    auto mesh = std::make_shared<Mesh>();
    // Moving the vertices leaves the object's origin where it was, so a limb can turn about its
    // end: a box 0.5 high centred at -0.25 hangs from 0 down to -0.5.
    Append(*mesh, *BoxMesh(size, color), center);
    return mesh;
}

std::shared_ptr<const Mesh> FigureMesh() {
    // Built on the first call and shared from then on, so a difference between figures has to come
    // from their materials, not from the mesh.
    static const std::shared_ptr<const Mesh> figure = [] {
        const Color skin{0.46f, 0.56f, 0.40f, 1};
        const Color cloth{0.30f, 0.28f, 0.36f, 1};
        auto mesh = std::make_shared<Mesh>();
        // The parts stack up from the feet at zero: legs to 0.8, body from 0.79 to 1.41, head from
        // 1.43 to 1.73. The arms stretch along positive z, which is the figure's front.
        Append(*mesh, *BoxMesh({0.16f, 0.8f, 0.2f}, cloth), {-0.12f, 0.4f, 0});
        Append(*mesh, *BoxMesh({0.16f, 0.8f, 0.2f}, cloth), {0.12f, 0.4f, 0});
        Append(*mesh, *BoxMesh({0.5f, 0.62f, 0.28f}, cloth), {0, 1.1f, 0});
        Append(*mesh, *BoxMesh({0.28f, 0.3f, 0.28f}, skin), {0, 1.58f, 0.03f});
        Append(*mesh, *BoxMesh({0.11f, 0.11f, 0.55f}, skin), {-0.3f, 1.3f, 0.25f});
        Append(*mesh, *BoxMesh({0.11f, 0.11f, 0.55f}, skin), {0.3f, 1.25f, 0.22f});
        return mesh;
    }();
    return figure;
}

std::shared_ptr<const Mesh> BallMesh(float radius, Color color) {
    // The icosahedron: three golden rectangles at right angles.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    const std::array<Vector3, 12> corners = {{{-1, t, 0},
                                              {1, t, 0},
                                              {-1, -t, 0},
                                              {1, -t, 0},
                                              {0, -1, t},
                                              {0, 1, t},
                                              {0, -1, -t},
                                              {0, 1, -t},
                                              {t, 0, -1},
                                              {t, 0, 1},
                                              {-t, 0, -1},
                                              {-t, 0, 1}}};
    static constexpr uint32_t kFaces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                               {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                               {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                               {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    auto mesh = std::make_shared<Mesh>();
    for (const auto& face : kFaces) {
        // Corners are not shared between faces, because each face needs its own normal to look
        // flat; the ball therefore has 60 vertices for its 20 triangles.
        Vector3 p[3];
        for (int k = 0; k < 3; ++k) {
            // The listed corners are about 1.9 from the centre; normalizing first puts each of
            // them exactly at the radius.
            p[k] = corners[face[k]].normalized() * radius;
        }
        // Engine meshes are wound so that (b - a) x (c - a) points out of the solid.
        Vector3 normal = Vector3::Cross(p[1] - p[0], p[2] - p[0]).normalized();
        // The sum of the corners points from the ball's centre towards the face, so a negative
        // product means the normal looks inwards. Swapping two corners turns the winding round,
        // and the normal must be flipped with it. The face table can thus list its corners in
        // either order.
        if (Vector3::Dot(normal, p[0] + p[1] + p[2]) < 0) {
            std::swap(p[1], p[2]);
            normal = -normal;
        }
        for (const Vector3& corner : p) {
            mesh->triangles.push_back(static_cast<uint32_t>(mesh->vertices.size()));
            mesh->vertices.push_back(corner);
            mesh->normals.push_back(normal);
            mesh->colors.push_back(color);
        }
    }
    return mesh;
}

void MakeDemoView() {
    engine::GameObject* post = engine::GameObject::Create("Play_Camera");
    post->transform().SetPosition({-19, 9, -17});
    post->transform().LookAt({0, 0, 1});
    auto* camera = post->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    camera->farClipPlane = 200;

    // Low, behind the camera's right shoulder, so the faces turned to the camera catch the light
    // and the shadows run long across the ground away from it.
    engine::GameObject* sun = engine::GameObject::Create("Dusk_Sun");
    // The direction falls about 20 degrees below the horizontal, so something 1.7 high casts a
    // shadow nearly 4.7 long on flat ground.
    sun->transform().SetRotation(engine::Quaternion::LookRotation(Vector3{-0.41f, -0.34f, 0.84f}));
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.70f, 0.48f, 1};
    light->intensity = 1.1f;

    engine::RenderSettings& settings = engine::RenderSettings::Get();
    // The settings are shared, so everything goes back to its defaults first and nothing set
    // earlier carries over. The fog has to be set after this or it would be lost.
    settings = {};
    settings.fogDensity = 0.018f;
}

}  // namespace content
