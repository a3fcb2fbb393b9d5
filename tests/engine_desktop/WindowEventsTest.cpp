// Window events reach the engine as a finger would: flipped, touch mice dropped, keys mapped.
#include "engine/desktop/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class WindowEventsTest : public ::testing::Test {
protected:
    void Feed(const SDL_Event& event) { engine::WindowEvents::Feed(event, kWidth, kHeight); }
    void Frame() { context.RunFrame(1.0f / 60); }

    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    engine::Context context;
};

TEST_F(WindowEventsTest, MouseIsFingerZeroWithTheOriginAtTheLowerLeft) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    const engine::Touch touch = engine::Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(touch.position.x, 100);
    EXPECT_FLOAT_EQ(touch.position.y, kHeight - 1 - 20);
}

TEST_F(WindowEventsTest, TouchesArriveOnceWithTheirOwnFingers) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 0;  // SDL's first finger: must not become the mouse's finger 0
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    Feed(finger);
    // The mouse event SDL makes up from the same touch is not a second finger.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 320, 540, SDL_TOUCH_MOUSEID));
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    const engine::Touch touch = engine::Input::GetTouch(0);
    EXPECT_NE(touch.fingerId, 0);
    EXPECT_FLOAT_EQ(touch.position.x, 320);
    EXPECT_FLOAT_EQ(touch.position.y, 180);
}

TEST_F(WindowEventsTest, KeysAndResizes) {
    struct Case {
        SDL_Keycode sdl;
        engine::KeyCode key;
    };
    const Case cases[] = {{SDLK_ESCAPE, engine::KeyCode::Escape},
                          {SDLK_r, engine::KeyCode::R},
                          {SDLK_2, engine::KeyCode::Alpha2},
                          {SDLK_F5, engine::KeyCode::F5},
                          {SDLK_SPACE, engine::KeyCode::Space}};
    for (const Case& c : cases) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.sdl;
        Feed(key);
        Frame();
        EXPECT_TRUE(engine::Input::GetKeyDown(c.key)) << static_cast<int>(c.key);
        key.type = SDL_KEYUP;
        Feed(key);
        Frame();
    }
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 2400;
    resize.window.data2 = 1080;
    Feed(resize);
    EXPECT_EQ(engine::Screen::width(), 2400);
    EXPECT_EQ(engine::Screen::height(), 1080);
}

}  // namespace
