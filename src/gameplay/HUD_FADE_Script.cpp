// Plays a marker's pop, hold and fade on game time and hides the marker at the end.
#include "gameplay/HUD_FADE_Script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void HUD_FADE_Script::Awake() {
    Group = GetComponent<engine::CanvasGroup>();
    if (!Group) {
        Group = gameObject().AddComponent<engine::CanvasGroup>();
    }
    // A marker is only drawn; touches go through to what lies beneath.
    Group->blocksRaycasts = false;
    Group->interactable = false;
}

void HUD_FADE_Script::OnEnable() {
    Play_Time = 0;
    Apply();
}

void HUD_FADE_Script::Update() {
    Play_Time += engine::Time::deltaTime();
    if (Play_Time >= Hold_Time + Fade_Time) {
        Play_Time = 0;
        gameObject().SetActive(false);
        return;
    }
    Apply();
}

float HUD_FADE_Script::Alpha_At(float seconds) const {
    if (seconds <= Hold_Time) {
        return 1;
    }
    return Fade_Time > 0 ? engine::Mathf::Clamp01(1 - (seconds - Hold_Time) / Fade_Time) : 0;
}

float HUD_FADE_Script::Scale_At(float seconds) const {
    if (Pop_Time <= 0 || seconds >= Pop_Time) {
        return 1;
    }
    return engine::Mathf::Lerp(Pop_Scale, 1, seconds / Pop_Time);
}

void HUD_FADE_Script::Apply() {
    if (Group) {
        Group->alpha = Alpha_At(Play_Time);
    }
    const float scale = Scale_At(Play_Time);
    transform().SetLocalScale({scale, scale, 1});
}
