// The older, shared safe-area adapter: one reference and shift for every adapter of the run.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>
#include <vector>

// Unlike UISafeareaLocal it watches only the screen's size, keeps its numbers for all its objects
// together, finds the scaler anywhere in the scene and has no edge lists. Like it, each adaptation
// moves the panel and backgrounds from where they were first seen, so turning the phone round and
// back leaves them where they were.
class UISafearea : public engine::Behaviour {
public:
    // What all adapters share, held by the engine context so every run and test starts afresh.
    struct Shared : engine::FrameSystem {
        engine::Vector2 _defaultResolution{0, 0};
        engine::Vector2 _scaledResolution{0, 0};
        engine::Vector2 _shiftValue{-1, -1};
        engine::Vector2 _lastResolution{0, 0};
        engine::Vector2 _screenScale{0, 0};
    };

    // Set by the layout; an empty scaler is looked up in the scene.
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    engine::Ref<engine::RectTransform> _panel;
    std::vector<engine::Ref<engine::RectTransform>> _bg;

    // The safe area's share of the screen as the platform reports it: "x|y". A desktop screen is
    // all safe area.
    static std::string getScreenScale();
    // The two shares of such a text, read the same whatever the locale; a missing, unreadable or
    // zero share is 1.
    static engine::Vector2 getScreenScaleVector(std::string_view text);
    // Read once and kept; a kept scale still at (0, 0) gives (1, 1).
    static engine::Vector2 screenScale();
    static void setScreenScale(engine::Vector2 scale);
    static Shared& SharedState();

protected:
    void Awake() override;
    void Update() override;

private:
    void Adapt();
    void setScaleCanvas();
    engine::CanvasScaler* Scaler();
    engine::Vector2 ScaledResolution(engine::CanvasScaler& scaler);
    void Record();

    bool recorded = false;
    engine::Vector2 orgPanelOffsetMin, orgPanelOffsetMax;
    std::vector<engine::Vector2> orgBgOffsetMin, orgBgOffsetMax;
};
