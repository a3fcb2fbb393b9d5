// What a stage writes back to the weapon cards when it ends: the reserve and the loaded magazine
// of both carried guns, in stage mode once the first in-game tutorial step is done, and nothing in
// the other modes.
#include "ShootingFixture.h"

#include "common/INVENTORY_Script.h"

class WeaponBulletSaveTest : public ShootingFixture {};

TEST_F(WeaponBulletSaveTest, BothSlotsGetReserveAndMagazineBackInStageModeOnly) {
    struct Case {
        const char* what;
        GAMEPLAY_MODE mode;
        int tutorialStep2;
        bool written;
    };
    const Case cases[] = {
        {"stage", GAMEPLAY_MODE::STAGE, 1, true},
        {"stage during the tutorial", GAMEPLAY_MODE::STAGE, 0, false},
        {"survival", GAMEPLAY_MODE::SURVIVAL, 1, false},
        {"bonus", GAMEPLAY_MODE::BONUS, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BuildScene(c.mode);
        Game().User_Weapon_Slot_1_Index = 13000;
        Game().User_Weapon_Slot_2_Index = 10000;
        const int slots[] = {13000, 10000};
        for (int slot : slots) {
            INVENTORY_Script::Weapon_Dictionary_Add(slot).Totoal_Bullet = 7;
        }
        Game().Weapon_Data_Save();
        Give(13000, 3, 40);
        Give(10000, 4, 41);
        Game().Tutorial_Check[2] = c.tutorialStep2;
        controller->Weapon_Bullet_Save();
        const int expected[] = {c.written ? 43 : 7, c.written ? 45 : 7};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(INVENTORY_Script::W.find(slots[i])->Totoal_Bullet, expected[i]) << slots[i];
            EXPECT_EQ(store.GetInt("Totoal_Bullet" + std::to_string(slots[i])), expected[i]) << slots[i];
        }
    }
}
