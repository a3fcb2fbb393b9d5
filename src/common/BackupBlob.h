// The backup blob's text form: a JSON object of numbered sections, each an array of byte values.
#pragma once

#include "library/ByteData.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// How many entries the local tables give each positional section; a blob is only accepted when its
// sections hold at least what a reader with these tables reads.
struct BackupBlobShape {
    int weaponCards = 0;
    int dailyQuests = 0;
    int repeatQuests = 0;
    int achievementQuests = 0;
    // Steps of the three level-up packages together.
    int packageSteps = 0;
};

class BackupBlob {
public:
    using Bytes = ByteData::Bytes;

    // The sections in the order the writer emits them: 0 to 7, then the area groups 20 to 28.
    static constexpr std::array<int, 17> Section_Order = {0,  1,  2,  3,  4,  5,  6,  7, 20,
                                                          21, 22, 23, 24, 25, 26, 27, 28};
    static constexpr int Player_Section_Size = 208;
    static constexpr int Weapon_Card_Size = 28;
    static constexpr int Area_Size = 84;
    static constexpr int Areas_Per_Section = 10;
    static constexpr int Quest_Size = 8;
    static constexpr int Attendance_Size = 8;
    static constexpr int Package_Head_Size = 16;
    static constexpr int Package_Step_Size = 4;
    // The longest text accepted. The largest profile (100 areas, every section full) writes about
    // 40 KB; anything much longer is not a backup.
    static constexpr std::size_t Max_Text_Size = 64 * 1024;
    // Fewer members than this means a blob from before the package section existed.
    static constexpr int Package_Member_Threshold = 8;

    // Compact text, members in Section_Order; a section missing from `sections` is written as [].
    static std::string Write(const std::map<int, Bytes>& sections);

    // The blob, or nothing with the reason in `reason`: the text must be one JSON object; every
    // section member an array of integers 0 to 255, named once; sections 0, 1, 3, 4, 5 and 6 (and
    // 7 when the object has 8 or more members) present and long enough for `shape`; the area
    // sections made of whole areas; the text at most Max_Text_Size bytes; no negative currency,
    // count or experience. Members with other names are ignored but counted.
    static std::optional<BackupBlob> Read(std::string_view text, const BackupBlobShape& shape,
                                          std::string& reason);

    // A reader over the section, empty when the blob has none.
    ByteData Reader(int section) const;
    bool Has_Package_Section() const { return memberCount >= Package_Member_Threshold; }
    int Member_Count() const { return memberCount; }

private:
    std::map<int, Bytes> sections;
    int memberCount = 0;
};
