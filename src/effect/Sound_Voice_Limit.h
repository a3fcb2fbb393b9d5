// Keeps a crowd from flooding the mixer: at most a few voices of one clip at a time from the relays.
#pragma once

#include <map>
#include <vector>

#include "engine/core/FrameSystem.h"

// One per engine context, shared by every Sound_Event. A clip that already sounds kMaxVoicesPerClip
// times (counted from the starts let through within the clip's length, in unscaled time) is not
// started again until one of them ends: thirty walkers groaning at once are heard as four, and the
// mixer's 32 voices stay free for shots and explosions. Only game time and clip lengths decide, so
// a seeded run plays the same sounds every time.
class Sound_Voice_Limit final : public engine::FrameSystem {
public:
    static constexpr int kMaxVoicesPerClip = 4;

    static Sound_Voice_Limit& Current();

    // True (and the start counted) when clip Sound_Index of that length in seconds may start now.
    bool Admit(int Sound_Index, double length, double now);

private:
    std::map<int, std::vector<double>> endsByClip;
};
