// The shipped programs together: hollowrush-server serve on the loopback over a temporary SQLite
// database, hollowrush-tool's cloud commands on two store files, an operator's gift from
// hollowrush-server gift add, and the game's own gift request and leaderboards.
#include "common/CloudSaveClient.h"
#include "engine/core/GameObject.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "services/Reward.h"
#include "support/BackedUpKeys.h"
#include "support/BuildPaths.h"
#include "support/GameTestSession.h"
// After the game's headers: the resolver header under httplib defines NO_DATA as a macro.
#include "server/Backends.h"
#include "server/ServerProcess.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace {

using namespace servertest;

struct Ran {
    int code = -1;
    std::string out, err;
};

class EndToEndTest : public testing::Test {
protected:
    // One of the programs with its arguments (paths of the temporary directory and codes the
    // service made: nothing a shell would read as more than a word).
    Ran Run(const std::string& program, const std::vector<std::string>& args) {
        std::string command = program;
        for (const std::string& arg : args) {
            command += " '" + arg + "'";
        }
        const std::string out = files.Path("out.txt"), err = files.Path("err.txt");
        Ran ran;
        const int status = std::system((command + " >" + out + " 2>" + err).c_str());
        ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ran.out = Read(out);
        ran.err = Read(err);
        return ran;
    }
    Ran Tool(std::vector<std::string> args, const std::string& prefs) {
        args.insert(args.end(), {"--prefs", prefs, "--service", url, "--assets", testsupport::AssetsDir()});
        return Run(testsupport::ToolBinary(), args);
    }
    static std::string Read(const std::string& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::map<std::string, std::string> Keys(const std::string& prefs) {
        std::map<std::string, std::string> keys;
        for (const auto& entry : platform::SqlitePreferenceStore::Open(prefs).store->Entries()) {
            keys[entry.key] = entry.DumpLine();
        }
        return keys;
    }

    // The game over the store file, with a network client to the service.
    void StartGame(const std::string& prefs) {
        store = std::move(platform::SqlitePreferenceStore::Open(prefs).store);
        ASSERT_TRUE(store);
        GameServices services = testsupport::ServicesOver(*store, clock, device);
        context = testsupport::StartGame(services, 1.0f / 60.0f, 1);
        http = std::make_unique<platform::HttpClient>(context->callbacks);
        services.http = http.get();
        services.serviceUrl = url;
        Link_Script::Reset();
        Link_Script::Install(services);
        Link_Script::i().Start_Up_Data_Load();
    }
    void TearDown() override {
        http.reset();
        if (context) {
            testsupport::EndGame(context);
        }
    }
    void RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            context->RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The option panel's compensation request: a Reward on an object of the scene, its one answer.
    std::string Claim() {
        std::optional<std::string> answer;
        engine::GameObject::Create("Option_UI_Panel")
            ->AddComponent<Reward>()
            ->connect(Link_Script::i().User_ID, "1336", [&](const std::string& text) { answer = text; });
        RunUntil([&] { return answer.has_value(); });
        return answer.value_or("no answer");
    }

    TempFile files;
    std::string db = "sqlite:" + files.Path("service.sqlite3");
    std::string url;
    platform::SystemClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<platform::PreferenceStore> store;
    std::unique_ptr<engine::Context> context;
    std::unique_ptr<platform::HttpClient> http;
};

TEST_F(EndToEndTest, TheShippedProgramsBackUpRestoreGrantAGiftAndShareTheBoards) {
    ServerProcess server(db);
    ASSERT_GT(server.Port(), 0) << "hollowrush-server serve did not start";
    url = "http://127.0.0.1:" + std::to_string(server.Port());
    const std::string oldPhone = files.Path("old.db"), newPhone = files.Path("new.db");

    // A profile far from the first-run one, backed up from the old phone and restored on a new one
    // that took the account over with a transfer code.
    ASSERT_EQ(Run(testsupport::ToolBinary(),
                  {"prefs", "init", "--prefs", oldPhone, "--assets", testsupport::AssetsDir()})
                  .code,
              0);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"User_Gold", "4321"}, {"User_Level", "17"}, {"Stage_1_2", "5"}, {"Level10000", "6"}}) {
        ASSERT_EQ(
            Run(testsupport::ToolBinary(), {"prefs", "set", key, "int", value, "--prefs", oldPhone}).code, 0);
    }
    const Ran backup = Tool({"cloud", "backup"}, oldPhone);
    ASSERT_EQ(backup.code, 0) << backup.err;
    const Ran code = Tool({"cloud", "transfer-code"}, oldPhone);
    ASSERT_EQ(code.code, 0) << code.err;
    const Ran link = Tool({"cloud", "link", code.out.substr(0, code.out.find('\n'))}, newPhone);
    ASSERT_EQ(link.code, 0) << link.err;
    const Ran restore = Tool({"cloud", "restore"}, newPhone);
    ASSERT_EQ(restore.code, 0) << restore.err;
    const auto before = Keys(oldPhone);
    const auto after = Keys(newPhone);
    EXPECT_GT(cloudtest::ExpectBackedUpKeysRestored(before, after), 200);
    EXPECT_EQ(after.at("User_Gold"), before.at("User_Gold"));

    // An operator's gift, claimed by the new phone's game once.
    const std::string userId = platform::SqlitePreferenceStore::Open(newPhone).store->GetString("User_ID");
    const Ran granted =
        Run(testsupport::ServerBinary(), {"gift", "add", userId, "500", "--note", "outage", "--db", db});
    ASSERT_EQ(granted.code, 0) << granted.err;
    StartGame(newPhone);
    EXPECT_EQ(Claim(), "500");
    EXPECT_EQ(Claim(), "0");

    // Two players' scores on one shared board: this phone's, and a second player's.
    const std::string board = "leaderboard_highest_stage_ranking";
    const auto report = [&](std::int64_t stage) {
        std::optional<CloudSaveClient::Outcome> outcome;
        CloudSaveClient(Link_Script::i()).Report_Scores({{board, stage}}, [&](auto got) { outcome = got; });
        RunUntil([&] { return outcome.has_value(); });
        ASSERT_TRUE(outcome && outcome->Ok()) << (outcome ? outcome->line : "no answer");
    };
    report(41);
    Link_Script::i().User_ID = "SECONDPLAYER";
    store->SetString(CloudSaveClient::Token_Key, "");
    report(17);
    std::optional<CloudSaveClient::Board> shown;
    CloudSaveClient(Link_Script::i()).Leaderboard(board, [&](CloudSaveClient::Board got) {
        shown = std::move(got);
    });
    RunUntil([&] { return shown.has_value(); });
    ASSERT_TRUE(shown && shown->outcome.Ok());
    ASSERT_EQ(shown->top.size(), 2u);
    EXPECT_EQ(shown->top[0].userId, userId);
    EXPECT_EQ(shown->top[0].score, 41);
    EXPECT_EQ(shown->top[1].userId, "SECONDPLAYER");
    ASSERT_TRUE(shown->own);
    EXPECT_EQ(shown->own->rank, 2);
}

}  // namespace
