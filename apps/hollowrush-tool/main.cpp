// hollowrush-tool: data packing and checking, baking sprites and sounds, preference and backup commands.
#include "BackupCommands.h"
#include "BakeCommands.h"
#include "CloudCommands.h"
#include "DataCommands.h"
#include "PrefsCommands.h"
#include "ToolCommand.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Every command group contributes its commands here; a command is chosen by its leading words.
std::vector<tool::ToolCommand> AllCommands() {
    std::vector<tool::ToolCommand> commands;
    for (const auto& group : {tool::DataCommands(), tool::BakeCommands(), tool::PrefsCommands(),
                              tool::BackupCommands(), tool::CloudCommands()}) {
        commands.insert(commands.end(), group.begin(), group.end());
    }
    return commands;
}

// Names separate their words by single spaces, so "prefs dump" has one space and counts as 2.
std::size_t WordCount(std::string_view name) {
    return static_cast<std::size_t>(std::count(name.begin(), name.end(), ' ')) + 1;
}

bool Matches(std::string_view name, const std::vector<std::string>& args) {
    std::string joined;
    const std::size_t words = WordCount(name);
    // This guards the indexing below: "prefs" alone cannot match "prefs dump", and neither can the
    // two words quoted as one argument.
    if (args.size() < words) {
        return false;
    }
    for (std::size_t i = 0; i < words; ++i) {
        joined += (i == 0 ? "" : " ") + args[i];
    }
    return joined == name;
}

void PrintUsage(const std::vector<tool::ToolCommand>& commands, std::ostream& out) {
    out << "usage: hollowrush-tool COMMAND [ARGS]\n";
    for (const auto& command : commands) {
        out << "  " << command.usage << "\n";
    }
}

// Options given before the command ("--prefs p.db prefs dump") are handed to it after its own
// arguments, where every command reads them. Each option here takes a value.
std::vector<std::string> CommandFirst(std::vector<std::string> args) {
    std::size_t leading = 0;
    while (leading + 1 < args.size() && args[leading].starts_with("--") && args[leading] != "--help") {
        leading += 2;
    }
    std::vector<std::string> ordered(args.begin() + static_cast<std::ptrdiff_t>(leading), args.end());
    ordered.insert(ordered.end(), args.begin(), args.begin() + static_cast<std::ptrdiff_t>(leading));
    return ordered;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = CommandFirst(std::vector<std::string>(argv + 1, argv + argc));
    const auto commands = AllCommands();
    for (const auto& command : commands) {
        if (Matches(command.name, args)) {
            const std::size_t words = WordCount(command.name);
            return command.run(std::span(args).subspan(words), std::cout, std::cerr);
        }
    }
    const bool help = !args.empty() && (args[0] == "--help" || args[0] == "help");
    if (!help && !args.empty() && !args[0].starts_with("--")) {
        std::cerr << "unknown command \"" << args[0] << "\"\n";
    }
    PrintUsage(commands, help ? std::cout : std::cerr);
    return help ? 0 : 2;
}
