// hollowrush-tool backup export and import on a store file, through the command library.
#include "BackupCommands.h"
#include "BackupFixture.h"

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Runs the backup export and import commands against a real SQLite store file and checks exit
// codes, messages and the stored entries. Blobs come from the fixture's in-memory game, go to disk
// through WriteFile, and reach a command through Tool, which points it at the file named by prefs.
// FileLines then reads that file back independently of the command. Tests that import drop the
// fixture's game first, since the manager is shared through static state.
class BackupToolTest : public BackupFixture {
protected:
    fs::path dir;
    std::string prefs;

    void SetUp() override {
        BackupFixture::SetUp();
        // The random suffix keeps test processes running at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("hr_backup_tool_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        // Only the path is set here. The file does not exist until a command creates it, which the
        // test for a missing store relies on.
        prefs = (dir / "prefs.db").string();
    }
    void TearDown() override {
        fs::remove_all(dir);
        BackupFixture::TearDown();
    }

    struct Run {
        int code;
        std::string out, err;
    };
    Run Tool(int (*command)(std::span<const std::string>, std::ostream&, std::ostream&),
             std::vector<std::string> args) {
        // Appends the shared options after the command's own arguments. prefs is read at call
        // time, so a test can redirect later runs by assigning it.
        args.insert(args.end(), {"--prefs", prefs, "--assets", testsupport::AssetsDir()});
        std::ostringstream out, err;
        const int code = command(args, out, err);
        // The commands make and drop their own manager; the fixture's game starts again afterwards.
        return {code, out.str(), err.str()};
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a command opens the path.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::vector<std::string> FileLines() {
        auto opened = platform::SqlitePreferenceStore::Open(prefs);
        EXPECT_TRUE(opened.store) << opened.error;
        std::vector<std::string> lines;
        for (const auto& entry : opened.store->Entries()) {
            lines.push_back(entry.DumpLine());
        }
        return lines;
    }
    // Everything but what the tool's own clock decides: the backup time in section 0 and the
    // attendance day in section 6.
    static platform::JsonValue WithoutClockSections(const std::string& text) {
        // Both sides of a comparison pass through here, so emptying the two sections makes them
        // equal there while every other section still has to match.
        platform::JsonValue blob = ParseBlob(text);
        blob.Set("0", platform::JsonValue(platform::JsonValue::Array{}));
        blob.Set("6", platform::JsonValue(platform::JsonValue::Array{}));
        return blob;
    }
};

TEST_F(BackupToolTest, ImportAppliesABlobAndExportGivesItBack) {
    Game().User_Coin = 4242;
    Game().Player_Data_Save();
    for (int area = 2; area <= 11; ++area) {
        Game().Area_Data_Make(area);
    }
    // Stage 1 of area 11 gets the value 4, which the import must turn into the entry Stage_11_1
    // checked below.
    Game().Area_Data_Save(11, 1, 4);
    const std::string blob = ExportBlob();
    Link_Script::Reset();

    const Run imported = Tool(tool::RunBackupImport, {WriteFile("blob.json", blob + "\n")});
    ASSERT_EQ(imported.code, 0) << imported.err;
    const auto lines = FileLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "User_Coin\tint\t4242"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Stage_11_1\tint\t4"), lines.end());

    const Run exported = Tool(tool::RunBackupExport, {});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(WithoutClockSections(exported.out), WithoutClockSections(blob));
    // lines was taken after the import and before the export, so any write by the export would
    // show up as a difference.
    EXPECT_EQ(FileLines(), lines) << "export only reads the store";
}

TEST_F(BackupToolTest, ARefusedBlobLeavesTheFileAsItWas) {
    const std::string blob = ExportBlob();
    Link_Script::Reset();
    ASSERT_EQ(Tool(tool::RunBackupImport, {WriteFile("good.json", blob)}).code, 0);
    const auto before = FileLines();

    platform::JsonValue damaged = ParseBlob(blob);
    // Drops the fourth member, section 3, and leaves the text valid JSON, so the refusal comes
    // from the section check and not from parsing.
    damaged.AsObject()->erase(damaged.AsObject()->begin() + 3);
    const Run refused = Tool(tool::RunBackupImport, {WriteFile("bad.json", damaged.Write())});
    EXPECT_NE(refused.code, 0);
    EXPECT_NE(refused.err.find("section 3 is missing"), std::string::npos) << refused.err;
    EXPECT_EQ(FileLines(), before);

    // Onto a store that does not exist yet: refused, and no file is left behind.
    prefs = (dir / "new.db").string();
    EXPECT_NE(Tool(tool::RunBackupImport, {WriteFile("text.json", "not a blob")}).code, 0);
    EXPECT_FALSE(fs::exists(prefs));
}

TEST_F(BackupToolTest, ExportWithoutAStoreOrImportWithoutAFileSaysSo) {
    const Run exported = Tool(tool::RunBackupExport, {});
    EXPECT_NE(exported.code, 0);
    EXPECT_NE(exported.err.find("no store"), std::string::npos) << exported.err;
    const Run imported = Tool(tool::RunBackupImport, {(dir / "absent.json").string()});
    EXPECT_NE(imported.code, 0);
    EXPECT_NE(imported.err.find("cannot read"), std::string::npos) << imported.err;
}

}  // namespace
