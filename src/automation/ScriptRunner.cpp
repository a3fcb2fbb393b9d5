// Runs a JSON-lines automation script through the driver: one step per line.
#include "automation/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "automation/Driver.h"
#include "automation/ScriptSteps.h"

namespace automation {
namespace {

// Runs a script in two passes. The first turns lines into ParsedStep records, checking the JSON,
// the step name and the fields against the matching StepKind; the second calls those kinds' run
// functions on the driver in script order. A mistake in the last line is therefore reported before
// the first step has run. Both passes stop at the first problem and return it as a failed
// ScriptResult. RunFile reads a file into memory and hands its text to Run.
struct ParsedStep {
    int number = 0;
    int line = 0;
    const StepKind* kind = nullptr;
    platform::JsonValue fields;
};

std::string_view TypeName(FieldType type) {
    switch (type) {
        case FieldType::String:
            return "a string";
        case FieldType::Number:
            return "a number";
        case FieldType::Integer:
            return "an integer";
        case FieldType::Count:
            return "a whole number from 0";
    }
    return "a value";
}

bool HasType(const platform::JsonValue& value, FieldType type) {
    switch (type) {
        case FieldType::String:
            return value.AsString() != nullptr;
        case FieldType::Number:
            return value.IsNumber();
        case FieldType::Integer:
            return value.AsInteger() != nullptr;
        case FieldType::Count:
            // The upper bound keeps a Count within the range of int: 0 and 2147483647 pass, -1 and
            // 2147483648 do not.
            return value.AsInteger() != nullptr && *value.AsInteger() >= 0 &&
                   *value.AsInteger() <= std::numeric_limits<int>::max();
    }
    return false;
}

// Nothing when the line is well formed; otherwise why it is not.
std::optional<std::string> Check(const platform::JsonValue& fields, const StepKind& kind) {
    for (const StepField& field : kind.fields) {
        const platform::JsonValue* value = fields.Find(field.name);
        // An absent optional field is fine, but one that is present must still have the right
        // type.
        if (value == nullptr) {
            if (field.required) {
                return "needs \"" + std::string(field.name) + "\"";
            }
            continue;
        }
        if (!HasType(*value, field.type)) {
            return "\"" + std::string(field.name) + "\" must be " + std::string(TypeName(field.type));
        }
    }
    // The first loop sees only the fields the step knows. This one goes over what the line holds,
    // so a misspelt optional field is an error instead of being ignored. AsObject() may be
    // dereferenced because Run has already turned away lines that are not objects.
    for (const auto& [name, value] : *fields.AsObject()) {
        bool known = name == "do";
        for (const StepField& field : kind.fields) {
            known = known || field.name == name;
        }
        if (!known) {
            return "has no field \"" + name + "\"";
        }
    }
    return std::nullopt;
}

ScriptResult Failed(std::string line) {
    return {false, std::move(line)};
}

}  // namespace

ScriptResult ScriptRunner::Run(Driver& driver, std::string_view script, std::ostream& out) {
    std::vector<ParsedStep> steps;
    std::istringstream lines{std::string(script)};
    std::string text;
    // The count goes up in the loop header, so skipped lines count too and the reported numbers
    // match the file.
    for (int lineNumber = 1; std::getline(lines, text); ++lineNumber) {
        // Including \r makes an empty line with Windows line endings count as blank.
        const auto start = text.find_first_not_of(" \t\r");
        if (start == std::string::npos || text[start] == '#') {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        auto parsed = platform::JsonValue::Parse(text);
        if (!parsed || parsed->AsObject() == nullptr) {
            return Failed(where + "not a JSON object");
        }
        const platform::JsonValue* name = parsed->Find("do");
        if (name == nullptr || name->AsString() == nullptr) {
            return Failed(where + "a step needs \"do\" with the step's name");
        }
        const StepKind* kind = FindStepKind(*name->AsString());
        if (kind == nullptr) {
            return Failed(where + "unknown step \"" + *name->AsString() +
                          "\" (steps: " + std::string(StepKindNames()) + ")");
        }
        if (auto problem = Check(*parsed, *kind)) {
            return Failed(where + "step \"" + *name->AsString() + "\" " + *problem);
        }
        steps.push_back({static_cast<int>(steps.size()) + 1, lineNumber, kind, std::move(*parsed)});
    }
    for (const ParsedStep& step : steps) {
        try {
            step.kind->run(driver, step.fields, out);
        } catch (const DriverError& error) {
            return Failed("step " + std::to_string(step.number) + " (line " + std::to_string(step.line) +
                          ", " + std::string(step.kind->name) + "): " + error.what());
        }
    }
    return {};
}

ScriptResult ScriptRunner::RunFile(Driver& driver, const std::string& path, std::ostream& out) {
    // A directory opens as a stream on Linux and reads as nothing: an empty script that passes.
    std::error_code ignored;
    // The error_code overload does not throw; a missing path gives false here and is reported by
    // the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        return Failed("script \"" + path + "\" is a directory, not a script file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Failed("script \"" + path + "\" cannot be read");
    }
    std::stringstream text;
    text << file.rdbuf();
    return Run(driver, text.str(), out);
}

}  // namespace automation
