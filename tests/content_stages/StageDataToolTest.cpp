// hollowrush-tool and the stage layouts: check-data holds them to the contract, pack ships them.
#include <gtest/gtest.h>

#include "DataCheck.h"
#include "DataPack.h"
#include "StageTestFiles.h"

namespace {

// Keeps only the problems under stages/, in the order reported. The scratch folders hold no other
// game data, so complaints about that would otherwise drown the ones under test.
std::vector<std::string> StageProblems(const std::filesystem::path& dataDir) {
    std::vector<std::string> found;
    for (const auto& problem : tool::CheckData(dataDir)) {
        if (problem.starts_with("stages/")) {
            found.push_back(problem);
        }
    }
    return found;
}

TEST(StageDataToolTest, TheShippedDataHasNoProblems) {
    EXPECT_EQ(tool::CheckData(stagetest::SourceDir() / "data"), std::vector<std::string>{});
}

TEST(StageDataToolTest, CheckDataWantsEveryGameSceneAndNothingElse) {
    stagetest::ScratchDir data;
    data.Write("stages/BONUS.json", stagetest::SmallBonusLayout().Write());
    // A sound layout under the wrong file name: the scene inside still has to match the file.
    platform::JsonValue wrong = stagetest::SmallBonusLayout();
    wrong.Set("scene", "BONUS");
    data.Write("stages/BONUS_2.json", wrong.Write());
    // Refused for its name alone; the empty object inside adds no further problem.
    data.Write("stages/1_5.json", "{}");
    platform::JsonValue tooFewBarrels = stagetest::SmallBonusLayout();
    // Reaches the barrels by position, so they must stay the seventh member of SmallBonusLayout.
    // Dropping one of the four leaves three, below the minimum.
    tooFewBarrels.AsObject()->at(6).second.AsArray()->pop_back();  // "barrels"
    // Scene and kind are changed together so that both match the file name. The survival rules
    // then apply, which want two sky points the bonus layout lacks.
    tooFewBarrels.Set("scene", "Survival");
    tooFewBarrels.Set("kind", "survival");
    data.Write("stages/Survival.json", tooFewBarrels.Write());

    // The file that is no game scene comes first, then the scenes in checking order. BONUS.json is
    // sound and so has no line at all.
    const std::vector<std::string> expected = {
        "stages/1_5.json: \"1_5\" is not a game scene",
        "stages/1_1.json: missing or unreadable",
        "stages/1_2.json: missing or unreadable",
        "stages/1_3.json: missing or unreadable",
        "stages/1_4.json: missing or unreadable",
        "stages/Survival.json: point \"Zombie_Navi_Start_Pos_100\" is missing",
        "stages/Survival.json: point \"Zombie_Navi_Start_Pos_101\" is missing",
        "stages/Survival.json: has 3 barrels, needs at least 4",
        "stages/BONUS_2.json: \"scene\" is \"BONUS\", expected \"BONUS_2\"",
        "stages/Trial.json: missing or unreadable",
    };
    EXPECT_EQ(StageProblems(data.Path()), expected);
}

TEST(StageDataToolTest, PackCopiesLayoutsToTheStageFolderAndRefusesBrokenOnes) {
    stagetest::ScratchDir data, assets;
    const std::string good = stagetest::SmallBonusLayout().Write();
    data.Write("stages/BONUS.json", good);
    data.Write("stages/Trial.json", "{\"scene\": \"Trial\"}");
    std::vector<std::string> problems, missing;
    // One broken layout makes the whole pack fail, yet the sound one is still copied unchanged.
    // The broken one leaves no file behind.
    EXPECT_FALSE(tool::PackData(data.Path(), assets.Path(), problems, missing));
    EXPECT_EQ(stagetest::ReadFile(assets.Path() / "112_StageFile/BONUS.json"), good);
    EXPECT_FALSE(std::filesystem::exists(assets.Path() / "112_StageFile/Trial.json"));
    EXPECT_EQ(problems, std::vector<std::string>{"stages/Trial.json: \"kind\" is missing"});
}

}  // namespace
