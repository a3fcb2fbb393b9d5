// A failure of the database under the save service.
#pragma once

#include <stdexcept>

namespace server {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
