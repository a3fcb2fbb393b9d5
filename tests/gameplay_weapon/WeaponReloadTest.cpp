// Reloads: each kind's clip sequence, refill steps and duration; quick reloads; cancel and restart; pause.
#include "WeaponFixture.h"

#include "common/ItemSlot.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <ostream>

namespace {

// Clip starts seen frame by frame: a new name, a start after a stop, or a restart.
class ClipLog {
public:
    // Call this once after each frame, since it compares the player with what the previous call
    // saw. A clip started twice in a row keeps its name, so only its time running backwards gives
    // the second start away; this is how the pump's two "Reload" clips count as two.
    void Watch(const engine::ClipPlayer& player) {
        const engine::AnimationState* clip = player.playingClip();
        if (clip != nullptr && (clip->name != lastName || !wasPlaying || clip->time < lastTime)) {
            starts.push_back(clip->name);
        }
        // The state is stored even when nothing plays. The empty name and cleared flag make the
        // same clip count as a new start after a gap.
        wasPlaying = clip != nullptr;
        lastName = clip != nullptr ? clip->name : std::string();
        lastTime = clip != nullptr ? clip->time : 0;
    }
    std::vector<std::string> starts;

private:
    bool wasPlaying = false;
    std::string lastName;
    float lastTime = 0;
};

// One row of the reload table: the kind, mode and counts before the reload, then the clips and
// counts expected after it. Where the reserve is used, cartridges only move, so both sums agree:
// 12 + 100 before and 30 + 82 after. Trial and the endless guns fill the magazine and leave the
// reserve alone.
struct ReloadCase {
    const char* label;
    int key;
    GAMEPLAY_MODE mode;
    int magazine;
    int reserve;
    std::vector<std::string> clips;
    int magazineAfter;
    int reserveAfter;
    // Seconds at speed 1 from the start of the reload to RELOAD_END, before the reload speed.
    float secondsAtSpeedOne;
};

// GoogleTest finds this through the type's namespace and prints the label for a failing case;
// without it the parameter would be dumped as raw bytes.
std::ostream& operator<<(std::ostream& out, const ReloadCase& c) {
    return out << c.label;
}

}  // namespace

class WeaponReloadTest : public WeaponFixture, public ::testing::WithParamInterface<ReloadCase> {
protected:
    // Starts the reload the way the stage does and runs it to its end; returns the seconds taken.
    float Reload(WEAPON_Script* weapon, ClipLog& log) {
        weapon->Reload_State = RELOAD::RELOAD_START;
        weapon->Zoom_State = ZOOM::ZOOM_OUT;
        float elapsed = 0;
        // The cap of 20 seconds turns a reload that never ends into a failed state check in the
        // caller instead of a hang.
        while (weapon->Reload_State != RELOAD::RELOAD_END && elapsed < 20) {
            Frame();
            // The log is fed after every frame, so a clip that plays for a few frames only is
            // still seen.
            log.Watch(Clips(weapon));
            elapsed += step;
        }
        return elapsed;
    }
};

TEST_P(WeaponReloadTest, PlaysItsClipsRefillsAndEndsOnTime) {
    const ReloadCase& c = GetParam();
    Game().GamePlay_Mode = c.mode;
    WEAPON_Script* weapon = Weapon(c.key, c.magazine, c.reserve);
    ASSERT_NE(weapon, nullptr);
    ClipLog log;
    const float seconds = Reload(weapon, log);

    // Reload also returns when its time cap is hit, so the end state has to be checked here before
    // the other numbers mean anything.
    EXPECT_EQ(weapon->Reload_State, RELOAD::RELOAD_END);
    EXPECT_EQ(log.starts, c.clips);
    EXPECT_EQ(weapon->Magazine_NOW, c.magazineAfter);
    EXPECT_EQ(weapon->Totoal_Bullet, c.reserveAfter);
    EXPECT_FALSE(weapon->ReloadIng_Check);
    // Waits resume on the first frame at or after their time; each wait may add up to a frame.
    const float expected = c.secondsAtSpeedOne / weapon->Ani_Speed_Reload;
    // The small allowance absorbs float error from summing the steps; a reload may not end early
    // beyond that.
    EXPECT_GE(seconds, expected - 0.001f);
    // Six frames cover the longest sequence in the table, the revolver from two: one start, four
    // cartridges and one end make six waits, each of which may run over by up to a frame.
    EXPECT_LE(seconds, expected + 6 * step);
}

// Shell-by-shell times are start + shells × time per shell + end. For the revolver from two that
// is 0.88 + 4 × 0.495 + 0.5 = 3.36 seconds, and for the pump with two in reserve 0.55 + 2 × 0.55 +
// 0.6 = 2.25. The label becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WeaponReloadTest,
    ::testing::Values(
        ReloadCase{"MagazinePartialReserve", 13000, GAMEPLAY_MODE::STAGE, 0, 4, {"Reload"}, 4, 0, 2.2f},
        ReloadCase{"MagazineTopUp", 13000, GAMEPLAY_MODE::STAGE, 12, 100, {"Reload"}, 30, 82, 2.2f},
        ReloadCase{
            "MagazineTrialNeverTakesReserve", 13000, GAMEPLAY_MODE::TRIAL, 5, 10, {"Reload"}, 30, 10, 2.2f},
        ReloadCase{"SurvivalPistolIsEndless", 10000, GAMEPLAY_MODE::SURVIVAL, 0, 0, {"Reload"}, 8, 0, 1.6f},
        ReloadCase{"BonusGunIsEndless", 19003, GAMEPLAY_MODE::BONUS, 3, 0, {"Reload"}, 33, 0, 1.6f},
        ReloadCase{
            "BonusGunOutsideBonusTakesReserve", 19003, GAMEPLAY_MODE::STAGE, 3, 10, {"Reload"}, 13, 0, 1.6f},
        ReloadCase{"RevolverFromTwo",
                   11000,
                   GAMEPLAY_MODE::STAGE,
                   2,
                   72,
                   {"Reload_Start", "Reload_3", "Reload_4", "Reload_2", "Reload_1", "Reload_End"},
                   6,
                   68,
                   1.1f * 0.8f + 4 * 1.1f * 0.45f + 0.5f},
        ReloadCase{"RevolverFromEmptyShortReserve",
                   11000,
                   GAMEPLAY_MODE::STAGE,
                   0,
                   2,
                   {"Reload_Start", "Reload_5", "Reload_6", "Reload_End"},
                   2,
                   0,
                   1.1f * 0.8f + 2 * 1.1f * 0.45f + 0.5f},
        ReloadCase{"PumpThreeOfEightReserveTwo",
                   14100,
                   GAMEPLAY_MODE::STAGE,
                   3,
                   2,
                   {"Reload_Start", "Reload", "Reload", "Reload_End"},
                   5,
                   0,
                   1.1f * 0.5f + 2 * 1.1f * 0.5f + 0.6f},
        ReloadCase{"PumpFillsTube",
                   14000,
                   GAMEPLAY_MODE::STAGE,
                   4,
                   50,
                   {"Reload_Start", "Reload", "Reload", "Reload_End"},
                   6,
                   48,
                   1.1f * 0.5f + 2 * 1.1f * 0.5f + 0.6f},
        ReloadCase{"BeltLong", 16000, GAMEPLAY_MODE::STAGE, 0, 500, {"Reload_1"}, 100, 400, 1.1f * 4.0f},
        ReloadCase{"BeltShortReserve", 16000, GAMEPLAY_MODE::STAGE, 0, 5, {"Reload_2"}, 5, 0, 1.1f * 3.0f},
        ReloadCase{"Rocket", 19001, GAMEPLAY_MODE::BONUS, 0, 99, {"Reload"}, 1, 98, 2.5f},
        ReloadCase{"ThumperBothShells", 18000, GAMEPLAY_MODE::STAGE, 0, 24, {"Reload_2"}, 2, 22, 1.1f * 2.0f},
        ReloadCase{"ThumperOneShell", 18000, GAMEPLAY_MODE::STAGE, 1, 24, {"Reload_1"}, 2, 23, 1.1f * 1.4f},
        ReloadCase{"ThumperLastShell", 18000, GAMEPLAY_MODE::STAGE, 0, 1, {"Reload_2"}, 1, 0, 1.1f * 2.0f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WeaponFixture, RevolverEjectsOneCasePerFiredCartridgeAndShowsTheCylinder) {
    int ejected = 0;
    // Registers a shell template that counts its uses and still builds the real shell. The counter
    // is captured by reference, so shells may be made from this template only while the test body
    // runs.
    engine::Resources::RegisterTemplate(std::string(content::kRevolverShellTemplate),
                                        [&](engine::Transform* parent) {
                                            ++ejected;
                                            return content::BuildRevolverShell(parent);
                                        });
    WEAPON_Script* weapon = Weapon(11000, 2, 72);
    weapon->Reload_State = RELOAD::RELOAD_START;
    Frame();
    // The cylinder swings out full, then shows what is left once the cases are out.
    for (const auto& bullet : weapon->Revolver_Bullet) {
        EXPECT_TRUE(bullet->activeSelf());
    }
    RunUntil([&] { return ejected > 0; }, 2);
    // The wait stops on the first frame with a case out, so finding all four here proves they
    // leave in the same frame. Six chambers less two live cartridges make four.
    EXPECT_EQ(ejected, 4);
    int shown = 0;
    for (const auto& bullet : weapon->Revolver_Bullet) {
        shown += bullet->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
    RunUntil([&] { return weapon->Reload_State == RELOAD::RELOAD_END; }, 5);
    // Checked again at the end of the reload, because seating the new cartridges must not eject
    // anything more.
    EXPECT_EQ(ejected, 4);
    // The cases fall away and are gone shortly after.
    Frames(120);
    EXPECT_EQ(engine::GameObject::Find("Revolver_Shell"), nullptr);
}

TEST_F(WeaponFixture, RevolverCylinderShowsTheCartridgesOfEachCount) {
    WEAPON_Script* weapon = Weapon(11000, 6, 0);
    // The row is the count and the column the bullet's index. Bullets appear in the order 5, 6, 3,
    // 4, 2, 1, which is also the order of the numbered reload clips: from two cartridges the
    // reload plays Reload_3, 4, 2 and 1, from none it begins with Reload_5 and 6.
    const std::vector<std::vector<bool>> shown = {
        {false, false, false, false, false, false}, {false, false, false, false, true, false},
        {false, false, false, false, true, true},   {false, false, true, false, true, true},
        {false, false, true, true, true, true},     {false, true, true, true, true, true},
        {true, true, true, true, true, true},
    };
    for (int count = 0; count <= 6; ++count) {
        weapon->Revolver_Bullet_OJ_Init(count);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(weapon->Revolver_Bullet[i]->activeSelf(), shown[count][i])
                << "count " << count << " bullet " << i + 1;
        }
    }
    // Counts outside the cylinder leave it as it was.
    weapon->Revolver_Bullet_OJ_Init(3);
    // Three is a good starting count for this check: some bullets are shown and some hidden, so a
    // call that wrongly cleared or filled the cylinder would be noticed.
    weapon->Revolver_Bullet_OJ_Init(7);
    weapon->Revolver_Bullet_OJ_Init(-1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(weapon->Revolver_Bullet[i]->activeSelf(), shown[3][i]) << "bullet " << i + 1;
    }
}

TEST_F(WeaponFixture, RefillStepsNeverMoveANegativeReserve) {
    WEAPON_Script* weapon = Weapon(13000, 10, 0);
    weapon->Totoal_Bullet = -5;
    // Raised by hand so that the check below proves the refill step lowers it even when there is
    // nothing to move.
    weapon->ReloadIng_Check = true;
    weapon->Magazine_Reload_Init();
    EXPECT_EQ(weapon->Magazine_NOW, 10);
    EXPECT_EQ(weapon->Totoal_Bullet, -5);
    EXPECT_FALSE(weapon->ReloadIng_Check);

    weapon->Totoal_Bullet = -5;
    weapon->Weapon_Init();
    // The magazine held 10 before; initialising with a negative reserve leaves it empty, not below
    // zero.
    EXPECT_EQ(weapon->Magazine_NOW, 0);
}

// The factor is the expected gain in speed for the number of quick reload items held. Five items
// give 2 just as one does, so items do not stack, and kinds 19001 and 19003 stay at 1 even with an
// item.
struct QuickCase {
    int key;
    int items;
    float factor;
};

class WeaponQuickReloadTest : public WeaponFixture, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(WeaponQuickReloadTest, QuickReloadDoublesClipSpeedAndHalvesWaitsExceptForSpecialWeapons) {
    const QuickCase& c = GetParam();
    Game().GamePlay_Mode = c.key == 19001 || c.key == 19003 ? GAMEPLAY_MODE::BONUS : GAMEPLAY_MODE::STAGE;
    Game().User_Item_Count[ItemSlot::Quick_Reload] = c.items;
    WEAPON_Script* weapon = Weapon(c.key, 0, 99);
    const float length = Clips(weapon)["Reload"].length;
    // The reported length already allows for the speed before any reload has begun: twice the
    // speed gives half the length.
    EXPECT_FLOAT_EQ(weapon->Animation_Length("Reload"), length / (weapon->Ani_Speed_Reload * c.factor));

    weapon->Reload_State = RELOAD::RELOAD_START;
    Frame();
    EXPECT_FLOAT_EQ(Clips(weapon)["Reload"].speed, weapon->Ani_Speed_Reload * c.factor);
    // One step is added for the frame run above, which the timed wait does not include.
    const float seconds = RunUntil([&] { return weapon->Reload_State == RELOAD::RELOAD_END; }, 10) + step;
    EXPECT_NEAR(seconds, length / (weapon->Ani_Speed_Reload * c.factor), 3 * step);

    // "Ready" follows the same rule where it is played at all.
    weapon->Weapon_View(false);
    weapon->Weapon_View(true);
    if (c.key != 19001 && c.key != 19003) {
        EXPECT_TRUE(weapon->Animation_isPlaying("Ready"));
        EXPECT_FLOAT_EQ(Clips(weapon)["Ready"].speed, c.factor);
    } else {
        EXPECT_FALSE(weapon->Animation_isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(Items, WeaponQuickReloadTest,
                         ::testing::Values(QuickCase{13000, 0, 1}, QuickCase{13000, 1, 2},
                                           QuickCase{12100, 5, 2}, QuickCase{19001, 1, 1},
                                           QuickCase{19003, 1, 1}));

TEST_F(WeaponFixture, QuickReloadSpeedsUpEveryStepOfAShellByShellReload) {
    Game().User_Item_Count[ItemSlot::Quick_Reload] = 1;
    WEAPON_Script* weapon = Weapon(11000, 4, 72);
    weapon->Reload_State = RELOAD::RELOAD_START;
    const float seconds = RunUntil([&] { return weapon->Reload_State == RELOAD::RELOAD_END; }, 10);
    // Two cartridges are needed to go from four to six: 0.88 + 2 × 0.495 + 0.5 = 2.37 seconds,
    // halved to about 1.19. Had the start, a cartridge or the end kept its normal pace, the sum
    // would come out longer.
    EXPECT_NEAR(seconds, (1.1f * 0.8f + 2 * 1.1f * 0.45f + 0.5f) / 2, 6 * step);
    EXPECT_EQ(weapon->Magazine_NOW, 6);
}

TEST_F(WeaponFixture, GrenadeThrowCancelsAReloadMidShellAndTheNextReloadStartsOver) {
    WEAPON_Script* weapon = Weapon(14000, 2, 10);
    weapon->Reload_State = RELOAD::RELOAD_START;
    // Into the second shell: the first is in, the hand holds the next one.
    RunUntil([&] { return weapon->Magazine_NOW == 3; }, 5);
    // The first wait ends as soon as the count reaches three, so a second one is needed to reach
    // the moment when the next shell is in the hand but not yet counted.
    RunUntil([&] { return weapon->PumpShotGun_Hand_Shell->activeSelf(); }, 5);
    ASSERT_EQ(weapon->Magazine_NOW, 3);

    // What the throw does to the weapon in hand: zoom out, sequences cancelled, hidden.
    weapon->Zoom_State = ZOOM::ZOOM_OUT;
    weapon->StopAllCoroutines();
    weapon->Weapon_View(false);
    // These frames give a step that outlived the cancel the chance to add the shell from the hand;
    // the counts must stay at 3 and 9.
    Frames(60);
    EXPECT_EQ(weapon->Magazine_NOW, 3);
    EXPECT_EQ(weapon->Totoal_Bullet, 9);
    EXPECT_EQ(weapon->Reload_State, RELOAD::IDLE);
    EXPECT_FALSE(weapon->PumpShotGun_Hand_Shell->activeSelf());

    // Shown again after the throw: "Ready", then the stage's reload runs from its first clip.
    weapon->Weapon_View(true);
    EXPECT_TRUE(weapon->Animation_isPlaying("Ready"));
    // "Ready" has to finish before the log starts, or it would be recorded ahead of the reload's
    // own clips.
    RunUntil([&] { return !weapon->Animation_isPlaying(); }, 2);
    ClipLog log;
    weapon->Reload_State = RELOAD::RELOAD_START;
    while (weapon->Reload_State != RELOAD::RELOAD_END) {
        Frame();
        log.Watch(Clips(weapon));
    }
    // Three shells are missing from the tube of six, hence three "Reload" clips between start and
    // end. The reserve goes from 9 to 6, and the shell held at the cancel is not lost or counted
    // twice.
    EXPECT_EQ(log.starts,
              (std::vector<std::string>{"Reload_Start", "Reload", "Reload", "Reload", "Reload_End"}));
    EXPECT_EQ(weapon->Magazine_NOW, 6);
    EXPECT_EQ(weapon->Totoal_Bullet, 6);
}

TEST_F(WeaponFixture, CancelByTheActorItselfDropsTheReload) {
    WEAPON_Script* weapon = Weapon(13000, 0, 90);
    weapon->Reload_State = RELOAD::RELOAD_START;
    Frames(30);
    weapon->Reload_Cancel();
    // Anything left running after the cancel would show up in these frames as a refill, a state
    // change or a clip.
    Frames(200);
    EXPECT_EQ(weapon->Reload_State, RELOAD::IDLE);
    EXPECT_EQ(weapon->Magazine_NOW, 0);
    EXPECT_EQ(weapon->Totoal_Bullet, 90);
    EXPECT_FALSE(weapon->Animation_isPlaying());
}

TEST_F(WeaponFixture, PauseFreezesTheClipAndResumeRestoresItsSpeedWhileReloadTimeRuns) {
    WEAPON_Script* weapon = Weapon(13000, 0, 90);
    weapon->Reload_State = RELOAD::RELOAD_START;
    Frames(10);
    weapon->Animation_Pause();
    // A second pause (the pause panel over an advertisement offer) must not store the zero speed.
    weapon->Animation_Pause();
    const float frozen = Clips(weapon)["Reload"].time;
    Frames(30);
    // A paused clip still counts as playing; only its speed is zero, so its time stands still.
    EXPECT_TRUE(weapon->Animation_isPlaying("Reload"));
    EXPECT_FLOAT_EQ(Clips(weapon)["Reload"].time, frozen);
    // The reload itself runs on game time and finishes under the frozen clip.
    RunUntil([&] { return weapon->Reload_State == RELOAD::RELOAD_END; }, 5);
    EXPECT_EQ(weapon->Magazine_NOW, 30);
    weapon->Animation_Resume();
    EXPECT_FLOAT_EQ(Clips(weapon)["Reload"].speed, weapon->Ani_Speed_Reload);
    Frames(5);
    // The clip carries on from where it froze, although the reload it belongs to has already
    // ended.
    EXPECT_GT(Clips(weapon)["Reload"].time, frozen);
}
