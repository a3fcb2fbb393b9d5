// One subcommand of hollowrush-tool: its words, a usage line and the function that runs it.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

struct ToolCommand {
    // The words that select it ("pack", or "prefs dump" for a grouped command).
    std::string_view name;
    std::string_view usage;
    // Gets the arguments after the command's words; returns the process exit code.
    int (*run)(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};

// Splits "--name value" options from positional arguments. Returns false (after writing why to
// err) for an unknown option or one without its value.
bool ParseOptions(std::span<const std::string> args, std::span<const std::string_view> names,
                  std::vector<std::pair<std::string, std::string>>& options,
                  std::vector<std::string>& positional, std::ostream& err);

}  // namespace tool
