// The colour of the aim marks: red over a living zombie, white elsewhere.
#pragma once

// Compared and passed as ints by the aiming code; keep the numbers.
enum class AIM_COLOR_STATE { RED = 0, WHITE = 1 };
