// The SDL_mixer backend on SDL's dummy driver: voices reach channels and unused clips are freed.
#include "engine/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine::testing {
namespace {

TEST(MixerAudioBackend, PlaysThroughTheSystemAndFreesClipsNobodyHolds) {
    // The dummy driver mixes into nothing, so this runs on machines without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto opened = MixerAudioBackend::Open(8);
    if (!opened.backend) {
        GTEST_SKIP() << opened.error;
    }
    MixerAudioBackend* mixer = opened.backend.get();
    EXPECT_EQ(mixer->maxVoices(), 8);

    Context context;
    context.System<AudioSystem>().SetBackend(std::move(opened.backend));
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("stereo_loop", 2, 22050, std::vector<float>(4410, 0.2f));
    source->loop = true;
    source->Play();
    source->PlayOneShot(AudioClip::Create("mono_shot", 1, 11025, std::vector<float>(110, -0.3f)));
    context.RunFrame(1.0f / 60);
    EXPECT_EQ(mixer->cachedClipCount(), 2);
    source->volume = 0.4f;
    context.RunFrame(1.0f / 60);
    EXPECT_TRUE(source->isPlaying());

    // The one-shot has ended and only the cache holds it; the loop is still referenced.
    for (int i = 0; i < 70; ++i) {
        context.RunFrame(1.0f / 60);
    }
    EXPECT_EQ(mixer->cachedClipCount(), 1);
    source->Stop();
    source->clip.reset();
    for (int i = 0; i < 61; ++i) {
        context.RunFrame(1.0f / 60);
    }
    EXPECT_EQ(mixer->cachedClipCount(), 0);
}

}  // namespace
}  // namespace engine::testing
