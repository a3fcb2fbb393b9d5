// The desktop device: locale from the environment, id from the machine id, URLs through xdg-open.
#pragma once

#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

struct DesktopDeviceSettings {
    // Read in order; the first non-empty one gives the id. The host name is the last resort.
    std::vector<std::string> machineIdFiles{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    // Run with the URL as its only argument; found on PATH unless it holds a '/'.
    std::string urlOpener = "xdg-open";
};

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(DesktopDeviceSettings settings = {});

    SystemLanguage Language() const override;
    std::string UniqueId() const override { return uniqueId; }
    std::string ApplicationVersion() const override;
    NetworkReachability InternetReachability() const override;

    // Accepts only a URL with a scheme ("https:", "mailto:") and no control characters, so the
    // opener never reads it as an option or a file name. The opener is started detached: the call
    // waits only until it has been executed, never for the page to open.
    bool OpenURL(const std::string& url) override;
    void Quit() override;
    bool QuitRequested() const override { return quitRequested; }
    void Vibrate(int milliseconds) override;

    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const override { return targetFrameRate; }
    void SetKeepScreenAwake(bool on) override { keepScreenAwake = on; }
    bool KeepScreenAwake() const override { return keepScreenAwake; }

    // The id for a machine id: an HMAC-SHA-256 keyed with it over the game's name, in hex, so the
    // raw machine id (which other programs may use) is never handed out.
    static std::string IdFromMachineId(const std::string& machineId);

private:
    DesktopDeviceSettings settings;
    std::string uniqueId;
    bool quitRequested = false;
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
};

}  // namespace platform
