// Builds the static world of a game scene from its stage layout.
#include "content/stage/StageWorldBuilder.h"

#include "content/meshes/PrimitiveMeshes.h"
#include "content/stage/BarrelMesh.h"
#include "content/stage/StageAtmosphere.h"
#include "content/stage/StageContract.h"
#include "content/stage/StageLighting.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Mesh.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowCaster.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Scenery takes the default layer: the game's own layers are for zombie parts and ragdolls.
constexpr int kSceneryLayer = 0;

GameObject* MakeSolid(const std::string& name, engine::Transform* parent, Vector3 centre, Quaternion rotation,
                      Vector3 size, engine::Color colour, const std::string& tag, bool walkable,
                      bool castsShadow) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(centre);
    object->transform().SetRotation(rotation);
    object->SetTag(tag);
    object->SetLayer(kSceneryLayer);
    object->AddComponent<engine::MeshFilter>(BoxMesh(size, colour));
    object->AddComponent<engine::MeshRenderer>();
    if (castsShadow) {
        object->AddComponent<engine::ShadowCaster>();
    }
    object->AddComponent<engine::BoxCollider>(size);
    // Props go into the bake as blocking geometry, so lanes are cut round them once, at load.
    object->AddComponent<engine::NavMeshSource>(walkable);
    return object;
}

}  // namespace

std::optional<StageWorld> StageWorldBuilder::Build(engine::Scene& scene, std::string& error) const {
    if (&engine::Context::Current().scenes.creationTarget() != &scene) {
        error =
            "stage \"" + layout.scene + "\": the scene \"" + scene.name() + "\" is not the one being built";
        return std::nullopt;
    }
    StageWorld world;
    world.root = GameObject::Create("Stage_World");
    world.root->AddComponent<StageAtmosphere>(layout.look);
    ApplyStageLook(layout.look, layout.groundHeight(), world.root);
    // The layouts' lanes are sized for the default agent (radius 0.5, the human zombies').
    world.root->AddComponent<engine::NavMeshSurface>();
    MakeGround(world);
    for (const auto& box : layout.boxes) {
        MakeBox(world, box);
    }
    for (const auto& barrel : layout.barrels) {
        MakeBarrel(world, barrel);
    }
    MakePoints(world);
    MakePostObjects(world);
    return world;
}

void StageWorldBuilder::MakeGround(StageWorld& world) const {
    const auto& ground = layout.ground;
    const Vector3 size{ground.size.x, ground.thickness, ground.size.y};
    const Vector3 centre = ground.centre - Vector3{0, ground.thickness * 0.5f, 0};
    world.ground = MakeSolid("Stage_Ground", &world.root->transform(), centre, Quaternion::identity(), size,
                             ground.colour, ground.tag, true, false);
}

void StageWorldBuilder::MakeBox(StageWorld& world, const StageLayout::Box& box) const {
    const Quaternion rotation = Quaternion::Euler(box.rotation);
    const Vector3 centre = box.base + rotation * Vector3{0, box.size.y * 0.5f, 0};
    // Walls and floors cast none: the sun is low, and the shadow of a block of flats would lie over
    // the whole street and hide the figures' own shadows, which tell where they stand.
    const bool castsShadow =
        box.kind == StageLayout::BoxKind::Prop || box.kind == StageLayout::BoxKind::Cover;
    MakeSolid(box.name, &world.root->transform(), centre, rotation, box.size, box.colour, box.tag,
              box.kind == StageLayout::BoxKind::Floor, castsShadow);
}

void StageWorldBuilder::MakeBarrel(StageWorld& world, const StageLayout::Barrel& barrel) const {
    GameObject* object = GameObject::Create(barrel.name, &world.root->transform());
    object->transform().SetPosition(barrel.base + Vector3{0, barrel.height * 0.5f, 0});
    object->transform().SetRotation(Quaternion::Euler(0, barrel.facing, 0));
    object->SetTag(barrel.tag);
    object->SetLayer(kSceneryLayer);
    object->AddComponent<engine::MeshFilter>(BarrelMesh(barrel.diameter, barrel.height, barrel.colour));
    object->AddComponent<engine::MeshRenderer>();
    object->AddComponent<engine::ShadowCaster>();
    object->AddComponent<engine::BoxCollider>(Vector3{barrel.diameter, barrel.height, barrel.diameter});
    // Not baked: the set-up hides the barrels and shows at most one, and only a shown barrel should
    // turn zombies aside, so each one cuts the mesh only while it is active.
    auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
    obstacle->shape = engine::NavMeshObstacleShape::Capsule;
    obstacle->radius = barrel.diameter * 0.5f;
    obstacle->height = barrel.height;
    world.barrels.push_back(object);
}

void StageWorldBuilder::MakePoints(StageWorld& world) const {
    GameObject* points = GameObject::Create("Stage_Points");
    for (const auto& point : layout.points) {
        GameObject* object = GameObject::Create(point.name, &points->transform());
        object->transform().SetPosition(point.position);
        object->transform().SetRotation(Quaternion::Euler(0, point.facing, 0));
        world.points.push_back(object);
    }
}

void StageWorldBuilder::MakePostObjects(StageWorld& world) const {
    // The controller reads only its height; it stands under the post so it is easy to find.
    world.groundPos = GameObject::Create(std::string(StageContract::GroundPos));
    world.groundPos->transform().SetPosition({layout.post.x, layout.groundHeight(), layout.post.z});

    world.cameraSet = GameObject::Create(std::string(StageContract::CameraSet));
    world.cameraSet->transform().SetPosition(layout.camera.position);
    world.cameraSet->transform().SetRotation(Quaternion::Euler(layout.camera.pitch, layout.camera.facing, 0));
}

std::optional<StageWorld> BuildStageWorld(engine::Scene& scene, std::string_view layoutName) {
    std::string error;
    std::optional<StageLayout> layout = StageLayout::Load(layoutName, error);
    std::optional<StageWorld> world;
    if (layout) {
        world = StageWorldBuilder(*layout).Build(scene, error);
    }
    if (!world) {
        engine::Log::Error("Stage world not built: " + error);
    }
    return world;
}

}  // namespace content
