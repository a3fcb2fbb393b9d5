// Turns the window's SDL events into what the engine reads: touches, mouse, keys, screen size.
#pragma once

union SDL_Event;

namespace engine {

// The mouse is finger 0; real touches get finger ids from 1 up, so the two never clash. Mouse
// events that SDL makes up from touches are dropped, or every touch would arrive twice. Screen
// points are flipped to the engine's lower-left origin and scaled from window points to pixels.
// Game controllers are opened as SDL reports them (the window initialises SDL's game-controller
// subsystem) and read through Input's gamepad state. Losing focus releases everything held; losing it or
// being minimised sends the application to the background, and regaining focus brings it back (Application).
class WindowEvents {
public:
    // windowHeight in pixels, for the flip; the size of a resized window goes to Screen.
    static void Feed(const SDL_Event& event, int windowWidth, int windowHeight);
};

}  // namespace engine
