// The keys of a store that the backup blob leaves on the device, and the check that a restore
// brought back every other key.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace cloudtest {

// No progress: the options, the device's account, the daily ad counters and the development keys.
inline const std::set<std::string> kDeviceLocal = {
    "Sound", "Option_Sound_BGM", "Control", "Zoom_Control", "Push", "Language", "Vibration", "User_ID",
    "Agreement_Check", "GDPR_Check", "Review_Popup_Check", "Option_Check", "Option_Sound_BGM_Check",
    "Bonus_Mode_Odd_Count", "Cloud_Token", "Cloud_Save_Version", "Test_Version", "More",
    // Written by the panel's reaction when the backup is stored, a moment after the blob was built.
    "Last_Backup_Date"};

// Expects every key of `before` that the backup carries to stand in `after` with the same value;
// returns how many keys were compared, so a caller can insist the backup was not nearly empty.
inline int ExpectBackedUpKeysRestored(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    int compared = 0;
    for (const auto& [key, line] : before) {
        if (kDeviceLocal.contains(key)) {
            continue;
        }
        ++compared;
        const auto found = after.find(key);
        EXPECT_EQ(found != after.end() ? found->second : "missing", line) << key;
    }
    return compared;
}

}  // namespace cloudtest
