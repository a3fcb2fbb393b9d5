// A fresh context with a small sound-manager template of clips of exact lengths, on the null backend.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "sound/SoundManager.h"

namespace soundtest {

using engine::AudioSource;
using engine::GameObject;
using engine::NullAudioBackend;

// Clip n is named "clip<n>" and lasts (n + 1) × 6 frames of 1/60 s.
inline constexpr int kClipCount = 8;

// At 600 samples a second one 1/60 s frame is exactly 10 samples, so 6 frames make a clip of 60
// samples and 48 frames one of 480. Lengths therefore fall on whole frames, and tests can count
// frames to know whether a clip has ended.
inline std::shared_ptr<const engine::AudioClip> FrameClip(const std::string& name, int frames) {
    return engine::AudioClip::Create(name, 1, 600,
                                     std::vector<float>(static_cast<size_t>(frames) * 10, 0.1f));
}

class SoundFixture : public ::testing::Test {
protected:
    // Registering only stores the builder; the objects are made when a test first asks for the
    // manager. The constructor body runs after the context member exists, so the template lands in
    // that context.
    SoundFixture() {
        engine::Resources::RegisterTemplate(
            std::string(SoundManager::Template_Path), [this](engine::Transform* parent) {
                ++templateBuilds;
                GameObject* root = GameObject::Create("SoundManager", parent);
                auto* manager = root->AddComponent<SoundManager>();
                manager->Audio_Source_Effect = GameObject::Create("Audio_Source_Effect", &root->transform())
                                                   ->AddComponent<AudioSource>();
                auto* loop =
                    GameObject::Create("Audio_Source_Loop", &root->transform())->AddComponent<AudioSource>();
                loop->loop = true;
                manager->Audio_Source_Loop = loop;
                // Clips are pushed in number order, so an index into Audio_Clip matches the number
                // in the name: index 7 is "clip7", 48 frames long.
                for (int i = 0; i < kClipCount; ++i) {
                    manager->Audio_Clip.push_back(FrameClip("clip" + std::to_string(i), (i + 1) * 6));
                }
                return root;
            });
    }

    NullAudioBackend& device() {
        // A cast to a reference throws when the backend is another type, so a wrong set-up fails
        // the test here.
        return dynamic_cast<NullAudioBackend&>(context.System<engine::AudioSystem>().backend());
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            context.RunFrame(1.0f / 60);
        }
    }
    // Clip names the device plays now, in start order.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& voice : device().voices()) {
            names.push_back(voice.clip->name());
        }
        return names;
    }
    // Reads the first voice of that name only, so overlapping shots of one clip need a loop over
    // the voices instead. With no match it records a failure and returns -1, but the test runs on.
    float VolumeOf(const std::string& clip) {
        for (const auto& voice : device().voices()) {
            if (voice.clip->name() == clip) {
                return voice.volume;
            }
        }
        ADD_FAILURE() << clip << " is not playing";
        return -1;
    }
    // Counts starts in the request log, including those of voices that have since ended and are
    // gone from Playing.
    size_t StartCount() {
        return static_cast<size_t>(
            std::count_if(device().requests().begin(), device().requests().end(),
                          [](const auto& r) { return r.kind == NullAudioBackend::Request::Kind::Start; }));
    }

    engine::Context context;
    int templateBuilds = 0;
};

}  // namespace soundtest
