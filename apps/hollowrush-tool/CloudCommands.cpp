// The cloud commands of hollowrush-tool: what the option panel's backup, restore and transfer-code
// buttons do, without the UI.
#include "CloudCommands.h"

#include "StoreOptions.h"
#include "common/CloudSaveClient.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/Link_Script_Backup.h"
#include "common/TimeStamp.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "platform/clock/SystemClock.h"
#include "platform/device/DesktopDevice.h"
#include "platform/http/HttpClient.h"
#include "platform/http/ServiceConfig.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace tool {
namespace {

// Longer than any request's time-outs together (registration, then the request itself).
constexpr auto kGiveUp = std::chrono::seconds(30);

// What one command did: its exit code, and whether the profile changed and goes back to the file.
struct Done {
    int code = 1;
    // Independent of `code`: a failed backup may still have to keep a newly registered account.
    bool keep = false;
};

// A game over an in-memory copy of the store, after the start-up loads, as when the option panel
// opens; frames run (delivering the network answers) until `finished` says the command is over.
class CloudGame {
public:
    // The copy is filled before the game is installed, because the loads read their values through
    // services.prefs. The inventory is static state and is cleared first so that nothing from an
    // earlier game remains.
    CloudGame(platform::PreferenceStore& file, const std::string& serviceUrl) : http(context.callbacks) {
        copy.SetAll(file);
        INVENTORY_Script::Clear();
        GameServices services;
        services.prefs = &copy;
        services.clock = &clock;
        services.device = &device;
        services.http = &http;
        services.serviceUrl = serviceUrl;
        Link_Script::Install(services);
        Link_Script::i().Start_Up_Data_Load();
        Link_Script::i().Attend_Data_Load();
    }
    // The body runs while the members still exist, so the game is gone before the copy, clock,
    // device and HTTP client its services point to.
    ~CloudGame() {
        Link_Script::Reset();
        INVENTORY_Script::Clear();
    }

    Link_Script& game() { return Link_Script::i(); }
    // The in-memory copy; RunCloud decides whether it goes back to the file.
    platform::PreferenceStore& store() { return copy; }

    // False when the answer did not come in time.
    bool RunUntil(const std::function<bool()>& finished) {
        // The steady clock keeps the limit independent of changes to the system time. `finished`
        // is asked before the limit is looked at, so an answer already delivered counts even when
        // it came late.
        const auto until = std::chrono::steady_clock::now() + kGiveUp;
        while (!finished()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            // Frames advance the game by 1/60 s but follow each other after about 5 ms, so game
            // time can run up to some three times as fast as real time; the limit above counts
            // real time.
            context.RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    engine::Context context;
    platform::MemoryPreferenceStore copy;
    platform::SystemClock clock;
    platform::DesktopDevice device;
    // Last, so its workers stop before anything their answers reach.
    platform::HttpClient http;
};

// --service is the cloud commands' own; the rest are the store options.
bool ParseCloudOptions(std::span<const std::string> args, StoreOptions& parsed, std::string& serviceUrl,
                       std::ostream& err) {
    // Takes out --service with its value and passes the remaining words on in their order, so
    // ParseStoreOptions judges them, unknown options included. A repeated --service keeps the last
    // URL.
    std::vector<std::string> rest;
    serviceUrl = platform::ServiceConfig::DefaultUrl();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--service") {
            if (i + 1 >= args.size()) {
                err << "--service needs a URL\n";
                return false;
            }
            serviceUrl = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    // Strips every trailing slash, so a URL given with or without them reaches the game in one
    // form.
    while (!serviceUrl.empty() && serviceUrl.back() == '/') {
        serviceUrl.pop_back();
    }
    return ParseStoreOptions(rest, true, parsed, err);
}

using Action = std::function<Done(CloudGame&, std::ostream& out, std::ostream& err)>;

// The frame shared by the four commands: parse, open the store, play the game on a copy, run the
// action, write back if asked. `make` turns the parsed options into the action and is called once
// the argument count is right and the service is reachable, so it may read the positionals it
// asked for.
int RunCloud(std::span<const std::string> args, std::size_t positional, const char* usage, std::ostream& out,
             std::ostream& err, const std::function<Action(const StoreOptions&)>& make) {
    StoreOptions parsed;
    std::string serviceUrl;
    if (!ParseCloudOptions(args, parsed, serviceUrl, err) || parsed.positional.size() != positional) {
        err << "usage: hollowrush-tool " << usage << "\n";
        return 2;
    }
    // Loaded before the store is opened, so a failure here can't leave a newly created store file
    // behind.
    if (!LoadRuleTables(parsed.assetRoot, err)) {
        return 1;
    }
    // Has to be read before OpenStore, which creates a missing file.
    const bool existed = std::filesystem::exists(parsed.prefsPath);
    auto file = OpenStore(parsed.prefsPath, err);
    if (!file) {
        return 1;
    }
    // The outcome is the command's one line: the game's diagnostic lines (sign-in, the service's
    // warnings) would only repeat it. Error lines still come through.
    const bool development = engine::Log::IsDevelopment();
    // The flag is global, so its old value is put back once the game is gone.
    engine::Log::SetDevelopment(false);
    Done done;
    {
        // Lives in a block of its own: the game is torn down before the log setting returns and
        // before the store file may be removed.
        CloudGame cloud(*file, serviceUrl);
        if (!CloudSaveClient(cloud.game()).Reachable()) {
            err << "no network: the save service cannot be reached\n";
            done = {1, false};
        } else {
            done = make(parsed)(cloud, out, err);
        }
        // The file is written on `keep` alone, whatever the exit code, and while `cloud` still
        // holds the copy. A save that fails turns a success into exit code 1.
        if (done.keep) {
            // The whole profile replaces the file's in one commit, as a restore in the game does.
            file->DeleteAll();
            file->SetAll(cloud.store());
            if (!file->Save()) {
                err << "could not save " << parsed.prefsPath << "; the store is unchanged\n";
                done.code = 1;
            }
        }
    }
    engine::Log::SetDevelopment(development);
    // Nothing was kept and the file was absent before, so the one made by opening is removed. The
    // store is closed first, to let go of the file.
    if (!done.keep && !existed) {
        file.reset();
        std::error_code ignored;
        std::filesystem::remove(parsed.prefsPath, ignored);
    }
    return done.code;
}

// The last request's own explanation, or the fallback when it left none.
std::string Line(const char* fallback) {
    const std::string& line = CloudSaveClient::Last_Outcome().line;
    return line.empty() ? fallback : line;
}

}  // namespace

// The help texts repeat the usage strings given to RunCloud below, so an option added to one has
// to be added to the other.
std::vector<ToolCommand> CloudCommands() {
    return {
        {"cloud backup",
         "cloud backup [--prefs FILE] [--service URL] [--assets DIR]   back the profile up to the save "
         "service",
         RunCloudBackup},
        {"cloud restore",
         "cloud restore [--prefs FILE] [--service URL] [--assets DIR]   replace the profile with its newest "
         "backup",
         RunCloudRestore},
        {"cloud transfer-code",
         "cloud transfer-code [--prefs FILE] [--service URL] [--assets DIR]   a one-time code that moves the "
         "account "
         "to another device",
         RunCloudTransferCode},
        {"cloud link",
         "cloud link CODE [--prefs FILE] [--service URL] [--assets DIR]   take over the account of a code",
         RunCloudLink},
    };
}

int RunCloudBackup(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunCloud(
        args, 0, "cloud backup [--prefs FILE] [--service URL] [--assets DIR]", out, err,
        [](const StoreOptions& parsed) -> Action {
            return [](CloudGame& cloud, std::ostream& out, std::ostream& err) -> Done {
                Link_Script& game = cloud.game();
                // Read before the save begins, because the save may register an account on its
                // way.
                const bool hadAccount = CloudSaveClient(game).Has_Account();
                // The state is set before the request starts: leaving SAVE_START is the sign
                // RunUntil waits for, and setting it afterwards could overwrite a result.
                game.Data_Save_State = DATA_SAVE_STATE::SAVE_START;
                Link_Script_Backup(game).Service_Game_Data_Save();
                if (!cloud.RunUntil([&] { return game.Data_Save_State != DATA_SAVE_STATE::SAVE_START; })) {
                    err << "the save service did not answer\n";
                    return {1, false};
                }
                if (game.Data_Save_State != DATA_SAVE_STATE::SAVE_SUCCEED) {
                    err << "SAVE_FAIL: " << Line("the backup was not stored") << "\n";
                    // A token registered on the way is kept, or the account would be lost.
                    return {1, !hadAccount && CloudSaveClient(game).Has_Account()};
                }
                // As the option panel does on SAVE_SUCCEED.
                game.Last_Backup_Date = TimeStamp::FromUtcTicks(game.Services().clock->UtcTicksNow());
                // Comes after the date is set and before the return, since RunCloud copies the
                // store to the file once this action has ended.
                game.Player_Data_Save();
                out << "SAVE_SUCCEED: backup stored as version "
                    << game.Services().prefs->GetString(CloudSaveClient::Save_Version_Key) << "\n";
                return {0, true};
            };
        });
}

int RunCloudRestore(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunCloud(
        args, 0, "cloud restore [--prefs FILE] [--service URL] [--assets DIR]", out, err,
        [](const StoreOptions&) -> Action {
            return [](CloudGame& cloud, std::ostream& out, std::ostream& err) -> Done {
                Link_Script& game = cloud.game();
                // As with the backup, the start state goes in first and the wait ends when it
                // changes.
                game.Data_Save_State = DATA_SAVE_STATE::LOAD_START;
                Link_Script_Backup(game).Service_Game_Data_Load();
                if (!cloud.RunUntil([&] { return game.Data_Save_State != DATA_SAVE_STATE::LOAD_START; })) {
                    err << "the save service did not answer\n";
                    return {1, false};
                }
                // An account without a backup gets its own message, apart from a load that failed.
                // Both leave the file as it was; LOAD_SUCCEED alone asks for the profile to be
                // written back.
                switch (game.Data_Save_State) {
                    case DATA_SAVE_STATE::LOAD_SUCCEED:
                        out << "LOAD_SUCCEED: backup version "
                            << game.Services().prefs->GetString(CloudSaveClient::Save_Version_Key)
                            << " restored\n";
                        return {0, true};
                    case DATA_SAVE_STATE::NO_DATA:
                        err << "NO_DATA: the save service holds no backup of this account\n";
                        return {1, false};
                    default:
                        err << "LOAD_FAIL: " << Line("the backup was not restored") << "\n";
                        return {1, false};
                }
            };
        });
}

int RunCloudTransferCode(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunCloud(args, 0, "cloud transfer-code [--prefs FILE] [--service URL] [--assets DIR]", out, err,
                    [](const StoreOptions&) -> Action {
                        return [](CloudGame& cloud, std::ostream& out, std::ostream& err) -> Done {
                            const bool hadAccount = CloudSaveClient(cloud.game()).Has_Account();
                            // Empty until the callback runs, which makes it the end mark for
                            // RunUntil as well as the result.
                            std::optional<CloudSaveClient::Outcome> outcome;
                            std::string code;
                            CloudSaveClient(cloud.game())
                                .Transfer_Code([&](CloudSaveClient::Outcome got, std::string made) {
                                    outcome = std::move(got);
                                    code = std::move(made);
                                });
                            if (!cloud.RunUntil([&] { return outcome.has_value(); })) {
                                err << "the save service did not answer\n";
                                return {1, false};
                            }
                            if (!outcome->Ok()) {
                                err << outcome->line << "\n";
                                // A failed request may still have registered an account; the
                                // profile is kept just when there was none before and there is one
                                // now.
                                return {1, !hadAccount && CloudSaveClient(cloud.game()).Has_Account()};
                            }
                            // The code stands alone on its line, so a script can take the output
                            // as it is.
                            out << code << "\n";
                            // Written back although the command just prints a code: the account
                            // behind it may have been registered by this very call.
                            return {0, true};
                        };
                    });
}

int RunCloudLink(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    return RunCloud(args, 1, "cloud link CODE [--prefs FILE] [--service URL] [--assets DIR]", out, err,
                    [](const StoreOptions& parsed) -> Action {
                        // RunCloud has checked that there is exactly one positional, so index 0
                        // exists. The action carries its own copy.
                        const std::string code = parsed.positional[0];
                        return [code](CloudGame& cloud, std::ostream& out, std::ostream& err) -> Done {
                            std::optional<CloudSaveClient::Outcome> outcome;
                            CloudSaveClient(cloud.game()).Link(code, [&](CloudSaveClient::Outcome got) {
                                outcome = std::move(got);
                            });
                            if (!cloud.RunUntil([&] { return outcome.has_value(); })) {
                                err << "the save service did not answer\n";
                                return {1, false};
                            }
                            if (!outcome->Ok()) {
                                err << outcome->line << "\n";
                                return {1, false};
                            }
                            out << "this device now holds the account " << cloud.game().User_ID
                                << "; cloud restore fetches its backup\n";
                            // Stores the new account in the file. The backup is not fetched here;
                            // that takes a separate cloud restore, as the message says.
                            return {0, true};
                        };
                    });
}

}  // namespace tool
