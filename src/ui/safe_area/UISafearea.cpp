// The older, shared safe-area adapter: one reference and shift for every adapter of the run.
#include "ui/safe_area/UISafearea.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Screen.h"
#include "ui/safe_area/ScaledResolution.h"

#include <charconv>

namespace {

using engine::Vector2;

// Stands for "work it out again" in the shared shift. A share of at most 1 gives a shift of 0 or
// more, so a real result does not collide with it.
constexpr Vector2 kNotComputed{-1, -1};
// Compared with a squared length, so it stands for a scale vector about 1e-5 long.
constexpr float kTiny = 1e-10f;

Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// The whole part must parse: "0.9" gives 0.9, while "0.9x", " 0.9" and an empty part give 1. Zero
// is turned into 1 because the share is later divided by.
float Share(std::string_view part) {
    float value = 0;
    const char* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, value);
    return ec == std::errc() && ptr == end && value != 0 ? value : 1;
}

}  // namespace

UISafearea::Shared& UISafearea::SharedState() {
    return engine::Context::Current().System<Shared>();
}

std::string UISafearea::getScreenScale() {
    return "1.0|1.0";
}

// Text after a second bar is ignored, so "0.9|0.8|5" gives (0.9, 0.8). Without a bar both shares
// are 1, even if the text is a number.
Vector2 UISafearea::getScreenScaleVector(std::string_view text) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        return {1, 1};
    }
    const std::string_view second = text.substr(bar + 1);
    return {Share(text.substr(0, bar)), Share(second.substr(0, second.find('|')))};
}

// (0, 0) means not read yet, so storing that value makes the next call read the text again.
Vector2 UISafearea::screenScale() {
    Shared& shared = SharedState();
    if (shared._screenScale == Vector2{0, 0}) {
        shared._screenScale = getScreenScaleVector(getScreenScale());
    }
    if (shared._screenScale.sqrMagnitude() < kTiny) {
        return {1, 1};
    }
    return shared._screenScale;
}

// Only stores the scale; the resolution and shift already worked out from the old one stay until
// Adapt clears them.
void UISafearea::setScreenScale(Vector2 scale) {
    SharedState()._screenScale = scale;
}

void UISafearea::Awake() {
    Adapt();
}

void UISafearea::Update() {
    if (ScreenSize() != SharedState()._lastResolution) {
        Adapt();
    }
}

// Clears the derived values first, or setScaleCanvas would reuse those of the previous screen. The
// default resolution is kept on purpose: each adaptation grows from it, not from the last grown
// result.
void UISafearea::Adapt() {
    Shared& shared = SharedState();
    shared._scaledResolution = {0, 0};
    shared._shiftValue = kNotComputed;
    shared._lastResolution = ScreenSize();
    setScaleCanvas();
}

// Takes the first scaler met in the order of the scene's roots and keeps it, so the search is not
// repeated while the reference holds.
engine::CanvasScaler* UISafearea::Scaler() {
    if (!_canvasScaler) {
        if (engine::Scene* scene = gameObject().scene()) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                if (auto* found = root->GetComponentInChildren<engine::CanvasScaler>(true)) {
                    _canvasScaler = found;
                    break;
                }
            }
        }
    }
    return _canvasScaler.Get();
}

Vector2 UISafearea::ScaledResolution(engine::CanvasScaler& scaler) {
    Shared& shared = SharedState();
    if (shared._scaledResolution == Vector2{0, 0}) {
        // The default must be taken before setScaleCanvas writes the grown reference into the
        // scaler; read afterwards, it would make the growth compound.
        if (shared._defaultResolution == Vector2{0, 0}) {
            shared._defaultResolution = scaler.referenceResolution;
        }
        shared._scaledResolution =
            safe_area::ScaledResolution(shared._defaultResolution, ScreenSize(), screenScale());
    }
    return shared._scaledResolution;
}

void UISafearea::setScaleCanvas() {
    engine::CanvasScaler* scaler = Scaler();
    if (scaler == nullptr) {
        return;
    }
    Shared& shared = SharedState();
    const Vector2 scaled = ScaledResolution(*scaler);
    if (scaled != scaler->referenceResolution && scaled != Vector2{0, 0}) {
        scaler->referenceResolution = scaled;
    }
    // Needs the scaled resolution from above, since the shift is expressed in its units.
    if (shared._shiftValue == kNotComputed) {
        shared._shiftValue = safe_area::ShiftValue(screenScale(), scaled);
    }
    const Vector2 shift = shared._shiftValue;
    // Must come before the offsets are set below, so that what is recorded is the layout's own
    // position.
    Record();
    if (_panel) {
        _panel->SetOffsetMin(orgPanelOffsetMin + shift);
        _panel->SetOffsetMax(orgPanelOffsetMax - shift);
    }
    // The backgrounds move opposite to the panel. The second bound covers entries added to the
    // public list after recording, which have no original offsets.
    for (size_t i = 0; i < _bg.size() && i < orgBgOffsetMin.size(); ++i) {
        if (_bg[i]) {
            _bg[i]->SetOffsetMin(orgBgOffsetMin[i] - shift);
            _bg[i]->SetOffsetMax(orgBgOffsetMax[i] + shift);
        }
    }
}

// Runs once for each adapter; recording again after a move would take the shifted offsets as the
// originals.
void UISafearea::Record() {
    if (recorded) {
        return;
    }
    recorded = true;
    if (_panel) {
        orgPanelOffsetMin = _panel->offsetMin();
        orgPanelOffsetMax = _panel->offsetMax();
    }
    // Empty entries still record a zero, so index i means the same background in all three lists.
    for (const auto& bg : _bg) {
        orgBgOffsetMin.push_back(bg ? bg->offsetMin() : Vector2{});
        orgBgOffsetMax.push_back(bg ? bg->offsetMax() : Vector2{});
    }
}
