// Starts the particle effects of an object by number, for animation events.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

// Answers the message "Particle_Play" with an int index as well as direct calls, so an animation
// event can reach it by name.
class Particle_Event : public engine::Behaviour {
public:
    static constexpr const char* Play_Message = "Particle_Play";

    // Set by the template; each entry plays with every particle system below it.
    std::vector<engine::Ref<engine::ParticleSystem>> Parent_Particle_OJ;

    void Particle_Play(int Particle_Index);

protected:
    void Awake() override;
};
