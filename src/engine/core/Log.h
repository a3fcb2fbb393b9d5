// Process-wide logging with the development/release switch.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Diagnostic lines (Debug, Info, Warning) are written only while development logging is on; error
// lines are always written. Debug lines, the ones that would come every frame or every shot, also
// need debug logging, which is off by default. A sink replaces the default stderr output, which
// tests use to capture.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    static void SetDevelopment(bool on);
    static bool IsDevelopment();
    static void SetDebug(bool on);
    static bool IsDebug();

    // Returns the sink that was installed before, so a caller can restore it.
    static Sink SetSink(Sink sink);
    static int ErrorCount();
};

// Captures every line written while it lives (whatever the development switch says, errors and
// the lines the switch lets through), then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text; }
    bool Contains(std::string_view fragment) const { return text.find(fragment) != std::string::npos; }
    int Errors() const { return errors; }

private:
    Log::Sink previous;
    std::string text;
    int errors = 0;
};

}  // namespace engine
