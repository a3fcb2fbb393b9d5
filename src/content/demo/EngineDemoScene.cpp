// "Engine_Demo": a small scene that exercises the engine modules headless and reports on them.
#include "content/demo/EngineDemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace content {
namespace {

// Turns its object at a steady rate and reports once a simulated second how far it has come, so
// a headless run shows the frame loop, time and coroutines at work.
class DemoTurntable : public engine::Behaviour {
protected:
    void Start() override { StartCoroutine(Report()); }
    void Update() override { transform().Rotate({0, 90.0f * engine::Time::deltaTime(), 0}); }

private:
    engine::Coroutine Report() {
        for (;;) {
            co_await engine::Wait(1.0f);
            engine::Log::Info("Engine_Demo: t=" + std::to_string(engine::Time::time()) +
                              " yaw=" + std::to_string(transform().eulerAngles().y));
        }
    }
};

}  // namespace

void RegisterEngineDemoScene() {
    engine::SceneManager::Register("Engine_Demo", [](engine::Scene&) {
        engine::GameObject::Create("Turntable")->AddComponent<DemoTurntable>();
    });
}

}  // namespace content
