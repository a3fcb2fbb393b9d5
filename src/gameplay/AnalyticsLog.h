// The analytics events of the stage, sent through the game manager's analytics layer.
#pragma once

#include <string_view>

// Forwards to Link_Script::Analytics_LogEvent, which writes the line "Analytics_LogEvent <event>"
// followed by each parameter name and sends the event (every parameter with the value 1, so the
// names carry the information).
class AnalyticsLog {
public:
    static void LogEvent(std::string_view Event_Name, std::string_view Parameter_Name);
    static void LogEvent(std::string_view Event_Name, std::string_view Parameter_Name_1,
                         std::string_view Parameter_Name_2, std::string_view Parameter_Name_3);
};
