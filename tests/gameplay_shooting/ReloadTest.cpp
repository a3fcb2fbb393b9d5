// Reloading: when a reload starts, bought magazines in each mode, quick reloads spent, zoom during
// a reload, weapon changes and the survival chooser.
#include "ShootingFixture.h"

#include "common/ItemSlot.h"
#include "gameplay/GameplayNames.h"

// The controller's Shooting_State goes from IDLE or SHOOTING through RELOAD_INIT to RELOADING and
// back, while the weapon keeps its own Reload_State, magazine and reserve. A reload moves bullets
// from Totoal_Bullet to Magazine_NOW when it finishes. Buying a magazine touches three places: the
// coins, the reserve of the weapon in hand and the inventory card. The card is separate from the
// weapon, so cases about buying or owning set it up with Own as well as calling Give.
class ReloadTest : public ShootingFixture {
protected:
    // The card is taken by reference, so these writes land in the dictionary itself. UPGRADE is
    // the state that counts as owned; the chooser case below shows that UNLOCK does not.
    void Own(int key, int reserve = 0) {
        auto& card = INVENTORY_Script::Weapon_Dictionary_Add(key);
        card.Lock_State = static_cast<int>(LOCK_STATE::UPGRADE);
        card.Totoal_Bullet = reserve;
    }
    // Runs until the reload is over and the firing state is back to idle or shooting.
    float FinishReload() {
        return RunUntil(
            [&] {
                return controller->Shooting_State == SHOOTING::IDLE ||
                       controller->Shooting_State == SHOOTING::SHOOTING;
            },
            10);
    }
};

TEST_F(ReloadTest, TheLastShotStartsAReloadThatRefillsFromTheReserve) {
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 1, 40);
    Hold(13000);
    controller->Shot_Button_Event(true);
    // The first frame takes up the held button and the second fires the only bullet. The reload is
    // already asked for in that same frame, as the next check shows.
    Play(2);
    controller->Shot_Button_Event(false);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::RELOAD_INIT);
    // The reload waits for the fire clip, then hands over to the weapon and ends its zoom.
    RunUntil([&] { return controller->Shooting_State == SHOOTING::RELOADING; }, 2);
    EXPECT_EQ(rifle->Zoom_State, ZOOM::ZOOM_OUT);
    EXPECT_GT(FinishReload(), 0);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::IDLE);
    EXPECT_EQ(rifle->Reload_State, RELOAD::IDLE);
    EXPECT_EQ(rifle->Magazine_NOW, 30);
    // The empty magazine takes 30 of the 40 in reserve.
    EXPECT_EQ(rifle->Totoal_Bullet, 10);
    EXPECT_EQ(controller->Player_Magazine_NOW(), 30);
    EXPECT_EQ(controller->Player_Totoal_Bullet(), 10);
}

TEST_F(ReloadTest, TheReloadButtonActsOnlyWhenIdleWithRoomInTheMagazine) {
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 30, 40);
    Hold(13000);
    // Refused because the magazine is full, although the controller is idle.
    controller->Reload_Button_Event();
    EXPECT_EQ(controller->Shooting_State, SHOOTING::IDLE);
    rifle->Magazine_NOW = 12;
    // The opposite refusal: 18 rounds of room, but the controller is busy firing. The state is set
    // by hand so that no shot changes the magazine.
    controller->Shooting_State = SHOOTING::SHOOTING;
    controller->Reload_Button_Event();
    EXPECT_EQ(controller->Shooting_State, SHOOTING::SHOOTING);
    controller->Shooting_State = SHOOTING::IDLE;
    controller->Reload_Button_Event();
    EXPECT_EQ(controller->Shooting_State, SHOOTING::RELOAD_INIT);
    FinishReload();
    EXPECT_EQ(rifle->Magazine_NOW, 30);
    // Only the missing 18 rounds are taken, so 40 becomes 22 and the 12 left in the magazine are
    // not lost.
    EXPECT_EQ(rifle->Totoal_Bullet, 22);
}

// An empty magazine with the reserve below one magazine, by mode: whether a magazine is bought,
// what it costs, and whether a reload follows.
TEST_F(ReloadTest, AnEmptyReserveBuysAMagazineByMode) {
    struct Case {
        const char* what;
        GAMEPLAY_MODE mode;
        int reserve;
        // The last stage row has 14 coins, one short of the price, to pin the limit down.
        int coins;
        int coinsAfter;
        int reserveAfterBuy;
        // The card starts at 5. A purchase overwrites it with all the bullets in hand and does not
        // add to it: with 12 in reserve it becomes 12 + 30 = 42, not 47. In the stage rows without
        // enough coins it stays at 5.
        int cardAfter;
        bool reloads;
    };
    // The rifle's magazine is 30 and one costs 15 coins.
    const Case cases[] = {
        {"stage, enough coins", GAMEPLAY_MODE::STAGE, 0, 100, 85, 30, 30, true},
        {"stage, a partial reserve", GAMEPLAY_MODE::STAGE, 12, 100, 85, 42, 42, true},
        {"stage, a partial reserve, no coins", GAMEPLAY_MODE::STAGE, 12, 10, 10, 12, 5, true},
        {"stage, nothing and no coins", GAMEPLAY_MODE::STAGE, 0, 14, 14, 0, 5, false},
        {"survival never buys on its own", GAMEPLAY_MODE::SURVIVAL, 0, 100, 100, 0, 5, false},
        {"trial never takes coins", GAMEPLAY_MODE::TRIAL, 0, 100, 100, 0, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BuildScene(c.mode);
        // The 5 differs from every reserve in the table, so an untouched card can be told from a
        // rewritten one.
        Own(13000, 5);
        Game().User_Coin = c.coins;
        WEAPON_Script* rifle = Give(13000, 0, c.reserve);
        Hold(13000);
        controller->Shot_Button_Event(true);
        // One frame is enough: the held button meets the empty magazine, and any purchase is
        // settled before the checks below.
        Play(1);
        EXPECT_EQ(Game().User_Coin, c.coinsAfter);
        EXPECT_EQ(INVENTORY_Script::W.find(13000)->Totoal_Bullet, c.cardAfter);
        if (!c.reloads) {
            // With nothing to load, no reload begins; the controller stays in SHOOTING for as long
            // as the button is held.
            EXPECT_EQ(controller->Shooting_State, SHOOTING::SHOOTING);
            EXPECT_EQ(rifle->Totoal_Bullet, c.reserveAfterBuy);
            continue;
        }
        EXPECT_EQ(controller->Shooting_State, SHOOTING::RELOAD_INIT);
        EXPECT_EQ(rifle->Totoal_Bullet, c.reserveAfterBuy);
        // Released before the reload ends, or the weapon would fire on and the magazine count
        // below would be short.
        controller->Shot_Button_Event(false);
        FinishReload();
        // A reserve smaller than a magazine is loaded as it is: the row with 12 bullets and too
        // few coins ends with 12 in the magazine.
        EXPECT_EQ(rifle->Magazine_NOW, std::min(30, c.reserveAfterBuy));
    }
}

TEST_F(ReloadTest, TheBuyButtonAddsAMagazineAndShowsTheNoMoneySignWhenCoinsRunOut) {
    BuildScene();
    Own(13000, 0);
    // Enough for one magazine at 15 coins but not for two: the first press leaves 5.
    Game().User_Coin = 20;
    engine::GameObject* button = Mark(GameplayNames::Bullet_Buy_Button, {});
    engine::GameObject* noMoney = Mark("No_Money_Img", {});
    hud->Bullet_Buy_Button_OJ = button;
    hud->No_Money_Img_OJ = noMoney;
    WEAPON_Script* rifle = Give(13000, 10, 50);
    Hold(13000);
    ASSERT_TRUE(button->activeSelf());

    controller->Bullet_Buy_Button_Event();
    EXPECT_EQ(Game().User_Coin, 5);
    // The bought 30 go to the reserve, 50 to 80, and the magazine keeps its 10. The card then gets
    // the sum of both, 90.
    EXPECT_EQ(rifle->Totoal_Bullet, 80);
    EXPECT_EQ(rifle->Magazine_NOW, 10);
    // The card holds the magazine too, as the end-of-game save would write it.
    EXPECT_EQ(INVENTORY_Script::W.find(13000)->Totoal_Bullet, 90);
    // The signs change with the purchase itself, without a frame being played.
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(noMoney->activeSelf());

    // The hidden button does not protect the coins by itself: a press that still arrives must be
    // refused by the controller.
    controller->Bullet_Buy_Button_Event();
    EXPECT_EQ(Game().User_Coin, 5);
    EXPECT_EQ(rifle->Totoal_Bullet, 80);
}

TEST_F(ReloadTest, BonusModeNeverBuys) {
    BuildScene(GAMEPLAY_MODE::BONUS);
    // Far more than a magazine costs, so a shortage of coins cannot be what stops the purchase.
    Game().User_Coin = 1000;
    WEAPON_Script* pistol = Give(Link_Script::Bonus_Weapon_Index, 0, 0);
    Hold(Link_Script::Bonus_Weapon_Index);
    controller->Bullet_Buy_Button_Event();
    EXPECT_EQ(Game().User_Coin, 1000);
    EXPECT_EQ(pistol->Totoal_Bullet, 0);
}

TEST_F(ReloadTest, AFinishedReloadSpendsAQuickReloadExceptOnSpecialWeaponsAndInTrials) {
    struct Case {
        GAMEPLAY_MODE mode;
        int key;
        int spent;
    };
    const Case cases[] = {
        {GAMEPLAY_MODE::STAGE, 13000, 1},
        {GAMEPLAY_MODE::SURVIVAL, 13000, 1},
        {GAMEPLAY_MODE::TRIAL, 13000, 0},
        {GAMEPLAY_MODE::BONUS, Link_Script::RPG_Index, 0},
        {GAMEPLAY_MODE::BONUS, Link_Script::Bonus_Weapon_Index, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TearDown();
        SetUp();
        BuildScene(c.mode);
        // Three to start with, so that spending two by mistake would show as 1 instead of being
        // hidden by an empty count.
        Game().User_Item_Count[ItemSlot::Quick_Reload] = 3;
        const int questBefore = QuestCount(110013);
        // The magazine is empty and the reserve well filled, so the reload can run to its end; the
        // quick reload is spent on a finished reload.
        WEAPON_Script* weapon = Give(c.key, 0, 99);
        Hold(c.key);
        controller->Reload_Button_Event();
        ASSERT_EQ(controller->Shooting_State, SHOOTING::RELOAD_INIT);
        FinishReload();
        EXPECT_EQ(weapon->Magazine_NOW, weapon->Magazine_MAX);
        EXPECT_EQ(Game().User_Item_Count[ItemSlot::Quick_Reload], 3 - c.spent);
        // The quest moves only with a quick reload really spent, so the rows that spend none leave
        // it where it was.
        EXPECT_EQ(QuestCount(110013), questBefore + c.spent);
    }
}

TEST_F(ReloadTest, AFireButtonHeldThroughTheReloadFiresOnAfterIt) {
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 1, 60);
    Hold(13000);
    controller->Shot_Button_Event(true);
    // These two frames use up the only bullet. The button is not released anywhere in this case.
    Play(2);
    ASSERT_EQ(controller->Shooting_State, SHOOTING::RELOAD_INIT);
    FinishReload();
    // Back to SHOOTING without passing through a new press, because the controller still knows the
    // button is held.
    EXPECT_EQ(controller->Shooting_State, SHOOTING::SHOOTING);
    Play(100);
    EXPECT_LT(rifle->Magazine_NOW, 30);
}

TEST_F(ReloadTest, ZoomTogglesExceptDuringAReloadWhichEndsIt) {
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 10, 60);
    Hold(13000);
    controller->ZoomIn_Button_Event();
    EXPECT_EQ(rifle->Zoom_State, ZOOM::ZOOM_IN);
    // The aim marker is hidden while zoomed in, so it has to follow the zoom state through each
    // change below.
    EXPECT_FALSE(aimSpot->activeSelf());
    controller->ZoomIn_Button_Event();
    EXPECT_EQ(rifle->Zoom_State, ZOOM::ZOOM_OUT);
    EXPECT_TRUE(aimSpot->activeSelf());

    // Zoomed in first, so that the reload has a zoom to end.
    controller->ZoomIn_Button_Event();
    controller->Reload_Button_Event();
    // One frame is enough to reach RELOADING since no shot was fired; after a shot the controller
    // would first wait for the fire clip.
    Play(1);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::RELOADING);
    EXPECT_EQ(rifle->Zoom_State, ZOOM::ZOOM_OUT);
    EXPECT_TRUE(aimSpot->activeSelf());
    controller->ZoomIn_Button_Event();
    EXPECT_EQ(rifle->Zoom_State, ZOOM::ZOOM_OUT);

    // Outside play the button does nothing either, and a weapon without zoom never zooms.
    FinishReload();
    controller->GamePlay_State = STATE::GAME_PAUSE;
    controller->ZoomIn_Button_Event();
    EXPECT_EQ(rifle->Zoom_State, ZOOM::ZOOM_OUT);
    controller->GamePlay_State = STATE::GAME_PLAY;
    // Set by hand on the same rifle, so the earlier toggles prove that the button works and only
    // this state stops it.
    rifle->Zoom_State = ZOOM::NO_ZOOM;
    controller->ZoomIn_Button_Event();
    EXPECT_EQ(rifle->Zoom_State, ZOOM::NO_ZOOM);
}

// The bonus mode's launcher game is played through the sight: it zooms in by itself, and again
// after every reload has dropped the zoom; the other bonus game leaves the zoom to the player.
TEST_F(ReloadTest, TheLauncherGameKeepsItsWeaponZoomedIn) {
    for (const int odd : {0, 1}) {
        SCOPED_TRACE(odd);
        TearDown();
        SetUp();
        // Chosen before the scene is built. 0 gives the launcher game and 1 the other one; both
        // rows hold the same weapon, so this count alone decides whether it zooms by itself.
        Game().Bonus_Mode_Odd_Count = odd;
        BuildScene(GAMEPLAY_MODE::BONUS);
        controller->Bonus_Time = 60;
        WEAPON_Script* launcher = Give(Link_Script::RPG_Index, 1, 10);
        Hold(Link_Script::RPG_Index);
        ASSERT_EQ(launcher->Zoom_State, ZOOM::ZOOM_OUT);
        controller->Bonus_Time_Operation();
        EXPECT_EQ(launcher->Zoom_State, odd == 0 ? ZOOM::ZOOM_IN : ZOOM::ZOOM_OUT);
        EXPECT_EQ(aimSpot->activeSelf(), odd != 0);
        if (odd == 0) {
            // Still in: the game's own zoom must not toggle it back out on the next frame.
            controller->Bonus_Time_Operation();
            EXPECT_EQ(launcher->Zoom_State, ZOOM::ZOOM_IN);
            // The shell is spent: a reload starts.
            launcher->Magazine_NOW = 0;
            controller->Reload_Button_Event();
            Play(1);
            ASSERT_EQ(controller->Shooting_State, SHOOTING::RELOADING);
            // During the reload the game's own zoom has to hold back as the button does, or it
            // would bring the sight up while the weapon is being loaded.
            controller->Bonus_Time_Operation();
            EXPECT_EQ(launcher->Zoom_State, ZOOM::ZOOM_OUT);
            FinishReload();
            controller->Bonus_Time_Operation();
            // No button was pressed: the first call after the reload brings the zoom back.
            EXPECT_EQ(launcher->Zoom_State, ZOOM::ZOOM_IN);
            EXPECT_FALSE(aimSpot->activeSelf());
        }
    }
}

TEST_F(ReloadTest, TheChangeButtonSwapsTheTwoSlotsAndResetsTheFiringState) {
    BuildScene();
    Game().User_Weapon_Slot_1_Index = 13000;
    Game().User_Weapon_Slot_2_Index = 10000;
    Give(13000, 30, 60);
    Give(10000, 8, 60);
    Hold(13000);
    // Put into SHOOTING by hand, so that the IDLE after the change proves a reset and is not just
    // the starting state.
    controller->Shooting_State = SHOOTING::SHOOTING;
    controller->Weapon_Change_Button_Event();
    EXPECT_EQ(controller->Player_Gun_Index, 10000);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::IDLE);
    controller->Weapon_Change_Button_Event();
    EXPECT_EQ(controller->Player_Gun_Index, 13000);
    // A weapon in neither slot (a trial's) stays in hand.
    Give(12000, 30, 60);
    // Written straight to the index, so the controller holds a weapon that matches neither slot
    // and has no partner to swap with.
    controller->Player_Gun_Index = 12000;
    controller->Weapon_Change_Button_Event();
    EXPECT_EQ(controller->Player_Gun_Index, 12000);
    controller->GamePlay_State = STATE::GAME_PAUSE;
    // Back to a weapon that does sit in a slot, so the pause is the only thing left that can
    // refuse the change.
    controller->Player_Gun_Index = 13000;
    controller->Weapon_Change_Button_Event();
    EXPECT_EQ(controller->Player_Gun_Index, 13000);
}

TEST_F(ReloadTest, TheSurvivalChooserTakesOnlyAnOwnedLoadedOtherWeaponAndAlwaysCloses) {
    BuildScene(GAMEPLAY_MODE::SURVIVAL);
    Own(13000);
    Own(12000);
    Own(10000);
    // Given a full 100 bullets below, so what the chooser turns down is the lock state and not a
    // lack of ammunition.
    INVENTORY_Script::Weapon_Dictionary_Add(16000).Lock_State = static_cast<int>(LOCK_STATE::UNLOCK);
    Give(13000, 30, 60);
    Give(12000, 0, 0);
    // An empty magazine with 8 in reserve still counts as loaded; 12000 above has neither and is
    // refused.
    Give(10000, 0, 8);
    Give(16000, 100, 100);
    Hold(13000);

    // In survival the change button only opens the chooser, so the weapon in hand stays the same
    // until a choice is made.
    controller->Weapon_Change_Button_Event();
    EXPECT_TRUE(chooser->activeSelf());
    EXPECT_EQ(controller->Player_Gun_Index, 13000);

    // The four refused presses come first and the accepted one last, so 13000 is in hand
    // throughout the refusals. They are, in order: no bullets, not owned, already in hand and no
    // such weapon.
    const struct {
        int index;
        int inHand;
    } presses[] = {{12000, 13000}, {16000, 13000}, {13000, 13000}, {99999, 13000}, {10000, 10000}};
    for (const auto& press : presses) {
        // Opened again for each press, because even a refused one closes it.
        chooser->SetActive(true);
        controller->Survival_Change_Button_Event(press.index);
        EXPECT_EQ(controller->Player_Gun_Index, press.inHand) << press.index;
        EXPECT_FALSE(chooser->activeSelf()) << press.index;
    }
}
