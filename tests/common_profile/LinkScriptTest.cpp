// The game manager: the single instance, text look-up, currencies, counters, device calls and the
// scene change.
#include "common/SAVE_Script.h"
#include "common/Tutorial_Panel_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include "ProfileFixture.h"
#include "common/CommonNames.h"

namespace {

using LinkScriptTest = ProfileFixture;

// Looks in both the active scene and the persistent one, because an object that survives scene
// loads may sit in either. An object already marked for destruction is skipped, so one that is
// merely waiting to be removed does not count as a duplicate.
int CountNamed(std::string_view name) {
    int count = 0;
    for (engine::Scene* scene :
         {&engine::Context::Current().scenes.active(), &engine::Context::Current().scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            // The conditional binds more loosely than == and &&, so the whole test picks 1 or 0
            // and that result is added.
            count += object->name() == name && !object->IsBeingDestroyed() ? 1 : 0;
        }
    }
    return count;
}

TEST_F(LinkScriptTest, OneManagerThatSurvivesASceneChange) {
    // Both scenes get empty builders, so the manager counted below can only come from the call to
    // Link_Script::i().
    engine::SceneManager::Register("A", [](engine::Scene&) {});
    engine::SceneManager::Register("B", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("A");
    context->RunFrame(0.016f);

    Link_Script* first = &Link_Script::i();
    // Compares addresses, so a second call has to hand back the same object and not an equal copy.
    EXPECT_EQ(&Link_Script::i(), first);
    EXPECT_EQ(CountNamed("Link_Script"), 1);
    EXPECT_EQ(first->Game_Version, device.ApplicationVersion());
    EXPECT_EQ(device.TargetFrameRate(), 60);
    EXPECT_TRUE(device.KeepScreenAwake());
    EXPECT_FALSE(first->Store_Review_URL.empty());
    EXPECT_NE(first->Animator_Die_0_Hash, first->Animator_Die_1_Hash);

    engine::SceneManager::LoadScene("B");
    // Several frames give the load time to complete. The name check after the loop proves that the
    // switch took place; without it, finding the same manager would say nothing about survival.
    for (int frame = 0; frame < 5; ++frame) {
        context->RunFrame(0.016f);
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(&Link_Script::i(), first);
    EXPECT_NE(engine::GameObject::Find("Link_Script"), nullptr);
    EXPECT_EQ(CountNamed("Link_Script"), 1);

    // A reset gives the next test a fresh manager.
    first->User_Gold = 55;
    // The gold was changed in memory only and no load runs afterwards, so the 0 read next is the
    // starting value of a newly built manager.
    Restart();
    EXPECT_EQ(Link_Script::i().User_Gold, 0);
}

// The manager and the save wrapper belong to the engine context they were made in: a context
// made inside sees neither, and one that takes the place of a context left without Reset (even at
// the same address) starts without them instead of reading whatever fills their old slots.
TEST_F(LinkScriptTest, EachContextHasItsOwnManagerAndSaveWrapper) {
    Link_Script* outer = &Link_Script::i();
    SAVE_Script* outerSave = &SAVE_Script::i();
    {
        // The inner context becomes the current one for this block. When it is destroyed the outer
        // one must be current again, which the address checks after the block confirm.
        engine::Context inner;
        // Asked before i(), because i() makes the manager on demand and the answer would then be
        // true in either case.
        EXPECT_FALSE(Link_Script::Exists());
        EXPECT_NE(&Link_Script::i(), outer);
        EXPECT_NE(&SAVE_Script::i(), outerSave);
    }
    EXPECT_EQ(&Link_Script::i(), outer);
    EXPECT_EQ(&SAVE_Script::i(), outerSave);

    // The old context is destroyed before the next one is allocated, so the same address can be
    // handed out again. Assigning make_unique directly would build the new context while the old
    // one still held its memory.
    context.reset();
    context = std::make_unique<engine::Context>();
    // The fillers occupy the first object slots of the new context, so a handle kept from the old
    // one would resolve to a Filler and not to an empty slot.
    for (int i = 0; i < 8; ++i) {
        engine::GameObject::Create("Filler");
    }
    EXPECT_FALSE(Link_Script::Exists());
    EXPECT_EQ(CountNamed("Link_Script"), 0);
    // The return values are dropped; both calls are made only to create their objects, which are
    // counted next.
    Link_Script::i();
    SAVE_Script::i();
    EXPECT_EQ(CountNamed("Link_Script"), 1);
    EXPECT_EQ(CountNamed("SAVE_Script"), 1);
}

// Half a centimetre of travel at the screen's density: 160 dpi gives 31 pixels, 480 dpi 94.
TEST_F(LinkScriptTest, TheDragThresholdFollowsTheScreenDensity) {
    // The density is set before the manager exists, and no explicit init call follows, so making
    // the manager must set the threshold by itself. Worked out: 0.5 / 2.54 * 160 = 31.496, which
    // ends up as 31.
    engine::Screen::SetDpi(160);
    Link_Script::i();
    EXPECT_EQ(engine::EventSystem::Current().pixelDragThreshold, 31);
    engine::Screen::SetDpi(480);
    // The manager is already there, so the new density is applied by calling the init directly:
    // 0.5 / 2.54 * 480 = 94.488, which ends up as 94.
    Link_Script::i().EventSystem_DPI_Init();
    EXPECT_EQ(engine::EventSystem::Current().pixelDragThreshold, 94);
}

TEST_F(LinkScriptTest, CurrencyAdditionsSaturate) {
    struct Case {
        int start, plus, expected;
    };
    // The cap is 2,000,000,000. From 1,999,999,950, adding 49 stays one below it, 50 lands exactly
    // on it, and 100 would pass it by 50 and is cut back. The last row shows that small sums are
    // left alone.
    const Case cases[] = {
        {1'999'999'950, 100, 2'000'000'000},
        {1'999'999'950, 50, 2'000'000'000},
        {1'999'999'950, 49, 1'999'999'999},
        {2'000'000'000, 2'000'000'000, 2'000'000'000},  // would overflow a 32-bit sum
        {0, 2'147'483'647, 2'000'000'000},
        {10, 5, 15},
    };
    Link_Script& game = Game();
    // Gold and coin run through the same table. The start value is assigned directly each time, so
    // no case depends on the result of the one before.
    for (const Case& c : cases) {
        game.User_Gold = c.start;
        game.User_Gold_Plus(c.plus);
        EXPECT_EQ(game.User_Gold, c.expected) << c.start << " + " << c.plus;
        game.User_Coin = c.start;
        game.User_Coin_Plus(c.plus);
        EXPECT_EQ(game.User_Coin, c.expected) << c.start << " + " << c.plus;
    }
    // The additions do not save.
    EXPECT_FALSE(store.HasKey("User_Gold"));
}

TEST_F(LinkScriptTest, TextFallsBackToEnglishThenToAMarkerLoggedOnce) {
    // The ids cover the three outcomes: 990001 exists only in slot 0, 990002 only in slot 1, and
    // 990003 is added to neither. The fixture clears the tables after the test, so these rows do
    // not reach the next one.
    ALLDATA::TEXT_DATA[0]->insert_or_assign(990001, ALLDATA::TEXT_DATA_CLASS{990001, "Only English"});
    ALLDATA::TEXT_DATA[1]->insert_or_assign(990002, ALLDATA::TEXT_DATA_CLASS{990002, "한국어"});
    Link_Script& game = Game();
    game.Option_Language = 1;

    engine::LogCapture log;
    EXPECT_EQ(game.Text_Data(990002), "한국어");
    // A direct hit in the chosen language must log nothing, otherwise the error count below would
    // be off.
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(game.Text_Data(990001), "Only English");
    EXPECT_EQ(game.Text_Data(990003), "#990003");
    EXPECT_EQ(game.Text_Data(990003), "#990003");
    EXPECT_EQ(game.Text_Data(990001), "Only English");
    // Four look-ups above miss the text of slot 1, two for each of two ids, yet only one error
    // line is expected. It has to name 990001, the first id that missed.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("990001"));

    // A language index without any texts (out of range, or a slot never loaded) reads English.
    game.Option_Language = 99;
    EXPECT_EQ(game.Text_Data(990001), "Only English");
}

TEST_F(LinkScriptTest, LanguageIndexOfTheSystemLanguage) {
    using L = platform::SystemLanguage;
    // Simplified and traditional Chinese have their own indexes, 3 and 4, while plain Chinese
    // falls back to 0 just as Unknown does.
    const std::pair<L, int> cases[] = {
        {L::English, 0},
        {L::Korean, 1},
        {L::Japanese, 2},
        {L::ChineseSimplified, 3},
        {L::ChineseTraditional, 4},
        {L::Chinese, 0},
        {L::Portuguese, 5},
        {L::Spanish, 6},
        {L::Indonesian, 7},
        {L::French, 8},
        {L::German, 9},
        {L::Italian, 10},
        {L::Russian, 11},
        {L::Thai, 12},
        {L::Turkish, 13},
        {L::Vietnamese, 14},
        {L::Unknown, 0},
    };
    for (const auto& [language, index] : cases) {
        // The device language changes between calls without a restart, so Get_Language_Index has
        // to read the device each time and cannot keep its first answer.
        device.SetLanguage(language);
        EXPECT_EQ(Game().Get_Language_Index(), index) << platform::SystemLanguageName(language);
    }
}

TEST_F(LinkScriptTest, QuestCounterStopsCountingAtItsTarget) {
    // Fills the quest maps. Without it they would be empty, and taking the first element of an
    // empty map is undefined behaviour.
    Game().Start_Up_Data_Load();
    // A daily quest with target 10 at 9: +5 gives 14 (not clamped), then nothing more counts.
    auto& quest = ALLDATA::MAKE_QUEST_DATA.at(Game().Quest_Daily_Class.begin()->first);
    // The target lives in the table row and the progress in the manager's own entry. Both are set
    // here, so the arithmetic does not depend on the shipped numbers.
    quest.Count = 10;
    auto& entry = Game().Quest_Daily_Class.begin()->second;
    entry.Count = 9;
    // With the last argument false the count moves in memory only, so the stored value is still
    // the 0 that the start-up load wrote.
    Game().Quest_Count_Check(quest.Index, 5, false);
    EXPECT_EQ(entry.Count, 14);
    EXPECT_EQ(store.GetInt("Mission_Daily_" + std::to_string(quest.Index)), 0);
    // Now 14 is past the target of 10, so even a call that asks for saving is ignored. The stored
    // value staying 0, not 14, shows that no save was made.
    Game().Quest_Count_Check(quest.Index, 5, true);
    EXPECT_EQ(entry.Count, 14);
    EXPECT_EQ(store.GetInt("Mission_Daily_" + std::to_string(quest.Index)), 0);

    // Below target with saving: the repeat map is saved at once.
    const int repeat = Game().Quest_Repeat_Class.begin()->first;
    Game().Quest_Count_Check(repeat, 1, true);
    EXPECT_EQ(Game().Quest_Repeat_Class.begin()->second.Count, 1);
    EXPECT_EQ(store.GetInt("Mission_Repeat_" + std::to_string(repeat)), 1);
    EXPECT_FALSE(store.HasUnsavedChanges());

    // An unknown quest key changes nothing.
    engine::LogCapture log;
    // The log capture starts just before this call, so the one error counted belongs to the
    // unknown key and not to the steps above.
    Game().Quest_Count_Check(4242, 1, true);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(LinkScriptTest, AchievementCounterSavesAndReportsOnReachingItsTarget) {
    Link_Script& game = Game();
    game.Achievement_Count[7] = 50000;
    // The number of saves is compared with this earlier value, not with zero, so saves made before
    // this point do not matter.
    const int savesBefore = store.SaveCount();
    // The counter already stands at its target, so one more event leaves it at 50000, writes
    // nothing and sends no report.
    game.Achievement_Record(7, 1);
    EXPECT_EQ(game.Achievement_Count[7], 50000);
    EXPECT_EQ(store.SaveCount(), savesBefore);
    EXPECT_TRUE(sentAchievements.empty());

    // This counter has a target of 3. Going from 1 to 2 is saved but not reported; going from 2 to
    // 3 is reported.
    game.Achievement_Count[2] = 1;
    game.Achievement_Record(2, 1);
    EXPECT_EQ(store.GetInt("Achievement_Count2"), 2);
    EXPECT_TRUE(sentAchievements.empty());
    game.Achievement_Record(2, 1);
    EXPECT_EQ(game.Achievement_Count[2], 3);
    // Comparing the whole list also proves that the achievement was sent once and not again.
    EXPECT_EQ(sentAchievements, std::vector<int>{2});
}

TEST_F(LinkScriptTest, VibrationAndNetworkGoToTheDevice) {
    Link_Script& game = Game();
    // Seconds become whole milliseconds with the fraction dropped: 0.15 gives 150 and 0.0999 gives
    // 99, not 100. The third call comes after Option_Vibration is set to 1, which switches
    // vibration off, so it adds nothing to the list.
    game.Vibration_Start(0.15f);
    game.Vibration_Start(0.0999f);
    game.Option_Vibration = 1;
    game.Vibration_Start(0.5f);
    EXPECT_EQ(device.Vibrations(), (std::vector<int>{150, 99}));

    EXPECT_TRUE(game.Network_Connect_Check());
    device.SetInternetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Carrier data counts as connected too; only NotReachable makes the check fail.
    EXPECT_TRUE(game.Network_Connect_Check());
    device.SetInternetReachability(platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(game.Network_Connect_Check());
}

// Stands in for the menu module's tutorial panel: records the pages it is asked to open.
class RecordingTutorialPanel : public Tutorial_Panel_Base {
public:
    // Pages in the order they were asked for. The last one counts as the page shown, and
    // Shown_Page gives -1 while the list is empty.
    std::vector<int> opened;
    void Tutorial_Panel_Index(int Tutorial_Index) override { opened.push_back(Tutorial_Index); }
    void Panel_View(int View_Check) override { gameObject().SetActive(View_Check == 1); }
    void Panel_View_SetAsLastSibling() override { transform().SetAsLastSibling(); }
    int Shown_Page() const override { return opened.empty() ? -1 : opened.back(); }
    void Panel_OJ_5_OK_Button_View() override {}
};

// The panel is made on the first page offered, then reused and brought to front for every later one.
TEST_F(LinkScriptTest, TutorialOpensOnlyForAStepNotDoneInOneCachedPanel) {
    // The template builds the object under the parent it is handed and must add a component
    // derived from Tutorial_Panel_Base, since the manager's handle refers to that component.
    engine::Resources::RegisterTemplate("0_MainMenu_Prefab/Tutorial_UI_Panel", [](engine::Transform* parent) {
        engine::GameObject* panel = engine::GameObject::Create(CommonNames::Tutorial_UI_Panel, parent);
        panel->AddComponent<RecordingTutorialPanel>();
        return panel;
    });
    engine::GameObject* canvas = engine::GameObject::Create(CommonNames::Canvas);
    engine::GameObject::Create("Main_Panel", &canvas->transform());
    Link_Script& game = Game();
    // A flag of 1 marks step 3 as done, so no panel may be made for it and the handle stays empty.
    game.Tutorial_Check[3] = 1;
    game.Tutorial_Checking(3);
    EXPECT_FALSE(game.Tutorial_UI_Script);
    EXPECT_EQ(CountNamed(CommonNames::Tutorial_UI_Panel), 0);

    game.Tutorial_Checking(4);
    // The cast holds because the template above adds exactly this component type. The pointer is
    // checked before its first use.
    auto* panel = static_cast<RecordingTutorialPanel*>(game.Tutorial_UI_Script.Get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->opened, std::vector<int>{4});
    EXPECT_EQ(panel->transform().parent(), &canvas->transform());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(game.Tutorial_Check[4], 0) << "only the panel sets flags";

    // This sibling is added after the tutorial panel and so lies in front of it. The next page
    // must move the panel back to the last child position.
    engine::GameObject::Create("Later_Panel", &canvas->transform());
    game.Tutorial_Checking(5);
    EXPECT_EQ(game.Tutorial_UI_Script.Get(), panel);
    EXPECT_EQ(CountNamed(CommonNames::Tutorial_UI_Panel), 1);
    EXPECT_EQ(panel->opened, (std::vector<int>{4, 5}));
    EXPECT_EQ(canvas->transform().GetChild(canvas->transform().childCount() - 1), &panel->transform());

    // Once the panel is gone the next offer makes a new one.
    engine::Destroy(&panel->gameObject());
    // Destruction is completed by the frame. From here the raw panel pointer must not be used,
    // which is why the checks go through the handle. The new panel's list holds only 6; a reused
    // one would hold 4, 5 and 6.
    context->RunFrame(0.016f);
    EXPECT_FALSE(game.Tutorial_UI_Script);
    game.Tutorial_Checking(6);
    ASSERT_TRUE(game.Tutorial_UI_Script);
    EXPECT_EQ(static_cast<RecordingTutorialPanel*>(game.Tutorial_UI_Script.Get())->opened,
              std::vector<int>{6});
}

TEST_F(LinkScriptTest, DevelopmentDataResetOnANewTestVersion) {
    store.SetInt("User_Gold", 500);
    Game().Test_Version_Check();
    EXPECT_TRUE(store.HasKey("User_Gold"));  // release builds never reset

    // Turns the manager into a development build. The store has no Test_Version yet, so the check
    // wipes it, writes the current version and flushes.
    Game().Serive_ON = false;
    Game().Test_Version_Check();
    EXPECT_FALSE(store.HasKey("User_Gold"));
    EXPECT_EQ(store.GetInt("Test_Version"), Game().Test_Version);
    EXPECT_FALSE(store.HasUnsavedChanges());

    // The stored version now matches, so a second check must leave new data in place.
    store.SetInt("User_Gold", 500);
    Game().Test_Version_Check();
    EXPECT_TRUE(store.HasKey("User_Gold"));
}

TEST_F(LinkScriptTest, SceneMoveShowsSmoothedProgressThenActivates) {
    engine::SceneManager::Register("0_MainMenu", [](engine::Scene&) {});
    engine::SceneManager::Register("1_1", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("0_MainMenu");
    context->time.fixedFrameTime = 0.05f;
    context->RunFrame(0.05f);

    Link_Script& game = Game();
    // A leftover value from an earlier load: Scene_Move has to set it back to 0 at once, before
    // any frame runs.
    game.Loading_Value = 0.7f;
    game.Scene_Move("1_1");
    EXPECT_EQ(game.Loading_Value, 0.0f);
    EXPECT_EQ(game.Loading_Progress_Text, "0%");

    std::vector<float> shown;
    // The limit of 200 frames at 0.05 s is 10 seconds of game time, so a load that never completes
    // fails the name check below and does not hang the test.
    for (int frame = 0; frame < 200 && engine::SceneManager::GetActiveScene().name() != "1_1"; ++frame) {
        context->RunFrame(0.05f);
        shown.push_back(game.Loading_Value);
        // The music is stopped only once the bar is full.
        if (game.Loading_Value < 1.0f) {
            EXPECT_EQ(loopStops, 0);
        }
    }
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "1_1");
    EXPECT_EQ(game.Loading_Value, 1.0f);
    EXPECT_EQ(game.Loading_Progress_Text, "100%");
    EXPECT_EQ(loopStops, 1);
    // The bar never goes back and takes several frames to fill.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // A bar that jumped straight to the end would leave only a few samples; more than three are
    // required.
    EXPECT_GT(shown.size(), 3u);

    // Going back to the main menu keeps the music playing.
    game.Scene_Move("0_MainMenu");
    for (int frame = 0; frame < 200 && engine::SceneManager::GetActiveScene().name() != "0_MainMenu";
         ++frame) {
        context->RunFrame(0.05f);
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "0_MainMenu");
    // Still the single stop from the first move, so the way back to the main menu added none.
    EXPECT_EQ(loopStops, 1);
}

TEST_F(LinkScriptTest, PrefabLoadPlacesTheTemplateUnderTheCanvas) {
    // The template is given an odd position and a scale of 2 on purpose, so that the reset to 0
    // and 1 by Prefab_Load can be seen.
    engine::Resources::RegisterTemplate("100_Common_Prefab/Loading_Panel", [](engine::Transform* parent) {
        engine::GameObject* panel = engine::GameObject::Create(CommonNames::Loading_Panel, parent);
        panel->transform().SetLocalPosition({5, 6, 7});
        panel->transform().SetLocalScale({2, 2, 2});
        return panel;
    });
    engine::GameObject* canvas = engine::GameObject::Create(CommonNames::Canvas);
    // The folder, with its trailing slash, and the name are passed separately and together have to
    // give the registered path.
    engine::Transform* placed = Game().Prefab_Load("100_Common_Prefab/", CommonNames::Loading_Panel);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), &canvas->transform());
    EXPECT_EQ(placed->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(placed->localScale(), (engine::Vector3{1, 1, 1}));

    // Takes in whatever the failing load logs; the test itself asks only for a null result.
    engine::LogCapture log;
    EXPECT_EQ(Game().Prefab_Load("100_Common_Prefab/", "Nothing"), nullptr);
}

}  // namespace
