// The platform services and outside hooks the game manager and the store wrapper are given.
#pragma once

#include <functional>
#include <string>

namespace platform {
class Clock;
class Device;
class AnalyticsFile;
class HttpClient;
class PreferenceStore;
}  // namespace platform

// Passed in at start-up (the game, the tool) or per test; nothing here is looked up globally. The
// hooks stand for modules that are built separately (sound manager, consent manager, game
// services): an empty hook means the module is absent and the call does nothing.
struct GameServices {
    platform::PreferenceStore* prefs = nullptr;
    const platform::Clock* clock = nullptr;
    platform::Device* device = nullptr;
    // Requests to the save service and the gift endpoint; null in runs without a network client.
    platform::HttpClient* http = nullptr;
    // scheme://host:port of the save service (config/service.json, or --service for a run).
    std::string serviceUrl;
    // Where analytics events go; null in runs without one (events are then dropped).
    platform::AnalyticsFile* analytics = nullptr;

    // The sound manager's effect and music volumes (0 to 1).
    std::function<void(float)> setEffectVolume;
    std::function<void(float)> setMusicVolume;
    // The sound manager stops its looping source (a scene change away from the main menu).
    std::function<void()> stopLoopingAudio;
    // True when the consent manager already reports a player in a consent region.
    std::function<bool()> inConsentRegion;
    // Sends one achievement's progress to game services (Achievement_Send_Record).
    std::function<void(int)> sendAchievement;
    // Game services show the survival leaderboard (Service_Leaderboard_Record).
    std::function<void()> showLeaderboard;
    // The analytics service starts (Analytics_Init).
    std::function<void()> initAnalytics;
};
