// Our analytics service: every event one JSON line in a log file a developer can read.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class MainThreadQueue;
}

namespace platform {

class Clock;

// No analytics SDK exists on the desktop, so events go to a file beside the preference store,
// one line each, appended and flushed at once:
//   {"time":"2026-12-31T19:20:05Z","event":"stage_clear","parameters":{"1_3":1}}
// Every parameter carries the value 1, as the game sends them. The dependency check reports
// "Available" when the file can be opened for appending, else why not.
class AnalyticsFile {
public:
    AnalyticsFile(std::string path, const Clock& clock, engine::MainThreadQueue& queue);

    const std::string& Path() const { return path; }
    // done gets "Available" or the reason the service cannot be used, in the next frame.
    void CheckAndFixDependencies(std::function<void(std::string status)> done);
    // Throws std::runtime_error when the line cannot be written.
    void LogEvent(const std::string& name, const std::vector<std::string>& parameters);

    // The line an event is written as.
    static std::string Line(const std::string& time, const std::string& name,
                            const std::vector<std::string>& parameters);

private:
    std::string path;
    const Clock& clock;
    engine::MainThreadQueue& queue;
};

}  // namespace platform
