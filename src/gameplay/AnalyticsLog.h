// The analytics events of the stage, written to the log in the form the analytics layer sends them.
#pragma once

#include <string_view>

// Until the analytics layer exists the events are log lines: "Analytics_LogEvent <event>" followed
// by each parameter name (every parameter is sent with the value 1, so the names carry the
// information). Once the game manager offers Analytics_LogEvent these forward to it.
class AnalyticsLog {
public:
    static void LogEvent(std::string_view Event_Name, std::string_view Parameter_Name);
    static void LogEvent(std::string_view Event_Name, std::string_view Parameter_Name_1,
                         std::string_view Parameter_Name_2, std::string_view Parameter_Name_3);
};
