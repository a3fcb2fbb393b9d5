// Fits one canvas's layout to the real screen: its scaler's reference, its panel, backgrounds and edges.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <vector>

// The layout is made for one reference resolution. On a screen of another shape the scaler's
// reference grows along the longer side, so everything still fits; where the safe area is smaller
// than the screen (a notch, rounded corners) the panel moves in from each edge by that edge's
// inset while backgrounds and edge pieces grow outward by the same amount, so they still reach the
// screen's edges. Every adaptation starts again from the offsets first seen, so resizes and
// rotations never add up.
class UISafeareaLocal : public engine::Behaviour {
public:
    // Set by the layout; an empty scaler is taken from the nearest parent at creation.
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<engine::RectTransform> _panel;
    std::vector<engine::Ref<engine::RectTransform>> _bg;
    std::vector<engine::Ref<engine::RectTransform>> _top, _bottom, _left, _right;
    // Zero: the scaler's reference resolution when first adapted. Layouts that put several adapters
    // on one scaler give it, or a later adapter would take the already adapted reference.
    engine::Vector2 _defaultResolution{0, 0};

    // Adapts again now, with scaler (or, when null, the one found on the parents) and its current
    // reference resolution as the new default.
    void ForceUpdate(engine::CanvasScaler* canvasScaler = nullptr);
    // The safe area's share of the screen on each axis; (1, 1) for a screen of no size.
    static engine::Vector2 GetScreenScale();
    engine::Vector2 GetScaledResolution();
    // How far the panel moves in on each side when the insets are even (half the safe area's
    // shortfall), in canvas units; uneven insets move each side by its own inset.
    engine::Vector2 GetShiftValue();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Init();
    void UpdateScaleCanvas();
    void SetScaleCanvas();
    engine::CanvasScaler* Scaler();

    engine::Vector2 _scaledResolution{0, 0};
    engine::Vector2 _shiftValue{-1, -1};
    engine::Vector2 _lastResolution{0, 0};
    engine::Rect _lastSafeArea;
    engine::Vector2 _orgPanelOffsetMin, _orgPanelOffsetMax;
    std::vector<engine::Vector2> _orgBgOffsetMin, _orgBgOffsetMax;
    std::vector<engine::Vector2> _orgTopOffset, _orgBottomOffset, _orgLeftOffset, _orgRightOffset;
    bool _init = false;
};
