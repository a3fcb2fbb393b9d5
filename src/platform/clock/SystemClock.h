// The desktop clock: the system's real time under the C library's time-zone rules (TZ honoured).
#pragma once

#include "platform/clock/Clock.h"

namespace platform {

class SystemClock : public Clock {
public:
    LocalDateTime LocalNow() const override;
    std::int64_t UtcTicksNow() const override;
};

}  // namespace platform
