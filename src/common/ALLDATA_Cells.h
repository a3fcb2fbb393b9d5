// Conversion of one data-file cell to the int, float or string a rule table field holds.
#pragma once

#include "platform/json/JsonValue.h"

#include <optional>
#include <string>

// Each conversion returns nothing for a cell that has no value of that kind (a list, an object, a
// boolean, text that is not a number, a number out of range): the data model has no such cells.
class ALLDATA_Cells {
public:
    // Integers keep their value, fractions go to the nearest integer with halves to the even
    // neighbour (2.5 -> 2, 3.5 -> 4), numeric strings are parsed the same way, null gives 0.
    static std::optional<int> ToInt(const platform::JsonValue& cell);
    static std::optional<float> ToFloat(const platform::JsonValue& cell);
    // Strings as they are, numbers as their shortest decimal text, null as "".
    static std::optional<std::string> ToString(const platform::JsonValue& cell);
};
