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
// the magazine is empty (bought bullets, or in survival another weapon, when the reserve is gone
// too), a grenade when the zombies left are out of the view's reach, the paid continue after a
// lost game. Each Step does one driver action, so at least one frame runs. It knows nothing of
// tactics; a smarter bot can build on it.
class SimplePlayer {
public:
    struct Settings {
        // The finger that aims; the driver gives button presses the lowest free finger.
        int aimFinger = 5;
        // The finger that taps a point (a chooser entry) rather than a named button.
        int tapFinger = 7;
        // Finger pixels dragged per screen pixel of aim error, and at most this far a frame.
        float gain = 1.0f;
        float maxStep = 80;
        // Fire is held while the head is drawn within this many pixels of the aim centre.
        float fireRadius = 24;
        // Zombies the view cannot turn to (beside the player) are left to a grenade, which hurts
        // every zombie, once none could be aimed at for this many frames.
        int grenadeAfterFrames = 120;
        // A lost game goes on by the game-over panel's paid continue while it is offered.
        bool continueOnGameOver = true;
    };

    explicit SimplePlayer(Driver& driver) : SimplePlayer(driver, Settings{}) {}
    SimplePlayer(Driver& driver, Settings settings);

    void Step();
    // Lifts every finger this player holds (a frame each).
    void LetGo();

    int reloads() const { return reloadCount; }
    int grenades() const { return grenadeCount; }
    int bulletBuys() const { return bulletBuyCount; }
    int continues() const { return continueCount; }
    int weaponChanges() const { return weaponChangeCount; }
    int framesFiring() const { return firingFrames; }

private:
    static GAMEPLAY_Script* Controller();
    // The world point of the head-shot box of the nearest living zombie in front of the camera and
    // within the turn the view allows.
    static std::optional<engine::Vector3> NearestHead(GAMEPLAY_Script& game);
    static engine::Vector2 AimCentre(GAMEPLAY_Script& game);
    bool Reload(GAMEPLAY_Script& game);
    bool ThrowGrenade(GAMEPLAY_Script& game);
    // Survival sells no bullets: an empty weapon is changed for another owned one by the chooser.
    bool ChangeWeapon(GAMEPLAY_Script& game);
    void Aim(GAMEPLAY_Script& game, engine::Vector3 head);

    Driver& driver;
    Settings settings;
    bool aiming = false;
    engine::Vector2 fingerAt;
    bool firing = false;
    int reloadCount = 0;
    int grenadeCount = 0;
    int bulletBuyCount = 0;
    int continueCount = 0;
    int weaponChangeCount = 0;
    int unreachableFrames = 0;
    int firingFrames = 0;
};

}  // namespace automation
