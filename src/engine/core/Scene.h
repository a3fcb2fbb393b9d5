// A loaded scene: owns its game objects, in creation order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Builds a scene's objects. Registered by name; run when the scene loads.
using SceneFactory = std::function<void(Scene&)>;

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return sceneName; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene, children included, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objectList; }
    int objectCount() const { return static_cast<int>(objectList.size()); }

private:
    friend class GameObject;
    friend class Lifecycle;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string sceneName;
    std::vector<std::unique_ptr<GameObject>> objectList;
};

}  // namespace engine
