// "Engine_Demo": a small scene that exercises the engine modules headless and reports on them.
#include "content/demo/EngineDemoScene.h"

#include <string>

#include "content/demo/DemoDirector.h"
#include "content/demo/DemoLook.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// Registers a scene whose builder makes the ground and obstacles, a row of walking agents, a
// ragdoll, the on-screen texts and button, and the view. The director is created first because the
// builders for agents, ragdoll and screen fill in its lists and references, from which it later
// gives out goals and reports progress. The button leads back to it: each click asks the director
// for another body, just as the scene itself does for the first few.
constexpr int kAgentCount = 20;
// Bodies alternate between boxes and balls, so six gives three of each.
constexpr int kFirstBodies = 6;
// Agents start on the west edge; the director sends each to the mirror point on the east edge, so
// their paths cross at the gate in the middle.
constexpr float kStartX = -14.0f;

// The walkable flag decides three things together: how the block enters the navigation mesh,
// whether it casts a shadow and whether it is tagged as a wall. Mesh and collider take the same
// size, so what is seen is what is hit.
GameObject* MakeBlock(const std::string& name, Vector3 position, Vector3 size, engine::Color color,
                      bool walkable) {
    GameObject* block = GameObject::Create(name);
    block->transform().SetPosition(position);
    block->AddComponent<engine::MeshFilter>(BoxMesh(size, color));
    block->AddComponent<engine::BoxCollider>(size);
    block->AddComponent<engine::NavMeshSource>(walkable);
    AddLook(*block, !walkable);
    if (!walkable) {
        block->SetTag("WALL");
    }
    return block;
}

void MakeWorld() {
    // Half a unit thick and centred at -0.25, so the top lies at height zero, where the agents'
    // feet are placed. It reaches 18 to either side in x and 14 in z, wide enough for the starts
    // and goals at 14.
    MakeBlock("Ground", {0, -0.25f, 0}, {36, 0.5f, 28}, {0.32f, 0.34f, 0.30f, 1}, true);
    for (int side = 0; side < 2; ++side) {
        // The walls are one unit thick, so at 14.5 their inner faces stand exactly on the ground's
        // edges at 14.
        const float z = side == 0 ? -14.5f : 14.5f;
        MakeBlock("Wall_" + std::to_string(side), {0, 1, z}, {36, 2, 1}, {0.45f, 0.42f, 0.40f, 1}, false);
    }
    // Two crates baked into the mesh; the gate in the middle is an obstacle the agents steer round.
    MakeBlock("Crate_0", {-5, 0.6f, 7}, {2, 1.2f, 2}, {0.55f, 0.40f, 0.25f, 1}, false);
    // The first crate mirrored through the origin, just as goals mirror starts, so the course is
    // the same from either end.
    MakeBlock("Crate_1", {5, 0.6f, -7}, {2, 1.2f, 2}, {0.55f, 0.40f, 0.25f, 1}, false);
    // A straight line from any start to its mirrored goal passes through the origin, where this
    // block stands, so every agent has to find a way round it. It covers -1 to 1 in x and -5 to 5
    // in z.
    GameObject* gate = GameObject::Create("Gate_Obstacle");
    gate->transform().SetPosition({0, 1, 0});
    gate->AddComponent<engine::MeshFilter>(BoxMesh({2, 2, 10}, {0.60f, 0.20f, 0.15f, 1}));
    gate->AddComponent<engine::BoxCollider>(Vector3{2, 2, 10});
    // The gate has no navigation source, unlike the blocks above; this obstacle alone makes agents
    // avoid it. Its size is set separately and has to be kept equal to the mesh and the collider.
    auto* obstacle = gate->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = {2, 2, 10};
    AddLook(*gate, true);
}

void MakeAgents(DemoDirector& director) {
    for (int i = 0; i < kAgentCount; ++i) {
        // The row runs from -9.5 to 9.5 in steps of one, symmetric about zero, so the mirrored
        // goals form the same row on the other side. With a radius of 0.35, neighbours start 0.3
        // apart.
        const float z = -9.5f + static_cast<float>(i);
        GameObject* object = GameObject::Create("Agent_" + std::to_string(i));
        object->transform().SetPosition({kStartX, 0, z});
        // The object's origin is at the feet, so the capsule is raised by half its height, 1.7 / 2
        // = 0.85.
        object->AddComponent<engine::CapsuleCollider>(0.35f, 1.7f)->SetCenter({0, 0.85f, 0});
        object->AddComponent<engine::MeshFilter>(FigureMesh());
        AddLook(*object, true);
        // Every other figure a shade paler, so the crowd reads as separate bodies.
        const float shade = i % 2 == 0 ? 1.0f : 1.25f;
        // Needs the renderer that AddLook has just added. The tint goes on the material because
        // all the figures share one mesh.
        object->GetComponent<engine::MeshRenderer>()->material.color = {shade, shade, shade, 1};
        auto* agent = object->AddComponent<engine::NavMeshAgent>();
        agent->radius = 0.35f;
        // Speeds rise from 5.0 to 5.95 along the row, so the agents do not move in step.
        agent->speed = 5.0f + 0.05f * static_cast<float>(i);
        agent->stoppingDistance = 0.3f;
        director.agents.emplace_back(agent);
    }
}

// A seven-bone figure standing on the ground: hips, spine, head, two arms, two legs.
void MakeRagdoll(DemoDirector& director) {
    GameObject* figure = GameObject::Create("Ragdoll");
    figure->transform().SetPosition({8, 1.0f, 9});
    // Each bone drawn as a box round its collider's centre.
    auto bone = [](const std::string& name, GameObject* parent, Vector3 local, Vector3 size, Vector3 center,
                   engine::Color color) {
        // The local position is the joint, relative to the parent bone, and the box is drawn off
        // to one side of it, so the limb swings from its end rather than about its middle.
        GameObject* child = GameObject::Create(name, &parent->transform());
        child->transform().SetLocalPosition(local);
        child->AddComponent<engine::MeshFilter>(OffsetBoxMesh(size, center, color));
        AddLook(*child, true);
        return child;
    };
    const engine::Color cloth{0.62f, 0.30f, 0.22f, 1};
    const engine::Color skin{0.80f, 0.62f, 0.50f, 1};
    GameObject* hips = bone("Hips", figure, {0, 0, 0}, {0.3f, 0.2f, 0.3f}, {0, 0, 0}, cloth);
    GameObject* spine = bone("Spine", hips, {0, 0.25f, 0}, {0.3f, 0.45f, 0.25f}, {0, 0.2f, 0}, cloth);
    bone("Head", spine, {0, 0.45f, 0}, {0.24f, 0.24f, 0.24f}, {0, 0.1f, 0}, skin);
    bone("Arm_L", spine, {-0.3f, 0.3f, 0}, {0.12f, 0.5f, 0.12f}, {0, -0.25f, 0}, skin);
    bone("Arm_R", spine, {0.3f, 0.3f, 0}, {0.12f, 0.5f, 0.12f}, {0, -0.25f, 0}, skin);
    bone("Leg_L", hips, {-0.12f, -0.1f, 0}, {0.16f, 0.8f, 0.16f}, {0, -0.4f, 0}, cloth);
    bone("Leg_R", hips, {0.12f, -0.1f, 0}, {0.16f, 0.8f, 0.16f}, {0, -0.4f, 0}, cloth);

    using Shape = engine::RagdollDefinition::Shape;
    // Fills in the measures for every shape, whichever one the bone uses. The box size is derived
    // from the radius: the hips' 0.15 gives 0.3 by 0.2 by 0.3, the same as the box drawn for them.
    auto limb = [](std::string path, std::string parent, Shape shape, Vector3 center, float radius,
                   float height, float mass) {
        engine::RagdollDefinition::Bone bone;
        bone.path = std::move(path);
        bone.parent = std::move(parent);
        bone.shape = shape;
        bone.center = center;
        bone.radius = radius;
        bone.height = height;
        bone.size = {radius * 2, height, radius * 2};
        bone.mass = mass;
        return bone;
    };
    engine::RagdollDefinition definition;
    // Each path spells out the chain of object names created above, starting below the figure, so
    // renaming or moving a bone there means changing it here as well. Parents are listed ahead of
    // their children, and centres and sizes repeat those of the drawn boxes.
    definition.bones = {
        limb("Hips", "", Shape::Box, {0, 0, 0}, 0.15f, 0.2f, 8),
        limb("Hips/Spine", "Hips", Shape::Capsule, {0, 0.2f, 0}, 0.15f, 0.45f, 10),
        limb("Hips/Spine/Head", "Hips/Spine", Shape::Sphere, {0, 0.1f, 0}, 0.12f, 0.24f, 4),
        limb("Hips/Spine/Arm_L", "Hips/Spine", Shape::Capsule, {0, -0.25f, 0}, 0.06f, 0.5f, 2),
        limb("Hips/Spine/Arm_R", "Hips/Spine", Shape::Capsule, {0, -0.25f, 0}, 0.06f, 0.5f, 2),
        limb("Hips/Leg_L", "Hips", Shape::Capsule, {0, -0.4f, 0}, 0.08f, 0.8f, 5),
        limb("Hips/Leg_R", "Hips", Shape::Capsule, {0, -0.4f, 0}, 0.08f, 0.8f, 5),
    };
    // Added once the bone objects exist, since the definition refers to them by path.
    director.ragdoll =
        engine::Ref<engine::Ragdoll>(figure->AddComponent<engine::Ragdoll>(std::move(definition)));
}

engine::RectTransform& MakeRect(const std::string& name, GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>(name, &parent->transform());
    // The cast holds because the object was created with a RectTransform in place of the plain
    // transform.
    auto& rect = static_cast<engine::RectTransform&>(object->transform());
    // Using one point for both anchors and the pivot makes the position an offset from that corner
    // of the parent to the same corner of the rectangle: anchor (0, 1) with (24, -24) sits 24 in
    // from the left and 24 down from the top. With the anchors together, the size delta is the
    // size itself.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

void MakeHud(DemoDirector& director) {
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Demo_Canvas");
    canvas->AddComponent<engine::Canvas>();

    auto& button = MakeRect("Drop_Button", canvas, {0, 0}, {24, 24}, {200, 72});
    button.gameObject().AddComponent<engine::Image>()->color = {0.95f, 0.55f, 0.15f, 0.9f};
    // The listener holds a reference to the director itself, so the director has to live as long
    // as the button can be clicked.
    button.gameObject().AddComponent<engine::Button>()->onClick.AddListener(
        [&director] { director.DropBody(); });
    auto* buttonLabel = MakeRect("Drop_Label", &button.gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 72})
                            .gameObject()
                            .AddComponent<engine::Text>();
    buttonLabel->text = "DROP";
    buttonLabel->alignment = engine::TextAnchor::MiddleCenter;
    // The label covers the whole button, so it is left out of pointer hits to let them reach the
    // button beneath.
    buttonLabel->raycastTarget = false;

    // Placed 16 to the right of the button, which ends at 24 + 200 = 224, and level with its
    // middle: both are centred at height 60.
    auto* count = MakeRect("Drop_Count_Text", canvas, {0, 0}, {240, 40}, {200, 40})
                      .gameObject()
                      .AddComponent<engine::Text>();
    count->raycastTarget = false;
    director.dropCountText = engine::Ref<engine::Text>(count);

    auto* status = MakeRect("Status_Text", canvas, {0, 1}, {24, -24}, {900, 40})
                       .gameObject()
                       .AddComponent<engine::Text>();
    status->fontSize = 24;
    status->raycastTarget = false;
    director.statusText = engine::Ref<engine::Text>(status);
}

}  // namespace

void RegisterEngineDemoScene() {
    engine::SceneManager::Register("Engine_Demo", [](engine::Scene&) {
        auto* director = GameObject::Create("Demo_Director")->AddComponent<DemoDirector>();
        MakeWorld();
        MakeAgents(*director);
        MakeRagdoll(*director);
        MakeHud(*director);
        MakeDemoView();
        // Dropped last, when the counter label is in place, so it already reads "6 bodies" when
        // the scene opens.
        for (int i = 0; i < kFirstBodies; ++i) {
            director->DropBody();
        }
    });
}

}  // namespace content
