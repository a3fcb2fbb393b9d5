// The driver and the script runner against a small menu: a button that opens a panel and counts.
#include "automation/Driver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/ScriptRunner.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A canvas with "Open_Button" (each click counts in "Count_Text" and in the store, and shows
// "Panel") and "Panel" hidden at first.
class DriverTest : public ::testing::Test {
protected:
    // Builds the menu from nothing for each test. The objects come first and one frame runs last,
    // so a test starts with the panel already hidden and the first frame done.
    void SetUp() override {
        context.time.fixedFrameTime = 1.0f / 60.0f;
        context.System<engine::EventSystem>();
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();

        GameObject* button = MakeRect("Open_Button", canvasObject, {200, 100}, {160, 60});
        button->AddComponent<engine::Image>();
        // The listener looks up "Count_Text" and reads the panel pointer at click time. It can
        // therefore be added here, before either object is made further down; a click before the
        // end of SetUp would find neither.
        button->AddComponent<engine::Button>()->onClick.AddListener([this] {
            ++clicks;
            // The colour tags are there on purpose: tests expect the plain "1" back, so reading a
            // label has to strip the markup.
            GameObject::Find("Count_Text")->GetComponent<engine::Text>()->text =
                "<color=#FFCC00>" + std::to_string(clicks) + "</color>";
            store.SetInt("Clicks", clicks);
            panel->SetActive(true);
        });
        MakeRect("Count_Text", canvasObject, {600, 100}, {100, 40})->AddComponent<engine::Text>()->text = "0";
        panel = MakeRect("Panel", canvasObject, {640, 400}, {300, 200});
        panel->SetActive(false);
        // This frame runs through the context and not through the driver, so it is not part of
        // framesRun(), which the tests compare with exact figures.
        context.RunFrame(context.time.fixedFrameTime);
    }

    // Both anchors sit at the parent's lower left corner, so the position is measured from there
    // and the size delta is the full size. The position marks the centre: "Open_Button" at (200,
    // 100) with size 160 by 60 covers x 120 to 280 and y 70 to 130.
    GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name, &parent->transform());
        // The cast is valid because CreateWith made the object with a RectTransform as its
        // transform.
        auto& rect = static_cast<RectTransform&>(object->transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return object;
    }

    // Dumps from all scripts of one test gather in the same stream, so a check of out sees what
    // earlier runs printed as well.
    automation::ScriptResult RunScript(std::string_view script) {
        return automation::ScriptRunner::Run(driver, script, out);
    }

    // The order of these members matters: the driver's step callback uses the context and the
    // driver keeps a pointer to the store, so both are declared before it and are destroyed after
    // it.
    engine::Context context;
    platform::MemoryPreferenceStore store;
    // One driver frame is one fixed step of the context. The step is read at call time, after
    // SetUp has set it to 1/60 s.
    automation::Driver driver{[this] { context.RunFrame(context.time.fixedFrameTime); }, &store};
    GameObject* panel = nullptr;
    int clicks = 0;
    std::ostringstream out;
};

TEST_F(DriverTest, TapPressesThroughTheEventSystemLikeAFinger) {
    driver.Tap("Open_Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(driver.IsShown("Panel"));
    EXPECT_EQ(driver.TextOf("Count_Text"), "1");

    // A press released after the finger slid off the button is no click.
    driver.Press("Open_Button");
    // The point (900, 600) lies outside both the button and the panel the first tap has opened (x
    // 490 to 790, y 300 to 500), so the release lands on neither.
    driver.Drag({900, 600}, 4);
    driver.ReleaseTouch();
    EXPECT_EQ(clicks, 1);
}

// A failed tap must name the object asked for and also list what is there, so that a misspelling
// such as "Open_Buton" can be spotted from the message alone.
TEST_F(DriverTest, FailuresSayWhatWasLookedForAndWhatWasThere) {
    try {
        driver.Tap("Open_Buton");
        FAIL() << "a tap on a missing object went through";
    } catch (const automation::DriverError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Open_Buton\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("\"Open_Button\""), std::string::npos) << error.what();
    }
    EXPECT_THROW(driver.Tap("Panel"), automation::DriverError);  // hidden
    EXPECT_THROW(driver.WaitShown("Panel", 5), automation::DriverError);
    // The two refused taps ran no frames. The five counted here are the whole timeout of
    // WaitShown.
    EXPECT_EQ(driver.framesRun(), 5);
}

// At half speed a frame of 1/60 s advances game time by 1/120 s, so one second takes 120 frames,
// with one frame of slack for float rounding. At scale 0 game time stands still, and the wait has
// to throw instead of running for ever.
TEST_F(DriverTest, WaitSecondsCountsGameTime) {
    context.time.timeScale = 0.5f;
    driver.WaitSeconds(1.0f);
    EXPECT_NEAR(driver.framesRun(), 120, 1);
    context.time.timeScale = 0;
    EXPECT_THROW(driver.WaitSeconds(0.1f), automation::DriverError);
}

// The script also holds a "#" line and a blank line, which must be skipped without an error. The
// dump prints key, kind and value separated by tabs.
TEST_F(DriverTest, ScriptRunsStepsAndDumps) {
    const auto result = RunScript(
        "# open the panel and check the count\n"
        "{\"do\":\"expect_hidden\",\"object\":\"Panel\"}\n"
        "{\"do\":\"tap\",\"object\":\"Open_Button\"}\n"
        "{\"do\":\"wait_shown\",\"object\":\"Panel\",\"timeout_frames\":10}\n"
        "\n"
        "{\"do\":\"expect_text\",\"object\":\"Count_Text\",\"text\":\"1\"}\n"
        "{\"do\":\"expect_pref\",\"key\":\"Clicks\",\"kind\":\"int\",\"value\":\"1\"}\n"
        "{\"do\":\"dump_prefs\"}\n");
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(out.str(), "Clicks\tint\t1\n");
}

// Failures come in two shapes. A step that ran and failed is reported as "step N (line L, name)",
// while a line that cannot be accepted is reported as "line L:" before anything runs.
TEST_F(DriverTest, ScriptFailuresGiveOneLineWithTheStep) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The order counts, because the cases share one menu and one store. The first expects "Clicks"
    // to be absent, so it has to run before the second, whose tap writes that key.
    const Case cases[] = {
        {"{\"do\":\"expect_pref\",\"key\":\"Clicks\",\"kind\":\"int\",\"value\":\"1\"}",
         "step 1 (line 1, expect_pref): expected \"Clicks\" = int 1, found no such key"},
        {"{\"do\":\"tap\",\"object\":\"Open_Button\"}\n{\"do\":\"expect_text\",\"object\":\"Count_Text\","
         "\"text\":\"2\"}",
         "step 2 (line 2, expect_text): expected text \"2\" in \"Count_Text\", found \"1\""},
        {"{\"do\":\"tap\"}", "line 1: step \"tap\" needs \"object\""},
        {"{\"do\":\"wait_frames\",\"frames\":1.5}",
         "line 1: step \"wait_frames\" \"frames\" must be a whole number from 0"},
        {"{\"do\":\"wait_frames\",\"frames\":-5}",
         "line 1: step \"wait_frames\" \"frames\" must be a whole number from 0"},
        {"{\"do\":\"wait_shown\",\"object\":\"Panel\",\"timeout_frames\":99999999999}",
         "line 1: step \"wait_shown\" \"timeout_frames\" must be a whole number from 0"},
        {"{\"do\":\"touch\",\"x\":1,\"y\":1,\"finger\":-1}",
         "line 1: step \"touch\" \"finger\" must be a whole number from 0"},
        {"{\"do\":\"tap\",\"object\":\"Open_Button\",\"times\":2}",
         "line 1: step \"tap\" has no field \"times\""},
        {"[1,2]", "line 1: not a JSON object"},
    };
    for (const Case& c : cases) {
        const auto result = RunScript(c.script);
        EXPECT_FALSE(result.ok) << c.script;
        EXPECT_EQ(result.failure, c.failure);
    }
    // A malformed last line stops the script before its first step runs.
    const auto result = RunScript("{\"do\":\"tap\",\"object\":\"Open_Button\"}\n{\"do\":\"jump\"}");
    // rfind with position 0 matches at the start of the text only, so this checks the beginning of
    // the message and leaves the rest of it open.
    EXPECT_EQ(result.failure.rfind("line 2: unknown step \"jump\"", 0), 0u) << result.failure;
    EXPECT_EQ(clicks, 1);  // only the first case's tap
}

}  // namespace

namespace {

TEST_F(DriverTest, ScreenshotStepSavesTheNextFrameThroughTheWindowAndFailsWithoutOne) {
    // Without a window there is nothing to save: one clear line, and no frame is run for it.
    const int before = driver.framesRun();
    auto headless = RunScript("{\"do\":\"screenshot\",\"file\":\"shot.png\"}");
    EXPECT_FALSE(headless.ok);
    EXPECT_NE(
        headless.failure.find("step 1 (line 1, screenshot): no screenshot \"shot.png\": this run has no "
                              "window"),
        std::string::npos)
        << headless.failure;
    EXPECT_EQ(driver.framesRun(), before);

    // A window's capture: the request comes before the frame it names, the outcome after it.
    std::vector<std::string> events;
    // Captured by reference below, so the same callback can report a failure later in the test
    // once this text is set.
    std::string outcome;
    driver.SetFrameCapture({[&](const std::string& path) { events.push_back("request " + path); },
                            [&] {
                                events.push_back("result at frame " + std::to_string(driver.framesRun()));
                                return outcome;
                            }});
    EXPECT_TRUE(
        RunScript("{\"do\":\"wait_frames\",\"frames\":2}\n{\"do\":\"screenshot\",\"file\":\"a.png\"}").ok);
    // Two waited frames and one for the picture make three. The request is noted before that third
    // frame and the result is asked for after it.
    EXPECT_EQ(events,
              (std::vector<std::string>{"request a.png", "result at frame " + std::to_string(before + 3)}));

    outcome = "the disk is full";
    const auto failed = RunScript("{\"do\":\"screenshot\",\"file\":\"b.png\"}");
    EXPECT_EQ(failed.failure,
              "step 1 (line 1, screenshot): screenshot \"b.png\" not saved: the disk is full");
    EXPECT_EQ(RunScript("{\"do\":\"screenshot\"}").failure, "line 1: step \"screenshot\" needs \"file\"");

    // The rectangle a screenshot check looks at: screen pixels, origin lower left.
    EXPECT_TRUE(RunScript("{\"do\":\"dump_rect\",\"object\":\"Open_Button\"}").ok);
    // Left, bottom, width and height: the centre (200, 100) less half the size (80, 30) gives 120
    // and 70.
    EXPECT_EQ(out.str(), "Open_Button\t120\t70\t160\t60\n");
    EXPECT_FALSE(RunScript("{\"do\":\"dump_rect\",\"object\":\"Panel\"}").ok);  // hidden
}

// Two shown objects of one name: a tap on the name says which two, and their full paths work.
TEST_F(DriverTest, ATapOnANameTwoShownObjectsCarryNamesBothAndFullPathsWork) {
    panel->SetActive(true);
    // The position counts from the panel's lower left corner at (490, 300), which puts this
    // button's centre at (640, 400), well clear of the first one. A tap on one cannot hit the
    // other.
    GameObject* second = MakeRect("Open_Button", panel, {150, 100}, {100, 50});
    second->AddComponent<engine::Image>();
    int secondClicks = 0;
    second->AddComponent<engine::Button>()->onClick.AddListener([&] { ++secondClicks; });
    context.RunFrame(context.time.fixedFrameTime);

    const auto ambiguous = RunScript("{\"do\":\"tap\",\"object\":\"Open_Button\"}");
    EXPECT_EQ(ambiguous.failure,
              "step 1 (line 1, tap): \"Open_Button\" names 2 shown objects, \"Canvas/Open_Button\" and "
              "\"Canvas/Panel/Open_Button\"; give the full path of the one meant");
    // An ambiguous name must press neither button, not the first one found.
    EXPECT_EQ(clicks + secondClicks, 0);

    driver.Tap("Canvas/Panel/Open_Button");
    EXPECT_EQ(secondClicks, 1);
    driver.Tap("Canvas/Open_Button");
    EXPECT_EQ(clicks, 1);
    // With one of them hidden the plain name is the shown one again.
    panel->SetActive(false);
    EXPECT_FALSE(driver.IsShown("Canvas/Panel/Open_Button"));
    driver.Tap("Open_Button");
    EXPECT_EQ(clicks, 2);
    // A path has to match in all its parts. The shown "Open_Button" does not make up for the
    // missing "Nowhere" in the middle.
    EXPECT_THROW(driver.Tap("Canvas/Nowhere/Open_Button"), automation::DriverError);
}

// A line break inside the label is printed as a backslash and an "n", and the colour tags are
// dropped, so a label stays one line of output whatever it holds.
TEST_F(DriverTest, DumpTextPrintsALabelOnOneLine) {
    GameObject::Find("Count_Text")->GetComponent<engine::Text>()->text = "<color=#FFCC00>12</color>\nkills";
    EXPECT_TRUE(RunScript("{\"do\":\"dump_text\",\"object\":\"Count_Text\"}").ok);
    EXPECT_EQ(out.str(), "Count_Text\t12\\nkills\n");
    EXPECT_FALSE(RunScript("{\"do\":\"dump_text\",\"object\":\"Panel\"}").ok);  // no label
}

TEST_F(DriverTest, AScriptPathThatIsADirectoryIsRefused) {
    const auto result = automation::ScriptRunner::RunFile(driver, ".", out);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "script \".\" is a directory, not a script file");
}

}  // namespace
