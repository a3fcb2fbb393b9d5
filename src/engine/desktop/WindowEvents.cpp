// Turns the window's SDL events into what the engine reads: touches, mouse, keys, screen size.
#include "engine/desktop/WindowEvents.h"

#include <SDL.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return std::nullopt;
    }
}

// SDL's finger ids are large and arbitrary; the game compares them only for equality.
int FingerOf(SDL_FingerID id) {
    return 1 + static_cast<int>(static_cast<uint64_t>(id) % 1000003u);
}

void FeedMouse(PointerEvent::Kind kind, int button, int x, int y, int height) {
    PointerEvent pointer;
    pointer.kind = kind;
    pointer.source = PointerEvent::Source::Mouse;
    pointer.button = button;
    pointer.position = {static_cast<float>(x), static_cast<float>(height - 1 - y)};
    Input::Inject(pointer);
}

int ButtonOf(Uint8 button) {
    return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : 2;
}

}  // namespace

void WindowEvents::Feed(const SDL_Event& event, int windowWidth, int windowHeight) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                FeedMouse(
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                    ButtonOf(event.button.button), event.button.x, event.button.y, windowHeight);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                FeedMouse(PointerEvent::Kind::Move, 0, event.motion.x, event.motion.y, windowHeight);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerEvent::Kind kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                            : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                         : PointerEvent::Kind::Move;
            // Touch positions are fractions of the window; y down.
            const Vector2 position{event.tfinger.x * static_cast<float>(windowWidth),
                                   (1.0f - event.tfinger.y) * static_cast<float>(windowHeight)};
            Input::InjectTouch(kind, FingerOf(event.tfinger.fingerId), position);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0) {
                if (auto key = KeyOf(event.key.keysym.sym)) {
                    Input::Inject(KeyEvent{*key, event.type == SDL_KEYDOWN});
                }
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Screen::SetResolution(event.window.data1, event.window.data2);
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
