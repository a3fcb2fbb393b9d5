// The owned-weapon cards: one per collectable weapon, process-wide like the rule tables.
#pragma once

#include "common/OrderedMap.h"

#include <cstdint>

class INVENTORY_Script {
public:
    class WEAPON_CARD_CLASS {
    public:
        int Index = 0;
        // A LOCK_STATE value: 0 locked, 1 unlockable, 2 owned.
        int Lock_State = 0;
        int Level = 1;
        int Totoal_Bullet = 0;
        int List_Order = 0;
        // End of a running sale, in the binary time-stamp form of TimeStamp; 0 when none.
        std::int64_t DC_Date = 0;
    };

    // Weapon key to card, in the order the cards were added: the weapon table's row order. The
    // weapon record and section 1 of the backup blob both follow this order.
    static inline OrderedMap<int, WEAPON_CARD_CLASS> W;

    // Adds a card for the key at the end of W if it has none; returns the card.
    static WEAPON_CARD_CLASS& Weapon_Dictionary_Add(int Weapon_Index);
    // Forgets every card, as at process start (for tests and the tool).
    static void Clear();
};
