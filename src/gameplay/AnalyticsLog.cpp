// The stage's analytics events, handed to the game manager's analytics layer.
#include "gameplay/AnalyticsLog.h"

#include "common/Link_Script.h"

void AnalyticsLog::LogEvent(std::string_view Event_Name, std::string_view Parameter_Name) {
    Link_Script::i().Analytics_LogEvent(Event_Name, Parameter_Name);
}

void AnalyticsLog::LogEvent(std::string_view Event_Name, std::string_view Parameter_Name_1,
                            std::string_view Parameter_Name_2, std::string_view Parameter_Name_3) {
    Link_Script::i().Analytics_LogEvent(Event_Name, Parameter_Name_1, Parameter_Name_2, Parameter_Name_3);
}
