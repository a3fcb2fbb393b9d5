// A fresh context with a 1280x720 screen and one root canvas, and helpers to build and touch UI.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::testing {

inline RectTransform& RectOf(GameObject* object) {
    return static_cast<RectTransform&>(object->transform());
}

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::SetResolution(1280, 720);
        canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // A rectangle anchored at the parent's lower-left corner with its centre at centre (in the
    // parent's units from that corner).
    RectTransform& MakeRect(const std::string& name, Vector2 centre, Vector2 size,
                            Transform* parent = nullptr) {
        GameObject* object =
            GameObject::CreateWith<RectTransform>(name, parent ? parent : &canvasObject->transform());
        RectTransform& rect = RectOf(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return rect;
    }

    Image* MakeImage(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        return MakeRect(name, centre, size, parent).gameObject().AddComponent<Image>();
    }

    void Frame() { context.RunFrame(1.0f / 60); }

    void Press(Vector2 screen) {
        Input::InjectMouseDown(screen);
        Frame();
    }
    void MoveTo(Vector2 screen) {
        Input::InjectMouseMove(screen);
        Frame();
    }
    void Release(Vector2 screen) {
        Input::InjectMouseUp(screen);
        Frame();
    }

    Context context;
    GameObject* canvasObject = nullptr;
    CanvasScaler* scaler = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
