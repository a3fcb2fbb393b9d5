// Where players get help, as config/support.json sets it at configure time.
#include "common/SupportSettings.h"

std::string SupportSettings::Email() {
    return HR_SUPPORT_EMAIL;
}

std::string SupportSettings::HelpPageHost() {
    return HR_HELP_PAGE_HOST;
}
