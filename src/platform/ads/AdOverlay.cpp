// The desktop stand-in's full-screen "advertisement": a canvas over everything with a countdown.
#include "platform/ads/AdOverlay.h"

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace platform {
namespace {

// Builds the advertisement's canvas in code and keeps its small state. Open creates the root,
// background, card, texts and close button, and the ad manager then drives the result through
// ShowRemaining and SetCloseAvailable. The button and the back key only raise closeRequested; the
// manager polls it and calls Close, so the overlay never removes itself.
constexpr engine::Vector2 kReference{1280, 720};
constexpr engine::Color kBackground{0.05f, 0.06f, 0.08f, 1.0f};
constexpr engine::Color kCard{0.14f, 0.15f, 0.18f, 1.0f};
constexpr engine::Color kAccent{1.0f, 0.55f, 0.12f, 1.0f};
constexpr engine::Color kText{0.94f, 0.94f, 0.92f, 1.0f};

// The cast holds only for objects created with a RectTransform, as both helpers below create them.
engine::RectTransform& RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
}

engine::GameObject* Stretch(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    // Anchors on opposite corners with a zero size delta make the rectangle equal to its parent's
    // at any screen size.
    RectOf(*object).SetAnchors({0, 0}, {1, 1});
    RectOf(*object).SetSizeDelta({0, 0});
    return object;
}

// Anchored at a point of the parent (0..1 each way), centred there plus offset.
engine::GameObject* Placed(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform& rect = RectOf(*object);
    // With both anchors on one point, the size delta is the full size rather than a difference
    // from the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

engine::Text* Label(engine::GameObject* object, const std::string& text, int fontSize, engine::Color colour) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = colour;
    // Text takes no touches, so the X lying over the close button leaves the press to the button's
    // own image.
    label->raycastTarget = false;
    return label;
}

}  // namespace

AdOverlay* AdOverlay::Open(AdFormat format, const std::string& placement) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>(kObjectName);
    engine::DontDestroyOnLoad(root);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = kReference;
    // A match of 1 scales by height alone, so the layout stays 720 units tall: at 1920x1080 the
    // factor is 1.5 and the 760x420 card covers 1140x630 pixels.
    scaler->matchWidthOrHeight = 1;
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* overlay = root->AddComponent<AdOverlay>();
    // ShowRemaining chooses its wording by this, so it is set before the caller gets the overlay.
    overlay->format = format;

    // Opaque and touchable: nothing of the game shows through or takes a touch.
    auto* background = Stretch("Ad_Background", &root->transform())->AddComponent<engine::Image>();
    background->color = kBackground;
    background->raycastTarget = true;

    engine::GameObject* card = Placed("Ad_Card", &root->transform(), {0.5f, 0.5f}, {0, 0}, {760, 420});
    auto* cardImage = card->AddComponent<engine::Image>();
    cardImage->color = kCard;
    cardImage->raycastTarget = false;
    Label(Placed("Ad_Title", &card->transform(), {0.5f, 1}, {0, -70}, {700, 80}), "ADVERTISEMENT", 48,
          kAccent);
    const std::string kind = format == AdFormat::Rewarded ? "Rewarded video" : "Interstitial";
    // The dash appears only with a placement, so an empty one leaves the kind alone on the line.
    const std::string detail = placement.empty() ? kind : kind + " - " + placement;
    Label(Placed("Ad_Kind", &card->transform(), {0.5f, 0.5f}, {0, 20}, {700, 50}), detail, 28, kText);
    overlay->Countdown_Text =
        Label(Placed("Ad_Countdown", &card->transform(), {0.5f, 0}, {0, 80}, {700, 60}), "", 32, kText);

    // Top right, one finger wide at least, as a real ad's close control is.
    engine::GameObject* close = Placed(kCloseButtonName, &root->transform(), {1, 1}, {-60, -60}, {72, 72});
    auto* closeImage = close->AddComponent<engine::Image>();
    closeImage->color = kCard;
    closeImage->raycastTarget = true;
    // The handler holds a Ref instead of the raw pointer, so a press arriving after the overlay is
    // destroyed finds null and does nothing.
    close->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<AdOverlay>(overlay)] {
        if (AdOverlay* target = ref.Get()) {
            target->closeRequested = true;
        }
    });
    Label(Placed("Ad_Close_Label", &close->transform(), {0.5f, 0.5f}, {0, 0}, {72, 72}), "X", 36, kText);
    overlay->Close_Button = close;
    return overlay;
}

void AdOverlay::ShowRemaining(float seconds) {
    engine::Text* countdown = Countdown_Text.Get();
    if (countdown == nullptr) {
        return;
    }
    if (seconds > 0) {
        // Rounded up so that the line never reads 0 while time remains: 2.1 s shows 3 and 0.2 s
        // shows 1.
        const int whole = static_cast<int>(std::ceil(seconds));
        const std::string prefix = format == AdFormat::Rewarded ? "Reward in " : "Close in ";
        countdown->text = prefix + std::to_string(whole);
    } else {
        countdown->text = format == AdFormat::Rewarded ? "Reward granted - close the ad" : "Close the ad";
    }
}

void AdOverlay::SetCloseAvailable(bool available) {
    if (engine::GameObject* close = Close_Button.Get()) {
        close->SetActive(available);
    }
}

// The button's active flag is the only record of whether closing is offered; a destroyed button
// counts as not offered.
bool AdOverlay::CloseAvailable() const {
    engine::GameObject* close = Close_Button.Get();
    return close != nullptr && close->activeSelf();
}

void AdOverlay::Update() {
    // A rewarded ad can be left this way from the start, because the desktop manager offers its
    // button at once.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && CloseAvailable()) {
        closeRequested = true;
    }
}

void AdOverlay::Close() {
    // Destroys the root object, not just this component, so the canvas and everything under it go
    // too.
    engine::Destroy(&gameObject());
}

}  // namespace platform
