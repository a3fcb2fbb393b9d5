// Plays clip numbers on its own object's audio source through the sound manager (animation events).
#include "effect/Sound_Event.h"

#include <variant>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sound/SoundManager.h"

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
    if (engine::AudioSource* source = Audio_Source.Get()) {
        SoundManager::i().Sound_One_Play(source, Sound_Index);
    }
}

void Sound_Event::Sound_Loop_Play(int Sound_Index) {
    if (engine::AudioSource* source = Audio_Source.Get()) {
        SoundManager::i().Sound_Loop_Play(source, Sound_Index);
    }
}
