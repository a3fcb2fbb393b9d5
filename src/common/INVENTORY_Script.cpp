// The owned-weapon cards.
#include "common/INVENTORY_Script.h"

// Sets just the key of a new card; a key already in W keeps its existing card.
INVENTORY_Script::WEAPON_CARD_CLASS& INVENTORY_Script::Weapon_Dictionary_Add(int Weapon_Index) {
    WEAPON_CARD_CLASS card;
    card.Index = Weapon_Index;
    return W.emplace(Weapon_Index, card).first;
}

void INVENTORY_Script::Clear() {
    W.clear();
}
