// Starts the particle effects of an object by number, for animation events.
#include "effect/Particle_Event.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>
#include <variant>

void Particle_Event::Awake() {
    OnMessage(Play_Message, [this](const engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg)) {
            Particle_Play(*index);
        }
    });
}

void Particle_Event::Particle_Play(int Particle_Index) {
    // An event keyed to an entry the template does not have is a content slip, not a reason to stop.
    if (Particle_Index < 0 || Particle_Index >= static_cast<int>(Parent_Particle_OJ.size())) {
        engine::Log::Warning("Particle_Event on " + name() + ": no effect " + std::to_string(Particle_Index));
        return;
    }
    engine::ParticleSystem* effect = Parent_Particle_OJ[Particle_Index].Get();
    if (effect == nullptr) {
        return;
    }
    for (engine::ParticleSystem* part :
         effect->gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        part->Play();
    }
}
