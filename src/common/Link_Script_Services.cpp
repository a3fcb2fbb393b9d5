// The game manager's game-service and analytics operations.
#include "common/Link_Script.h"

#include "common/CloudSaveClient.h"
#include "common/GAME_SERVICE.h"
#include "common/GAME_SERVICE_IDS.h"
#include "common/Link_Script_Backup.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/analytics/AnalyticsFile.h"

#include <exception>
#include <string>
#include <vector>

namespace {

// Sends scores, achievements and analytics events to outside services. The two Service_ methods
// sign in first when needed, then report and open the matching screen; a sign-in may fail, so the
// senders check Authenticated again before opening anything. Analytics has its own order:
// Analytics_Init must have run and its check must have answered "Available" before events go out,
// and Analytics_Available_Check carries that answer to Analytics_Send. Replies can arrive late, so
// callbacks that need the manager hold a Ref to it and do nothing once it is gone.
void Log_Report(const char* what, std::string_view id, bool succeeded) {
    engine::Log::Info(std::string(what) + " " + std::string(id) +
                      (succeeded ? " reported" : " not reported"));
}

}  // namespace

void Link_Script::Service_Login(std::function<void()> Callback) {
    Link_Script_Backup(*this).Service_Login(std::move(Callback));
}

void Link_Script::Service_Leaderboard_Record() {
    if (GAME_SERVICE::Authenticated()) {
        Leaderboard_Send_Record();
        return;
    }
    // The callback may run after this manager is destroyed, so it captures a Ref and looks the
    // object up again instead of capturing this.
    const engine::Ref<Link_Script> self(this);
    Service_Login([self] {
        if (Link_Script* live = self.Get()) {
            live->Leaderboard_Send_Record();
        }
    });
}

void Link_Script::Leaderboard_Send_Record() {
    // Scores are matched to the ids in GAME_SERVICE_IDS::Leaderboards by position. The loops below
    // take their bound from that table, so a board added there needs its score added here at the
    // same position.
    const std::int64_t scores[] = {Last_Open_Stage, Survival_Score_MAX, User_Level};
    for (size_t board = 0; board < GAME_SERVICE_IDS::Leaderboards.size(); ++board) {
        const std::string_view id = GAME_SERVICE_IDS::Leaderboards[board];
        // The callback keeps only a view of the id, so the text in the table has to outlive the
        // reply.
        GAME_SERVICE::ReportLeaderboard(id, scores[board],
                                        [id](bool succeeded) { Log_Report("leaderboard", id, succeeded); });
    }
    if (!GAME_SERVICE::Authenticated()) {
        // A sign-in that failed reports nothing anywhere and opens no screen.
        return;
    }
    // The same three scores go to the save service's shared leaderboards when it can be reached;
    // the screen opens at once and asks for the shared boards once the service has taken them.
    if (CloudSaveClient cloud(*this); cloud.Available() && cloud.Reachable()) {
        std::vector<std::pair<std::string, std::int64_t>> shared;
        for (size_t board = 0; board < GAME_SERVICE_IDS::Leaderboards.size(); ++board) {
            shared.emplace_back(std::string(GAME_SERVICE_IDS::Leaderboards[board]), scores[board]);
        }
        // The empty handler ignores the outcome, so a shared report that fails does not hold back
        // the screen.
        cloud.Report_Scores(std::move(shared), [](CloudSaveClient::Outcome) {});
    }
    GAME_SERVICE::ShowLeaderboardUI();
}

void Link_Script::Service_Achievement_Record() {
    if (GAME_SERVICE::Authenticated()) {
        Achievement_ALL_Record();
        return;
    }
    const engine::Ref<Link_Script> self(this);
    Service_Login([self] {
        if (Link_Script* live = self.Get()) {
            live->Achievement_ALL_Record();
        }
    });
}

// Goes through the whole table even when not signed in, because Achievement_Send_Record also feeds
// the sendAchievement hook, which does not depend on the sign-in. Only the screen does.
void Link_Script::Achievement_ALL_Record() {
    for (int index = 0; index < static_cast<int>(GAME_SERVICE_IDS::Achievements.size()); ++index) {
        Achievement_Send_Record(index);
    }
    if (GAME_SERVICE::Authenticated()) {
        GAME_SERVICE::ShowAchievementsUI();
    }
}

void Link_Script::Achievement_Send_Record(int Achivment_Index) {
    // The hook is called before the sign-in and range checks, so it receives the index as given,
    // even one outside the table.
    if (services.sendAchievement) {
        services.sendAchievement(Achivment_Index);
    }
    if (!GAME_SERVICE::Authenticated() || Achivment_Index < 0 ||
        Achivment_Index >= static_cast<int>(GAME_SERVICE_IDS::Achievements.size())) {
        return;
    }
    // Progress is a percentage: a count of 3 with a maximum of 12 gives 25. The cast comes before
    // the division so that whole-number counts keep their fraction. Both count arrays need an
    // entry for each achievement id, and a maximum must not be 0.
    const float progress = static_cast<float>(Achievement_Count[Achivment_Index]) /
                           Achievement_Count_MAX[Achivment_Index] * 100.0f;
    const std::string_view id = GAME_SERVICE_IDS::Achievements[Achivment_Index];
    GAME_SERVICE::IncrementAchievement(id, progress,
                                       [id](bool succeeded) { Log_Report("achievement", id, succeeded); });
}

void Link_Script::Analytics_Init() {
    // Without a network the method leaves before touching the flag, so an earlier "Available"
    // stays in force.
    if (!Network_Connect_Check()) {
        return;
    }
    // Cleared before the check starts: events sent while the answer is pending are logged and
    // dropped. Only the exact status "Available" turns it on.
    Analytics_Available_Check = false;
    // A run made without the service (a replay, a store in memory) sends nothing, by design.
    if (services.analytics == nullptr) {
        return;
    }
    const engine::Ref<Link_Script> self(this);
    services.analytics->CheckAndFixDependencies([self](const std::string& status) {
        Link_Script* live = self.Get();
        if (live == nullptr) {
            return;
        }
        live->Analytics_Available_Check = status == "Available";
        if (!live->Analytics_Available_Check) {
            engine::Log::Error("analytics: could not resolve all dependencies: " + status);
        }
    });
}

// Both overloads copy their names into one list for Analytics_Send; an event carries parameter
// names without values.
void Link_Script::Analytics_LogEvent(std::string_view Event_Name, std::string_view Parameter_Name) {
    Analytics_Send(Event_Name, {std::string(Parameter_Name)});
}

void Link_Script::Analytics_LogEvent(std::string_view Event_Name, std::string_view Parameter_Name_1,
                                     std::string_view Parameter_Name_2, std::string_view Parameter_Name_3) {
    Analytics_Send(Event_Name, {std::string(Parameter_Name_1), std::string(Parameter_Name_2),
                                std::string(Parameter_Name_3)});
}

void Link_Script::Analytics_Send(std::string_view Event_Name,
                                 const std::vector<std::string>& Parameter_Names) {
    // What the game asked to send, whether or not it can be sent.
    std::string line = "Analytics_LogEvent " + std::string(Event_Name);
    for (const std::string& name : Parameter_Names) {
        line += " " + name;
    }
    engine::Log::Info(line);
    // Being offline or having no service ends the call quietly, while a service that is not ready
    // is logged as an error.
    if (!Network_Connect_Check() || services.analytics == nullptr) {
        return;
    }
    if (!Analytics_Available_Check) {
        engine::Log::Error("analytics: not ready; \"" + std::string(Event_Name) + "\" is dropped");
        return;
    }
    // A failed event is logged and goes no further, so an exception derived from std::exception
    // does not reach the game code that raised the event.
    try {
        services.analytics->LogEvent(std::string(Event_Name), Parameter_Names);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("analytics: \"") + std::string(Event_Name) +
                           "\" not sent: " + error.what());
    }
}
