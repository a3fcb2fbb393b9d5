// Plays clip numbers on its own object's audio source through the sound manager (animation events).
#include "effect/Sound_Event.h"

#include <variant>

#include "effect/Sound_Voice_Limit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sound/SoundManager.h"

// Relays sound messages and direct calls to the sound manager, using the audio source found on its
// own object in Awake. One-shot sounds first pass the voice limit shared across the engine
// context; loops go straight to the manager. A message whose argument is not an int is ignored.
void Sound_Event::Awake() {
    Audio_Source = GetComponent<engine::AudioSource>();
    if (!Audio_Source) {
        engine::Log::Warning("Sound_Event on " + name() + ": the object has no audio source");
    }
    OnMessage(One_Play_Message, [this](const engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg)) {
            Sound_One_Play(*index);
        }
    });
    OnMessage(Loop_Play_Message, [this](const engine::MessageArg& arg) {
        if (const int* index = std::get_if<int>(&arg)) {
            Sound_Loop_Play(*index);
        }
    });
}

void Sound_Event::Sound_One_Play(int Sound_Index) {
    engine::AudioSource* source = Audio_Source.Get();
    // Checked before the limit, so a disabled source does not use up one of the clip's voices.
    if (source == nullptr || !source->isActiveAndEnabled()) {
        return;
    }
    SoundManager& manager = SoundManager::i();
    // Only a number with a loaded clip has a length to count; other numbers skip the limit and
    // still reach the manager.
    if (Sound_Index >= 0 && Sound_Index < static_cast<int>(manager.Audio_Clip.size()) &&
        manager.Audio_Clip[Sound_Index]) {
        const double length = manager.Audio_Clip[Sound_Index]->length();
        if (!Sound_Voice_Limit::Current().Admit(Sound_Index, length, engine::Time::unscaledTimeAsDouble())) {
            return;
        }
    }
    manager.Sound_One_Play(source, Sound_Index);
}

void Sound_Event::Sound_Loop_Play(int Sound_Index) {
    if (engine::AudioSource* source = Audio_Source.Get()) {
        SoundManager::i().Sound_Loop_Play(source, Sound_Index);
    }
}
