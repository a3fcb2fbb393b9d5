// The backup blob's text form: a JSON object of numbered sections, each an array of byte values.
#include "common/BackupBlob.h"

#include "platform/json/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

using platform::JsonValue;
using Bytes = BackupBlob::Bytes;

// Tells the blob's own sections from other numbers: 7 and 20 pass, 8 to 19 do not.
bool IsSection(int number) {
    return std::find(BackupBlob::Section_Order.begin(), BackupBlob::Section_Order.end(), number) !=
           BackupBlob::Section_Order.end();
}

// The section a member name stands for: the plain decimal forms the writer uses, nothing else.
std::optional<int> SectionOf(std::string_view name) {
    int number = 0;
    // from_chars stops at the first character that is no digit, so "7x" parses as 7. Turning the
    // number back into text and comparing refuses that, and "07" and "-0" as well, which leaves
    // one spelling per section.
    const auto parsed = std::from_chars(name.data(), name.data() + name.size(), number);
    if (parsed.ec != std::errc() || std::to_string(number) != name || !IsSection(number)) {
        return std::nullopt;
    }
    return number;
}

// One bad element refuses the whole section; the reason names the section and the element's
// position.
std::optional<Bytes> BytesOf(const JsonValue& value, std::string_view name, std::string& reason) {
    const JsonValue::Array* array = value.AsArray();
    if (array == nullptr) {
        reason = "section " + std::string(name) + " is not an array";
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        const std::int64_t* number = (*array)[i].AsInteger();
        // The null test comes first because an element that is no integer has no number to
        // compare.
        if (number == nullptr || *number < 0 || *number > 255) {
            reason = "section " + std::string(name) + " element " + std::to_string(i) +
                     " is not an integer 0 to 255";
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(*number));
    }
    return bytes;
}

// Needs(0, 200, 208, "the player record") gives "section 0 has 200 bytes, the player record needs
// 208".
std::string Needs(int section, std::size_t have, int need, std::string_view what) {
    return "section " + std::to_string(section) + " has " + std::to_string(have) + " bytes, " +
           std::string(what) + " needs " + std::to_string(need);
}

// Weapon cards are read one after another until the cards run out or the section does, so the
// first card must be there and no card may be cut short.
bool WeaponsFit(std::size_t size, int cards) {
    // With three cards, 56 bytes fit: two cards end exactly at 56. 60 bytes do not, as the third
    // card would need 84. With two cards 60 bytes pass, because bytes after the last card are not
    // looked at.
    std::size_t at = 0;
    for (int card = 0; card < cards; ++card) {
        if (at + BackupBlob::Weapon_Card_Size > size) {
            return false;
        }
        at += BackupBlob::Weapon_Card_Size;
        // Ending exactly on a card boundary is a valid stop; without this test the next round
        // would report a cut card.
        if (at >= size) {
            break;
        }
    }
    return true;
}

// Areas are read until the section ends, at most ten of them; an area cut short is damage.
bool AreasFit(std::size_t size) {
    // An empty section passes with no areas. 168 bytes are two areas, 100 bytes fail because the
    // second would end at 168, and bytes beyond the tenth area (840) are not examined.
    std::size_t at = 0;
    for (int area = 0; area < BackupBlob::Areas_Per_Section && at < size; ++area) {
        if (at + BackupBlob::Area_Size > size) {
            return false;
        }
        at += BackupBlob::Area_Size;
    }
    return true;
}

}  // namespace

std::string BackupBlob::Write(const std::map<int, Bytes>& sections) {
    JsonValue::Object members;
    // Walking Section_Order instead of the map fixes the member order and leaves out map entries
    // with other numbers. All 17 members are written, so Read sees a package section in the
    // result.
    for (int section : Section_Order) {
        JsonValue::Array values;
        if (auto found = sections.find(section); found != sections.end()) {
            values.reserve(found->second.size());
            for (std::uint8_t byte : found->second) {
                values.emplace_back(static_cast<int>(byte));
            }
        }
        members.emplace_back(std::to_string(section), JsonValue(std::move(values)));
    }
    return JsonValue(std::move(members)).Write();
}

// Works in two passes: first each known member is turned into bytes, then the collected sections
// are measured against shape. The first failure ends the read, and reason is left untouched on
// success.
std::optional<BackupBlob> BackupBlob::Read(std::string_view text, const BackupBlobShape& shape,
                                           std::string& reason) {
    const std::optional<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed) {
        reason = "the text is not JSON";
        return std::nullopt;
    }
    const JsonValue::Object* members = parsed->AsObject();
    if (members == nullptr) {
        reason = "the text is not a JSON object";
        return std::nullopt;
    }
    BackupBlob blob;
    // Counted before unknown names are skipped, so they too help reach the threshold of
    // Has_Package_Section.
    blob.memberCount = static_cast<int>(members->size());
    for (const auto& [name, value] : *members) {
        const std::optional<int> section = SectionOf(name);
        if (!section) {
            continue;
        }
        // Without this test emplace would silently keep the first of two sections with the same
        // number.
        if (blob.sections.contains(*section)) {
            reason = "section " + name + " appears twice";
            return std::nullopt;
        }
        auto bytes = BytesOf(value, name, reason);
        if (!bytes) {
            return std::nullopt;
        }
        blob.sections.emplace(*section, std::move(*bytes));
    }

    struct Required {
        int section;
        int size;
        const char* what;
    };
    // These are minimum sizes, and longer sections pass. Five repeat quests need 8 * 5 = 40 bytes;
    // with none the section may be empty but must still be there.
    std::vector<Required> required = {
        {0, Player_Section_Size, "the player record"},
        {3, Quest_Size * shape.dailyQuests, "the daily quests"},
        {4, Quest_Size * shape.repeatQuests, "the repeat quests"},
        {5, Quest_Size * shape.achievementQuests, "the achievement quests"},
        {6, Attendance_Size, "the attendance record"},
    };
    // A blob holding just sections 0 to 6 has seven members and is accepted without packages. With
    // 30 steps the section needs 16 + 4 * 30 = 136 bytes.
    if (blob.Has_Package_Section()) {
        required.push_back({7, Package_Head_Size + Package_Step_Size * shape.packageSteps, "the packages"});
    }
    for (const auto& [section, size, what] : required) {
        const auto found = blob.sections.find(section);
        if (found == blob.sections.end()) {
            reason = "section " + std::to_string(section) + " is missing";
            return std::nullopt;
        }
        if (found->second.size() < static_cast<std::size_t>(size)) {
            reason = Needs(section, found->second.size(), size, what);
            return std::nullopt;
        }
    }
    // Weapons are kept out of the list above because fewer cards than the table has are
    // acceptable, as long as each one is whole.
    const auto weapons = blob.sections.find(1);
    if (weapons == blob.sections.end()) {
        reason = "section 1 is missing";
        return std::nullopt;
    }
    if (!WeaponsFit(weapons->second.size(), shape.weaponCards)) {
        reason = "section 1 has " + std::to_string(weapons->second.size()) +
                 " bytes, not whole weapon cards of " + std::to_string(Weapon_Card_Size) + " (at least one)";
        return std::nullopt;
    }
    // Goes over the sections found, so an absent area section is no error; Reader then gives an
    // empty one.
    for (const auto& [section, bytes] : blob.sections) {
        if ((section == 2 || section >= 20) && !AreasFit(bytes.size())) {
            reason = "section " + std::to_string(section) + " has " + std::to_string(bytes.size()) +
                     " bytes, not whole areas of " + std::to_string(Area_Size);
            return std::nullopt;
        }
    }
    return blob;
}

ByteData BackupBlob::Reader(int section) const {
    // The conditional expression copies the section's bytes, so the blob's own stay as they are.
    const auto found = sections.find(section);
    return ByteData(found == sections.end() ? Bytes{} : found->second);
}
