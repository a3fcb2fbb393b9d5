// A loaded scene: owns its game objects, in creation order.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Owns a scene's objects in one flat list, while the hierarchy itself lives in their transforms.
// Adopt and Release keep each object's owningScene in step with the list that holds it.
Scene::Scene(std::string name) : sceneName(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objectList) {
        if (object->transform().parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->owningScene = this;
    objectList.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objectList.begin(), objectList.end(),
                           [&](const auto& owned) { return owned.get() == object; });
    if (it == objectList.end()) {
        return nullptr;
    }
    // Ownership is moved out before the erase, so only an empty pointer is removed and the object
    // lives on with the caller.
    std::unique_ptr<GameObject> owned = std::move(*it);
    objectList.erase(it);
    owned->owningScene = nullptr;
    return owned;
}

}  // namespace engine
