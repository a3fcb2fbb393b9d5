// Process-wide logging with the development/release switch.
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Analytics readiness may report from another thread, so the log is the one place with a lock.
std::mutex mutex;
// Guarded by the mutex; while empty, lines go to stderr.
Log::Sink sink;
std::atomic<bool> development{true};
std::atomic<bool> debug{false};
std::atomic<int> errorCount{0};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[D] ";
        case LogLevel::Info:
            return "[I] ";
        case LogLevel::Warning:
            return "[W] ";
        case LogLevel::Error:
            return "[E] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        // Errors are counted and pass whatever the switches say. With development off, a Debug
        // line is dropped even when debug is on.
        ++errorCount;
    } else if (!development || (level == LogLevel::Debug && !debug)) {
        return;
    }
    // Held while the sink runs, so a sink must not log or replace the sink itself: the mutex is
    // not recursive.
    std::lock_guard lock(mutex);
    if (sink) {
        sink(level, line);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::SetDevelopment(bool on) {
    development = on;
}
bool Log::IsDevelopment() {
    return development;
}

void Log::SetDebug(bool on) {
    debug = on;
}
bool Log::IsDebug() {
    return debug;
}

Log::Sink Log::SetSink(Sink next) {
    std::lock_guard lock(mutex);
    Sink old = std::move(sink);
    sink = std::move(next);
    return old;
}

int Log::ErrorCount() {
    return errorCount;
}

LogCapture::LogCapture() {
    // The sink keeps a pointer to this capture, so nested captures must end in reverse order for
    // each to restore the right predecessor.
    previous = Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            ++errors;
        }
        text += Prefix(level);
        text += line;
        text += '\n';
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

}  // namespace engine
