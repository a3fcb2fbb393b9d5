// Scenes registered by name, loaded in the background and activated at the frame's loading phase.
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/ConstructionScope.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The roots come back in a vector of their own, so the loop walks a snapshot and not the scene's
// object list while objects are being destroyed.
void DestroyScene(Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        Lifecycle::DestroyNow(*root);
    }
}

}  // namespace

// Both scenes exist from the start, so active(), persistent() and creationTarget() can dereference
// them before the first load.
SceneManager::SceneManager()
    : activeScene(std::make_unique<Scene>("")),
      persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneFactory factory) {
    Context::Current().scenes.factories[std::move(name)] = std::move(factory);
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& factories = Context::Current().scenes.factories;
    return factories.find(name) != factories.end();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    SceneManager& self = Context::Current().scenes;
    auto operation = std::make_shared<AsyncOperation>(std::string(name));
    if (!IsRegistered(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" is not registered");
        // The operation is returned unqueued, so Advance never touches it. This check also lets
        // Advance use the factory lookup without testing for a missing name.
        return operation;
    }
    self.loads.push_back(operation);
    return operation;
}

void SceneManager::LoadScene(std::string_view name) {
    LoadSceneAsync(name);
}

Scene& SceneManager::GetActiveScene() {
    return Context::Current().scenes.active();
}

Scene* SceneManager::Advance() {
    if (loads.empty()) {
        return nullptr;
    }
    AsyncOperation& operation = *loads.front();
    if (!operation.prepared) {
        // From 0 the progress goes 0.3, 0.6, 0.9, so the scene is built on the third call; the cap
        // keeps it at 0.9 until activation.
        operation.loadProgress = std::min(operation.loadProgress + kProgressStep, kPreparedProgress);
        if (operation.loadProgress < kPreparedProgress) {
            return nullptr;
        }
        // The new scene is built now but stays asleep and out of Find until it is activated.
        staged = std::make_unique<Scene>(operation.sceneName());
        // While this is set, creationTarget() sends new objects to the staged scene instead of the
        // active one.
        building = staged.get();
        {
            ConstructionScope scope;
            factories.find(operation.sceneName())->second(*staged);
        }
        building = nullptr;
        // Stops later calls from building the scene again while activation is withheld. Loads
        // queued behind this one wait too.
        operation.prepared = true;
    }
    if (!operation.allowSceneActivation) {
        return nullptr;
    }
    // Popping the queue may drop the last other owner, and operation is still written to below.
    const std::shared_ptr<AsyncOperation> keepAlive = loads.front();
    loads.pop_front();
    DestroyScene(*activeScene);
    activeScene = std::move(staged);
    operation.loadProgress = 1;
    operation.done = true;
    Lifecycle::WakePending();
    return activeScene.get();
}

void SceneManager::DestroyAllScenes() {
    // Cleared first, so no prepared load remains that would activate the staged scene reset below.
    loads.clear();
    for (Scene* scene : {staged.get(), activeScene.get(), persistentScene.get()}) {
        if (scene != nullptr) {
            DestroyScene(*scene);
        }
    }
    staged.reset();
}

}  // namespace engine
