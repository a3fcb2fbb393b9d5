// The persistent sound manager: an effect source, a looping source, the numbered clips, two volumes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// One per run, made on first use from its template and kept across scene loads. The instance
// belongs to the engine context, so a fresh context (every test) starts without one. A sound
// index is a position in Audio_Clip; docs/sounds.md lists the numbers.
class SoundManager : public engine::Behaviour {
public:
    static constexpr std::string_view Template_Path = "100_Common_Prefab/SoundManager";

    static SoundManager& i();
    static bool Exists();
    // Destroys the manager of the current context (if any); the next i() makes a new one.
    static void Reset();

    // Set by the template.
    engine::Ref<engine::AudioSource> Audio_Source_Effect;
    engine::Ref<engine::AudioSource> Audio_Source_Loop;
    std::vector<std::shared_ptr<const engine::AudioClip>> Audio_Clip;

    float Sound_Volume = 1;
    float Sound_BGM_Volume = 1;

    // Each does nothing for a null source or an index with no clip.
    void Sound_One_Play(engine::AudioSource* Audio_Source, int Sound_Index);
    void Sound_Loop_Play(engine::AudioSource* Audio_Source, int Sound_Index);
    // A looping effect (a minigun's spinning barrels): as Sound_Loop_Play, at the effect volume.
    void Sound_Effect_Loop_Play(engine::AudioSource* Audio_Source, int Sound_Index);
    void Sound_Stop_Play(engine::AudioSource* Audio_Source);
    void Sound_Volume_Init(engine::AudioSource* Audio_Source);
    void Sound_BGM_Volume_Init(engine::AudioSource* Audio_Source);
    // Called once at application start; making the manager is all it takes.
    void SoundManager_Start();

    // Silent while the application is in the background, every source of the game included; the
    // volumes come back with it.
    void OnApplicationPause(bool paused) override;

private:
    const std::shared_ptr<const engine::AudioClip>* ClipAt(int Sound_Index) const;
};
