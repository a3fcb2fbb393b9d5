// The failure of a driver step: what was looked for and what was there.
#pragma once

#include <stdexcept>

namespace automation {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace automation
