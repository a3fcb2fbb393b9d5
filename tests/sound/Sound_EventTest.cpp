// The sound relay: clip numbers played on its own object's source, by call or by message.
#include "effect/Sound_Event.h"

#include "SoundFixture.h"
#include "effect/Sound_Voice_Limit.h"

namespace soundtest {
namespace {

class Sound_EventTest : public SoundFixture {};

TEST_F(Sound_EventTest, PlaysOnItsOwnSourceThroughTheManager) {
    GameObject* zombie = GameObject::Create("Zombie_Walker");
    auto* own = zombie->AddComponent<AudioSource>();
    auto* relay = zombie->AddComponent<Sound_Event>();
    ASSERT_EQ(relay->Audio_Source.Get(), own);
    SoundManager::i().Sound_Volume = 0.4f;
    SoundManager::i().Sound_BGM_Volume = 0.9f;

    relay->Sound_One_Play(0);
    EXPECT_EQ(zombie->SendMessage(Sound_Event::One_Play_Message, 1), 1);
    Frames();
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FALSE(SoundManager::i().Audio_Source_Effect->isPlaying());
    EXPECT_EQ(Playing(), (std::vector<std::string>{"clip0", "clip1"}));
    EXPECT_FLOAT_EQ(VolumeOf("clip1"), 0.4f);

    zombie->SendMessage(Sound_Event::Loop_Play_Message, 3);
    Frames();
    EXPECT_FLOAT_EQ(own->volume, 0.9f);
    EXPECT_TRUE(own->loop);
    EXPECT_EQ(own->clip->name(), "clip3");
}

TEST_F(Sound_EventTest, WithoutAnAudioSourceOrAnIntArgumentNothingPlays) {
    GameObject* prop = GameObject::Create("Barrel");
    auto* relay = prop->AddComponent<Sound_Event>();
    relay->Sound_One_Play(0);
    relay->Sound_Loop_Play(0);

    GameObject* bat = GameObject::Create("Bat");
    bat->AddComponent<AudioSource>();
    bat->AddComponent<Sound_Event>();
    bat->SendMessage(Sound_Event::One_Play_Message, std::string("0"));
    bat->SendMessage(Sound_Event::One_Play_Message);
    Frames();
    EXPECT_TRUE(device().requests().empty());
}

// A crowd calling one clip at once is heard as a few voices of it; other clips and, once a voice
// has ended, the same clip start again.
TEST_F(Sound_EventTest, AtMostAFewVoicesOfOneClipSoundAtOnce) {
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 10; ++i) {
        GameObject* walker = GameObject::Create("Walker");
        walker->AddComponent<AudioSource>();
        walker->AddComponent<Sound_Event>();
        crowd.push_back(walker);
    }
    for (GameObject* walker : crowd) {
        walker->SendMessage(Sound_Event::One_Play_Message, 2);  // 18 frames long
    }
    crowd[0]->SendMessage(Sound_Event::One_Play_Message, 0);
    Frames();
    EXPECT_EQ(StartCount(), static_cast<size_t>(Sound_Voice_Limit::kMaxVoicesPerClip) + 1);

    Frames(10);
    crowd[5]->SendMessage(Sound_Event::One_Play_Message, 2);
    Frames();
    EXPECT_EQ(StartCount(), static_cast<size_t>(Sound_Voice_Limit::kMaxVoicesPerClip) + 1)
        << "the first four still sound";

    Frames(10);
    crowd[5]->SendMessage(Sound_Event::One_Play_Message, 2);
    Frames();
    EXPECT_EQ(StartCount(), static_cast<size_t>(Sound_Voice_Limit::kMaxVoicesPerClip) + 2);
}

// An object that is hidden (a weapon not in hand) neither plays nor takes one of the voices.
TEST_F(Sound_EventTest, AnInactiveObjectDoesNotUseUpTheClipsVoices) {
    GameObject* hidden = GameObject::Create("Hidden_Weapon");
    hidden->AddComponent<AudioSource>();
    auto* relay = hidden->AddComponent<Sound_Event>();
    hidden->SetActive(false);
    for (int i = 0; i < 6; ++i) {
        relay->Sound_One_Play(1);
    }
    GameObject* shown = GameObject::Create("Weapon");
    shown->AddComponent<AudioSource>();
    shown->AddComponent<Sound_Event>()->Sound_One_Play(1);
    Frames();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"clip1"}));
}

}  // namespace
}  // namespace soundtest
