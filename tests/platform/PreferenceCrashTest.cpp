// Kills a process that is committing preference rounds at random moments and checks that the file
// always holds one whole committed round, never a mix and never less than was acknowledged.
#include "platform/prefs/SqlitePreferenceStore.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "CrashRound.h"
#include "TempDir.h"
#include "support/BuildPaths.h"

namespace platform {
namespace {

struct ChildRun {
    pid_t pid = -1;
    int output = -1;
};

ChildRun StartChild(const std::string& storePath) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const char* child = testsupport::PrefsCrashChild();
        execl(child, child, storePath.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// Reads what the child printed until the pipe closes.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    return text;
}

// Blocks until the child's next whole line; empty when it ended before printing one.
std::string ReadLine(int fd) {
    char c;
    std::string line;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n') {
            return line + '\n';
        }
        line += c;
    }
    return {};
}

int LastAcknowledgedRound(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int last = 0;
    while (std::getline(lines, line)) {
        // A line cut by the kill has no newline yet; getline still returns it, but the round was
        // acknowledged only if the number is complete, which a following newline proves.
        if (!lines.eof()) {
            last = std::stoi(line);
        }
    }
    return last;
}

TEST(PreferenceCrashSafety, KilledWritersLeaveOneWholeCommittedRound) {
    TempDir dir;
    const std::string path = dir.File("crash.sqlite3");
    engine::RandomGenerator random(20261222);
    int committed = 0;
    int killsWithProgress = 0;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ChildRun child = StartChild(path);
        ASSERT_GT(child.pid, 0);
        const bool ready = ReadLine(child.output) == "ready\n";
        // Every other child is killed only after its first acknowledged round, so a loaded machine
        // that commits slowly still gives the run kills with progress to check.
        const std::string firstRound = ready && kill % 2 == 1 ? ReadLine(child.output) : std::string();
        if (ready) {
            // Up to about ten commits' worth of time, so kills land before, inside and between saves.
            usleep(static_cast<useconds_t>(random.Range(0, 30'000)));
        }
        ::kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        const std::string output = firstRound + ReadAll(child.output);
        close(child.output);
        ASSERT_TRUE(ready) << "the child did not open the store";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped on its own";

        const int acknowledged = LastAcknowledgedRound(output);
        auto opened = SqlitePreferenceStore::Open(path);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        const int round = opened.store->GetInt(crash_round::kRoundKey);
        EXPECT_EQ(crash_round::Mismatch(*opened.store, round), "") << "round " << round;
        // What the child heard Save confirm is there; at most the save in flight is there beyond it.
        EXPECT_GE(round, std::max(acknowledged, committed));
        EXPECT_LE(round, std::max(acknowledged, committed) + 1);
        killsWithProgress += round > committed ? 1 : 0;
        committed = round;
    }
    // Guards against a run where the child never got to save, which would prove nothing.
    EXPECT_GT(killsWithProgress, 25);
}

}  // namespace
}  // namespace platform
