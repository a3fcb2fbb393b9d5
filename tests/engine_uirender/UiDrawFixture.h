// A fresh context whose root canvas is drawn at twice its units (2560x1440 screen, 1280x720 reference).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/uirender/FontLibrary.h"
#include "engine/uirender/UiRenderer.h"

namespace engine::testing {

// Sets up a canvas whose pixels are twice its units and turns the scene a test builds into a draw
// list. MakeImage and MakeText go through MakeRect, which hangs the object under the root canvas
// unless a parent is given. A test sets up its objects first and then calls Draw, which runs one
// frame so that the changes take effect before the list is built.
inline RectTransform& RectOf(GameObject* object) {
    return static_cast<RectTransform&>(object->transform());
}

// Tests that measure real glyphs need the Noto fonts; without them they are skipped, not failed.
inline bool NotoInstalled() {
    // One missing file is enough to say no. Just the first path of a slot is tried, and the
    // fallback slot is left out because these tests do not depend on it.
    for (const FontSlot& slot : FontLibrary::DefaultSlots()) {
        if (slot.role != "fallback" && !std::filesystem::exists(slot.paths.front())) {
            return false;
        }
    }
    return true;
}

class UiDrawFixture : public ::testing::Test {
protected:
    // Screen over reference resolution: 2560 / 1280 and 1440 / 720 both give 2.
    static constexpr float kScale = 2;

    UiDrawFixture() {
        Screen::SetResolution(2560, 1440);
        canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {1280, 720};
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // Anchored at the parent's lower-left corner, centred at centre in the parent's units.
    GameObject* MakeRect(const std::string& name, Vector2 centre, Vector2 size,
                         GameObject* parent = nullptr) {
        GameObject* object =
            GameObject::CreateWith<RectTransform>(name, &(parent ? parent : canvasObject)->transform());
        RectTransform& rect = RectOf(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return object;
    }
    Image* MakeImage(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        return MakeRect(name, centre, size, parent)->AddComponent<Image>();
    }
    Text* MakeText(const std::string& name, Vector2 centre, Vector2 size, const std::string& words,
                   GameObject* parent = nullptr) {
        Text* text = MakeRect(name, centre, size, parent)->AddComponent<Text>();
        text->text = words;
        return text;
    }

    const UiDrawList& Draw() {
        context.RunFrame(1.0f / 60);
        return UiRenderer::Current().BuildDrawList();
    }

    // Constructed before the constructor's body runs, so the context is there when the screen and
    // canvas are set up.
    Context context;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
