// Hits: the damage of one hit with criticals, head shots and gear, what each tag does, damage
// numbers, barrels, and damage to every zombie.
#include "ShootingFixture.h"

#include "common/CommonNames.h"
#include "gameplay/DAMAGE_NUM_Script.h"
#include "gameplay/THROW_ITEM_Script.h"

// The cases enter the hit code at different depths. Player_ATK only works out damage,
// Zombie_Hit_Operation applies one hit to a given zombie, Hit_Check_Operation first chooses by the
// tag of the collider, and Shot_Hit_Check_Operation casts the ray that finds the collider. HitOn
// supplies the hit for the two middle levels, so those cases need no aiming. Where exact damage
// matters, Critical is set to -1 to rule criticals out or to 100 to force them.
class HitsTest : public ShootingFixture {
protected:
    // A ray hit on one part of a zombie, as the shot ray would report it.
    static engine::RaycastHit HitOn(ZOMBIE_Script* zombie, const std::string& part) {
        // The part has to be an existing child such as Body or Head, since the result is used
        // without a check.
        engine::Transform* found = zombie->transform().Find(part);
        engine::RaycastHit hit;
        hit.collider = found->gameObject().GetComponent<engine::Collider>();
        // The point lies 0.15 in front of the part's centre and the normal faces back along the
        // shot. This matches a real ray on the body: in FiringTest a zombie at 12 is hit at 11.85.
        hit.point = found->position() + engine::Vector3{0, 0, -0.15f};
        hit.normal = {0, 0, -1};
        return hit;
    }
};

// A weapon of ATK 10 at level 3 does 12 a hit; a critical adds 30 %, a head shot doubles.
TEST_F(HitsTest, DamageOfOneHitByCriticalHeadShotAndGear) {
    struct Case {
        const char* what;
        float critical;
        const char* part;
        int attackGear, criticalGear, headGear;
        // A 0 marks a gear row, whose expected damage the loop works out from the gear table.
        float damage;
        int shown;
        bool criticalShown;
    };
    // The critical and the head shot multiply: 12 × 1.3 is 15.6, and doubled that is 31.2. Adding
    // the two bonuses would give only 12 × 2.3 = 27.6.
    const Case cases[] = {
        {"body", -1, "Body", 0, 0, 0, 12, 12, false},
        {"critical body", 100, "Body", 0, 0, 0, 15.6f, 15, true},
        {"head", -1, "Head", 0, 0, 0, 24, 24, false},
        {"critical head", 100, "Head", 0, 0, 0, 31.2f, 31, true},
        {"attack gear", -1, "Body", 10, 0, 0, 0, 0, false},
        {"critical gear", 100, "Body", 0, 10, 0, 0, 0, true},
        {"head gear", -1, "Head", 0, 0, 10, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // This case reads the damage numbers off the canvas, so the HUD templates are registered
        // before the scene is built and the first hit lands.
        content::RegisterHudTemplates();
        BuildScene();
        Game().User_Gear_Level[4] = c.attackGear;
        Game().User_Gear_Level[3] = c.criticalGear;
        Game().User_Gear_Level[0] = c.headGear;
        WEAPON_Script* weapon = Give(13000, 30, 30, 3);
        Hold(13000);
        // Set after Give, yet the hit does 12 and not 10: the level's share is added when the
        // damage is worked out, not when the weapon is handed over.
        weapon->ATK = 10;
        weapon->Critical = c.critical;
        float expected = c.damage;
        if (expected == 0) {
            // The gear cases: the same rules with the gear's share, from the gear table.
            float a = 12 + controller->Gear_Effect(4) * 12;
            if (c.critical > 0) {
                a += a * (0.3f + controller->Gear_Effect(3));
            }
            if (std::string(c.part) == "Head") {
                a *= 2 + controller->Gear_Effect(0);
            }
            expected = a;
            ASSERT_GT(expected, c.critical > 0 ? 15.6f : 12.0f) << "the gear has no effect";
        }
        ZOMBIE_Script* zombie = Zombie(10, 1000);
        controller->Zombie_Hit_Operation(zombie, HitOn(zombie, c.part));
        EXPECT_NEAR(1000 - zombie->Zombie_NOW_HP, expected, 1e-3f);

        const auto numbers = engine::GameObject::Find(CommonNames::Canvas)->transform().GetChildren();
        ASSERT_FALSE(numbers.empty());
        // The newest number is the last child of the canvas, so this is the one the hit above has
        // just made.
        auto* number = numbers.back()->gameObject().GetComponent<DAMAGE_NUM_Script>();
        ASSERT_NE(number, nullptr);
        // The number shown is cut, not rounded: 15.6 appears as 15.
        EXPECT_EQ(number->Damage_Num->text, std::to_string(static_cast<int>(expected)));
        EXPECT_EQ(number->Critical_Check, c.criticalShown);
    }
}

TEST_F(HitsTest, ACriticalChanceOfZeroStillCritsOnADrawOfZero) {
    BuildScene();
    WEAPON_Script* weapon = Give(13000, 30, 30);
    Hold(13000);
    weapon->Critical = 0;
    // Over many draws none lands on exactly 0, so no critical; with 0.001 % the odd one may.
    int criticals = 0;
    for (int i = 0; i < 2000; ++i) {
        // Starts true, so Player_ATK has to write false itself; a call that left the flag alone
        // would count as a critical. The second loop starts from false for the opposite reason.
        bool critical = true;
        controller->Player_ATK(critical);
        criticals += critical ? 1 : 0;
    }
    EXPECT_EQ(criticals, 0);
    weapon->Critical = 50;
    for (int i = 0; i < 2000; ++i) {
        bool critical = false;
        controller->Player_ATK(critical);
        criticals += critical ? 1 : 0;
    }
    // The count is still 0 when the second loop begins. For 2000 draws at 50 % the standard
    // deviation is about 22, so 120 leaves more than five of them on either side.
    EXPECT_NEAR(criticals, 1000, 120);
}

// What a hit does by the tag of what it hit.
TEST_F(HitsTest, HitsResolveByTag) {
    // Body, helmet and shield keep separate HP, and a hit takes from at most one of them. The 22
    // is the rifle's plain damage, with criticals ruled out.
    struct Case {
        const char* tag;
        float bodyLoss;
        float helmetLoss;
        float shieldLoss;
    };
    const Case cases[] = {
        {"Untagged", 22, 0, 0},   {"Helmet", 0, 22, 0}, {"Shield", 0, 0, 22},
        {"Unbreakable", 0, 0, 0}, {"WALL", 0, 0, 0},    {"Throw_Item", 0, 0, 0},
    };
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 30, 30);
    Hold(13000);
    rifle->Critical = -1;
    for (const Case& c : cases) {
        ZOMBIE_Script* zombie = Zombie(10, 500);
        zombie->Helmet_HP = zombie->Shield_HP = 500;
        engine::RaycastHit hit = HitOn(zombie, "Body");
        // Changing the tag on the same collider keeps the zombie, the point and the weapon equal
        // between rows, so only the tag can explain a different result.
        hit.collider->gameObject().SetTag(c.tag);
        controller->Hit_Check_Operation(hit);
        EXPECT_FLOAT_EQ(500 - zombie->Zombie_NOW_HP, c.bodyLoss) << c.tag;
        EXPECT_FLOAT_EQ(500 - zombie->Helmet_HP, c.helmetLoss) << c.tag;
        EXPECT_FLOAT_EQ(500 - zombie->Shield_HP, c.shieldLoss) << c.tag;
        // The point is recorded for every tag in the table, even for those that cost the zombie
        // nothing.
        EXPECT_EQ(controller->Shot_Hit_Target_Pos, hit.point) << c.tag;
        zombie->gameObject().SetActive(false);
    }
}

TEST_F(HitsTest, ADeadZombieTakesNoFurtherHits) {
    BuildScene();
    Give(13000, 30, 30);
    Hold(13000);
    // With 1 HP the first hit kills, and as a head shot it must raise both counters.
    ZOMBIE_Script* zombie = Zombie(10, 1);
    controller->Zombie_Hit_Operation(zombie, HitOn(zombie, "Head"));
    EXPECT_EQ(zombie->Zombie_NOW_HP, 0);
    EXPECT_EQ(controller->Result_Kill_Count, 1);
    EXPECT_EQ(controller->Result_Head_Shot_Count, 1);
    controller->Zombie_Hit_Operation(zombie, HitOn(zombie, "Body"));
    // A null zombie must be ignored too; the hit itself is still a valid one, so only the missing
    // zombie is tested.
    controller->Zombie_Hit_Operation(nullptr, HitOn(zombie, "Body"));
    EXPECT_EQ(controller->Result_Kill_Count, 1);
}

TEST_F(HitsTest, ABarrelKillsEveryOrdinaryZombieButNotTheBoss) {
    BuildScene();
    Give(13000, 30, 30);
    Hold(13000);
    engine::GameObject* barrel = engine::GameObject::Create("Barrel_0");
    barrel->transform().SetPosition({0, 0, 6});
    // The collider sits on a child while the controller's list holds the parent. The ray finds the
    // child, and the check below wants the parent hidden.
    Box("Barrel_Body", {0, 0, 6}, {0.6f, 1, 0.6f}, "Barrel", &barrel->transform());
    controller->Barrel_OJ.push_back(barrel);
    ZOMBIE_Script* a = Zombie(12, 300, 3);
    ZOMBIE_Script* b = Zombie(20, 5000, -3);
    ZOMBIE_Script* boss = Zombie(25, 5000, 6);
    // The boss has the same 5000 HP as b, which dies, so it is the type that spares him and not
    // his health.
    boss->Zombie_OJ_Type = ZOMBIE_Script::Boss_OJ_Type;
    const int questBefore = QuestCount(110019);

    controller->Shot_Hit_Check_Operation(GAMEPLAY_Script::THROUGH_SHOT_STATE::NORMAL);
    EXPECT_FALSE(barrel->activeSelf());
    EXPECT_EQ(a->Zombie_NOW_HP, 0);
    EXPECT_EQ(b->Zombie_NOW_HP, 0);
    EXPECT_FLOAT_EQ(boss->Zombie_NOW_HP, 5000);
    EXPECT_EQ(controller->Result_Kill_Count, 2);
    EXPECT_FLOAT_EQ(rig->Shake_Time, 0.5f);
    EXPECT_EQ(QuestCount(110019), questBefore + 1);
}

TEST_F(HitsTest, AThroughShotTriggersABarrelBeforeTheZombiesBehindIt) {
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 30, 30);
    Hold(13000);
    rifle->Critical = -1;
    ZOMBIE_Script* before = Zombie(4, 1000);
    Box("Barrel", {0, 0, 8}, {0.6f, 1, 0.6f}, "Barrel");
    ZOMBIE_Script* behind = Zombie(12, 1000);
    // The hits are handled by distance, at 4, 8 and 12. When the bullet reaches the last zombie
    // the blast has already taken it to 0, and a dead zombie takes no further hits, so the kills
    // stay at 2.
    controller->Shot_Hit_Check_Operation(GAMEPLAY_Script::THROUGH_SHOT_STATE::THROUGH);
    // The one in front took the bullet, then the blast; the one behind only the blast, and its
    // death is counted once.
    EXPECT_EQ(before->Zombie_NOW_HP, 0);
    EXPECT_EQ(behind->Zombie_NOW_HP, 0);
    EXPECT_EQ(controller->Result_Kill_Count, 2);
}

TEST_F(HitsTest, DamageToAllHitsEveryLivingZombieOnceAsAGrenade) {
    BuildScene();
    Give(13000, 30, 30);
    Hold(13000);
    ZOMBIE_Script* near = Zombie(3, 100, -2);
    ZOMBIE_Script* far = Zombie(40, 100, 5);
    ZOMBIE_Script* strong = Zombie(10, 1000, 1);
    // Already at 0 before the damage: were it counted again, the kills below would come to 3.
    ZOMBIE_Script* dead = Zombie(8, 0, 0);
    controller->Zombie_ALL_Damage(150);
    EXPECT_EQ(near->Zombie_NOW_HP, 0);
    EXPECT_EQ(far->Zombie_NOW_HP, 0);
    EXPECT_FLOAT_EQ(strong->Zombie_NOW_HP, 850);
    EXPECT_EQ(dead->Zombie_NOW_HP, 0);
    EXPECT_EQ(controller->Result_Kill_Count, 2);
}

TEST_F(HitsTest, AShotThrownItemLosesTheHitsDamage) {
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 30, 30);
    Hold(13000);
    rifle->Critical = -1;
    engine::GameObject* rock = Box("Emeny_Throw_0", {0, 0, 6}, {0.4f, 0.4f, 0.4f}, "Throw_Item");
    auto* item = rock->AddComponent<THROW_ITEM_Script>();
    // The last argument is the item's starting HP, from which the shot takes the rifle's plain
    // damage.
    item->Thow_Item_Init({0, 0, 6}, {0, 0, 0}, engine::Quaternion::identity(), 10, 100);
    controller->Shot_Hit_Check_Operation(GAMEPLAY_Script::THROUGH_SHOT_STATE::NORMAL);
    EXPECT_FLOAT_EQ(item->Now_HP, 100 - rifle->ATK);
}
