// Progress of a background scene load.
#pragma once

#include <string>

namespace engine {

// progress climbs to 0.9 while the scene is prepared; with allowSceneActivation false it stays
// there. Once activation is allowed the scene replaces the active one, progress becomes 1 and
// isDone true.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : scene(std::move(sceneName)) {}

    bool allowSceneActivation = true;

    float progress() const { return loadProgress; }
    bool isDone() const { return done; }
    const std::string& sceneName() const { return scene; }

private:
    friend class SceneManager;

    std::string scene;
    float loadProgress = 0;
    bool prepared = false;
    bool done = false;
};

}  // namespace engine
