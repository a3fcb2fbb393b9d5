// The desktop window: an SDL2 window with an OpenGL 3.3 context, its event pump and frame pacing.
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace engine {

Window::OpenResult Window::Open(const std::string& title, int width, int height) {
    // Without a display SDL quietly falls back to its offscreen driver; a player would see nothing,
    // so that only counts as a window when asked for by name (screenshots, tests).
    // An empty variable (CI settings write "DISPLAY=") names no display either.
    const auto named = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value != nullptr && *value != '\0';
    };
    if (!named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY")) {
        return {nullptr, "no display (DISPLAY and WAYLAND_DISPLAY are not set)"};
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return {nullptr, std::string("no display: ") + SDL_GetError()};
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The renderer's ground shadows darken each pixel once by marking it in the stencil.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::string error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return {nullptr, error};
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        std::string error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return {nullptr, error};
    }
    // Pacing is ours (Present), so the swap must not also wait for the display.
    SDL_GL_SetSwapInterval(0);
    // Pads are optional: without the subsystem the game plays with mouse and keys. Pads already
    // plugged in are reported as added in the first pump.
    const bool pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    auto opened = std::unique_ptr<Window>(new Window(window, context));
    opened->padsStarted = pads;
    return {std::move(opened), ""};
}

Window::Window(SDL_Window* window, void* glContext)
    : window(window),
      glContext(glContext),
      lastCounter(SDL_GetPerformanceCounter()),
      presentCounter(lastCounter) {}

Window::~Window() {
    // Closes every pad still open.
    if (padsStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SDL_GL_DeleteContext(glContext);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::PumpEvents(const EventListener& listener) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            open = false;
        }
        if (listener) {
            listener(event);
        }
    }
    return open;
}

void Window::Clear(float red, float green, float blue) {
    glViewport(0, 0, width(), height());
    glClearColor(red, green, blue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::Present(int targetFrameRate) {
    SDL_GL_SwapWindow(window);
    if (targetFrameRate <= 0) {
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto budget = static_cast<Uint64>(frequency / targetFrameRate);
    const Uint64 due = presentCounter + budget;
    Uint64 now = SDL_GetPerformanceCounter();
    if (now < due) {
        SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
        now = SDL_GetPerformanceCounter();
    }
    // A frame that ran long starts the next budget from now instead of racing to catch up.
    presentCounter = now > due + budget ? now : due;
}

float Window::FrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    return static_cast<float>(seconds);
}

int Window::width() const {
    int w = 0;
    SDL_GL_GetDrawableSize(window, &w, nullptr);
    return w;
}

int Window::height() const {
    int h = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &h);
    return h;
}

void Window::SetKeepScreenAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
