// An agent's calls, forwarded to the navigation module of the current context.
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Context.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {
namespace {

// Null when there is no current context or FindSystem finds no module, so callers test the result
// before using it.
NavigationSystem* Module() {
    return Context::HasCurrent() ? Context::Current().FindSystem<NavigationSystem>() : nullptr;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (registered) {
        if (NavigationSystem* module = Module()) {
            module->RemoveAgent(*this);
        }
    }
}

void NavMeshAgent::OnEnable() {
    // Unlike the other calls, this one does not go through Module(), so enabling needs a current
    // context, while disabling and destruction tolerate its absence.
    Context::Current().System<NavigationSystem>().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* module = Module()) {
        module->RemoveAgent(*this);
    }
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    // An unregistered agent skips the lookup, and the null module then makes the call return
    // false.
    NavigationSystem* module = registered ? Module() : nullptr;
    return module != nullptr && module->SetAgentDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (NavigationSystem* module = registered ? Module() : nullptr) {
        module->ResetAgentPath(*this);
    }
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavigationSystem* module = registered ? Module() : nullptr;
    return module != nullptr && module->WarpAgent(*this, position);
}

float NavMeshAgent::remainingDistance() const {
    NavigationSystem* module = registered ? Module() : nullptr;
    // 0 also stands for an unregistered agent or an absent module, so it does not prove arrival.
    return module != nullptr ? module->AgentRemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::RemainingDistanceBelow(float distance) const {
    NavigationSystem* module = registered ? Module() : nullptr;
    // Without a module the distance counts as 0, in step with remainingDistance(): a limit of 0.5
    // gives true, a limit of 0 gives false.
    return module != nullptr ? module->AgentRemainingDistanceBelow(*this, distance) : 0.0f < distance;
}

Vector3 NavMeshAgent::nextPosition() const {
    if (crowdIndex < 0) {
        return transform().position();
    }
    // The offset runs along world up whatever the agent's rotation: surface height 1 with
    // baseOffset 2 gives 3.
    return surfacePosition + Vector3::up() * baseOffset;
}

bool NavMeshAgent::pathPending() const {
    const NavigationSystem* module = registered ? Module() : nullptr;
    return module != nullptr && module->AgentPathPending(*this);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const NavigationSystem* module = registered ? Module() : nullptr;
    return module != nullptr ? module->AgentPathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
