// The first scene's three states and its timed load of the next scene.
#include "mainmenu/FIRST_Script.h"

#include "common/Link_Script.h"
#include "common/SceneNames.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "mainmenu/MAINMENU_Script.h"
#include "services/MoreGame_Manager.h"

namespace {

// Walks through three states from Update: one frame starts analytics and the more-games manager,
// the next starts a single coroutine with the chosen scene name, and later frames leave the work
// to it. The coroutine waits, loads the scene in the background and holds back its activation
// until the eased bar is exactly full. The bar value and the easing clock live on the behaviour,
// so one such coroutine may run at a time.
constexpr int Korean = 1;

}  // namespace

std::string FIRST_Script::Next_Scene() {
    return std::string(Link_Script::i().Get_Language_Index() == Korean ? SceneNames::Logo
                                                                       : MAINMENU_Script::Scene_Name);
}

void FIRST_Script::Awake() {
    First_State = FIRST_STATE::IDLE;
}

void FIRST_Script::Update() {
    switch (First_State) {
        case FIRST_STATE::IDLE: {
            const GameServices& services = Link_Script::i().Services();
            // The hook is optional: without it the scene logs a line and still moves on.
            if (services.initAnalytics) {
                services.initAnalytics();
            } else {
                engine::Log::Info("first scene: no analytics service in this run");
            }
            MoreGame_Manager::i().Initialize(std::string(MAINMENU_Script::Application_Id));
            First_State = FIRST_STATE::MOVE_INIT;
            break;
        }
        case FIRST_STATE::MOVE_INIT:
            StartCoroutine(Move_Scene(this, Next_Scene()));
            First_State = FIRST_STATE::MOVE;
            break;
        case FIRST_STATE::MOVE:
            break;
    }
}

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// to the temporary from Next_Scene would dangle after the first wait.
engine::Coroutine FIRST_Script::Move_Scene(FIRST_Script* self, std::string Scene_Name) {
    co_await engine::Wait(Wait_Time);
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(Scene_Name);
    operation->allowSceneActivation = false;
    self->Progress_Time = 0;
    while (!operation->isDone()) {
        self->Progress_Time += engine::Time::deltaTime();
        const float p = operation->progress();
        const float factor = engine::Mathf::Clamp01(self->Progress_Time);
        if (p >= 0.9f) {
            // The equality test below can be met because the factor is clamped to 1 once
            // Progress_Time reaches one second: from 0.8 the step is then 0.2 * 1, which lands on
            // 1.
            self->Loading_Value += (1 - self->Loading_Value) * factor;
            if (self->Loading_Value == 1.0f) {
                operation->allowSceneActivation = true;
            }
        } else {
            self->Loading_Value += (p - self->Loading_Value) * factor;
            // The bar has caught up with the load, so easing restarts slowly for the next rise.
            if (self->Loading_Value >= p) {
                self->Progress_Time = 0;
            }
        }
        if (engine::Image* bar = self->Loading_Bar_Img.Get()) {
            bar->SetFillAmount(self->Loading_Value);
        }
        co_await engine::NextFrame();
    }
}
