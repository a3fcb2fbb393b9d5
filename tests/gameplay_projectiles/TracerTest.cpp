// Shot tracers: the line's two points each frame, the tail closing on the head, the end.
#include "ProjectileFixture.h"

#include "engine/render/LineRenderer.h"
#include "gameplay/LASERSHOT_Script.h"

namespace {

using engine::Vector3;

class TracerTest : public ProjectileFixture {
protected:
    LASERSHOT_Script* Tracer(Vector3 from, Vector3 to, float speed) {
        engine::GameObject* made = engine::Resources::Instantiate(content::kShotLaserTemplate);
        EXPECT_NE(made, nullptr);
        auto* tracer = made->GetComponent<LASERSHOT_Script>();
        tracer->Laser_Shot_Init(from, to, speed);
        return tracer;
    }
};

TEST_F(TracerTest, TailClosesAFifthOfTheGapEachFrameAndTheTracerEndsWithinATenth) {
    BuildStage();
    engine::Ref<LASERSHOT_Script> tracer = Tracer({0, 1, 0}, {0, 1, 10}, GAMEPLAY_Script::Shot_Laser_Speed);
    engine::LineRenderer* line = tracer->Line_Renderer.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->enabled());  // nothing drawn before the first frame

    Frames(1);
    EXPECT_TRUE(line->enabled());
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->positions[0], (Vector3{0, 1, 0}));
    EXPECT_EQ(line->positions[1], (Vector3{0, 1, 10}));
    Frames(1);
    EXPECT_NEAR(line->positions[0].z, 2, 1e-4);
    Frames(1);
    EXPECT_NEAR(line->positions[0].z, 3.6f, 1e-4);
    EXPECT_EQ(line->positions[1], (Vector3{0, 1, 10}));

    // The gap is 10 x 0.8^n after n frames: 0.115 after 20, 0.092 after 21.
    Frames(17);
    ASSERT_TRUE(tracer);
    Frames(1);
    EXPECT_FALSE(tracer);
}

TEST_F(TracerTest, SpeedIsClampedToTheWholeGap) {
    BuildStage();
    engine::Ref<LASERSHOT_Script> fast = Tracer({0, 1, 0}, {0, 1, 10}, 3);
    engine::Ref<LASERSHOT_Script> backwards = Tracer({0, 1, 0}, {0, 1, 10}, -1);
    Frames(1);
    // Drawn once at full length, then done.
    EXPECT_FALSE(fast);
    ASSERT_TRUE(backwards);
    Frames(5);
    EXPECT_EQ(backwards->Line_Pos[0], (Vector3{0, 1, 0}));
}

}  // namespace
