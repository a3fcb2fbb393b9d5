// A looping zoom in and out of a UI object, started and stopped by its clip name.
#include "mainmenu/Scale_Pulse_Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>
#include <string>

bool Scale_Pulse_Animation::Play(std::string_view name) {
    if (name != Clip_Name) {
        engine::Log::Error("no animation \"" + std::string(name) + "\" on " + gameObject().name());
        return false;
    }
    playing = true;
    elapsed = 0;
    transform().SetLocalScale({1, 1, 1});
    return true;
}

void Scale_Pulse_Animation::Stop() {
    playing = false;
    transform().SetLocalScale({1, 1, 1});
}

void Scale_Pulse_Animation::Update() {
    if (!playing || Period <= 0) {
        return;
    }
    elapsed = std::fmod(elapsed + engine::Time::deltaTime(), Period);
    // 0 at the start of each period, 1 halfway: the slot swells to its peak and back.
    const float swell = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * elapsed / Period);
    const float scale = 1 + (Peak_Scale - 1) * swell;
    transform().SetLocalScale({scale, scale, 1});
}
