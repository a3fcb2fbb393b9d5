// Plays clip numbers on its own object's audio source through the sound manager (animation events).
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Answers the messages "Sound_One_Play" and "Sound_Loop_Play" with an int clip number as well as
// direct calls, so an animation event can reach it by name.
class Sound_Event : public engine::Behaviour {
public:
    static constexpr const char* One_Play_Message = "Sound_One_Play";
    static constexpr const char* Loop_Play_Message = "Sound_Loop_Play";

    engine::Ref<engine::AudioSource> Audio_Source;

    void Sound_One_Play(int Sound_Index);
    void Sound_Loop_Play(int Sound_Index);

protected:
    void Awake() override;
};
