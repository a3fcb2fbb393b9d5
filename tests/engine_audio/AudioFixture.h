// A fresh context with one audio source on the null backend, and clips of exact lengths.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        holder = GameObject::Create("Speaker");
        source = holder->AddComponent<AudioSource>();
    }

    // At 1200 samples a second, a clip of n sixtieths of a second is exactly 20 n samples long.
    static std::shared_ptr<const AudioClip> ClipOfFrames(const std::string& name, int frames) {
        return AudioClip::Create(name, 1, 1200, std::vector<float>(static_cast<size_t>(frames) * 20, 0.25f));
    }

    NullAudioBackend& device() {
        return dynamic_cast<NullAudioBackend&>(context.System<AudioSystem>().backend());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context.RunFrame(1.0f / 60);
        }
    }

    Context context;
    GameObject* holder = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace engine::testing
