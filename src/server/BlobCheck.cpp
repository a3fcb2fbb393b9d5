// Whether a text is a well-formed backup blob, checked before the service stores it.
#include "server/BlobCheck.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace server {
namespace {

// Checks a blob in one parse and two loops. A parser callback catches repeated section names,
// which the finished object could no longer show; each section is then matched against a table of
// size rules keyed by section number. The same table drives the last loop, which looks for
// required sections that did not appear. The check stops at the first problem and returns its
// text, and an empty text means the blob passed.
struct Layout {
    bool required;
    int fixed;     // the exact size, or 0
    int unit;      // sizes are whole multiples of it
    int headSize;  // bytes before the units
    int maxSize;   // 0: no limit beyond the body cap
};

// Player 208 bytes; weapon cards 28; areas 84, ten at most per section; quests 8; attendance 8;
// packages a 16-byte head and 4 bytes per step.
const std::map<int, Layout>& Layouts() {
    static const std::map<int, Layout> layouts = [] {
        std::map<int, Layout> map = {
            {0, {true, 208, 1, 0, 0}}, {1, {true, 0, 28, 0, 0}},  {2, {false, 0, 84, 0, 840}},
            {3, {true, 0, 8, 0, 0}},   {4, {true, 0, 8, 0, 0}},   {5, {true, 0, 8, 0, 0}},
            {6, {true, 8, 1, 0, 0}},   {7, {false, 0, 4, 16, 0}},
        };
        for (int section = 20; section <= 28; ++section) {
            map[section] = {false, 0, 84, 0, 840};
        }
        return map;
    }();
    return layouts;
}

std::string SizeProblem(int section, const Layout& layout, int size) {
    const std::string name = "section " + std::to_string(section);
    if (layout.fixed != 0 && size != layout.fixed) {
        return name + " must hold " + std::to_string(layout.fixed) + " bytes, not " + std::to_string(size);
    }
    // The head comes off before the division: section 7 with 24 bytes leaves 8, two whole steps,
    // while 18 leaves 2 and is refused. Sizes below the head need their own test, since 12 - 16 =
    // -4 also divides by 4.
    if (size < layout.headSize || (size - layout.headSize) % layout.unit != 0) {
        return name + " has " + std::to_string(size) + " bytes, which is no whole number of entries";
    }
    if (layout.maxSize != 0 && size > layout.maxSize) {
        return name + " holds more than " + std::to_string(layout.maxSize) + " bytes";
    }
    return {};
}

}  // namespace

std::string BlobCheck::Problem(const std::string& blob) {
    std::set<std::string> names;
    bool duplicate = false;
    const auto noteNames = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 &&
            !names.insert(parsed.get<std::string>()).second) {
            duplicate = true;
        }
        // True keeps the parsed item; false would drop it from the document.
        return true;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(blob, noteNames, false);
    if (document.is_discarded() || !document.is_object()) {
        return "the blob is not a JSON object";
    }
    if (duplicate) {
        return "a section is named twice";
    }
    std::set<int> present;
    for (const auto& [name, value] : document.items()) {
        std::size_t used = 0;
        int section = -1;
        try {
            // When this throws, section stays -1, which no layout has.
            section = std::stoi(name, &used);
        } catch (const std::exception&) {
        }
        const auto layout = Layouts().find(section);
        // stoi accepts more than the plain number: "1x" stops early, so used is 1 and not 2, while
        // "01" and "+1" are consumed whole and only fail the comparison with "1".
        if (used != name.size() || layout == Layouts().end() || std::to_string(section) != name) {
            return "\"" + name + "\" is not a section of the blob";
        }
        if (!value.is_array()) {
            return "section " + name + " is not an array";
        }
        for (const auto& element : value) {
            if (!element.is_number_integer() || element.get<std::int64_t>() < 0 ||
                element.get<std::int64_t>() > 255) {
                return "section " + name + " holds a value that is not a byte";
            }
        }
        if (std::string problem = SizeProblem(section, layout->second, static_cast<int>(value.size()));
            !problem.empty()) {
            return problem;
        }
        present.insert(section);
    }
    // The map is ordered, so the lowest missing number is reported; an empty object reports
    // section 0.
    for (const auto& [section, layout] : Layouts()) {
        if (layout.required && !present.contains(section)) {
            return "section " + std::to_string(section) + " is missing";
        }
    }
    return {};
}

}  // namespace server
