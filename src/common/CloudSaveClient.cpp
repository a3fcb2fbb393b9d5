// The game's side of the save service: the account, backups and restores, transfer codes and
// leaderboards, over the platform's HTTP client.
#include "common/CloudSaveClient.h"

#include "common/Link_Script.h"
#include "common/SAVE_Script.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/http/HttpClient.h"
#include "platform/http/ServiceConfig.h"
#include "platform/json/JsonValue.h"

namespace {

using platform::HttpResult;
using platform::JsonValue;
using Outcome = CloudSaveClient::Outcome;
using Problem = CloudSaveClient::Problem;

// Shared by all CloudSaveClient objects, which are short-lived wrappers around a game manager. The
// requests below do not write it; it changes only through Note_Outcome.
CloudSaveClient::Outcome lastOutcome;

// The report's completion may never come for a game manager that is gone, so the state is kept
// with the manager it belongs to.
struct {
    engine::Ref<Link_Script> by;
    CloudSaveClient::Report state = CloudSaveClient::Report::None;
} scoreReport;

// There is one record for the whole process, so a newer report replaces the older one, whichever
// manager made it.
void Note_Report(Link_Script& link, CloudSaveClient::Report state) {
    scoreReport.by = engine::Ref<Link_Script>(&link);
    scoreReport.state = state;
}

SAVE_Script& Store() {
    return SAVE_Script::i();
}

// Logs the line and returns it in the outcome, so each failure is logged where it is built and
// code passing an outcome on need not log it again.
Outcome Failure(Problem problem, std::string line) {
    engine::Log::Warning("save service: " + line);
    return {problem, std::move(line)};
}

// The answer's JSON object, or the outcome that says what was wrong with the exchange.
Outcome Judge(const HttpResult& result, std::optional<JsonValue>& body) {
    // The transport is judged first, since without an exchange there is no status or body to
    // interpret.
    if (!result.transportOk) {
        return Failure(Problem::Unreachable, "the save service cannot be reached (" + result.error + ")");
    }
    // Parsed before the status is looked at, because an error answer can carry its explanation in
    // an "error" member. Callers also read their fields from `body` afterwards, so they must check
    // the outcome before relying on them.
    body = JsonValue::Parse(result.body);
    // Handled ahead of the general status test so that an unknown token comes out as Refused, with
    // advice to link again, instead of as a plain Answer problem.
    if (result.status == 401) {
        return Failure(Problem::Refused,
                       "the save service does not know this device's token; link the device again with a "
                       "transfer code");
    }
    const JsonValue* error = body ? body->Find("error") : nullptr;
    if (result.status < 200 || result.status >= 300) {
        const std::string reason = error && error->AsString() ? *error->AsString() : "no reason given";
        return Failure(Problem::Answer,
                       "the save service answered " + std::to_string(result.status) + ": " + reason);
    }
    // A success status is not enough: an empty body, broken JSON or a bare list is still a
    // failure.
    if (!body || !body->AsObject()) {
        return Failure(Problem::Answer, "the save service's answer is not one it would give");
    }
    return {};
}

// A missing answer, a missing member and a member that is not a string all give nothing, so
// callers have one case to handle.
std::optional<std::string> Text(const std::optional<JsonValue>& body, std::string_view name) {
    const JsonValue* member = body ? body->Find(name) : nullptr;
    if (!member || !member->AsString()) {
        return std::nullopt;
    }
    return *member->AsString();
}

// Takes a pointer, unlike Text, so that it can read from a row inside a leaderboard as well as
// from a whole answer; null gives nothing.
std::optional<std::int64_t> Number(const JsonValue* value, std::string_view name) {
    const JsonValue* member = value ? value->Find(name) : nullptr;
    if (!member || !member->AsInteger()) {
        return std::nullopt;
    }
    return *member->AsInteger();
}

// Sends through the run's client; the completion runs only while the game manager exists.
void Send(Link_Script& link, platform::HttpRequest request,
          std::function<void(Link_Script&, HttpResult)> then) {
    platform::HttpClient* http = link.Services().http;
    // Without a client the completion runs before Send returns, so callers must not count on it
    // coming later.
    if (!http) {
        HttpResult none;
        none.error = "this run has no network client";
        then(link, none);
        return;
    }
    // The completion holds a Ref, not the reference, because the manager may be destroyed while
    // the request is under way. In that case `then` is dropped and the caller's `done` is never
    // called.
    const engine::Ref<Link_Script> manager(&link);
    http->Send(std::move(request), [manager, then = std::move(then)](HttpResult result) {
        if (manager) {
            then(*manager, std::move(result));
        }
    });
}

}  // namespace

const CloudSaveClient::Outcome& CloudSaveClient::Last_Outcome() {
    return lastOutcome;
}

void CloudSaveClient::Note_Outcome(Outcome outcome) {
    lastOutcome = std::move(outcome);
}

// A state noted for another manager reads as None, so a new game manager does not inherit its
// predecessor's report.
CloudSaveClient::Report CloudSaveClient::Score_Report() const {
    return scoreReport.by.Get() == &link ? scoreReport.state : Report::None;
}

// Tells only whether this run has a client, not whether the service can be reached.
bool CloudSaveClient::Available() const {
    return link.Services().http != nullptr;
}

// A service on this same machine needs no network, so a loopback address counts as reachable even
// when the connection check says no. rfind with position 0 matches only at the start of the
// address.
bool CloudSaveClient::Reachable() const {
    const std::string& url = link.Services().serviceUrl;
    const bool loopback = url.rfind("http://127.", 0) == 0 || url.rfind("http://localhost", 0) == 0 ||
                          url.rfind("http://[::1]", 0) == 0 || url.rfind("https://127.", 0) == 0 ||
                          url.rfind("https://localhost", 0) == 0;
    return link.Network_Connect_Check() || loopback;
}

// A stored token is what counts as an account here; the service is not asked, so a token it no
// longer knows still gives true until a request is answered with 401.
bool CloudSaveClient::Has_Account() const {
    return !Store().Load_STRING_Data(Token_Key).empty();
}

// Reads User_ID at the time of the call: "abc" with the tail "/save" gives
// "/v1/accounts/abc/save". A path built before Link changes the id would name the old account.
std::string CloudSaveClient::Account_Path(std::string_view tail) const {
    return "/v1/accounts/" + link.User_ID + std::string(tail);
}

// The token is read when the request is built, so anything needing a fresh account must build its
// request after With_Account has reported. An unregistered device sends no Authorization header,
// as the registration itself does.
platform::HttpRequest CloudSaveClient::Request(std::string method, std::string path, std::string body) const {
    platform::HttpRequest request;
    request.method = std::move(method);
    request.url = link.Services().serviceUrl + path;
    request.body = std::move(body);
    request.contentType = "application/json";
    request.timeoutSeconds = Timeout_Seconds;
    const std::string token = Store().Load_STRING_Data(Token_Key);
    if (!token.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + token);
    }
    return request;
}

// Only builds the request; sending it is up to the caller. It differs from Request in carrying
// form fields instead of JSON, with the uuid under "idx", but identifies the device by the same
// token.
platform::HttpRequest CloudSaveClient::Gift_Request(const std::string& uuid,
                                                    const std::string& gameid) const {
    platform::HttpRequest request =
        platform::HttpRequest::Form(link.Services().serviceUrl + platform::ServiceConfig::GiftPath(),
                                    {{"idx", uuid}, {"gameid", gameid}}, Timeout_Seconds);
    const std::string token = Store().Load_STRING_Data(Token_Key);
    if (!token.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + token);
    }
    return request;
}

void CloudSaveClient::Ensure_Account(std::function<void(Outcome)> done) {
    With_Account([done = std::move(done)](Link_Script&, Outcome outcome) { done(std::move(outcome)); });
}

// Runs `then` once an account exists or could not be had, passing the manager along because this
// client object may be gone by that time. With a stored token, or without a user id, `then` runs
// before this method returns.
void CloudSaveClient::With_Account(std::function<void(Link_Script&, Outcome)> then) {
    if (Has_Account()) {
        then(link, {});
        return;
    }
    if (link.User_ID.empty()) {
        then(link, Failure(Problem::NoAccount, "this device has no user id yet"));
        return;
    }
    JsonValue body;
    body.Set("user_id", link.User_ID);
    Send(link, Request("POST", "/v1/accounts", body.Write()), [then](Link_Script& game, HttpResult result) {
        std::optional<JsonValue> answer;
        // Taken out before Judge, which would report 409 as a general Answer problem. The id is
        // already registered but this device lacks its token, so a transfer code is the way on.
        if (result.transportOk && result.status == 409) {
            then(game,
                 Failure(Problem::NoAccount,
                         "this user id has an account on the save service already; link this device with a "
                         "transfer code from the device that has it"));
            return;
        }
        Outcome outcome = Judge(result, answer);
        const std::optional<std::string> token = Text(answer, "token");
        // A success without a token is turned into a failure, because dereferencing the missing
        // token below would be undefined.
        if (outcome.Ok() && !token) {
            outcome = Failure(Problem::Answer, "the save service's answer is not one it would give");
        }
        if (outcome.Ok()) {
            Store().Save_Set_Data(Token_Key, *token);
            // A new account has no backup yet, so the first Save sends base_version 0.
            Store().Save_Set_Data(Save_Version_Key, std::int64_t{0});
            Store().Save_Data();
        }
        then(game, outcome);
    });
}

// Registers first if needed, then uploads the blob with the version this device last knew. The
// service can thereby tell a device that is behind from one building on the newest backup. `done`
// gets the registration's failure unchanged if there is no account.
void CloudSaveClient::Save(std::string blob, std::function<void(Outcome)> done) {
    With_Account([blob = std::move(blob), done = std::move(done)](Link_Script& game,
                                                                  Outcome registered) mutable {
        // The lambda is mutable because the blob is moved out of it further down; that is fine
        // only because With_Account calls it once.
        if (!registered.Ok()) {
            done(registered);
            return;
        }
        JsonValue body;
        body.Set("base_version", Store().Load_LONG_Data(Save_Version_Key));
        body.Set("blob", std::move(blob));
        // A new client is made from the manager handed in, since capturing `this` would leave a
        // dangling pointer if the original client ended before the registration did.
        const CloudSaveClient client(game);
        Send(game, client.Request("POST", client.Account_Path("/save"), body.Write()),
             [done](Link_Script&, HttpResult result) {
                 std::optional<JsonValue> answer;
                 // The stored version is left alone on a conflict, so repeating the save sends the
                 // same base_version again; Restored has to move it on first. A conflict answer
                 // without a version is reported as version 0.
                 if (result.transportOk && result.status == 409) {
                     answer = JsonValue::Parse(result.body);
                     const auto newer = Number(answer ? &*answer : nullptr, "version");
                     done(Failure(Problem::Stale, "the save service holds a newer backup (version " +
                                                      std::to_string(newer.value_or(0)) +
                                                      ") than this device's last one; restore it first"));
                     return;
                 }
                 Outcome outcome = Judge(result, answer);
                 const auto version = Number(answer ? &*answer : nullptr, "version");
                 if (outcome.Ok() && !version) {
                     outcome = Failure(Problem::Answer, "the save service's answer is not one it would give");
                 }
                 if (outcome.Ok()) {
                     // The service's number becomes the next base_version: if it answers 4, the
                     // following Save sends 4.
                     Store().Save_Set_Data(Save_Version_Key, *version);
                     Store().Save_Data();
                 }
                 done(outcome);
             });
    });
}

// Fetches the backup but changes nothing on the device, not even the stored version. The caller
// applies the blob and then calls Restored with `version`.
void CloudSaveClient::Load(std::function<void(Loaded)> done) {
    if (!Has_Account()) {
        // A device that never registered has nothing on the service.
        done({});
        return;
    }
    Send(link, Request("GET", Account_Path("/save"), ""), [done](Link_Script&, HttpResult result) {
        Loaded loaded;
        // No backup yet is not a failure: the result goes out as it was default-built, the same as
        // for a device without an account.
        if (result.transportOk && result.status == 404) {
            done(loaded);
            return;
        }
        std::optional<JsonValue> answer;
        loaded.outcome = Judge(result, answer);
        const auto version = Number(answer ? &*answer : nullptr, "version");
        const auto blob = Text(answer, "blob");
        // Both are required, since a blob without its version could not be followed by a Save that
        // builds on it.
        if (loaded.outcome.Ok() && (!version || !blob)) {
            loaded.outcome = Failure(Problem::Answer, "the save service's answer is not one it would give");
        }
        if (loaded.outcome.Ok()) {
            loaded.blob = *blob;
            loaded.version = *version;
        }
        done(loaded);
    });
}

// Call it after a loaded blob has been applied. With version 7 restored, the next Save sends
// base_version 7 and is no longer behind that backup. Calling it earlier would let a device
// overwrite a backup it never took over.
void CloudSaveClient::Restored(std::int64_t version) {
    Store().Save_Set_Data(Save_Version_Key, version);
    Store().Save_Data();
}

// Registers the device first if it has no account. The code is an empty string whenever the
// outcome is a failure.
void CloudSaveClient::Transfer_Code(std::function<void(Outcome, std::string)> done) {
    With_Account([done = std::move(done)](Link_Script& game, Outcome registered) {
        if (!registered.Ok()) {
            done(registered, {});
            return;
        }
        const CloudSaveClient client(game);
        Send(game, client.Request("POST", client.Account_Path("/transfer-code"), "{}"),
             [done](Link_Script&, HttpResult result) {
                 std::optional<JsonValue> answer;
                 Outcome outcome = Judge(result, answer);
                 const auto code = Text(answer, "code");
                 if (outcome.Ok() && !code) {
                     outcome = Failure(Problem::Answer, "the save service's answer is not one it would give");
                 }
                 done(outcome, outcome.Ok() ? *code : std::string());
             });
    });
}

// Joins this device to the account behind a transfer code, replacing any account it had. It does
// not go through With_Account, which would first register a new account for a device without one.
void CloudSaveClient::Link(std::string code, std::function<void(Outcome)> done) {
    JsonValue body;
    body.Set("code", std::move(code));
    platform::HttpRequest request = Request("POST", "/v1/transfer", body.Write());
    // Request adds the token of the account being left; the code alone identifies the account
    // here, so the header is dropped.
    request.headers.clear();
    Send(link, std::move(request), [done](Link_Script& game, HttpResult result) {
        if (result.transportOk && result.status == 404) {
            done(Failure(Problem::Refused,
                         "the save service knows no such code, or it was used or has expired"));
            return;
        }
        std::optional<JsonValue> answer;
        Outcome outcome = Judge(result, answer);
        const auto token = Text(answer, "token");
        const auto userId = Text(answer, "user_id");
        // An empty user id is refused too, because Account_Path would build paths without an
        // account in them.
        if (outcome.Ok() && (!token || !userId || userId->empty())) {
            outcome = Failure(Problem::Answer, "the save service's answer is not one it would give");
        }
        if (outcome.Ok()) {
            // The account's user id replaces this device's, so gifts and leaderboards follow it;
            // the next backup must build on the account's newest, so the version starts over.
            game.User_ID = *userId;
            // Token and user id have to change together: Request sends the one and Account_Path
            // the other, and a mixed pair would present one account's token on another account's
            // path.
            Store().Save_Set_Data(Token_Key, *token);
            Store().Save_Set_Data(Save_Version_Key, std::int64_t{0});
            game.Option_Data_Save();
        }
        done(outcome);
    });
}

// Moves the report from Sending to Taken or Refused. A failed registration counts as Refused as
// well, so the state does not stay at Sending when no scores were sent.
void CloudSaveClient::Report_Scores(std::vector<std::pair<std::string, std::int64_t>> scores,
                                    std::function<void(Outcome)> done) {
    Note_Report(link, Report::Sending);
    With_Account([scores = std::move(scores), done = std::move(done)](Link_Script& game, Outcome registered) {
        if (!registered.Ok()) {
            Note_Report(game, Report::Refused);
            done(registered);
            return;
        }
        JsonValue boards;
        for (const auto& [board, score] : scores) {
            boards.Set(board, score);
        }
        JsonValue body;
        body.Set("scores", std::move(boards));
        const CloudSaveClient client(game);
        Send(game, client.Request("POST", client.Account_Path("/scores"), body.Write()),
             [done](Link_Script& reported, HttpResult result) {
                 std::optional<JsonValue> answer;
                 Outcome outcome = Judge(result, answer);
                 // Noted before `done` runs, so that a caller asking Score_Report from inside it
                 // sees the final state.
                 Note_Report(reported, outcome.Ok() ? Report::Taken : Report::Refused);
                 done(std::move(outcome));
             });
    });
}

// Looking at a board does not register the device: without an account it fails at once, before
// this method returns.
void CloudSaveClient::Leaderboard(std::string board, std::function<void(Board)> done) {
    if (!Has_Account()) {
        done({Failure(Problem::NoAccount, "this device has no account on the save service yet"), {}, {}});
        return;
    }
    Send(link, Request("GET", Account_Path("/leaderboards/" + board), ""),
         [done](Link_Script&, HttpResult result) {
             Board shown;
             std::optional<JsonValue> answer;
             shown.outcome = Judge(result, answer);
             const JsonValue* top = answer ? answer->Find("top") : nullptr;
             if (shown.outcome.Ok() && (!top || !top->AsArray())) {
                 shown.outcome =
                     Failure(Problem::Answer, "the save service's answer is not one it would give");
             }
             if (!shown.outcome.Ok()) {
                 done(shown);
                 return;
             }
             // Gives nothing for a row lacking a text user id, a whole-number score or a rank, so
             // no half-filled entry is shown.
             const auto read = [](const JsonValue& row) -> std::optional<Score> {
                 const JsonValue* id = row.Find("user_id");
                 const auto score = Number(&row, "score");
                 const auto rank = Number(&row, "rank");
                 if (!id || !id->AsString() || !score || !rank) {
                     return std::nullopt;
                 }
                 return Score{*id->AsString(), *score, *rank};
             };
             // A bad row is left out and the rest kept in the order received. The ranks come from
             // the service, so a gap does not renumber the others.
             for (const JsonValue& row : *top->AsArray()) {
                 if (auto score = read(row)) {
                     shown.top.push_back(*score);
                 }
             }
             // The player's own row is optional; if it is absent or incomplete, `own` stays empty
             // and the board still succeeds.
             if (const JsonValue* own = answer->Find("own"); own && own->AsObject()) {
                 shown.own = read(*own);
             }
             done(shown);
         });
}
