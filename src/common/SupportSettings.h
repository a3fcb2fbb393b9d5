// Where players get help, as config/support.json sets it at configure time.
#pragma once

#include <string>

struct SupportSettings {
    static std::string Email();
    // scheme://host of the maker's help pages, without a trailing slash.
    static std::string HelpPageHost();
};
