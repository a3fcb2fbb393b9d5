// The backup blob's text form: a JSON object of numbered sections, each an array of byte values.
#include "common/BackupBlob.h"

#include "platform/json/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

using platform::JsonValue;
using Bytes = BackupBlob::Bytes;

// Membership is tested against Section_Order, so the reader accepts exactly the numbers the writer
// emits: 7 and 20 pass, 8 and 19 do not.
bool IsSection(int number) {
    return std::find(BackupBlob::Section_Order.begin(), BackupBlob::Section_Order.end(), number) !=
           BackupBlob::Section_Order.end();
}

// The section a member name stands for: the plain decimal forms the writer uses, nothing else.
std::optional<int> SectionOf(std::string_view name) {
    // Parsing alone is too lenient: from_chars takes "07" as 7 and stops at the x of "3x" with 3.
    // Turning the number back into text and comparing it with the whole name rejects both. An
    // empty name fails with an error code.
    int number = 0;
    const auto parsed = std::from_chars(name.data(), name.data() + name.size(), number);
    if (parsed.ec != std::errc() || std::to_string(number) != name || !IsSection(number)) {
        return std::nullopt;
    }
    return number;
}

// Turns one member's array into bytes, or fills `reason` and returns nothing at the first element
// that does not fit, so a section is never partly accepted. An empty array is valid here and gives
// zero bytes; the length checks in Read decide whether that is enough.
std::optional<Bytes> BytesOf(const JsonValue& value, std::string_view name, std::string& reason) {
    const JsonValue::Array* array = value.AsArray();
    if (array == nullptr) {
        reason = "section " + std::string(name) + " is not an array";
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        // The range test must come before the narrowing cast below, which would turn 256 into 0
        // without complaint.
        const std::int64_t* number = (*array)[i].AsInteger();
        if (number == nullptr || *number < 0 || *number > 255) {
            reason = "section " + std::string(name) + " element " + std::to_string(i) +
                     " is not an integer 0 to 255";
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(*number));
    }
    return bytes;
}

std::string Needs(int section, std::size_t have, int need, std::string_view what) {
    return "section " + std::to_string(section) + " has " + std::to_string(have) + " bytes, " +
           std::string(what) + " needs " + std::to_string(need);
}

// Weapon cards are read one after another until the cards run out or the section does, so the
// first card must be there and no card may be cut short.
bool WeaponsFit(std::size_t size, int cards) {
    // With 5 local cards, 56 bytes pass as two whole cards, while 40 bytes fail because the second
    // card would end at 56. Zero bytes fail on the first card. Bytes beyond the last local card
    // are not looked at: 3 cards need 84 bytes, and 100 are accepted.
    std::size_t at = 0;
    for (int card = 0; card < cards; ++card) {
        if (at + BackupBlob::Weapon_Card_Size > size) {
            return false;
        }
        at += BackupBlob::Weapon_Card_Size;
        if (at >= size) {
            break;
        }
    }
    return true;
}

// Areas are read until the section ends, at most ten of them; an area cut short is damage.
bool AreasFit(std::size_t size) {
    // An empty section passes with no areas and 168 bytes pass as two, but 100 fail because the
    // second area would end at 168. The loop stops after ten areas, so whatever follows byte 840
    // is not examined.
    std::size_t at = 0;
    for (int area = 0; area < BackupBlob::Areas_Per_Section && at < size; ++area) {
        if (at + BackupBlob::Area_Size > size) {
            return false;
        }
        at += BackupBlob::Area_Size;
    }
    return true;
}

// Reads a section in its layout order and refuses the first currency, count or experience that no
// game could have written: a negative one (or experience that is not a finite number).
class ValueCheck {
public:
    // The reader's position lives in this object, so the calls must follow the section's layout
    // exactly, skipped fields included; one missing skip shifts every later value. `reason` is
    // held by reference and must outlive the check.
    ValueCheck(ByteData reader, int section, std::string& reason)
        : reader(std::move(reader)), section(section), reason(reason) {}

    bool Count(std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // A read past the end counts as 0 and passes, so this class does not detect short
            // sections. Read compares the sizes first for that reason.
            const std::int32_t value = reader.Getint().value_or(0);
            if (value < 0) {
                return Refuse(name, times, i, std::to_string(value));
            }
        }
        return true;
    }
    bool Experience(std::string_view name) {
        const float value = reader.Getfloat().value_or(0.0f);
        // The finite test is needed besides the sign test, because NaN < 0 is false and would slip
        // through.
        if (!std::isfinite(value) || value < 0.0f) {
            return Refuse(name, 1, 0, std::to_string(value));
        }
        return true;
    }
    void SkipInts(int times = 1) {
        for (int i = 0; i < times; ++i) {
            reader.Getint();
        }
    }
    void SkipLong() { reader.Getlong(); }
    bool AtEnd() const { return reader.AtEnd(); }

private:
    // Always returns false, so a check can return the refusal directly. The index is shown only
    // for repeated fields: the third gear level appears as "User_Gear_Level[2]", a single field as
    // plain "User_Coin".
    bool Refuse(std::string_view name, int times, int index, const std::string& value) {
        reason = "section " + std::to_string(section) + ": " + std::string(name) +
                 (times > 1 ? "[" + std::to_string(index) + "]" : "") + " is " + value +
                 ", and a currency, count or experience cannot be negative";
        return false;
    }

    ByteData reader;
    int section;
    std::string& reason;
};

// The calls mirror the player record's field order. Fields that are not a currency, count or
// experience are skipped without judging their value, but still have to be stepped over to keep
// the position right.
bool PlayerValuesFit(ByteData reader, std::string& reason) {
    ValueCheck check(std::move(reader), 0, reason);
    if (!check.Count("User_Coin") || !check.Count("User_Gold")) {
        return false;
    }
    check.SkipInts();  // User_Level
    if (!check.Experience("User_EXP") || !check.Count("User_Gear_Level", 5) ||
        !check.Count("User_Item_Count", 4)) {
        return false;
    }
    check.SkipInts(2);  // the weapon slots
    if (!check.Count("Survival_Mode_Play_Count") || !check.Count("Bonus_Mode_Play_Count")) {
        return false;
    }
    check.SkipInts();  // Weapon_Trial_State
    check.SkipLong();  // Weapon_Trial_Wait_Time
    check.SkipInts();  // Weapon_Trial_Index
    if (!check.Count("Survival_Wave_MAX") || !check.Count("Survival_Score_MAX") ||
        !check.Count("Free_Gold_Count")) {
        return false;
    }
    check.SkipInts(1 + 15);  // Last_Open_Stage, Tutorial_Check
    return check.Count("Achievement_Count", 10);
}

// The cards are read as the restore reads them: until the local cards or the section run out.
bool WeaponValuesFit(ByteData reader, int cards, std::string& reason) {
    ValueCheck check(std::move(reader), 1, reason);
    // AtEnd ends the loop early for a section with fewer cards than the local table, which
    // WeaponsFit allows. Each turn consumes one whole card of Weapon_Card_Size bytes.
    for (int card = 0; card < cards && !check.AtEnd(); ++card) {
        check.SkipInts(3);  // Index, Lock_State, Level
        if (!check.Count("Totoal_Bullet of weapon card " + std::to_string(card))) {
            return false;
        }
        check.SkipInts();  // List_Order
        check.SkipLong();  // DC_Date
    }
    return true;
}

// Serves sections 3, 4 and 5, which share one layout of two ints per quest; `section` only goes
// into the message.
bool QuestValuesFit(ByteData reader, int section, int quests, std::string& reason) {
    ValueCheck check(std::move(reader), section, reason);
    for (int quest = 0; quest < quests; ++quest) {
        if (!check.Count("Count of quest entry " + std::to_string(quest))) {
            return false;
        }
        check.SkipInts();  // Get_Check
    }
    return true;
}

}  // namespace

// Walks Section_Order rather than the map, so the member order is fixed and a key outside that
// list is not written. The text therefore has all 17 members, which makes Read demand section 7
// from it.
std::string BackupBlob::Write(const std::map<int, Bytes>& sections) {
    JsonValue::Object members;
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

// Works from cheap checks to detailed ones: text size, JSON shape, section bytes, section lengths,
// then the values inside. The value checks rely on the lengths having been verified. The first
// failure ends the read with its reason.
std::optional<BackupBlob> BackupBlob::Read(std::string_view text, const BackupBlobShape& shape,
                                           std::string& reason) {
    // Checked before parsing: a parsed byte array costs many times its text in memory.
    if (text.size() > Max_Text_Size) {
        reason = "the text is " + std::to_string(text.size()) + " bytes, more than the " +
                 std::to_string(Max_Text_Size) + " a backup can hold";
        return std::nullopt;
    }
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
    // Counts every member, including those skipped below, since this number decides whether
    // section 7 is required.
    blob.memberCount = static_cast<int>(members->size());
    for (const auto& [name, value] : *members) {
        const std::optional<int> section = SectionOf(name);
        if (!section) {
            continue;
        }
        // Without this test, emplace would silently keep the first of two equal sections and drop
        // the second.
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
    // Minimum sizes, not exact ones: longer sections pass. With 3 daily quests section 3 needs 24
    // bytes. Section 1 is checked separately because it may hold fewer cards than the local table.
    std::vector<Required> required = {
        {0, Player_Section_Size, "the player record"},
        {3, Quest_Size * shape.dailyQuests, "the daily quests"},
        {4, Quest_Size * shape.repeatQuests, "the repeat quests"},
        {5, Quest_Size * shape.achievementQuests, "the achievement quests"},
        {6, Attendance_Size, "the attendance record"},
    };
    if (blob.Has_Package_Section()) {
        // A fixed head plus one entry per step: 30 steps need 16 + 4 * 30 = 136 bytes.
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
    // Only area sections that are present are checked; none of them is required.
    for (const auto& [section, bytes] : blob.sections) {
        if ((section == 2 || section >= 20) && !AreasFit(bytes.size())) {
            reason = "section " + std::to_string(section) + " has " + std::to_string(bytes.size()) +
                     " bytes, not whole areas of " + std::to_string(Area_Size);
            return std::nullopt;
        }
    }
    // The chain below stops at the first refusal, so `reason` describes that one value. The
    // attendance day is skipped here first, leaving the reader at the count that the last link of
    // the chain tests.
    ValueCheck attendance(blob.Reader(6), 6, reason);
    attendance.SkipInts();  // the attendance day
    if (!PlayerValuesFit(blob.Reader(0), reason) ||
        !WeaponValuesFit(blob.Reader(1), shape.weaponCards, reason) ||
        !QuestValuesFit(blob.Reader(3), 3, shape.dailyQuests, reason) ||
        !QuestValuesFit(blob.Reader(4), 4, shape.repeatQuests, reason) ||
        !QuestValuesFit(blob.Reader(5), 5, shape.achievementQuests, reason) ||
        !attendance.Count("Attend_Date_Count")) {
        return std::nullopt;
    }
    return blob;
}

// Either branch gives a fresh Bytes, so reading does not use up the blob's own section and each
// call starts again at the first byte.
ByteData BackupBlob::Reader(int section) const {
    const auto found = sections.find(section);
    return ByteData(found == sections.end() ? Bytes{} : found->second);
}
