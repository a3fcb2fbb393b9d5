// The desktop device: locale from the environment, id from the machine id, URLs through xdg-open.
#include "platform/device/DesktopDevice.h"

#include "engine/core/Log.h"
#include "platform/device/LocaleLanguage.h"
#include "platform/device/NetworkInterfaces.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#ifndef HR_APPLICATION_VERSION
#error "HR_APPLICATION_VERSION comes from the project version in CMake"
#endif

namespace platform {
namespace {

// Answers the game's questions about a desktop machine and hands URLs to an external opener. The
// constructor derives the id once: the first machine id found, else the host name, else a fixed
// text, goes through an HMAC, and UniqueId returns that stored result. Language and reachability
// are worked out anew on each call. OpenURL checks the text, looks up the opener and starts it
// detached, logging and returning false at the first step that fails. Quit sets a flag for the
// frame loop to read, and Vibrate does no more than write to the log.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A file that is missing or holds only white space yields an empty id, so the loop moves on to the
// next. The result is never empty, so the HMAC made from it always has a key.
std::string ReadMachineId(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream content;
        content << in.rdbuf();
        if (std::string id = Trimmed(content.str()); !id.empty()) {
            return id;
        }
    }
    std::array<char, 256> host{};
    // Offering one byte less than the zeroed buffer keeps the last byte '\0', so even a cut-off
    // name is terminated.
    if (gethostname(host.data(), host.size() - 1) == 0 && host[0] != '\0') {
        engine::Log::Warning("No machine id found; the device id is derived from the host name");
        return std::string("host:") + host.data();
    }
    engine::Log::Warning("No machine id or host name found; the device id is a fixed value");
    return "unknown-device";
}

bool HasScheme(const std::string& url) {
    // RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    const auto colon = url.find(':');
    // A colon at position 0 would mean an empty scheme. In "mailto:a" the colon is at 6 and
    // positions 1 to 5 are checked below; "1a:b" fails here because a scheme starts with a letter,
    // and "a/b:c" fails in the loop at the '/'.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

bool HasControlCharacters(const std::string& url) {
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text in a URL is accepted.
        if (byte < 0x20 || byte == 0x7f) {
            return true;
        }
    }
    return false;
}

// PATH is searched here rather than in the child, which after fork may only make
// async-signal-safe calls (another thread may hold the allocator's lock).
std::string FindExecutable(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return access(name.c_str(), X_OK) == 0 ? name : std::string();
    }
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry means the current directory, so "/usr/bin::/bin" tries "./" plus the
        // name between the two.
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

// Runs program with one argument in a grandchild, so the game neither waits for it nor leaves a
// zombie; the grandchild reports a failed exec through a close-on-exec pipe. Returns 0 or an errno.
int SpawnDetached(const std::string& program, const std::string& argument) {
    // The argument list is built before the fork, so the grandchild has nothing to allocate. The
    // pointers borrow from program and argument, which outlive the call; execv does not change the
    // text.
    std::array<char*, 3> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()),
                              nullptr};
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return errno;
    }
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return error;
    }
    if (child == 0) {
        // The second fork lets the child exit at once, so the orphaned grandchild is reaped by the
        // system and not by the game.
        const pid_t grandchild = fork();
        if (grandchild != 0) {
            int error = grandchild < 0 ? errno : 0;
            if (error != 0) {
                (void)!write(report[1], &error, sizeof error);
            }
            _exit(error == 0 ? 0 : 1);
        }
        // Its own session, so the terminal's signals for the game do not reach the browser.
        setsid();
        execv(argv[0], argv.data());
        int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    // The read below sees end of file only when every write end is closed. The parent drops its
    // own here, the child's goes when it exits and the grandchild's at a successful exec.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // No bytes means the exec closed the pipe, which is success. A full int is the errno of the
    // fork or exec that failed, such as ENOENT.
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

// settings is declared before uniqueId and so is initialised first. this->settings is needed
// because the parameter of the same name has already been moved from.
DesktopDevice::DesktopDevice(DesktopDeviceSettings settings)
    : settings(std::move(settings)),
      uniqueId(IdFromMachineId(ReadMachineId(this->settings.machineIdFiles))) {}

SystemLanguage DesktopDevice::Language() const {
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string DesktopDevice::ApplicationVersion() const {
    return HR_APPLICATION_VERSION;
}

NetworkReachability DesktopDevice::InternetReachability() const {
    return ReachabilityOf(ListNetworkInterfaces());
}

bool DesktopDevice::OpenURL(const std::string& url) {
    if (!HasScheme(url) || HasControlCharacters(url)) {
        engine::Log::Error("OpenURL refused '" + url + "': not a URL with a scheme");
        return false;
    }
    const std::string opener = FindExecutable(settings.urlOpener);
    if (opener.empty()) {
        engine::Log::Error("OpenURL cannot open '" + url + "': " + settings.urlOpener + " not found");
        return false;
    }
    if (int error = SpawnDetached(opener, url); error != 0) {
        engine::Log::Error("OpenURL cannot open '" + url + "': " + opener + ": " + std::strerror(error));
        return false;
    }
    engine::Log::Info("OpenURL " + url);
    return true;
}

void DesktopDevice::Quit() {
    engine::Log::Info("Quit requested");
    quitRequested = true;
}

void DesktopDevice::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        engine::Log::Warning("Vibrate ignored: " + std::to_string(milliseconds) + " ms");
        return;
    }
    // A Debug line: the game vibrates on every shot.
    engine::Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms");
}

// SHA-256 gives 32 bytes, so the id is 64 lower-case hex digits. The same machine id always gives
// the same text; changing kApplication would give every device a new id.
std::string DesktopDevice::IdFromMachineId(const std::string& machineId) {
    static constexpr std::string_view kApplication = "hollowrush";
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
         reinterpret_cast<const unsigned char*>(kApplication.data()), kApplication.size(), digest.data(),
         &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: 0xa7 becomes "a7".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

}  // namespace platform
