// The logo scene: the rating panel shows for two seconds before the agreement screen opens over it.
#include "mainmenu/Logo_Script.h"

#include "services/AgreeContorolManager.h"

void Logo_Script::Start() {
    if (engine::GameObject* rating = GRAC_UI_Panel_OJ.Get()) {
        rating->SetActive(true);
    }
    StartCoroutine(Agreement_After_Rating(this));
}

engine::Coroutine Logo_Script::Agreement_After_Rating(Logo_Script*) {
    co_await engine::Wait(Rating_Time);
    AgreeContorolManager::Instance().OnShowAgree();
}
