// The free-gold reward the main menu's button and the shop's share.
#include "mainmenu/FreeGold_Reward.h"

#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/SAVE_Script.h"
#include "engine/core/Log.h"
#include "platform/clock/Clock.h"
#include "services/AD_Script.h"

#include <string>
#include <string_view>

namespace {

// Keeps a daily count in the save store beside the date it belongs to, and pays gold against it.
// Reading the count compares that date with the local clock and stores today with 0 on a mismatch,
// so the check before an ad and the increase after it both work on today's count. Paying also
// raises a lifetime count on the link object, which decides the gun unlock.
constexpr std::string_view kCount = "FreeGold_Daily_Count";
constexpr std::string_view kDay = "FreeGold_Used_Day";
constexpr std::string_view kMonth = "FreeGold_Used_Month";
constexpr std::string_view kYear = "FreeGold_Used_Year";

// Count and date are set together before the one save, because the reader accepts the count only
// when all three date parts match.
void Store_Today(SAVE_Script& save, int count) {
    const platform::LocalDateTime today = Link_Script::i().Services().clock->LocalNow();
    save.Save_Set_Data(kCount, count);
    save.Save_Set_Data(kDay, today.day);
    save.Save_Set_Data(kMonth, today.month);
    save.Save_Set_Data(kYear, today.year);
    save.Save_Data();
}

}  // namespace

int FreeGold_Reward::FreeGold_Daily_Used_Count() {
    SAVE_Script& save = SAVE_Script::i();
    const platform::LocalDateTime today = Link_Script::i().Services().clock->LocalNow();
    if (save.Load_INT_Data(kDay) == today.day && save.Load_INT_Data(kMonth) == today.month &&
        save.Load_INT_Data(kYear) == today.year) {
        return save.Load_INT_Data(kCount);
    }
    Store_Today(save, 0);
    return 0;
}

void FreeGold_Reward::FreeGold_Daily_Used_Increase() {
    // Reading first resets an old day, so the first reward of a new day stores 1, not yesterday's
    // count plus one.
    Store_Today(SAVE_Script::i(), FreeGold_Daily_Used_Count() + 1);
}

bool FreeGold_Reward::Can_Take() {
    // Evaluated left to right: once today's count is used up, neither the network nor the ad is
    // asked.
    return FreeGold_Daily_Used_Count() < Daily_MAX && Link_Script::i().Network_Connect_Check() &&
           AD_Script::i().Reward_Request_IsLoad();
}

bool FreeGold_Reward::Pay() {
    Link_Script& link = Link_Script::i();
    link.User_Gold_Plus(Gold);
    if (link.Free_Gold_Count < Free_Gold_Count_MAX) {
        ++link.Free_Gold_Count;
    }
    FreeGold_Daily_Used_Increase();
    link.Player_Data_Save();
    link.Quest_Count_Check(Free_Gold_Quest, 1, true);
    engine::Log::Info("free gold: +" + std::to_string(Gold) + " gold, " +
                      std::to_string(link.Free_Gold_Count) + " rewards in all");
    const INVENTORY_Script::WEAPON_CARD_CLASS* gun = INVENTORY_Script::W.find(Unlock_Weapon_Index);
    // The test is "at least", so it stays true at 51, 52 and on while the gun is locked.
    return gun != nullptr && gun->Lock_State == 0 && link.Free_Gold_Count >= Unlock_Free_Gold_Count;
}
