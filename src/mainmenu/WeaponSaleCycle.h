// The timed sale: one locked gun at a time 30 % off for 12 hours, then the next; 12-hour waits after
// the sale gun is bought and while no gun is left to put on sale. Times come from the platform clock.
#pragma once

#include <cstdint>
#include <string>

class WeaponSaleCycle {
public:
    static constexpr std::int64_t Sale_Hours = 12;

    // Puts a gun on sale: a locked card other than the reward-only guns, drawn uniformly (the same
    // gun may come again), until 12 hours from now. With none left, waits 12 hours instead.
    static void Weapon_Trial_Select();
    // Ends the running sale and waits; with Buy_Check the wait is 12 hours from now, without it the
    // stored wait time is kept (a new sale is picked as soon as the main menu looks again).
    static void Weapon_Trial_Wait_Init(bool Buy_Check);

    // What the main menu's sale button shows this frame, after running the cycle one step.
    struct Frame {
        // The sale or the wait ran out and a new one began: the main panel is to be refreshed.
        bool Changed = false;
        std::string Sale_Name;
        // "hh:mm:ss" of the sale (Sale_Name set) or of the wait.
        std::string Remaining;
    };
    static Frame Weapon_Trial_Time_Operation();

    // The stored time stamp 12 hours from now.
    static std::int64_t Stamp_After_Sale();
    // Ticks from now to a stored time stamp; 0 for none, negative once it has passed.
    static std::int64_t Remaining_Ticks(std::int64_t Stamp);
    // Hours, minutes and seconds of a span, two digits each; the hours are the span's hours
    // component, as the sale never lasts a day.
    static std::string Remaining_Text(std::int64_t Ticks);
};
