// A value between a minimum and a maximum, set from code or by dragging along the slider.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    // Optional parts the slider moves: the fill's right (or top) anchor follows the value, the
    // handle's anchors sit at the value. The pointer maps to a value across the handle's parent
    // area when there is a handle, else across the fill's parent, else across the slider.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    UIEvent<float> onValueChanged;

    float minValue() const { return minimum; }
    float maxValue() const { return maximum; }
    bool wholeNumbers() const { return whole; }
    // Each setter re-clamps the value and reports a change it causes.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool on);

    float value() const { return current; }
    // Clamped to the range (min and max may be given either way round) and rounded when whole
    // numbers are on; onValueChanged runs only when the stored value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);
    bool reverse() const;
    int axis() const;

    float minimum = 0;
    float maximum = 1;
    bool whole = false;
    float current = 0;
};

}  // namespace engine
