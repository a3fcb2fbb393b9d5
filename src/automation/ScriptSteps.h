// The step kinds of an automation script: their fields and what each does through the driver.
#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "platform/json/JsonValue.h"

namespace automation {

class Driver;

// Count: a whole number from 0 that fits an int (frames, fingers, time-outs).
enum class FieldType { String, Number, Integer, Count };

struct StepField {
    std::string_view name;
    FieldType type;
    bool required = true;
};

struct StepKind {
    std::string_view name;
    std::vector<StepField> fields;
    std::function<void(Driver&, const platform::JsonValue&, std::ostream&)> run;
};

// The step of that name, or null.
const StepKind* FindStepKind(std::string_view name);
// "press, release, tap, ..." for the error of an unknown step.
std::string_view StepKindNames();

}  // namespace automation
