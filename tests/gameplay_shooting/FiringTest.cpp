// Firing: the rate the fire clip allows per weapon class, spread growth and recovery, the minigun's
// spin-up, pellets, and rays that stop at the first hit or pass through everything.
#include "ShootingFixture.h"

#include "content/weapons/WeaponTemplates.h"

#include <cmath>

// Drives the controller through its shot button, or calls its hit check directly, and reads the
// outcome from magazines, spread and zombie health. A test builds the scene first, adds a weapon
// with Give and takes it up with Hold; shots then come as Play or RunUntil advances the frames.
// Tests that step through several weapons in one scene let the fire clip run out before the next
// weapon, and the one that compares modes rebuilds the fixture. Where exact damage is compared,
// NoCriticals takes the random part out of it.
class FiringTest : public ShootingFixture {
protected:
    // Critical hits drawn never, so every hit does the plain damage.
    static void NoCriticals(WEAPON_Script* weapon) { weapon->Critical = -1; }

    // Seconds between two shots: the clip's length divided by its playback speed, so a 0.5 s clip
    // played at speed 2 gives 0.25 s. The speed must not be zero.
    float FireInterval(WEAPON_Script* weapon) {
        auto* clips = weapon->gameObject().GetComponent<engine::ClipPlayer>();
        return clips->GetClip(WEAPON_Script::Ani_Fire)->length / weapon->Ani_Speed_Fire;
    }
};

TEST_F(FiringTest, AHeldButtonFiresAtTheRateOfTheFireClip) {
    BuildScene();
    for (int key : {10000, 12000, 13000, 13300, 15000, 16000}) {
        // The magazine is far larger than two seconds of fire can use, so no reload interrupts the
        // count, and the shots are simply what is missing from 10000.
        WEAPON_Script* weapon = Give(key, 10000, 0);
        Hold(key);
        const float interval = FireInterval(weapon);
        ASSERT_GT(interval, 0) << key;
        controller->Shot_Button_Event(true);
        const float seconds = 2;
        Play(static_cast<int>(seconds / kStep));
        controller->Shot_Button_Event(false);
        Play(1);
        const int shots = 10000 - weapon->Magazine_NOW;
        // A shot waits for the frame after its clip ends, so each interval may stretch by a frame.
        EXPECT_GE(shots, static_cast<int>(std::floor(seconds / (interval + 2 * kStep)))) << key;
        // The extra shot is the one fired at the start of the window, before any interval has
        // passed. With an interval of 0.3 s, 2 / 0.3 is 6.67, which rounds up to 7 and allows 8
        // shots.
        EXPECT_LE(shots, static_cast<int>(std::ceil(seconds / interval)) + 1) << key;
        EXPECT_EQ(controller->Shooting_State, SHOOTING::IDLE) << key;
        // The next weapon starts with no clip still playing, which would otherwise delay its first
        // shot.
        RunUntil([&] { return !weapon->Animation_isPlaying(); }, 3);
    }
}

// One shot adds the weapon's spread step; it then falls back at its recovery rate to the start.
TEST_F(FiringTest, SpreadGrowsPerShotAndRecoversPerWeaponClass) {
    BuildScene();
    for (int key : {10000, 11000, 12000, 13000, 14000, 16000}) {
        WEAPON_Script* weapon = Give(key, 50, 100);
        Hold(key);
        const float start = weapon->Aim_Move_Distance_Start;
        EXPECT_FLOAT_EQ(controller->Aim_Move_Distance, start) << key;
        // The first frame of a held button starts firing, the second fires.
        controller->Shot_Button_Event(true);
        Play(2);
        controller->Shot_Button_Event(false);
        ASSERT_EQ(weapon->Magazine_NOW, 49) << key;
        // The frame that fires also takes off one frame of recovery, so the spread seen afterwards
        // is already kStep × Minus below the full step. A weapon that recovers the whole step in
        // one frame ends at the start value, hence the max below.
        const float grown = start + weapon->Aim_Move_Distance_Plus - kStep * weapon->Aim_Move_Distance_Minus;
        EXPECT_NEAR(controller->Aim_Move_Distance, std::max(start, grown), 1e-4f) << key;
        // The upper aim marker moves with the spread, ten local units for each unit of spread.
        EXPECT_NEAR(aimUp->transform().localPosition().y, 10 * controller->Aim_Move_Distance, 1e-3f) << key;

        // Time to lose one whole step: a step of 2 at a rate of 4 a second takes 0.5 s. One frame
        // of it passed with the shot, so the wait below is expected to be kStep shorter.
        const float recovery = weapon->Aim_Move_Distance_Plus / weapon->Aim_Move_Distance_Minus;
        const float took = RunUntil([&] { return controller->Aim_Move_Distance <= start; }, 5);
        EXPECT_NEAR(took, recovery - kStep, 2 * kStep) << key;
        // Ten further frames show that recovery stops at the start value and does not run below
        // it.
        Play(10);
        EXPECT_FLOAT_EQ(controller->Aim_Move_Distance, start) << key;
        RunUntil([&] { return !weapon->Animation_isPlaying(); }, 3);
    }
}

TEST_F(FiringTest, ZoomedInShotsAndBonusModeShotsDoNotSpread) {
    for (GAMEPLAY_MODE mode : {GAMEPLAY_MODE::STAGE, GAMEPLAY_MODE::BONUS}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // One test body covers both modes, so the fixture is torn down and set up by hand to keep
        // the first mode's scene out of the second.
        TearDown();
        SetUp();
        BuildScene(mode);
        WEAPON_Script* weapon = Give(13000, 30, 100);
        Hold(13000);
        // Stage mode needs the zoom to hold the spread still; in bonus mode the weapon is left
        // unzoomed, so the mode itself must do it.
        if (mode == GAMEPLAY_MODE::STAGE) {
            controller->ZoomIn_Button_Event();
            ASSERT_EQ(weapon->Zoom_State, ZOOM::ZOOM_IN);
        }
        controller->Shot_Button_Event(true);
        Play(40);
        // Below 29 means at least two shots left the magazine, so an unchanged spread is not just
        // a gun that failed to fire.
        EXPECT_LT(weapon->Magazine_NOW, 29);
        EXPECT_FLOAT_EQ(controller->Aim_Move_Distance, weapon->Aim_Move_Distance_Start);
    }
}

TEST_F(FiringTest, TheMinigunFiresOnlyOnceItsBarrelsSpinAtFiveHundred) {
    BuildScene();
    WEAPON_Script* minigun = Give(17000, 200, 1000);
    Hold(17000);
    controller->Shot_Button_Event(true);
    Play(1);
    EXPECT_EQ(minigun->Magazine_NOW, 200);
    float firstShot = -1;
    float elapsed = 0;
    while (elapsed < 2 && firstShot < 0) {
        // The speed is read before the frame runs, because the frame that fires may also move it
        // on. Near 500 the curve climbs by 2 × (600 − 500) = 200 a second, so the slack of 20 is
        // about a tenth of a second of spin-up.
        const float speedBefore = minigun->MiniGun_Wanted_Speed;
        Play(1);
        elapsed += kStep;
        if (minigun->Magazine_NOW < 200) {
            firstShot = elapsed;
            EXPECT_GE(speedBefore, WEAPON_Script::MiniGun_Fire_Speed - 20);
        }
    }
    // 600 × (1 − e^(−2t)) reaches 500 at ln 6 / 2 ≈ 0.9 s.
    EXPECT_GT(firstShot, 0.8f);
    EXPECT_LT(firstShot, 1.0f);
    Play(50);
    EXPECT_LT(minigun->Magazine_NOW, 195);

    // Releasing spins the barrels down; pressing again waits for the spin once more.
    controller->Shot_Button_Event(false);
    Play(1);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::IDLE);
    // These frames let the barrels fall below 100, far under the firing speed. The 30 frames after
    // the next press are then too short to spin up again, so the magazine must stay as it was.
    Play(100);
    EXPECT_EQ(minigun->MiniGun_Barrels_State, BARRELS::IDLE);
    EXPECT_LT(minigun->MiniGun_Wanted_Speed, 100);
    const int left = minigun->Magazine_NOW;
    controller->Shot_Button_Event(true);
    Play(30);
    EXPECT_EQ(minigun->Magazine_NOW, left);
}

TEST_F(FiringTest, AShotgunShotIsEightPelletsForOneShell) {
    BuildScene();
    WEAPON_Script* shotgun = Give(14000, 6, 20);
    Hold(14000);
    NoCriticals(shotgun);
    // Health far above eight pellets' damage keeps the zombie alive, so no pellet's damage is lost
    // to the floor at zero.
    ZOMBIE_Script* zombie = Zombie(6, 10000);
    controller->Shot_Button_Event(true);
    Play(2);
    controller->Shot_Button_Event(false);
    EXPECT_EQ(shotgun->Magazine_NOW, 5);
    EXPECT_FLOAT_EQ(zombie->Zombie_NOW_HP, 10000 - 8 * shotgun->ATK);
}

TEST_F(FiringTest, PelletsScatterIndependentlyWithinTheSpreadMarker) {
    // A 40-pixel spread against a target as wide as a 10-pixel circle round the centre: some
    // pellets hit it, some pass by.
    BuildScene(GAMEPLAY_MODE::STAGE, 40);
    WEAPON_Script* shotgun = Give(14000, 6, 20);
    Hold(14000);
    NoCriticals(shotgun);
    // Turns 10 pixels into world units at the zombie's distance of 20, with 360 pixels spanning
    // tan 30° per unit of depth: 10 / 360 × 0.577 × 20 is about 0.32, so the target is about 0.64
    // wide.
    const float halfWidth = 10.0f / 360.0f * std::tan(30 * engine::Mathf::Deg2Rad) * 20;
    ZOMBIE_Script* zombie = Zombie(20, 10000);
    for (engine::Transform* part : zombie->transform().GetChildren()) {
        // The head is switched off because a hit there does double damage and would be counted as
        // two pellets. The other parts shrink to the target size; each needs a BoxCollider, since
        // the result is used unchecked.
        if (part->gameObject().name() == "Head") {
            part->gameObject().SetActive(false);
        } else {
            part->gameObject().GetComponent<engine::BoxCollider>()->SetSize(
                {2 * halfWidth, 2 * halfWidth, 0.3f});
        }
    }
    const int shots = 20;
    int pellets = 0;
    for (int shot = 0; shot < shots; ++shot) {
        const float before = zombie->Zombie_NOW_HP;
        // Calling the hit check directly avoids waiting for the fire clip and using up shells.
        controller->Shot_Hit_Check_Operation(GAMEPLAY_Script::THROUGH_SHOT_STATE::NORMAL);
        pellets += static_cast<int>(std::lround((before - zombie->Zombie_NOW_HP) / shotgun->ATK));
    }
    // Rays fixed on the centre would hit on each of the 20 calls, and rays thrown too wide would
    // not hit at all; a count strictly between shows real scatter.
    EXPECT_GT(pellets, 0);
    EXPECT_LT(pellets, shots);
}

TEST_F(FiringTest, ANormalRayStopsAtTheFirstHitAndAThroughRayHitsEverythingInOrder) {
    BuildScene();
    WEAPON_Script* rifle = Give(13000, 30, 100);
    Hold(13000);
    NoCriticals(rifle);
    // The wall is 0.2 deep and centred at 4, so its near face is at 3.9, where the normal ray must
    // end.
    Box("Wall", {0, 0, 4}, {3, 3, 0.2f}, "WALL");
    ZOMBIE_Script* near = Zombie(8, 1000);
    ZOMBIE_Script* far = Zombie(12, 1000);

    controller->Shot_Hit_Check_Operation(GAMEPLAY_Script::THROUGH_SHOT_STATE::NORMAL);
    EXPECT_FLOAT_EQ(near->Zombie_NOW_HP, 1000);
    EXPECT_NEAR(controller->Shot_Hit_Target_Pos.z, 3.9f, 1e-3f);

    // The same wall does not hold back a through ray: both zombies behind it lose one full hit.
    controller->Shot_Hit_Check_Operation(GAMEPLAY_Script::THROUGH_SHOT_STATE::THROUGH);
    EXPECT_FLOAT_EQ(near->Zombie_NOW_HP, 1000 - rifle->ATK);
    EXPECT_FLOAT_EQ(far->Zombie_NOW_HP, 1000 - rifle->ATK);
    // The last hit handled is the farthest.
    EXPECT_NEAR(controller->Shot_Hit_Target_Pos.z, 11.85f, 1e-3f);
}

TEST_F(FiringTest, RevolverAndSpecialRifleShotsAlwaysPassThrough) {
    BuildScene();
    for (int key : {11000, Link_Script::AK5_Weapon_Index, Link_Script::First_Inapp_Weapon_Index}) {
        WEAPON_Script* weapon = Give(key, 6, 30);
        Hold(key);
        NoCriticals(weapon);
        ZOMBIE_Script* first = Zombie(6, 100000, 0);
        ZOMBIE_Script* second = Zombie(9, 100000, 0);
        ZOMBIE_Script* third = Zombie(12, 100000, 0);
        controller->Shot_Button_Event(true);
        const int shots = 4;
        // Four of the six rounds are fired, so the magazine does not empty and no reload begins
        // before the button is released.
        RunUntil([&] { return weapon->Magazine_NOW <= 6 - shots; }, 10);
        controller->Shot_Button_Event(false);
        for (ZOMBIE_Script* zombie : {first, second, third}) {
            EXPECT_FLOAT_EQ(zombie->Zombie_NOW_HP, 100000 - shots * weapon->ATK) << key;
            // The next weapon's zombies stand in the same places, so these must be out of the
            // ray's way.
            zombie->gameObject().SetActive(false);
        }
        RunUntil([&] { return !weapon->Animation_isPlaying(); }, 3);
    }
}

TEST_F(FiringTest, NothingFiresDuringAGrenadeThrowOrWithAnEmptyMagazine) {
    BuildScene(GAMEPLAY_MODE::SURVIVAL);
    WEAPON_Script* rifle = Give(13000, 5, 0);
    Hold(13000);
    controller->Grenade_Ani_Check = true;
    controller->Shot_Button_Event(true);
    Play(30);
    EXPECT_EQ(rifle->Magazine_NOW, 5);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::IDLE);
    // The button has been held all along; clearing the flag is enough for firing to begin, with no
    // second press.
    controller->Grenade_Ani_Check = false;
    Play(300);
    // In survival an empty reserve means no reload: the held button just stops firing.
    EXPECT_EQ(rifle->Magazine_NOW, 0);
    EXPECT_EQ(controller->Shooting_State, SHOOTING::SHOOTING);
}

// Every shot flashes at the muzzle of every gun model, for a moment only; a shot that lands on a
// zombie flashes the hit marker round the aim.
TEST_F(FiringTest, AShotFlashesAtTheMuzzleAndALandedOneMarksTheAim) {
    BuildScene();
    engine::GameObject* marker = Mark("Hit_Marker_OJ", {kCentreX, kCentreY, 0});
    marker->SetActive(false);
    hud->Hit_Marker_OJ = marker;
    for (const int key : content::WeaponModelKeys()) {
        if (key == Link_Script::Grenade_Index) {
            continue;
        }
        SCOPED_TRACE(key);
        WEAPON_Script* weapon = Give(key, 5, 50);
        ASSERT_TRUE(weapon->Muzzle_Flash) << "no muzzle flash on the model";
        EXPECT_FALSE(weapon->Muzzle_Flash->activeSelf());
    }
    WEAPON_Script* rifle = Hold(13000);
    Zombie(10, 100000);
    Frames(1);
    // The press starts the shooting state; the shot goes in the next frame.
    controller->Shot_Button_Event(true);
    Play(2);
    controller->Shot_Button_Event(false);
    EXPECT_TRUE(rifle->Muzzle_Flash->activeSelf());
    EXPECT_TRUE(marker->activeSelf()) << "the shot on the zombie marks the aim";
    Play(static_cast<int>(WEAPON_Script::Muzzle_Flash_Show_Time / kStep) + 2);
    EXPECT_FALSE(rifle->Muzzle_Flash->activeSelf());
}
