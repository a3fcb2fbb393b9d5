// The layout contract: each breach a designer could make is reported, in words that point at it.
#include <gtest/gtest.h>

#include <functional>

#include "StageTestFiles.h"
#include "content/stage/StageContract.h"
#include "content/stage/StageLayout.h"

namespace {

using content::StageContract;
using content::StageLayout;

// A text that does not parse is reported but does not stop the test, as a fatal assertion cannot
// be used in a function that returns a value. An empty layout stands in, so the optional is never
// dereferenced while empty.
StageLayout Read(const std::string& text) {
    std::string error;
    auto layout = StageLayout::Parse(text, "layout", error);
    EXPECT_TRUE(layout) << error;
    return layout.value_or(StageLayout{});
}

// Returns a reference so that a breach can edit the point in place. An unknown name fails the test
// and yields the first point only to have something to return, so the layout needs at least one.
StageLayout::Point& PointOf(StageLayout& layout, const std::string& name) {
    for (auto& point : layout.points) {
        if (point.name == name) {
            return point;
        }
    }
    ADD_FAILURE() << name << " is not in the layout";
    return layout.points.front();
}

// The edit is made on the parsed layout, not its text, so it reaches the contract check without
// passing the parser again. The problems are the complete expected list, in order.
struct Breach {
    const char* what;
    std::function<void(StageLayout&)> breakIt;
    std::vector<std::string> problems;
};

// The baseline for the breaches below: since the unbroken layout reports nothing, whatever they
// report comes from the edit.
TEST(StageContractTest, TheSmallLayoutKeepsTheContract) {
    EXPECT_EQ(StageContract::Check(Read(stagetest::SmallBonusLayout().Write())), std::vector<std::string>{});
}

TEST(StageContractTest, EachBreachOfABonusLayoutIsReported) {
    const Breach breaches[] = {
        {"a near point too near",
         [](StageLayout& l) { PointOf(l, "Zombie_Navi_Start_Pos_0").position.z = 12; },
         {"point \"Zombie_Navi_Start_Pos_0\": lies (near point) 12.0, expected 17.0-23.0"}},
        {"the left flank on the right",
         [](StageLayout& l) { PointOf(l, "Zombie_Navi_Start_Pos_6").position.x = 29; },
         {"point \"Zombie_Navi_Start_Pos_6\": faces 100.0, away from the post (-101.7)",
          "point \"Zombie_Navi_Start_Pos_6\": bearing 78.3 degrees is not on the left flank"}},
        {"a start point inside a crate",
         [](StageLayout& l) {
             PointOf(l, "Zombie_Navi_Start_Pos_4").position = {6, 0, 20};
         },
         {"point \"Zombie_Navi_Start_Pos_4\": not on open walkable ground"}},
        {"a start point off the ground",
         [](StageLayout& l) { PointOf(l, "Zombie_Navi_Start_Pos_1").position.y = 0.5f; },
         {"point \"Zombie_Navi_Start_Pos_1\": at height 0.5, not on the ground at 0.0"}},
        {"the goal every zombie walks to is missing",
         [](StageLayout& l) { PointOf(l, "Zombie_Navi_End_Pos_0").name = "Zombie_Navi_End_Pos_8"; },
         {"point \"Zombie_Navi_End_Pos_8\": not a point the stage rules use",
          "point \"Zombie_Navi_End_Pos_0\" is missing"}},
        {"a goal off to the side",
         [](StageLayout& l) {
             PointOf(l, "Zombie_Navi_End_Pos_0").position = {2, 0, 1};
         },
         {"point \"Zombie_Navi_End_Pos_0\": bearing 63.4 degrees is not straight in front of the post"}},
        {"a goal where the view cannot turn",
         [](StageLayout& l) {
             PointOf(l, "Zombie_Navi_End_Pos_3").position = {-4.32f, 0, 1.57f};
         },
         {"point \"Zombie_Navi_End_Pos_3\": bearing -70.0 degrees is not where the view can turn to"}},
        {"three barrels", [](StageLayout& l) { l.barrels.pop_back(); }, {"has 3 barrels, needs at least 4"}},
        {"a barrel a shot would not set off",
         [](StageLayout& l) { l.barrels[0].tag = "WALL"; },
         {"barrel \"Barrel_0\": tag \"WALL\", a shot only sets off \"Barrel\""}},
        {"a barrel behind the player",
         [](StageLayout& l) {
             l.barrels[3].base = {0, 0, -8};
         },
         {"barrel \"Barrel_3\": bearing 180.0 degrees is not in the player's view"}},
        {"scenery a shot would take for a zombie",
         [](StageLayout& l) { l.boxes[0].tag = "Untagged"; },
         {"box \"Crate\": tag \"Untagged\" is not a scenery tag (\"WALL\" or \"Unbreakable\")"}},
        {"the camera above the post",
         [](StageLayout& l) { l.camera.position.y = 3.5f; },
         {"camera: must sit at the post 1.2-2.2 units above the ground; it is 0.0 away at height 3.5"}},
        {"the post inside a crate",
         [](StageLayout& l) {
             l.boxes[0].base = {0, 0, -0.5f};
         },
         {"post: is not on open ground"}},
        {"a stage map written as a bonus scene",
         [](StageLayout& l) { l.scene = "1_1"; },
         {"kind is \"bonus\", the scene \"1_1\" is a \"stage\" scene"}},
    };
    for (const Breach& breach : breaches) {
        SCOPED_TRACE(breach.what);
        StageLayout layout = Read(stagetest::SmallBonusLayout().Write());
        breach.breakIt(layout);
        EXPECT_EQ(StageContract::Check(layout), breach.problems);
    }
}

// The stage maps add sky points and boss points; the street is the base to break.
TEST(StageContractTest, SkyAndBossPointsOfAStageMapAreChecked) {
    const Breach breaches[] = {
        {"a sky point too low",
         [](StageLayout& l) { PointOf(l, "Zombie_Navi_Start_Pos_100").position.y = 5; },
         {"point \"Zombie_Navi_Start_Pos_100\": is high above the ground by 5.0, expected 8.0-12.0"}},
        {"a sky point over a parked car",
         [](StageLayout& l) {
             // A height of 9 is within the allowed 8.0-12.0, which leaves the ground underneath as
             // the only thing wrong.
             PointOf(l, "Zombie_Navi_Start_Pos_101").position = {-8, 9, 19};
         },
         {"point \"Zombie_Navi_Start_Pos_101\": does not hang over open walkable ground"}},
        {"the drop-in far from the post",
         [](StageLayout& l) {
             // Again at a valid height and straight ahead, so the distance of 16 is the one rule
             // broken.
             PointOf(l, "Zombie_Navi_Start_Pos_103").position = {0, 9, 16};
         },
         {"point \"Zombie_Navi_Start_Pos_103\": drops in front of the post at 16.0, expected 4.0-12.0"}},
        {"no melee point for the boss",
         [](StageLayout& l) {
             // The point is erased, not renamed. A renamed point would also be reported as one the
             // rules do not use, as the missing goal of the bonus layout is.
             std::erase_if(l.points, [](auto& p) { return p.name == "Zombie_Navi_Bossmelee_Pos_0"; });
         },
         {"point \"Zombie_Navi_Bossmelee_Pos_0\" is missing"}},
        {"the boss throwing from next to the post",
         [](StageLayout& l) {
             // Five units ahead of the post is under the minimum throwing distance of 10.
             PointOf(l, "Zombie_Navi_Bossend_Pos_0").position = {0, 0, 5};
         },
         {"point \"Zombie_Navi_Bossend_Pos_0\": throws from 5.0, expected 10.0-22.0"}},
        {"a trial scene that is a stage map",
         [](StageLayout& l) { l.scene = "Trial"; },
         {"kind is \"stage\", the scene \"Trial\" is a \"trial\" scene"}},
    };
    for (const Breach& breach : breaches) {
        SCOPED_TRACE(breach.what);
        // Starts from the shipped 1_1 map, because the points edited here are not required of a
        // bonus layout.
        StageLayout layout = Read(stagetest::ShippedLayoutText("1_1"));
        breach.breakIt(layout);
        EXPECT_EQ(StageContract::Check(layout), breach.problems);
    }
}

}  // namespace
