// A small JSON value (null, bool, 64-bit integer, double, string, array, object) with a parser and a
// writer, so code above the platform never includes the JSON library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Double, String, Array, Object };
    using Array = std::vector<JsonValue>;
    // Members keep their document order, which the writer reproduces.
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    // Deeper documents are refused instead of risking the stack on hostile input.
    static constexpr int MaxDepth = 256;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : data(value) {}
    JsonValue(int value) : data(static_cast<std::int64_t>(value)) {}
    JsonValue(std::int64_t value) : data(value) {}
    JsonValue(double value) : data(value) {}
    JsonValue(std::string value) : data(std::move(value)) {}
    JsonValue(std::string_view value) : data(std::string(value)) {}
    JsonValue(const char* value) : data(std::string(value)) {}
    JsonValue(Array value) : data(std::move(value)) {}
    JsonValue(Object value) : data(std::move(value)) {}

    // Nothing when the text is not one complete JSON document. Integers that fit in 64 bits stay
    // integers; numbers with a fraction or an exponent, and integers too large, become doubles.
    static std::optional<JsonValue> Parse(std::string_view text);

    // Compact text. Strings that are not valid UTF-8 have the bad bytes replaced by U+FFFD.
    std::string Write() const;

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Double; }

    // Each accessor gives the stored value, or null when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&data); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&data); }
    const double* AsDouble() const { return std::get_if<double>(&data); }
    const std::string* AsString() const { return std::get_if<std::string>(&data); }
    const Array* AsArray() const { return std::get_if<Array>(&data); }
    Array* AsArray() { return std::get_if<Array>(&data); }
    const Object* AsObject() const { return std::get_if<Object>(&data); }
    Object* AsObject() { return std::get_if<Object>(&data); }

    // The first member of that name, or null (also when this is not an object).
    const JsonValue* Find(std::string_view name) const;
    // Replaces the member of that name or appends it; turns a non-object into an empty object first.
    void Set(std::string name, JsonValue value);

    bool operator==(const JsonValue& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data;
};

}  // namespace platform
