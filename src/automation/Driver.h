// Drives a running game the way a player does: by object names, touches, the back key and waits.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "automation/DriverError.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}
namespace platform {
class PreferenceStore;
}

namespace automation {

// Every step injects input exactly as the window layer would and lets the game run its own frames,
// so what a test sees is what a player would have caused. A step that cannot be done throws
// DriverError with a message that names what was looked for and what was found instead.
class Driver {
public:
    // advanceFrame runs exactly one frame of the game; store may be null when a run has none.
    explicit Driver(std::function<void()> advanceFrame, platform::PreferenceStore* store = nullptr);

    // A finger goes down (Press) or up (Release) on the centre of the named UI object, and one
    // frame runs. The object must be shown and on a canvas.
    void Press(std::string_view name);
    void Release(std::string_view name);
    // Press, one frame held, release.
    void Tap(std::string_view name);

    // Raw touches at screen points (pixels, origin lower left).
    void Touch(engine::Vector2 point, int finger = 0);
    // Moves a finger that is down to point in `frames` even steps, one frame each.
    void Drag(engine::Vector2 point, int frames = 1, int finger = 0);
    void ReleaseTouch(int finger = 0);
    // The device back key (Escape on desktop), down and up over two frames.
    void Back();

    void WaitFrames(int frames);
    // Scaled game time, as the game's own timed sequences count it.
    void WaitSeconds(float seconds);
    // Runs frames until condition holds; after timeoutFrames frames fails with "waited for <what>".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, int timeoutFrames);
    void WaitShown(std::string_view name, int timeoutFrames);
    void WaitHidden(std::string_view name, int timeoutFrames);
    // Runs frames until the object's label shows exactly text (colour tags removed).
    void WaitText(std::string_view name, std::string_view text, int timeoutFrames);

    // Named states game controllers or tests publish (a state machine's current state by name).
    void AddStateProbe(std::string name, std::function<std::string()> read);
    std::string State(std::string_view probe) const;
    void WaitState(std::string_view probe, std::string_view state, int timeoutFrames);

    // Objects of every loaded scene, shown or not; null when none has the name. A name with "/" is
    // a full path as dump_objects prints it ("Canvas/GameOver_Panel/Exit_Button"). Shown objects
    // come first.
    static engine::GameObject* Find(std::string_view name);
    // Throws when no object has the name.
    bool IsShown(std::string_view name) const;
    // The text shown by the object's label (or the first label under it), colour tags removed.
    std::string TextOf(std::string_view name) const;
    // The shown object's rectangle on the screen in pixels (origin lower left), as its canvas
    // lays it out now. A plain name that two shown objects carry is an error naming both paths;
    // presses, releases and taps go through here.
    engine::Rect ScreenRectOf(std::string_view name) const;
    // The current state of the named object's animator.
    std::string AnimatorState(std::string_view name) const;

    // One "KEY<TAB>KIND<TAB>VALUE" line per stored key, sorted by key.
    std::string DumpPrefs() const;
    // One "path<TAB>shown|hidden" line per named object of the loaded scenes, in creation order.
    static std::string DumpObjects();
    platform::PreferenceStore* store() const { return prefs; }

    int framesRun() const { return frames; }

    // How a run with a window saves a drawn frame: request(path) marks the next frame to be
    // written as a PNG (read back before the window shows it); after that frame, result() is
    // empty when the picture was written, otherwise why it was not.
    struct FrameCapture {
        std::function<void(const std::string& path)> request;
        std::function<std::string()> result;
    };
    void SetFrameCapture(FrameCapture capture) { frameCapture = std::move(capture); }
    // Runs one frame and saves it to path. Fails in a run without a window: nothing is drawn.
    void Screenshot(const std::string& path);

private:
    static bool IsPath(std::string_view name);
    static void RequireOneShown(std::string_view name);
    engine::GameObject& Require(std::string_view name) const;
    engine::Vector2 ScreenCentreOf(std::string_view name) const;
    void Step();

    std::function<void()> advance;
    platform::PreferenceStore* prefs;
    std::map<std::string, std::function<std::string()>, std::less<>> probes;
    // The finger a Press on each object used, so its Release lifts the same finger.
    std::map<std::string, int, std::less<>> pressedBy;
    std::map<int, engine::Vector2> fingersDown;
    FrameCapture frameCapture;
    int frames = 0;
};

}  // namespace automation
