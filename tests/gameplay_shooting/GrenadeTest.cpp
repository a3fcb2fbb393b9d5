// Grenades: the throw sequence and its blast, the throw dropping a reload, and the grenade earned
// with a rewarded advertisement with its limit per game.
#include "ShootingFixture.h"

#include "common/ItemSlot.h"

// Each case gives the player a known number of grenades, sends the controller the button events a
// player would, and steps frames until Grenade_Ani_Check falls, which marks the end of a throw.
// The number of grenades is kept twice, in the controller and in the game data, and the two have
// to move together. An earned grenade takes a longer path: the offer pauses play, the
// advertisement service reports back, and a rewarded close still needs a touch before play goes
// on. Cases that loop over a table rebuild the fixture for each row.
class GrenadeTest : public ShootingFixture {
protected:
    // Null until StartWithGrenades has run; kept so that a case can watch the grenade's own model
    // appear and go.
    WEAPON_Script* grenade = nullptr;

    // Writes the same count to both places, because a throw takes one from each and the cases
    // compare them afterwards. The grenade is given with an empty magazine and no reserve: what
    // limits throws is the item count, not bullets.
    void StartWithGrenades(int count, GAMEPLAY_MODE mode = GAMEPLAY_MODE::STAGE) {
        BuildScene(mode);
        Game().User_Item_Count[ItemSlot::Grenade] = count;
        controller->Item_Grenade_Count = count;
        grenade = Give(Link_Script::Grenade_Index, 0, 0);
    }
};

TEST_F(GrenadeTest, AThrowHidesTheWeaponThenBlastsEveryZombieAlikeAtAnyDistance) {
    StartWithGrenades(2);
    WEAPON_Script* rifle = Give(13000, 30, 60);
    Hold(13000);
    // The distances 2, 60 and 20 would expose any falloff. With a power of 150 both zombies of
    // 1000 HP must end at 850, and the one of 100 HP stops at 0 instead of going to -50.
    ZOMBIE_Script* near = Zombie(2, 1000, 0);
    ZOMBIE_Script* far = Zombie(60, 1000, 4);
    ZOMBIE_Script* weak = Zombie(20, 100, -4);
    controller->Grenade_Power = 150;
    const int questBefore = QuestCount(110011);

    controller->Grenade_Button_Event();
    EXPECT_TRUE(controller->Grenade_Ani_Check);
    // The grenade is paid for at the press, long before the blast, so both counts already read 1
    // here.
    EXPECT_EQ(controller->Item_Grenade_Count, 1);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Grenade], 1);
    EXPECT_FALSE(rifle->gameObject().activeSelf());
    EXPECT_TRUE(grenade->gameObject().activeSelf());
    EXPECT_TRUE(grenade->Animation_isPlaying(WEAPON_Script::Ani_Grenade_Shot));

    // A second press while the throw plays does nothing.
    controller->Grenade_Button_Event();
    EXPECT_EQ(controller->Item_Grenade_Count, 1);

    // The throw lasts as long as its clip. The two frames of slack cover the frame in which the
    // end is noticed.
    const float throwTime = grenade->Animation_Length(WEAPON_Script::Ani_Grenade_Shot);
    const float took = RunUntil([&] { return !controller->Grenade_Ani_Check; }, 5);
    EXPECT_NEAR(took, throwTime, 2 * kStep);
    EXPECT_TRUE(rifle->gameObject().activeSelf());
    EXPECT_FALSE(grenade->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(near->Zombie_NOW_HP, 850);
    EXPECT_FLOAT_EQ(far->Zombie_NOW_HP, 850);
    EXPECT_EQ(weak->Zombie_NOW_HP, 0);
    EXPECT_EQ(controller->Result_Kill_Count, 1);
    EXPECT_FLOAT_EQ(rig->Shake_Time, 1);
    EXPECT_EQ(QuestCount(110011), questBefore + 1);
}

// Apart from the survival row, which must throw too, each later row changes one condition of the
// first: no grenade, a paused game, or a trial. A refused press must leave the count alone as well
// as the throw flag.
TEST_F(GrenadeTest, TheGrenadeButtonActsOnlyInPlayWithGrenadesAndOutsideTrials) {
    struct Case {
        GAMEPLAY_MODE mode;
        STATE state;
        int count;
        bool throws;
    };
    const Case cases[] = {
        {GAMEPLAY_MODE::STAGE, STATE::GAME_PLAY, 1, true},
        {GAMEPLAY_MODE::SURVIVAL, STATE::GAME_PLAY, 1, true},
        {GAMEPLAY_MODE::STAGE, STATE::GAME_PLAY, 0, false},
        {GAMEPLAY_MODE::STAGE, STATE::GAME_PAUSE, 1, false},
        {GAMEPLAY_MODE::TRIAL, STATE::GAME_PLAY, 1, false},
    };
    for (const Case& c : cases) {
        // GoogleTest sets the fixture up once per test, not once per row, so the loop does it by
        // hand. The order keeps the calls paired: this TearDown closes the previous SetUp, and the
        // framework's own TearDown closes the last one.
        TearDown();
        SetUp();
        StartWithGrenades(c.count, c.mode);
        Give(13000, 30, 60);
        Hold(13000);
        controller->GamePlay_State = c.state;
        controller->Grenade_Button_Event();
        EXPECT_EQ(controller->Grenade_Ani_Check, c.throws) << static_cast<int>(c.mode);
        EXPECT_EQ(controller->Item_Grenade_Count, c.throws ? c.count - 1 : c.count);
    }
}

TEST_F(GrenadeTest, AThrowDropsARunningReloadAndTheNextReloadStartsAfresh) {
    StartWithGrenades(1);
    WEAPON_Script* rifle = Give(13000, 0, 60);
    Hold(13000);
    controller->Reload_Button_Event();
    RunUntil([&] { return rifle->Reload_State == RELOAD::RELOADING; }, 2);
    // A few frames into the reload, so that there is progress for the throw to drop.
    Play(5);
    ASSERT_EQ(controller->Shooting_State, SHOOTING::RELOADING);
    controller->Grenade_Button_Event();
    EXPECT_EQ(controller->Shooting_State, SHOOTING::IDLE);
    EXPECT_EQ(rifle->Reload_State, RELOAD::IDLE);
    // Bullets change hands only when a reload finishes, so dropping one leaves 0 in the magazine
    // and the full 60 in reserve.
    EXPECT_EQ(rifle->Magazine_NOW, 0);
    EXPECT_EQ(rifle->Totoal_Bullet, 60);

    // The magazine is still empty after the throw, so a reload starts from its beginning.
    RunUntil([&] { return !controller->Grenade_Ani_Check; }, 5);
    // No button is pressed here: one frame is enough for the controller to find the empty magazine
    // by itself. RELOAD_INIT instead of RELOADING shows that it did not pick up the dropped
    // reload.
    Play(1);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::RELOAD_INIT);
    RunUntil([&] { return controller->Shooting_State == SHOOTING::IDLE; }, 5);
    EXPECT_EQ(rifle->Magazine_NOW, 30);
    EXPECT_EQ(rifle->Totoal_Bullet, 30);
}

TEST_F(GrenadeTest, AWatchedAdvertisementGivesAGrenadeAndWaitsForTheTouch) {
    StartWithGrenades(0);
    Give(13000, 30, 60);
    Hold(13000);
    const int stopsBefore = loopStops;

    controller->Grenade_Ad_Button_Event();
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PAUSE);
    EXPECT_EQ(loopStops, stopsBefore + 1);
    ASSERT_EQ(ads->offers, std::vector<AD_WATCH_TYPE>{AD_WATCH_TYPE::GRENADE});

    // Raised by hand so that the check after the advertisement proves it gets cleared; left false,
    // that check would pass without showing anything.
    controller->Interstitial_Show_Check = true;
    controller->Grenade_Ad_Start();
    EXPECT_EQ(ads->shows, 1);
    ASSERT_TRUE(ads->Watch_To_End());
    EXPECT_EQ(controller->_grenadeAdCount, 1);
    EXPECT_EQ(controller->Item_Grenade_Count, 1);
    EXPECT_EQ(Game().User_Item_Count[ItemSlot::Grenade], 1);
    EXPECT_FALSE(controller->Interstitial_Show_Check);
    // The flag must be down again once the rewarded advertisement has closed, or a later one
    // closed early could pass for rewarded.
    EXPECT_FALSE(controller->_grenadeAdRewarded);
    // Closed after the reward: still paused until the marker is touched.
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PAUSE);
    EXPECT_TRUE(touchToStart->activeSelf());

    controller->Grenade_Ad_TouchToStart_Event();
    EXPECT_FALSE(touchToStart->activeSelf());
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
}

TEST_F(GrenadeTest, DeclinedFailedOrUnshowableOffersReturnToPlayAtOnce) {
    enum class Way { Decline, Fail, ClosedEarly, NoConnection, NotLoaded };
    for (Way way : {Way::Decline, Way::Fail, Way::ClosedEarly, Way::NoConnection, Way::NotLoaded}) {
        SCOPED_TRACE(static_cast<int>(way));
        TearDown();
        SetUp();
        // A new service for each pass, so that the counters and the loaded flag changed by one way
        // out do not reach the next.
        ads = std::make_shared<ScriptedRewardAdService>();
        StartWithGrenades(0);
        Give(13000, 30, 60);
        Hold(13000);
        controller->Grenade_Ad_Button_Event();
        ASSERT_EQ(controller->GamePlay_State, STATE::GAME_PAUSE);
        switch (way) {
            case Way::Decline:
                controller->Grenade_Ad_Resume();
                break;
            case Way::Fail:
                controller->Grenade_Ad_Start();
                ads->Report(AD_CALL_BACK_STATE::AD_FAIL);
                EXPECT_EQ(ads->failPanels, 1);
                break;
            case Way::ClosedEarly:
                controller->Grenade_Ad_Start();
                // An end reported with no reward before it is an advertisement closed early: play
                // resumes without a touch and no grenade is given.
                ads->Report(AD_CALL_BACK_STATE::AD_END);
                break;
            case Way::NoConnection:
                // The connection drops only after the offer has paused the game, so it is the
                // start of the advertisement that has to notice and resume play.
                device.SetInternetReachability(platform::NetworkReachability::NotReachable);
                controller->Grenade_Ad_Start();
                EXPECT_EQ(ads->shows, 0);
                break;
            case Way::NotLoaded:
                ads->loaded = false;
                controller->Grenade_Ad_Start();
                EXPECT_EQ(ads->shows, 0);
                break;
        }
        EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
        EXPECT_EQ(controller->_grenadeAdCount, 0);
        EXPECT_EQ(controller->Item_Grenade_Count, 0);
    }
}

TEST_F(GrenadeTest, AtMostThreeAdvertisementGrenadesAGame) {
    StartWithGrenades(0);
    Give(13000, 30, 60);
    Hold(13000);
    // Each round throws the grenade it earned, so the item count returns to 0 while
    // _grenadeAdCount climbs 1, 2, 3. That count grows with rewards, not offers: the declined and
    // failed offers in the case above leave it at 0.
    for (int round = 1; round <= GAMEPLAY_Script::GRENADE_AD_MAX_COUNT; ++round) {
        ASSERT_TRUE(controller->CanShowGrenadeAd()) << round;
        controller->Grenade_Ad_Button_Event();
        controller->Grenade_Ad_Start();
        ads->Watch_To_End();
        controller->Grenade_Ad_TouchToStart_Event();
        controller->Grenade_Button_Event();
        RunUntil([&] { return !controller->Grenade_Ani_Check; }, 5);
    }
    EXPECT_EQ(controller->_grenadeAdCount, 3);
    EXPECT_FALSE(controller->CanShowGrenadeAd());
    // The button is hidden from now on, and a press that slips through offers nothing.
    controller->Grenade_Ad_Button_Event();
    EXPECT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    // Still the three offers of the loop: the refused press neither paused the game nor reached
    // the service.
    EXPECT_EQ(ads->offers.size(), 3u);
}
