// The prefs commands of hollowrush-tool, run through the command library on real store files.
#include "PrefsCommands.h"

#include "common/ALLDATA.h"
#include "engine/core/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace {

// Runs each command as a plain function with an argument list and string streams, so exit code,
// output and error text can be checked without starting a process. Each test works in its own
// folder with its own store file.
class PrefsCommandsTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::string prefs;

    void SetUp() override {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter does so
        // for tests within one process. Clearing the folder first removes what an earlier process
        // with the same id may have left.
        dir = std::filesystem::temp_directory_path() /
              ("hr_common_profile_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Only the path is formed here. No file is made, and the tests for a missing store depend
        // on that.
        prefs = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override {
        // The rule tables are shared by the whole process, so any that a command loaded are
        // dropped before the next test.
        ALLDATA::Clear();
        std::filesystem::remove_all(dir);
    }

    struct Run {
        int code;
        std::string out, err;
    };
    Run Call(int (*command)(std::span<const std::string>, std::ostream&, std::ostream&),
             std::vector<std::string> args) {
        std::ostringstream out, err;
        // Holds back log lines while the command runs, so only what it writes to its two streams
        // is judged.
        engine::LogCapture quiet;
        const int code = command(args, out, err);
        return {code, out.str(), err.str()};
    }
    std::string Dump() {
        const Run dump = Call(tool::RunPrefsDump, {"--prefs", prefs});
        // EXPECT is used because a gtest ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(dump.code, 0) << dump.err;
        return dump.out;
    }
};

TEST_F(PrefsCommandsTest, InitMakesAFreshStoreACompleteProfileAndDumpListsIt) {
    const Run init = Call(tool::RunPrefsInit, {"--prefs", prefs, "--assets", testsupport::AssetsDir()});
    ASSERT_EQ(init.code, 0) << init.err;

    const std::string dump = Dump();
    // Each line ends with its newline, so a value of 1 cannot be satisfied by 10. Stage -1 is
    // still closed and 0 is open; a lock value of 2 is an owned weapon and 0 a locked one.
    for (const char* line :
         {"Player_Data_Check\tint\t1\n", "Area_1\tint\t1\n", "Stage_1_1\tint\t0\n", "Stage_1_2\tint\t-1\n",
          "Lock_Check13000\tint\t2\n", "Lock_Check10000\tint\t2\n", "Lock_Check11000\tint\t0\n",
          "User_Item_Count2\tint\t100\n", "Sound\tfloat\t0.5\n", "DC_Date13000\tstring\t0\n",
          "Option_Sound_BGM_Check\tint\t1\n"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    }
    // One well-formed line per key, sorted by key.
    std::istringstream lines(dump);
    std::string line, previous;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string key = line.substr(0, tab);
        // For "Sound", tab, "float", tab, "0.5" the tabs are at 5 and 11, so 11 - 5 - 1 = 5
        // characters give "float". Without a second tab the rest of the line is taken, which then
        // fails the check of the kind.
        const std::string kind = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        EXPECT_TRUE(kind == "int" || kind == "float" || kind == "string") << line;
        // Strictly less, so a key listed twice fails as well as one out of order.
        EXPECT_LT(previous, key);
        previous = key;
    }
    EXPECT_GT(count, 300);

    // A second init is a normal start: it keeps the profile as it is.
    ASSERT_EQ(Call(tool::RunPrefsSet, {"User_Gold", "int", "750", "--prefs", prefs}).code, 0);
    ASSERT_EQ(Call(tool::RunPrefsInit, {"--prefs", prefs, "--assets", testsupport::AssetsDir()}).code, 0);
    EXPECT_NE(Dump().find("User_Gold\tint\t750\n"), std::string::npos);
}

TEST_F(PrefsCommandsTest, SetWritesOneKeyAndRefusesBadInput) {
    ASSERT_EQ(Call(tool::RunPrefsSet, {"Sound", "float", "0.25", "--prefs", prefs}).code, 0);
    // The literal holds a backslash and a t, not a real tab. The dump shows the same two
    // characters, so the value cannot be taken for a column break.
    ASSERT_EQ(Call(tool::RunPrefsSet, {"User_ID", "string", "AB\\tCD", "--prefs", prefs}).code, 0);
    const std::string before = Dump();
    EXPECT_NE(before.find("Sound\tfloat\t0.25\n"), std::string::npos);
    EXPECT_NE(before.find("User_ID\tstring\tAB\\tCD\n"), std::string::npos);

    // An unknown type, trailing letters, a number beyond 32 bits, text for a float, a missing
    // value, an empty key, and the non-finite floats nan and inf.
    const std::vector<std::vector<std::string>> bad = {
        {"Sound", "double", "1"},     {"User_Gold", "int", "12abc"}, {"User_Gold", "int", "99999999999"},
        {"Sound", "float", "loud"},   {"User_Gold", "int"},          {"", "int", "1"},
        {"User_EXP", "float", "nan"}, {"Control", "float", "inf"},   {"Sound", "float", "-inf"},
    };
    // Taken by value because the store path is appended to each argument list.
    for (auto args : bad) {
        args.insert(args.end(), {"--prefs", prefs});
        const Run run = Call(tool::RunPrefsSet, args);
        EXPECT_NE(run.code, 0) << args[0] << " " << args[1];
        EXPECT_FALSE(run.err.empty());
    }
    // Compares the whole dump, so a refused call may not have changed or added any key.
    EXPECT_EQ(Dump(), before);
}

TEST_F(PrefsCommandsTest, DumpOfAMissingStoreSaysSoAndMakesNoFile) {
    const Run dump = Call(tool::RunPrefsDump, {"--prefs", prefs});
    EXPECT_EQ(dump.code, 1);
    EXPECT_EQ(dump.err, "no store at " + prefs + "\n");
    EXPECT_EQ(dump.out, "");
    EXPECT_FALSE(std::filesystem::exists(prefs));
}

TEST_F(PrefsCommandsTest, InitRefusesAMissingAssetRootWithoutTouchingTheStore) {
    const Run run = Call(tool::RunPrefsInit, {"--prefs", prefs, "--assets", (dir / "none").string()});
    // A root folder that does not exist gives code 2, while an existing folder without the tables
    // gives 1 further down.
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("asset root"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(prefs));

    // An asset root without the rule tables is refused too, and the store keeps no profile.
    std::filesystem::create_directories(dir / "empty");
    const Run empty = Call(tool::RunPrefsInit, {"--prefs", prefs, "--assets", (dir / "empty").string()});
    EXPECT_EQ(empty.code, 1);
    EXPECT_FALSE(std::filesystem::exists(prefs));
}

}  // namespace
