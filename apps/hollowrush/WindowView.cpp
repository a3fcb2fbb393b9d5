// A window the game is drawn into for a run: the screen takes its size and the renderer draws
// into it until the view goes, which lets the GL objects go while the window's context exists.
#include "WindowView.h"

#include "engine/desktop/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"

#include <cstdio>

engine::Window::OpenResult WindowView::OpenGameWindow() {
    return engine::Window::Open("Hollow Rush", 1280, 720);
}

WindowView::WindowView(engine::Context& context, engine::Window& window) : context(context), shown(window) {
    engine::Screen::SetResolution(shown.width(), shown.height());
    context.System<engine::Renderer>().AttachWindow(&shown);
}

WindowView::~WindowView() {
    context.System<engine::Renderer>().AttachWindow(nullptr);
}

bool WindowView::PumpEvents() {
    return shown.PumpEvents(
        [this](const SDL_Event& event) { engine::WindowEvents::Feed(event, shown.width(), shown.height()); });
}

void WindowView::Clear() {
    shown.Clear(0.10f, 0.09f, 0.13f);
}

bool WindowView::SaveScreenshot(const std::string& path, std::string* error) {
    return context.System<engine::Renderer>().SaveScreenshot(path, error);
}

bool WindowView::SaveScreenshot(const std::string& path) {
    std::string error;
    if (SaveScreenshot(path, &error)) {
        return true;
    }
    std::fprintf(stderr, "hollowrush: no screenshot: %s\n", error.c_str());
    return false;
}
