// Where the desktop game keeps its preference file when no --prefs option names one.
#include "platform/prefs/DefaultPreferencePath.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Builds the path on the first base directory that can be found: XDG_DATA_HOME, else the home
// directory, which is sought in HOME, then the user database, then the current directory. An empty
// path means "not found" and moves the search on. Environment values count only when they start
// with '/', so "~/data" is ignored.
fs::path AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return fs::path(value);
}

fs::path HomeDirectory() {
    if (fs::path home = AbsoluteEnv("HOME"); !home.empty()) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving found null, so both are
    // checked. pw_dir points into buffer, which must outlive the copy into the path.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/') {
        return fs::path(found->pw_dir);
    }
    std::error_code ec;
    // The error_code overload does not throw; on failure it gives an empty path, and the
    // preference path becomes relative.
    return fs::current_path(ec);
}

}  // namespace

std::string DefaultPreferencePath() {
    fs::path dataHome = AbsoluteEnv("XDG_DATA_HOME");
    if (dataHome.empty()) {
        dataHome = HomeDirectory() / ".local" / "share";
    }
    const fs::path dir = dataHome / "hollowrush";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        engine::Log::Error("Cannot create the preference directory '" + dir.string() + "': " + ec.message());
    }
    return (dir / "prefs.sqlite3").string();
}

}  // namespace platform
