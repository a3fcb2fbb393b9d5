// The cloud commands (the option panel's flows without the UI) against a save service on the
// loopback, and against services that fail.
#include "CloudCommands.h"
#include "PrefsCommands.h"
#include "common/CloudSaveClient.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "server/LoopbackService.h"

#include "support/BackedUpKeys.h"
#include "support/BuildPaths.h"
#include "support/ClosedPort.h"

#include <httplib.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

using namespace servertest;
using Command = int (*)(std::span<const std::string>, std::ostream&, std::ostream&);

// Outcome of one command: its exit code and the two streams apart, so a test can tell a report on
// out from a failure line on err.
struct ToolRun {
    int code;
    std::string out, err;
};

// Commands run in process, but each one opens its store by path. State therefore passes from step
// to step only through the database file and the service, as it would between separate runs of the
// tool.
class CloudToolTest : public testing::Test {
protected:
    ToolRun Tool(Command command, std::vector<std::string> args, const std::string& prefs,
                 const std::string& url) {
        // The shared options go behind the test's own arguments, so a positional one, such as a
        // transfer code, stays first. The list is a copy, so the caller's is untouched.
        args.insert(args.end(), {"--prefs", prefs, "--service", url, "--assets", testsupport::AssetsDir()});
        std::ostringstream out, err;
        const int code = command(args, out, err);
        return {code, out.str(), err.str()};
    }
    std::string Prefs(const std::string& name) const { return files.Path(name); }

    // A profile that is far from the first-run one.
    void MakeProfile(const std::string& prefs) {
        std::ostringstream out, err;
        std::vector<std::string> args = {"--prefs", prefs, "--assets", testsupport::AssetsDir()};
        // Init has to come first: it fills the store with the first-run keys, and the values below
        // then replace or extend them.
        ASSERT_EQ(tool::RunPrefsInit(args, out, err), 0) << err.str();
        auto opened = platform::SqlitePreferenceStore::Open(prefs);
        ASSERT_TRUE(opened.store);
        auto& store = *opened.store;
        store.SetInt("User_Gold", 4321);
        store.SetInt("User_Coin", 98765);
        store.SetInt("User_Level", 17);
        store.SetInt("Stage_1_1", 3);
        store.SetInt("Stage_1_2", 5);
        // A stored zero among non-zero results, so the profile also holds a key whose value equals
        // the usual integer default.
        store.SetInt("Stage_1_3", 0);
        store.SetInt("Level10000", 6);
        store.SetInt("Mission_Repeat_110000", 12);
        // The commands open the file themselves, so values that were only set on this object would
        // not reach them.
        ASSERT_TRUE(store.Save());
    }
    std::map<std::string, std::string> Keys(const std::string& prefs) {
        auto opened = platform::SqlitePreferenceStore::Open(prefs);
        std::map<std::string, std::string> keys;
        for (const auto& entry : opened.store->Entries()) {
            // Keyed by name, so two stores compare equal whatever order their entries come in, and
            // one map comparison covers both missing keys and changed values.
            keys[entry.key] = entry.DumpLine();
        }
        return keys;
    }

    // Gives the bare value, where Keys gives the dump line of an entry. The token checks need the
    // value itself to search for.
    std::string Text(const std::string& prefs, const std::string& key) {
        return platform::SqlitePreferenceStore::Open(prefs).store->GetString(key);
    }

    // gtest builds a new fixture for each test, so the same names, such as "old.db", can be used
    // in several tests.
    TempFile files;
};

TEST_F(CloudToolTest, ABackupRestoredOnAFreshStoreReproducesEveryBackedUpKey) {
    LoopbackService service;
    const std::string oldPhone = Prefs("old.db");
    // This path gets no MakeProfile: the new phone starts without a profile, and what the checks
    // find there came from linking and restoring.
    const std::string newPhone = Prefs("new.db");
    MakeProfile(oldPhone);

    const ToolRun backup = Tool(tool::RunCloudBackup, {}, oldPhone, service.Url());
    ASSERT_EQ(backup.code, 0) << backup.err;
    EXPECT_NE(backup.out.find("SAVE_SUCCEED"), std::string::npos);
    const ToolRun code = Tool(tool::RunCloudTransferCode, {}, oldPhone, service.Url());
    ASSERT_EQ(code.code, 0) << code.err;
    // The code is the first line of the output. Without a newline, find gives npos and substr
    // keeps the whole text.
    const std::string typed = code.out.substr(0, code.out.find('\n'));
    const ToolRun link = Tool(tool::RunCloudLink, {typed}, newPhone, service.Url());
    ASSERT_EQ(link.code, 0) << link.err;
    const ToolRun restore = Tool(tool::RunCloudRestore, {}, newPhone, service.Url());
    ASSERT_EQ(restore.code, 0) << restore.err;
    EXPECT_NE(restore.out.find("LOAD_SUCCEED"), std::string::npos);

    // The lower bound on the number of compared keys keeps the check from passing on two nearly
    // empty stores.
    EXPECT_GT(cloudtest::ExpectBackedUpKeysRestored(Keys(oldPhone), Keys(newPhone)), 200);
    // The new phone took the account over: the same user id, its own token.
    const std::string userId = Text(oldPhone, "User_ID");
    EXPECT_EQ(Text(newPhone, "User_ID"), userId);
    const std::string oldToken = Text(oldPhone, "Cloud_Token");
    const std::string newToken = Text(newPhone, "Cloud_Token");
    // The lengths matter for the inequality below as well: an empty token on one side would also
    // differ from the other.
    EXPECT_EQ(oldToken.size(), 64u);
    EXPECT_EQ(newToken.size(), 64u);
    EXPECT_NE(newToken, oldToken);
    // The token is the device's alone: the blob on the service never holds it.
    const auto stored = service.Store().LatestSave(userId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->blob.find(oldToken), std::string::npos);
    EXPECT_EQ(stored->blob.find(newToken), std::string::npos);
    // Nor does a dump of the store show it.
    std::ostringstream dump, dumpErr;
    const std::vector<std::string> dumpArgs = {"--prefs", newPhone};
    ASSERT_EQ(tool::RunPrefsDump(dumpArgs, dump, dumpErr), 0);
    EXPECT_EQ(dump.str().find(newToken), std::string::npos);
    // The key's name must still be listed. Otherwise the check above would also pass on a dump
    // that lacks the entry altogether.
    EXPECT_NE(dump.str().find("Cloud_Token"), std::string::npos);
    // The code was spent.
    const ToolRun again = Tool(tool::RunCloudLink, {typed}, Prefs("third.db"), service.Url());
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("no such code"), std::string::npos) << again.err;
}

TEST_F(CloudToolTest, ABackupOverNewerProgressIsRefusedAndChangesNothing) {
    LoopbackService service;
    const std::string oldPhone = Prefs("old.db");
    const std::string newPhone = Prefs("new.db");
    MakeProfile(oldPhone);
    ASSERT_EQ(Tool(tool::RunCloudBackup, {}, oldPhone, service.Url()).code, 0);
    const ToolRun code = Tool(tool::RunCloudTransferCode, {}, oldPhone, service.Url());
    // Takes the first nine characters as the code, so this line relies on the printed length of a
    // code.
    ASSERT_EQ(Tool(tool::RunCloudLink, {code.out.substr(0, 9)}, newPhone, service.Url()).code, 0);
    ASSERT_EQ(Tool(tool::RunCloudRestore, {}, newPhone, service.Url()).code, 0);
    // Nothing is played in between: this second save alone puts the old phone behind the service.
    ASSERT_EQ(Tool(tool::RunCloudBackup, {}, newPhone, service.Url()).code, 0);

    const std::string userId = Text(oldPhone, "User_ID");
    const auto newest = service.Store().LatestSave(userId);
    ASSERT_TRUE(newest);
    // Taken just before the refused attempt, as is the newest save above, so both sides can be
    // compared afterwards.
    const auto oldFile = Keys(oldPhone);
    const ToolRun stale = Tool(tool::RunCloudBackup, {}, oldPhone, service.Url());
    EXPECT_EQ(stale.code, 1);
    EXPECT_NE(stale.err.find("SAVE_FAIL"), std::string::npos) << stale.err;
    EXPECT_NE(stale.err.find("restore it first"), std::string::npos) << stale.err;
    EXPECT_EQ(service.Store().LatestSave(userId)->version, newest->version);
    // The version alone would not reveal a blob replaced under the same number.
    EXPECT_EQ(service.Store().LatestSave(userId)->blob, newest->blob);
    // Covers the bookkeeping keys too: a refused backup may not leave a new date or version on the
    // device.
    EXPECT_EQ(Keys(oldPhone), oldFile);
}

// A service that answers what the test says, or not in time.
class FakeService {
public:
    explicit FakeService(httplib::Server::Handler handler) {
        // The pattern matches any path, so the answer is the same whichever endpoint a command
        // calls. Handlers are in place before the server starts to listen.
        http.Post(".*", handler);
        http.Get(".*", handler);
        // Binding here, before the thread starts, lets the system choose a free port and makes
        // Url() valid once the constructor is done.
        port = http.bind_to_any_port("127.0.0.1");
        // The listening call blocks until stop(), hence a thread of its own.
        thread = std::thread([this] { http.listen_after_bind(); });
        // Holds the constructor until the loop runs, so that requests and the destructor's stop()
        // meet a running server.
        while (!http.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~FakeService() {
        http.stop();
        // stop() ends the loop and so lets the join return. Destroying a thread that is still
        // joinable would terminate the program.
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

TEST_F(CloudToolTest, FailingServicesEndInTheFailureStatesAndLeaveTheStoreAsItWas) {
    const std::string phone = Prefs("phone.db");
    MakeProfile(phone);
    {
        // Give the device an account, so the restores below reach the save request itself.
        auto opened = platform::SqlitePreferenceStore::Open(phone);
        opened.store->SetString("Cloud_Token", "device-token");
        // Saved in a scope of its own, so this store object is gone before Keys and the commands
        // open the file.
        ASSERT_TRUE(opened.store->Save());
    }
    const auto before = Keys(phone);
    // No status is set, so the answer goes out as a success and only its body is wrong.
    FakeService garbage([](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>maintenance</html>", "text/html");
    });
    // The answer is well-formed, and its blob is JSON text too, so the restore has to fail on what
    // the blob contains.
    FakeService badBlob([](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"version":3,"blob":"{\"0\":[1,2,3]}"})", "application/json");
    });
    FakeService refusing([](const httplib::Request&, httplib::Response& response) {
        response.status = 401;
        response.set_content(R"({"error":"unauthorized"})", "application/json");
    });
    const int closedPort = testsupport::ClosedLoopbackPort();
    const struct {
        const char* what;
        Command command;
        std::string url;
        const char* state;
    } cases[] = {
        {"backup, connection refused", tool::RunCloudBackup, "http://127.0.0.1:" + std::to_string(closedPort),
         "SAVE_FAIL"},
        {"restore, connection refused", tool::RunCloudRestore,
         "http://127.0.0.1:" + std::to_string(closedPort), "LOAD_FAIL"},
        {"backup, garbage answer", tool::RunCloudBackup, garbage.Url(), "SAVE_FAIL"},
        {"restore, garbage answer", tool::RunCloudRestore, garbage.Url(), "LOAD_FAIL"},
        {"restore, damaged blob", tool::RunCloudRestore, badBlob.Url(), "LOAD_FAIL"},
        {"restore, token refused", tool::RunCloudRestore, refusing.Url(), "LOAD_FAIL"},
    };
    // All cases share one store file and one snapshot. Comparing after each case names the one
    // that changed the store.
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.command, {}, phone, c.url);
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_NE(run.err.find(c.state), std::string::npos) << c.what << ": " << run.err;
        // Exactly one newline: a failure is reported as a single line, with no further output
        // after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        EXPECT_EQ(Keys(phone), before) << c.what;
    }
}

}  // namespace
