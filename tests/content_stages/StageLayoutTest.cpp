// Reading layouts: the shipped ones, and malformed ones that must be refused with the element named.
#include <gtest/gtest.h>

#include <functional>

#include "StageTestFiles.h"
#include "content/stage/StageContract.h"
#include "content/stage/StageLayout.h"
#include "content/stage/StageWorldBuilder.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GameplayNames.h"

namespace {

using content::StageContract;
using content::StageLayout;
using platform::JsonValue;

// The list of scenes comes from the contract, so a scene added there needs a shipped layout before
// this passes.
TEST(StageLayoutTest, EveryShippedLayoutReadsAndKeepsTheContract) {
    for (const std::string& scene : StageContract::Scenes()) {
        SCOPED_TRACE(scene);
        std::string error;
        auto layout = StageLayout::Parse(stagetest::ShippedLayoutText(scene), scene, error);
        ASSERT_TRUE(layout) << error;
        EXPECT_EQ(layout->scene, scene);
        // The kind written in the file must be the one the contract derives from the scene's name.
        EXPECT_EQ(layout->kind, StageContract::KindOf(scene));
        EXPECT_EQ(StageContract::Check(*layout), std::vector<std::string>{});
    }
}

TEST(StageLayoutTest, ReadsEveryElementWithItsDefaults) {
    std::string error;
    auto layout = StageLayout::Parse(stagetest::SmallBonusLayout().Write(), "small", error);
    // Fatal, since everything after it dereferences the layout.
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->kind, StageLayout::Kind::Bonus);
    EXPECT_EQ(layout->ground.centre, (engine::Vector3{0, 0, 10}));
    EXPECT_FLOAT_EQ(layout->ground.thickness, 1.0f);
    EXPECT_EQ(layout->ground.tag, "WALL");
    ASSERT_EQ(layout->boxes.size(), 1u);
    EXPECT_EQ(layout->boxes[0].kind, StageLayout::BoxKind::Cover);
    EXPECT_EQ(layout->boxes[0].tag, "WALL");
    // Each colour byte is divided by 255, so 128 becomes about 0.502. Alpha is 1.
    EXPECT_EQ(layout->boxes[0].colour, (engine::Color{128 / 255.0f, 96 / 255.0f, 64 / 255.0f, 1}));
    ASSERT_EQ(layout->barrels.size(), 4u);
    EXPECT_EQ(layout->barrels[2].name, "Barrel_2");
    EXPECT_EQ(layout->barrels[2].tag, "Barrel");
    EXPECT_EQ(layout->points.size(), 16u);
    // Fatal, as the next line dereferences the result.
    ASSERT_NE(layout->FindPoint("Zombie_Navi_Start_Pos_6"), nullptr);
    EXPECT_FLOAT_EQ(layout->FindPoint("Zombie_Navi_Start_Pos_6")->facing, 100.0f);
    // Compared with a default-built look, not a number, so the default can be tuned without
    // touching this test.
    EXPECT_FLOAT_EQ(layout->look.fogEnd, content::StageLook{}.fogEnd);
}

// Works on the JSON tree before it is written out as text, so the parser sees each fault as a file
// would contain it. The error is the full message, compared exactly.
struct Breakage {
    const char* what;
    std::function<void(JsonValue&)> breakIt;
    std::string error;
};

// Finds a member by name for editing in place. An absent one is added as null, and the second call
// then finds it, so the recursion goes one level deep. The value must be an object, and the
// reference should be used before members are added.
JsonValue& Member(JsonValue& value, const std::string& name) {
    for (auto& [key, member] : *value.AsObject()) {
        if (key == name) {
            return member;
        }
    }
    value.Set(name, nullptr);
    return Member(value, name);
}

// No bounds check: the named list must exist and hold more than index elements, which is true of
// the small layout for the indexes used below.
JsonValue& Element(JsonValue& value, const std::string& list, std::size_t index) {
    return (*Member(value, list).AsArray())[index];
}

const Breakage kBreakages[] = {
    {"text that is not JSON", [](JsonValue&) {}, "layout.json: not valid JSON"},
    {"no points at all",
     [](JsonValue& l) { std::erase_if(*l.AsObject(), [](auto& m) { return m.first == "points"; }); },
     "layout.json: \"points\" is missing"},
    {"an unknown kind", [](JsonValue& l) { l.Set("kind", "arena"); },
     "layout.json: \"kind\" is \"arena\", expected one of \"stage\", \"survival\", \"bonus\", \"trial\""},
    {"a misspelt member", [](JsonValue& l) { Member(l, "ground").Set("heigth", 2); },
     "layout.json: ground: unknown member \"heigth\""},
    {"a ground without size",
     [](JsonValue& l) {
         std::erase_if(*Member(l, "ground").AsObject(), [](auto& m) { return m.first == "size"; });
     },
     "layout.json: ground: \"size\" is missing"},
    {"a flat box",
     [](JsonValue& l) {
         Element(l, "boxes", 0).Set("size", JsonValue::Array{2, 0, 2});
     },
     "layout.json: boxes[0] \"Crate\": \"size\" must be three numbers above 0 and at most 500"},
    {"a position of two numbers",
     [](JsonValue& l) {
         Element(l, "points", 3).Set("position", JsonValue::Array{1, 2});
     },
     "layout.json: points[3] \"Zombie_Navi_Start_Pos_3\": \"position\" must be a list of 3 numbers"},
    {"a word for a number", [](JsonValue& l) { Element(l, "points", 1).Set("facing", "north"); },
     "layout.json: points[1] \"Zombie_Navi_Start_Pos_1\": \"facing\" must be a number"},
    {"a position far out of the world",
     [](JsonValue& l) {
         Element(l, "barrels", 1).Set("base", JsonValue::Array{1e9, 0, 0});
     },
     "layout.json: barrels[1]: \"base\" lies beyond 1000 units"},
    {"a bad colour", [](JsonValue& l) { Element(l, "boxes", 0).Set("colour", "brown"); },
     "layout.json: boxes[0] \"Crate\": \"colour\" must be a colour written \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"the same point twice",
     [](JsonValue& l) { Element(l, "points", 5).Set("name", "Zombie_Navi_Start_Pos_0"); },
     "layout.json: points[5] \"Zombie_Navi_Start_Pos_0\": \"name\" \"Zombie_Navi_Start_Pos_0\" is used "
     "twice"},
    {"a name the builder makes",
     [](JsonValue& l) { Element(l, "boxes", 0).Set("name", GameplayNames::Camera_SET); },
     "layout.json: boxes[0] \"Camera_SET\": \"name\" \"Camera_SET\" is made by the stage builder itself"},
    {"a name that reads as a path", [](JsonValue& l) { Element(l, "boxes", 0).Set("name", "Yard/Crate"); },
     "layout.json: boxes[0] \"Yard/Crate\": \"name\" must be a non-empty name without '/'"},
    {"fog ending before it starts",
     [](JsonValue& l) {
         l.Set("look", JsonValue::Object{{"fogStart", 40}, {"fogEnd", 20}});
     },
     "layout.json: look: \"fogEnd\" must lie beyond \"fogStart\", and both at 0 or more"},
    {"boxes that are not a list", [](JsonValue& l) { l.Set("boxes", JsonValue::Object{}); },
     "layout.json: \"boxes\" must be a list"},
    {"a point that is not an object", [](JsonValue& l) { Element(l, "points", 0) = 7; },
     "layout.json: points[0]: must be an object"},
};

TEST(StageLayoutTest, MalformedLayoutsAreRefusedWithTheFileAndElementNamed) {
    for (const Breakage& breakage : kBreakages) {
        SCOPED_TRACE(breakage.what);
        // A new layout for each entry, so one breakage does not carry over to the next.
        JsonValue layout = stagetest::SmallBonusLayout();
        breakage.breakIt(layout);
        std::string text = layout.Write();
        // Cutting the last character leaves the JSON unfinished. The entry is recognised by its
        // description, so the text here and in the table must change together.
        if (std::string_view(breakage.what) == "text that is not JSON") {
            text.pop_back();
        }
        std::string error;
        EXPECT_FALSE(StageLayout::Parse(text, "layout.json", error));
        EXPECT_EQ(error, breakage.error);
    }
}

// Through the scene builders' entry: a broken file makes no object at all and one error line.
TEST(StageLayoutTest, ABrokenLayoutBuildsNothingAndSaysWhy) {
    stagetest::ScratchDir assets;
    engine::Context context;
    engine::Resources::SetAssetRoot(assets.Path());
    struct Case {
        const char* what;
        std::string name;
        std::string fileText;
        std::string logged;
    };
    // Both broken layouts use the BONUS file name below: one is sound but belongs to another
    // scene, the other has a box with a negative height.
    JsonValue wrongScene = stagetest::SmallBonusLayout();
    wrongScene.Set("scene", "BONUS_2");
    JsonValue broken = stagetest::SmallBonusLayout();
    Element(broken, "boxes", 0).Set("size", JsonValue::Array{2, -1, 2});
    // An empty text means that no file is written. The logged text may be just the start of the
    // message, as it is searched for and not compared whole.
    const Case cases[] = {
        {"a file that is not there", "Survival", "", "112_StageFile/Survival.json: missing or unreadable"},
        {"a name that leaves the folder", "../BONUS", "", "\"../BONUS\" is not a stage layout name"},
        {"another scene's layout", "BONUS", wrongScene.Write(),
         "112_StageFile/BONUS.json: \"scene\" is \"BONUS_2\", expected \"BONUS\""},
        {"a broken element", "BONUS", broken.Write(),
         "112_StageFile/BONUS.json: boxes[0] \"Crate\": \"size\" must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fileText.empty()) {
            // The two BONUS cases write to the same path, so the later one replaces the earlier
            // file.
            assets.Write("112_StageFile/" + c.name + ".json", c.fileText);
        }
        // Made anew for each case, so the single error counted below belongs to this case alone.
        engine::LogCapture log;
        engine::Scene& scene = engine::SceneManager::GetActiveScene();
        // Compared with the count afterwards instead of with zero, so the test does not depend on
        // what the active scene already holds.
        const int before = scene.objectCount();
        EXPECT_FALSE(content::BuildStageWorld(scene, c.name));
        // An equal count shows that the refusal came before the first object was made, or that
        // nothing half-built was left in the scene.
        EXPECT_EQ(scene.objectCount(), before);
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
}

}  // namespace
