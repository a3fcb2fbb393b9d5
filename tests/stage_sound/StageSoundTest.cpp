// Stage 1 heard through the null audio backend: the weapon's shots, its reload, the zombies and a
// grenade's blast are played, at the effect volume the options set.
#include "support/WholeGameFixture.h"

#include "common/ALLDATA.h"
#include "common/ItemSlot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Request = engine::NullAudioBackend::Request;

// Plays a real stage through the test driver and listens at the null audio backend. Tests act on
// the game by button or direct call, step frames, and drain the backend's request log to see which
// clips started and at what volume.
class StageSoundTest : public testsupport::WholeGameFixture {
protected:
    // The cast to a reference throws std::bad_cast if the context runs on another backend, so a
    // wrong setup fails at once.
    engine::NullAudioBackend& Device() {
        return dynamic_cast<engine::NullAudioBackend&>(context->System<engine::AudioSystem>().backend());
    }

    // Clip names started since the last call, with the level each started at.
    std::vector<Request> TakeStarts() {
        std::vector<Request> starts;
        for (const Request& request : Device().requests()) {
            if (request.kind == Request::Kind::Start) {
                starts.push_back(request);
            }
        }
        // Clearing comes after the copy and also drops requests that are not starts. Each start is
        // therefore returned once, and callers that need a history must collect the results, while
        // a call whose result is ignored simply discards earlier sounds.
        Device().ClearRequests();
        return starts;
    }

    // True when at least one start matches a name exactly; an empty list of starts gives false.
    static bool AnyStarted(const std::vector<Request>& starts, const std::set<std::string>& names) {
        return std::any_of(starts.begin(), starts.end(),
                           [&](const Request& r) { return names.contains(r.clipName); });
    }
};

// The shot clip of each weapon type of the weapon table.
const std::map<std::string, std::string>& ShotClipByType() {
    // Keys must equal the Weapon_Type strings of the weapon table. A type without an entry stops
    // the held-fire test at its lookup.
    static const std::map<std::string, std::string> clips = {
        {"PISTOL", "shot_pistol"}, {"REVOLVER", "shot_revolver"},       {"SMG", "shot_smg"},
        {"RIFLE", "shot_rifle"},   {"PUMPSHOTGUN", "shot_pumpshotgun"}, {"AUTOSHOTGUN", "shot_autoshotgun"},
        {"HMG", "shot_hmg"},       {"MINIGUN", "shot_minigun"},         {"LAUNCHER", "shot_launcher"},
        {"ROCKET", "shot_rocket"},
    };
    return clips;
}

// One match is enough, since the clips heard depend on how the weapon in hand reloads.
const std::set<std::string> kReloadClips = {"reload_mag_out",     "reload_mag_in", "reload_slide",
                                            "reload_revolver",    "reload_pump",   "reload_belt",
                                            "reload_shell_insert"};
const std::set<std::string> kZombieClips = {"walker_groan",  "runner_groan",  "heavy_groan", "armoured_groan",
                                            "thrower_groan", "zombie_attack", "zombie_die",  "zombie_throw",
                                            "dog_bark",      "dog_attack",    "dog_die",     "bat_screech",
                                            "bat_flap",      "bat_die"};

TEST_F(StageSoundTest, HeldFireAReloadTheZombiesAndAGrenadeAreHeardAtTheEffectVolume) {
    // Set before the stage loads so that the stage begins with a grenade to throw; the count is
    // checked again just before the throw.
    Game().User_Item_Count[ItemSlot::Grenade] = 1;
    LoadStage(1);
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
    GAMEPLAY_Script* game = Controller();
    ASSERT_NE(game, nullptr);
    // The expected shot clip follows from the gun the stage hands out, through its record's type,
    // so the test is not tied to one weapon.
    const auto record = ALLDATA::WEAPON_DATA.find(game->Player_Gun_Index);
    ASSERT_NE(record, ALLDATA::WEAPON_DATA.end());
    const auto shot = ShotClipByType().find(record->second.Weapon_Type);
    ASSERT_NE(shot, ShotClipByType().end()) << record->second.Weapon_Type;
    // A value unlike the default of 1 shows that the setting is really used. The log is drained
    // right after, so sounds started at the old volume are not compared with it.
    SoundManager::i().Sound_Volume = 0.35f;
    TakeStarts();

    // Fire held at whatever is ahead until the magazine runs dry and the weapon reloads.
    std::vector<Request> heard;
    driver->Press(GameplayNames::Shot_Button);
    // 60 * 8 is 480 frames, or 8 seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        driver->WaitFrames(1);
        std::vector<Request> more = TakeStarts();
        heard.insert(heard.end(), more.begin(), more.end());
    }
    driver->Release(GameplayNames::Shot_Button);

    const auto shots = std::count_if(heard.begin(), heard.end(),
                                     [&](const Request& r) { return r.clipName == shot->second; });
    // A lower bound only, because the number of shots in 8 seconds depends on the weapon's rate of
    // fire and its reload.
    EXPECT_GE(shots, 3) << "shots of a " << record->second.Weapon_Type;
    for (const Request& r : heard) {
        if (r.clipName == shot->second) {
            EXPECT_FLOAT_EQ(r.volume, 0.35f);
        }
    }
    EXPECT_TRUE(AnyStarted(heard, kReloadClips)) << "no reload sound in 8 s of held fire";
    // No other weapon type's shot may be heard, which would mean the wrong clip was chosen for
    // this gun.
    for (const auto& [type, clip] : ShotClipByType()) {
        if (clip != shot->second) {
            EXPECT_FALSE(AnyStarted(heard, {clip})) << clip << " from a " << record->second.Weapon_Type;
        }
    }

    // The zombies walking in are heard within a while, not only the weapon.
    for (int frame = 0; frame < 60 * 12 && !AnyStarted(heard, kZombieClips); ++frame) {
        driver->WaitFrames(1);
        std::vector<Request> more = TakeStarts();
        heard.insert(heard.end(), more.begin(), more.end());
    }
    // The 8 seconds of fire and up to 12 more make the 20 in the message. Sounds gathered during
    // the firing count too, so the wait may be skipped altogether.
    EXPECT_TRUE(AnyStarted(heard, kZombieClips)) << "no zombie sound in 20 s of a stage";

    // The stage has been running unattended for many seconds, so it is confirmed to be still in
    // play before the grenade button is used.
    ASSERT_EQ(game->GamePlay_State, STATE::GAME_PLAY);
    ASSERT_GT(game->Item_Grenade_Count, 0);
    TakeStarts();
    driver->Tap(GameplayNames::Grenade_Button);
    std::vector<Request> blast;
    // Collecting ends with the frame in which the explosion starts. The pin is pulled earlier, so
    // it is in the same list by then.
    for (int frame = 0; frame < 60 * 4 && !AnyStarted(blast, {"explosion"}); ++frame) {
        driver->WaitFrames(1);
        std::vector<Request> more = TakeStarts();
        blast.insert(blast.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(AnyStarted(blast, {"grenade_pin"}));
    EXPECT_TRUE(AnyStarted(blast, {"explosion"})) << "no blast within 4 s of the throw";
}

// The sounds of what the player does and takes, each heard when it happens: hurt or shielded,
// the dry trigger, a head shot, a hit on armour, the items, the minigun's spin-up and its hum.
TEST_F(StageSoundTest, BlowsHitsItemsTheDryTriggerAndTheMinigunAreHeard) {
    LoadStage(1);
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
    GAMEPLAY_Script* game = Controller();
    ASSERT_NE(game, nullptr);
    // With this flag set the blows below would not hurt the player.
    Game().Player_NO_Damage = false;
    // Discards earlier sounds, performs the action, then steps frames until the clip starts or the
    // limit is reached. The action runs before any frame, so a sound it starts directly is picked
    // up by the first drain. The default limit of 2 suits sounds that follow at once; slower ones
    // pass a larger number.
    auto heardAfter = [&](const std::function<void()>& act, const std::string& clip, int frames = 2) {
        TakeStarts();
        act();
        std::vector<Request> heard;
        for (int frame = 0; frame < frames && !AnyStarted(heard, {clip}); ++frame) {
            driver->WaitFrames(1);
            std::vector<Request> more = TakeStarts();
            heard.insert(heard.end(), more.begin(), more.end());
        }
        return AnyStarted(heard, {clip});
    };

    // A single shield takes the first blow, so the second one, equal in damage, reaches the player
    // and gives the other sound.
    game->Item_Shield_Count = 1;
    EXPECT_TRUE(heardAfter([&] { game->Player_HP_Minus(1, DAMAGE_EFFECT_STATE::APPROACH); }, "shield_block"));
    EXPECT_TRUE(heardAfter([&] { game->Player_HP_Minus(1, DAMAGE_EFFECT_STATE::THROW); }, "player_hurt"));

    engine::GameObject* plate = engine::GameObject::Create("Plate");
    // The hit is handed straight to the game without casting a ray, so this tag on the collider's
    // object is what marks it as armour.
    plate->SetTag("Helmet");
    engine::RaycastHit armour;
    armour.collider = plate->AddComponent<engine::BoxCollider>(engine::Vector3{1, 1, 1});
    EXPECT_TRUE(heardAfter([&] { game->Hit_Check_Operation(armour); }, "hit_armour"));

    // Zombies arrive some time after play begins, and begin() on an empty map must not be
    // dereferenced.
    driver->WaitUntil([&] { return !game->Zombie_Script.empty(); }, "a zombie", 600);
    ZOMBIE_Script* zombie = game->Zombie_Script.begin()->second.Get();
    ASSERT_NE(zombie, nullptr);
    // The hit is built on the zombie's own head target, so it counts as a head shot without aiming
    // the gun.
    engine::Transform* head = zombie->transform().FindDescendant("Head_Shot_Target");
    ASSERT_NE(head, nullptr);
    engine::RaycastHit headHit;
    headHit.collider = head->gameObject().GetComponent<engine::Collider>();
    headHit.point = head->position();
    ASSERT_NE(headHit.collider, nullptr);
    EXPECT_TRUE(heardAfter([&] { game->Zombie_Hit_Operation(zombie, headHit); }, "hit_head"));

    // The reward callback is called directly with a success result, so no advertisement has to be
    // shown.
    game->Reward_Ad_Service = nullptr;
    EXPECT_TRUE(
        heardAfter([&] { game->Grenade_Ad_Receive_Delegate(AD_CALL_BACK_STATE::REWORD_OK); }, "item_pickup"));
    // The reward's touch-to-start marker lies over the HUD until it is touched.
    game->Grenade_Ad_TouchToStart_Event();
    // Plenty of coins, so the purchase cannot fail for lack of money.
    Game().User_Coin = 100000;
    EXPECT_TRUE(heardAfter([&] { game->Bullet_Buy_Button_Event(); }, "coin"));

    WEAPON_Script* weapon = game->Player_Weapon();
    ASSERT_NE(weapon, nullptr);
    // Empty, and no coins for the bullets an empty gun would otherwise buy by itself.
    Game().User_Coin = 0;
    weapon->Magazine_NOW = 0;
    // The reserve has to be empty as well, otherwise the weapon could reload instead of clicking
    // dry.
    weapon->Totoal_Bullet = 0;
    EXPECT_TRUE(heardAfter([&] { driver->Press(GameplayNames::Shot_Button); }, "dry_fire", 10));
    // Released here so that the press on the minigun below is a new one.
    driver->Release(GameplayNames::Shot_Button);

    constexpr int kMinigun = 17000;
    ASSERT_TRUE(game->Weapon_Script.contains(kMinigun)) << "the stage carries every gun";
    game->Player_Gun_Index = kMinigun;
    // Must follow the change of index, since Player_Weapon() on the next line is expected to
    // return the minigun.
    game->Player_Weapon_Init();
    // Loaded so that the trigger spins the barrels up and does not give the dry click.
    game->Player_Weapon()->Magazine_NOW = 100;
    // About one second for the weapon change to settle before the trigger is pressed.
    driver->WaitFrames(60);
    EXPECT_TRUE(heardAfter([&] { driver->Press(GameplayNames::Shot_Button); }, "minigun_spin_up", 10));
    // The action is empty because the button is still held from the line above; the hum has up to
    // 120 frames, about 2 seconds, to follow the spin-up.
    EXPECT_TRUE(heardAfter([] {}, "minigun_spin_loop", 120));
    driver->Release(GameplayNames::Shot_Button);
}

}  // namespace
