// Every numbered sound exists and is sound (not silent, not clipped, ends quietly or loops cleanly),
// and the template gives the manager its sources and the list baked into the build's assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/common/SoundClips.h"
#include "content/common/SoundManagerPrefab.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sound/SoundIndex.h"
#include "sound/SoundManager.h"
#include "support/BuildPaths.h"

namespace {

bool Loops(int index) {
    return index == SoundIndex::Minigun_Spin_Loop || index == SoundIndex::Stage_BGM ||
           index == SoundIndex::Boss_BGM || index == SoundIndex::Main_Menu_BGM;
}

TEST(SoundContent, EveryNumberHasAnAudibleCleanClip) {
    const auto clips = content::MakeSoundClips();
    ASSERT_EQ(clips.size(), static_cast<size_t>(SoundIndex::Count));
    std::set<std::string> names;
    for (int index = 0; index < SoundIndex::Count; ++index) {
        SCOPED_TRACE(index);
        const auto& clip = clips[static_cast<size_t>(index)];
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(names.insert(clip->name()).second) << clip->name() << " twice";
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), content::kSoundSampleRate);
        EXPECT_GT(clip->length(), 0.015f);
        EXPECT_LT(clip->length(), 15.0f);

        const auto& samples = clip->samples();
        float peak = 0;
        for (float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.1f) << clip->name() << " is nearly silent";
        // A sample at exactly full scale means the mix was clipped when made into a clip.
        EXPECT_LT(peak, 1.0f) << clip->name() << " clips";
        if (Loops(index)) {
            // The jump from the last sample back to the first is no bigger than a step inside.
            float largestStep = 0;
            for (size_t i = 1; i < samples.size(); ++i) {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
            }
            EXPECT_LE(std::abs(samples.back() - samples.front()), largestStep * 1.05f) << clip->name();
        } else {
            EXPECT_LT(std::abs(samples.back()), 0.02f) << clip->name() << " ends with a click";
        }
    }
}

TEST(SoundContent, ClipsAreTheSameOnEveryRunAndTheMenuTrackIsAPhrase) {
    const auto first = content::MakeSoundClips();
    const auto second = content::MakeSoundClips();
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->samples(), second[i]->samples()) << first[i]->name();
    }
    const auto& menu = first[SoundIndex::Main_Menu_BGM];
    EXPECT_EQ(menu->name(), "main_menu_bgm");
    EXPECT_GT(menu->length(), 8.0f);
}

TEST(SoundContent, TemplateGivesTheManagerTwoSourcesAndTheWholeList) {
    engine::Context context;
    engine::Resources::SetAssetRoot(testsupport::AssetsDir());
    engine::LogCapture capture;
    content::RegisterSoundManagerPrefab();
    SoundManager& manager = SoundManager::i();
    ASSERT_EQ(manager.Audio_Clip.size(), static_cast<size_t>(SoundIndex::Count));
    ASSERT_NE(manager.Audio_Source_Effect.Get(), nullptr);
    ASSERT_NE(manager.Audio_Source_Loop.Get(), nullptr);
    EXPECT_NE(manager.Audio_Source_Effect.Get(), manager.Audio_Source_Loop.Get());
    EXPECT_EQ(capture.Errors(), 0) << capture.Text();
    for (const auto& clip : manager.Audio_Clip) {
        EXPECT_NE(clip, nullptr);
    }
    EXPECT_EQ(manager.Sound_Volume, 1.0f);
    EXPECT_EQ(manager.Sound_BGM_Volume, 1.0f);

    // What the main menu does when it is created.
    manager.Sound_Loop_Play(manager.Audio_Source_Loop.Get(), SoundIndex::Main_Menu_BGM);
    context.RunFrame(1.0f / 60);
    auto& device = dynamic_cast<engine::NullAudioBackend&>(context.System<engine::AudioSystem>().backend());
    ASSERT_EQ(device.voices().size(), 1u);
    EXPECT_EQ(device.voices()[0].clip->name(), "main_menu_bgm");
    EXPECT_TRUE(device.voices()[0].loop);
}

}  // namespace
