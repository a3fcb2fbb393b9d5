// The game's parts of a run's state hash: the zombies and the player's figures.
#include "automation/game/GameStateContributors.h"

#include <algorithm>
#include <vector>

#include "automation/StateHasher.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/ZOMBIE_Script.h"

namespace automation {
namespace {

// Registers two parts of a state hash: one walks the zombies of the active and persistent scenes,
// the other reads the stage controller's figures. Each part adds its values in a fixed order, so
// moving, adding or dropping a line changes what the same game state is hashed from. The zombies
// are gathered and sorted by id before the first is hashed. Both parts only read the game.
std::vector<ZOMBIE_Script*> LiveZombies() {
    std::vector<ZOMBIE_Script*> zombies;
    auto& scenes = engine::Context::Current().scenes;
    for (engine::Scene* scene : {&scenes.active(), &scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            if (auto* zombie = object->GetComponent<ZOMBIE_Script>()) {
                zombies.push_back(zombie);
            }
        }
    }
    // Ids are handed out in spawn order; the object order can differ after a pool reuse.
    std::stable_sort(zombies.begin(), zombies.end(), [](const ZOMBIE_Script* a, const ZOMBIE_Script* b) {
        // Ids decide the order; zombies with equal ids keep the order in which the scenes gave
        // them, active scene first.
        return a->Zombie_ID < b->Zombie_ID;
    });
    return zombies;
}

void HashZombies(StateHash& hash) {
    const std::vector<ZOMBIE_Script*> zombies = LiveZombies();
    // The count goes in first, so a scene without zombies still adds a value, 0.
    hash.AddInt(static_cast<std::int64_t>(zombies.size()));
    for (const ZOMBIE_Script* zombie : zombies) {
        hash.AddInt(zombie->Zombie_ID);
        hash.AddRounded(zombie->transform().position());
        hash.AddRounded(zombie->Zombie_NOW_HP);
        hash.AddInt(static_cast<int>(zombie->Zombie_Move_State));
    }
}

void HashPlayer(StateHash& hash) {
    engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
    GAMEPLAY_Script* game = holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    if (game == nullptr) {
        // A fixed text takes the place of the figures, so a scene without a controller still adds
        // something to this part.
        hash.AddText("no controller");
        return;
    }
    hash.AddInt(static_cast<int>(game->GamePlay_State));
    hash.AddRounded(game->Player_HP);
    hash.AddRounded(game->Game_Score);
    hash.AddInt(game->Wave_NOW);
    hash.AddInt(game->Result_Kill_Count);
    hash.AddInt(game->Player_Gun_Index);
    hash.AddInt(game->Player_Magazine_NOW());
    hash.AddInt(game->Player_Totoal_Bullet());
}

}  // namespace

void AddGameStateContributors(StateHasher& hasher) {
    hasher.Add("zombies", HashZombies);
    hasher.Add("player", HashPlayer);
}

}  // namespace automation
