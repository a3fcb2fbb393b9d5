// Every effect and projectile template: registered under the paths the stage and enemies use, with
// what its scripts look up, and gone again on its own.
#include "ProjectileFixture.h"

#include "effect/Auto_Destroy_Script.h"
#include "effect/Particle_Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/LASERSHOT_Script.h"
#include "gameplay/LAUNCHER_SHELL_Script.h"
#include "gameplay/THROW_ITEM_Script.h"

#include <algorithm>
#include <string>

namespace {

using EffectTemplateTest = ProjectileFixture;

// Checks the effect and projectile templates by instantiating them and looking at their
// components. Listed searches the content's own list of paths, which the first test compares with
// the paths named by the scripts and with the resource registry. The other tests take one family
// each: one-shot effects that must remove themselves, shells, the tracer and thrown items. Shells
// and thrown items must also find the controller, so their tests call BuildStage before
// instantiating anything.
bool Listed(std::string_view path) {
    const auto& paths = content::EffectTemplatePaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

TEST_F(EffectTemplateTest, ThePathsTheGameAsksForAreAllRegistered) {
    const std::string used[] = {
        "10_Effect_Prefab/Bullet_Mark",
        "10_Effect_Prefab/Hit_Blood",
        "10_Effect_Prefab/Launcher_Shell_Explosion",
        "10_Effect_Prefab/Grenade_Explosion",
        LAUNCHER_SHELL_Script::Launcher_Shell_Path,
        LAUNCHER_SHELL_Script::Rocket_Path,
        LAUNCHER_SHELL_Script::Explosion_Path,
        LASERSHOT_Script::Shot_Laser_Path,
        THROW_ITEM_Script::Template_Path(0),
        THROW_ITEM_Script::Template_Path(1),
    };
    // Being listed and being registered are separate facts, so both are checked: a path could be
    // in the content's list without a template behind it, or the other way round.
    for (const std::string& path : used) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Listed(path));
        EXPECT_TRUE(engine::Resources::HasTemplate(path));
    }
    // Covers the listed paths that the table above does not name.
    for (std::string_view path : content::EffectTemplatePaths()) {
        EXPECT_TRUE(engine::Resources::HasTemplate(path)) << path;
    }
}

TEST_F(EffectTemplateTest, OneShotEffectsBurstOnEveryEntryAndRemoveThemselves) {
    BuildStage();
    for (std::string_view path : content::OneShotEffectPaths()) {
        SCOPED_TRACE(std::string(path));
        engine::GameObject* made = engine::Resources::Instantiate(path);
        ASSERT_NE(made, nullptr);
        // The Ref turns false once the object is destroyed, while the raw pointers made and timer
        // dangle from then on; after the run only effect may be read.
        engine::Ref<engine::GameObject> effect = made;
        const auto* timer = made->GetComponent<Auto_Destroy_Script>();
        ASSERT_NE(timer, nullptr);
        EXPECT_GT(timer->Auto_Destroy_Time, 0);
        const auto bursts = made->GetComponentsInChildren<engine::ParticleSystem>();
        ASSERT_FALSE(bursts.empty());
        for (const engine::ParticleSystem* burst : bursts) {
            EXPECT_GT(burst->burstCount, 0);
            EXPECT_TRUE(burst->playOnAwake);
            // The longest particle life has to end before the timer removes the object, or the
            // effect would be cut off. With a lifetime of 0.5 and a variation of 0.2 that is 0.5 *
            // 1.2 = 0.6, so the timer must be above 0.6.
            EXPECT_LT(burst->lifetime * (1 + burst->lifetimeVariation), timer->Auto_Destroy_Time);
        }
        // The relay is optional, but where there is one its entries must be set and belong to this
        // instance's own tree.
        if (const auto* relay = made->GetComponent<Particle_Event>()) {
            for (const engine::Ref<engine::ParticleSystem>& entry : relay->Parent_Particle_OJ) {
                ASSERT_TRUE(entry);
                EXPECT_TRUE(entry->transform().IsChildOf(made->transform()));
            }
        }
        // The extra 0.1 leaves room for the timer, which counts from the object's first frame and
        // not from its creation. The limit is worked out before the run starts, while timer is
        // still valid.
        RunUntil([&] { return !effect; }, timer->Auto_Destroy_Time + 0.1f);
        EXPECT_FALSE(effect);
    }
}

TEST_F(EffectTemplateTest, ShellsCarryADynamicBodyASolidColliderAndFindTheStage) {
    BuildStage();
    for (std::string_view path : {content::kLauncherShellTemplate, content::kRocketTemplate}) {
        SCOPED_TRACE(std::string(path));
        engine::GameObject* made = engine::Resources::Instantiate(path);
        ASSERT_NE(made, nullptr);
        const auto* shell = made->GetComponent<LAUNCHER_SHELL_Script>();
        ASSERT_NE(shell, nullptr);
        ASSERT_TRUE(shell->Rigid_Body);
        // A kinematic body would ignore forces and gravity, so the shell could not fly in an arc.
        EXPECT_FALSE(shell->Rigid_Body->isKinematic());
        EXPECT_TRUE(shell->Rigid_Body->useGravity());
        EXPECT_EQ(shell->GamePlay_Script.Get(), controller);
        const auto* collider = made->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        // A trigger would only report overlaps; the shell needs a solid collider to collide with
        // what it hits.
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_FALSE(made->GetComponentsInChildren<engine::MeshRenderer>().empty());
    }
}

TEST_F(EffectTemplateTest, TracerHasItsLine) {
    engine::GameObject* made = engine::Resources::Instantiate(content::kShotLaserTemplate);
    ASSERT_NE(made, nullptr);
    const auto* tracer = made->GetComponent<LASERSHOT_Script>();
    ASSERT_NE(tracer, nullptr);
    EXPECT_EQ(tracer->Line_Renderer.Get(), made->GetComponent<engine::LineRenderer>());
    // The comparison above would also hold if both sides were null, so the line is checked on its
    // own.
    EXPECT_NE(tracer->Line_Renderer.Get(), nullptr);
}

TEST_F(EffectTemplateTest, ThrownItemsAreTaggedTriggersOnAKinematicBodyAndFindTheStage) {
    BuildStage();
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        engine::GameObject* made = engine::Resources::Instantiate(THROW_ITEM_Script::Template_Path(index));
        ASSERT_NE(made, nullptr);
        // Shots and blasts find the item by the tag of the collider they meet and its root.
        EXPECT_TRUE(made->CompareTag("Throw_Item"));
        const auto* collider = made->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger());
        const auto* body = made->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // Unlike a shell, a thrown item is not moved by gravity or forces, and as a trigger it
        // reports contacts without pushing what it meets.
        EXPECT_TRUE(body->isKinematic());
        const auto* item = made->GetComponent<THROW_ITEM_Script>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GamePlay_Script.Get(), controller);
        // The search includes children, so the visible mesh may sit below the root that carries
        // the scripts.
        EXPECT_FALSE(made->GetComponentsInChildren<engine::MeshRenderer>().empty());
    }
}

}  // namespace
