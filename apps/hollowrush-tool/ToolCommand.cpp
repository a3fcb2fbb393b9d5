// Option parsing shared by the hollowrush-tool subcommands.
#include "ToolCommand.h"

#include <algorithm>

namespace tool {

// Walks the arguments once, left to right, and stops at the first bad option, so both output lists
// may be partly filled when it returns false. A single dash does not mark an option, so -5 is a
// positional.
bool ParseOptions(std::span<const std::string> args, std::span<const std::string_view> names,
                  std::vector<std::pair<std::string, std::string>>& options,
                  std::vector<std::string>& positional, std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            positional.push_back(arg);
            continue;
        }
        if (std::find(names.begin(), names.end(), arg) == names.end()) {
            err << "unknown option " << arg << "\n";
            return false;
        }
        if (i + 1 >= args.size()) {
            err << "option " << arg << " needs a value\n";
            return false;
        }
        // The value is taken whatever it looks like, even if it starts with "--".
        options.emplace_back(arg, args[++i]);
    }
    return true;
}

}  // namespace tool
