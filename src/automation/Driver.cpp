// Drives a running game the way a player does: by object names, touches, the back key and waits.
#include "automation/Driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"

namespace automation {
namespace {

// Drives the game by looking objects up by name, working out where they sit on the screen,
// injecting touches and key events there and then running frames. A named press goes from
// ScreenCentreOf through the ambiguity, shown and canvas checks to Touch, while the waits loop
// over Step through WaitUntil. The maps pressedBy and fingersDown tie the calls together: a finger
// has to go down before it can be dragged or lifted, and a named Release needs an earlier Press
// with the same name. Steps that cannot be done throw DriverError, whose text says what was found
// instead.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Walks up the parents and puts their names in front, giving for example "Canvas/Panel/Exit". A
// root object's path is its bare name without a slash, so Find treats it as a plain name.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* parent = object.transform().parent(); parent != nullptr;
         parent = parent->parent()) {
        path = parent->gameObject().name() + "/" + path;
    }
    return path;
}

// The names of shown objects that look like what was asked for, so a typo or a renamed object is
// visible in the failure itself.
std::string NearNames(std::string_view name) {
    std::vector<std::string> near;
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), ::tolower);
    auto& scenes = engine::Context::Current().scenes;
    for (engine::Scene* scene : {&scenes.active(), &scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            std::string candidate = object->name();
            std::transform(candidate.begin(), candidate.end(), candidate.begin(), ::tolower);
            // Compares no more than the first four characters, in lower case and anywhere in the
            // candidate: "Exit_Buton" is cut to "exit", which still finds "Exit_Button". A shorter
            // name is used whole, and the list stops at eight entries to keep the message
            // readable.
            const std::string_view head = std::string_view(lowered).substr(0, 4);
            if (candidate.find(head) != std::string::npos && near.size() < 8) {
                near.push_back(object->name());
            }
        }
    }
    if (near.empty()) {
        return "no object with a similar name";
    }
    std::string joined = "similar names:";
    for (const auto& n : near) {
        joined += " " + Quoted(n);
    }
    return joined;
}

}  // namespace

Driver::Driver(std::function<void()> advanceFrame, platform::PreferenceStore* store)
    : advance(std::move(advanceFrame)), prefs(store) {}

// The single place where the driver advances the game, so framesRun() covers waits, touches and
// screenshots alike. A frame that throws is not counted.
void Driver::Step() {
    advance();
    ++frames;
}

void Driver::Screenshot(const std::string& path) {
    if (!frameCapture.request || !frameCapture.result) {
        throw DriverError("no screenshot " + Quoted(path) +
                          ": this run has no window, so nothing is drawn (run the script without "
                          "--headless on a display, or under xvfb-run)");
    }
    // The request has to come before Step because it marks the next frame for saving, and result()
    // can answer only once that frame has run.
    frameCapture.request(path);
    Step();
    if (const std::string why = frameCapture.result(); !why.empty()) {
        throw DriverError("screenshot " + Quoted(path) + " not saved: " + why);
    }
}

engine::GameObject* Driver::Find(std::string_view name) {
    const bool path = IsPath(name);
    // Active objects first, as GameObject::Find would answer, then hidden ones.
    if (!path) {
        if (engine::GameObject* shown = engine::GameObject::Find(name)) {
            return shown;
        }
    }
    // Remembers the first hidden match while the scan goes on, because a shown object with the
    // same path may still follow, even in the persistent scene.
    engine::GameObject* hidden = nullptr;
    auto& scenes = engine::Context::Current().scenes;
    for (engine::Scene* scene : {&scenes.active(), &scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            if (path ? PathOf(*object) != name : object->name() != name) {
                continue;
            }
            // A plain name gets this far only after GameObject::Find found nothing, so its first
            // match is taken as it is. For a path no such lookup was made, so shown objects have
            // to be preferred here.
            if (!path || object->activeInHierarchy()) {
                return object.get();
            }
            hidden = hidden != nullptr ? hidden : object.get();
        }
    }
    return hidden;
}

bool Driver::IsPath(std::string_view name) {
    return name.find('/') != std::string_view::npos;
}

// A finger lands on one object; a plain name that two shown objects carry does not say which.
void Driver::RequireOneShown(std::string_view name) {
    // A slash already says which object is meant, so the ambiguity check covers plain names alone.
    if (IsPath(name)) {
        return;
    }
    std::vector<std::string> paths;
    auto& scenes = engine::Context::Current().scenes;
    for (engine::Scene* scene : {&scenes.active(), &scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            if (object->name() == name && object->activeInHierarchy()) {
                paths.push_back(PathOf(*object));
            }
        }
    }
    // No match at all also passes here; ScreenRectOf then lets Require report a missing object, or
    // reports a hidden one itself.
    if (paths.size() < 2) {
        return;
    }
    std::string listed;
    for (const auto& path : paths) {
        listed += (listed.empty() ? "" : " and ") + Quoted(path);
    }
    throw DriverError(Quoted(name) + " names " + std::to_string(paths.size()) + " shown objects, " + listed +
                      "; give the full path of the one meant");
}

engine::GameObject& Driver::Require(std::string_view name) const {
    engine::GameObject* object = Find(name);
    if (object == nullptr) {
        throw DriverError("no object named " + Quoted(name) + " in scene " +
                          Quoted(engine::SceneManager::GetActiveScene().name()) + "; " + NearNames(name));
    }
    return *object;
}

engine::Vector2 Driver::ScreenCentreOf(std::string_view name) const {
    return ScreenRectOf(name).center();
}

engine::Rect Driver::ScreenRectOf(std::string_view name) const {
    // Has to run before Require, which would quietly settle for one of several shown objects with
    // the same name.
    RequireOneShown(name);
    engine::GameObject& object = Require(name);
    if (!object.activeInHierarchy()) {
        throw DriverError("object " + Quoted(PathOf(object)) + " is hidden");
    }
    // The cast gives null for an object with an ordinary transform, and a RectTransform may still
    // have no root canvas. Both cases end in the same "not on a canvas" error.
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
    engine::Canvas* canvas = rect != nullptr ? rect->rootCanvas() : nullptr;
    if (canvas == nullptr) {
        throw DriverError("object " + Quoted(PathOf(object)) + " is not on a canvas");
    }
    const engine::Rect area = rect->canvasRect();
    // Converts two opposite corners instead of a position and a size, so the canvas's own scale
    // and offset are applied to both ends of the rectangle.
    const engine::Vector2 low = canvas->CanvasToScreenPoint({area.xMin(), area.yMin()});
    const engine::Vector2 high = canvas->CanvasToScreenPoint({area.xMax(), area.yMax()});
    return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void Driver::Press(std::string_view name) {
    // Located before any bookkeeping, so a press on a hidden, missing or ambiguous object throws
    // with the finger maps unchanged.
    const engine::Vector2 point = ScreenCentreOf(name);
    int finger = 0;
    // Takes the lowest free finger number, so presses can overlap with each other and with raw
    // touches: with fingers 0 and 2 down, the new press gets finger 1.
    while (fingersDown.contains(finger)) {
        ++finger;
    }
    pressedBy[std::string(name)] = finger;
    Touch(point, finger);
}

void Driver::Release(std::string_view name) {
    // Worked out afresh, so the finger lifts where the object is now, even if it has moved since
    // the press.
    const engine::Vector2 point = ScreenCentreOf(name);
    // The key is the name exactly as Press was given it. Pressing by plain name and releasing by
    // full path finds no entry and throws.
    auto pressed = pressedBy.find(name);
    if (pressed == pressedBy.end()) {
        throw DriverError("release of " + Quoted(name) + " without a press on it");
    }
    // Copied out first, because erasing the entry invalidates the iterator.
    const int finger = pressed->second;
    pressedBy.erase(pressed);
    fingersDown[finger] = point;
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, finger, point);
    fingersDown.erase(finger);
    Step();
}

// The frame that Press runs is the one during which the finger is held, so a tap takes two frames
// in all.
void Driver::Tap(std::string_view name) {
    Press(name);
    Release(name);
}

void Driver::Touch(engine::Vector2 point, int finger) {
    if (fingersDown.contains(finger)) {
        throw DriverError("finger " + std::to_string(finger) + " is already down");
    }
    // Keeps the position as well as the fact that the finger is down: Drag starts from it and
    // ReleaseTouch lifts there.
    fingersDown[finger] = point;
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Down, finger, point);
    Step();
}

void Driver::Drag(engine::Vector2 point, int stepFrames, int finger) {
    auto down = fingersDown.find(finger);
    if (down == fingersDown.end()) {
        throw DriverError("drag of finger " + std::to_string(finger) + ", which is not down");
    }
    // Copied because the loop overwrites the stored position, while the steps are measured from
    // the starting point.
    const engine::Vector2 from = down->second;
    // A count of zero or less still makes one move, straight to the target.
    const int steps = std::max(1, stepFrames);
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps up to exactly 1, so the last move lands on the target. From (0, 0) to
        // (90, 30) in 3 steps the finger goes to (30, 10), (60, 20) and (90, 30).
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        down->second = from + (point - from) * t;
        engine::Input::InjectTouch(engine::PointerEvent::Kind::Move, finger, down->second);
        Step();
    }
}

void Driver::ReleaseTouch(int finger) {
    auto down = fingersDown.find(finger);
    if (down == fingersDown.end()) {
        throw DriverError("release of finger " + std::to_string(finger) + ", which is not down");
    }
    engine::Input::InjectTouch(engine::PointerEvent::Kind::Up, finger, down->second);
    fingersDown.erase(down);
    // Drops any named press that held this finger. Otherwise a later Release by that name would
    // lift a finger number that is already up or has since gone to another touch.
    std::erase_if(pressedBy, [&](const auto& entry) { return entry.second == finger; });
    Step();
}

void Driver::Back() {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    // A frame between down and up lets the game see the key held before it is let go.
    Step();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Step();
}

void Driver::WaitFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

void Driver::WaitSeconds(float seconds) {
    const float until = engine::Time::time() + seconds;
    // A paused game (time scale 0) would never get there; the frame cap turns that into a failure.
    constexpr int kFramesPerSecondCap = 1000;
    // Allows up to 1000 frames for a second of game time, plus one: 0.5 s gives 501 frames.
    // Rounding up keeps very short waits from getting a cap of zero.
    const int cap = static_cast<int>(std::ceil(seconds * kFramesPerSecondCap)) + 1;
    WaitUntil([&] { return engine::Time::time() >= until; },
              std::to_string(seconds) + " s of game time (is the game paused?)", cap);
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, int timeoutFrames) {
    // Tests before stepping, so a condition that already holds costs no frame.
    for (int i = 0; i < timeoutFrames; ++i) {
        if (condition()) {
            return;
        }
        Step();
    }
    // The loop ends on a Step, so this last test lets the final frame count. With a timeout of 0
    // it is the one test made.
    if (!condition()) {
        throw DriverError("waited " + std::to_string(timeoutFrames) + " frames for " + std::string(what));
    }
}

void Driver::WaitShown(std::string_view name, int timeoutFrames) {
    WaitUntil(
        [&] {
            // Looked up again on each test, since the object may be created or destroyed while
            // frames run and a kept pointer could dangle.
            engine::GameObject* object = Find(name);
            return object != nullptr && object->activeInHierarchy();
        },
        Quoted(name) + " to be shown (" + (Find(name) ? "it is hidden" : "there is no such object") + ")",
        timeoutFrames);
}

void Driver::WaitHidden(std::string_view name, int timeoutFrames) {
    WaitUntil(
        [&] {
            engine::GameObject* object = Find(name);
            // A missing object counts as hidden, so destroying it ends the wait just as
            // deactivating it does.
            return object == nullptr || !object->activeInHierarchy();
        },
        Quoted(name) + " to be hidden (it is still shown)", timeoutFrames);
}

void Driver::WaitText(std::string_view name, std::string_view text, int timeoutFrames) {
    // Lives outside the try block so that the handler can add the last text read to the error.
    std::string seen;
    try {
        WaitUntil(
            [&] {
                // TextOf throws when the object or its label is missing, which ends the wait at
                // once; it does not wait for the object to appear.
                seen = TextOf(name);
                return seen == text;
            },
            "text " + Quoted(text) + " in " + Quoted(name), timeoutFrames);
    } catch (const DriverError& error) {
        throw DriverError(std::string(error.what()) + "; it shows " + Quoted(seen));
    }
}

void Driver::AddStateProbe(std::string name, std::function<std::string()> read) {
    // Adding a probe under a name already in use replaces the earlier one.
    probes[std::move(name)] = std::move(read);
}

std::string Driver::State(std::string_view probe) const {
    // Probes are looked up first, so a probe hides an animated object of the same name.
    auto found = probes.find(probe);
    if (found != probes.end()) {
        return found->second();
    }
    // Without a probe of that name, an object with an animator answers with its current state.
    return AnimatorState(probe);
}

void Driver::WaitState(std::string_view probe, std::string_view state, int timeoutFrames) {
    std::string seen;
    try {
        WaitUntil(
            [&] {
                seen = State(probe);
                return seen == state;
            },
            "state " + Quoted(state) + " of " + Quoted(probe), timeoutFrames);
    } catch (const DriverError& error) {
        throw DriverError(std::string(error.what()) + "; it is " + Quoted(seen));
    }
}

bool Driver::IsShown(std::string_view name) const {
    return Require(name).activeInHierarchy();
}

std::string Driver::TextOf(std::string_view name) const {
    engine::GameObject& object = Require(name);
    auto* label = object.GetComponent<engine::Text>();
    // Falls back to a label below the object, as with a button whose caption is a child. The
    // object's own label wins when it has one.
    if (label == nullptr) {
        label = object.GetComponentInChildren<engine::Text>(true);
    }
    if (label == nullptr) {
        throw DriverError("object " + Quoted(PathOf(object)) + " has no text");
    }
    return label->displayedText();
}

std::string Driver::AnimatorState(std::string_view name) const {
    engine::GameObject& object = Require(name);
    auto* animator = object.GetComponent<engine::Animator>();
    if (animator == nullptr) {
        // Mentions probes as well, because State ends up here when no probe has the name.
        throw DriverError("no state probe named " + Quoted(name) + ", and object " + Quoted(PathOf(object)) +
                          " has no animator");
    }
    return std::string(animator->GetCurrentAnimatorStateInfo().name);
}

std::string Driver::DumpPrefs() const {
    if (prefs == nullptr) {
        throw DriverError("this run has no preference store");
    }
    auto entries = prefs->Entries();
    // Sorted by key so that two dumps can be compared line by line, whatever order the store
    // returns.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    std::string out;
    for (const auto& entry : entries) {
        out += entry.DumpLine() + "\n";
    }
    return out;
}

std::string Driver::DumpObjects() {
    std::string out;
    auto& scenes = engine::Context::Current().scenes;
    for (engine::Scene* scene : {&scenes.active(), &scenes.persistent()}) {
        for (const auto& object : scene->objects()) {
            out += PathOf(*object) + "\t" + (object->activeInHierarchy() ? "shown" : "hidden") + "\n";
        }
    }
    return out;
}

}  // namespace automation
