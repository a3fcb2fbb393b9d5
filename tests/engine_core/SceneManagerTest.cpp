// Background scene loading, activation, handles across a scene change and persistent objects.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Loads scenes in the background and checks progress, the moment of activation and what survives
// the change. The fixture registers two scenes, each building one object with a Recorder, and
// LoadNow runs frames until a load is done. Tests that look at the steps in between hold the
// operation themselves and call RunFrame directly.
constexpr float kFrame = 1.0f / 60.0f;

class SceneManagerTest : public ::testing::Test {
protected:
    // Only registers the builders; they run when a scene is loaded. They capture the fixture to
    // reach its journal, so they must not run after it is gone.
    SceneManagerTest() {
        SceneManager::Register("Menu", [this](Scene&) {
            GameObject::Create("MainMenu_Script_OJ")->AddComponent<Recorder>(journal, "menu");
        });
        SceneManager::Register("Stage", [this](Scene&) {
            GameObject::Create("GamePlay_Script_OJ")->AddComponent<Recorder>(journal, "stage");
        });
    }

    // Gives up after ten frames, so a stuck load fails instead of hanging. A failed ASSERT here
    // leaves only this helper; the calling test goes on.
    void LoadNow(const char* name) {
        auto operation = SceneManager::LoadSceneAsync(name);
        for (int i = 0; i < 10 && !operation->isDone(); ++i) {
            context.RunFrame(kFrame);
        }
        ASSERT_TRUE(operation->isDone());
    }

    // The journal outlives the context, whose teardown still reports OnDisable and OnDestroy.
    Journal journal;
    Context context;
};

TEST_F(SceneManagerTest, ProgressHoldsAtNinetyPercentUntilActivationIsAllowed) {
    LoadNow("Menu");
    auto operation = SceneManager::LoadSceneAsync("Stage");
    // Set before the first frame runs, so the load cannot activate before it is held back.
    operation->allowSceneActivation = false;
    float last = 0;
    // Twice the frames LoadNow allows for a whole load, so the load has certainly reached the
    // point where it waits.
    for (int i = 0; i < 20; ++i) {
        context.RunFrame(kFrame);
        EXPECT_GE(operation->progress(), last);
        last = operation->progress();
    }
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(GameObject::Find("GamePlay_Script_OJ"), nullptr) << "a prepared scene stays out of Find";

    operation->allowSceneActivation = true;
    // Everything is prepared by now, so a single frame is enough to switch scenes.
    context.RunFrame(kFrame);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Stage");
    EXPECT_NE(GameObject::Find("GamePlay_Script_OJ"), nullptr);
    EXPECT_EQ(GameObject::Find("MainMenu_Script_OJ"), nullptr);
}

TEST_F(SceneManagerTest, ActivationDestroysTheOldSceneThenWakesAndStartsTheNewOneInTheSameFrame) {
    LoadNow("Menu");
    context.RunFrame(kFrame);
    journal.clear();
    auto operation = SceneManager::LoadSceneAsync("Stage");
    // This ends because activation is allowed unless a test forbids it. Menu updates keep filling
    // the journal meanwhile, which is why only its last seven entries are compared.
    while (!operation->isDone()) {
        context.RunFrame(kFrame);
    }
    // The activation frame: the old scene goes before the new one wakes; the new one starts and
    // updates in that same frame.
    const Journal tail(journal.end() - 7, journal.end());
    EXPECT_EQ(tail, (Journal{"menu.OnDisable", "menu.OnDestroy", "stage.Awake", "stage.OnEnable",
                             "stage.Start", "stage.Update", "stage.LateUpdate"}));
}

TEST_F(SceneManagerTest, RefsReadNullAfterASceneChange) {
    LoadNow("Menu");
    // Taken while the menu is active; a raw pointer would dangle after the next load.
    Ref<GameObject> menuObject(GameObject::Find("MainMenu_Script_OJ"));
    Ref<Recorder> menuScript(menuObject->GetComponent<Recorder>());
    ASSERT_TRUE(menuObject);
    LoadNow("Stage");
    EXPECT_FALSE(menuObject);
    EXPECT_FALSE(menuScript);
}

TEST_F(SceneManagerTest, PersistentObjectSurvivesEveryLoadExactlyOnce) {
    LoadNow("Menu");
    GameObject* manager = GameObject::Create("Link_Script");
    auto* recorder = manager->AddComponent<Recorder>(journal, "link");
    // The child is not marked itself; it survives because its parent does.
    GameObject::Create("Child", &manager->transform());
    DontDestroyOnLoad(manager);
    Ref<Recorder> ref(recorder);
    // Returning to scenes seen before would show a manager that had been duplicated or built
    // again. The object count stays at three after each load.
    for (const char* scene : {"Stage", "Menu", "Stage"}) {
        LoadNow(scene);
        ASSERT_TRUE(ref);
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 3u)
            << "manager, child, scene script";
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "link.Awake"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "link.OnDestroy"), 0);
    // This depends on a load taking exactly three frames, with the persistent object updated in
    // the activation frame too. A loader that needs more or fewer frames changes the number.
    EXPECT_EQ(ref->updates, 9) << "updated in every frame of three three-frame loads";
}

TEST_F(SceneManagerTest, UnknownSceneIsRefusedWithoutDisturbingTheActiveOne) {
    LoadNow("Menu");
    // An unknown name still gives an operation to ask, but one that does not finish.
    auto operation = SceneManager::LoadSceneAsync("Nowhere");
    context.RunFrame(kFrame);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

}  // namespace
