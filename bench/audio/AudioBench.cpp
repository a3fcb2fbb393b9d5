// Cost of the audio phase of a frame and of making the game's clip list at start-up. The frame
// figures are set against a 60 Hz frame (16.7 ms), the clip list against 50 ms of start-up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/common/SoundClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<const AudioClip> Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, 1, 22050, std::vector<float>(static_cast<size_t>(seconds * 22050), 0.1f));
}

std::vector<AudioSource*> MakeSources(int count) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < count; ++i) {
        sources.push_back(GameObject::Create("Zombie_" + std::to_string(i))->AddComponent<AudioSource>());
    }
    return sources;
}

// An empty frame of a context that has an audio system, so the difference to the cases below is
// what audio adds to a frame.
void BM_EmptyFrame(benchmark::State& state) {
    Context context;
    context.System<AudioSystem>();
    for (auto _ : state) {
        context.RunFrame(kFrame);
    }
}
BENCHMARK(BM_EmptyFrame);

// Every voice of the device busy with a loop whose source's volume moves every frame, as the
// options slider does: each voice is advanced and re-levelled each frame.
void BM_FullVoicesVolumeChanging(benchmark::State& state) {
    Context context;
    context.System<AudioSystem>().SetBackend(
        std::make_unique<NullAudioBackend>(static_cast<int>(state.range(0))));
    auto sources = MakeSources(static_cast<int>(state.range(0)));
    auto loop = Clip("loop", 2.0f);
    for (AudioSource* source : sources) {
        source->clip = loop;
        source->loop = true;
        source->Play();
    }
    float volume = 0;
    for (auto _ : state) {
        volume = volume > 0.9f ? 0.0f : volume + 0.01f;
        for (AudioSource* source : sources) {
            source->volume = volume;
        }
        context.RunFrame(kFrame);
    }
    auto& device = dynamic_cast<NullAudioBackend&>(context.System<AudioSystem>().backend());
    benchmark::DoNotOptimize(device.voices().size());
}
BENCHMARK(BM_FullVoicesVolumeChanging)->Arg(8)->Arg(32);

// A heavy moment of a stage: 20 enemies and the weapon each start a one-shot every frame on a
// 32-voice device, so the oldest shots keep giving way.
void BM_OneShotBurst(benchmark::State& state) {
    Context context;
    auto sources = MakeSources(21);
    auto shot = Clip("shot", 0.3f);
    for (auto _ : state) {
        for (AudioSource* source : sources) {
            source->PlayOneShot(shot);
        }
        context.RunFrame(kFrame);
    }
}
BENCHMARK(BM_OneShotBurst);

// The whole numbered clip list, as the sound-manager template makes it once per run.
void BM_MakeSoundClips(benchmark::State& state) {
    for (auto _ : state) {
        auto clips = content::MakeSoundClips();
        benchmark::DoNotOptimize(clips.data());
    }
}
BENCHMARK(BM_MakeSoundClips)->Unit(benchmark::kMillisecond);

// Baseline for the list: writing the same number of samples (56 s at 22050 Hz) with std::sin and
// nothing else, the least a naive generator would spend.
void BM_PlainSineOfTheSameLength(benchmark::State& state) {
    const size_t count = static_cast<size_t>(56.0 * 22050);
    for (auto _ : state) {
        std::vector<float> samples(count);
        for (size_t i = 0; i < count; ++i) {
            samples[i] = static_cast<float>(std::sin(0.0628 * static_cast<double>(i)));
        }
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_PlainSineOfTheSameLength)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
