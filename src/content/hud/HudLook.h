// The stage UI's look and the widget builders its layouts share (panels, labels, buttons, sliders).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace content::hud {

// Sizes are canvas units at the reference resolution; the HUD matches the screen height, so a
// phone of any width keeps the buttons their size.
inline constexpr engine::Vector2 kReferenceResolution{1280, 720};
// The smallest touch target.
inline constexpr float kMinimumTouch = 48;

inline constexpr engine::Color kPanel{0.07f, 0.08f, 0.10f, 0.72f};
inline constexpr engine::Color kPanelLight{0.16f, 0.17f, 0.20f, 0.80f};
inline constexpr engine::Color kAccent{1.00f, 0.55f, 0.12f, 1.00f};
inline constexpr engine::Color kAccentDim{1.00f, 0.55f, 0.12f, 0.45f};
inline constexpr engine::Color kTextColour{0.94f, 0.94f, 0.92f, 1.00f};
inline constexpr engine::Color kDimmer{0.00f, 0.00f, 0.00f, 0.60f};

// Where a widget sits: one anchor point in the parent (0..1 each way), the widget's own pivot, its
// offset from the anchor and its size.
struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
};

engine::RectTransform& RectOf(engine::GameObject& object);
engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent, const Place& place);
// Anchored to the parent's whole rectangle.
engine::GameObject* MakeStretch(const std::string& name, engine::Transform* parent);
// Images that are only drawn never take a touch, so drags for aiming pass through them.
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, const Place& place,
                         engine::Color colour, bool takesTouch = false);
// A dark box in the panel colour, drawn with the rounded panel skin.
engine::Image* MakePanel(const std::string& name, engine::Transform* parent, const Place& place);
// Gives the image the sliced skin sprite in white, so the skin's own colours show, and returns
// true; false, leaving the image as it was, when the HUD sheet is not registered.
bool ApplySkin(engine::Image& image, const char* sprite);
// The skin of a palette colour (kPanel, kPanelLight, kAccent, kAccentDim), or null for others.
const char* SkinFor(engine::Color colour);
// A picture that takes no touch. Without the HUD sheet the image is switched off rather than
// drawn as a blank square.
engine::Image* MakeIcon(const std::string& name, engine::Transform* parent, const Place& place,
                        const char* sprite, engine::Color tint = engine::Color::white());
// Labels carry a soft drop shadow, so light text reads over a bright sky.
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, const Place& place,
                        const std::string& text, int fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Dark print for a light button (the accent): a shadow would only smear it, so it goes.
void MakeDark(engine::Text& label);
// A label whose wording is text-table entry textIndex.
engine::Text* MakeTextLabel(const std::string& name, engine::Transform* parent, const Place& place,
                            int textIndex, int fontSize,
                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// An image with a button and the relay that reports the button's name to panel. In a palette
// colour it gets that colour's skin and darkens while pressed.
engine::GameObject* MakeButton(const std::string& name, engine::Transform* parent, const Place& place,
                               engine::GameObject* panel, engine::Color colour, int soundIndex);
// A horizontal slider with a fill and a handle, 0 to 1.
engine::Slider* MakeSlider(const std::string& name, engine::Transform* parent, const Place& place);

}  // namespace content::hud
