// The desktop window: an SDL2 window with an OpenGL 3.3 context, its event pump and frame pacing.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
public:
    struct OpenResult {
        std::unique_ptr<Window> window;
        std::string error;  // why no window could be opened (no display, no GL 3.3)
    };
    static OpenResult Open(const std::string& title, int width, int height);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pumps the system's events (game controllers' included), handing each to the listener;
    // returns false once the window was asked to close.
    using EventListener = std::function<void(const SDL_Event&)>;
    bool PumpEvents(const EventListener& listener);
    // Clears the frame to one colour; the first thing drawn each frame.
    void Clear(float red, float green, float blue);
    // Shows the frame and waits out the rest of the frame budget at the target rate.
    void Present(int targetFrameRate);
    // Seconds since the last call; the game's frame time on desktop.
    float FrameSeconds();

    int width() const;
    int height() const;
    void SetKeepScreenAwake(bool on);

private:
    Window(SDL_Window* window, void* glContext);

    SDL_Window* window;
    void* glContext;
    unsigned long long lastCounter = 0;
    unsigned long long presentCounter = 0;
    bool padsStarted = false;
};

}  // namespace engine
