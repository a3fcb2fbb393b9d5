// Analytics events as log lines until the analytics layer takes them.
#include "gameplay/AnalyticsLog.h"

#include "engine/core/Log.h"

#include <string>

// Joins the event name and its parameter names with single spaces into one info line, so event E
// with parameter A reads "Analytics_LogEvent E A".
void AnalyticsLog::LogEvent(std::string_view Event_Name, std::string_view Parameter_Name) {
    std::string line = "Analytics_LogEvent ";
    line.append(Event_Name).append(" ").append(Parameter_Name);
    engine::Log::Info(line);
}

// All three names are written even when empty, so the number of separators stays the same.
void AnalyticsLog::LogEvent(std::string_view Event_Name, std::string_view Parameter_Name_1,
                            std::string_view Parameter_Name_2, std::string_view Parameter_Name_3) {
    std::string line = "Analytics_LogEvent ";
    line.append(Event_Name)
        .append(" ")
        .append(Parameter_Name_1)
        .append(" ")
        .append(Parameter_Name_2)
        .append(" ")
        .append(Parameter_Name_3);
    engine::Log::Info(line);
}
