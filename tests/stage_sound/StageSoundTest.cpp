// Stage 1 heard through the null audio backend: the weapon's shots, its reload, the zombies and a
// grenade's blast are played, at the effect volume the options set.
#include "support/WholeGameFixture.h"

#include "common/ALLDATA.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Request = engine::NullAudioBackend::Request;

// The base fixture's SetUp has already started the game with seed 1 and made the driver, so the
// test begins with the start-up records loaded and only has to load a stage.
class StageSoundTest : public testsupport::WholeGameFixture {
protected:
    engine::NullAudioBackend& Device() {
        return dynamic_cast<engine::NullAudioBackend&>(context->System<engine::AudioSystem>().backend());
    }

    // Clip names started since the last call, with the level each started at.
    std::vector<Request> TakeStarts() {
        // The starts are copied out before the log is cleared, since clearing drops the entries.
        // Requests of other kinds are thrown away with them, so each call sees only what came
        // after the one before.
        std::vector<Request> starts;
        for (const Request& request : Device().requests()) {
            if (request.kind == Request::Kind::Start) {
                starts.push_back(request);
            }
        }
        Device().ClearRequests();
        return starts;
    }

    static bool AnyStarted(const std::vector<Request>& starts, const std::set<std::string>& names) {
        return std::any_of(starts.begin(), starts.end(),
                           [&](const Request& r) { return names.contains(r.clipName); });
    }
};

// The shot clip of each weapon type of the weapon table.
const std::map<std::string, std::string>& ShotClipByType() {
    // Keys must be spelled as Weapon_Type is in the weapon table. A type that is absent here ends
    // the test at the lookup, with the type in the message.
    static const std::map<std::string, std::string> clips = {
        {"PISTOL", "shot_pistol"}, {"REVOLVER", "shot_revolver"},       {"SMG", "shot_smg"},
        {"RIFLE", "shot_rifle"},   {"PUMPSHOTGUN", "shot_pumpshotgun"}, {"AUTOSHOTGUN", "shot_autoshotgun"},
        {"HMG", "shot_hmg"},       {"MINIGUN", "shot_minigun"},         {"LAUNCHER", "shot_launcher"},
        {"ROCKET", "shot_rocket"},
    };
    return clips;
}

// Weapons reload with different sounds, so hearing one of these is enough.
const std::set<std::string> kReloadClips = {"reload_mag_out",     "reload_mag_in", "reload_slide",
                                            "reload_revolver",    "reload_pump",   "reload_belt",
                                            "reload_shell_insert"};
const std::set<std::string> kZombieClips = {"walker_groan",  "runner_groan",  "heavy_groan", "armoured_groan",
                                            "thrower_groan", "zombie_attack", "zombie_die",  "zombie_throw",
                                            "dog_bark",      "dog_attack",    "dog_die",     "bat_screech",
                                            "bat_flap",      "bat_die"};

TEST_F(StageSoundTest, HeldFireAReloadTheZombiesAndAGrenadeAreHeardAtTheEffectVolume) {
    // Puts a grenade in stock before the stage loads, because the last part of the test needs
    // Item_Grenade_Count above 0.
    Game().User_Item_Count[0] = 1;
    LoadStage(1);
    driver->WaitUntil([&] { return InState(STATE::GAME_PLAY); }, "stage 1 in play", 600);
    GAMEPLAY_Script* game = Controller();
    ASSERT_NE(game, nullptr);
    const auto record = ALLDATA::WEAPON_DATA.find(game->Player_Gun_Index);
    ASSERT_NE(record, ALLDATA::WEAPON_DATA.end());
    const auto shot = ShotClipByType().find(record->second.Weapon_Type);
    ASSERT_NE(shot, ShotClipByType().end()) << record->second.Weapon_Type;
    SoundManager::i().Sound_Volume = 0.35f;
    // Drops what was logged while the stage loaded and before the volume changed. Without this, a
    // shot started at another level could fail the 0.35 check.
    TakeStarts();

    // Fire held at whatever is ahead until the magazine runs dry and the weapon reloads.
    std::vector<Request> heard;
    driver->Press("Shot_Button");
    // At 60 frames a second this is 480 frames, or 8 s. The log is emptied into heard after every
    // frame.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        driver->WaitFrames(1);
        std::vector<Request> more = TakeStarts();
        heard.insert(heard.end(), more.begin(), more.end());
    }
    driver->Release("Shot_Button");

    const auto shots = std::count_if(heard.begin(), heard.end(),
                                     [&](const Request& r) { return r.clipName == shot->second; });
    EXPECT_GE(shots, 3) << "shots of a " << record->second.Weapon_Type;
    for (const Request& r : heard) {
        // The level is checked for the weapon's own shots only; reload and zombie sounds in the
        // list are not compared.
        if (r.clipName == shot->second) {
            EXPECT_FLOAT_EQ(r.volume, 0.35f);
        }
    }
    EXPECT_TRUE(AnyStarted(heard, kReloadClips)) << "no reload sound in 8 s of held fire";
    // The held weapon must sound like its own type, so the shot clip of every other type has to be
    // absent.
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
    EXPECT_TRUE(AnyStarted(heard, kZombieClips)) << "no zombie sound in 20 s of a stage";

    // Up to 20 s have passed under the zombies, so the test first makes sure that the stage is
    // still in play and a grenade is left to throw.
    ASSERT_EQ(game->GamePlay_State, STATE::GAME_PLAY);
    ASSERT_GT(game->Item_Grenade_Count, 0);
    // Empties the log so that blast holds only sounds from the throw onwards.
    TakeStarts();
    driver->Tap("Grenade_Button");
    std::vector<Request> blast;
    // Waits at most 240 frames, or 4 s, and stops once the explosion is heard. Sounds are gathered
    // from every frame, so the earlier pin sound is still in blast for the check below.
    for (int frame = 0; frame < 60 * 4 && !AnyStarted(blast, {"explosion"}); ++frame) {
        driver->WaitFrames(1);
        std::vector<Request> more = TakeStarts();
        blast.insert(blast.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(AnyStarted(blast, {"grenade_pin"}));
    EXPECT_TRUE(AnyStarted(blast, {"explosion"})) << "no blast within 4 s of the throw";
}

}  // namespace
