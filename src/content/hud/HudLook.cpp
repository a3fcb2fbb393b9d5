// Widget builders for the stage UI: every widget is a rect transform with the shared look.
#include "content/hud/HudLook.h"

#include "common/Button_Script.h"
#include "common/LANGUAGE_Script.h"
#include "content/hud/HudPressLook.h"
#include "content/hud/HudSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>

namespace content::hud {

// The cast is unchecked, so the object must have been created with a RectTransform as its
// transform, as MakeRect and MakeStretch do through CreateWith. On an object with a plain
// transform the reference would be invalid.
engine::RectTransform& RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform& rect = RectOf(*object);
    // Both anchors sit on the same point, so the size delta set below is the widget's size itself
    // and does not grow with the parent: a 40 by 40 icon stays 40 by 40 in any panel.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

engine::GameObject* MakeStretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform& rect = RectOf(*object);
    // With the anchors on opposite corners the size delta counts as a difference from the parent's
    // size, so zero means an exact fit that follows the parent when it is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return object;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, const Place& place,
                         engine::Color colour, bool takesTouch) {
    auto* image = MakeRect(name, parent, place)->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = takesTouch;
    return image;
}

bool ApplySkin(engine::Image& image, const char* sprite) {
    // The null test comes first because SkinFor returns null for a colour outside the palette.
    // Nothing on the image is touched before both tests pass, which lets callers keep their flat
    // colour as the fallback.
    if (sprite == nullptr || engine::SpriteAtlas::Current().Find(sprite) == nullptr) {
        return false;
    }
    image.SetSprite(sprite);
    image.type = engine::Image::Type::Sliced;
    image.color = engine::Color::white();
    return true;
}

// kAccent and kAccentDim share their red, green and blue and differ in alpha alone, 1.00 against
// 0.45, so a faded copy of a palette colour does not count as that colour.
const char* SkinFor(engine::Color colour) {
    if (colour == kPanel) {
        return sprite::Panel;
    }
    if (colour == kPanelLight) {
        return sprite::PanelLight;
    }
    if (colour == kAccent) {
        return sprite::Accent;
    }
    if (colour == kAccentDim) {
        return sprite::AccentDim;
    }
    return nullptr;
}

engine::Image* MakePanel(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::Image* image = MakeImage(name, parent, place, kPanel);
    // The result can be ignored: if the skin is not found, the image keeps the flat kPanel colour
    // it was made with.
    ApplySkin(*image, sprite::Panel);
    return image;
}

engine::Image* MakeIcon(const std::string& name, engine::Transform* parent, const Place& place,
                        const char* sprite, engine::Color tint) {
    engine::Image* image = MakeImage(name, parent, place, tint);
    // ApplySkin is not used here, because it would slice the picture and replace the tint with
    // white.
    if (engine::SpriteAtlas::Current().Find(sprite) != nullptr) {
        image->SetSprite(sprite);
    } else {
        image->SetEnabled(false);
    }
    return image;
}

engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, const Place& place,
                        const std::string& text, int fontSize, engine::TextAnchor alignment) {
    auto* label = MakeRect(name, parent, place)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = kTextColour;
    label->raycastTarget = false;
    auto* shadow = label->gameObject().AddComponent<engine::Shadow>();
    // About a fifteenth of the letter height: a hairline on small print, a clear drop on banners.
    const float drop = std::clamp(static_cast<float>(fontSize) / 16.0f, 1.0f, 4.0f);
    // Size 36 gives a drop of 2.25; size 8 would give 0.5 and is raised to 1, size 96 would give 6
    // and is held at 4. The negative y puts the shadow below the letters.
    shadow->effectDistance = {drop, -drop};
    shadow->effectColor = {0, 0, 0, 0.6f};
    return label;
}

void MakeDark(engine::Text& label) {
    label.color = engine::Color::black();
    // The shadow is switched off, not removed, and a label without one is accepted.
    if (auto* shadow = label.gameObject().GetComponent<engine::Shadow>()) {
        shadow->SetEnabled(false);
    }
}

engine::Text* MakeTextLabel(const std::string& name, engine::Transform* parent, const Place& place,
                            int textIndex, int fontSize, engine::TextAnchor alignment) {
    // The text stays empty here; the wording is left to LANGUAGE_Script, which gets the table
    // index.
    engine::Text* label = MakeLabel(name, parent, place, "", fontSize, alignment);
    label->gameObject().AddComponent<LANGUAGE_Script>()->Text_Index = textIndex;
    return label;
}

engine::GameObject* MakeButton(const std::string& name, engine::Transform* parent, const Place& place,
                               engine::GameObject* panel, engine::Color colour, int soundIndex) {
    Place sized = place;
    // A button asked for at 120 by 30 becomes 120 by 48. It grows about its pivot, so with a
    // centred pivot it gains 9 units above and 9 below, which matters when buttons are stacked
    // closely.
    sized.size = {std::max(place.size.x, kMinimumTouch), std::max(place.size.y, kMinimumTouch)};
    engine::Image* image = MakeImage(name, parent, sized, colour, true);
    engine::GameObject& object = image->gameObject();
    object.AddComponent<engine::Button>();
    // A colour without a skin leaves the button flat and without the press look. With a skin,
    // ApplySkin has set the image to white, and HudPressLook then darkens from there.
    if (ApplySkin(*image, SkinFor(colour))) {
        object.AddComponent<HudPressLook>();
    }
    auto* relay = object.AddComponent<Button_Script>();
    relay->Target_Panel = panel;
    relay->Sound_Index = soundIndex;
    return &object;
}

// The track carries the Slider and takes the touch; fill and handle each sit in a stretched area
// of their own beneath it. Each part falls back to its flat colour if its skin is missing.
engine::Slider* MakeSlider(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::Image* track = MakeImage(name, parent, place, kPanelLight, true);
    ApplySkin(*track, sprite::BarBack);
    engine::Transform* area = &track->transform();
    engine::GameObject* fillArea = MakeStretch("Fill Area", area);
    engine::GameObject* fill = MakeStretch("Fill", &fillArea->transform());
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->color = kAccentDim;
    fillImage->raycastTarget = false;
    ApplySkin(*fillImage, sprite::AccentDim);
    engine::GameObject* handleArea = MakeStretch("Handle Slide Area", area);
    engine::Image* handle =
        MakeImage("Handle", &handleArea->transform(),
                  {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kMinimumTouch, kMinimumTouch}}, kAccent);
    ApplySkin(*handle, sprite::Accent);
    engine::RectTransform& handleRect = RectOf(handle->gameObject());
    // Replaces the point anchor given by MakeImage: the handle now hangs on the left edge over the
    // full height of its area. Its size delta then means 48 wide and no height added, so in a
    // track 60 high it measures 48 by 60.
    handleRect.SetAnchors({0, 0}, {0, 1});
    handleRect.SetSizeDelta({kMinimumTouch, 0});
    // Added last, when the fill and handle rects it points to exist. Both belong to the track's
    // own tree.
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = &RectOf(*fill);
    slider->handleRect = &handleRect;
    return slider;
}

}  // namespace content::hud
