// Launcher shells and rockets: where thrust and gravity land them, and what one blast does.
#include "ProjectileFixture.h"

#include "content/effects/ProjectileTemplates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/LAUNCHER_SHELL_Script.h"
#include "gameplay/THROW_ITEM_Script.h"

#include <cmath>

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr Vector3 kMuzzle{0, 1.6f, 0};
constexpr float kThrust = GAMEPLAY_Script::Launcher_Shell_Speed;

class LauncherShellTest : public ProjectileFixture {
protected:
    LAUNCHER_SHELL_Script* Fire(SHELL_KIND_STATE kind, Vector3 at, Quaternion rotation,
                                float thrust = kThrust) {
        const std::string_view path =
            kind == SHELL_KIND_STATE::ROCKET ? content::kRocketTemplate : content::kLauncherShellTemplate;
        engine::GameObject* made = engine::Resources::Instantiate(path);
        EXPECT_NE(made, nullptr);
        auto* shell = made->GetComponent<LAUNCHER_SHELL_Script>();
        shell->Launcher_Shell_Init(kind, at, rotation, thrust);
        return shell;
    }

    // A shell dropped nose down onto the ground at the origin, so the blast centre is known.
    LAUNCHER_SHELL_Script* Drop(SHELL_KIND_STATE kind) {
        return Fire(kind, {0, 0.6f, 0}, Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
    }

    // Frames until the shell has burst and gone.
    void Land(LAUNCHER_SHELL_Script* shell, float seconds = 3) {
        engine::Ref<LAUNCHER_SHELL_Script> ref = shell;
        ASSERT_TRUE(RunUntil([&] { return !ref; }, seconds));
    }
};

// From rest, thrust along a fixed nose plus gravity is one constant acceleration, so the shell
// flies a straight line along it and meets the ground where that line does.
TEST_F(LauncherShellTest, LevelShotLandsWhereThrustAndGravityMeet) {
    BuildStage();
    RecordExplosions();
    struct Case {
        SHELL_KIND_STATE kind;
        float mass;
        float radius;
    };
    for (const Case& c : {Case{SHELL_KIND_STATE::LAUNCHER, content::kLauncherShellMass, 0.05f},
                          Case{SHELL_KIND_STATE::ROCKET, content::kRocketMass, 0.07f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        shellExplosions.clear();
        grenadeExplosions.clear();
        LAUNCHER_SHELL_Script* shell = Fire(c.kind, kMuzzle, Quaternion::identity());
        const float thrust = kThrust / c.mass;
        const float gravity = -engine::Physics::gravity().y;
        const float drop = kMuzzle.y - c.radius;
        const float expectedZ = drop * thrust / gravity;
        const float expectedTime = std::sqrt(2 * std::hypot(expectedZ, drop) / std::hypot(thrust, gravity));
        const float landingSpeed = thrust * expectedTime;
        const int startFrame = context->time.frameCount;
        Land(shell);
        const float flight = static_cast<float>(context->time.frameCount - startFrame) * kStep;
        EXPECT_NEAR(flight, expectedTime, 2 * kStep);

        // A launcher shell bursts where it is; a rocket leaves its grenade blast at the contact.
        const std::vector<engine::Ref<engine::GameObject>>& made =
            c.kind == SHELL_KIND_STATE::ROCKET ? grenadeExplosions : shellExplosions;
        ASSERT_EQ(made.size(), 1u);
        const Vector3 landed = made.front()->transform().position();
        // The contact is reported after the step that resolves it, by when the shell has skidded on
        // for up to two steps at landing speed (about a unit each).
        EXPECT_GT(landed.z, expectedZ - 0.1f);
        EXPECT_LT(landed.z, expectedZ + 2 * landingSpeed * kStep);
        EXPECT_NEAR(landed.x, 0, 1e-3);
        EXPECT_LT(landed.y, 0.2f);
        EXPECT_EQ(c.kind == SHELL_KIND_STATE::ROCKET ? shellExplosions.size() : grenadeExplosions.size(), 0u);
    }
}

// A paused game neither pushes a shell in flight nor runs down its life: it lands exactly where it
// would have without the pause.
TEST_F(LauncherShellTest, PauseInFlightChangesNothing) {
    BuildStage();
    RecordExplosions();
    // Nose up by 3 degrees: the thrust's lift is less than the shell's weight, so it still comes down.
    const Quaternion upwards = Quaternion::Euler(-3, 0, 0);
    auto landAt = [&](int pauseFrames) {
        shellExplosions.clear();
        engine::Ref<LAUNCHER_SHELL_Script> shell = Fire(SHELL_KIND_STATE::LAUNCHER, kMuzzle, upwards);
        Frames(6);
        engine::Time::SetTimeScale(0);
        Frames(pauseFrames);
        engine::Time::SetTimeScale(1);
        EXPECT_TRUE(RunUntil([&] { return !shell; }, 5));
        EXPECT_EQ(shellExplosions.size(), 1u);
        return shellExplosions.empty() ? Vector3{} : shellExplosions.front()->transform().position();
    };
    const Vector3 reference = landAt(0);
    EXPECT_GT(reference.z, 25);  // aimed up, it flies well past a level shot
    // Longer than the shell's whole life in paused frames.
    EXPECT_NEAR(Vector3::Distance(landAt(400), reference), 0, 1e-3);
}

// The thrust is an impulse per frame of game time, so after the same game time a shell is in the
// same place at any frame rate. Each frame's push comes before its steps, which puts a shell ahead
// by about thrust x (frame - step) / 2 x time; a push of one step per frame would leave it far short.
TEST_F(LauncherShellTest, FlightIsTheSameAtAnyFrameRate) {
    BuildStage();
    const float seconds = 0.5f;
    const float thrust = kThrust / content::kLauncherShellMass;
    auto positionAfter = [&](float frame) {
        // One frame at the new rate first: the launch pushes for the length of the frame it is in.
        context->time.fixedFrameTime = frame;
        Frames(1);
        LAUNCHER_SHELL_Script* shell = Fire(SHELL_KIND_STATE::LAUNCHER, {0, 20, 0}, Quaternion::identity());
        Frames(static_cast<int>(std::lround(seconds / frame)));
        const Vector3 at = shell->transform().position();
        engine::Destroy(&shell->gameObject());
        Frames(1);
        return at;
    };
    const Vector3 reference = positionAfter(kStep);
    EXPECT_NEAR(reference.z, 0.5f * thrust * seconds * seconds, 0.5f * thrust * kStep * seconds + 0.05f);
    for (float frame : {1.0f / 30, 0.05f}) {
        SCOPED_TRACE(frame);
        const Vector3 at = positionAfter(frame);
        EXPECT_NEAR(at.z, reference.z, thrust * (frame - kStep) / 2 * seconds + 0.05f);
        EXPECT_NEAR(at.y, reference.y, 0.1f);
    }
}

TEST_F(LauncherShellTest, AShellThatHitsNothingIsGoneAfterFiveSeconds) {
    BuildStage();
    RecordExplosions();
    engine::Ref<LAUNCHER_SHELL_Script> shell =
        Fire(SHELL_KIND_STATE::LAUNCHER, {0, 5, 0}, Quaternion::LookRotation(Vector3::up()), 0);
    engine::Rigidbody* body = shell->GetComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    Frames(static_cast<int>(4.9f / kStep));
    EXPECT_TRUE(shell);
    Frames(10);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(shellExplosions.empty());
}

// Radius 3 for a shell and 4 for a rocket; every enemy with a part inside takes one hit of the
// launcher's damage, however many of its parts are inside, and nothing happens to the others.
TEST_F(LauncherShellTest, BlastDamagesEachEnemyInItsRadiusOnce) {
    struct Case {
        SHELL_KIND_STATE kind;
        float x;
        bool hit;
    };
    const Case cases[] = {
        {SHELL_KIND_STATE::LAUNCHER, 1.5f, true},  {SHELL_KIND_STATE::LAUNCHER, 3.9f, false},
        {SHELL_KIND_STATE::ROCKET, 3.9f, true},    {SHELL_KIND_STATE::ROCKET, 5.5f, false},
        {SHELL_KIND_STATE::LAUNCHER, 5.5f, false},
    };
    BuildStage();
    RecordExplosions();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " at " + std::to_string(c.x));
        ZOMBIE_Script* zombie = ZombieAt(30000, {c.x, 0, 0});
        Frames(2);
        LAUNCHER_SHELL_Script* shell = Drop(c.kind);
        EXPECT_DOUBLE_EQ(shell->Blast_Radius(), c.kind == SHELL_KIND_STATE::ROCKET ? 4 : 3);
        Land(shell);
        EXPECT_FLOAT_EQ(zombie->Zombie_NOW_HP, c.hit ? 1000 - kAtk : 1000);
        // Moved off the field for the next case; its hit boxes leave with it.
        zombie->transform().SetPosition({40, 0, 40});
        Frames(2);
    }
}

TEST_F(LauncherShellTest, OneBlastMakesOneExplosionEvenWhenItTouchesTwoThings) {
    BuildStage();
    RecordExplosions();
    ZOMBIE_Script* zombie = ZombieAt(30000, {0, 0, 0.6f});
    Frames(2);
    // Dropped between the zombie's legs: its feet and the ground are touched in the same step.
    LAUNCHER_SHELL_Script* shell = Drop(SHELL_KIND_STATE::LAUNCHER);
    Land(shell);
    EXPECT_EQ(shellExplosions.size(), 1u);
    EXPECT_FLOAT_EQ(zombie->Zombie_NOW_HP, 1000 - kAtk);
}

TEST_F(LauncherShellTest, LethalBlastKillsAndShowsNoEffectOnTheBody) {
    BuildStage();
    RecordExplosions();
    ZOMBIE_Script* zombie = ZombieAt(30000, {1, 0, 0}, 5);
    Frames(2);
    Land(Drop(SHELL_KIND_STATE::LAUNCHER));
    EXPECT_FLOAT_EQ(zombie->Zombie_NOW_HP, 0);
    EXPECT_EQ(zombie->Zombie_Move_State, STATE::DIE);
    EXPECT_EQ(zombie->Ragdoll_Weapon_Kind, "LAUNCHER");
    EXPECT_EQ(shellExplosions.size(), 1u);  // its own burst only
}

TEST_F(LauncherShellTest, BarrelInTheBlastKillsEveryEnemyOnTheField) {
    BuildStage();
    RecordExplosions();
    ZOMBIE_Script* near = ZombieAt(30000, {-2, 0, 0});
    ZOMBIE_Script* far = ZombieAt(30000, {0, 0, 25});
    engine::GameObject* barrel = engine::GameObject::Create("Barrel_0");
    barrel->transform().SetPosition({2, 0, 0});
    engine::GameObject* drum = engine::GameObject::Create("Drum", &barrel->transform());
    drum->SetTag("Barrel");
    drum->transform().SetLocalPosition({0, 0.5f, 0});
    drum->AddComponent<engine::BoxCollider>(Vector3{0.6f, 1, 0.6f});
    controller->Barrel_OJ.emplace_back(barrel);
    Frames(2);
    Land(Drop(SHELL_KIND_STATE::LAUNCHER));
    EXPECT_FALSE(barrel->activeSelf());
    ASSERT_EQ(grenadeExplosions.size(), 1u);
    EXPECT_NEAR(Vector3::Distance(grenadeExplosions.front()->transform().position(), {2, 0, 0}), 0, 1e-4);
    EXPECT_FLOAT_EQ(near->Zombie_NOW_HP, 0);
    EXPECT_FLOAT_EQ(far->Zombie_NOW_HP, 0);
}

TEST_F(LauncherShellTest, UnbreakableSceneryTakesAnExplosionBesideTheShellsOwn) {
    BuildStage();
    RecordExplosions();
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->SetTag("Unbreakable");
    rock->transform().SetPosition({2, 0.5f, 0});
    rock->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
    Frames(2);
    Land(Drop(SHELL_KIND_STATE::LAUNCHER));
    ASSERT_EQ(shellExplosions.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(shellExplosions[0]->transform().position(), {2, 0.5f, 0}), 0, 1e-4);
    EXPECT_NEAR(shellExplosions[1]->transform().position().x, 0, 0.05f);
}

TEST_F(LauncherShellTest, ArmourInTheBlastTakesTheHitAndShowsASpark) {
    BuildStage();
    RecordExplosions();
    ZOMBIE_Script* zombie = ZombieAt(30000, {1.5f, 0, 0});
    engine::GameObject* helmet = engine::GameObject::Create("Test_Helmet", &zombie->transform());
    helmet->SetTag("Helmet");
    helmet->transform().SetLocalPosition({0, 1.7f, 0});
    helmet->AddComponent<engine::BoxCollider>(Vector3{0.3f, 0.2f, 0.3f});
    zombie->Helmet_HP = 25;
    Frames(2);
    Land(Drop(SHELL_KIND_STATE::LAUNCHER));
    EXPECT_FLOAT_EQ(zombie->Helmet_HP, 25 - kAtk);
    EXPECT_EQ(shellExplosions.size(), 2u);  // the spark at the helmet and the shell's own
}

TEST_F(LauncherShellTest, ThrownItemMetInFlightIsHitAndTheShellBurstsWithoutABlast) {
    BuildStage();
    RecordExplosions();
    ZOMBIE_Script* zombie = ZombieAt(30000, {1.5f, 0, 8});
    engine::GameObject* itemObject = engine::Resources::Instantiate(content::kZombieThrowTemplate);
    auto* item = itemObject->GetComponent<THROW_ITEM_Script>();
    // Where a level shell passes 8 units out: it has dropped g / a of the way, and moves about two
    // thirds of a unit per step there, more than the item's trigger is deep.
    const float y = kMuzzle.y - 8 * 9.81f / (kThrust / content::kLauncherShellMass);
    item->Thow_Item_Init({0, y, 8}, {0, y, 7}, Quaternion::identity(), 10, 25);
    controller->GamePlay_State = GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PAUSE;  // the item hangs still
    Frames(2);
    LAUNCHER_SHELL_Script* shell = Fire(SHELL_KIND_STATE::LAUNCHER, kMuzzle, Quaternion::identity());
    Land(shell);
    EXPECT_FLOAT_EQ(item->Now_HP, 25 - kAtk);
    ASSERT_EQ(shellExplosions.size(), 1u);
    EXPECT_NEAR(shellExplosions.front()->transform().position().z, 8, 0.6f);
    EXPECT_FLOAT_EQ(zombie->Zombie_NOW_HP, 1000);
}

}  // namespace
