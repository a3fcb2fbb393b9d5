// A scripted player for long runs: aims at the nearest zombie's head, holds fire, reloads.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GAMEPLAY_Script;

namespace automation {

class Driver;

// Plays through the driver as a finger would: an aiming finger held on the left half of the
// screen and dragged, the fire button held while the aim is on a head, the reload button when
// the magazine is empty. Each Step does one driver action, so at least one frame runs. It knows
// nothing of tactics; a smarter bot can build on it.
class SimplePlayer {
public:
    struct Settings {
        // The finger that aims; the driver gives button presses the lowest free finger.
        int aimFinger = 5;
        // Finger pixels dragged per screen pixel of aim error, and at most this far a frame.
        float gain = 1.0f;
        float maxStep = 80;
        // Fire is held while the head is drawn within this many pixels of the aim centre.
        float fireRadius = 24;
    };

    explicit SimplePlayer(Driver& driver) : SimplePlayer(driver, Settings{}) {}
    SimplePlayer(Driver& driver, Settings settings);

    void Step();
    // Lifts every finger this player holds (a frame each).
    void LetGo();

    int reloads() const { return reloadCount; }
    int framesFiring() const { return firingFrames; }

private:
    static GAMEPLAY_Script* Controller();
    // The world point of the head-shot box of the nearest living zombie in front of the camera.
    static std::optional<engine::Vector3> NearestHead(GAMEPLAY_Script& game);
    static engine::Vector2 AimCentre(GAMEPLAY_Script& game);
    bool Reload(GAMEPLAY_Script& game);
    void Aim(GAMEPLAY_Script& game, engine::Vector3 head);

    Driver& driver;
    Settings settings;
    bool aiming = false;
    engine::Vector2 fingerAt;
    bool firing = false;
    int reloadCount = 0;
    int firingFrames = 0;
};

}  // namespace automation
