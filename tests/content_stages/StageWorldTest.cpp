// Every shipped layout built into a loaded scene: its objects, the baked mesh and the player's view.
#include <gtest/gtest.h>

#include <optional>

#include "StageTestFiles.h"
#include "content/stage/StageAtmosphere.h"
#include "content/stage/StageContract.h"
#include "content/stage/StageLayout.h"
#include "content/stage/StageWorldBuilder.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using content::StageContract;
using content::StageLayout;
using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// Runs once per shipped scene. SetUp parses the layout text itself and also has BuildStageWorld
// build the scene from a copy in a scratch asset root. The tests then hold the objects, navigation
// mesh and sight lines of the loaded scene against the parsed layout, so the layout is the
// expectation and the scene is the result.
class StageWorldTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::string text = stagetest::ShippedLayoutText(GetParam());
        // The builder is handed only the scene and a name, so the file must be in place and the
        // asset root set before the scene loads.
        assets.Write("112_StageFile/" + GetParam() + ".json", text);
        engine::Resources::SetAssetRoot(assets.Path());
        std::string error;
        layout = StageLayout::Parse(text, GetParam(), error);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which is why the
        // tests use the optional layout without checking it again.
        ASSERT_TRUE(layout) << error;

        // Capturing starts before the load, so errors logged while the world is built count
        // against the check at the end.
        engine::LogCapture log;
        // The callback writes to this fixture through the captured pointer, so it must not run
        // after the fixture is gone. The flag stays false if the callback never runs or the
        // builder returns nothing.
        engine::SceneManager::Register("Stage_Under_Test", [this](engine::Scene& scene) {
            built = content::BuildStageWorld(scene, GetParam()).has_value();
        });
        engine::SceneManager::LoadScene("Stage_Under_Test");
        // The scene may need some frames to become active. The limit of six keeps a load that
        // never finishes from hanging the test; the name check below then fails.
        for (int i = 0; i < 6 && engine::SceneManager::GetActiveScene().name() != "Stage_Under_Test"; ++i) {
            context.RunFrame(kFrame);
        }
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Stage_Under_Test");
        ASSERT_TRUE(built) << log.Text();
        ASSERT_EQ(log.Errors(), 0) << log.Text();
    }

    // A missing object is recorded as a failure and the origin is returned, so the test goes on.
    // ASSERT_NE would not compile here, because it can only be used in functions returning void.
    static Vector3 At(std::string_view name) {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->transform().position() : Vector3{};
    }

    // Member order matters: members are destroyed in reverse, so the context goes before the
    // directory its assets came from, and the navigation reference can only be set once the
    // context exists.
    stagetest::ScratchDir assets;
    engine::Context context;
    engine::NavigationSystem& navigation = context.System<engine::NavigationSystem>();
    std::optional<StageLayout> layout;
    bool built = false;
};

TEST_P(StageWorldTest, BuildsEveryObjectOfTheLayoutWhereItSays) {
    EXPECT_FLOAT_EQ(At(StageContract::GroundPos).y, layout->groundHeight());
    GameObject* camera = GameObject::Find(StageContract::CameraSet);
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(Vector3::Distance(camera->transform().position(), layout->camera.position), 1e-4f);
    // Looking along the post's facing, tipped down by the pitch.
    const Vector3 forward = camera->transform().forward();
    // Taking x before z gives 0 degrees along +z and 90 along +x. The result lies within -180 to
    // 180, so a facing written as 270 would compare as -90.
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * 57.29578f, layout->camera.facing, 0.01f);
    // The sign is turned because a camera tipped down has a negative forward y, while the layout's
    // pitch counts downwards as positive.
    EXPECT_NEAR(std::asin(-forward.y) * 57.29578f, layout->camera.pitch, 0.01f);

    for (const auto& point : layout->points) {
        GameObject* object = GameObject::Find(point.name);
        ASSERT_NE(object, nullptr) << point.name;
        EXPECT_LT(Vector3::Distance(object->transform().position(), point.position), 1e-4f) << point.name;
        const Vector3 facing = object->transform().forward();
        const Vector3 expected = engine::Quaternion::Euler(0, point.facing, 0) * Vector3::forward();
        // Comparing directions instead of angles avoids trouble where 360 meets 0. A dot product
        // of 0.9999 allows a little under one degree.
        EXPECT_GT(Vector3::Dot(facing, expected), 0.9999f) << point.name;
    }
    for (const auto& box : layout->boxes) {
        GameObject* object = GameObject::Find(box.name);
        ASSERT_NE(object, nullptr) << box.name;
        EXPECT_EQ(object->tag(), box.tag);
        ASSERT_NE(object->GetComponent<engine::BoxCollider>(), nullptr) << box.name;
        EXPECT_EQ(object->GetComponent<engine::BoxCollider>()->size(), box.size);
        ASSERT_NE(object->GetComponent<engine::NavMeshSource>(), nullptr) << box.name;
        EXPECT_EQ(object->GetComponent<engine::NavMeshSource>()->walkable,
                  box.kind == StageLayout::BoxKind::Floor);
        // Standing on its base: the bottom of the box is where the layout puts it.
        const Vector3 bottom = object->transform().TransformPoint({0, -box.size.y * 0.5f, 0});
        // For a box 1 high the tested point is 0.5 below the object's origin. Sending it through
        // the transform keeps the check right for turned boxes too.
        EXPECT_LT(Vector3::Distance(bottom, box.base), 1e-3f) << box.name;
    }
    // The count catches a surplus barrel, which the lookup by name below would not notice.
    ASSERT_EQ(GameObject::FindGameObjectsWithTag(StageContract::BarrelTag).size(), layout->barrels.size());
    for (const auto& barrel : layout->barrels) {
        GameObject* object = GameObject::Find(barrel.name);
        ASSERT_NE(object, nullptr) << barrel.name;
        EXPECT_NE(object->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_NE(object->GetComponent<engine::NavMeshObstacle>(), nullptr);
    }
    GameObject* root = GameObject::Find("Stage_World");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<content::StageAtmosphere>(), nullptr);
    EXPECT_EQ(root->GetComponent<content::StageAtmosphere>()->look.fog, layout->look.fog);
}

// Every barrel is shown while the scene loads, so these paths are planned round all of them: the
// worst case of the one barrel a game may show.
TEST_P(StageWorldTest, ZombiesFindTheirWayFromEveryStartPointToThePost) {
    ASSERT_TRUE(navigation.hasNavMesh());
    // A fatal assertion inside the lambda leaves only the lambda, so the remaining routes are
    // still tried after one fails.
    auto expectPath = [&](std::string_view from, std::string_view to) {
        engine::NavMeshPath path;
        const Vector3 goal = At(to);
        ASSERT_TRUE(navigation.CalculatePath(At(from), goal, path)) << from << " -> " << to;
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << from << " -> " << to;
        ASSERT_FALSE(path.corners.empty());
        // The last corner is compared as well, so a route that ends more than 0.3 away from the
        // goal fails even when it is reported complete.
        EXPECT_LT(Vector3::Distance(path.corners.back(), goal), 0.3f) << from << " -> " << to;
    };
    const std::string post = StageContract::EndPoint(0);
    for (int n : StageContract::GroundStartPoints(layout->kind)) {
        expectPath(StageContract::StartPoint(n), post);
    }
    // Bonus zombies wander from goal to goal.
    for (int n : StageContract::EndPoints(layout->kind)) {
        expectPath(post, StageContract::EndPoint(n));
    }
    if (StageContract::HasBoss(layout->kind)) {
        // The boss's route is checked in two legs, the second starting where the first ends.
        expectPath(StageContract::BossStart, StageContract::BossEnd);
        expectPath(StageContract::BossEnd, StageContract::BossMelee);
    }
}

TEST_P(StageWorldTest, SkyPointsHangOverGroundTheFallingZombieCanWalkOn) {
    for (int n : StageContract::SkyStartPoints(layout->kind)) {
        const Vector3 sky = At(StageContract::StartPoint(n));
        const float height = sky.y - layout->groundHeight();
        EXPECT_GE(height, 8.0f);
        EXPECT_LE(height, 12.0f);
        // The fall ends straight below at ground level, where the agent is switched on again.
        engine::NavMeshHit hit;
        // The search reaches 0.3 around the landing point, so a hole in the mesh there fails. The
        // height check below is tighter: a surface 0.25 above the ground would be found but
        // refused.
        ASSERT_TRUE(navigation.SamplePosition({sky.x, layout->groundHeight(), sky.z}, hit, 0.3f)) << n;
        EXPECT_NEAR(hit.position.y, layout->groundHeight(), 0.2f) << n;
        engine::NavMeshPath path;
        // The route starts from the point found on the mesh, not from the raw point below the sky.
        ASSERT_TRUE(navigation.CalculatePath(hit.position, At(StageContract::EndPoint(0)), path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << n;
    }
}

TEST_P(StageWorldTest, ThePlayerSeesEveryBarrelAndTheBossThrowingPoint) {
    const Vector3 eye = At(StageContract::CameraSet);
    for (const auto& barrel : layout->barrels) {
        GameObject* object = GameObject::Find(barrel.name);
        ASSERT_NE(object, nullptr);
        auto hit = engine::Physics::Linecast(eye, object->transform().position());
        ASSERT_TRUE(hit) << barrel.name;
        // The first thing on the line must be the barrel itself, so neither a box nor another
        // barrel may stand in front of it.
        EXPECT_EQ(hit->collider->gameObject().name(), barrel.name) << "hidden behind";
    }
    if (StageContract::HasBoss(layout->kind)) {
        // The boss's chest at its throwing point.
        const Vector3 chest = At(StageContract::BossEnd) + Vector3{0, 1.5f, 0};
        auto hit = engine::Physics::Linecast(eye, chest);
        // GoogleTest evaluates the message only when the check fails, and then there is a hit to
        // read the name from.
        EXPECT_FALSE(hit) << "hidden behind " << hit->collider->gameObject().name();
    }
}

// The scene name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, StageWorldTest, ::testing::ValuesIn(StageContract::Scenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
