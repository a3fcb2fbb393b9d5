// Keeps a crowd from flooding the mixer: at most a few voices of one clip at a time from the relays.
#include "effect/Sound_Voice_Limit.h"

#include <algorithm>

#include "engine/core/Context.h"

Sound_Voice_Limit& Sound_Voice_Limit::Current() {
    return engine::Context::Current().System<Sound_Voice_Limit>();
}

bool Sound_Voice_Limit::Admit(int Sound_Index, double length, double now) {
    std::vector<double>& ends = endsByClip[Sound_Index];
    std::erase_if(ends, [now](double end) { return end <= now; });
    if (static_cast<int>(ends.size()) >= kMaxVoicesPerClip) {
        return false;
    }
    ends.push_back(now + std::max(length, 0.0));
    return true;
}
