// The data commands of hollowrush-tool: pack, unpack and check-data.
#include "DataCommands.h"

#include "DataCheck.h"
#include "DataPack.h"
#include "TableSource.h"
#include "common/ALLDATA_Schema.h"

#include <array>
#include <filesystem>

namespace tool {
namespace {

// Turns the arguments of pack, unpack and check-data into calls on the packing and checking code,
// and their results into text and an exit code. DataCommands ties each command name and its help
// line to a handler. The handlers share no state: each one parses its own arguments, does its work
// and reports. They return 2 for a wrong command line, 1 when the data or a file is at fault, and
// 0 otherwise.
constexpr std::array<std::string_view, 2> CheckOptions = {"--data", "--catalogue"};
constexpr std::array<std::string_view, 2> PackOptions = {"--data", "--out"};

// Walks the whole list without stopping, so the last match wins: ("--data", "a") followed by
// ("--data", "b") gives "b". The fallback is a copy, so overwriting it does not reach the caller.
std::string Option(const std::vector<std::pair<std::string, std::string>>& options, std::string_view name,
                   std::string fallback) {
    for (const auto& [key, value] : options) {
        if (key == name) {
            fallback = value;
        }
    }
    return fallback;
}

void PrintProblems(const std::vector<std::string>& problems, std::ostream& err) {
    for (const auto& problem : problems) {
        err << problem << "\n";
    }
}

}  // namespace

std::vector<ToolCommand> DataCommands() {
    return {
        {"pack", "pack [--data DIR] [--out ASSETS]   encrypt the rule tables and copy the language files",
         RunPack},
        {"unpack", "unpack FILE                        print a packed data file in its source form",
         RunUnpack},
        {"check-data",
         "check-data [--data DIR] [--catalogue FILE]   check the data sources against the data model and the "
         "text catalogue (docs/texts.md beside DIR)",
         RunCheckData},
    };
}

int RunPack(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> positional;
    if (!ParseOptions(args, PackOptions, options, positional, err) || !positional.empty()) {
        err << "usage: hollowrush-tool pack [--data DIR] [--out ASSETS]\n";
        return 2;
    }
    std::vector<std::string> problems;
    std::vector<std::string> missing;
    // Only problems make this false. Sources that are merely missing are printed as notes and
    // still leave the exit code at 0.
    const bool ok =
        PackData(Option(options, "--data", "data"), Option(options, "--out", "assets"), problems, missing);
    for (const auto& file : missing) {
        err << "note: " << file << " is missing, not packed\n";
    }
    PrintProblems(problems, err);
    return ok ? 0 : 1;
}

int RunUnpack(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: hollowrush-tool unpack FILE\n";
        return 2;
    }
    const std::filesystem::path file = args[0];
    auto packed = ReadTextFile(file);
    if (!packed) {
        err << file.string() << ": missing or unreadable\n";
        return 1;
    }
    std::string error;
    auto rows = UnpackTable(*packed, error);
    if (!rows) {
        err << file.string() << ": " << error << "\n";
        return 1;
    }
    TableSource source;
    source.rows = std::move(*rows);
    // The file name tells the table, and so the column names; "encry_" is the data-file prefix.
    std::string name = file.filename().string();
    // The prefix is six characters long, so "encry_abc" becomes "abc"; a name without it is looked
    // up unchanged.
    if (name.starts_with("encry_")) {
        name = name.substr(6);
    }
    if (const auto* schema = ALLDATA_Schema::Find(name)) {
        for (const auto& column : schema->Columns) {
            source.columns.push_back(column.Name);
        }
    } else {
        // Not a failure: the rows are still written, with an empty column list, and the exit code
        // stays 0.
        err << file.string() << ": not a known table name, the columns are left out\n";
    }
    out << WriteTableSource(source);
    return 0;
}

int RunCheckData(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> positional;
    if (!ParseOptions(args, CheckOptions, options, positional, err) || !positional.empty()) {
        err << "usage: hollowrush-tool check-data [--data DIR] [--catalogue FILE]\n";
        return 2;
    }
    // An empty value counts as not given: CheckData then receives nullopt and looks for the
    // catalogue itself.
    const std::string catalogue = Option(options, "--catalogue", "");
    const auto problems =
        CheckData(Option(options, "--data", "data"),
                  catalogue.empty() ? std::nullopt : std::optional<std::filesystem::path>(catalogue));
    // The problem lines are this command's result, so they go to out; the count goes to err and
    // stays out of redirected output.
    for (const auto& problem : problems) {
        out << problem << "\n";
    }
    if (!problems.empty()) {
        err << problems.size() << " problem(s) found\n";
        return 1;
    }
    return 0;
}

}  // namespace tool
