// Fits one canvas's layout to the real screen: its scaler's reference, its panel, backgrounds and edges.
#include "ui/safe_area/UISafeareaLocal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "ui/safe_area/ScaledResolution.h"

namespace {

using engine::Vector2;

// Marks a shift still to be worked out; (0, 0) could not serve, as it is the normal result when
// the safe area fills the screen.
constexpr Vector2 kNotComputed{-1, -1};

Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Empty entries record (0, 0), so the recorded lists stay aligned with the element lists.
template <class Read>
std::vector<Vector2> Record(const std::vector<engine::Ref<engine::RectTransform>>& elements, Read read) {
    std::vector<Vector2> recorded;
    recorded.reserve(elements.size());
    for (const auto& element : elements) {
        recorded.push_back(element ? read(*element) : Vector2{});
    }
    return recorded;
}

}  // namespace

void UISafeareaLocal::Awake() {
    if (!_canvasScaler) {
        _canvasScaler = gameObject().GetComponentInParent<engine::CanvasScaler>();
    }
}

// Init has to come first: UpdateScaleCanvas does nothing until the original offsets are recorded.
void UISafeareaLocal::Start() {
    Init();
    UpdateScaleCanvas();
}

// Before Init there are no offsets to start from, so the first adaptation is left to Start. Later
// enabling picks up a screen that changed in the meantime.
void UISafeareaLocal::OnEnable() {
    if (_init) {
        UpdateScaleCanvas();
    }
}

// The safe area is compared as well as the size, because turning a phone half round can move the
// notch to the other side while width and height stay the same.
void UISafeareaLocal::Update() {
    if (ScreenSize() != _lastResolution || engine::Screen::safeArea() != _lastSafeArea) {
        UpdateScaleCanvas();
    }
}

void UISafeareaLocal::ForceUpdate(engine::CanvasScaler* canvasScaler) {
    if (canvasScaler != nullptr) {
        _canvasScaler = canvasScaler;
    }
    // Leaves before the default is cleared, so without a scaler the earlier default survives.
    if (Scaler() == nullptr) {
        return;
    }
    // Zero makes GetScaledResolution read the reference again from the scaler. Init after it
    // records offsets only if that has not happened yet, so a forced update still moves things
    // from their first positions.
    _defaultResolution = {0, 0};
    Init();
    UpdateScaleCanvas();
}

engine::CanvasScaler* UISafeareaLocal::Scaler() {
    if (!_canvasScaler) {
        _canvasScaler = gameObject().GetComponentInParent<engine::CanvasScaler>();
    }
    return _canvasScaler.Get();
}

// A safe area 2160 wide on a 2400x1080 screen, at full height, gives (0.9, 1). An axis without a
// safe area counts as fully usable, which keeps both shares above zero for the division in
// safe_area::ScaledResolution.
Vector2 UISafeareaLocal::GetScreenScale() {
    const Vector2 screen = ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) {
        return {1, 1};
    }
    const engine::Rect safe = engine::Screen::safeArea();
    Vector2 scale{safe.width / screen.x, safe.height / screen.y};
    if (scale.x <= 0) {
        scale.x = 1;
    }
    if (scale.y <= 0) {
        scale.y = 1;
    }
    return scale;
}

// Records the offsets once, before anything is moved. Edge pieces need only the corner that will
// move: the max corner for top and right, the min corner for bottom and left.
void UISafeareaLocal::Init() {
    if (_init) {
        return;
    }
    if (_panel) {
        _orgPanelOffsetMin = _panel->offsetMin();
        _orgPanelOffsetMax = _panel->offsetMax();
    }
    if (!_bg.empty()) {
        _orgBgOffsetMin = Record(_bg, [](const engine::RectTransform& rect) { return rect.offsetMin(); });
        _orgBgOffsetMax = Record(_bg, [](const engine::RectTransform& rect) { return rect.offsetMax(); });
    }
    const auto max = [](const engine::RectTransform& rect) { return rect.offsetMax(); };
    const auto min = [](const engine::RectTransform& rect) { return rect.offsetMin(); };
    _orgTopOffset = Record(_top, max);
    _orgBottomOffset = Record(_bottom, min);
    _orgLeftOffset = Record(_left, min);
    _orgRightOffset = Record(_right, max);
    _init = true;
}

// Remembers the screen and safe area it adapts to, which stops Update from repeating the work each
// frame, then drops both cached results so they are worked out for the new screen.
void UISafeareaLocal::UpdateScaleCanvas() {
    if (!_init) {
        return;
    }
    _lastResolution = ScreenSize();
    _lastSafeArea = engine::Screen::safeArea();
    _scaledResolution = {0, 0};
    _shiftValue = kNotComputed;
    SetScaleCanvas();
}

// (0, 0) means not worked out, and is also what callers get while there is no scaler.
Vector2 UISafeareaLocal::GetScaledResolution() {
    if (_scaledResolution != Vector2{0, 0}) {
        return _scaledResolution;
    }
    engine::CanvasScaler* scaler = Scaler();
    if (scaler == nullptr) {
        return _scaledResolution;
    }
    // Captured before SetScaleCanvas overwrites the scaler's reference, so later adaptations grow
    // from the same starting size.
    if (_defaultResolution == Vector2{0, 0}) {
        _defaultResolution = scaler->referenceResolution;
    }
    _scaledResolution = safe_area::ScaledResolution(_defaultResolution, ScreenSize(), GetScreenScale());
    return _scaledResolution;
}

Vector2 UISafeareaLocal::GetShiftValue() {
    if (_shiftValue == kNotComputed) {
        _shiftValue = safe_area::ShiftValue(GetScreenScale(), GetScaledResolution());
    }
    return _shiftValue;
}

// For a 1920x1080 reference on a 2400x1080 screen whose left 240 pixels are unsafe, the reference
// becomes about 2667x1080 and the left inset about 267 units. That leaves the panel 2400 units,
// the width the screen's shape alone would give.
void UISafeareaLocal::SetScaleCanvas() {
    engine::CanvasScaler* scaler = Scaler();
    if (scaler == nullptr) {
        return;
    }
    const Vector2 scaled = GetScaledResolution();
    if (scaled != scaler->referenceResolution && scaled != Vector2{0, 0}) {
        scaler->referenceResolution = scaled;
    }
    if (GetShiftValue() == kNotComputed) {
        return;
    }
    // Each side moves by its own inset, so a notch on one side only does not push the far side in.
    const safe_area::EdgeShift shift =
        safe_area::EdgeShiftValue(engine::Screen::safeArea(), ScreenSize(), GetScaledResolution());
    // Inward means adding to the min corner and subtracting from the max corner: with a left inset
    // of 120 and none on the right, a min x of 10 becomes 130 and the max x stays.
    if (_panel) {
        _panel->SetOffsetMin(_orgPanelOffsetMin + shift.min);
        _panel->SetOffsetMax(_orgPanelOffsetMax - shift.max);
    }
    // The opposite signs push backgrounds outward, and the second bound skips entries added after
    // Init, which have no recorded offsets.
    for (size_t i = 0; i < _bg.size() && i < _orgBgOffsetMin.size(); ++i) {
        if (_bg[i]) {
            _bg[i]->SetOffsetMin(_orgBgOffsetMin[i] - shift.min);
            _bg[i]->SetOffsetMax(_orgBgOffsetMax[i] + shift.max);
        }
    }
    // Each edge piece moves outward on its own edge only.
    const auto move = [](const std::vector<engine::Ref<engine::RectTransform>>& elements,
                         const std::vector<Vector2>& recorded, Vector2 by, bool maxCorner) {
        // Sets offsets from the recorded values, not the current ones, so repeated calls give the
        // same result.
        for (size_t i = 0; i < elements.size() && i < recorded.size(); ++i) {
            if (elements[i]) {
                maxCorner ? elements[i]->SetOffsetMax(recorded[i] + by)
                          : elements[i]->SetOffsetMin(recorded[i] + by);
            }
        }
    };
    // Outward is positive for the max corner and negative for the min corner, hence the minus
    // signs for bottom and left. The other axis gets 0 and returns to its recorded value.
    move(_top, _orgTopOffset, {0, shift.max.y}, true);
    move(_bottom, _orgBottomOffset, {0, -shift.min.y}, false);
    move(_left, _orgLeftOffset, {-shift.min.x, 0}, false);
    move(_right, _orgRightOffset, {shift.max.x, 0}, true);
}
