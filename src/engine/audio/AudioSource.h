// A component that plays clips: one main clip (Play, optionally looping) and any number of one-shots.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Everything playing on a source follows its volume: a change is heard from the same frame's mix,
// one-shots included. Sound plays on unscaled time, so a time scale of 0 does not silence it; a
// game that pauses stops its sources. Deactivating or destroying the object stops the source.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    // 0 to 1; values outside are clamped when mixed.
    float volume = 1;
    // Read when Play starts the clip.
    bool loop = false;

    // Starts clip from its beginning, replacing what an earlier Play started (one-shots go on).
    void Play();
    // Plays the clip once at volume × volumeScale, overlapping whatever else plays on this source.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // Stops the main clip and every one-shot.
    void Stop();

    // True while the main clip or any one-shot plays.
    bool isPlaying() const;
    // Seconds into the main clip (0 when it is not playing).
    float time() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
