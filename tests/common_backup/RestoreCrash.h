// What the restore crash test and its child process share: the fixed date both run on, and how a
// game manager is started on a store with the packed rule tables.
#pragma once

#include "platform/clock/FixedClock.h"

namespace restore_crash {

// 2026-03-05 12:00 at UTC+9, the date of the backup fixture, so both sides build the same blob.
inline void SetClock(platform::FixedClock& clock) {
    platform::LocalDateTime local;
    local.year = 2026;
    local.month = 3;
    local.day = 5;
    local.hour = 12;
    local.utcOffsetMinutes = 540;
    clock.SetLocal(local);
}

}  // namespace restore_crash
