// The logo scene: the rating panel shows for two seconds before the agreement screen opens over it.
#include "mainmenu/Logo_Script.h"

#include "common/Link_Script.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "mainmenu/MAINMENU_Script.h"

void Logo_Script::Start() {
    if (engine::GameObject* rating = GRAC_UI_Panel_OJ.Get()) {
        rating->SetActive(true);
    }
    StartCoroutine(Agreement_After_Rating(this));
}

engine::Coroutine Logo_Script::Agreement_After_Rating(Logo_Script*) {
    co_await engine::Wait(Rating_Time);
    if (Link_Script::i().Prefab_Load(Agreement_Path, Agreement_Name) == nullptr) {
        // Without an agreement screen there is nothing to agree to; the game goes on.
        engine::Log::Error("logo: no agreement screen; going on to the main menu");
        engine::SceneManager::LoadSceneAsync(MAINMENU_Script::Scene_Name);
    }
}
