// The persistent sound manager: an effect source, a looping source, the numbered clips, two volumes.
#include "sound/SoundManager.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// Holds the instance inside the engine context rather than in a static, so a context that goes
// away takes the manager with it and the next context cannot mistake a stale handle for one.
class SoundManagerSlot final : public engine::FrameSystem {
public:
    // Empties when the manager is destroyed, which makes the next i() build another.
    engine::Ref<SoundManager> instance;
};

// Looks the slot up without creating it, so Exists and Reset leave a context that never used sound
// as it was, and also work with no context at all.
SoundManagerSlot* ExistingSlot() {
    return engine::Context::HasCurrent() ? engine::Context::Current().FindSystem<SoundManagerSlot>()
                                         : nullptr;
}

// Without the template (content not registered) the game keeps running, silent, and says why.
SoundManager* MakeFallback() {
    engine::Log::Error(std::string("SoundManager: no template \"") +
                       std::string(SoundManager::Template_Path) + "\"; the game runs without sound");
    // Same shape as the template, with both sources in place, so callers need no special case.
    // Audio_Clip stays empty, so each play request ends in ClipAt's warning.
    engine::GameObject* holder = engine::GameObject::Create("SoundManager");
    auto* manager = holder->AddComponent<SoundManager>();
    manager->Audio_Source_Effect = holder->AddComponent<engine::AudioSource>();
    auto* loop = holder->AddComponent<engine::AudioSource>();
    loop->loop = true;
    manager->Audio_Source_Loop = loop;
    return manager;
}

}  // namespace

// Returns the live manager, or makes one from the template and, failing that, from MakeFallback,
// so the reference is always usable. Needs a current engine context.
SoundManager& SoundManager::i() {
    SoundManagerSlot& slot = engine::Context::Current().System<SoundManagerSlot>();
    if (SoundManager* existing = slot.instance.Get()) {
        return *existing;
    }
    SoundManager* made = nullptr;
    if (engine::GameObject* root = engine::Resources::Instantiate(Template_Path)) {
        made = root->GetComponent<SoundManager>();
        if (made == nullptr) {
            engine::Log::Error("SoundManager: the template has no SoundManager on its root");
            // The wrong object is removed here; made is still null, so the fallback below takes
            // over.
            engine::Destroy(root);
        }
    }
    if (made == nullptr) {
        made = MakeFallback();
    }
    // Applies to the fallback as well, so either kind outlives the scene it was made in.
    engine::DontDestroyOnLoad(&made->gameObject());
    slot.instance = made;
    return *made;
}

bool SoundManager::Exists() {
    const SoundManagerSlot* slot = ExistingSlot();
    return slot != nullptr && slot->instance.Get() != nullptr;
}

void SoundManager::Reset() {
    if (SoundManagerSlot* slot = ExistingSlot()) {
        if (SoundManager* manager = slot->instance.Get()) {
            engine::Destroy(&manager->gameObject());
        }
        // Cleared by hand, so the next i() makes a new manager whether or not the destroyed object
        // is already gone.
        slot->instance.Reset();
    }
}

// Returns a pointer into Audio_Clip, valid only until the vector changes; callers copy the shared
// pointer at once. With 73 clips, 0 to 72 are in range, while -1, 73 or an empty entry gives null
// and a warning.
const std::shared_ptr<const engine::AudioClip>* SoundManager::ClipAt(int Sound_Index) const {
    if (Sound_Index < 0 || Sound_Index >= static_cast<int>(Audio_Clip.size()) || !Audio_Clip[Sound_Index]) {
        engine::Log::Warning("SoundManager: no clip " + std::to_string(Sound_Index));
        return nullptr;
    }
    return &Audio_Clip[Sound_Index];
}

void SoundManager::Sound_One_Play(engine::AudioSource* Audio_Source, int Sound_Index) {
    const auto* clip = ClipAt(Sound_Index);
    if (Audio_Source == nullptr || clip == nullptr) {
        return;
    }
    // The level lives on the source, not on the shot, so a later volume change reaches the shots
    // still sounding.
    Audio_Source->volume = Sound_Volume;
    Audio_Source->PlayOneShot(*clip);
}

// Replaces whatever clip the source held. A bad index returns before the source is touched, so a
// loop already playing there goes on.
void SoundManager::Sound_Loop_Play(engine::AudioSource* Audio_Source, int Sound_Index) {
    const auto* clip = ClipAt(Sound_Index);
    if (Audio_Source == nullptr || clip == nullptr) {
        return;
    }
    Audio_Source->clip = *clip;
    Audio_Source->loop = true;
    Audio_Source->volume = Sound_BGM_Volume;
    Audio_Source->Play();
}

void SoundManager::Sound_Effect_Loop_Play(engine::AudioSource* Audio_Source, int Sound_Index) {
    const auto* clip = ClipAt(Sound_Index);
    if (Audio_Source == nullptr || clip == nullptr) {
        return;
    }
    Audio_Source->clip = *clip;
    Audio_Source->loop = true;
    // The one difference from Sound_Loop_Play: this loop follows the effect volume, not the music
    // volume.
    Audio_Source->volume = Sound_Volume;
    Audio_Source->Play();
}

void SoundManager::Sound_Stop_Play(engine::AudioSource* Audio_Source) {
    if (Audio_Source != nullptr) {
        Audio_Source->Stop();
    }
}

// Changing Sound_Volume alone does not reach a source that is already playing; this copies the new
// level to it.
void SoundManager::Sound_Volume_Init(engine::AudioSource* Audio_Source) {
    if (Audio_Source != nullptr) {
        Audio_Source->volume = Sound_Volume;
    }
}

void SoundManager::Sound_BGM_Volume_Init(engine::AudioSource* Audio_Source) {
    if (Audio_Source != nullptr) {
        Audio_Source->volume = Sound_BGM_Volume;
    }
}

void SoundManager::SoundManager_Start() {}

void SoundManager::OnApplicationPause(bool paused) {
    // Only the master level moves, so each source keeps its own volume and needs no restoring on
    // return.
    engine::Context::Current().System<engine::AudioSystem>().SetMasterVolume(paused ? 0.0f : 1.0f);
}
