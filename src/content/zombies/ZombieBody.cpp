// Builds one enemy's object tree: bones with box meshes, hit boxes, armour, anchors, ragdoll, agent, scripts.
#include "content/zombies/ZombieBody.h"

#include "common/GameLayers.h"
#include "common/GameTags.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "content/zombies/ZombieAnimation.h"
#include "content/zombies/ZombieDeathCry.h"
#include "content/zombies/ZombieRig.h"
#include "content/zombies/ZombieSounds.h"
#include "effect/Sound_Event.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowCaster.h"
#include "gameplay/ZOMBIE_Script.h"

#include <map>
#include <utility>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Shape = engine::RagdollDefinition::Shape;

// Scales red, green and blue and leaves alpha alone, so a factor below 1 gives a darker tone of
// the same part without making it see-through. The jaw, for example, is the skin at 0.75.
Color Shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// Eyes glow so that a figure in the fog still shows which way it is facing.
enum class Finish { Solid, Glow };

// Hangs one coloured box under a bone as a separate child object, so it follows the bone's motion.
// It adds no collider: what a shot can hit comes from HitBox and the ragdoll shapes. The centre is
// measured from the bone's joint, in the bone's own axes.
void Box(GameObject* bone, const char* name, Vector3 centre, Vector3 size, Color color,
         Finish finish = Finish::Solid) {
    GameObject* part = GameObject::Create(name, &bone->transform());
    part->transform().SetLocalPosition(centre);
    // The renderer sorts by the material's opacity, not the vertices', so a see-through part
    // (shield, berserk glow) carries its alpha on the material; kept on both it would be squared.
    engine::Material material;
    // For the shield, 0.8 goes on the material and 1 on the vertices, giving 0.8 × 1 = 0.8. With
    // 0.8 in both places it would draw at 0.64.
    material.color.a = color.a;
    color.a = 1;
    if (finish == Finish::Glow) {
        material.lit = false;
    }
    part->AddComponent<engine::MeshFilter>(BoxMesh(size, color));
    part->AddComponent<engine::MeshRenderer>(material);
    // Only opaque, lit parts cast shadows. The shield, the berserk glow and the eyes go without.
    if (!material.transparent() && finish == Finish::Solid) {
        part->AddComponent<engine::ShadowCaster>();
    }
}

// A box collider on its own object: armour and the head-shot box are hit by tag and layer, which
// they take from their own object.
GameObject* HitBox(GameObject* bone, const char* name, const char* tag, int layer, Vector3 centre,
                   Vector3 size) {
    GameObject* box = GameObject::Create(name, &bone->transform());
    box->SetTag(tag);
    box->SetLayer(layer);
    // The offset sits on the object, not on the collider, so a mesh added under the box at {0, 0,
    // 0} lines up with it. The helmet and shield rely on this.
    box->transform().SetLocalPosition(centre);
    box->AddComponent<engine::BoxCollider>(size);
    return box;
}

// Fills the measurements for every shape from one size, so callers give a plain bounding box.
// Radius is half the smaller of x and z, height is y: an arm at girth 1 and height 1, {0.13, 0.62,
// 0.13}, becomes a capsule of radius 0.065 and height 0.62. Long parts must therefore run along y.
// An empty parent marks the root body.
engine::RagdollDefinition::Bone RagdollBone(std::string path, std::string parent, Shape shape, Vector3 centre,
                                            Vector3 size, float mass) {
    engine::RagdollDefinition::Bone bone;
    bone.path = std::move(path);
    bone.parent = std::move(parent);
    bone.shape = shape;
    bone.center = centre;
    bone.size = size;
    bone.radius = std::min(size.x, size.z) * 0.5f;
    bone.height = size.y;
    bone.mass = mass;
    return bone;
}

// Carries what the body functions make back to BuildZombie, which passes it on to the components.
// It lives only for that call and holds plain pointers into the object tree.
struct Built {
    // Keyed by bare bone name such as "Arm_L", while the ragdoll definition uses paths such as
    // "Hips/Spine/Arm_L". Looking up an unknown name with [] inserts a null pointer, so names here
    // must match the rig exactly.
    std::map<std::string, GameObject*> bones;
    engine::RagdollDefinition ragdoll;
    // Bare names of the bones that have a ragdoll body, kept in the same order as ragdoll.bones. A
    // body added to one list needs its entry in the other.
    std::vector<std::string> ragdollBones;
    GameObject* head = nullptr;
    GameObject* throwPoint = nullptr;
    GameObject* barAnchor = nullptr;
    // Helmet, shield and berserk stay null for dogs and bats, and reach the zombie script that
    // way.
    GameObject* helmet = nullptr;
    GameObject* shield = nullptr;
    GameObject* berserk = nullptr;
    float agentHeight = 1.8f;
};

void MakeBones(const ZombieRig& rig, GameObject* root, Built& built) {
    for (const ZombieRig::Bone& bone : rig.bones) {
        // The rig must list a parent before its children. Otherwise the lookup yields a null
        // pointer, which is dereferenced here.
        engine::Transform* parent =
            bone.parent.empty() ? &root->transform() : &built.bones[bone.parent]->transform();
        GameObject* object = GameObject::Create(bone.name, parent);
        object->SetTag(GameTags::Zombie_Body);
        object->transform().SetLocalPosition(bone.rest);
        built.bones[bone.name] = object;
    }
}

// Adds the item as a mesh under the hand, or nothing for None. Brick and bottle keep one size for
// every enemy, while cleaver, jar and girder grow with the look's height. Most hang below the
// joint: a cleaver at height 1 is 0.4 long and centred at -0.2, so it runs from the hand down to
// -0.4.
void HeldItem(const ZombieLook& look, GameObject* hand) {
    const float s = look.height;
    switch (look.held) {
        case ZombieLook::Held::None:
            break;
        case ZombieLook::Held::Brick:
            Box(hand, "Held_Brick", {0, -0.05f, 0}, {0.12f, 0.08f, 0.22f}, {0.62f, 0.22f, 0.14f, 1});
            break;
        case ZombieLook::Held::Bottle:
            Box(hand, "Held_Bottle", {0, -0.08f, 0}, {0.07f, 0.24f, 0.07f}, {0.20f, 0.55f, 0.25f, 1});
            break;
        case ZombieLook::Held::Cleaver:
            Box(hand, "Held_Cleaver", {0, -0.2f * s, 0.05f}, {0.04f, 0.4f * s, 0.22f * s},
                {0.78f, 0.80f, 0.82f, 1});
            break;
        case ZombieLook::Held::Jar:
            Box(hand, "Held_Jar", {0, -0.12f * s, 0}, {0.24f * s, 0.3f * s, 0.24f * s},
                {0.35f, 0.65f, 0.25f, 1});
            break;
        case ZombieLook::Held::Girder:
            Box(hand, "Held_Girder", {0, -0.1f * s, 0}, {0.14f * s, 0.14f * s, 0.9f * s},
                {0.90f, 0.55f, 0.10f, 1});
            break;
    }
}

// Builds both ordinary humans and bosses. Lengths along the body scale with height and most widths
// with girth, but the head's width is fixed, so a broad enemy keeps a normal-sized head.
void HumanBody(const ZombieLook& look, const ZombieRig& rig, GameObject* root, Built& built) {
    MakeBones(rig, root, built);
    const float h = look.height;
    const float g = look.girth;
    auto& b = built.bones;
    Box(b["Hips"], "Pelvis_Mesh", {0, 0, 0}, {0.42f * g, 0.2f * h, 0.26f * g}, look.trousers);
    Box(b["Spine"], "Torso_Mesh", {0, 0.3f * h, 0}, {0.5f * g, 0.6f * h, 0.28f * g}, look.shirt);
    Box(b["Head"], "Head_Mesh", {0, 0.15f * h, 0}, {0.27f, 0.3f * h, 0.27f}, look.skin);
    Box(b["Head"], "Jaw_Mesh", {0, 0.02f * h, 0.06f}, {0.2f, 0.08f * h, 0.18f}, Shade(look.skin, 0.75f));
    // The head's front face is at z 0.135. Centred at 0.137 and 0.01 deep, the eyes reach 0.142
    // and stand just clear of it instead of being buried.
    Box(b["Head"], "Eyes_Mesh", {0, 0.2f * h, 0.137f}, {0.18f, 0.04f, 0.01f}, {0.85f, 0.85f, 0.30f, 1},
        Finish::Glow);
    // The sleeve ends at -0.345h and the forearm starts at -0.32h, so the two overlap slightly and
    // leave no gap. Both hang from the shoulder joint and swing with it as one piece.
    for (const char* arm : {"Arm_L", "Arm_R"}) {
        Box(b[arm], "Sleeve_Mesh", {0, -0.17f * h, 0}, {0.14f * g, 0.35f * h, 0.14f * g}, look.shirt);
        Box(b[arm], "Forearm_Mesh", {0, -0.47f * h, 0}, {0.11f * g, 0.3f * h, 0.11f * g}, look.skin);
    }
    for (const char* leg : {"Leg_L", "Leg_R"}) {
        Box(b[leg], "Leg_Mesh", {0, -0.45f * h, 0}, {0.18f * g, 0.9f * h, 0.18f * g}, look.trousers);
        Box(b[leg], "Foot_Mesh", {0, -0.88f * h, 0.05f}, {0.18f * g, 0.08f, 0.28f},
            Shade(look.trousers, 0.5f));
    }

    built.head = b["Head"];
    // A little larger than the head's ragdoll shape, so a shot at the head meets this box first.
    HitBox(b["Head"], "Head_Shot_Target", GameTags::Head_Shot_Target, GameLayers::Head_Shot_Target,
           {0, 0.15f * h, 0}, {0.3f, 0.32f * h, 0.3f});
    // An empty object that marks where the hit-point bar goes. At height 1 it is 0.55 above the
    // head joint, clear of the helmet, whose top is at 0.38.
    built.barAnchor = GameObject::Create("HP_BAR_Pos", &b["Head"]->transform());
    built.barAnchor->transform().SetLocalPosition({0, 0.55f * h, 0});
    built.throwPoint = b["Hand_R"];
    HeldItem(look, b["Hand_R"]);

    // Made for every human and boss without consulting look.helmet; the same goes for the shield
    // and look.shield. At 0.36 wide against 0.3, the helmet encloses the upper part of the
    // head-shot box, so a shot there meets the helmet first.
    built.helmet = HitBox(b["Head"], "Helmet", GameTags::Helmet, 0, {0, 0.3f * h, 0}, {0.36f, 0.16f, 0.36f});
    Box(built.helmet, "Helmet_Mesh", {0, 0, 0}, {0.36f, 0.16f, 0.36f}, look.helmetColor);
    Box(built.helmet, "Visor_Mesh", {0, -0.06f, 0.16f}, {0.3f, 0.04f, 0.08f}, Shade(look.helmetColor, 0.6f));
    built.shield = HitBox(b["Spine"], "Shield", GameTags::Shield, 0, {0, 0.25f * h, 0.34f * g},
                          {0.75f * g, 1.1f * h, 0.06f});
    Box(built.shield, "Shield_Mesh", {0, 0, 0}, {0.75f * g, 1.1f * h, 0.06f}, {0.55f, 0.62f, 0.70f, 0.8f});
    // The glow box hangs under an empty object, so switching that one object hides or shows it. It
    // is 0.03 larger than the torso on each side at normal proportions, which keeps it outside the
    // shirt.
    built.berserk = GameObject::Create("Berserk_Effect", &b["Spine"]->transform());
    Box(built.berserk, "Berserk_Mesh", {0, 0.3f * h, 0}, {0.56f * g, 0.66f * h, 0.34f * g},
        {0.95f, 0.12f, 0.05f, 0.5f});

    // Pelvis and torso masses grow with girth, the head and limbs do not: 38 in total at girth 1,
    // 58 at girth 2. Hands have no body of their own and simply follow their parent bone.
    built.ragdoll.bones = {
        RagdollBone("Hips", "", Shape::Box, {0, 0, 0}, {0.42f * g, 0.2f * h, 0.26f * g}, 8 * g),
        RagdollBone("Hips/Spine", "Hips", Shape::Box, {0, 0.3f * h, 0}, {0.48f * g, 0.56f * h, 0.26f * g},
                    12 * g),
        RagdollBone("Hips/Spine/Head", "Hips/Spine", Shape::Sphere, {0, 0.15f * h, 0}, {0.24f, 0.24f, 0.24f},
                    4),
        RagdollBone("Hips/Spine/Arm_L", "Hips/Spine", Shape::Capsule, {0, -0.3f * h, 0},
                    {0.13f * g, 0.62f * h, 0.13f * g}, 2),
        RagdollBone("Hips/Spine/Arm_R", "Hips/Spine", Shape::Capsule, {0, -0.3f * h, 0},
                    {0.13f * g, 0.62f * h, 0.13f * g}, 2),
        RagdollBone("Hips/Leg_L", "Hips", Shape::Capsule, {0, -0.45f * h, 0},
                    {0.17f * g, 0.9f * h, 0.17f * g}, 5),
        RagdollBone("Hips/Leg_R", "Hips", Shape::Capsule, {0, -0.45f * h, 0},
                    {0.17f * g, 0.9f * h, 0.17f * g}, 5),
    };
    built.ragdollBones = {"Hips", "Spine", "Head", "Arm_L", "Arm_R", "Leg_L", "Leg_R"};
    built.agentHeight = 1.8f * h;
}

// Scales nearly everything, length included, by the look's height alone. The legs take the
// trousers colour.
void DogBody(const ZombieLook& look, const ZombieRig& rig, GameObject* root, Built& built) {
    MakeBones(rig, root, built);
    const float s = look.height;
    auto& b = built.bones;
    Box(b["Hips"], "Body_Mesh", {0, 0, 0}, {0.3f * s, 0.3f * s, 0.8f * s}, look.skin);
    Box(b["Hips"], "Spine_Mesh", {0, 0.16f * s, 0}, {0.08f * s, 0.04f * s, 0.7f * s}, Shade(look.skin, 0.6f));
    Box(b["Head"], "Head_Mesh", {0, 0.05f * s, 0.1f * s}, {0.24f * s, 0.24f * s, 0.3f * s}, look.skin);
    Box(b["Head"], "Snout_Mesh", {0, -0.02f * s, 0.3f * s}, {0.14f * s, 0.12f * s, 0.16f * s},
        Shade(look.skin, 0.7f));
    Box(b["Head"], "Eyes_Mesh", {0, 0.1f * s, 0.25f * s}, {0.18f * s, 0.03f, 0.01f}, {0.95f, 0.30f, 0.10f, 1},
        Finish::Glow);
    Box(b["Head"], "Ear_L_Mesh", {-0.08f * s, 0.2f * s, 0.05f * s}, {0.05f, 0.1f * s, 0.05f}, look.skin);
    Box(b["Head"], "Ear_R_Mesh", {0.08f * s, 0.2f * s, 0.05f * s}, {0.05f, 0.1f * s, 0.05f}, look.skin);
    for (const char* leg : {"Leg_FL", "Leg_FR", "Leg_BL", "Leg_BR"}) {
        Box(b[leg], "Leg_Mesh", {0, -0.22f * s, 0}, {0.09f * s, 0.45f * s, 0.09f * s}, look.trousers);
    }
    Box(b["Tail"], "Tail_Mesh", {0, 0, -0.15f * s}, {0.05f, 0.05f, 0.3f * s}, look.skin);

    built.head = b["Head"];
    // Reaches from z -0.06s to 0.36s, so it takes in the whole head and nearly all of the snout.
    HitBox(b["Head"], "Head_Shot_Target", GameTags::Head_Shot_Target, GameLayers::Head_Shot_Target,
           {0, 0.05f * s, 0.15f * s}, {0.26f * s, 0.26f * s, 0.42f * s});
    built.barAnchor = GameObject::Create("HP_BAR_Pos", &b["Head"]->transform());
    built.barAnchor->transform().SetLocalPosition({0, 0.45f * s, 0});
    // A dog has no hand, so its throws start from a point inside the snout.
    built.throwPoint = GameObject::Create("Mouth", &b["Head"]->transform());
    built.throwPoint->transform().SetLocalPosition({0, -0.05f * s, 0.35f * s});

    built.ragdoll.bones = {
        RagdollBone("Hips", "", Shape::Box, {0, 0, 0}, {0.3f * s, 0.3f * s, 0.8f * s}, 10 * s),
        RagdollBone("Hips/Head", "Hips", Shape::Box, {0, 0.05f * s, 0.1f * s},
                    {0.22f * s, 0.22f * s, 0.3f * s}, 3),
    };
    built.ragdollBones = {"Hips", "Head"};
    // Each leg goes into both lists in the same pass, which keeps them in step. The tail gets no
    // body and trails along with its parent.
    for (const char* leg : {"Leg_FL", "Leg_FR", "Leg_BL", "Leg_BR"}) {
        built.ragdoll.bones.push_back(RagdollBone(std::string("Hips/") + leg, "Hips", Shape::Capsule,
                                                  {0, -0.22f * s, 0}, {0.09f * s, 0.45f * s, 0.09f * s},
                                                  1.5f));
        built.ragdollBones.emplace_back(leg);
    }
    built.agentHeight = 0.8f * s;
}

// Uses fixed sizes here and takes only colours from the look; the shirt colour serves for ears and
// wings.
void BatBody(const ZombieLook& look, const ZombieRig& rig, GameObject* root, Built& built) {
    MakeBones(rig, root, built);
    auto& b = built.bones;
    Box(b["Body"], "Body_Mesh", {0, 0, 0}, {0.2f, 0.18f, 0.3f}, look.skin);
    Box(b["Head"], "Head_Mesh", {0, 0, 0.04f}, {0.15f, 0.13f, 0.13f}, look.skin);
    Box(b["Head"], "Ear_L_Mesh", {-0.05f, 0.1f, 0.02f}, {0.03f, 0.08f, 0.03f}, look.shirt);
    Box(b["Head"], "Ear_R_Mesh", {0.05f, 0.1f, 0.02f}, {0.03f, 0.08f, 0.03f}, look.shirt);
    Box(b["Head"], "Eyes_Mesh", {0, 0.02f, 0.105f}, {0.1f, 0.025f, 0.01f}, {1.0f, 0.15f, 0.10f, 1},
        Finish::Glow);
    // Each wing mesh runs from 0.02 to 0.52 out from its joint, so turning the wing bone flaps it
    // about the inner edge.
    Box(b["Wing_L"], "Wing_Mesh", {-0.27f, 0, 0}, {0.5f, 0.025f, 0.3f}, look.shirt);
    Box(b["Wing_R"], "Wing_Mesh", {0.27f, 0, 0}, {0.5f, 0.025f, 0.3f}, look.shirt);

    built.head = b["Head"];
    HitBox(b["Head"], "Head_Shot_Target", GameTags::Head_Shot_Target, GameLayers::Head_Shot_Target,
           {0, 0, 0.04f}, {0.17f, 0.15f, 0.15f});
    // Hung from the body rather than the head, so turning the head does not swing the bar.
    built.barAnchor = GameObject::Create("HP_BAR_Pos", &b["Body"]->transform());
    built.barAnchor->transform().SetLocalPosition({0, 0.35f, 0});
    built.throwPoint = GameObject::Create("Mouth", &b["Head"]->transform());
    built.throwPoint->transform().SetLocalPosition({0, -0.03f, 0.12f});

    built.ragdoll.bones = {
        RagdollBone("Body", "", Shape::Box, {0, 0, 0}, {0.2f, 0.18f, 0.3f}, 1.5f),
        RagdollBone("Body/Head", "Body", Shape::Box, {0, 0, 0.04f}, {0.12f, 0.11f, 0.11f}, 0.4f),
        RagdollBone("Body/Wing_L", "Body", Shape::Box, {-0.27f, 0, 0}, {0.5f, 0.03f, 0.3f}, 0.3f),
        RagdollBone("Body/Wing_R", "Body", Shape::Box, {0.27f, 0, 0}, {0.5f, 0.03f, 0.3f}, 0.3f),
    };
    built.ragdollBones = {"Body", "Head", "Wing_L", "Wing_R"};
    built.agentHeight = 0.5f;
}

}  // namespace

// Builds the tree first and adds components afterwards, because the ragdoll and the script refer
// to bones that must already exist. The returned root has its agent and obstacle switched off.
GameObject* BuildZombie(const ZombieLook& look, const std::string& name, engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    const ZombieRig rig = MakeZombieRig(look);
    Built built;
    switch (look.body) {
        case ZombieLook::Body::Human:
        case ZombieLook::Body::Boss:
            HumanBody(look, rig, root, built);
            break;
        case ZombieLook::Body::Dog:
            DogBody(look, rig, root, built);
            break;
        case ZombieLook::Body::Bat:
            BatBody(look, rig, root, built);
            break;
    }

    // The ragdoll wakes before the zombie script, so the bodies the script takes over exist.
    root->AddComponent<engine::Ragdoll>(built.ragdoll);
    // The clips name bones by the same rig layout the body was built from, so a renamed bone has
    // to change in MakeZombieRig for both.
    root->AddComponent<engine::Animator>(ZombieAnimatorController(look));

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->radius = look.agentRadius;
    agent->height = built.agentHeight;
    agent->angularSpeed = 360;
    // Bosses are thrown back at speed 200; a slow build-up would make the knock-back a crawl.
    agent->acceleration = look.body == ZombieLook::Body::Boss ? 400.0f : 20.0f;
    // Zombie_Init enables the agent where the enemy enters; until then it must not join the crowd.
    agent->SetEnabled(false);
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    obstacle->shape = engine::NavMeshObstacleShape::Capsule;
    // Narrower than the agent: a radius of 0.5 gives an obstacle of 0.4.
    obstacle->radius = look.agentRadius * 0.8f;
    obstacle->height = built.agentHeight;
    // Lifted by half its height so that the capsule stands on the root's origin: 1.8 tall means a
    // centre at 0.9.
    obstacle->center = {0, built.agentHeight * 0.5f, 0};
    obstacle->SetEnabled(false);

    auto* zombie = root->AddComponent<ZOMBIE_Script>();
    // The animator's events and the death cry play on the enemy's own source.
    root->AddComponent<engine::AudioSource>();
    root->AddComponent<Sound_Event>();
    // ZombieDeathCry reads the script's state and sends its sound as a message, so it needs
    // ZOMBIE_Script and Sound_Event on this same root. A negative sound number keeps it silent.
    root->AddComponent<ZombieDeathCry>()->Sound_Index = ZombieDieSound(look);
    // Hands over the very bones that carry ragdoll bodies, in the order of the definition.
    for (const std::string& bone : built.ragdollBones) {
        zombie->Ragdoll_OJ.emplace_back(built.bones[bone]);
    }
    zombie->HP_BAR_Pos_OJ = built.barAnchor;
    zombie->Throw_Start_Pos_OJ = built.throwPoint;
    zombie->Helmet_OJ = built.helmet;
    zombie->Shield_OJ = built.shield;
    zombie->Berserk_OJ = built.berserk;
    return root;
}

}  // namespace content
