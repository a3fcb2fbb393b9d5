// Watches the engine demonstration: agents reaching their goals, bodies coming to rest, the ragdoll.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class NavMeshAgent;
class Ragdoll;
class Rigidbody;
class Text;
}  // namespace engine

namespace content {

class DemoDirector : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::NavMeshAgent>> agents;
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    engine::Ref<engine::Ragdoll> ragdoll;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> dropCountText;

    // Drops one more body from above the middle of the ground (the "Drop_Button" of the demo).
    void DropBody();
    // "agents 20/20 arrived | bodies 6/6 resting | ragdoll resting".
    std::string Status() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine ReleaseRagdollLater();
    engine::Coroutine ReportEverySecond();
    int ArrivedAgents() const;
    int RestingBodies() const;
    std::string RagdollState() const;
};

}  // namespace content
