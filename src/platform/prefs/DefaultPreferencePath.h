// Where the desktop game keeps its preference file when no --prefs option names one.
#pragma once

#include <string>

namespace platform {

// $XDG_DATA_HOME/hollowrush/prefs.sqlite3, or $HOME/.local/share/hollowrush/prefs.sqlite3 when
// XDG_DATA_HOME is unset or not absolute (as the XDG base-directory rules ask). The directory is
// created when missing; if that fails the error is logged and the path is still returned, so the
// store's Open reports it against the path.
std::string DefaultPreferencePath();

}  // namespace platform
