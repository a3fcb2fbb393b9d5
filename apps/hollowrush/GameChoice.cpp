// The game a run plays when it starts a game scene directly, chosen as the main menu would.
#include "GameChoice.h"

#include "common/ALLDATA.h"
#include "common/GameEnums.h"
#include "common/Link_Script.h"
#include "content/stage_scenes/StageScenes.h"
#include "engine/core/Log.h"
#include "gameplay/GAMEPLAY_Script.h"

#include <algorithm>

namespace {

// The last of the steps GAMEPLAY_Script::Tutorial_InGame_End_Init marks done (0 to 4).
constexpr int kInGameTutorialLastStep = 4;

// The mode a game scene is played in when the command line does not say: the scene's own.
GAMEPLAY_MODE ModeOf(const std::string& mode, const std::string& scene) {
    // A given mode outranks the scene name, which is looked at only when the mode is empty. Mode
    // "trial" with scene "Survival" fails this test and the next and comes out as TRIAL.
    if (mode == "survival" || (mode.empty() && scene == "Survival")) {
        return GAMEPLAY_MODE::SURVIVAL;
    }
    // A prefix test, so every scene whose name begins with BONUS counts, while the survival and
    // trial scenes must match exactly.
    if (mode == "bonus" || (mode.empty() && scene.starts_with("BONUS"))) {
        return GAMEPLAY_MODE::BONUS;
    }
    if (mode == "trial" || (mode.empty() && scene == "Trial")) {
        return GAMEPLAY_MODE::TRIAL;
    }
    return GAMEPLAY_MODE::STAGE;
}

// The first stage (up to 100) that plays on a stage map, or 1.
int FirstStageOn(const std::string& scene) {
    constexpr int kStagesLooked = 100;
    // Counts upwards, so when several stages share a map the lowest one wins.
    for (int stage = 1; stage <= kStagesLooked; ++stage) {
        if (GAMEPLAY_Script::Stage_Scene_Name(stage) == scene) {
            return stage;
        }
    }
    return 1;
}

}  // namespace

bool IsPlayerStart(const RunOptions& options) {
    // Seed, frames, store path and record path are not looked at: a run given only --record is
    // still a player's start.
    return options.scene.empty() && options.mode.empty() && options.stage == 0 && !options.bot &&
           options.scriptPath.empty() && options.replayPath.empty();
}

RunOptions HeadlessDemoOptions(const RunOptions& options) {
    // Begins from the defaults, not from a copy, so a record path or store path in the caller's
    // options is dropped.
    RunOptions demo;
    demo.headless = true;
    demo.bot = true;
    demo.mode = "stage";
    demo.stage = 1;
    demo.seed = 1;
    // Without this flag SeedFor would ignore the seed and take one from the system clock.
    demo.seeded = true;
    demo.fixedDt = 1.0f / 60;
    demo.frames = options.frames;
    demo.assetRoot = options.assetRoot;
    return demo;
}

bool IsGameScene(const std::string& scene) {
    return std::find(content::kStageSceneNames.begin(), content::kStageSceneNames.end(), scene) !=
           content::kStageSceneNames.end();
}

std::string SceneForMode(const RunOptions& options) {
    // The empty scene name leaves the choice to the mode alone; an empty mode then means stage
    // mode.
    switch (ModeOf(options.mode, "")) {
        case GAMEPLAY_MODE::SURVIVAL:
            return "Survival";
        case GAMEPLAY_MODE::BONUS:
            return "BONUS";
        case GAMEPLAY_MODE::TRIAL:
            return "Trial";
        case GAMEPLAY_MODE::STAGE:
            break;
    }
    return GAMEPLAY_Script::Stage_Scene_Name(options.stage > 0 ? options.stage : 1);
}

void PrepareGame(const RunOptions& options, const std::string& scene) {
    Link_Script& link = Link_Script::i();
    link.GamePlay_Mode = ModeOf(options.mode, scene);
    if (link.GamePlay_Mode == GAMEPLAY_MODE::STAGE) {
        link.Select_Stage_Index = options.stage > 0 ? options.stage : FirstStageOn(scene);
        link.Select_Area_Index = (link.Select_Stage_Index - 1) / GAMEPLAY_Script::Stages_Per_Area + 1;
    }
    if (link.GamePlay_Mode == GAMEPLAY_MODE::TRIAL && options.weapon > 0) {
        // As the weapon panel's trial button sets it; a key the tables lack is said here, and the
        // game falls back to a locked gun of its own choosing.
        if (!ALLDATA::WEAPON_DATA.contains(options.weapon)) {
            engine::Log::Error("--weapon " + std::to_string(options.weapon) + " is not in the weapon table");
        }
        link.Weapon_Trial_Index = options.weapon;
        link.Weapon_Shop_Trial_Index = 0;
        engine::Log::Info("trial: --weapon " + std::to_string(options.weapon));
    }
    // The steps the in-game tutorial marks done when it ends; the menu's pages are no concern of
    // play and stay as the profile has them.
    if (options.bot) {
        for (int step = 0; step <= kInGameTutorialLastStep; ++step) {
            link.Tutorial_Check[step] = 1;
        }
    }
}
