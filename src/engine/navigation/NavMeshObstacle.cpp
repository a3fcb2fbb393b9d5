// An obstacle's enable and disable, forwarded to the navigation module of the current context.
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Context.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {
namespace {

NavigationSystem* Module() {
    return Context::HasCurrent() ? Context::Current().FindSystem<NavigationSystem>() : nullptr;
}

}  // namespace

NavMeshObstacle::~NavMeshObstacle() {
    if (registered) {
        if (NavigationSystem* module = Module()) {
            module->RemoveObstacle(*this);
        }
    }
}

void NavMeshObstacle::OnEnable() {
    Context::Current().System<NavigationSystem>().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationSystem* module = Module()) {
        module->RemoveObstacle(*this);
    }
}

}  // namespace engine
