// The module's own query path held against Bullet's world queries, and the shots Bullet gets wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Mesh.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// Bullet's convex ray test stops once the ray is within a centimetre of a shape, so it reports
// rays that pass that close and places a hit up to a centimetre (measured along the surface
// normal) short of the surface; the exact path does neither. Where the two may disagree is bounded
// by these.
constexpr float kGraze = 0.03f;
constexpr float kSurfaceGap = 0.012f;

struct Ray {
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
};

bool Contains(const std::vector<RaycastHit>& hits, const Collider* collider) {
    return std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == collider; });
}

bool Contains(const std::vector<Collider*>& found, const Collider* collider) {
    return std::find(found.begin(), found.end(), collider) != found.end();
}

std::shared_ptr<Mesh> Tetrahedron() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1.5f, 0, 0}, {0, 1.5f, 0}, {0, 0, 1.5f}};
    mesh->triangles = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    return mesh;
}

std::shared_ptr<Mesh> Ramp() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-2, 0, -2}, {-2, 1, 2}, {2, 1, 2}, {2, 0, -2}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

class SceneQueryTest : public PhysicsTest {
protected:
    void UseBullet(bool on) { context.System<PhysicsWorld>().impl().bulletQueries = on; }

    std::vector<RaycastHit> All(bool bullet, const Ray& ray, Vector3 shift = Vector3::zero()) {
        UseBullet(bullet);
        auto hits =
            Physics::RaycastAll(ray.origin + shift, ray.direction, ray.maxDistance, ray.mask, ray.triggers);
        UseBullet(false);
        return hits;
    }

    std::vector<Collider*> Overlap(bool bullet, Vector3 center, float radius, int mask) {
        UseBullet(bullet);
        auto found = Physics::OverlapSphere(center, radius, mask);
        UseBullet(false);
        return found;
    }

    // Whether the path also hits the collider with the ray moved sideways by kGraze every way: a
    // hit that is not near an edge, where both paths must agree.
    bool ClearlyHit(bool bullet, const Ray& ray, const Collider* collider) {
        const Vector3 side =
            Vector3::Cross(ray.direction,
                           std::fabs(ray.direction.y) < 0.9f ? Vector3::up() : Vector3::right())
                .normalized();
        const Vector3 other = Vector3::Cross(ray.direction, side).normalized();
        for (Vector3 shift : {side, -side, other, -other}) {
            if (!Contains(All(bullet, ray, shift * kGraze), collider)) {
                return false;
            }
        }
        return true;
    }

    // Scenery of every shape kind the module builds, and a crowd of kinematic zombies whose root
    // carries a capsule and a box (one compound) and whose head is a sphere on its own layer.
    void BuildStage() {
        RandomGenerator random(11);
        Ground();
        const auto place = [&](GameObject* object) {
            object->transform().SetPosition(
                {random.Range(-14.0f, 14.0f), random.Range(0.0f, 3.0f), random.Range(-14.0f, 14.0f)});
            object->transform().SetEulerAngles(
                {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        };
        for (int i = 0; i < 20; ++i) {
            // Down to 4 cm thin, where the box's collision margin shrinks with it.
            GameObject* prop =
                Box("Prop" + std::to_string(i), {},
                    {random.Range(0.04f, 4.0f), random.Range(0.04f, 3.0f), random.Range(0.3f, 2.0f)});
            place(prop);
        }
        for (int i = 0; i < 8; ++i) {
            GameObject* ball = Sphere("Ball" + std::to_string(i), {}, random.Range(0.1f, 1.5f));
            place(ball);
            ball->GetComponent<SphereCollider>()->SetIsTrigger(i % 3 == 0);
        }
        for (int i = 0; i < 6; ++i) {
            GameObject* pipe = GameObject::Create("Pipe" + std::to_string(i));
            place(pipe);
            pipe->AddComponent<CapsuleCollider>(random.Range(0.1f, 0.6f), random.Range(0.5f, 4.0f),
                                                static_cast<CapsuleCollider::Direction>(i % 3));
        }
        GameObject* rock = GameObject::Create("Rock");
        place(rock);
        rock->AddComponent<MeshCollider>(Tetrahedron())->SetConvex(true);
        GameObject* ramp = GameObject::Create("Ramp");
        ramp->transform().SetPosition({5, 0, -5});
        ramp->AddComponent<MeshCollider>(Ramp());
        // A compound with a hull child goes to Bullet whole.
        GameObject* cart = Box("Cart", {-5, 0.5f, 5}, {2, 1, 1});
        cart->AddComponent<MeshCollider>(Tetrahedron())->SetConvex(true);
        cart->AddComponent<Rigidbody>()->SetIsKinematic(true);

        for (int i = 0; i < 12; ++i) {
            GameObject* zombie = GameObject::Create("Zombie" + std::to_string(i));
            zombie->transform().SetPosition({random.Range(-12.0f, 12.0f), 0, random.Range(-12.0f, 12.0f)});
            zombie->AddComponent<CapsuleCollider>(0.35f, 1.7f)->SetCenter({0, 0.85f, 0});
            zombie->AddComponent<BoxCollider>(Vector3{0.8f, 0.3f, 0.3f})->SetCenter({0, 1.2f, 0.2f});
            zombie->AddComponent<Rigidbody>()->SetIsKinematic(true);
            GameObject* head = GameObject::Create("Head" + std::to_string(i), &zombie->transform());
            head->transform().SetLocalPosition({0, 1.75f, 0});
            head->SetLayer(9);
            head->AddComponent<SphereCollider>(0.2f);
            zombies.push_back(zombie);
        }
        Run(1);
    }

    std::vector<GameObject*> zombies;
};

TEST_F(SceneQueryTest, RaysAndOverlapsMatchBulletsOwnQueriesOverAMovingCrowd) {
    BuildStage();
    RandomGenerator random(5);
    const int masks[] = {Physics::kAllLayers, 1 << 9, ~(1 << 9)};
    int agreed = 0;
    for (int frame = 0; frame < 6; ++frame) {
        for (size_t i = 0; i < zombies.size(); ++i) {
            zombies[i]->transform().Translate({0.3f * std::sin(static_cast<float>(frame + i)), 0, -0.25f},
                                              Space::World);
            zombies[i]->transform().Rotate({0, 20, 0});
        }
        Run(1);
        if (frame % 2 == 1) {
            // Moved again and synced without a step: the sync, not the step, re-boxes them.
            for (GameObject* zombie : zombies) {
                zombie->transform().Translate({0.05f, 0, 0.05f}, Space::World);
            }
            Physics::SyncTransforms();
        }
        for (int r = 0; r < 120; ++r) {
            const Ray ray{
                {random.Range(-15.0f, 15.0f), random.Range(0.1f, 3.0f), random.Range(-15.0f, 15.0f)},
                Vector3{random.Range(-1.0f, 1.0f), random.Range(-0.5f, 0.3f), random.Range(-1.0f, 1.0f)}
                    .normalized(),
                40.0f,
                masks[r % 3],
                r % 2 == 0 ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore};
            SCOPED_TRACE("frame " + std::to_string(frame) + " ray " + std::to_string(r));
            const auto fast = All(false, ray);
            const auto reference = All(true, ray);
            for (const RaycastHit& hit : fast) {
                const auto same = std::find_if(reference.begin(), reference.end(), [&](const RaycastHit& h) {
                    return h.collider == hit.collider;
                });
                if (same == reference.end()) {
                    EXPECT_FALSE(ClearlyHit(false, ray, hit.collider))
                        << hit.collider->gameObject().name() << " is missing from Bullet's answer";
                    continue;
                }
                ++agreed;
                const float gap = std::fabs(hit.distance - same->distance) *
                                  std::fabs(Vector3::Dot(ray.direction, hit.normal));
                EXPECT_LE(gap, kSurfaceGap) << hit.collider->gameObject().name();
                EXPECT_GT(Vector3::Dot(hit.normal, same->normal), 0.9f) << hit.collider->gameObject().name();
            }
            for (const RaycastHit& hit : reference) {
                if (!Contains(fast, hit.collider)) {
                    EXPECT_FALSE(ClearlyHit(true, ray, hit.collider))
                        << hit.collider->gameObject().name() << " is missing from the fast answer";
                }
            }
            // The nearest-hit query prunes as it goes; it must still find the through shot's first.
            const auto nearest =
                Physics::Raycast(ray.origin, ray.direction, ray.maxDistance, ray.mask, ray.triggers);
            ASSERT_EQ(nearest.has_value(), !fast.empty());
            if (nearest) {
                EXPECT_EQ(nearest->distance, fast.front().distance);
                EXPECT_EQ(nearest->collider, fast.front().collider);
            }
        }
        for (int s = 0; s < 30; ++s) {
            const Vector3 center{random.Range(-15.0f, 15.0f), random.Range(-0.5f, 3.0f),
                                 random.Range(-15.0f, 15.0f)};
            const float radius = random.Range(0.1f, 4.0f);
            const int mask = masks[s % 3];
            SCOPED_TRACE("frame " + std::to_string(frame) + " sphere " + std::to_string(s));
            const auto fast = Overlap(false, center, radius, mask);
            const auto reference = Overlap(true, center, radius, mask);
            // Closest-point tests agree to far better than a millimetre; only a collider that just
            // touches may fall on either side.
            for (Collider* collider : Overlap(true, center, radius - 0.001f, mask)) {
                EXPECT_TRUE(Contains(fast, collider)) << collider->gameObject().name();
            }
            for (Collider* collider : Overlap(false, center, radius - 0.001f, mask)) {
                EXPECT_TRUE(Contains(reference, collider)) << collider->gameObject().name();
            }
            agreed += static_cast<int>(fast.size());
        }
    }
    // The stage is dense enough for hundreds of hits and touches to be compared.
    EXPECT_GT(agreed, 500);
}

TEST_F(SceneQueryTest, ShotsPastACrateMissItAtAnyLength) {
    // Long rays are where Bullet's iterative ray test loses its footing: for shots that pass
    // above this crate it reported a hit on it tens of metres (1 km ray) or kilometres (unlimited
    // ray) beyond it.
    GameObject* crate = Box("Crate", {2, 1.08f, 14}, {5, 2.17f, 1.7f});
    crate->transform().SetEulerAngles({0, 210.35f, 0});
    const Vector3 post{0, 1.6f, 0};

    struct Case {
        Vector3 direction;
        float maxDistance;
        bool hits;
    };
    const Case cases[] = {
        {{-0.0303f, 0.0464f, 0.9985f}, Mathf::Infinity, false},
        {{0.1982f, 0.0455f, 0.9791f}, Mathf::Infinity, false},
        {{0.1982f, 0.0455f, 0.9791f}, 1000.0f, false},
        {{0.1982f, 0.0455f, 0.9791f}, 60.0f, false},
        // Aimed at the crate, at any length.
        {{0.1f, -0.02f, 1.0f}, Mathf::Infinity, true},
        {{0.1f, -0.02f, 1.0f}, 60.0f, true},
    };
    for (const Case& c : cases) {
        const auto hit = Physics::Raycast(post, c.direction, c.maxDistance);
        EXPECT_EQ(hit.has_value(), c.hits)
            << "direction " << c.direction.x << " " << c.direction.y << " length " << c.maxDistance;
        if (hit && c.hits) {
            EXPECT_LT(hit->distance, 15.0f);
        }
        EXPECT_EQ(Physics::RaycastAll(post, c.direction, c.maxDistance).size(), c.hits ? 1u : 0u);
    }
}

TEST_F(SceneQueryTest, EdgesAreWhereTheShapesAre) {
    // Rays 5 mm either side of each shape's silhouette, and a blast just touching each.
    Box("Crate", {0, 0, 10}, {2, 2, 2});
    Sphere("Ball", {10, 0, 10}, 1.0f);
    GameObject* pipe = GameObject::Create("Pipe");
    pipe->transform().SetPosition({20, 0, 10});
    pipe->AddComponent<CapsuleCollider>(0.5f, 3.0f);

    struct Case {
        Vector3 origin;
        const char* hit;  // null: nothing
        float distance;
    };
    const Case cases[] = {
        {{0, 0.995f, 0}, "Crate", 9.0f},
        {{0, 1.005f, 0}, nullptr, 0},
        {{0.995f, 0, 0}, "Crate", 9.0f},
        {{10, 0.995f, 0}, "Ball", 10.0f - std::sqrt(1.0f - 0.995f * 0.995f)},
        {{10, 1.005f, 0}, nullptr, 0},
        {{20.495f, 0, 0}, "Pipe", 10.0f - std::sqrt(0.25f - 0.495f * 0.495f)},
        {{20.505f, 0, 0}, nullptr, 0},
        {{20, 1.0f + 0.495f, 0}, "Pipe", 10.0f - std::sqrt(0.25f - 0.495f * 0.495f)},
        {{20, 1.0f + 0.505f, 0}, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto hit = Physics::Raycast(c.origin, Vector3::forward());
        if (c.hit == nullptr) {
            EXPECT_FALSE(hit.has_value()) << "from " << c.origin.x << " " << c.origin.y;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << "from " << c.origin.x << " " << c.origin.y;
        EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.hit;
        EXPECT_NEAR(hit->normal.magnitude(), 1.0f, 1e-5f);
        EXPECT_LT(hit->normal.z, 0.0f) << "the normal faces back along the ray";
    }

    struct Blast {
        Vector3 center;
        float radius;
        const char* touches;  // null: nothing
    };
    const Blast blasts[] = {
        {{0, 0, 8.5f}, 0.495f, nullptr},   {{0, 0, 8.5f}, 0.505f, "Crate"},
        {{10, 0, 7.5f}, 1.495f, nullptr},  {{10, 0, 7.5f}, 1.505f, "Ball"},
        {{20, 2.5f, 10}, 0.995f, nullptr}, {{20, 2.5f, 10}, 1.005f, "Pipe"},
        {{21.5f, 0, 10}, 0.995f, nullptr}, {{21.5f, 0, 10}, 1.005f, "Pipe"},
    };
    for (const Blast& b : blasts) {
        const auto found = Physics::OverlapSphere(b.center, b.radius);
        if (b.touches == nullptr) {
            EXPECT_TRUE(found.empty()) << "radius " << b.radius;
        } else {
            ASSERT_EQ(found.size(), 1u) << "radius " << b.radius;
            EXPECT_EQ(found[0]->gameObject().name(), b.touches);
        }
    }
}

TEST_F(SceneQueryTest, BodiesMovedAndSyncedAreFoundWhereTheyNowAre) {
    // A kinematic zombie with a carried head, and a dynamic crate, each moved 5 m aside by game
    // code between steps.
    GameObject* zombie = Box("Zombie", {0, 0, 10});
    zombie->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* head = GameObject::Create("Head", &zombie->transform());
    head->transform().SetLocalPosition({0, 1, 0});
    head->AddComponent<SphereCollider>(0.3f);
    GameObject* crate = Box("Crate", {0, 0, -10});
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    Run(1);

    for (const bool autoSync : {false, true}) {
        SCOPED_TRACE(autoSync ? "automatic sync" : "explicit sync");
        const float x = autoSync ? 0.0f : 5.0f;
        zombie->transform().SetPosition({x, 0, 10});
        crate->transform().SetPosition({x, 0, -10});
        Physics::SetAutoSyncTransforms(autoSync);
        if (!autoSync) {
            Physics::SyncTransforms();
        }
        const auto body = Physics::Raycast({x, 0, 0}, Vector3::forward());
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->collider->gameObject().name(), "Zombie");
        EXPECT_NEAR(body->distance, 9.5f, 1e-4f);
        const auto top = Physics::Raycast({x, 1, 0}, Vector3::forward());
        ASSERT_TRUE(top.has_value());
        EXPECT_EQ(top->collider->gameObject().name(), "Head");
        const auto behind = Physics::Raycast({x, 0, 0}, Vector3::back());
        ASSERT_TRUE(behind.has_value());
        EXPECT_EQ(behind->collider->gameObject().name(), "Crate");
        EXPECT_FALSE(Physics::Raycast({5 - x, 0, 0}, Vector3::forward()).has_value())
            << "nothing at the old place";

        const auto blast = Physics::OverlapSphere({x, 0.5f, 10}, 0.8f);
        EXPECT_EQ(blast.size(), 2u) << "the zombie and its head";
        EXPECT_EQ(Physics::OverlapSphere({x, 0, -10}, 0.6f).size(), 1u);
    }
}

}  // namespace
