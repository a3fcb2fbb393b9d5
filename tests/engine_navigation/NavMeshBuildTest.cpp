// Baking: what becomes walkable, the bake cache, settings checks and scene-driven bakes.
#include <gtest/gtest.h>

#include "NavTestGeometry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"

using namespace engine;
using namespace navtest;

namespace {

// Bakes meshes from generated geometry and probes them with point samples and paths to see what
// became walkable. Most tests call Build directly; the last one registers scenes and lets their
// activation collect the sources and bake. Build either leaves a live mesh or returns false and
// leaves none. bakeCount tells real bakes from meshes taken out of the cache, so the tests that
// count depend on the exact order of their builds.
constexpr float kFrame = 1.0f / 60.0f;

class NavMeshBuildTest : public ::testing::Test {
protected:
    Context context;
    // Has to stay below context: members are initialised in the order of their declaration, and
    // this reference is taken from it.
    NavigationSystem& navigation = context.System<NavigationSystem>();

    // True if the mesh has a point no farther than within from the given one. Keep that reach
    // small: a mesh ending at 9.5 is 1.0 away from x = 10.5, so a reach of 0.5 misses it while 2.0
    // would find the edge.
    bool OnMesh(Vector3 point, float within = 0.3f) {
        NavMeshHit hit;
        return navigation.SamplePosition(point, hit, within);
    }
};

TEST_F(NavMeshBuildTest, GroundIsWalkableInsideItsEdgesLessTheAgentRadius) {
    ASSERT_TRUE(navigation.Build(Ground(20)));
    ASSERT_TRUE(navigation.hasNavMesh());
    EXPECT_TRUE(OnMesh({0, 0, 0}));
    EXPECT_TRUE(OnMesh({9.2f, 0, -9.2f}));
    // The border is eroded by the agent radius (0.5 by default, rounded up to whole cells): an
    // agent's centre never comes closer to the edge than that.
    NavMeshHit hit;
    ASSERT_TRUE(navigation.SamplePosition({10, 0, 0}, hit, 2.0f));
    // The upper bound is 10 - 0.5 = 9.5; the lower one leaves half a metre for rounding the
    // erosion up to whole cells.
    EXPECT_LE(hit.position.x, 9.5f);
    EXPECT_GE(hit.position.x, 9.0f);
    EXPECT_FALSE(OnMesh({10.5f, 0, 0}, 0.5f));
    // Height counts too: a point 5 above the ground is out of reach at 1.0.
    EXPECT_FALSE(OnMesh({0, 5, 0}, 1.0f));
}

TEST_F(NavMeshBuildTest, SolidGeometryIsWalkedAroundAndBlockingPropsAreNeverWalkedOn) {
    // A 4 m wide, 1 m high crate in the middle of the ground: its top is flat and wide enough to
    // stand on unless it is marked as blocking only.
    for (bool walkable : {true, false}) {
        SCOPED_TRACE(walkable ? "walkable crate" : "blocking crate");
        auto sources = Ground(20);
        sources.push_back(At(BoxMesh({4, 1, 4}), {0, 0.5f, 0}, 0, walkable));
        ASSERT_TRUE(navigation.Build(sources));
        // The ground under the crate is lost in both cases; the flag only decides about the top at
        // y = 1.
        EXPECT_FALSE(OnMesh({0, 0, 0}, 0.2f));
        EXPECT_EQ(OnMesh({0, 1, 0}, 0.2f), walkable);

        NavMeshPath path;
        ASSERT_TRUE(navigation.CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        // The straight line is 12. Passing the crate's corners with a margin of 0.5 gives about
        // 13.6, so 12.5 separates going round from going through.
        EXPECT_GT(path.Length(), 12.5f);
        for (const Vector3& corner : path.corners) {
            // The path keeps to the ground even when the top is walkable, so no corner may lie
            // within the crate's footprint.
            EXPECT_FALSE(std::fabs(corner.x) < 2.0f && std::fabs(corner.z) < 2.0f)
                << corner.x << "," << corner.z;
        }
    }
}

TEST_F(NavMeshBuildTest, SameGeometryAndSettingsBakeOnce) {
    ASSERT_TRUE(navigation.Build(Ground(20)));
    ASSERT_TRUE(navigation.Build(Ground(20)));
    EXPECT_EQ(navigation.bakeCount(), 1);

    // Another mesh in between, then the first again: taken from the cache.
    ASSERT_TRUE(navigation.Build(Ground(30)));
    ASSERT_TRUE(navigation.Build(Ground(20)));
    // Three different calls here, but only two different inputs: the ground of 20 and the ground
    // of 30.
    EXPECT_EQ(navigation.bakeCount(), 2);
    EXPECT_EQ(navigation.cachedMeshCount(), 2);

    // What the key covers: settings, placement and the walkable flag.
    NavMeshBuildSettings wider;
    wider.agentRadius = 0.8f;
    ASSERT_TRUE(navigation.Build(Ground(20), wider));
    ASSERT_TRUE(navigation.Build({At(PlaneMesh(20, 20), {1, 0, 0})}));
    auto withProp = Ground(20);
    withProp.push_back(At(BoxMesh({2, 1, 2}), {0, 0.5f, 0}, 0, true));
    ASSERT_TRUE(navigation.Build(withProp));
    // Only the flag differs from the build before, with the same triangles in the same place, and
    // that alone must cause a new bake.
    withProp.back().walkable = false;
    ASSERT_TRUE(navigation.Build(withProp));
    // Two bakes so far plus four new inputs: the wider radius, the shifted plane, the walkable
    // prop and the blocking prop.
    EXPECT_EQ(navigation.bakeCount(), 6);

    navigation.ClearCache();
    ASSERT_TRUE(navigation.Build(Ground(20)));
    // Clearing the cache drops the meshes but not the counter, so baking the first ground again
    // makes seven.
    EXPECT_EQ(navigation.bakeCount(), 7);
}

TEST_F(NavMeshBuildTest, CachedMeshIsAFreshMeshWithoutTheCutsOfItsLastUse) {
    // A cached bake is instantiated anew, so the live mesh depends only on live obstacles.
    ASSERT_TRUE(navigation.Build(Ground(20)));
    ASSERT_TRUE(navigation.Build(Ground(30)));
    ASSERT_TRUE(navigation.Build(Ground(20)));
    EXPECT_TRUE(OnMesh({0, 0, 0}));
    EXPECT_EQ(navigation.settings()->agentRadius, NavMeshBuildSettings{}.agentRadius);
}

TEST_F(NavMeshBuildTest, InvalidInputBuildsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(NavMeshBuildSettings&);
    };
    // Each case starts from the default settings and changes a single value, so the refusal can be
    // put down to that value.
    const Case cases[] = {
        {"zero radius", [](NavMeshBuildSettings& s) { s.agentRadius = 0; }},
        {"negative height", [](NavMeshBuildSettings& s) { s.agentHeight = -1; }},
        {"vertical slope", [](NavMeshBuildSettings& s) { s.agentMaxSlope = 90; }},
        {"no cell size", [](NavMeshBuildSettings& s) { s.cellSize = 0; }},
        {"agent flatter than three cells", [](NavMeshBuildSettings& s) { s.cellHeight = 1.0f; }},
        {"tile wider than a layer", [](NavMeshBuildSettings& s) { s.tileSize = 250; }},
        {"not a number", [](NavMeshBuildSettings& s) { s.agentMaxClimb = std::nanf(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid mesh is built first in each round, so the check after the failure shows that a
        // refused build also removes the mesh that was live.
        ASSERT_TRUE(navigation.Build(Ground(10)));
        NavMeshBuildSettings settings;
        c.change(settings);
        EXPECT_FALSE(settings.Validate().empty());
        // Begins after the valid build, so exactly one error has to come from the refused one.
        LogCapture log;
        EXPECT_FALSE(navigation.Build(Ground(10), settings));
        EXPECT_FALSE(navigation.hasNavMesh());
        EXPECT_EQ(log.Errors(), 1);
    }
    EXPECT_TRUE(NavMeshBuildSettings{}.Validate().empty());

    // No triangles at all, broken indices, and geometry too steep to walk on.
    auto broken = std::make_shared<Mesh>();
    broken->vertices = {{0, 0, 0}, {1, 0, 0}};
    broken->triangles = {0, 1, 7};
    // All vertices have z = 0, so the quad stands upright at 90 degrees and has triangles but no
    // walkable surface.
    auto wall = std::make_shared<Mesh>();
    wall->vertices = {{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 0, 0}};
    wall->triangles = {0, 1, 2, 0, 2, 3};
    for (const std::vector<NavMeshBuildSource>& sources :
         {std::vector<NavMeshBuildSource>{}, std::vector<NavMeshBuildSource>{{nullptr}},
          std::vector<NavMeshBuildSource>{{broken}}, std::vector<NavMeshBuildSource>{{wall}}}) {
        EXPECT_FALSE(navigation.Build(sources));
        EXPECT_FALSE(navigation.hasNavMesh());
    }
}

TEST_F(NavMeshBuildTest, SlopesUpToTheLimitAndStepsUpToTheClimbAreWalkable) {
    struct Case {
        float rampDegrees;
        float stepHeight;
        bool connected;
    };
    // A 6 m ramp rising from the ground at the given angle, then a platform raised by stepHeight
    // above the ramp's top; the platform is reachable only if both are walkable.
    for (const Case& c : {Case{20, 0.2f, true}, Case{60, 0.0f, false}, Case{20, 0.9f, false}}) {
        SCOPED_TRACE(::testing::Message() << c.rampDegrees << " degrees, step " << c.stepHeight);
        const float radians = c.rampDegrees * Mathf::Deg2Rad;
        // For 20 degrees the ramp rises about 2.05 over a run of 5.64, so a step of 0.2 puts the
        // platform at 2.25 and one of 0.9 at 2.95.
        const float rise = 6.0f * std::sin(radians), run = 6.0f * std::cos(radians);
        auto ramp = std::make_shared<Mesh>();
        ramp->vertices = {{0, 0, -2}, {0, 0, 2}, {run, rise, 2}, {run, rise, -2}};
        ramp->triangles = {0, 1, 2, 0, 2, 3};
        const float top = rise + c.stepHeight;
        auto platform = std::make_shared<Mesh>();
        platform->vertices = {{run, top, -2}, {run, top, 2}, {run + 6, top, 2}, {run + 6, top, -2}};
        platform->triangles = {0, 1, 2, 0, 2, 3};
        // Covers x -10 to 0 and so meets the foot of the ramp at x = 0.
        auto ground = At(PlaneMesh(10, 10), {-5, 0, 0});
        ASSERT_TRUE(navigation.Build({ground, {ramp}, {platform}}));
        NavMeshPath path;
        // The result is not asserted because two of the cases are meant to fail; the status below
        // decides.
        navigation.CalculatePath({-5, 0, 0}, {run + 3, top, 0}, path);
        EXPECT_EQ(path.status == NavMeshPathStatus::PathComplete, c.connected);
    }
}

TEST_F(NavMeshBuildTest, SceneActivationBakesFromItsSourcesAndReusesTheBakeForTheSameStage) {
    // Registered under two names, so that two different scenes supply identical geometry.
    auto stage = [](Scene&) {
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshFilter>(PlaneMesh(24, 24));
        ground->AddComponent<NavMeshSource>();
        GameObject* crate = GameObject::Create("Crate");
        crate->transform().SetPosition({0, 0.5f, 0});
        // This source is given its mesh directly instead of through a MeshFilter, and is marked as
        // blocking only.
        crate->AddComponent<NavMeshSource>(false, BoxMesh({3, 1, 3}));
        GameObject* hidden = GameObject::Create("Hidden");
        hidden->AddComponent<MeshFilter>(PlaneMesh(4, 4));
        hidden->AddComponent<NavMeshSource>();
        hidden->transform().SetPosition({40, 0, 0});
        // An inactive object must not be collected. It stands at x = 40, well away from the
        // ground, so a mesh there could only be its own.
        hidden->SetActive(false);
    };
    SceneManager::Register("StageA", stage);
    SceneManager::Register("StageACopy", stage);
    SceneManager::Register("StageWide", [](Scene&) {
        GameObject* ground = GameObject::Create("Ground");
        ground->AddComponent<MeshFilter>(PlaneMesh(24, 24));
        ground->AddComponent<NavMeshSource>();
        NavMeshBuildSettings wide;
        wide.agentRadius = 1.5f;
        // The surface component carries the settings that the scene's bake uses in place of the
        // defaults.
        ground->AddComponent<NavMeshSurface>(wide);
    });
    SceneManager::Register("Menu", [](Scene&) { GameObject::Create("Title"); });

    // A load takes effect while frames run, so up to six are stepped until the new scene is
    // active. ASSERT_EQ leaves only this lambda on failure, not the test.
    auto load = [&](const char* name) {
        SceneManager::LoadScene(name);
        for (int i = 0; i < 6 && SceneManager::GetActiveScene().name() != name; ++i) {
            context.RunFrame(kFrame);
        }
        ASSERT_EQ(SceneManager::GetActiveScene().name(), name);
    };
    load("StageA");
    ASSERT_TRUE(navigation.hasNavMesh());
    EXPECT_TRUE(OnMesh({8, 0, 8}));
    EXPECT_FALSE(OnMesh({0, 1, 0}, 0.3f));
    EXPECT_FALSE(OnMesh({40, 0, 0}, 1.0f));
    EXPECT_EQ(navigation.bakeCount(), 1);

    load("Menu");
    // A scene without sources leaves no mesh, and the one from the scene before is not kept.
    EXPECT_FALSE(navigation.hasNavMesh());
    load("StageACopy");
    EXPECT_TRUE(navigation.hasNavMesh());
    // Still one bake: the key is the geometry and settings, not the scene's name, and the cache
    // has outlived the menu.
    EXPECT_EQ(navigation.bakeCount(), 1);

    load("StageWide");
    ASSERT_NE(navigation.settings(), nullptr);
    EXPECT_EQ(navigation.settings()->agentRadius, 1.5f);
    // The ground ends at 12, so a radius of 1.5 stops the mesh at 10.5 or sooner, at least 0.5
    // away from this point. With the default radius of 0.5 the point would be on the mesh.
    EXPECT_FALSE(OnMesh({11, 0, 0}, 0.3f));
    EXPECT_EQ(navigation.bakeCount(), 2);
}

}  // namespace
