// A whole game as the app starts it (every scene and template, the game manager over a memory
// store), a scene loaded for a mode and stage, and the bot playing it at a fixed step and seed.
#pragma once

#include "support/WholeGameFixture.h"

#include "automation/game/Bot.h"
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "gameplay/GAMEPLAY_Script.h"

#include <functional>
#include <memory>
#include <string>

class BotFixture : public testsupport::WholeGameFixture {
protected:
    std::unique_ptr<automation::Bot> bot;
    int frames = 0;

    void TearDown() override {
        bot.reset();
        WholeGameFixture::TearDown();
    }

    void LoadMode(GAMEPLAY_MODE mode, const std::string& scene) {
        Game().GamePlay_Mode = mode;
        engine::SceneManager::LoadScene(scene);
    }

    // Frames of the bot's play until done() holds after a frame; false when limit frames ran first.
    bool PlayUntil(const std::function<bool()>& done, int limit, automation::Bot::Settings settings = {}) {
        if (!bot) {
            bot = std::make_unique<automation::Bot>(settings);
        }
        for (int i = 0; i < limit; ++i) {
            context->RunFrame(kStep);
            ++frames;
            if (done()) {
                return true;
            }
            bot->Act();
        }
        return false;
    }

    std::string Where() {
        GAMEPLAY_Script* game = Controller();
        if (game == nullptr) {
            return "no controller in scene " + engine::SceneManager::GetActiveScene().name();
        }
        return "state " + std::to_string(static_cast<int>(game->GamePlay_State)) + ", wave " +
               std::to_string(game->Wave_NOW) + "/" + std::to_string(game->Wave_MAX) + ", kills " +
               std::to_string(game->Result_Kill_Count) + ", hp " + std::to_string(game->Player_HP) +
               ", live " + std::to_string(game->Zombie_Script.size()) + ", frames " + std::to_string(frames) +
               ", firing frames " + std::to_string(bot ? bot->tally().framesFiring : 0) + ", grenades " +
               std::to_string(bot ? bot->tally().grenades : 0);
    }
};
