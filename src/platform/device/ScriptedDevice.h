// A device for tests: every fact is set by the test and every call is recorded for assertions.
#pragma once

#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

class ScriptedDevice : public Device {
public:
    void SetLanguage(SystemLanguage value) { language = value; }
    void SetUniqueId(std::string value) { uniqueId = std::move(value); }
    void SetApplicationVersion(std::string value) { version = std::move(value); }
    void SetInternetReachability(NetworkReachability value) { reachability = value; }
    // What OpenURL answers; it records the URL either way.
    void SetOpenUrlSucceeds(bool value) { openUrlSucceeds = value; }

    SystemLanguage Language() const override { return language; }
    std::string UniqueId() const override { return uniqueId; }
    std::string ApplicationVersion() const override { return version; }
    NetworkReachability InternetReachability() const override { return reachability; }

    bool OpenURL(const std::string& url) override;
    void Quit() override;
    bool QuitRequested() const override { return quitRequested; }
    void Vibrate(int milliseconds) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    int TargetFrameRate() const override { return targetFrameRate; }
    void SetKeepScreenAwake(bool on) override;
    bool KeepScreenAwake() const override { return keepScreenAwake; }

    // Every action in call order: "OpenURL <url>", "Quit", "Vibrate <ms>", "SetTargetFrameRate <n>",
    // "SetKeepScreenAwake true|false".
    const std::vector<std::string>& Calls() const { return calls; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }
    const std::vector<int>& Vibrations() const { return vibrations; }
    void ClearCalls();

private:
    SystemLanguage language = SystemLanguage::English;
    std::string uniqueId = "scripted-device";
    std::string version = "0.0.0";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool openUrlSucceeds = true;
    bool quitRequested = false;
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    std::vector<std::string> calls;
    std::vector<std::string> openedUrls;
    std::vector<int> vibrations;
};

}  // namespace platform
