// Survival played by the simple player for 30 simulated minutes: after every wave the objects and
// coroutines of the scene are back to their count, memory stays put, and nothing was logged as an
// error.
#include "support/WholeGameFixture.h"

#include "automation/Driver.h"
#include "automation/LiveCensus.h"
#include "automation/game/SimplePlayer.h"
#include "common/ALLDATA.h"
#include "common/GameEnums.h"
#include "common/INVENTORY_Script.h"
#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/LASERSHOT_Script.h"
#include "gameplay/LAUNCHER_SHELL_Script.h"
#include "gameplay/THROW_ITEM_Script.h"
#include "gameplay/ZOMBIE_Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr int kGrenades = 9999;
constexpr int kGold = 100'000'000;
// Resident memory may wander with the allocator, but a leak of even a kilobyte a frame would pass
// this over the half hour many times.
constexpr long long kMemoryGrowthAllowed = 32ll << 20;
// Things made on first use (a HUD element's fade group at its first fade, panels) are made in the
// first waves; the baseline is taken after them.
constexpr int kWarmUpWaves = 5;
// Survival waves come every minute or so while the player keeps killing; fewer would mean the
// player stopped playing and the run proves little.
constexpr int kWavesAtLeast = 15;

int SoakMinutes() {
    // A shorter run for working on the harness itself; the CTest case runs the full half hour.
    if (const char* minutes = std::getenv("HR_SOAK_MINUTES")) {
        return std::max(1, std::atoi(minutes));
    }
    return 30;
}

GAMEPLAY_Script* Controller() {
    engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
    return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
}

// What comes and goes by design in the middle of play: the enemies and the hit-point bars they
// keep on the HUD, shots, shells and thrown things in flight. The panels made on first use (game
// over, pause, result, shop) stay for the rest of the scene once made.
class LeftOut {
public:
    LeftOut() {
        if (GAMEPLAY_Script* game = Controller()) {
            for (const auto& [id, zombie] : game->Zombie_Script) {
                if (zombie && zombie->HP_BAR_OJ) {
                    bars.insert(zombie->HP_BAR_OJ.Get());
                }
            }
        }
    }

    bool operator()(const engine::GameObject& object) const {
        static const std::set<std::string, std::less<>> kFirstUsePanels = {
            "GameOver_Panel", "GameOption_Panel", "Result_Panel", "Shop_UI_Panel"};
        return object.GetComponent<ZOMBIE_Script>() != nullptr ||
               object.GetComponent<LASERSHOT_Script>() != nullptr ||
               object.GetComponent<LAUNCHER_SHELL_Script>() != nullptr ||
               object.GetComponent<THROW_ITEM_Script>() != nullptr || bars.contains(&object) ||
               kFirstUsePanels.contains(object.name());
    }

private:
    std::set<const engine::GameObject*> bars;
};

automation::LiveCounts Census() {
    return automation::LiveCensus::Take(LeftOut());
}

std::map<std::string, int> Inventory() {
    return automation::LiveCensus::Inventory(LeftOut());
}

class Soak : public testsupport::WholeGameFixture {
protected:
    void SetUp() override {
        StartWholeGameAt(2026);
        Link_Script& link = Link_Script::i();
        link.GamePlay_Mode = GAMEPLAY_MODE::SURVIVAL;
        // A well-stocked profile: every weapon owned, so the chooser has reserves to change to;
        // grenades for the zombies that stop beside the player, where the view cannot turn; gold
        // for the continues, since survival sells no bullets and the half hour outlasts them.
        for (auto& [index, card] : INVENTORY_Script::W) {
            card.Lock_State = static_cast<int>(LOCK_STATE::UPGRADE);
        }
        link.User_Item_Count[ItemSlot::Grenade] = kGrenades;
        link.User_Gold = kGold;
        engine::SceneManager::LoadScene("Survival");
        player = std::make_unique<automation::SimplePlayer>(*driver);
    }

    void TearDown() override {
        player.reset();
        WholeGameFixture::TearDown();
    }

    std::unique_ptr<automation::SimplePlayer> player;
};

// The same game, for the short check of the player itself that runs with every test run.
class SimplePlayerGame : public Soak {};

}  // namespace

TEST_F(SimplePlayerGame, ClearsTheFirstSurvivalWaveByAimingAtHeadsAndFiring) {
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    driver->WaitUntil(
        [] { return Controller() != nullptr && Controller()->GamePlay_State == STATE::GAME_PLAY; },
        "survival to start", 120);
    // The first wave is ten zombies; a player that aims at all clears it in well under a minute.
    constexpr int kFrames = 60 * 60;
    while (driver->framesRun() < kFrames && Controller()->Wave_NOW == 1) {
        player->Step();
    }
    GAMEPLAY_Script* game = Controller();
    EXPECT_EQ(game->Wave_NOW, 2) << "kills " << game->Result_Kill_Count << " in " << driver->framesRun()
                                 << " frames";
    EXPECT_GE(game->Result_Kill_Count, 10);
    EXPECT_GT(player->framesFiring(), 0);
    EXPECT_EQ(player->continues(), 0);
    EXPECT_GT(game->Player_HP, 0);
}

// A wave's figures are the lowest counts seen while it was played. Shots, deaths and blasts come
// and go all through a wave, so the check is that the counts get back down to the baseline at
// some moment of every wave, never that they stay there.
TEST_F(Soak, SurvivalForHalfAnHourReturnsToItsBaselineAfterEveryWave) {
    const int errorsBefore = engine::Log::ErrorCount();
    const int frames = SoakMinutes() * 60 * 60;
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    driver->WaitUntil(
        [] { return Controller() != nullptr && Controller()->GamePlay_State == STATE::GAME_PLAY; },
        "survival to start", 120);

    int wave = Controller()->Wave_NOW;
    automation::LiveCounts low = Census();
    std::map<std::string, int> lowInventory = Inventory();
    std::optional<automation::LiveCounts> baseline;
    std::map<std::string, int> baselineInventory;
    int wavesChecked = 0;
    while (driver->framesRun() < frames) {
        player->Step();
        const automation::LiveCounts now = Census();
        if (now.objects < low.objects) {
            lowInventory = Inventory();
        }
        low.objects = std::min(low.objects, now.objects);
        low.coroutines = std::min(low.coroutines, now.coroutines);
        GAMEPLAY_Script* game = Controller();
        ASSERT_NE(game, nullptr) << "the survival scene lost its controller at frame " << driver->framesRun();
        if (game->Wave_NOW == wave) {
            continue;
        }
        if (wave == kWarmUpWaves) {
            baseline = low;
            baselineInventory = lowInventory;
        } else if (baseline) {
            EXPECT_EQ(low.objects, baseline->objects)
                << "objects after wave " << wave << ": "
                << automation::LiveCensus::Difference(baselineInventory, lowInventory);
            EXPECT_EQ(low.coroutines, baseline->coroutines) << "coroutines after wave " << wave;
            ++wavesChecked;
        }
        EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore) << "errors logged by wave " << wave;
        wave = game->Wave_NOW;
        low = now;
        lowInventory = Inventory();
    }
    ASSERT_TRUE(baseline) << "survival never got past wave " << kWarmUpWaves;
    EXPECT_GE(wavesChecked, SoakMinutes() >= 30 ? kWavesAtLeast : 1)
        << "waves played: " << wave << ", kills " << Controller()->Result_Kill_Count;
    EXPECT_LE(automation::LiveCensus::ResidentBytes(), baseline->residentBytes + kMemoryGrowthAllowed);
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
    std::printf(
        "soak: %d waves, %d kills, %d continues, %d weapon changes, %d grenades; baseline %d objects, "
        "%d coroutines, resident %lld MB, at the end %lld MB\n",
        wave, Controller()->Result_Kill_Count, player->continues(), player->weaponChanges(),
        player->grenades(), baseline->objects, baseline->coroutines, baseline->residentBytes >> 20,
        automation::LiveCensus::ResidentBytes() >> 20);
}
