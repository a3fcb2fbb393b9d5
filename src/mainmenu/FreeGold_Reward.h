// The free-gold reward the main menu's button and the shop's share: two a day on the full date,
// 100 gold for each watched rewarded ad.
#pragma once

#include "common/QUEST_INDEX.h"

// One daily count in the store ("FreeGold_Daily_Count" with the day, month and year it counts
// for), so taking free gold from either button uses up the same two.
class FreeGold_Reward {
public:
    static constexpr int Gold = 100;
    // Free gold can be taken while today's count is at most Daily_MAX - 1.
    static constexpr int Daily_MAX = 2;
    // Free_Gold_Count counts rewards up to this and no further.
    static constexpr int Free_Gold_Count_MAX = 200;
    static constexpr QUEST_INDEX Free_Gold_Quest = QUEST_INDEX::D_100005;
    // The gun that becomes unlockable after this many free-gold rewards.
    static constexpr int Unlock_Weapon_Index = 14000;
    static constexpr int Unlock_Free_Gold_Count = 50;

    // Today's count; on another date (day, month or year) it starts again at 0 and is saved so.
    static int FreeGold_Daily_Used_Count();
    // Today's count plus one, saved.
    static void FreeGold_Daily_Used_Increase();
    // Today's count allows another reward, the network is reachable and a rewarded ad is ready.
    static bool Can_Take();
    // What a watched ad pays: 100 gold, the lifetime count (capped), today's count, the daily
    // quest; saves the player record. True when the weapon unlock check should run now (gun 14000
    // still locked and enough rewards taken).
    static bool Pay();
};
