// The commands of hollowrush-server: serve, gift add and migrate.
#include "ServerCommands.h"

#include "server/AccessLog.h"
#include "server/SaveService.h"
#include "server/StorageError.h"

#include <httplib.h>

#include <pthread.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace servercli {
namespace {

// Runs the server's command line: serving saves over HTTP or HTTPS, granting a gift, and migrating
// the database. The three Run functions turn their words into a Parsed through Parse, check the
// values, and open a server::Storage after that, so a usage error touches no database. Exit codes
// follow one scheme: 2 for bad arguments, 1 for a failure while working, 0 for success. RunServe
// joins storage, access log, HTTP server and SaveService, then blocks until a signal or a failure
// ends the listening.
constexpr const char* kDefaultDb = "sqlite:hollowrush-server.sqlite3";
constexpr const char* kDefaultListen = "127.0.0.1:33364";

// --name VALUE options and the words that are not options.
struct Parsed {
    std::map<std::string, std::string> options;
    // Words in the order given; a command checks their count itself.
    std::vector<std::string> words;
};

// Walks the arguments once. What follows a known option is taken as its value unseen, even if it
// starts with "--", and a repeated option keeps its last value. A word such as "-5" has one dash
// and so lands among the words, where the command's own check judges it.
std::optional<Parsed> Parse(std::span<const std::string> args, std::initializer_list<std::string> known,
                            std::ostream& err) {
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            parsed.words.push_back(arg);
            continue;
        }
        if (std::find(known.begin(), known.end(), arg) == known.end()) {
            err << "unknown option " << arg << "\n";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            err << arg << " needs a value\n";
            return std::nullopt;
        }
        parsed.options[arg] = args[++i];
    }
    return parsed;
}

// Returns a copy, so a fallback built from a literal for this call may die with it.
std::string Option(const Parsed& parsed, const std::string& name, const std::string& fallback) {
    const auto found = parsed.options.find(name);
    return found == parsed.options.end() ? fallback : found->second;
}

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The storage, migrated to the newest schema; null with the reason on err.
std::unique_ptr<server::Storage> OpenMigrated(const std::string& url, std::ostream& err) {
    try {
        auto storage = server::OpenStorage(url);
        storage->Migrate();
        return storage;
    } catch (const server::StorageError& error) {
        err << "hollowrush-server: " << error.what() << "\n";
        return nullptr;
    }
}

// stod stops at the first character it can't use, so `used` must reach the end: "60/min" reads 60
// with 2 of 6 characters used and is refused. `value` may have been written even when the result
// is false.
bool ParsePositive(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && value > 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int RunServe(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const auto parsed = Parse(
        args, {"--listen", "--db", "--tls-cert", "--tls-key", "--access-log", "--rate-limit", "--burst"},
        err);
    if (!parsed || !parsed->words.empty()) {
        err << "usage: hollowrush-server serve [--listen HOST:PORT] [--db URL] [--tls-cert F --tls-key F]\n"
               "         [--access-log FILE] [--rate-limit PER_MINUTE] [--burst N]\n";
        return 2;
    }
    const std::string listen = Option(*parsed, "--listen", kDefaultListen);
    // The last colon splits host from port, so "[::1]:8080" gives port 8080 and host "[::1]",
    // whose brackets are taken off below. A missing colon, or a port that stoi can't read, leaves
    // -1 for the range check.
    const std::size_t colon = listen.rfind(':');
    int port = -1;
    try {
        port = colon == std::string::npos ? -1 : std::stoi(listen.substr(colon + 1));
    } catch (const std::exception&) {
    }
    if (port < 0 || port > 65535) {
        err << "--listen takes HOST:PORT, got \"" << listen << "\"\n";
        return 2;
    }
    std::string host = listen.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const std::string cert = Option(*parsed, "--tls-cert", "");
    const std::string key = Option(*parsed, "--tls-key", "");
    if (cert.empty() != key.empty()) {
        err << "--tls-cert and --tls-key go together\n";
        return 2;
    }
    // Starts with the default limits; ParsePositive writes straight into the fields the options
    // name.
    server::ServiceSettings settings;
    if (parsed->options.contains("--rate-limit") &&
        !ParsePositive(parsed->options.at("--rate-limit"), settings.requestsPerMinute)) {
        err << "--rate-limit takes a number of requests a minute\n";
        return 2;
    }
    if (parsed->options.contains("--burst") &&
        !ParsePositive(parsed->options.at("--burst"), settings.requestBurst)) {
        err << "--burst takes a number of requests\n";
        return 2;
    }

    // SIGTERM and SIGINT stop the server from a thread of their own; a peer gone away must not
    // kill it through SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // The signals have to be blocked before the first thread starts: new threads inherit the mask,
    // which leaves SIGTERM and SIGINT to the sigwait below. One that arrives during the migration
    // stays pending until then.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto storage = OpenMigrated(Option(*parsed, "--db", kDefaultDb), err);
    if (!storage) {
        return 1;
    }
    std::ofstream logFile;
    const std::string logPath = Option(*parsed, "--access-log", "");
    if (!logPath.empty()) {
        logFile.open(logPath, std::ios::app);
        if (!logFile) {
            err << "cannot write the access log " << logPath << "\n";
            return 1;
        }
    }
    // Without a log file the access lines go to `out`, which is why the server's own messages use
    // `err`.
    server::AccessLog log(logPath.empty() ? out : logFile);

    std::unique_ptr<httplib::Server> http;
    if (!cert.empty()) {
        auto tls = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        if (!tls->is_valid()) {
            err << "cannot load the TLS certificate or key\n";
            return 1;
        }
        http = std::move(tls);
    } else {
        http = std::make_unique<httplib::Server>();
    }
    server::SaveService service(*storage, settings, &log, UnixNow);
    service.Install(*http);
    // Port 0 lets the system choose, and `bound` then holds the port it chose. Binding comes
    // before the thread starts, as returning with a std::thread still unjoined would terminate the
    // process.
    const int bound = port == 0 ? http->bind_to_any_port(host) : (http->bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        err << "cannot listen on " << listen << "\n";
        return 1;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        http->stop();
    });
    // An IPv6 host gets its brackets back, so that its colons stay apart from the port's.
    err << "hollowrush-server: listening on " << (cert.empty() ? "http" : "https") << "://"
        << (host.find(':') != std::string::npos ? "[" + host + "]" : host) << ":" << bound << std::endl;
    // Blocks here until the stopper calls stop() or the listening fails.
    const bool served = http->listen_after_bind();
    // A stop that did not come from a signal still has to end the waiting thread.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // The thread uses `http` and `stopSignals` by reference, so it has to end before they go out
    // of scope.
    stopper.join();
    return served ? 0 : 1;
}

int RunGiftAdd(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const auto parsed = Parse(args, {"--note", "--db"}, err);
    const server::ServiceSettings settings;
    if (!parsed || parsed->words.size() != 2) {
        err << "usage: hollowrush-server gift add USER_ID GOLD [--note TEXT] [--db URL]\n";
        return 2;
    }
    const std::string& userId = parsed->words[0];
    // Zero stands for unreadable: "12x" reads 12 but uses 2 of 3 characters, and goes back to 0.
    // Text that stoll throws on leaves 0 as well, so the range check refuses them together.
    std::int64_t gold = 0;
    try {
        std::size_t used = 0;
        gold = std::stoll(parsed->words[1], &used);
        if (used != parsed->words[1].size()) {
            gold = 0;
        }
    } catch (const std::exception&) {
    }
    if (gold <= 0 || gold > settings.currencyCap) {
        err << "GOLD must be a whole number from 1 to " << settings.currencyCap << "\n";
        return 2;
    }
    auto storage = OpenMigrated(Option(*parsed, "--db", kDefaultDb), err);
    if (!storage) {
        return 1;
    }
    try {
        const std::int64_t id = storage->AddGift(userId, gold, Option(*parsed, "--note", ""), UnixNow());
        out << "gift " << id << ": " << gold << " gold for " << userId << "\n";
        return 0;
    } catch (const server::StorageError& error) {
        err << "hollowrush-server: " << error.what() << "\n";
        return 1;
    }
}

int RunMigrate(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const auto parsed = Parse(args, {"--db"}, err);
    // The database must be named here; there is no default as in the other two commands.
    if (!parsed || !parsed->words.empty() || !parsed->options.contains("--db")) {
        err << "usage: hollowrush-server migrate --db URL\n";
        return 2;
    }
    try {
        // Opened without OpenMigrated, because the version has to be read before Migrate changes
        // it.
        auto storage = server::OpenStorage(parsed->options.at("--db"));
        const int before = storage->SchemaVersion();
        const int after = storage->Migrate();
        out << "schema version " << after << (after == before ? " (already current)" : "") << "\n";
        return 0;
    } catch (const server::StorageError& error) {
        err << "hollowrush-server: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace servercli
