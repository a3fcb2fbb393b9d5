// A button: press, release inside its rectangle, and click.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A press reports onPress. When the finger goes up inside the button's rectangle, onRelease and
// then (if the finger is over the button, not under something drawn on top) onClick follow; a
// finger lifted outside the rectangle reports neither. A drag taken over by a scroll view around
// the button cancels the press: no release, no click.
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UIEvent<> onPress;
    UIEvent<> onRelease;
    UIEvent<> onClick;

    // True from a press until its finger goes up or the press is cancelled.
    bool isPressed() const { return pressingFinger >= 0; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    int pressingFinger = -1;
    // The up of the press was inside the rectangle; a click is allowed only after such an up.
    bool releasedInside = false;
};

}  // namespace engine
