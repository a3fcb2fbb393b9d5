// The short show of a HUD marker or overlay: a pop in size, a hold, a fade, then it hides itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// Plays from the start every time its object is shown, so the panel's "hide, then show" of a
// marker restarts it. Runs on game time.
class HUD_FADE_Script : public engine::Behaviour {
public:
    // Starting scale, eased to 1 over Pop_Time; 1 for no pop.
    float Pop_Scale = 1;
    float Pop_Time = 0.15f;
    float Hold_Time = 0.5f;
    float Fade_Time = 0.3f;
    // Seconds since the object was last shown.
    float Play_Time = 0;

    // What the show looks like this far in: alpha and scale.
    float Alpha_At(float seconds) const;
    float Scale_At(float seconds) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    engine::Ref<engine::CanvasGroup> Group;
};
