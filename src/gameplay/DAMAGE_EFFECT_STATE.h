// The kind of blow the player takes, which picks the overlay the HUD plays.
#pragma once

// Passed as ints by the zombies and thrown items; keep the numbers.
enum class DAMAGE_EFFECT_STATE { APPROACH = 0, THROW = 1 };
