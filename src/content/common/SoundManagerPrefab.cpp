// The template "100_Common_Prefab/SoundManager": the manager with its two sources and clip list.
#include "content/common/SoundManagerPrefab.h"

#include <string>

#include "content/common/SoundBankFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "sound/SoundIndex.h"
#include "sound/SoundManager.h"

namespace content {

// Registers a builder that creates the manager on a root object under the given parent, hangs two
// child objects with one audio source each below it, and hands the manager both sources and its
// clips before returning the root.
void RegisterSoundManagerPrefab() {
    engine::Resources::RegisterTemplate(
        std::string(SoundManager::Template_Path), [](engine::Transform* parent) {
            engine::GameObject* root = engine::GameObject::Create("SoundManager", parent);
            auto* manager = root->AddComponent<SoundManager>();
            manager->Audio_Source_Effect =
                engine::GameObject::Create("Audio_Source_Effect", &root->transform())
                    ->AddComponent<engine::AudioSource>();
            auto* loop = engine::GameObject::Create("Audio_Source_Loop", &root->transform())
                             ->AddComponent<engine::AudioSource>();
            // Only this source repeats; the effect source keeps its default setting.
            loop->loop = true;
            manager->Audio_Source_Loop = loop;
            // The list is indexed by sound number, so the load is told how many sounds SoundIndex
            // defines.
            manager->Audio_Clip = SoundBankFile::Load(SoundIndex::Count);
            return root;
        });
}

}  // namespace content
