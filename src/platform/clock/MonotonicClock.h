// A clock that only moves forward, for measuring how long work takes; it says nothing about the
// date and never feeds the game's rules.
#pragma once

namespace platform {

class MonotonicClock {
public:
    // Seconds since an arbitrary fixed point.
    static double Seconds();
};

}  // namespace platform
