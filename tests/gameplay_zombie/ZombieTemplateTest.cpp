// Every registered enemy template has what its scripts look up, and the hit-point bar rules.
#include "ZombieFixture.h"

#include "common/GameLayers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ANIMATOR_Script.h"

namespace {

// Runs the enemy table and its templates against what the scripts look up, then checks when the
// hit-point bar is shown. The class adds nothing to the fixture: a test calls BuildStage first,
// gets its enemy from MakeZombie, and steps time with Frames when the result depends on an update.
// The table test reads a freshly made enemy without stepping. The bar test moves one zombie about
// in front of playCamera, and the last test hands IsInView ready-made screen points.
class ZombieTemplateTest : public ZombieFixture {};

// Passes true to the component search and stops at the first collider whose own object is on the
// layer, so one match anywhere below the root is enough. A root without colliders gives false.
bool HasLayerCollider(const engine::GameObject& root, int layer) {
    for (engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>(true)) {
        if (collider->gameObject().layer() == layer) {
            return true;
        }
    }
    return false;
}

TEST_F(ZombieTemplateTest, EveryKindOfTheTableHasACompleteTemplate) {
    BuildStage();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(ALLDATA::ZOMBIE_DATA.empty());
    for (const auto& [kind, data] : ALLDATA::ZOMBIE_DATA) {
        // Names the kind in failure messages. An ASSERT that fails inside the loop ends the whole
        // test, so later kinds then go unchecked.
        SCOPED_TRACE(kind);
        ASSERT_TRUE(engine::Resources::HasTemplate(content::ZombieTemplatePath(kind)));
        // Kinds with OJ_Type 2 are made with Boss_Wave, the rest with 0. The same field decides
        // below whether a bar object is expected.
        ZOMBIE_Script* z = MakeZombie(kind, data.OJ_Type == 2 ? ZOMBIE_Script::Boss_Wave : 0);
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(z->Zombie_Animator);
        ASSERT_TRUE(z->Navi_Mesh);
        EXPECT_TRUE(z->HP_BAR_Pos_OJ);
        EXPECT_TRUE(z->Throw_Start_Pos_OJ);
        EXPECT_EQ(static_cast<bool>(z->HP_BAR_OJ), data.OJ_Type != 2);
        if (z->HP_BAR_OJ) {
            EXPECT_TRUE(z->HP_BAR_Image);
        }
        EXPECT_GT(z->Atk_Reach(), 0);
        EXPECT_TRUE(HasLayerCollider(z->gameObject(), GameLayers::Head_Shot_Target));
        ASSERT_FALSE(z->Ragdoll_OJ.empty());
        // Equal counts mean that no listed part was left out of the dictionary the loop below
        // walks.
        EXPECT_EQ(z->Ragdoll_Dic.size(), z->Ragdoll_OJ.size());
        for (const auto& [name, part] : z->Ragdoll_Dic) {
            EXPECT_TRUE(part.Rigid_Body) << name;
            // Kinematic bodies ignore forces, so the parts of a living enemy must start this way
            // or physics would pull them away from the animation.
            EXPECT_TRUE(part.Rigid_Body->isKinematic()) << name;
        }
        if (z->Is_Helmet_Kind()) {
            ASSERT_TRUE(z->Helmet_OJ);
            EXPECT_EQ(z->Helmet_OJ->tag(), "Helmet");
            EXPECT_NE(z->Helmet_OJ->GetComponent<engine::Collider>(), nullptr);
        }
        if (z->Is_Shield_Kind()) {
            ASSERT_TRUE(z->Shield_OJ);
            EXPECT_EQ(z->Shield_OJ->tag(), "Shield");
            EXPECT_NE(z->Shield_OJ->GetComponent<engine::Collider>(), nullptr);
        }
        // The parameters and states the enemy's calls reach, for its body kind.
        const auto& controller = *z->Zombie_Animator->runtimeAnimatorController();
        // These hashes must name animator parameters. A hash of 0 is skipped as one this body kind
        // does not use.
        for (int hash : {z->Speed_Hash, z->Idel_Hash, z->Move_Hash, z->Atk_Hash, z->Damage_Hash, z->Rise_Hash,
                         z->Anger_Hash}) {
            if (hash != 0) {
                EXPECT_GE(controller.FindParameter(hash), 0);
            }
        }
        // The death and set-back hashes must name states instead, so they go through FindState.
        for (int hash : {z->Die_0_Hash, z->Die_1_Hash, z->Die_2_Hash, z->Die_3_Hash, z->Die_4_Hash,
                         z->SetBack_Hash, z->Boss_Die_Hash}) {
            if (hash != 0) {
                EXPECT_GE(controller.FindState(hash), 0);
            }
        }
        // The parameter name depends on the body: Sex 2 looks for Dog_Idel_Index, Sex 3 for
        // Bat_Idel_Index, and other values for plain Idel_Index.
        const std::string prefix = data.Sex == 2 ? "Dog_" : data.Sex == 3 ? "Bat_" : "";
        EXPECT_GE(controller.FindParameter(prefix + "Idel_Index"), 0);
        for (const char* state : {"idle1", "move1", "attack1"}) {
            EXPECT_GE(controller.FindState(state), 0) << state;
        }
        // Variants count from 1 because the number is appended to the state name: an index of 2
        // asks for idle2, while 0 would ask for idle0.
        for (int variant : {data.Animator_Idel_Index, data.Animator_Move_Index, data.Animator_Atk_Index}) {
            EXPECT_GE(variant, 1);
        }
        EXPECT_GE(controller.FindState("idle" + std::to_string(data.Animator_Idel_Index)), 0);
        EXPECT_GE(controller.FindState("move" + std::to_string(data.Animator_Move_Index)), 0);
        // Every attack animation lasts past its hit moment, or the blow would never land.
        const int attack = controller.FindState("attack" + std::to_string(data.Animator_Atk_Index));
        // Must stop the test here, since a negative result would index the state list on the next
        // line.
        ASSERT_GE(attack, 0);
        EXPECT_GT(controller.states()[attack].length, z->Atk_Hit_Moment());
        const auto scripts = z->Zombie_Animator->GetBehaviours<ANIMATOR_Script>();
        EXPECT_FALSE(scripts.empty());
        // The behaviours must point at this very instance, not at another enemy made from the same
        // template.
        for (const ANIMATOR_Script* script : scripts) {
            EXPECT_EQ(script->Zombie_Script.Get(), z);
        }
    }
}

TEST_F(ZombieTemplateTest, HitPointBarShowsOnlyForAHurtVisibleZombieWithinEightUnits) {
    BuildStage();
    ZOMBIE_Script* z = MakeZombie(30000);
    Frames(1);
    // Without this state and the disabled agent, the zombie could walk off between placeAt and the
    // checks.
    z->Zombie_Move_State = STATE::IDLE;  // held in place
    z->Navi_Mesh->SetEnabled(false);
    const engine::Vector3 camera = playCamera->transform().position();
    // Puts the zombie on the ground at a signed distance along z from the camera, then runs one
    // frame so the bar is updated before it is read.
    auto placeAt = [&](float distance) {
        z->transform().SetPosition({camera.x, 0, camera.z + distance});
        z->transform().SetRotation(engine::Quaternion::identity());
        Frames(1);
    };
    placeAt(4);
    EXPECT_FALSE(z->HP_BAR_OJ->activeSelf());  // not hurt
    // Half of this kind's 100 hit points, hence the fill of 0.5 below. Setting the field directly
    // avoids the side effects of a real hit.
    z->Zombie_NOW_HP = 50;
    placeAt(4);
    EXPECT_TRUE(z->HP_BAR_OJ->activeSelf());
    EXPECT_NEAR(z->Scale_Result, 0.94f, 0.005f);
    EXPECT_FLOAT_EQ(z->HP_BAR_Image->fillAmount(), 0.5f);
    // Eight units ahead is already too far, so the limit itself counts as outside.
    placeAt(8);
    EXPECT_FALSE(z->HP_BAR_OJ->activeSelf());
    // Four units showed the bar in front of the camera, so here the direction alone must hide it.
    placeAt(-4);  // behind the camera
    EXPECT_FALSE(z->HP_BAR_OJ->activeSelf());

    // A wall between the camera and the bar's anchor hides it.
    placeAt(6);
    // Establishes that the bar shows at 6 units, so the wall is what hides it afterwards.
    EXPECT_TRUE(z->HP_BAR_OJ->activeSelf());
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetTag("WALL");
    // Halfway between camera and zombie. The box is 4 high and centred at 1.5, so it spans heights
    // -0.5 to 3.5.
    wall->transform().SetPosition({camera.x, 1.5f, camera.z + 3});
    wall->AddComponent<engine::BoxCollider>(engine::Vector3{4, 4, 0.2f});
    Frames(2);
    EXPECT_FALSE(z->HP_BAR_OJ->activeSelf());
}

TEST_F(ZombieTemplateTest, IsInViewRejectsPointsOffTheScreen) {
    BuildStage();
    ZOMBIE_Script* z = MakeZombie(30000);
    // One world point serves all the cases, so the screen point alone decides the result.
    const engine::Vector3 target = playCamera->transform().position() + engine::Vector3{0, 0, 5};
    struct Case {
        engine::Vector3 screen;
        bool inView;
    };
    // The screen is 1280 by 720 with its far edges included: (1280, 720) passes while 1281 or 721
    // fails. A negative z means behind the camera, which fails even at the centre of the screen.
    for (const Case& c : {Case{{640, 360, 5}, true}, Case{{640, 360, -1}, false}, Case{{-1, 360, 5}, false},
                          Case{{640, -1, 5}, false}, Case{{1281, 360, 5}, false}, Case{{640, 721, 5}, false},
                          Case{{1280, 720, 5}, true}}) {
        EXPECT_EQ(z->IsInView(c.screen, target), c.inView)
            << c.screen.x << "," << c.screen.y << "," << c.screen.z;
    }
}

}  // namespace
