// The game manager's scene change behind the loading panel, and template loading under the canvas.
#include "common/Link_Script.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace {

std::string PercentText(float value) {
    return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

}  // namespace

void Link_Script::Scene_Move(const std::string& Scene_Name) {
    Loading_Value = 0;
    Loading_Progress_Text = "0%";
    engine::Log::Info("Scene_Name : " + Scene_Name);
    StartCoroutine(MoveScene(this, Scene_Name));
}

engine::Coroutine Link_Script::MoveScene(Link_Script* self, std::string Scene_Name) {
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(Scene_Name);
    operation->allowSceneActivation = false;
    self->Progress_Time = 0;
    co_await engine::NextFrame();
    while (true) {
        self->Progress_Time += engine::Time::deltaTime();
        const float p = operation->progress();
        const float factor = engine::Mathf::Clamp01(self->Progress_Time);
        if (p >= 0.9f) {
            self->Loading_Value = engine::Mathf::Lerp(self->Loading_Value, 1.0f, factor);
            self->Loading_Progress_Text = PercentText(self->Loading_Value);
            if (self->Loading_Value == 1.0f && !operation->allowSceneActivation) {
                if (Scene_Name != "0_MainMenu" && self->services.stopLoopingAudio) {
                    self->services.stopLoopingAudio();
                }
                operation->allowSceneActivation = true;
            }
        } else {
            self->Loading_Value = engine::Mathf::Lerp(self->Loading_Value, p, factor);
            self->Loading_Progress_Text = PercentText(self->Loading_Value);
            if (self->Loading_Value >= p) {
                self->Progress_Time = 0;
            }
        }
        if (operation->isDone()) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Transform* Link_Script::Prefab_Load(std::string_view path, std::string_view Prefab_Name) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    const std::string resource = std::string(path) + std::string(Prefab_Name);
    engine::GameObject* made =
        engine::Resources::Instantiate(resource, canvas != nullptr ? &canvas->transform() : nullptr);
    if (made == nullptr) {
        return nullptr;
    }
    if (canvas == nullptr) {
        engine::Log::Error("no \"Canvas\" for " + resource + "; it stays at the scene root");
    }
    engine::Transform& placed = made->transform();
    placed.SetLocalPosition({0, 0, 0});
    placed.SetLocalScale({1, 1, 1});
    return &placed;
}
