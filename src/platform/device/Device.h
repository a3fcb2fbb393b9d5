// Facts about the device and the few things the game asks of it (open a page, quit, vibrate).
#pragma once

#include <string>

#include "platform/device/NetworkReachability.h"
#include "platform/device/SystemLanguage.h"

namespace platform {

class Device {
public:
    virtual ~Device() = default;

    virtual SystemLanguage Language() const = 0;
    // Stable across runs on one device, never empty.
    virtual std::string UniqueId() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual NetworkReachability InternetReachability() const = 0;

    // Hands the URL to the system; returns false (and logs why) when nothing could be started.
    virtual bool OpenURL(const std::string& url) = 0;
    // Asks the frame loop to end after the current frame; it reads QuitRequested.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void Vibrate(int milliseconds) = 0;

    // Stored here; the window layer reads them when it presents frames.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void SetKeepScreenAwake(bool on) = 0;
    virtual bool KeepScreenAwake() const = 0;
};

}  // namespace platform
