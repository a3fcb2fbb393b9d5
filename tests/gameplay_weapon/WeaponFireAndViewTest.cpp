// Firing: rate from the fire clip and Speed_Fire per class; zoom easing; minigun barrels; machine-gun belt.
#include "WeaponFixture.h"

#include "common/ItemSlot.h"
#include "engine/math/Quaternion.h"

#include <cmath>
#include <map>

namespace {

// The "Fire" clip each class is authored with; the weapon table's Speed_Fire is tuned against it.
const std::map<std::string, float> kFireClipByClass = {
    {"PISTOL", 0.25f},      {"REVOLVER", 0.55f},    {"SMG", 0.10f}, {"RIFLE", 0.12f},
    {"PUMPSHOTGUN", 0.90f}, {"AUTOSHOTGUN", 0.35f}, {"HMG", 0.09f}, {"MINIGUN", 0.06f},
    {"LAUNCHER", 0.80f},    {"ROCKET", 0.80f},
};

}  // namespace

// Walks the weapon table, fires six shots from each gun and compares the mean time between them
// with the clip length divided by Speed_Fire.
TEST_F(WeaponFixture, EveryWeaponFiresAtItsFireClipLengthOverSpeedFire) {
    // A fine step, so the frame rounding stays well below the differences between weapons.
    step = 1.0f / 600;
    // SetUp built the context with the 1/60 step, so the engine clock has to be given the new step
    // too; otherwise it would disagree with the step that Frame() passes and that now adds up.
    context->time.fixedFrameTime = step;
    int checked = 0;
    for (const auto& [key, record] : ALLDATA::WEAPON_DATA) {
        if (key == Link_Script::Grenade_Index) {
            // The grenade has a throw clip instead of "Fire"; the last test covers it.
            continue;
        }
        SCOPED_TRACE(record.Weapon_Name);
        // Stops here on an unlisted class, because the at() calls below would throw.
        ASSERT_TRUE(kFireClipByClass.contains(record.Weapon_Type)) << record.Weapon_Type;
        // Weapon() returns with "Ready" already over, so the first shot falls at time 0, and 1000
        // rounds cannot run out in six shots.
        WEAPON_Script* weapon = Weapon(key, 1000, 0);
        ASSERT_NE(weapon, nullptr);
        EXPECT_FLOAT_EQ(Clips(weapon)["Fire"].length, kFireClipByClass.at(record.Weapon_Type));

        // The stage fires whenever no clip of the weapon plays.
        std::vector<float> shots;
        float now = 0;
        while (shots.size() < 6) {
            if (!weapon->Animation_isPlaying()) {
                weapon->Weapon_Shot_Ani();
                weapon->Bullet_Minus();
                shots.push_back(now);
            }
            Frame();
            now += step;
        }
        // Six shots enclose five gaps, hence size() - 1.
        const float interval = (shots.back() - shots.front()) / static_cast<float>(shots.size() - 1);
        const float expected = kFireClipByClass.at(record.Weapon_Type) / record.Speed_Fire;
        // A shot can only start on a frame, so the interval may run up to one step over, never
        // under; 0.0005 absorbs float error. A 0.25 s clip at Speed_Fire 1 must land between
        // 0.2495 and about 0.2522 s.
        EXPECT_GE(interval, expected - 0.0005f);
        EXPECT_LE(interval, expected + step + 0.0005f);
        EXPECT_EQ(weapon->Magazine_NOW, 1000 - 6);
        // All the models share one context, so each is switched off before the next is built.
        weapon->gameObject().SetActive(false);
        ++checked;
    }
    // Without this count, an empty or shortened table would pass unnoticed.
    EXPECT_EQ(checked, 20);
}

TEST_F(WeaponFixture, ShotWaitsForAPlayingClipAndMagazineNeverGoesNegative) {
    WEAPON_Script* weapon = Weapon(13000, 1, 0);
    // Weapon() has waited out the first "Ready"; showing the gun again starts the clip that the
    // shot must not interrupt.
    weapon->Weapon_View(true);
    ASSERT_TRUE(weapon->Animation_isPlaying("Ready"));
    weapon->Weapon_Shot_Ani();
    EXPECT_TRUE(weapon->Animation_isPlaying("Ready"));
    EXPECT_EQ(weapon->Now_Play_Ani_Name, "Ready");
    weapon->Bullet_Minus();
    // The single round went with the first call, so this one meets an empty magazine and must
    // leave it at 0.
    weapon->Bullet_Minus();
    EXPECT_EQ(weapon->Magazine_NOW, 0);
}

TEST_F(WeaponFixture, ZoomEasesHoldPositionAndBothFieldsOfView) {
    WEAPON_Script* weapon = Weapon(13300, 15, 0);
    const auto& record = Record(13300);
    // With equal values the easing checks below would hold even if nothing moved.
    ASSERT_LT(record.ZoomIn_Play_FOV, record.Normal_Play_FOV);
    rig->Play_Camera_FOV(record.Normal_Play_FOV);
    rig->Weapon_Camera_FOV(record.Normal_Weapon_FOV);
    weapon->transform().SetLocalPosition(record.Normal_Position);

    weapon->Zoom_State = ZOOM::ZOOM_IN;
    Frame();
    // One frame: the field of view closes dt × 5 of the gap, the weapon moves at 1 unit per second.
    const float t = step * 5;
    // At 1/60 s a frame, t is 1/12: a gap of 12 degrees would shrink by 1 in this frame.
    EXPECT_NEAR(rig->Play_Camera_FOV(),
                record.Normal_Play_FOV + (record.ZoomIn_Play_FOV - record.Normal_Play_FOV) * t, 1e-4f);
    EXPECT_NEAR(rig->Weapon_Camera_FOV(),
                record.Normal_Weapon_FOV + (record.ZoomIn_Weapon_FOV - record.Normal_Weapon_FOV) * t, 1e-4f);
    const float moved = (weapon->transform().localPosition() - record.Normal_Position).magnitude();
    // The min covers a zoom position nearer than one frame's travel, about 0.0167 units, where the
    // weapon stops on the target instead of passing it.
    EXPECT_NEAR(moved, std::min(step, (record.ZoomIn_Position - record.Normal_Position).magnitude()), 1e-5f);

    Frames(180);
    // The position moves at constant speed and lands exactly, so equality is fair; the fields of
    // view only approach their targets, so they get a tolerance.
    EXPECT_EQ(weapon->transform().localPosition(), record.ZoomIn_Position);
    EXPECT_NEAR(rig->Play_Camera_FOV(), record.ZoomIn_Play_FOV, 0.01f);
    EXPECT_NEAR(rig->Weapon_Camera_FOV(), record.ZoomIn_Weapon_FOV, 0.01f);

    weapon->Zoom_State = ZOOM::ZOOM_OUT;
    Frames(180);
    EXPECT_EQ(weapon->transform().localPosition(), record.Normal_Position);
    EXPECT_NEAR(rig->Play_Camera_FOV(), record.Normal_Play_FOV, 0.01f);
    EXPECT_NEAR(rig->Weapon_Camera_FOV(), record.Normal_Weapon_FOV, 0.01f);

    // NO_ZOOM leaves everything where it is.
    rig->Play_Camera_FOV(33);
    // Ten frames of easing would close more than half the gap from 33, so a leftover zoom would
    // show.
    weapon->Zoom_State = ZOOM::NO_ZOOM;
    Frames(10);
    EXPECT_FLOAT_EQ(rig->Play_Camera_FOV(), 33);
}

TEST_F(WeaponFixture, MinigunBarrelsTurnOnlyWhileSpinningAndReachFiringSpeedInUnderASecond) {
    WEAPON_Script* weapon = Weapon(17000, 200, 0);
    engine::Transform* barrels = weapon->MiniGun_Barrels.Get();
    ASSERT_NE(barrels, nullptr);
    const engine::Quaternion still = barrels->localRotation();
    Frames(60);
    EXPECT_EQ(weapon->MiniGun_Barrels_State, BARRELS::IDLE);
    EXPECT_LT(engine::Quaternion::Angle(still, barrels->localRotation()), 0.001f);

    weapon->MiniGun_Barrels_State = BARRELS::ROTATE_START;
    // If the speed is not reached within 3 seconds, RunUntil returns -1 and the timing check below
    // fails.
    const float spinUp =
        RunUntil([&] { return weapon->MiniGun_Wanted_Speed >= WEAPON_Script::MiniGun_Fire_Speed; }, 3);
    EXPECT_EQ(weapon->MiniGun_Barrels_State, BARRELS::ROTATING);
    // 1 − e^(−2t) = 5/6 gives t = ln 6 / 2, about 0.9 s.
    EXPECT_NEAR(spinUp, std::log(6.0f) / 2, 0.05f);
    EXPECT_GT(engine::Quaternion::Angle(still, barrels->localRotation()), 1.0f);
    // Turning about the barrels' own axis keeps the cluster pointing forward.
    EXPECT_NEAR(engine::Vector3::Angle(barrels->localRotation() * engine::Vector3::forward(),
                                       engine::Vector3::forward()),
                0, 0.01f);

    // The end request is used up within one frame and the state is IDLE again, while the speed may
    // still take the following frames to run down.
    weapon->MiniGun_Barrels_State = BARRELS::ROTATE_END;
    Frame();
    EXPECT_EQ(weapon->MiniGun_Barrels_State, BARRELS::IDLE);
    Frames(600);
    EXPECT_LT(weapon->MiniGun_Wanted_Speed, 0.01f);

    // Only the minigun spins: another weapon leaves the request as it is.
    WEAPON_Script* belt = Weapon(16000, 100, 0);
    belt->MiniGun_Barrels_State = BARRELS::ROTATE_START;
    Frames(5);
    EXPECT_EQ(belt->MiniGun_Barrels_State, BARRELS::ROTATE_START);
    EXPECT_EQ(belt->MiniGun_Wanted_Speed, 0);
}

TEST_F(WeaponFixture, MachineGunBeltShowsWhatIsLeftAndFeedsTheNextCartridgeWhileFiring) {
    WEAPON_Script* weapon = Weapon(16000, 100, 0);
    Frame();
    for (const auto& bullet : weapon->HMG_Bullet) {
        EXPECT_TRUE(bullet->activeSelf());
    }
    EXPECT_FALSE(weapon->HMG_Next_Bullet);

    weapon->Magazine_NOW = 3;
    Frame();
    // Cartridges are numbered from 1 but indexed from 0. With 3 rounds left, numbers 5 to 8 are
    // hidden and number 4, index 3, is the next one, hidden until a shot feeds it.
    for (int number = 5; number <= 8; ++number) {
        EXPECT_FALSE(weapon->HMG_Bullet[number - 1]->activeSelf()) << number;
    }
    EXPECT_EQ(weapon->HMG_Next_Bullet, weapon->HMG_Bullet[3]);
    EXPECT_FALSE(weapon->HMG_Bullet[3]->activeSelf());
    EXPECT_TRUE(weapon->HMG_Bullet[2]->activeSelf());

    // Only the clip is started, without Bullet_Minus, so the magazine stays at 3 and index 3
    // remains the next cartridge.
    weapon->Weapon_Shot_Ani();
    Frame();
    EXPECT_TRUE(weapon->Animation_isPlaying("Fire"));
    EXPECT_TRUE(weapon->HMG_Bullet[3]->activeSelf());
    RunUntil([&] { return !weapon->Animation_isPlaying(); }, 1);
    // RunUntil stops as soon as the clip is over; one more frame lets the weapon react and hide
    // the cartridge.
    Frame();
    EXPECT_FALSE(weapon->HMG_Bullet[3]->activeSelf());

    // A reload puts the whole belt back at once.
    weapon->Totoal_Bullet = 300;
    weapon->Reload_State = RELOAD::RELOAD_START;
    // The belt is checked with no extra frame, so it must be full in the same frame as the
    // magazine.
    RunUntil([&] { return weapon->Magazine_NOW == 100; }, 5);
    for (const auto& bullet : weapon->HMG_Bullet) {
        EXPECT_TRUE(bullet->activeSelf());
    }
}

TEST_F(WeaponFixture, GrenadeThrowClipPlaysAtItsOwnLengthEvenWithQuickReloads) {
    Game().User_Item_Count[ItemSlot::Quick_Reload] = 3;
    WEAPON_Script* grenade = Weapon(Link_Script::Grenade_Index, 1, 0);
    // Weapon() leaves the model shown, so it is hidden first to make the next call a real change.
    grenade->Weapon_View(false);
    // As the throw does it: shown (without "Ready"), then the throw clip, then hidden after its length.
    grenade->Weapon_View(true);
    EXPECT_FALSE(grenade->Animation_isPlaying());
    grenade->Animation_Play(WEAPON_Script::Ani_Grenade_Shot);
    EXPECT_TRUE(grenade->Animation_isPlaying(WEAPON_Script::Ani_Grenade_Shot));
    EXPECT_EQ(grenade->Now_Play_Ani_Name, "Grenade_Shot");
    const float length = grenade->Animation_Length(WEAPON_Script::Ani_Grenade_Shot);
    EXPECT_FLOAT_EQ(length,
                    Clips(grenade)["Grenade_Shot"].length / Record(Link_Script::Grenade_Index).Speed_Reload);
    const float seconds = RunUntil([&] { return !grenade->Animation_isPlaying(); }, 3);
    // RunUntil counts whole frames, so the result may differ from the clip length by a frame or
    // two.
    EXPECT_NEAR(seconds, length, 2 * step);
    // A second request while a clip plays is ignored.
    grenade->Animation_Play(WEAPON_Script::Ani_Grenade_Shot);
    Frames(10);
    grenade->Animation_Play("Ready");
    EXPECT_TRUE(grenade->Animation_isPlaying(WEAPON_Script::Ani_Grenade_Shot));
}
