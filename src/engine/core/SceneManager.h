// Scenes registered by name, loaded in the background and activated at the frame's loading phase.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Static accessors over the current context's scene manager.
    static void Register(std::string name, SceneFactory factory);
    static bool IsRegistered(std::string_view name);
    // Starts a load with activation allowed; the scene replaces the active one within a few frames.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static void LoadScene(std::string_view name);
    static Scene& GetActiveScene();

    // The persistent scene of objects marked to survive loads.
    Scene& persistent() { return *persistentScene; }
    Scene& active() { return *activeScene; }
    // The scene objects are created in: the one a factory is building, else the active one.
    Scene& creationTarget() { return building ? *building : *activeScene; }
    bool IsStaged(const Scene* scene) const { return scene != nullptr && scene == staged.get(); }

    // The frame's loading phase: advances the front load; prepares its scene when progress reaches
    // 0.9; activates it when allowed. Returns the activated scene, or null.
    Scene* Advance();
    void DestroyAllScenes();

private:
    // Progress per frame of a background load, so a loading screen sees it move.
    static constexpr float kProgressStep = 0.3f;
    static constexpr float kPreparedProgress = 0.9f;

    std::map<std::string, SceneFactory, std::less<>> factories;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> staged;
    Scene* building = nullptr;
    std::deque<std::shared_ptr<AsyncOperation>> loads;
};

}  // namespace engine
