// The template "100_Common_Prefab/SoundManager": the manager with its two sources and clip list.
#pragma once

namespace content {

// Registers the template with the current engine context.
void RegisterSoundManagerPrefab();

}  // namespace content
