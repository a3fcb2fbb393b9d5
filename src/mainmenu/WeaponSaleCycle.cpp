// The timed sale: one locked gun at a time 30 % off for 12 hours, then the next; 12-hour waits after
// the sale gun is bought and while no gun is left to put on sale. Times come from the platform clock.
#include "mainmenu/WeaponSaleCycle.h"

#include "common/GameEnums.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/TimeStamp.h"
#include "engine/core/Random.h"
#include "mainmenu/WeaponRules.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTicks.h"

#include <vector>

namespace {

// Steps a small state machine whose state lives outside the class: Link_Script holds the phase,
// the sale gun's index and the end of a wait, while the end of a sale is the DC_Date stamp on that
// gun's card. Weapon_Trial_Time_Operation reads these, and once the current stamp has run out it
// calls Weapon_Trial_Select, which writes the next phase and stamp. Weapon_Trial_Wait_Init cuts a
// sale short by moving to the wait phase and clearing the card's stamp.
constexpr std::int64_t kTicksPerHour = 3600 * platform::kTicksPerSecond;

const platform::Clock& Clock() {
    return *Link_Script::i().Services().clock;
}

std::string Two_Digits(std::int64_t value) {
    return Link_Script::String_Format(STRING_FORMAT::INTEGER_ZERO_1, static_cast<int>(value));
}

}  // namespace

std::int64_t WeaponSaleCycle::Stamp_After_Sale() {
    return TimeStamp::FromUtcTicks(Clock().UtcTicksNow() + Sale_Hours * kTicksPerHour);
}

// A stamp that yields no UTC time counts as 0 ticks left, which the callers treat as already run
// out.
std::int64_t WeaponSaleCycle::Remaining_Ticks(std::int64_t Stamp) {
    const std::optional<std::int64_t> end = TimeStamp::UtcTicks(Stamp, Clock().LocalNow().utcOffsetMinutes);
    return end ? *end - Clock().UtcTicksNow() : 0;
}

// Whole seconds only, the fraction being dropped: 43199 s gives 11:59:59, and the last part second
// shows 00:00:00.
std::string WeaponSaleCycle::Remaining_Text(std::int64_t Ticks) {
    const std::int64_t seconds = Ticks / platform::kTicksPerSecond;
    return Two_Digits(seconds / 3600 % 24) + ":" + Two_Digits(seconds / 60 % 60) + ":" +
           Two_Digits(seconds % 60);
}

void WeaponSaleCycle::Weapon_Trial_Select() {
    Link_Script& link = Link_Script::i();
    link.Weapon_Trial_State = static_cast<int>(WEAPON_TRIAL_STATE::SALE_NOW);
    std::vector<int> locked;
    for (const auto& [index, card] : INVENTORY_Script::W) {
        if (card.Lock_State == 0 && !WeaponRules::Reward_Only(index)) {
            locked.push_back(index);
        }
    }
    // This must come before the draw, which would otherwise index an empty list; it also replaces
    // the SALE_NOW set above.
    if (locked.empty()) {
        link.Weapon_Trial_State = static_cast<int>(WEAPON_TRIAL_STATE::TRIAL_WAIT);
        link.Weapon_Trial_Wait_Time = Stamp_After_Sale();
        return;
    }
    link.Weapon_Trial_Index = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
    // The find needs no check because the index was just taken from W itself.
    INVENTORY_Script::W.find(link.Weapon_Trial_Index)->DC_Date = Stamp_After_Sale();
    link.Player_Data_Save();
    link.Weapon_Data_Save();
}

void WeaponSaleCycle::Weapon_Trial_Wait_Init(bool Buy_Check) {
    Link_Script& link = Link_Script::i();
    link.Weapon_Trial_State = static_cast<int>(WEAPON_TRIAL_STATE::TRIAL_WAIT);
    if (Buy_Check) {
        link.Weapon_Trial_Wait_Time = Stamp_After_Sale();
    }
    // A zero stamp marks the card as not on sale; the index may name no card, hence the test.
    if (INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(link.Weapon_Trial_Index)) {
        card->DC_Date = 0;
    }
    link.Player_Data_Save();
    link.Weapon_Data_Save();
}

WeaponSaleCycle::Frame WeaponSaleCycle::Weapon_Trial_Time_Operation() {
    Link_Script& link = Link_Script::i();
    Frame frame;
    switch (static_cast<WEAPON_TRIAL_STATE>(link.Weapon_Trial_State)) {
        case WEAPON_TRIAL_STATE::TRIAL_NOW:
            Weapon_Trial_Select();
            frame.Changed = true;
            break;
        case WEAPON_TRIAL_STATE::SALE_NOW: {
            INVENTORY_Script::WEAPON_CARD_CLASS* card = WeaponRules::Card(link.Weapon_Trial_Index);
            if (const ALLDATA::WEAPON_DATA_CLASS* data = WeaponRules::Data(link.Weapon_Trial_Index)) {
                // Read before any new draw, so in the frame a sale ends this is still the old
                // gun's name.
                frame.Sale_Name = data->Weapon_Name;
            }
            const std::int64_t stamp = card != nullptr ? card->DC_Date : 0;
            const std::int64_t remaining = Remaining_Ticks(stamp);
            if (stamp == 0 || remaining <= 0) {
                // Cleared before drawing again, since the draw may pick another gun and would
                // leave the expired stamp on this one.
                if (card != nullptr) {
                    card->DC_Date = 0;
                }
                Weapon_Trial_Select();
                frame.Changed = true;
            } else {
                frame.Remaining = Remaining_Text(remaining);
            }
            break;
        }
        case WEAPON_TRIAL_STATE::TRIAL_WAIT: {
            const std::int64_t remaining = Remaining_Ticks(link.Weapon_Trial_Wait_Time);
            // Zero means no wait was stored, so a sale is drawn at once.
            if (link.Weapon_Trial_Wait_Time == 0 || remaining <= 0) {
                Weapon_Trial_Select();
                frame.Changed = true;
            } else {
                frame.Remaining = Remaining_Text(remaining);
            }
            break;
        }
    }
    return frame;
}
