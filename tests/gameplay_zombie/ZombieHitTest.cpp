// Hits on ordinary zombies: stagger, berserk and its stage-wide cap, armour, both kinds of death,
// ragdoll forces, and removal three seconds after death.
#include "ZombieFixture.h"

#include "common/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

#include <set>

namespace {

class ZombieHitTest : public ZombieFixture {};

TEST_F(ZombieHitTest, NonLethalHitStaggersForOneSecond) {
    BuildStage();
    ZOMBIE_Script* walker = MakeZombie(30000);
    Frames(3);
    walker->Zombie_Move_State = STATE::STOP;  // not MOVE: no berserk draw
    walker->Zombi_Hit_Operation(10, {}, {}, false, "RIFLE", false);
    EXPECT_FLOAT_EQ(walker->Zombie_NOW_HP, 90);
    // The hit only asks for the stagger; the next frame turns WAIT_INIT into WAIT.
    EXPECT_EQ(walker->Zombie_Move_State, STATE::WAIT_INIT);
    Frames(1);
    EXPECT_EQ(walker->Zombie_Move_State, STATE::WAIT);
    ASSERT_TRUE(RunUntil([&] { return walker->Zombie_Move_State != STATE::WAIT; }, 2));
    EXPECT_EQ(walker->Zombie_Move_State, STATE::NORMAL_START);
    // The frame count runs from the start of the context, so it includes five frames that are not
    // the wait: one in BuildStage, three after the zombie was made and one entering WAIT. Hence
    // 1.0 + 0.1 = 1.1 s, give or take three frames.
    EXPECT_NEAR(static_cast<float>(context->time.frameCount) * kStep, 1.0f + 5 * kStep, 3 * kStep);
}

TEST_F(ZombieHitTest, NoMoreThanThreeBerserkAtOnceUntilOneDies) {
    BuildStage();
    std::vector<ZOMBIE_Script*> zombies;
    for (int i = 0; i < 5; ++i) {
        zombies.push_back(MakeZombie(30000));
    }
    // Hit every zombie often while it walks; about half of the hits would turn it berserk.
    auto hitAllWhileMoving = [&] {
        for (int round = 0; round < 20; ++round) {
            for (ZOMBIE_Script* z : zombies) {
                if (z->Zombie_NOW_HP > 0) {
                    // Put back each time, because a hit staggers the zombie out of MOVE and the
                    // berserk draw is made only in that state.
                    z->Zombie_Move_State = STATE::MOVE;
                    // Twenty rounds cost 20 x 0.01 = 0.2 hit points, far too little to kill, but
                    // give each zombie up to twenty draws.
                    z->Zombi_Hit_Operation(0.01f, {}, {}, false, "RIFLE", false);
                }
            }
        }
    };
    hitAllWhileMoving();
    int berserk = 0;
    ZOMBIE_Script* raged = nullptr;
    for (ZOMBIE_Script* z : zombies) {
        if (z->Berserk_Mode_Check) {
            ++berserk;
            raged = z;
        }
    }
    // With five zombies and about half of the hits drawing berserk, more than three would turn if
    // the cap did not hold.
    EXPECT_EQ(berserk, 3);
    EXPECT_EQ(controller->Berserk_Mode_Already_Count, 3);

    // A berserk zombie: doubled hit points, twice the speed, animations at speed 2.
    ASSERT_NE(raged, nullptr);
    EXPECT_NEAR(raged->Zombie_MAX_HP, 200, 1e-3);
    EXPECT_NEAR(raged->Navi_Mesh->speed, 2 * 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(raged->Zombie_Animator->GetFloat("Ani_Speed"), 2);
    EXPECT_TRUE(raged->Berserk_OJ->activeSelf());

    // The blast value kills despite the doubled hit points, and the death must hand back its place
    // under the cap.
    raged->Zombi_Hit_Operation(-100, {}, {}, false, "RIFLE", false);
    EXPECT_EQ(controller->Berserk_Mode_Already_Count, 2);
    EXPECT_FALSE(raged->Berserk_Mode_Check);
    hitAllWhileMoving();
    // The freed place is taken again by one of the living zombies, and the count stops at three
    // once more.
    EXPECT_EQ(controller->Berserk_Mode_Already_Count, 3);
}

TEST_F(ZombieHitTest, BerserkReachesItsHitMomentInHalfTheTime) {
    BuildStage();
    ZOMBIE_Script* walker = MakeZombie(30000);
    ASSERT_TRUE(RunUntil([&] { return walker->Zombie_Move_State == STATE::STOP; }, 30));
    // Set by hand, without a draw, so that the timing does not depend on chance; the animation
    // speed has to be doubled separately.
    walker->Berserk_Mode_Check = true;
    walker->Animator_Speed_Init(2);
    ASSERT_TRUE(RunUntil([&] { return walker->Atk_State == ZOMBIE_Script::ATK_STATE::ATK_START; }, 5));
    const int started = context->time.frameCount;
    ASSERT_TRUE(RunUntil([&] { return walker->Atk_State != ZOMBIE_Script::ATK_STATE::ATK_START; }, 3));
    const float seconds = static_cast<float>(context->time.frameCount - started) * kStep;
    // The trigger is seen from the frame after the one whose animation step sets it.
    EXPECT_GE(seconds, 0.5f - kStep - 1e-3f);
    EXPECT_LE(seconds, 0.5f + 3 * kStep);
}

TEST_F(ZombieHitTest, ArmourAbsorbsUntilItsOwnHitPointsAreGone) {
    BuildStage();
    struct Case {
        int kind;
        bool helmet;
        bool shield;
    };
    // Each kind with the armour it wears. Kinds without a helmet stop after the first checks;
    // 35002 has a helmet but no shield.
    for (const Case c : {Case{30000, false, false}, Case{30005, true, false}, Case{30006, true, true},
                         Case{35003, true, true}, Case{35002, true, false}}) {
        SCOPED_TRACE(c.kind);
        ZOMBIE_Script* z = MakeZombie(c.kind);
        const float full = z->Zombie_MAX_HP;
        // The reference is tested first, as a kind without this armour may have no such object.
        EXPECT_EQ(z->Helmet_OJ && z->Helmet_OJ->activeSelf(), c.helmet);
        EXPECT_EQ(z->Shield_OJ && z->Shield_OJ->activeSelf(), c.shield);
        EXPECT_FLOAT_EQ(z->Helmet_HP, c.helmet ? full : 0);
        EXPECT_FLOAT_EQ(z->Shield_HP, c.shield ? full : 0);
        if (!c.helmet) {
            continue;
        }
        // The second argument chooses the piece, 0 for the helmet and 1 for the shield. This hit
        // leaves the helmet 1 point.
        z->Helmet_Hit_Operation(full - 1, 0);
        EXPECT_TRUE(z->Helmet_OJ->activeSelf());
        EXPECT_FLOAT_EQ(z->Zombie_NOW_HP, full);
        // 5 points against the 1 left: the helmet stops at 0, not -4, and the other 4 points do
        // not pass on to the body.
        z->Helmet_Hit_Operation(5, 0);
        EXPECT_FLOAT_EQ(z->Helmet_HP, 0);
        EXPECT_FALSE(z->Helmet_OJ->activeSelf());
        z->Helmet_Hit_Operation(5, 7);  // no such armour
        if (c.shield) {
            z->Helmet_Hit_Operation(full, 1);
            EXPECT_FLOAT_EQ(z->Shield_HP, 0);
            EXPECT_FALSE(z->Shield_OJ->activeSelf());
        }
        EXPECT_FLOAT_EQ(z->Zombie_NOW_HP, full);
    }
}

TEST_F(ZombieHitTest, AnimatedDeathCountsOnceAndPlaysADieState) {
    BuildStage();
    struct Case {
        bool headShot;
        std::set<std::string> states;
        int combo;
    };
    // The order matters for the combo: the body shot leaves it at 0, then the head shot raises it
    // to 1. The die state is picked from a group, so any member of the group passes.
    for (const Case& c : {Case{false, {"die1", "die2", "die3"}, 0}, Case{true, {"die4", "die5"}, 1}}) {
        ZOMBIE_Script* z = MakeZombie(30001);
        Frames(5);
        const int kills = controller->Result_Kill_Count;
        z->Zombi_Hit_Operation(1000, {0, 1, -1}, {0, 1, 5}, c.headShot, "PISTOL", false);
        EXPECT_EQ(z->Zombie_Move_State, STATE::DIE);
        EXPECT_FLOAT_EQ(z->Zombie_NOW_HP, 0);
        EXPECT_FALSE(z->Navi_Mesh->enabled());
        EXPECT_FALSE(z->Ragdoll_Start_Check);
        EXPECT_EQ(controller->Head_Shot_Combo_Count, c.combo);
        EXPECT_EQ(controller->Result_Kill_Count, kills + 1);
        // Even a lethal head shot on a dead zombie must not count another kill.
        z->Zombi_Hit_Operation(1000, {}, {}, true, "PISTOL", false);
        EXPECT_EQ(controller->Result_Kill_Count, kills + 1);
        // The animator needs frames to move from the walk into the die state before its name is
        // read.
        Frames(2);
        EXPECT_TRUE(c.states.count(CurrentState(*z))) << CurrentState(*z);
        EXPECT_TRUE(z->Zombie_Animator->enabled());
    }
}

TEST_F(ZombieHitTest, BlastKillsWhateverTheHitPoints) {
    BuildStage();
    ZOMBIE_Script* heavy = MakeZombie(30007);
    // A million hit points against a damage of -100 shows that the value works as a mark for a
    // blast and is not subtracted.
    heavy->Zombie_NOW_HP = heavy->Zombie_MAX_HP = 1e6f;
    heavy->Zombi_Hit_Operation(-100, {}, {}, false, "GRENADE", false);
    EXPECT_EQ(heavy->Zombie_Move_State, STATE::DIE);
    EXPECT_TRUE(heavy->Ragdoll_Start_Check);
}

// The total momentum the shot gives the ragdoll along the shot: every body gets the same force for
// one physics step of 1/60 s, and joints only pass momentum between bodies.
float HorizontalMomentum(const ZOMBIE_Script& zombie) {
    float sum = 0;
    for (const auto& [name, part] : zombie.Ragdoll_Dic) {
        // Only x is summed, because the shots in the test below travel along +x.
        sum += part.Rigid_Body->mass() * part.Rigid_Body->velocity().x;
    }
    return sum;
}

TEST_F(ZombieHitTest, RagdollDeathsAreReleasedWithTheWeaponsForce) {
    BuildStage();
    // A force of 0 means that just the direction of the push is checked, not its size.
    struct Case {
        int kind;
        const char* weapon;
        bool special;
        bool ragdoll;
        float force;
    };
    // Kinds 32000, 32001 and 33000 go limp even from bullets. Kind 30000 dies by animation from a
    // pistol, but goes limp when the special flag is set or the weapon is a launcher.
    for (const Case& c : {Case{32000, "PISTOL", false, true, 500}, Case{33000, "REVOLVER", false, true, 700},
                          Case{32001, "PUMPSHOTGUN", false, true, 1200},
                          Case{32000, "RIFLE", false, true, 1000}, Case{30000, "PISTOL", false, false, 0},
                          Case{30000, "RIFLE", true, true, 0}, Case{30000, "LAUNCHER", false, true, 0}}) {
        SCOPED_TRACE(std::string(c.weapon) + " on " + std::to_string(c.kind));
        ZOMBIE_Script* z = MakeZombie(c.kind);
        Frames(3);
        // Taken before the hit, while the zombie still stands where the shot is aimed.
        const engine::Vector3 at = z->transform().position();
        // A shot along +x through the body; a blast goes off just beside it.
        z->Zombi_Hit_Operation(1000, at + engine::Vector3{-1, 1, 0}, at + engine::Vector3{0, 1, 0}, false,
                               c.weapon, c.special);
        EXPECT_EQ(z->Ragdoll_Start_Check, c.ragdoll);
        EXPECT_EQ(z->Zombie_Animator->enabled(), !c.ragdoll);
        if (!c.ragdoll) {
            continue;
        }
        // This frame releases the bodies and clears the start flag. Their speed is read only after
        // one more frame, when the physics step has acted on the force.
        Frames(1);
        EXPECT_FALSE(z->Ragdoll_Start_Check);
        ASSERT_FALSE(z->Ragdoll_Dic.empty());
        for (const auto& [name, part] : z->Ragdoll_Dic) {
            EXPECT_FALSE(part.Rigid_Body->isKinematic()) << name;
            EXPECT_EQ(part.OJ->layer(), GameLayers::Ragdoll_Die) << name;
        }
        Frames(1);
        if (c.force > 0) {
            // Force times step time times bodies: a pistol's 500 on a ragdoll of 12 parts would
            // give 500 x 12 / 60 = 100.
            const float expected = c.force * static_cast<float>(z->Ragdoll_Dic.size()) / 60.0f;
            // The feet rub on the ground in that step, which takes a little of it away.
            EXPECT_NEAR(HorizontalMomentum(*z), expected, expected * 0.15f);
        } else {
            // Explosions push outwards from the start point, which lies at -x of the body.
            EXPECT_GT(HorizontalMomentum(*z), 0);
        }
    }
}

TEST_F(ZombieHitTest, DeadZombieLeavesTheMapThreeSecondsAfterDeath) {
    BuildStage();
    ZOMBIE_Script* z = MakeZombie(30000);
    Frames(3);
    // A light hit first, because the health bar is there once the zombie has been hurt, and its
    // removal is checked as well.
    z->Zombi_Hit_Operation(20, {}, {}, false, "RIFLE", false);
    ASSERT_TRUE(z->HP_BAR_OJ);
    const engine::Ref<engine::GameObject> bar = z->HP_BAR_OJ;
    const engine::Ref<engine::GameObject> body(&z->gameObject());
    z->Zombi_Hit_Operation(1000, {}, {}, false, "RIFLE", false);
    const int id = z->Zombie_ID;
    // The two runs look at 2.9 s and then at about 3.1 s, one on each side of the three second
    // mark.
    Frames(static_cast<int>(2.9f / kStep));
    EXPECT_TRUE(controller->Zombie_Script.contains(id));
    EXPECT_TRUE(body);
    Frames(static_cast<int>(0.2f / kStep));
    EXPECT_FALSE(controller->Zombie_Script.contains(id));
    EXPECT_FALSE(body);
    EXPECT_FALSE(bar);
}

TEST_F(ZombieHitTest, StopInitFreezesOnlyAnEnabledAgent) {
    BuildStage();
    ZOMBIE_Script* z = MakeZombie(30000);
    z->Zombie_Stop_Init(true);  // agent still disabled: nothing to stop
    EXPECT_FALSE(z->Navi_Mesh->isStopped);
    // By now the agent is enabled, so the same call that did nothing before takes effect.
    Frames(3);
    z->Zombie_Stop_Init(true);
    EXPECT_TRUE(z->Navi_Mesh->isStopped);
    z->Zombie_Stop_Init(false);
    EXPECT_FALSE(z->Navi_Mesh->isStopped);
}

}  // namespace
