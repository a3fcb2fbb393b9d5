// The schema of the save service, as numbered steps in the two SQL dialects.
#pragma once

#include <span>

namespace server {

// A step runs once, in its own transaction together with the record of its number, so a database
// is always at one whole version. Steps are only ever appended.
struct Migration {
    int version;
    const char* sqlite;
    const char* postgresql;
};

std::span<const Migration> Migrations();

}  // namespace server
