// The save service's HTTP API: accounts, saves, transfer codes, leaderboards, gifts and health.
#include "server/SaveService.h"

#include "server/BlobCheck.h"
#include "server/Secrets.h"
#include "server/StorageError.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <regex>

namespace server {
namespace {

using nlohmann::json;

// Connects HTTP routes to the storage. Install registers the routes and hooks on an httplib
// server, whose worker threads then run the handlers side by side. Apart from the health check, a
// handler first passes a rate limit, with a token check where an account is named, then validates
// its input and only then changes or reads the storage. The helpers that can turn a request away
// write the refusal themselves, so their caller only has to return. The pre-routing hook, the
// handlers and the logger pass the start time and the account along in thread-local variables.
constexpr const char* kUserIdPattern = "([A-Za-z0-9_-]{1,64})";
constexpr int kLeaderboardSize = 100;

// The logger runs on the thread that handled the request, after it: these carry what it needs.
thread_local std::chrono::steady_clock::time_point requestStart;
// Stays empty until a handler has established the account, so a refused request is logged without
// one.
thread_local std::string requestUser;

void Reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& error) {
    Reply(response, status, {{"error", error}});
}

// Parses without exceptions: bad JSON comes back as a discarded value and gets the same 400 as
// valid JSON of another kind, such as an array or a number. When the result is empty the response
// is already filled in, and the caller must return without touching it.
std::optional<json> JsonBody(const httplib::Request& request, httplib::Response& response) {
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Refuse(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

// Needed where an id comes from a body or a parameter. Ids in a path have already matched the same
// pattern through Route, so an id accepted here can also be reached by the account routes.
bool IsUserId(const std::string& text) {
    static const std::regex pattern(std::string("^") + kUserIdPattern + "$");
    return std::regex_match(text, pattern);
}

// Gives an empty string for a missing header, another scheme or a prefix with nothing after it.
// The comparison is exact, so "bearer x" yields nothing while "Bearer x" yields "x".
std::string BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view prefix = "Bearer ";
    if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) {
        return {};
    }
    return header.substr(prefix.size());
}

// The user id is the first capture group of the route, which is why handlers read it from
// matches[1]; a group added in the tail becomes matches[2].
std::string Route(const std::string& tail) {
    return std::string("/v1/accounts/") + kUserIdPattern + tail;
}

}  // namespace

// The limiters read this->settings because the parameter of the same name has been moved from by
// then. That relies on settings being declared before perToken and perAddress in the class, since
// members are initialised in the order of declaration.
SaveService::SaveService(Storage& storage, ServiceSettings settings, AccessLog* log, UnixClock now,
                         std::ostream& errors)
    : storage(storage),
      settings(std::move(settings)),
      log(log),
      now(std::move(now)),
      errors(errors),
      perToken(this->settings.requestsPerMinute, this->settings.requestBurst),
      perAddress(this->settings.anonymousPerMinute, this->settings.anonymousBurst) {}

// The names are compared exactly, the spelling "scroe" included. They are also the keys under
// which scores are stored, so renaming one here would cut its existing rows off from both score
// routes.
bool SaveService::IsBoard(const std::string& board) {
    return board == "leaderboard_highest_stage_ranking" ||
           board == "leaderboard_highest_survival_scroe_ranking" ||
           board == "leaderboard_highest_player_level_ranking";
}

void SaveService::Install(httplib::Server& http) {
    // httplib turns away a larger body itself, before a handler sees it.
    http.set_payload_max_length(settings.maxBodyBytes);
    // Small answers go out at once instead of waiting on the peer's delayed acknowledgement, and a
    // game's connection is kept for many requests: reconnecting every few requests overflows the
    // listen queue under load and costs a SYN retry of a second.
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1000);
    const int workers = settings.workerThreads;
    // httplib takes ownership of the pool it gets from this function. The thread count is copied
    // into the lambda, so it does not reach back into the settings.
    http.new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<std::size_t>(workers)); };
    // Worker threads are reused, so the user left by the previous request must be cleared, or a
    // refused request would be logged under someone else's account. Returning Unhandled lets the
    // normal routing go on.
    http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        requestUser.clear();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Runs on the worker thread once the response is settled, so the thread-local values still
    // belong to this request. A null log turns the access log off.
    http.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        if (!log) {
            return;
        }
        AccessEntry entry;
        entry.method = request.method;
        entry.path = request.path;
        entry.status = response.status;
        entry.requestBytes = static_cast<std::int64_t>(request.body.size());
        entry.responseBytes = static_cast<std::int64_t>(response.body.size());
        // The duration comes from the steady clock, which wall-clock adjustments don't move; the
        // time stamp of the entry comes from now().
        entry.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart)
                .count();
        entry.remote = request.remote_addr;
        entry.userId = requestUser;
        log->Write(entry, now());
    });
    // Catches what handlers let through, such as a StorageError from the database or the random
    // source. The details go to the errors stream only, and the client gets a fixed text.
    http.set_exception_handler(
        [this](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
            // Stays as it is when the thrown object is not a std::exception and so has no text to
            // read.
            std::string what = "unknown error";
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                what = error.what();
            } catch (...) {
            }
            // Handlers fail on several threads at once; the mutex, shared with Health, keeps their
            // lines from mixing.
            std::lock_guard lock(errorsMutex);
            errors << "hollowrush-server: " << request.method << " " << request.path << " failed: " << what
                   << std::endl;
            Refuse(response, 500, "the service could not complete the request");
        });

    using Handler = void (SaveService::*)(const httplib::Request&, httplib::Response&);
    // Turns a member function into the callable httplib expects. The lambdas hold this, so the
    // service must outlive the server's use of its routes.
    const auto bind = [this](Handler handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            (this->*handler)(request, response);
        };
    };
    http.Get("/health", bind(&SaveService::Health));
    http.Post("/v1/accounts", bind(&SaveService::Register));
    http.Post("/v1/transfer", bind(&SaveService::Transfer));
    http.Post(Route("/save"), bind(&SaveService::PutSave));
    http.Get(Route("/save"), bind(&SaveService::GetSave));
    http.Post(Route("/transfer-code"), bind(&SaveService::NewTransferCode));
    http.Post(Route("/scores"), bind(&SaveService::PutScores));
    // The pattern only limits the characters and length of a board name; GetLeaderboard decides
    // whether the board exists.
    http.Get(Route("/leaderboards/([a-z_]{1,64})"), bind(&SaveService::GetLeaderboard));
    http.Post(settings.giftPath, bind(&SaveService::ClaimGifts));
}

// Takes one request from the allowance of the peer's address. On false the 429 is already written
// and the caller must return.
bool SaveService::AllowAnonymous(const httplib::Request& request, httplib::Response& response) {
    if (perAddress.Allow(request.remote_addr)) {
        return true;
    }
    Refuse(response, 429, "too many requests");
    return false;
}

// The token is looked up before its rate is counted, so only tokens that belong to the account get
// a bucket in perToken. The bucket is per token, not per account: two devices with their own
// tokens don't use up each other's allowance. A failed attempt is charged to the address instead,
// and turns from 401 into 429 once that allowance is spent.
bool SaveService::Authorise(const httplib::Request& request, httplib::Response& response,
                            const std::string& userId) {
    const std::string token = BearerToken(request);
    // Without a token the hash stays empty and the database is not asked.
    const std::string tokenHash = token.empty() ? std::string() : Secrets::Hash(token);
    const std::optional<std::string> owner =
        tokenHash.empty() ? std::nullopt : storage.AccountOfToken(tokenHash);
    if (!owner || *owner != userId) {
        // Guessing tokens costs the address's allowance, and the answer is the same whether the
        // account exists or not.
        if (AllowAnonymous(request, response)) {
            Refuse(response, 401, "unauthorized");
        }
        return false;
    }
    if (!perToken.Allow(tokenHash)) {
        Refuse(response, 429, "too many requests");
        return false;
    }
    requestUser = userId;
    return true;
}

// The address's allowance is charged before the body is parsed, so malformed requests count too.
// The token appears in clear only in this answer; the storage gets its hash, so a lost token
// cannot be read back.
void SaveService::Register(const httplib::Request& request, httplib::Response& response) {
    if (!AllowAnonymous(request, response)) {
        return;
    }
    const auto body = JsonBody(request, response);
    if (!body) {
        return;
    }
    const auto id = body->find("user_id");
    if (id == body->end() || !id->is_string() || !IsUserId(id->get<std::string>())) {
        Refuse(response, 400, "user_id must be 1 to 64 letters, digits, '-' or '_'");
        return;
    }
    const std::string userId = id->get<std::string>();
    const std::string token = Secrets::NewToken();
    // False means the id is taken. The new token was never stored in that case and is simply
    // dropped.
    if (!storage.CreateAccount(userId, Secrets::Hash(token), now())) {
        Refuse(response, 409, "this user id has an account; move it here with a transfer code");
        return;
    }
    requestUser = userId;
    Reply(response, 201, {{"user_id", userId}, {"token", token}});
}

// Exchanges a transfer code for a new token of the code's account. A missing, mistyped, unknown,
// used or expired code gets the same 404, so the answer does not tell which it was.
void SaveService::Transfer(const httplib::Request& request, httplib::Response& response) {
    if (!AllowAnonymous(request, response)) {
        return;
    }
    const auto body = JsonBody(request, response);
    if (!body) {
        return;
    }
    const auto typed = body->find("code");
    const std::optional<std::string> code = typed != body->end() && typed->is_string()
                                                ? Secrets::NormaliseTransferCode(typed->get<std::string>())
                                                : std::nullopt;
    const std::string token = Secrets::NewToken();
    // Spending the code and storing the new token's hash is one storage call, so a code cannot be
    // used up without its token being stored.
    const std::optional<std::string> userId =
        code ? storage.SpendTransferCode(Secrets::Hash(*code), Secrets::Hash(token), now()) : std::nullopt;
    if (!userId) {
        Refuse(response, 404, "no such code, or it was used or has expired");
        return;
    }
    requestUser = *userId;
    Reply(response, 200, {{"user_id", *userId}, {"token", token}});
}

// Saves are guarded by version: the client names the version it built on. If two devices both hold
// version 3, the first upload becomes version 4, and the second, still based on 3, gets 409 with
// version 4 and overwrites nothing.
void SaveService::PutSave(const httplib::Request& request, httplib::Response& response) {
    const std::string userId = request.matches[1];
    if (!Authorise(request, response, userId)) {
        return;
    }
    const auto body = JsonBody(request, response);
    if (!body) {
        return;
    }
    const auto base = body->find("base_version");
    const auto blob = body->find("blob");
    if (base == body->end() || !base->is_number_integer() || blob == body->end() || !blob->is_string()) {
        Refuse(response, 400, "a save needs base_version (an integer) and blob (a text)");
        return;
    }
    // An empty problem text means the blob passed. The check comes before the storage call, so a
    // malformed blob never takes a version number.
    if (const std::string problem = BlobCheck::Problem(blob->get<std::string>()); !problem.empty()) {
        Refuse(response, 400, "malformed blob: " + problem);
        return;
    }
    const SaveAttempt attempt =
        storage.PutSave(userId, base->get<std::int64_t>(), blob->get<std::string>(), now());
    if (!attempt.stored) {
        Reply(response, 409, {{"error", "stale"}, {"version", attempt.version}});
        return;
    }
    Reply(response, 200, {{"version", attempt.version}});
}

void SaveService::GetSave(const httplib::Request& request, httplib::Response& response) {
    const std::string userId = request.matches[1];
    if (!Authorise(request, response, userId)) {
        return;
    }
    const std::optional<StoredSave> save = storage.LatestSave(userId);
    if (!save) {
        Refuse(response, 404, "no data");
        return;
    }
    Reply(response, 200, {{"version", save->version}, {"blob", save->blob}});
}

// The code is hashed in its written form, dash included; Transfer brings typed codes into that
// form before hashing, or the hashes would not match.
void SaveService::NewTransferCode(const httplib::Request& request, httplib::Response& response) {
    const std::string userId = request.matches[1];
    if (!Authorise(request, response, userId)) {
        return;
    }
    const std::string code = Secrets::NewTransferCode();
    // now() counts in seconds, as the setting does: with the default the code expires 86400
    // seconds from now.
    const std::int64_t expiresAt = now() + settings.transferCodeSeconds;
    storage.PutTransferCode(userId, Secrets::Hash(code), expiresAt);
    Reply(response, 200, {{"code", code}, {"expires_at", expiresAt}});
}

// Checks the whole object before storing anything, so one bad entry refuses the request with no
// score written. An empty object is accepted and changes nothing.
void SaveService::PutScores(const httplib::Request& request, httplib::Response& response) {
    const std::string userId = request.matches[1];
    if (!Authorise(request, response, userId)) {
        return;
    }
    const auto body = JsonBody(request, response);
    if (!body) {
        return;
    }
    const auto scores = body->find("scores");
    if (scores == body->end() || !scores->is_object()) {
        Refuse(response, 400, "scores must be an object of board names and scores");
        return;
    }
    for (const auto& [board, score] : scores->items()) {
        // A number too large for a signed 64-bit integer, such as 9223372036854775808, turns
        // negative in the conversion and is refused here as well.
        if (!IsBoard(board) || !score.is_number_integer() || score.get<std::int64_t>() < 0) {
            Refuse(response, 400, "unknown board or a score that is not a whole number from 0");
            return;
        }
    }
    // Each score is stored by its own call. If one fails, the earlier ones stay; sending the same
    // scores again does no harm, since the storage replaces a score only with a higher one.
    for (const auto& [board, score] : scores->items()) {
        storage.ReportScore(board, userId, score.get<std::int64_t>(), now());
    }
    Reply(response, 200, json::object());
}

void SaveService::GetLeaderboard(const httplib::Request& request, httplib::Response& response) {
    const std::string userId = request.matches[1];
    const std::string board = request.matches[2];
    if (!Authorise(request, response, userId)) {
        return;
    }
    if (!IsBoard(board)) {
        Refuse(response, 404, "no such leaderboard");
        return;
    }
    // Made an array explicitly so that a board without scores is sent as [] and not as null.
    json top = json::array();
    for (const ScoreRow& row : storage.TopScores(board, kLeaderboardSize)) {
        top.push_back({{"user_id", row.userId}, {"score", row.score}, {"rank", row.rank}});
    }
    // Stays null for a player without a score on this board. The player's own row is looked up
    // separately because it may lie outside the top rows.
    json own = nullptr;
    if (const auto mine = storage.RankOf(board, userId)) {
        own = {{"user_id", mine->userId}, {"score", mine->score}, {"rank", mine->rank}};
    }
    Reply(response, 200, {{"board", board}, {"top", top}, {"own", own}});
}

// The game reads the answer as a decimal amount of gold; every refusal is a text that is not a
// positive number, so it grants nothing.
void SaveService::ClaimGifts(const httplib::Request& request, httplib::Response& response) {
    // This id comes from a parameter, not from a route pattern, so its form is checked before
    // Authorise.
    const std::string userId = request.get_param_value("idx");
    if (!IsUserId(userId) || !Authorise(request, response, userId)) {
        // Authorise has left a JSON refusal by now. Its status tells a rate limit from a bad
        // token, and the body is replaced with plain text. A malformed id never reaches Authorise
        // and ends as 401.
        const bool limited = response.status == 429;
        response.status = limited ? 429 : 401;
        response.set_content(limited ? "too many requests" : "unauthorized", "text/plain");
        return;
    }
    // Must come before the claim, which marks gifts as paid: a request for another game would
    // otherwise use them up.
    if (request.get_param_value("gameid") != settings.gameId) {
        response.status = 400;
        response.set_content("unknown game", "text/plain");
        return;
    }
    // With nothing to claim the answer is "0". The gifts are already marked when the answer goes
    // out, so a repeated request does not pay them twice.
    const std::int64_t gold = storage.ClaimGifts(userId, settings.currencyCap, now());
    response.set_content(std::to_string(gold), "text/plain");
}

// A balancer takes a server out of rotation on 503, so the answer says whether the database behind
// it answers, not only whether the process does.
void SaveService::Health(const httplib::Request&, httplib::Response& response) {
    // Only a StorageError becomes a 503; other exceptions go on to the general handler and its
    // 500.
    try {
        storage.Check();
    } catch (const StorageError& failure) {
        const json line = {{"time", now()}, {"event", "health"}, {"status", 503}, {"error", failure.what()}};
        {
            std::lock_guard lock(errorsMutex);
            // The error text may hold bytes that are not valid UTF-8, on which a plain dump
            // throws; they are replaced so that the line still gets written.
            errors << line.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
        }
        Reply(response, 503, {{"status", "unavailable"}});
        return;
    }
    Reply(response, 200, {{"status", "ok"}});
}

}  // namespace server
