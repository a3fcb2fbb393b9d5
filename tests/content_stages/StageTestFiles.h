// Test helpers: the shipped layout sources, a scratch asset root, and a small valid layout to break.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/json/JsonValue.h"

namespace stagetest {

// The root comes from HR_SOURCE_DIR. When the variable is unset, the relative path "." makes the
// result depend on the directory the tests are started from.
inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("HR_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path(".");
}

// Binary mode keeps the bytes as they are on disk, line endings included. A file that cannot be
// opened gives an empty string and no error, so the failure first shows in whatever parses the
// text.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string ShippedLayoutText(const std::string& scene) {
    return ReadFile(SourceDir() / "data" / "stages" / (scene + ".json"));
}

// A directory removed with everything in it when the test ends.
class ScratchDir {
public:
    // Two random numbers in the name make it unlikely that test processes running at once share a
    // directory.
    ScratchDir() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() /
               ("hr_stages_" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would hold the same path, and whichever object died first would delete the directory
    // under the other.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Parent folders are made first because an ofstream does not create them. The temporary stream
    // closes at the end of its statement, so the text can be read back once Write returns. Keep
    // the name relative: joining an absolute path would drop the scratch root.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream(path / relative, std::ios::binary) << text;
    }

private:
    std::filesystem::path path;
};

// The smallest layout that keeps the whole contract for a bonus scene: a flat 80 x 80 ground, the
// post at the origin facing +z, start points 0-7 on their lanes, end points 0-7, four barrels.
inline platform::JsonValue SmallBonusLayout() {
    using platform::JsonValue;
    auto vec = [](double x, double y, double z) { return JsonValue(JsonValue::Array{x, y, z}); };
    auto point = [&](const std::string& name, double x, double z, double facing) {
        return JsonValue(JsonValue::Object{{"name", name}, {"position", vec(x, 0, z)}, {"facing", facing}});
    };
    // The facings turn each start point back towards the post: 180 looks along -z, and 150 at x =
    // -10 leans to +x.
    JsonValue::Array points = {
        point("Zombie_Navi_Start_Pos_0", 0, 20, 180),   point("Zombie_Navi_Start_Pos_1", 0, 31, 180),
        point("Zombie_Navi_Start_Pos_2", -10, 17, 150), point("Zombie_Navi_Start_Pos_3", -13, 28, 155),
        point("Zombie_Navi_Start_Pos_4", 10, 17, 210),  point("Zombie_Navi_Start_Pos_5", 13, 28, 205),
        point("Zombie_Navi_Start_Pos_6", -29, 6, 100),  point("Zombie_Navi_Start_Pos_7", 29, 6, 260),
    };
    // End point 0 stands alone at z = 1.8, close to the post. Points 1 to 7 form a row at z = 4,
    // with x = n - 4 running from -3 to 3.
    for (int n = 0; n < 8; ++n) {
        points.push_back(
            point("Zombie_Navi_End_Pos_" + std::to_string(n), n == 0 ? 0 : n - 4, n == 0 ? 1.8 : 4, 0));
    }
    JsonValue::Array barrels;
    // The barrels stand at x = -6, -2, 2 and 6, all at z = 10.
    for (int n = 0; n < 4; ++n) {
        barrels.push_back(JsonValue::Object{{"base", vec(-6 + 4 * n, 0, 10)}});
    }
    return JsonValue::Object{
        {"scene", "BONUS"},
        {"kind", "bonus"},
        {"ground", JsonValue::Object{{"centre", JsonValue::Array{0, 10}},
                                     {"size", JsonValue::Array{80, 80}},
                                     {"height", 0},
                                     {"colour", "#404040"}}},
        {"post", JsonValue::Object{{"position", vec(0, 0, 0)}}},
        {"camera", JsonValue::Object{{"position", vec(0, 1.6, 0)}}},
        {"boxes", JsonValue::Array{JsonValue::Object{{"name", "Crate"},
                                                     {"kind", "cover"},
                                                     {"base", vec(6, 0, 20)},
                                                     {"size", vec(2, 1, 2)},
                                                     {"colour", "#806040"}}}},
        {"barrels", barrels},
        {"points", points},
    };
}

}  // namespace stagetest
