// The application's place on the device: in front, or sent to the background.
#pragma once

namespace engine {

// A phone's app goes to the background when the player switches away; a desktop window when it is
// minimised or another window takes the focus. The window layer reports each change; every active
// behaviour hears it through OnApplicationPause at the start of the next frame, in creation order.
class Application {
public:
    // Repeated reports of the same state are one change.
    static void NotifyPause(bool paused);
    static bool isPaused();
};

}  // namespace engine
