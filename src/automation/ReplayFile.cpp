// A recorded run: its start, the input events of each frame, and state hashes at intervals.
#include "automation/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include "automation/StateHash.h"
#include "platform/json/JsonValue.h"

namespace automation {
namespace {

using platform::JsonValue;

// Converts a recorded run to text and back, one JSON object per line: a header, then lines of
// input events and state hashes by frame, then an end line with the frame count. Write builds the
// lines from the Json helpers, and Parse hands each line to the matching Read helper, so a change
// to one side of the format needs the same change on the other. The Read helpers return a
// description of the first problem, to which Parse adds the line number. Save and Load wrap the
// two with file access.
constexpr std::string_view kMagic = "hollowrush";
// Parse accepts this exact number and no other, so raising it makes existing files unreadable.
constexpr int kVersion = 1;

struct KindName {
    engine::PointerEvent::Kind kind;
    std::string_view name;
};
// Serves both directions, kind to name in NameOf and name to kind in ReadEvent. The names are part
// of the file format.
constexpr KindName kPointerKinds[] = {{engine::PointerEvent::Kind::Down, "down"},
                                      {engine::PointerEvent::Kind::Move, "move"},
                                      {engine::PointerEvent::Kind::Up, "up"},
                                      {engine::PointerEvent::Kind::Cancel, "cancel"}};

// A kind without a table entry comes out as "down", so a new kind needs its entry in the table
// first.
std::string_view NameOf(engine::PointerEvent::Kind kind) {
    for (const auto& entry : kPointerKinds) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return "down";
}

JsonValue EventJson(const InputEvent& event) {
    JsonValue json{JsonValue::Object{}};
    if (const auto* pointer = std::get_if<engine::PointerEvent>(&event)) {
        json.Set("type", std::string(NameOf(pointer->kind)));
        // The source is written for the mouse alone; an event without one is a touch, which is
        // also what ReadEvent assumes.
        if (pointer->source == engine::PointerEvent::Source::Mouse) {
            json.Set("source", "mouse");
            json.Set("button", pointer->button);
        } else {
            json.Set("finger", pointer->fingerId);
        }
        // Widening a float to double is exact, so the conversion itself loses nothing.
        json.Set("x", static_cast<double>(pointer->position.x));
        json.Set("y", static_cast<double>(pointer->position.y));
    } else {
        const auto& key = std::get<engine::KeyEvent>(event);
        json.Set("type", key.down ? "key_down" : "key_up");
        // Keys are stored by number, so renumbering KeyCode would change what existing files mean.
        json.Set("key", static_cast<int>(key.key));
    }
    return json;
}

JsonValue HeaderJson(const ReplayHeader& header) {
    JsonValue json{JsonValue::Object{}};
    json.Set("replay", std::string(kMagic));
    json.Set("version", kVersion);
    // JSON integers here are signed 64-bit; a larger seed is written as its decimal text.
    if (header.seed <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        json.Set("seed", static_cast<std::int64_t>(header.seed));
    } else {
        // The first seed written this way is 9223372036854775808, one above the largest signed
        // value. ReadSeed accepts both forms.
        json.Set("seed", std::to_string(header.seed));
    }
    json.Set("fixed_dt", static_cast<double>(header.fixedDt));
    json.Set("scene", header.scene);
    json.Set("hash_every", header.hashEvery);
    json.Set("clock_utc_ticks", header.clockUtcTicks);
    json.Set("clock_utc_offset_minutes", header.clockUtcOffsetMinutes);
    JsonValue::Array prefs;
    for (const auto& entry : header.prefs) {
        // Each entry carries its kind beside the value text, because ReadHeader needs the kind to
        // parse the text back.
        prefs.emplace_back(JsonValue::Array{entry.key,
                                            std::string(platform::PreferenceEntry::KindName(entry.Kind())),
                                            platform::PreferenceEntry::FormatValue(entry.value)});
    }
    json.Set("prefs", std::move(prefs));
    JsonValue start{JsonValue::Object{}};
    for (const auto& [name, value] : header.start) {
        start.Set(name, value);
    }
    json.Set("start", std::move(start));
    return json;
}

// Each reader fills its out parameter and returns nothing, or returns what is wrong.
using Problem = std::optional<std::string>;

Problem ReadInt(const JsonValue& line, std::string_view name, std::int64_t& out) {
    const JsonValue* value = line.Find(name);
    // A missing field and one of the wrong type get the same message, and out is left as it was.
    if (value == nullptr || value->AsInteger() == nullptr) {
        return "needs \"" + std::string(name) + "\" as an integer";
    }
    out = *value->AsInteger();
    return std::nullopt;
}

Problem ReadInt32(const JsonValue& line, std::string_view name, int& out) {
    std::int64_t wide = 0;
    if (auto problem = ReadInt(line, name, wide)) {
        return problem;
    }
    // Reading 64 bits first makes the range check possible: 3000000000 reads fine but is above
    // 2147483647, so it is refused instead of being cut down.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return "\"" + std::string(name) + "\" is out of range";
    }
    out = static_cast<int>(wide);
    return std::nullopt;
}

Problem ReadNumber(const JsonValue& line, std::string_view name, double& out) {
    const JsonValue* value = line.Find(name);
    if (value == nullptr || !value->IsNumber()) {
        return "needs \"" + std::string(name) + "\" as a number";
    }
    // A whole number such as 5 is held as an integer and has no double form, so the integer is
    // converted instead.
    out = value->AsDouble() ? *value->AsDouble() : static_cast<double>(*value->AsInteger());
    return std::nullopt;
}

Problem ReadText(const JsonValue& line, std::string_view name, std::string& out) {
    const JsonValue* value = line.Find(name);
    if (value == nullptr || value->AsString() == nullptr) {
        return "needs \"" + std::string(name) + "\" as a string";
    }
    out = *value->AsString();
    return std::nullopt;
}

Problem ReadHash(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, 16);
    // The fixed length keeps leading zeros: "00000000000000ff" is 255, while "ff" is refused. The
    // pointer check catches a stop at a character that is not a hexadecimal digit, where
    // from_chars would still report success.
    if (text.size() != 16 || ec != std::errc() || ptr != end) {
        return "\"" + text + "\" is not a hash of 16 hexadecimal digits";
    }
    return std::nullopt;
}

Problem ReadSeed(const JsonValue& line, std::uint64_t& out) {
    const JsonValue* value = line.Find("seed");
    // A negative number does not pass here and is no string either, so it ends at the error below.
    if (value != nullptr && value->AsInteger() != nullptr && *value->AsInteger() >= 0) {
        out = static_cast<std::uint64_t>(*value->AsInteger());
        return std::nullopt;
    }
    if (value != nullptr && value->AsString() != nullptr) {
        const std::string& text = *value->AsString();
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // Overflow shows up in ec, and trailing characters, as in "12x", leave ptr short of the
        // end.
        if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) {
            return std::nullopt;
        }
    }
    return "needs \"seed\" as a whole number";
}

Problem ReadHeader(const JsonValue& line, ReplayHeader& header) {
    const JsonValue* magic = line.Find("replay");
    // Checked before anything else, so an unrelated JSON file is told it is no replay instead of
    // missing some field.
    if (magic == nullptr || magic->AsString() == nullptr || *magic->AsString() != kMagic) {
        return "not a replay file (the first line must be its header)";
    }
    std::int64_t version = 0;
    if (auto problem = ReadInt(line, "version", version)) {
        return problem;
    }
    // Tested before the remaining fields, since another version may have different ones.
    if (version != kVersion) {
        return "replay version " + std::to_string(version) + " is not supported (this game reads version " +
               std::to_string(kVersion) + ")";
    }
    double fixedDt = 0;
    // Each read below runs only while no problem has been found, so the first one is the one
    // reported.
    Problem problem = ReadSeed(line, header.seed);
    if (!problem)
        problem = ReadNumber(line, "fixed_dt", fixedDt);
    if (!problem)
        problem = ReadText(line, "scene", header.scene);
    if (!problem)
        problem = ReadInt32(line, "hash_every", header.hashEvery);
    if (!problem)
        problem = ReadInt(line, "clock_utc_ticks", header.clockUtcTicks);
    if (!problem)
        problem = ReadInt32(line, "clock_utc_offset_minutes", header.clockUtcOffsetMinutes);
    if (problem) {
        return problem;
    }
    // Written as a negation so that a NaN, for which both comparisons are false, is refused as
    // well. Zero is refused and 1 is allowed.
    if (!(fixedDt > 0 && fixedDt <= 1)) {
        return "\"fixed_dt\" must be seconds between 0 and 1";
    }
    header.fixedDt = static_cast<float>(fixedDt);
    if (header.hashEvery < 1) {
        return "\"hash_every\" must be at least 1";
    }
    const JsonValue* prefs = line.Find("prefs");
    if (prefs == nullptr || prefs->AsArray() == nullptr) {
        return "needs \"prefs\" as a list of [key, kind, value]";
    }
    for (const JsonValue& item : *prefs->AsArray()) {
        const JsonValue::Array* triple = item.AsArray();
        // The size is tested before the elements are indexed, and the order of the conditions
        // guarantees that.
        if (triple == nullptr || triple->size() != 3 || (*triple)[0].AsString() == nullptr ||
            (*triple)[1].AsString() == nullptr || (*triple)[2].AsString() == nullptr) {
            return "\"prefs\" entries must be [key, kind, value] strings";
        }
        // The kind comes first because it decides how the value text is read. An unknown kind and
        // an unreadable value both leave value empty and share the error below.
        const auto kind = platform::PreferenceEntry::KindFromName(*(*triple)[1].AsString());
        const auto value =
            kind ? platform::PreferenceEntry::ParseValue(*kind, *(*triple)[2].AsString()) : std::nullopt;
        if (!value) {
            return "store entry \"" + *(*triple)[0].AsString() + "\" has a bad kind or value";
        }
        header.prefs.push_back({*(*triple)[0].AsString(), *value});
    }
    // Absent in files of runs started without such options.
    if (const JsonValue* start = line.Find("start")) {
        if (start->AsObject() == nullptr) {
            return "\"start\" must be an object of option names and values";
        }
        for (const auto& [name, value] : *start->AsObject()) {
            if (value.AsString() == nullptr) {
                return "start option \"" + name + "\" must be a string";
            }
            header.start.emplace_back(name, *value.AsString());
        }
    }
    return std::nullopt;
}

// Fills out only after all fields of the event have been read, so a failed event leaves it
// unchanged.
Problem ReadEvent(const JsonValue& json, InputEvent& out) {
    std::string type;
    if (json.AsObject() == nullptr) {
        return "events must be objects";
    }
    if (auto problem = ReadText(json, "type", type)) {
        // The helper's message starts with a verb, so this reads: an event needs "type" as a
        // string.
        return "an event " + *problem;
    }
    if (type == "key_down" || type == "key_up") {
        int key = 0;
        if (auto problem = ReadInt32(json, "key", key)) {
            return "a key event " + *problem;
        }
        // Count is the upper limit and 0 is not accepted, so the cast below gets a number within
        // the range of the enum.
        if (key <= 0 || key >= static_cast<int>(engine::KeyCode::Count)) {
            return "key code " + std::to_string(key) + " is not a key";
        }
        out = engine::KeyEvent{static_cast<engine::KeyCode>(key), type == "key_down"};
        return std::nullopt;
    }
    engine::PointerEvent pointer;
    bool known = false;
    for (const auto& entry : kPointerKinds) {
        if (entry.name == type) {
            pointer.kind = entry.kind;
            known = true;
        }
    }
    if (!known) {
        return "unknown event type \"" + type + "\"";
    }
    // The default covers the touch events that EventJson writes without a source.
    std::string source = "touch";
    if (json.Find("source") != nullptr) {
        if (auto problem = ReadText(json, "source", source)) {
            return problem;
        }
    }
    Problem problem;
    if (source == "mouse") {
        pointer.source = engine::PointerEvent::Source::Mouse;
        // A mouse event needs a button and a touch needs a finger; the field of the other source
        // is not looked at.
        problem = ReadInt32(json, "button", pointer.button);
    } else if (source == "touch") {
        problem = ReadInt32(json, "finger", pointer.fingerId);
    } else {
        return "unknown event source \"" + source + "\"";
    }
    double x = 0;
    double y = 0;
    if (!problem)
        problem = ReadNumber(json, "x", x);
    if (!problem)
        problem = ReadNumber(json, "y", y);
    if (problem) {
        // Covers the button or finger as well as the coordinates, as all of them report through
        // the same variable.
        return "a pointer event " + *problem;
    }
    pointer.position = {static_cast<float>(x), static_cast<float>(y)};
    out = pointer;
    return std::nullopt;
}

Problem ReadHashLine(const JsonValue& line, RecordedHash& out) {
    std::string total;
    Problem problem = ReadInt32(line, "frame", out.frame);
    if (!problem)
        problem = ReadText(line, "hash", total);
    if (!problem)
        problem = ReadHash(total, out.digest.total);
    if (problem) {
        return problem;
    }
    // The parts are optional, so a line with just a frame and a total hash is accepted.
    if (const JsonValue* parts = line.Find("parts")) {
        if (parts->AsObject() == nullptr) {
            return "\"parts\" must be an object of hashes";
        }
        for (const auto& [name, value] : *parts->AsObject()) {
            std::uint64_t hash = 0;
            if (value.AsString() == nullptr) {
                return "part \"" + name + "\" must be a hash string";
            }
            if (auto bad = ReadHash(*value.AsString(), hash)) {
                return bad;
            }
            out.digest.parts.emplace_back(name, hash);
        }
    }
    return std::nullopt;
}

}  // namespace

// Puts out the header, the merged frame lines and the end line in the order Parse expects.
std::string ReplayFile::Write() const {
    std::string text = HeaderJson(header).Write() + "\n";
    // The merge looks at the front of each sequence alone, so both have to go up by frame.
    auto nextEvents = events.begin();
    auto nextHash = hashes.begin();
    // Merged by frame, events before the hash of the same frame, as they happened.
    while (nextEvents != events.end() || nextHash != hashes.end()) {
        // Ties go to the events: with events at frames 3 and 60 and a hash at 60, the lines are
        // events 3, events 60, hash 60. When one sequence has run out, the other supplies the
        // rest.
        const bool eventsFirst =
            nextEvents != events.end() && (nextHash == hashes.end() || nextEvents->first <= nextHash->frame);
        if (eventsFirst) {
            JsonValue::Array list;
            for (const InputEvent& event : nextEvents->second) {
                list.push_back(EventJson(event));
            }
            JsonValue line{JsonValue::Object{}};
            line.Set("frame", nextEvents->first);
            line.Set("events", std::move(list));
            text += line.Write() + "\n";
            ++nextEvents;
        } else {
            JsonValue line{JsonValue::Object{}};
            line.Set("frame", nextHash->frame);
            // Hashes go out as hexadecimal text, since a 64-bit value can be too large for the
            // signed integers of the JSON.
            line.Set("hash", StateHash::Hex(nextHash->digest.total));
            JsonValue parts{JsonValue::Object{}};
            for (const auto& [name, hash] : nextHash->digest.parts) {
                parts.Set(name, StateHash::Hex(hash));
            }
            line.Set("parts", std::move(parts));
            text += line.Write() + "\n";
            ++nextHash;
        }
    }
    JsonValue end{JsonValue::Object{}};
    // The end line carries the number of frames run, which can be higher than the last frame with
    // events or a hash. It also shows Parse that the file is complete.
    end.Set("end", frames);
    return text + end.Write() + "\n";
}

// Reads line by line and stops at the first problem, returning no file at all instead of a partial
// one. The error pointer may be null.
std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, std::string* error) {
    ReplayFile file;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    bool haveHeader = false;
    bool ended = false;
    // Both start at 0 and frames start at 1, so the first line of either sort passes the order
    // checks.
    int lastEventFrame = 0;
    int lastHashFrame = 0;
    // Captures by reference, so the message carries the line number current at the moment of the
    // failure.
    auto fail = [&](const std::string& why) {
        if (error != nullptr) {
            *error = "line " + std::to_string(lineNumber) + ": " + why;
        }
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Blank lines are skipped after being counted, so reported numbers match those in an
        // editor. The "\r" covers files with Windows line ends.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // Comes after the blank-line test, so empty lines after the end line are still accepted.
        if (ended) {
            return fail("nothing may follow the end line");
        }
        auto json = JsonValue::Parse(line);
        if (!json || json->AsObject() == nullptr) {
            return fail("not a JSON object");
        }
        // The first line that is not blank must be the header; the later lines are read once it
        // has been accepted.
        if (!haveHeader) {
            if (auto problem = ReadHeader(*json, file.header)) {
                return fail(*problem);
            }
            haveHeader = true;
            continue;
        }
        // Tested before "frame" is read, because the end line has no frame.
        if (json->Find("end") != nullptr) {
            if (auto problem = ReadInt32(*json, "end", file.frames)) {
                return fail(*problem);
            }
            // The end may equal the last frame but not come before it: with events up to 95 and a
            // hash at 120, an end of 120 passes and 119 is refused.
            if (file.frames < std::max(lastEventFrame, lastHashFrame)) {
                return fail("the end comes before frames the file has");
            }
            ended = true;
            continue;
        }
        int frame = 0;
        if (auto problem = ReadInt32(*json, "frame", frame)) {
            return fail(*problem);
        }
        if (frame < 1) {
            return fail("frames count from 1");
        }
        if (json->Find("events") != nullptr) {
            const JsonValue* list = json->Find("events");
            if (list->AsArray() == nullptr) {
                return fail("\"events\" must be a list");
            }
            // Must be strictly higher, so a frame cannot have two event lines and the entry made
            // below is new.
            if (frame <= lastEventFrame) {
                return fail("frame " + std::to_string(frame) + " is out of order (frames go up, once each)");
            }
            std::vector<InputEvent>& into = file.events[frame];
            for (const JsonValue& item : *list->AsArray()) {
                InputEvent event;
                if (auto problem = ReadEvent(item, event)) {
                    return fail(*problem);
                }
                into.push_back(event);
            }
            lastEventFrame = frame;
        } else if (json->Find("hash") != nullptr) {
            RecordedHash hash;
            if (auto problem = ReadHashLine(*json, hash)) {
                return fail(*problem);
            }
            // Hashes have their own order check, apart from the events, so a hash for frame 60 may
            // follow the events of frame 60.
            if (hash.frame <= lastHashFrame) {
                return fail("hash of frame " + std::to_string(hash.frame) + " is out of order");
            }
            lastHashFrame = hash.frame;
            file.hashes.push_back(std::move(hash));
        } else {
            return fail("a line needs \"events\", \"hash\" or \"end\"");
        }
    }
    if (!haveHeader) {
        lineNumber = 0;
        return fail("the file is empty");
    }
    // A file cut off between two lines would otherwise look like a shorter run.
    if (!ended) {
        return fail("the file has no end line (the recorded run did not finish writing it)");
    }
    return file;
}

bool ReplayFile::Save(const std::string& path, std::string* error) const {
    // Binary mode keeps the line ends as Write made them on any platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Write();
    // Closing writes out what is still buffered, so a full disk is caught by the check below. A
    // failed open leaves the stream in the same failed state.
    out.close();
    if (!out) {
        if (error != nullptr) {
            *error = "replay file \"" + path + "\" cannot be written";
        }
        return false;
    }
    return true;
}

std::optional<ReplayFile> ReplayFile::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error != nullptr) {
            *error = "replay file \"" + path + "\" cannot be read";
        }
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file puts nothing in the buffer, and Parse then reports it as empty.
    text << in.rdbuf();
    std::string why;
    auto file = Parse(text.str(), &why);
    if (!file && error != nullptr) {
        *error = path + ": " + why;
    }
    return file;
}

}  // namespace automation
