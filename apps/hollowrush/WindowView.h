// A window the game is drawn into for a run: the screen takes its size and the renderer draws
// into it until the view goes, which lets the GL objects go while the window's context exists.
#pragma once

#include <string>

#include "engine/core/Context.h"
#include "engine/render/Window.h"

class WindowView {
public:
    // The game's window, 1280 by 720; no window, with the reason, when there is no display.
    static engine::Window::OpenResult OpenGameWindow();

    WindowView(engine::Context& context, engine::Window& window);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Hands the window's events to the game's input; false once the window was asked to close.
    bool PumpEvents();
    // The backdrop every frame is drawn over, first thing in the frame.
    void Clear();
    // Saves the frame drawn so far. Only before Present: the swap discards the frame.
    bool SaveScreenshot(const std::string& path, std::string* error);
    // The same for --screenshot, whose failure is one line on standard error.
    bool SaveScreenshot(const std::string& path);

    engine::Window& window() { return shown; }

private:
    engine::Context& context;
    engine::Window& shown;
};
