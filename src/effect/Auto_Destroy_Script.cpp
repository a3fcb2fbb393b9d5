// Removes its object a set time after it first runs: the tail of every one-shot effect.
#include "effect/Auto_Destroy_Script.h"

#include "engine/core/GameObject.h"

void Auto_Destroy_Script::Start() {
    engine::Destroy(&gameObject(), Auto_Destroy_Time);
}
