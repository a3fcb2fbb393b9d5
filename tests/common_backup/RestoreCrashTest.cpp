// Kills a process that restores backup blobs, at random moments, and checks that the store always
// holds one whole profile, the one from before the restore or the one restored, never the first-run
// defaults the restore rebuilds on the way or a mix of both.
#include "BackupFixture.h"

#include "engine/core/Random.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RestoreCrash.h"
#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    int output = -1;
};

class RestoreCrashTest : public BackupFixture {
protected:
    fs::path dir;

    void SetUp() override {
        BackupFixture::SetUp();
        restore_crash::SetClock(clock);
        dir = fs::temp_directory_path() / ("hr_restore_crash_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        BackupFixture::TearDown();
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The profile a store file holds, as the blob a game started on a copy of it would export.
    std::string ProfileIn(const std::string& path) {
        auto opened = platform::SqlitePreferenceStore::Open(path);
        EXPECT_TRUE(opened.store) << opened.error;
        store.DeleteAll();
        store.SetAll(*opened.store);
        StartGame();
        return ExportBlob();
    }

    Child Start(const std::string& storePath, const std::string& a, const std::string& b) {
        int fds[2];
        if (pipe(fds) != 0) {
            return {};
        }
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            const char* child = testsupport::RestoreCrashChild();
            execl(child, child, storePath.c_str(), testsupport::AssetsDir(), a.c_str(), b.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        return {pid, fds[0]};
    }
};

// One line of the child's output without its end; empty once the pipe closes first.
std::string ReadLine(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return {};
}

bool WaitForReady(int fd) {
    return ReadLine(fd) == "ready";
}

int CountLines(int fd) {
    int lines = 0;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < got; ++i) {
            lines += buffer[i] == '\n' ? 1 : 0;
        }
    }
    return lines;
}

TEST_F(RestoreCrashTest, AKilledRestoreLeavesTheOldProfileOrTheNewOne) {
    // Two profiles that differ in every record the blob carries.
    Game().User_Coin = 1111;
    Game().User_Level = 4;
    Game().Player_Data_Save();
    Game().Area_Data_Save(1, 1, 3);
    const std::string profileA = ExportBlob();
    Game().User_Coin = 2222;
    Game().User_Gold = 50;
    Game().Player_Data_Save();
    INVENTORY_Script::W.begin()->second.Level = 5;
    Game().Weapon_Data_Save();
    Game().Area_Data_Make(2);
    Game().Area_Data_Save(2, 1, 4);
    Game().Quest_Repeat_Class.begin()->second.Count = 7;
    Game().Mission_Repeat_Data_Save();
    Game().Attend_Date_Count = 3;
    Game().Attend_Data_Save();
    const std::string profileB = ExportBlob();
    ASSERT_NE(profileA, profileB);
    const std::string fileA = WriteFile("a.json", profileA);
    const std::string fileB = WriteFile("b.json", profileB);

    // The store file starts out holding profile A, committed.
    ASSERT_TRUE(Backup().GameCenter_Data_Receive_Make(profileA));
    const std::string path = (dir / "prefs.sqlite3").string();
    {
        auto opened = platform::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->SetAll(store);
        ASSERT_TRUE(opened.store->Save());
    }
    ASSERT_EQ(ProfileIn(path), profileA);

    engine::RandomGenerator random(20261231);
    int restores = 0;
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Child child = Start(path, fileA, fileB);
        ASSERT_GT(child.pid, 0);
        const bool ready = WaitForReady(child.output);
        // Every other run lets one restore finish before the random wait, so that however slow the
        // machine makes the child (sanitizers, a loaded machine), many kills land after restores.
        const int waited = ready && kill % 2 == 0 && !ReadLine(child.output).empty() ? 1 : 0;
        if (ready) {
            usleep(static_cast<useconds_t>(random.Range(0, 40'000)));
        }
        ::kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        restores += waited + CountLines(child.output);
        close(child.output);
        ASSERT_TRUE(ready) << "the child did not start its game";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped on its own";

        const std::string left = ProfileIn(path);
        EXPECT_TRUE(left == profileA || left == profileB)
            << "the store holds neither profile: " << left.substr(0, 120);
    }
    // A run in which the child never finished a restore would prove nothing.
    EXPECT_GT(restores, 10);
}

}  // namespace
