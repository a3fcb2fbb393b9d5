// The game manager's sound hooks reach the sound manager's volumes and its loop source.
#include "common/SoundManagerHooks.h"

#include "SoundFixture.h"

namespace soundtest {
namespace {

class SoundManagerHooksTest : public SoundFixture {};

TEST_F(SoundManagerHooksTest, VolumesGoToTheManagerAndTheStopEndsOnlyTheTrack) {
    GameServices services;
    InstallSoundManagerHooks(services);
    services.setEffectVolume(0.5f);
    services.setMusicVolume(0.25f);
    SoundManager& manager = SoundManager::i();
    EXPECT_EQ(manager.Sound_Volume, 0.5f);
    EXPECT_EQ(manager.Sound_BGM_Volume, 0.25f);

    // Both sources play the 48-frame clip 7, so the shot outlasts the two frames run here. The
    // track starts first, which makes it voice 0 with the music level of 0.25, not the effect
    // level of 0.5.
    manager.Sound_Loop_Play(manager.Audio_Source_Loop.Get(), 7);
    manager.Sound_One_Play(manager.Audio_Source_Effect.Get(), 7);
    Frames();
    EXPECT_FLOAT_EQ(device().voices()[0].volume, 0.25f);
    services.stopLoopingAudio();
    Frames();
    EXPECT_FALSE(manager.Audio_Source_Loop->isPlaying());
    // Two voices shared this name, so a single entry means that one ended and the other carried
    // on.
    EXPECT_EQ(Playing(), (std::vector<std::string>{"clip7"}));
}

}  // namespace
}  // namespace soundtest
