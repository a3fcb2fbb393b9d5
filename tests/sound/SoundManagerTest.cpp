// The sound manager: made once from its template, kept across scene loads, and its play rules.
#include "engine/core/Application.h"
#include "sound/SoundManager.h"

#include "SoundFixture.h"
#include "common/CommonNames.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GameplayNames.h"

namespace soundtest {
namespace {

// Covers the manager's lifetime and its play rules. Tests call the manager directly, advance
// frames, and read the outcome from the null device's voices and requests.
class SoundManagerTest : public SoundFixture {
protected:
    // Asking for the manager creates it if there is none, and the two source helpers go through
    // here as well. A test that expects no manager must therefore check SoundManager::Exists()
    // before using any of them.
    SoundManager& manager() { return SoundManager::i(); }
    AudioSource* effect() { return manager().Audio_Source_Effect.Get(); }
    AudioSource* loop() { return manager().Audio_Source_Loop.Get(); }

    // Gives the load a limited number of steps to finish. A failed ASSERT here returns only from
    // this helper, and the calling test carries on.
    void LoadScene(const char* name) {
        auto operation = engine::SceneManager::LoadSceneAsync(name);
        for (int i = 0; i < 10 && !operation->isDone(); ++i) {
            Frames();
        }
        ASSERT_TRUE(operation->isDone());
    }
};

TEST_F(SoundManagerTest, MadeOnceFromItsTemplateAndKeptAcrossSceneLoads) {
    engine::SceneManager::Register(
        "0_MainMenu", [](engine::Scene&) { GameObject::Create(CommonNames::MainMenu_Script_OJ); });
    engine::SceneManager::Register(
        "1_GamePlay", [](engine::Scene&) { GameObject::Create(GameplayNames::GamePlay_Script_OJ); });
    LoadScene("0_MainMenu");
    // Loading a scene alone does not create the manager; the first call to i() below does.
    EXPECT_FALSE(SoundManager::Exists());

    SoundManager* first = &SoundManager::i();
    EXPECT_EQ(&SoundManager::i(), first);
    EXPECT_EQ(templateBuilds, 1);
    ASSERT_NE(effect(), nullptr);
    ASSERT_NE(loop(), nullptr);
    first->Sound_Volume = 0.25f;
    first->Sound_BGM_Volume = 0.75f;
    first->Sound_Loop_Play(loop(), 7);
    // The handle turns false if the manager is destroyed, so the loop can detect that before it
    // touches the plain pointer.
    engine::Ref<SoundManager> handle(first);

    for (const char* scene : {"1_GamePlay", "0_MainMenu", "1_GamePlay"}) {
        LoadScene(scene);
        ASSERT_TRUE(handle) << scene;
        EXPECT_EQ(&SoundManager::i(), first);
        EXPECT_NE(effect(), nullptr);
        EXPECT_NE(loop(), nullptr);
    }
    EXPECT_EQ(templateBuilds, 1);
    EXPECT_EQ(first->Sound_Volume, 0.25f);
    EXPECT_EQ(first->Sound_BGM_Volume, 0.75f);
    // The track carries on through the loads: the scene change is not what stops it.
    EXPECT_TRUE(loop()->isPlaying());
    // One start in total means the track was neither restarted nor started a second time by any of
    // the three loads.
    EXPECT_EQ(StartCount(), 1u);
}

TEST_F(SoundManagerTest, EveryContextStartsWithoutAManagerAndResetMakesANewOne) {
    SoundManager* first = &SoundManager::i();
    first->Sound_Volume = 0.1f;
    {
        // Each context has its own manager. While the inner one is current none exists, and when
        // it ends the outer context's manager is found again, unchanged.
        engine::Context inner;
        EXPECT_FALSE(SoundManager::Exists());
    }
    EXPECT_TRUE(SoundManager::Exists());
    EXPECT_EQ(&SoundManager::i(), first);

    SoundManager::Reset();
    EXPECT_FALSE(SoundManager::Exists());
    // The volume is back at 1.0 instead of the 0.1 set earlier, which shows a new object. The
    // second template build comes from this call, as the inner context made no manager.
    EXPECT_EQ(SoundManager::i().Sound_Volume, 1.0f);
    EXPECT_EQ(templateBuilds, 2);
}

TEST_F(SoundManagerTest, WithoutATemplateTheManagerStillWorksSilently) {
    engine::Context bare;
    // Capturing starts before the manager is made, so that a message logged during its creation is
    // caught.
    engine::LogCapture capture;
    SoundManager& made = SoundManager::i();
    EXPECT_NE(made.Audio_Source_Effect.Get(), nullptr);
    EXPECT_NE(made.Audio_Source_Loop.Get(), nullptr);
    EXPECT_TRUE(made.Audio_Clip.empty());
    // The clip list is empty, so even index 0 is out of range and the call has to return quietly.
    made.Sound_One_Play(made.Audio_Source_Effect.Get(), 0);
    EXPECT_TRUE(capture.Contains("the game runs without sound"));
}

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheEffectVolumeAndOverlap) {
    manager().Sound_Volume = 0.5f;
    manager().Sound_One_Play(effect(), 1);  // 12 frames
    Frames(3);
    // The first shot has run 3 of its 12 frames, so it is still sounding when the same clip starts
    // again. Both must be heard along with clip0, since a new effect does not cut off an earlier
    // one.
    manager().Sound_One_Play(effect(), 1);
    manager().Sound_One_Play(effect(), 0);  // 6 frames
    Frames();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"clip1", "clip1", "clip0"}));
    for (const auto& voice : device().voices()) {
        EXPECT_FALSE(voice.loop);
        EXPECT_FLOAT_EQ(voice.volume, 0.5f);
    }
    // Longer than the longest clip used here, so every shot has ended by itself.
    Frames(20);
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(effect()->isPlaying());
}

TEST_F(SoundManagerTest, EffectVolumeChangeReachesAPlayingShotAtOnce) {
    manager().Sound_Volume = 1;
    manager().Sound_One_Play(effect(), 7);
    Frames();
    EXPECT_FLOAT_EQ(VolumeOf("clip7"), 1.0f);

    // What the options screen does every frame while its slider moves.
    for (float slider : {0.8f, 0.4f, 0.0f}) {
        manager().Sound_Volume = slider;
        // Setting Sound_Volume only stores the value; this call carries it to the source and so to
        // the shot already playing.
        manager().Sound_Volume_Init(effect());
        Frames();
        EXPECT_FLOAT_EQ(VolumeOf("clip7"), slider);
    }
    // The music is not touched by the effect volume.
    EXPECT_EQ(loop()->volume, 1.0f);
}

// In the background every sound is silent, music included; back in front each has its volume.
TEST_F(SoundManagerTest, TheBackgroundSilencesEverySoundUntilTheGameIsBack) {
    // Both sources play clip7, so a lookup by name cannot tell the voices apart; the loops over
    // all voices check the music and the effect alike.
    manager().Sound_Volume = 0.5f;
    manager().Sound_Loop_Play(loop(), 7);
    manager().Sound_One_Play(effect(), 7);
    Frames();
    engine::Application::NotifyPause(true);
    Frames();
    EXPECT_FLOAT_EQ(VolumeOf("clip7"), 0.0f);
    for (const auto& voice : device().voices()) {
        EXPECT_FLOAT_EQ(voice.volume, 0.0f) << voice.clip->name();
    }
    engine::Application::NotifyPause(false);
    Frames();
    for (const auto& voice : device().voices()) {
        // Only checked to be audible, because the effect and the music return to different
        // volumes.
        EXPECT_GT(voice.volume, 0.0f) << voice.clip->name();
    }
}

TEST_F(SoundManagerTest, LoopSourceHoldsOneTrackAtATime) {
    manager().Sound_BGM_Volume = 0.6f;
    manager().Sound_Loop_Play(loop(), 2);
    Frames(2);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"clip2"}));
    EXPECT_TRUE(device().voices()[0].loop);
    EXPECT_FLOAT_EQ(device().voices()[0].volume, 0.6f);

    // Starting track 5 must end track 2 first, leaving a single voice on the loop source.
    manager().Sound_Loop_Play(loop(), 5);
    Frames();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"clip5"}));
    // Past its own length it loops on.
    Frames(60);
    EXPECT_EQ(Playing(), (std::vector<std::string>{"clip5"}));

    manager().Sound_BGM_Volume = 0.2f;
    manager().Sound_BGM_Volume_Init(loop());
    Frames();
    EXPECT_FLOAT_EQ(VolumeOf("clip5"), 0.2f);

    manager().Sound_Stop_Play(loop());
    // The source reports the stop at once, while the device's voices are checked after a frame.
    EXPECT_FALSE(loop()->isPlaying());
    Frames();
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundManagerTest, UnknownIndicesAndMissingSourcesPlayNothing) {
    manager().Audio_Clip.push_back(nullptr);  // an empty slot in the list
    // With the null entry added, kClipCount is a valid position holding no clip. The other two
    // values lie below and beyond the list.
    for (int index : {-1, kClipCount, kClipCount + 100}) {
        manager().Sound_One_Play(effect(), index);
        manager().Sound_Loop_Play(loop(), index);
    }
    manager().Sound_One_Play(effect(), kClipCount);
    // Index 0 is a valid clip, so here the missing source alone has to prevent the sound.
    manager().Sound_One_Play(nullptr, 0);
    manager().Sound_Loop_Play(nullptr, 0);
    manager().Sound_Stop_Play(nullptr);
    manager().Sound_Volume_Init(nullptr);
    manager().Sound_BGM_Volume_Init(nullptr);
    manager().SoundManager_Start();
    Frames();
    // No request of any kind may reach the device, which is stricter than counting starts.
    EXPECT_TRUE(device().requests().empty());
    EXPECT_FALSE(loop()->isPlaying());
}

}  // namespace
}  // namespace soundtest
