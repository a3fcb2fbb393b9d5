// A small JSON value with a parser and a writer over nlohmann/json.
#include "platform/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace platform {
namespace {

// Builds JsonValue directly from parse events, so no intermediate library tree is made and the
// nesting depth is bounded before anything recursive touches the document.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Filled by Add when a value is finished and no container is open, which makes it the root of
    // the document.
    std::optional<JsonValue> result;

    bool null() override { return Add(JsonValue()); }
    bool boolean(bool value) override { return Add(JsonValue(value)); }
    bool number_integer(number_integer_t value) override {
        return Add(JsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override {
        // Above 9223372036854775807 the cast to a signed integer would not keep the value, so it
        // becomes a double and may lose low digits: 18446744073709551615 is stored as
        // 18446744073709551616.0.
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Add(JsonValue(static_cast<double>(value)));
        }
        return Add(JsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(JsonValue(value)); }
    bool string(string_t& value) override { return Add(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(JsonValue(JsonValue::Object{})); }
    // The name arrives before its value, so it waits in pendingKey until Add stores it or Open
    // puts it aside.
    bool key(string_t& name) override {
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue(JsonValue::Array{})); }
    bool end_array() override { return Close(); }

    // Returning false makes sax_parse report failure instead of throwing, which Parse turns into
    // nullopt.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Open containers; each object remembers the member name it will be stored under.
    std::vector<std::pair<std::string, JsonValue>> stack;
    // Name for the next object member; it is empty while array elements or the root are being
    // read.
    std::string pendingKey;

    bool Open(JsonValue container) {
        // Checked before the push, so 256 nested containers are accepted and the 257th ends the
        // parse.
        if (stack.size() >= static_cast<std::size_t>(JsonValue::MaxDepth)) {
            return false;
        }
        stack.emplace_back(std::move(pendingKey), std::move(container));
        // A moved-from string has an unspecified value, so it is cleared to keep an old name from
        // leaking into the new container.
        pendingKey.clear();
        return true;
    }

    // Takes the finished container off the stack before calling Add, so that Add sees the
    // enclosing one on top. In {"a":[1]} the array was opened with "a" put aside; closing it
    // restores "a" to pendingKey, and Add then stores the array under that name.
    bool Close() {
        auto [name, value] = std::move(stack.back());
        stack.pop_back();
        pendingKey = std::move(name);
        return Add(std::move(value));
    }

    bool Add(JsonValue value) {
        if (stack.empty()) {
            result = std::move(value);
            return true;
        }
        // Only Open pushes to the stack, and it is given arrays and objects only, so a parent that
        // is not an array must be an object.
        JsonValue& parent = stack.back().second;
        if (auto* array = parent.AsArray()) {
            array->push_back(std::move(value));
        } else {
            // Appended without looking for an equal name, so a repeated name is stored twice and
            // Find returns the earlier one.
            parent.AsObject()->emplace_back(std::move(pendingKey), std::move(value));
            pendingKey.clear();
        }
        return true;
    }
};

// Recurses once per nesting level. ordered_json is used because the plain json type would sort the
// members by name. Each dereference relies on the switch having matched the kind first.
nlohmann::ordered_json ToLibrary(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            return nullptr;
        case JsonValue::Kind::Bool:
            return *value.AsBool();
        case JsonValue::Kind::Integer:
            return *value.AsInteger();
        case JsonValue::Kind::Double:
            return *value.AsDouble();
        case JsonValue::Kind::String:
            return *value.AsString();
        case JsonValue::Kind::Array: {
            // Made an array explicitly, so that an empty one is written as [] and not as null; the
            // object case does the same for {}.
            auto out = nlohmann::ordered_json::array();
            for (const auto& element : *value.AsArray()) {
                out.push_back(ToLibrary(element));
            }
            return out;
        }
        case JsonValue::Kind::Object: {
            auto out = nlohmann::ordered_json::object();
            for (const auto& [name, member] : *value.AsObject()) {
                out[name] = ToLibrary(member);
            }
            return out;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    Builder builder;
    // The first flag is strict mode, which refuses text left over after the value; the second
    // keeps comments from being accepted.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json, true, false);
    if (!ok) {
        return std::nullopt;
    }
    // result is a member and not a local variable, so without the move the whole tree would be
    // copied.
    return std::move(builder.result);
}

std::string JsonValue::Write() const {
    // An indent of -1 puts everything on one line, and false leaves non-ASCII text as UTF-8. The
    // library's default error handler would throw on invalid UTF-8. NaN and infinities are written
    // as null.
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Searches linearly. The pointer refers into this object's vector, so a later Set that appends a
// member can invalidate it.
const JsonValue* JsonValue::Find(std::string_view name) const {
    const Object* object = AsObject();
    if (object == nullptr) {
        return nullptr;
    }
    for (const auto& [memberName, value] : *object) {
        if (memberName == name) {
            return &value;
        }
    }
    return nullptr;
}

void JsonValue::Set(std::string name, JsonValue value) {
    if (AsObject() == nullptr) {
        data = Object{};
    }
    for (auto& [memberName, member] : *AsObject()) {
        if (memberName == name) {
            // Overwriting in place keeps the member's position in the written text.
            member = std::move(value);
            return;
        }
    }
    AsObject()->emplace_back(std::move(name), std::move(value));
}

}  // namespace platform
