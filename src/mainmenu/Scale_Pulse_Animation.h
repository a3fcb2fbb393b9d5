// A looping zoom in and out of a UI object, started and stopped by its clip name.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

// The attendance slots' "ATTEND_ZOOMINOUT": the engine's clips move and turn bones but do not
// scale them, and a slot only needs to swell and shrink around its own size.
class Scale_Pulse_Animation : public engine::Behaviour {
public:
    std::string Clip_Name;
    // Seconds of one swell and shrink, and the largest scale reached.
    float Period = 1.0f;
    float Peak_Scale = 1.12f;

    // Starts the pulse from scale 1; false (nothing changes) for another clip name.
    bool Play(std::string_view name);
    // Back to scale 1.
    void Stop();
    bool isPlaying() const { return playing; }

protected:
    void Update() override;

private:
    bool playing = false;
    float elapsed = 0;
};
