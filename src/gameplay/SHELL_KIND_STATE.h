// What a fired projectile is: a grenade-launcher shell or a rocket, which sets its blast.
#pragma once

// Stored and compared as ints by the stage's shot kinds; keep the numbers.
enum class SHELL_KIND_STATE { LAUNCHER = 0, ROCKET = 1 };
