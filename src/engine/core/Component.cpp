// A part attached to a game object.
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}
const std::string& Component::name() const {
    return owner->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner->CompareTag(tag);
}
bool Component::isActiveAndEnabled() const {
    return owner->activeInHierarchy() && !owner->IsBeingDestroyed();
}

}  // namespace engine
