// A device for tests: every fact is set by the test and every call is recorded for assertions.
#include "platform/device/ScriptedDevice.h"

namespace platform {

bool ScriptedDevice::OpenURL(const std::string& url) {
    calls.push_back("OpenURL " + url);
    openedUrls.push_back(url);
    return openUrlSucceeds;
}

void ScriptedDevice::Quit() {
    calls.emplace_back("Quit");
    quitRequested = true;
}

void ScriptedDevice::Vibrate(int milliseconds) {
    calls.push_back("Vibrate " + std::to_string(milliseconds));
    vibrations.push_back(milliseconds);
}

void ScriptedDevice::SetTargetFrameRate(int framesPerSecond) {
    calls.push_back("SetTargetFrameRate " + std::to_string(framesPerSecond));
    targetFrameRate = framesPerSecond;
}

void ScriptedDevice::SetKeepScreenAwake(bool on) {
    calls.push_back(std::string("SetKeepScreenAwake ") + (on ? "true" : "false"));
    keepScreenAwake = on;
}

void ScriptedDevice::ClearCalls() {
    calls.clear();
    openedUrls.clear();
    vibrations.clear();
}

}  // namespace platform
