// The keys of a store that the backup blob leaves on the device.
#pragma once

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

}  // namespace cloudtest
