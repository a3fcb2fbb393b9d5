// Builds one enemy's object tree: bones with box meshes, hit boxes, armour, anchors, ragdoll, agent, scripts.
#pragma once

#include "content/zombies/ZombieLook.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

engine::GameObject* BuildZombie(const ZombieLook& look, const std::string& name, engine::Transform* parent);

}  // namespace content
