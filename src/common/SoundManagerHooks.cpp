// Fills the game manager's sound hooks with the sound manager: the two volumes and the loop stop.
#include "common/SoundManagerHooks.h"

#include "sound/SoundManager.h"

void InstallSoundManagerHooks(GameServices& services) {
    // Only the manager's fields: the options screen applies them to the sources itself, and the
    // next effect or track picks them up.
    services.setEffectVolume = [](float volume) { SoundManager::i().Sound_Volume = volume; };
    services.setMusicVolume = [](float volume) { SoundManager::i().Sound_BGM_Volume = volume; };
    services.stopLoopingAudio = [] {
        SoundManager& manager = SoundManager::i();
        manager.Sound_Stop_Play(manager.Audio_Source_Loop.Get());
    };
}
