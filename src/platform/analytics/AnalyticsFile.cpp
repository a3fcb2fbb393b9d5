// Our analytics service: every event one JSON line in a log file a developer can read.
#include "platform/analytics/AnalyticsFile.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTicks.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Turns each event into one JSON line and appends it to the file at path. LogEvent reads the clock
// as UTC ticks, formats them here to whole seconds, has Line build the text, and opens and closes
// the file within the call, so no handle is kept between events. CheckAndFixDependencies tries the
// same append open but posts the outcome to the queue instead of throwing. Ticks outside years
// 1-9999 give an empty time, and the event is still written.
std::string UtcText(std::int64_t ticks) {
    const std::optional<LocalDateTime> utc = UtcTicksToLocal(ticks, 0);
    if (!utc) {
        return "";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc->year, utc->month, utc->day,
                  utc->hour, utc->minute, utc->second);
    return text;
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::string path, const Clock& clock, engine::MainThreadQueue& queue)
    : path(std::move(path)), clock(clock), queue(queue) {}

void AnalyticsFile::CheckAndFixDependencies(std::function<void(std::string)> done) {
    std::string status = "Available";
    // Append mode creates a missing file and leaves existing events alone, so a successful check
    // can leave an empty file behind.
    if (std::FILE* file = std::fopen(path.c_str(), "a")) {
        std::fclose(file);
    } else {
        status = "UnavailableOther: " + path + ": " + std::strerror(errno);
    }
    queue.Post([status = std::move(status), done = std::move(done)] { done(status); });
}

std::string AnalyticsFile::Line(const std::string& time, const std::string& name,
                                const std::vector<std::string>& parameters) {
    // The ordered type keeps insertion order; plain json would sort the keys and put time last.
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = name;
    // Set up front so that an event without parameters still gets {}.
    line["parameters"] = nlohmann::ordered_json::object();
    for (const std::string& parameter : parameters) {
        // A repeated name lands on the same key, so {"a", "a"} gives {"a":1}.
        line["parameters"][parameter] = 1;
    }
    // Replacement characters for bad UTF-8, so a damaged name cannot stop the line being written.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsFile::LogEvent(const std::string& name, const std::vector<std::string>& parameters) {
    const std::string line = Line(UtcText(clock.UtcTicksNow()), name, parameters) + "\n";
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        throw std::runtime_error(path + ": " + std::strerror(errno));
    }
    // Output is buffered, so a full disk may show only when fclose flushes; both results count,
    // and the file is closed even after a short write.
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        throw std::runtime_error(path + ": the event could not be written");
    }
}

}  // namespace platform
