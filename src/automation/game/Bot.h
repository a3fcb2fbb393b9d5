// A player made of code: aims at zombie heads by dragging, fires, reloads, throws grenades, leaves the
// result.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GAMEPLAY_Script;

namespace automation {

// Each frame the bot looks at what a player would see on the screen (the heads of the zombies
// through the play camera, the aim mark, the HUD's counts and which buttons are shown) and answers
// with touches only: one finger dragging on the left half to aim, one holding the fire button, one
// tapping the other buttons at their screen rectangles. It draws no random numbers, so a seeded
// game plays the same way every time.
//
// Use: after each frame the game ran, call Act(); it injects the input the next frame reads.
class Bot {
public:
    enum class ResultChoice { NextStage, MainMenu };

    struct Settings {
        // The stage result's button to leave by; the other modes leave by touching the result.
        ResultChoice result = ResultChoice::NextStage;
        // Zombies this close (scene units from the camera) count towards being overrun.
        float overrunDistance = 5.5f;
        // This many close zombies at once (a boss counts as two), and a grenade is thrown.
        int overrunCount = 3;
        // Seconds of game time between two grenades, so one blast is seen before the next.
        float grenadeInterval = 2.5f;
        // A lost game is left by the game-over panel's exit; with this set a paid continue is
        // pressed instead while it is offered.
        bool continueOnGameOver = false;
    };

    // What the bot has done, for the summary of a run.
    struct Tally {
        int framesActed = 0;
        int framesFiring = 0;
        int reloads = 0;
        int grenades = 0;
        int weaponChanges = 0;
        bool resultLeft = false;
        bool gameOverLeft = false;
    };

    Bot();
    explicit Bot(Settings settings);

    // Reads the frame that has just run and injects the input of the next one.
    void Act();
    // Lifts every finger the bot holds down (the run ends or the scene goes).
    void LiftAll();

    const Tally& tally() const { return counts; }
    // The bot has left the game for good: it has left the result panel, or the game-over panel
    // in a mode where that ends the game. A survival run's game-over exit settles the run first,
    // so there the bot is done only once it has left the result that follows.
    bool Left_Game() const;
    const Settings& settings() const { return config; }

private:
    // What the bot shoots at: a zombie part or a thrown object, with how soon it hurts the player.
    struct Target {
        // The point the aim is brought onto, in the scene and on the screen.
        engine::Vector3 world;
        engine::Vector2 screen;
        float distance = 0;
        // Pixels across the aimed part on screen, for how close the aim has to be before firing.
        float screenSize = 0;
        // Seconds until it can hurt the player; 0 for one that already does.
        float threat = 0;
        // The zombie's id, or -1 for a thrown object.
        int id = -1;
        bool thrown = false;
    };

    void Play(GAMEPLAY_Script& game);
    void Result(GAMEPLAY_Script& game);
    void GameOver(GAMEPLAY_Script& game);
    // The most pressing target the view can turn to and see; it also counts the zombies close by.
    std::optional<Target> Choose_Target(GAMEPLAY_Script& game, int& closeCount, bool& bossClose,
                                        int& besideCount);
    void Manage_Ammo(GAMEPLAY_Script& game, int magazine, int reserve, bool haveTarget);
    // Drags the aim towards the target; gives how far off it still is, in degrees.
    float Aim(GAMEPLAY_Script& game, const Target& target);
    // Whether the aim centre, as the aim marks show it, lies on something worth a shot.
    bool Aim_On_Live_Target(GAMEPLAY_Script& game) const;
    void Hold_Fire(bool down);
    void Lift_Aim();
    // A press this frame and the release on the next; false while another tap is under way or
    // the object is not shown on a canvas.
    bool Tap(const std::string& name);
    void Finish_Tap();

    Settings config;
    Tally counts;

    // The aiming finger: down and where it is.
    bool aimDown = false;
    engine::Vector2 aimAt;
    // The fire button's finger.
    bool fireDown = false;
    engine::Vector2 fireAt;
    // The tap in flight: the finger goes up where it went down, a frame later.
    bool tapDown = false;
    engine::Vector2 tapAt;
    std::string tapName;

    // The weapon the HUD names, and the fullest magazine it has shown.
    std::string shownWeapon;
    int largestMagazine = 0;
    bool wasReloading = false;
    // Frames in a row the HUD has read an empty magazine and reserve; a weapon is changed only once
    // that has lasted, not on the frame before the HUD first shows the weapon's count.
    int emptyFrames = 0;
    float lastGrenadeTime = -1000;
    float lastReloadTime = -1000;
    int chooserEntry = 0;
    bool resultSkipped = false;
    // The target of the last frame, kept while it stays about as pressing as any other.
    int targetId = -2;
};

}  // namespace automation
