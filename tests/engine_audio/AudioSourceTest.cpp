// Playback rules of a source on the null backend: lengths, loops, one-shots, volume, stopping.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "AudioFixture.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

using Kind = NullAudioBackend::Request::Kind;

TEST_F(AudioFixture, ClipEndsOnceItsLengthHasPassedInGameFrames) {
    source->clip = ClipOfFrames("half_second", 30);
    source->Play();
    // The source counts as playing from the call itself, before the device has been told anything.
    EXPECT_TRUE(source->isPlaying());
    // The device hears it from the first frame's mix, so 30 frames of sound end on the 31st mix.
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    // The first frame only starts the voice at time 0, so after 30 frames the position is 29
    // frames in.
    EXPECT_NEAR(source->time(), 29.0f / 60, 1e-4);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // A clip that runs out is also stopped on the device by request, so a single playthrough logs
    // one start and one stop.
    ASSERT_EQ(device().requests().size(), 2u);
    EXPECT_EQ(device().requests()[0].kind, Kind::Start);
    EXPECT_EQ(device().requests()[0].clipName, "half_second");
    EXPECT_FALSE(device().requests()[0].loop);
    EXPECT_EQ(device().requests()[1].kind, Kind::Stop);
    EXPECT_TRUE(device().voices().empty());
}

TEST_F(AudioFixture, LoopingClipPlaysOnAndItsTimeWraps) {
    source->clip = ClipOfFrames("loop", 10);
    source->loop = true;
    source->Play();
    // One frame starts the voice and 25 advance it; 25 frames into a 10-frame loop is two full
    // rounds and 5 frames, hence 5/60 below.
    Frames(1 + 25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 5.0f / 60, 1e-4);
    ASSERT_EQ(device().voices().size(), 1u);
    EXPECT_TRUE(device().voices()[0].loop);
    source->Stop();
    // The source reports the stop at once, but the device drops the voice only when the next frame
    // runs.
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_TRUE(device().voices().empty());
}

TEST_F(AudioFixture, SoundRunsOnUnscaledTimeSoAPausedGameStillHearsItEnd) {
    Time::SetTimeScale(0);
    source->PlayOneShot(ClipOfFrames("click", 3));
    // Three frames of sound plus the starting frame. On scaled time the click would stay at its
    // beginning for ever.
    Frames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, OneShotsOverlapEachOtherAndTheMainClip) {
    source->clip = ClipOfFrames("music", 600);
    source->loop = true;
    source->Play();
    source->PlayOneShot(ClipOfFrames("shot", 12));
    // The first shot is heard from frame 1 and the second from frame 7, so with 12 frames each
    // they end on frames 13 and 19. The checks fall on frames 7, 13 and 19 and find three, two and
    // one voices.
    Frames(6);
    source->PlayOneShot(ClipOfFrames("shot", 12));
    Frames(1);
    EXPECT_EQ(device().voices().size(), 3u);
    // The first shot ends after its own length while the second goes on.
    Frames(6);
    EXPECT_EQ(device().voices().size(), 2u);
    Frames(6);
    ASSERT_EQ(device().voices().size(), 1u);
    EXPECT_EQ(device().voices()[0].clip->name(), "music");
}

TEST_F(AudioFixture, PlayRestartsTheMainClipButLeavesOneShotsPlaying) {
    source->clip = ClipOfFrames("first", 60);
    source->Play();
    source->PlayOneShot(ClipOfFrames("shot", 60));
    Frames(10);
    source->clip = ClipOfFrames("second", 60);
    // The first clip still has most of its second to run, so its absence below comes from Play
    // replacing it, not from its end.
    source->Play();
    Frames(1);
    std::vector<std::string> playing;
    for (const auto& voice : device().voices()) {
        playing.push_back(voice.clip->name());
    }
    // Voices are listed in the order they started: the shot is older than the restarted main clip.
    EXPECT_EQ(playing, (std::vector<std::string>{"shot", "second"}));
    EXPECT_NEAR(source->time(), 0.0f, 1e-6);
}

TEST_F(AudioFixture, VolumeChangeReachesWhatIsAlreadyPlayingInTheSameFrame) {
    source->volume = 1;
    // The one-shot's own scale of 0.5 stays with it and is multiplied by the source's volume, so 1
    // gives 0.5 and 0.3 gives 0.15.
    source->PlayOneShot(ClipOfFrames("shot", 120), 0.5f);
    Frames(1);
    ASSERT_EQ(device().voices().size(), 1u);
    EXPECT_FLOAT_EQ(device().voices()[0].volume, 0.5f);

    // Volume is a plain field, so assigning it sends nothing by itself; the change reaches the
    // device during the next frame.
    source->volume = 0.3f;
    Frames(1);
    EXPECT_FLOAT_EQ(device().voices()[0].volume, 0.15f);
    EXPECT_EQ(device().requests().back().kind, Kind::Volume);

    // Out-of-range volumes are clamped rather than passed to the device.
    source->volume = 4;
    Frames(1);
    // The 4 is held at 1 before the one-shot's scale applies, giving 0.5 again, and the -1 is held
    // at 0.
    EXPECT_FLOAT_EQ(device().voices()[0].volume, 0.5f);
    source->volume = -1;
    Frames(1);
    EXPECT_FLOAT_EQ(device().voices()[0].volume, 0.0f);
}

TEST_F(AudioFixture, UnchangedVolumeIsNotResent) {
    source->PlayOneShot(ClipOfFrames("shot", 120));
    Frames(10);
    // The single request is the start; ten frames at a steady volume add nothing to the log.
    EXPECT_EQ(device().requests().size(), 1u);
}

TEST_F(AudioFixture, DeactivatingOrDestroyingTheObjectStopsItsSound) {
    source->clip = ClipOfFrames("music", 600);
    source->Play();
    Frames(1);
    holder->SetActive(false);
    // As with Stop, the source is silent at once and the device follows on the next frame.
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_TRUE(device().voices().empty());

    holder->SetActive(true);
    source->Play();
    source->PlayOneShot(ClipOfFrames("shot", 60));
    Frames(1);
    EXPECT_EQ(device().voices().size(), 2u);
    // From here on only the device is asked, because the source goes away with its object.
    Destroy(holder);
    Frames(1);
    EXPECT_TRUE(device().voices().empty());
}

TEST_F(AudioFixture, NothingToPlayOrAnInactiveSourcePlaysNothing) {
    source->Play();  // no clip
    source->PlayOneShot(nullptr);
    source->PlayOneShot(AudioClip::Create("empty", 1, 22050, {}));
    holder->SetActive(false);
    source->PlayOneShot(ClipOfFrames("shot", 10));
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    // The log must be empty, not just the voice list: a start followed at once by a stop would
    // also leave no voices.
    EXPECT_TRUE(device().requests().empty());
}

TEST_F(AudioFixture, StopAndPlayInOneFrameStopsTheOldVoiceBeforeStartingTheNew) {
    source->clip = ClipOfFrames("music", 600);
    source->Play();
    Frames(1);
    source->Stop();
    source->Play();
    Frames(1);
    const auto& log = device().requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].kind, Kind::Stop);
    // The stop has to name the voice of the first start; otherwise the new music would be cut and
    // the old one left running.
    EXPECT_EQ(log[1].voice, log[0].voice);
    EXPECT_EQ(log[2].kind, Kind::Start);
    EXPECT_EQ(device().voices().size(), 1u);
}

TEST(AudioVoiceLimit, OldestOneShotGivesWayAndTheDeviceNeverHoldsMore) {
    Context context;
    AudioSystem& audio = context.System<AudioSystem>();
    // The backend is replaced before the reference to it is taken, since a reference to the
    // earlier one would not see these voices.
    audio.SetBackend(std::make_unique<NullAudioBackend>(3));
    auto& device = dynamic_cast<NullAudioBackend&>(audio.backend());
    GameObject* holder = GameObject::Create("Speaker");
    auto* source = holder->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("music", 1, 100, std::vector<float>(1000, 0.1f));
    source->loop = true;
    source->Play();
    for (int i = 0; i < 5; ++i) {
        // Each shot lasts a full second and the loop runs for only five frames, so none ends by
        // itself. The device is full after shot1; shot2, shot3 and shot4 then push out shot0,
        // shot1 and shot2 in turn. The music is older than all of them but is spared as a loop.
        source->PlayOneShot(
            AudioClip::Create("shot" + std::to_string(i), 1, 100, std::vector<float>(100, 0.1f)));
        context.RunFrame(1.0f / 60);
        EXPECT_LE(device.voices().size(), 3u);
    }
    std::vector<std::string> playing;
    for (const auto& voice : device.voices()) {
        playing.push_back(voice.clip->name());
    }
    EXPECT_EQ(playing, (std::vector<std::string>{"music", "shot3", "shot4"}));

    // With every voice held by a loop, a new one-shot is refused rather than cutting a loop.
    audio.SetBackend(std::make_unique<NullAudioBackend>(1));
    // The music starts again on the new one-voice device and takes its only voice before the shot
    // asks for one.
    source->Play();
    source->PlayOneShot(AudioClip::Create("shot", 1, 100, std::vector<float>(100, 0.1f)));
    context.RunFrame(1.0f / 60);
    auto& small = dynamic_cast<NullAudioBackend&>(audio.backend());
    ASSERT_EQ(small.voices().size(), 1u);
    EXPECT_EQ(small.voices()[0].clip->name(), "music");
}

}  // namespace
}  // namespace engine::testing
