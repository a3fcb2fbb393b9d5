// Runs a JSON-lines automation script through the driver: one step per line.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace automation {

class Driver;

struct ScriptResult {
    bool ok = true;
    // The one line a failed run prints: step number, what was expected, what was found.
    std::string failure;
};

// The whole script is checked before the first step runs, so a typo on line 40 fails at once and
// not after a minute of play. Dumps and other output go to out. docs/automation.md lists the steps.
class ScriptRunner {
public:
    static ScriptResult Run(Driver& driver, std::string_view script, std::ostream& out);
    static ScriptResult RunFile(Driver& driver, const std::string& path, std::ostream& out);
};

}  // namespace automation
